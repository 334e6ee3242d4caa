#pragma once
// TFormTopTen, "Top Ten": the ten best cycle scores of the local club file
// ("Vizovu3.clb", or "Vizovu3.net" in network mode).

#include "app/windows/dialog_art.h"

#include <array>
#include <filesystem>
#include <string>

namespace viz::windows {

struct TTopTenRow {
    std::string Name;  // characters 1-20 (Windows-1251)
    std::string Score; // characters 21-26
};
// Rows 1..10 from lines 6..15 of the club file's lines; missing lines give
// empty rows.
std::array<TTopTenRow, 10> TopTenRows(const std::vector<std::string>& clubLines);

class TFormTopTen : public TArtDialog {
public:
    TFormTopTen(TWindowContext& context, QWidget* parent = nullptr);
    const std::array<TTopTenRow, 10>& Rows() const { return rows_; }

protected:
    void PaintContent(QPainter& p) override;
    int HeaderBandHeight() const override { return std::min(HeaderHeight(art_.Style), 70); }

private:
    std::array<TTopTenRow, 10> rows_;
};

// ShowLocalTopTen: the main menu's "Top Ten" with PurpleDialogs off.
void ShowLocalTopTen(QWidget* parent, TWindowContext& context);

} // namespace viz::windows
