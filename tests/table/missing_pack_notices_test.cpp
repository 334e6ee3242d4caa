// The notices of missing packs: one box per file and kind for one action,
// shown once control is back in the event loop.

#include "table/missing_pack_notices.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using viz::table::TMissingPackNotices;
using Kind = TMissingPackNotices::Kind;

struct Shown {
    std::vector<std::string> Lines;
    TMissingPackNotices::Show Callback() {
        return [this](Kind kind, const std::string& pack) {
            Lines.push_back((kind == Kind::MissingFile ? "missing " : "damaged ") + pack);
        };
    }
};

TEST(MissingPackNotices, OneActionShowsEachFileOnceInTheOrderReported) {
    Shown shown;
    TMissingPackNotices notices(shown.Callback());
    // Faces and backs both wanting the same pack, then a background pack.
    notices.Report(Kind::MissingFile, "DadEdivo06B.dll");
    notices.Report(Kind::MissingFile, "DadEdivo06B.dll");
    notices.Report(Kind::MissingFile, "RudUrarO03.dll");
    notices.Report(Kind::DamagedFile, "DadEdivo06B.dll");
    notices.Report(Kind::MissingFile, "RudUrarO03.dll");
    EXPECT_TRUE(shown.Lines.empty()) << "nothing is shown inside the action";
    QTest::qWait(5);
    EXPECT_EQ(shown.Lines,
              (std::vector<std::string>{"missing DadEdivo06B.dll", "missing RudUrarO03.dll",
                                        "damaged DadEdivo06B.dll"}));
    EXPECT_FALSE(notices.Pending());
}

TEST(MissingPackNotices, TheNextActionTellsAgain) {
    Shown shown;
    TMissingPackNotices notices(shown.Callback());
    notices.Report(Kind::MissingFile, "VizIZerov1.dll");
    notices.Flush();
    notices.Report(Kind::MissingFile, "VizIZerov1.dll");
    QTest::qWait(5);
    EXPECT_EQ(shown.Lines,
              (std::vector<std::string>{"missing VizIZerov1.dll", "missing VizIZerov1.dll"}));
}

TEST(MissingPackNotices, AReportWhileABoxIsOpenWaitsForTheNextRound) {
    std::vector<std::string> lines;
    TMissingPackNotices* self = nullptr;
    TMissingPackNotices notices([&](Kind, const std::string& pack) {
        lines.push_back(pack);
        if (pack == "A") {
            // The modal box runs the event loop; a loader reporting meanwhile
            // must not disturb the list being shown.
            self->Report(Kind::MissingFile, "B");
            QCoreApplication::processEvents();
        }
    });
    self = &notices;
    notices.Report(Kind::MissingFile, "A");
    notices.Report(Kind::MissingFile, "C");
    QTest::qWait(10);
    EXPECT_EQ(lines, (std::vector<std::string>{"A", "B", "C"}));
}

} // namespace
