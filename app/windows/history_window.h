#pragma once
// The history window TFHistory: the list of valid history files at the left,
// the chosen file's games in a grid at the right.

#include "app/windows/dialog_art.h"
#include "storage/history_file.h"

#include <QColor>
#include <filesystem>
#include <string>
#include <vector>

class QListWidget;
class QTableWidget;

namespace viz::windows {

struct THistoryListing {
    std::vector<int> Files;         // file numbers, ascending, all valid
    std::vector<std::string> Items; // "File I0001 12.12.2026"
};

// Files 1, 2, ... as long as each is valid.
THistoryListing ListHistoryFiles(const std::filesystem::path& programDir);
// The file shown last during this run if still listed, else the newest; 0
// when nothing is listed.
int ChooseHistoryFile(const THistoryListing& listing, int lastShown);
// The file the window showed last during this run (0: none yet).
int& LastShownHistoryFile();

struct THistoryCellColours {
    QColor Background;
    QColor Text;
};
// Colours of a grid cell: `row` 0 is the header, entries start at 1.
THistoryCellColours HistoryCellColours(bool purple, int row, int currentRow, int entryCount,
                                       const std::string& type);

inline constexpr int kHistoryColumns = 7;
// Column widths; the "Player" column narrows while the scroll bar shows.
int HistoryColumnWidth(int column, bool scrollBarShown);

class TFHistory : public TArtDialog {
public:
    TFHistory(TWindowContext& context, QWidget* parent = nullptr);

    QListWidget* ListBox1() const { return listBox1_; }
    QTableWidget* SG() const { return sg_; }
    QAbstractButton* Button1() const { return OkButton(); }
    int ShownFile() const { return shownFile_; }
    // Fills the grid from file `number` (validated again).
    void ShowFile(int number);

protected:
    void PaintContent(QPainter& p) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListBox1Click();
    void fitColumns();

    THistoryListing listing_;
    QListWidget* listBox1_ = nullptr;
    QTableWidget* sg_ = nullptr;
    int shownFile_ = 0;
    int entryCount_ = 0;
};

// Opens the history window modally (the main menu's "History" button).
void ShowHistory(QWidget* parent, TWindowContext& context);

} // namespace viz::windows
