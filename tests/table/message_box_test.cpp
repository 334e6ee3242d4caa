// Message boxes and the "Attention" box show a word-table line break (LF CR)
// and the other break kinds as one line break.

#include "table/attention.h"
#include "table/button/dad_edivo_button.h"
#include "table/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace viz::table {
namespace {

// Runs `inspect` on the modal window the next call opens, then closes it.
void OnNextModal(const std::function<void(QWidget*)>& inspect) {
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inspect(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) {
            dialog->reject();
        }
    });
}

TEST(MessageBoxes, AMessageBoxShowsEachBreakAsOneLine) {
    struct Case {
        QString text;
        QString shown;
    };
    const Case cases[] = {
        {"One of player has interrupted game!\n\rPress OK for exit to the main menu...",
         "One of player has interrupted game!\nPress OK for exit to the main menu..."},
        {"a\r\nb", "a\nb"},
        {"no break", "no break"},
    };
    for (const Case& c : cases) {
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            icon = box->icon();
        });
        ShowMessageBox(nullptr, QMessageBox::Warning, "Title", c.text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
}

TEST(MessageBoxes, AQuestionShowsTheBreakAndAnswersWithTheButtonPressed) {
    for (const bool yes : {true, false}) {
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(AskYesNoBox(nullptr, "Title", "You want to leave?\n\rAll is lost!"), yes);
        EXPECT_EQ(shown, "You want to leave?\nAll is lost!");
    }
}

TEST(MessageBoxes, TheAttentionBoxBreaksItsLinesAndMeasuresTheWidestPart) {
    const QString longPart = "The work of the program will be incorrect!";
    QStringList texts;
    int width = 0;
    OnNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), "Attention");
        for (const QLabel* label : modal->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts << label->text();
            }
        }
        width = modal->width();
    });
    ShowAttention("The file \"x\" has incorrect attributes!\n\r" + longPart, "Second\r\nline", {});
    EXPECT_EQ(texts, QStringList({"The file \"x\" has incorrect attributes!\n" + longPart,
                                  "Second\nline"}));
    // The box is as wide as the longest part of a line, not as both parts.
    QFont font("Comic Sans MS");
    font.setPixelSize(20);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int widest =
        std::max(metrics.horizontalAdvance("The file \"x\" has incorrect attributes!"),
                 metrics.horizontalAdvance(longPart));
    EXPECT_EQ(width, AttentionClientWidth(widest));
}

TEST(MessageBoxes, TheAttentionBoxClosesWithItsOwnerDrawnOk) {
    bool found = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto* ok = modal->findChild<button::TDadEdivoButton*>(QStringLiteral("Ok"));
        ASSERT_NE(ok, nullptr);
        found = true;
        EXPECT_EQ(ok->text(), "Ok");
        EXPECT_EQ(ok->width(), modal->width() - 10);
        EXPECT_EQ(ok->ColorSB(), button::ColourStyle::WxlRed);
        EXPECT_TRUE(ok->LightFont());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ShowAttention("Can`t find the file VizIZerov1.dll", {}, {});
    EXPECT_TRUE(found);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace viz::table
