#pragma once
// TFormCount, "General score": the seven numbers of the current game.

#include "app/windows/dialog_art.h"
#include "app/windows/player_kind.h"
#include "engine/scoring.h"

#include <QString>
#include <array>
#include <string>

namespace viz::windows {

struct TCountRow {
    int LabelRow = 0; // word-table row of the label
    std::string Value;
};
// The rows in their order, labels and values from the record.
std::array<TCountRow, 7> GeneralScoreRows(const TCount& count);
// "LampR24" signed out, "LampY24" signed in, "LampG24" an account game.
std::string CountLamp(const TPlayerInfo& player);
// The two emblems (one for a tournament game); pack names in purple.
std::array<std::string, 2> CountEmblems(const TPlayerInfo& player, bool purple);

class TFormCount : public TArtDialog {
public:
    TFormCount(TWindowContext& context, const TCount& count, const std::string& playerName,
               const TPlayerInfo& player, QWidget* parent = nullptr);

protected:
    void PaintContent(QPainter& p) override;

private:
    int rowTop(int index) const;
    TCount count_;
    TPlayerInfo player_;
    int rowsTop_ = 0;
    int rowStep_ = 36;
};

// Shows the general score window modally (popup menu "General score").
// `playerName` is UTF-8.
void ShowGeneralScore(QWidget* parent, TWindowContext& context, const TCount& count,
                      const std::string& playerName, const TPlayerInfo& player);

} // namespace viz::windows
