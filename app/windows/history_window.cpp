#include "app/windows/history_window.h"

#include "i18n/cp1251.h"
#include "i18n/language.h"

#include <QEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <cstdio>

namespace viz::windows {
namespace {

inline constexpr int kRowHistoryOfGames = 401;
inline constexpr int kRowFirstHeader = 402; // "Time" .. "Type": 402..408
inline constexpr int kClientWidth = 770;
inline constexpr int kTypeColumn = 6;
inline constexpr int kPlayerColumn = 2;

int ClientHeight(TDialogStyle style) {
    switch (style) {
    case TDialogStyle::Grey1:
        return 475;
    case TDialogStyle::Grey2:
        return 490;
    default:
        return 530;
    }
}

QString Latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Entry texts are single-byte Windows-1251.
QString FromAnsi(const std::string& s) {
    return QString::fromStdString(i18n::Cp1251ToUtf8(s));
}

// The cell painter of the grid.
class HistoryDelegate : public QStyledItemDelegate {
public:
    HistoryDelegate(QTableWidget* grid, bool purple, const int& entryCount)
        : QStyledItemDelegate(grid), grid_(grid), purple_(purple), entryCount_(entryCount) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const std::string type = grid_->item(index.row(), kTypeColumn)
                                     ? grid_->item(index.row(), kTypeColumn)->text().toStdString()
                                     : std::string();
        const THistoryCellColours colours = HistoryCellColours(
            purple_, index.row() + 1, grid_->currentRow() + 1, entryCount_, type);
        p->save();
        p->fillRect(option.rect, colours.Background);
        p->setPen(QColor(purple_ ? QColor(190, 140, 230) : QColor(215, 215, 225)));
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        p->drawLine(option.rect.topRight(), option.rect.bottomRight());
        p->setPen(colours.Text);
        p->setFont(option.font);
        const QString text = index.data().toString();
        if (index.column() == kPlayerColumn) {
            p->drawText(option.rect.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            p->drawText(option.rect.adjusted(-4, 0, 0, 0), Qt::AlignCenter, text);
        }
        p->restore();
    }

private:
    QTableWidget* grid_;
    bool purple_;
    const int& entryCount_;
};

} // namespace

THistoryListing ListHistoryFiles(const std::filesystem::path& programDir) {
    THistoryListing listing;
    for (int n = 1; n <= storage::MaxHistoryFiles; ++n) {
        const storage::HistoryFileCheck check = storage::CheckHistoryFile(programDir, n);
        if (!check.Valid) {
            break;
        }
        char number[8];
        std::snprintf(number, sizeof number, "%04d", n);
        listing.Files.push_back(n);
        listing.Items.push_back(std::string("File I") + number + " " + check.ModifiedDate);
    }
    return listing;
}

int ChooseHistoryFile(const THistoryListing& listing, int lastShown) {
    for (int n : listing.Files) {
        if (n == lastShown) {
            return n;
        }
    }
    return listing.Files.empty() ? 0 : listing.Files.back();
}

int& LastShownHistoryFile() {
    static int last = 0;
    return last;
}

THistoryCellColours HistoryCellColours(bool purple, int row, int currentRow, int entryCount,
                                       const std::string& type) {
    if (row == 0) {
        return purple ? THistoryCellColours{QColor(136, 0, 226), QColor(255, 255, 0)}
                      : THistoryCellColours{QColor(230, 230, 255), QColor(128, 0, 0)};
    }
    QColor background = purple ? QColor(227, 185, 255) : QColor(255, 255, 255);
    if (row == currentRow && entryCount > 1) {
        background = purple ? QColor(255, 255, 180) : QColor(255, 204, 204);
    }
    QColor text(0, 0, 0);
    if (type == "Net") {
        text = QColor(0, 128, 0);
    } else if (type == "Account") {
        text = QColor(255, 0, 0);
    } else if (type == "Tourney") {
        text = QColor(0, 0, 255);
    }
    return {background, text};
}

int HistoryColumnWidth(int column, bool scrollBarShown) {
    static const int widths[kHistoryColumns] = {45, 65, 210, 45, 55, 55, 80};
    if (column < 0 || column >= kHistoryColumns) {
        return 0;
    }
    if (column == kPlayerColumn && scrollBarShown) {
        return 190;
    }
    return widths[column];
}

TFHistory::TFHistory(TWindowContext& context, QWidget* parent)
    : TArtDialog(context, "History",
                 "History" +
                     std::string(i18n::PictureSuffix(i18n::Language(context.Settings.Language))),
                 parent) {
    setWindowTitle(Word(kRowHistoryOfGames));
    const int height = ClientHeight(art_.Style);
    setFixedSize(kClientWidth, height);
    const int top = HeaderHeight(art_.Style) + 6;

    listing_ = ListHistoryFiles(context_.ProgramDir);
    const int listWidth = listing_.Files.size() <= 16 ? 180 : 193;
    listBox1_ = new QListWidget(this);
    listBox1_->setGeometry(6, top, listWidth, height - top - 50);
    listBox1_->setFont(Special1Font(context_.Settings, 13));
    AddOkButton(QRect(6, height - 40, listWidth, 32));

    sg_ = new QTableWidget(0, kHistoryColumns, this);
    sg_->setGeometry(listWidth + 12, top, kClientWidth - listWidth - 18, height - top - 8);
    sg_->setFont(SmallFont(context_.Settings, 14));
    sg_->verticalHeader()->hide();
    sg_->verticalHeader()->setDefaultSectionSize(22);
    sg_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sg_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_->setSelectionMode(QAbstractItemView::NoSelection);
    sg_->setShowGrid(false);
    sg_->setWordWrap(false);
    sg_->setItemDelegate(new HistoryDelegate(sg_, Purple(), entryCount_));
    QStringList heads;
    for (int c = 0; c < kHistoryColumns; ++c) {
        heads << Word(kRowFirstHeader + c);
    }
    sg_->setHorizontalHeaderLabels(heads);
    QHeaderView* header = sg_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setFont(SmallFont(context_.Settings, 14, true));
    const THistoryCellColours headColours = HistoryCellColours(Purple(), 0, 0, 0, {});
    header->setStyleSheet(QString("QHeaderView::section { background: %1; color: %2; border: 0; "
                                  "border-right: 1px solid %3; border-bottom: 1px solid %3; "
                                  "padding: 2px; }")
                              .arg(headColours.Background.name(), headColours.Text.name(),
                                   Purple() ? "#5a0096" : "#b4b4d2"));
    if (Purple()) {
        sg_->setStyleSheet("QTableWidget { background: rgb(227,185,255); border: 1px solid "
                           "#5a0096; }");
        listBox1_->setStyleSheet(
            "QListWidget { background: rgb(227,185,255); color: black; border: 1px solid "
            "#5a0096; } QListWidget::item:selected { background: rgb(136,0,226); color: yellow; }");
    } else {
        listBox1_->setStyleSheet("QListWidget::item:selected { background: rgb(128,0,0); color: "
                                 "white; }");
    }
    sg_->verticalScrollBar()->installEventFilter(this);
    connect(sg_, &QTableWidget::currentCellChanged, this, [this] { sg_->viewport()->update(); });

    if (listing_.Files.empty()) {
        listBox1_->addItem("No History Files");
        listBox1_->setEnabled(false);
    } else {
        for (const std::string& item : listing_.Items) {
            listBox1_->addItem(Latin1(item));
        }
        const int chosen = ChooseHistoryFile(listing_, LastShownHistoryFile());
        for (std::size_t i = 0; i < listing_.Files.size(); ++i) {
            if (listing_.Files[i] == chosen) {
                listBox1_->setCurrentRow(static_cast<int>(i));
            }
        }
        ShowFile(chosen);
    }
    connect(listBox1_, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(listBox1_, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    fitColumns();
    ApplyWindowCursors(this, context_);
}

void TFHistory::ListBox1Click() {
    const int row = listBox1_->currentRow();
    if (row < 0 || row >= static_cast<int>(listing_.Files.size())) {
        return;
    }
    if (listing_.Files[static_cast<std::size_t>(row)] != shownFile_) {
        ShowFile(listing_.Files[static_cast<std::size_t>(row)]);
    }
}

void TFHistory::ShowFile(int number) {
    const storage::HistoryFileCheck check = storage::CheckHistoryFile(context_.ProgramDir, number);
    shownFile_ = number;
    LastShownHistoryFile() = number;
    const std::vector<storage::HistoryRow> rows =
        check.Valid ? storage::HistoryRows(check.EntryLines) : std::vector<storage::HistoryRow>{};
    entryCount_ = static_cast<int>(rows.size());
    sg_->setRowCount(0);
    sg_->setRowCount(entryCount_);
    for (int r = 0; r < entryCount_; ++r) {
        const storage::HistoryRow& row = rows[static_cast<std::size_t>(r)];
        const std::string* cells[kHistoryColumns] = {
            &row.Time, &row.Date, &row.Player, &row.Games, &row.Result, &row.Rating, &row.Type};
        for (int c = 0; c < kHistoryColumns; ++c) {
            QString text = FromAnsi(*cells[c]).trimmed();
            sg_->setItem(r, c, new QTableWidgetItem(text));
        }
    }
    if (entryCount_ > 0) {
        sg_->setCurrentCell(0, 0);
    }
    fitColumns();
}

void TFHistory::fitColumns() {
    const bool scrollBar =
        sg_->verticalScrollBar()->isVisible() ||
        sg_->rowCount() * sg_->verticalHeader()->defaultSectionSize() > sg_->viewport()->height();
    for (int c = 0; c < kHistoryColumns; ++c) {
        sg_->setColumnWidth(c, HistoryColumnWidth(c, scrollBar));
    }
}

bool TFHistory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sg_->verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        fitColumns();
    }
    return TArtDialog::eventFilter(watched, event);
}

void TFHistory::PaintContent(QPainter&) {}

void ShowHistory(QWidget* parent, TWindowContext& context) {
    if (context.Settings.SaluteButtons && context.TouchEffect) {
        context.TouchEffect();
    }
    table::PlaySoundResource(context.Resources, context.Sound, "WOpenFo", false,
                             context.Settings.Sound);
    TFHistory window(context, parent);
    window.exec();
}

} // namespace viz::windows
