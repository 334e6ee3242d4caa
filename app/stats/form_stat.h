#pragma once
// TFStat, "Statistics": the world statistics of the game in a two-column
// grid (what is counted | the figure), and the "I like this game!" vote.

#include "app/stats/stat_context.h"
#include "app/stats/stat_grid.h"
#include "app/windows/dialog_art.h"
#include "online/stats/statistics_records.h"

#include <QString>
#include <array>
#include <optional>

class QAbstractButton;

namespace viz::stats {

class TFStat : public windows::TArtDialog {
public:
    explicit TFStat(TStatContext& context, QWidget* parent = nullptr);

    // The event handlers, public for the tests.
    void FormShow(); // reads the statistics
    void ButtonLikeClick();

    // The grid's text: column 0 the labels, column 1 the values; rows 0..9.
    QString Cell(int column, int row) const;
    // The statistics read; nullopt before the read or when it failed.
    const std::optional<online::TWxlStat>& Stat() const { return stat_; }
    QAbstractButton* ButtonLike() const { return buttonLike_; }
    QAbstractButton* ButtonClose() const { return buttonClose_; }

protected:
    void PaintContent(QPainter& p) override;
    int HeaderBandHeight() const override;
    void showEvent(QShowEvent* event) override;

private:
    // Makes sure the passport holds a real nick, asking for one while it is
    // the default or invalid. False when the player cancelled.
    bool EnsureNick();
    std::optional<QString> AskNick(const QString& previous);
    void Message(const QString& text);
    QString NoConnectText() const;
    // A label as drawn, with the mark of the lines counted since 5.2.
    QString LabelText(int row) const;

    TStatContext& stats_;
    std::optional<online::TWxlStat> stat_;
    std::array<QString, kStatLineCount> values_;
    bool shown_ = false;
    QAbstractButton* buttonLike_ = nullptr;
    QAbstractButton* buttonClose_ = nullptr;
};

} // namespace viz::stats
