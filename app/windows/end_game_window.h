#pragma once
// TFormEndGame, "The completion of game": shown when a cycle of 20 games is
// complete, with the cycle score, the place reached and an account's bonus.

#include "app/windows/dialog_art.h"
#include "app/windows/player_kind.h"
#include "i18n/language.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace viz::windows {

// Set by the end of a game before the window shows.
struct TEndOfCycle {
    int EndPlace = 0;          // 1..10 local top ten, any number from the World Top Ten, 0 none
    std::int32_t EndScore = 0; // the cycle score
    std::int32_t EndBonus = 0; // account bonus: 25, 10, 0, or -1 when granting it failed
    TPlayerInfo Player;
};

enum class TEndCase { Best, Good, Bad };
TEndCase EndCaseOf(int endPlace);

struct TEndTextRow {
    QString Text;
    int Y = 0;      // top of the text in the text area
    int Height = 0; // font height
    QColor Colour;
};

// Everything the window shows, computed from the values and the design.
struct TEndLayout {
    TEndCase Case = TEndCase::Bad;
    std::string Sound;             // "WFiBest", "WFiGood", "WFiBads"
    std::string Animation;         // "GEndBest", "GEndGood", "GEndBads"
    int StillFrame = 3;            // the frame shown with GifAnimation off
    int StopAt = -1;               // the frame a played-once animation stops at
    std::vector<TEndTextRow> Rows; // R1..R4 (R4 may be missing)
    int TextLeft = 50;             // rows are centred between these
    int TextRight = 400;
    bool Medal = false;
    std::string PlacePicture; // "GPlace01".."GPlace10"
    int MedalY = 0;           // grey: the medal row; purple: on the lower picture
    bool Bonus = false;
    TEndTextRow BonusLine; // "You get 25 Dide!!!"
    bool AccountPicture = false;
    std::string Emblem; // "GClubB"/"GClubF"/"GClubG" (grey) or "GifB"/"GifF"/"GifG" (purple)
};

TEndLayout MakeEndLayout(const TEndOfCycle& values, bool purple, i18n::Language language);

class TFormEndGame : public TArtDialog {
public:
    TFormEndGame(TWindowContext& context, const TEndOfCycle& values, QWidget* parent = nullptr);
    const TEndLayout& Layout() const { return layout_; }
    TAnimatedPicture* Animation() const { return animation_; }

protected:
    void PaintContent(QPainter& p) override;

private:
    QRect textArea() const;
    QRect lowerArea() const;

    TEndOfCycle values_;
    TEndLayout layout_;
    TAnimatedPicture* animation_ = nullptr;
};

// ShowEndOfCycle: plays the case's sound and shows the window modally.
void ShowEndOfCycle(QWidget* parent, TWindowContext& context, const TEndOfCycle& values);

} // namespace viz::windows
