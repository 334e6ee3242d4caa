#pragma once
// TFormTourTop10, "Tournament Top Ten": the ten leaders of the tournament by
// score, rating or games, and the player's own place on that board.

#include "app/tour/tour_context.h"
#include "app/tour/tour_words.h"
#include "app/windows/dialog_art.h"
#include "online/chat/wxl_record.h"

#include <array>
#include <optional>

class QRadioButton;

namespace viz::tour {

class TFormTourTop10 : public windows::TArtDialog {
public:
    explicit TFormTourTop10(TTourContext& context, QWidget* parent = nullptr);

    // The event handler of the radio group, public for the tests.
    void BoardClick(online::tournament::LeaderBoard board);
    // Reads the board and the own place and redraws.
    void Reload();

    online::tournament::LeaderBoard Board() const { return tour_.State.TopTenBoard; }
    // The rows read; nullopt: "No Connect" in their place.
    const std::optional<online::TBoardRows>& Rows() const { return rows_; }
    // The own place; nullopt when its read failed.
    std::optional<int> Place() const { return place_; }
    QRadioButton* BoardButton(online::tournament::LeaderBoard board) const;

protected:
    void PaintContent(QPainter& p) override;
    QString HeaderCaption() const override;
    int HeaderBandHeight() const override;

private:
    QString Text(TTourText text) const;
    int OwnFigure() const;

    TTourContext& tour_;
    std::optional<online::TBoardRows> rows_;
    std::optional<int> place_;
    std::array<QRadioButton*, 3> boardButtons_{};
};

} // namespace viz::tour
