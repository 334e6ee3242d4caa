// The news number on the news page, the news marker file beside the
// program's folder, and the news check.

#include "online/news/news_file.h"
#include "online/news/news_page.h"
#include "online/news/news_state.h"
#include "storage/safe_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace viz::online {
namespace {

struct TPageCase {
    const char* Name;
    std::string Page;
    int Number;
};

class NewsNumberTest : public ::testing::TestWithParam<TPageCase> {};

TEST_P(NewsNumberTest, TheFiveCharactersAfterTheFirstMarker) {
    EXPECT_EQ(ParseNewsNumber(GetParam().Page), GetParam().Number);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, NewsNumberTest,
    ::testing::Values(TPageCase{"Plain", "<html><!-- ZarUdor00042 --></html>", 42},
                      TPageCase{"OnlyTheFiveFollowing", "ZarUdor123456789", 12345},
                      TPageCase{"TheFirstMarkerCounts", "ZarUdor00007 ZarUdor00099", 7},
                      TPageCase{"FirstMarkerWithoutANumber", "ZarUdorxxxxx ZarUdor00099", 0},
                      TPageCase{"NoMarker", "<html>No news today</html>", 0},
                      TPageCase{"EmptyPage", "", 0},
                      TPageCase{"MarkerCaseMatters", "zarudor00042", 0},
                      TPageCase{"LettersAmongTheDigits", "ZarUdor00a42", 0},
                      TPageCase{"ABlankInside", "ZarUdor00 42", 0},
                      TPageCase{"FewerThanFiveAtTheEnd", "ZarUdor42", 42},
                      TPageCase{"MarkerAtTheVeryEnd", "news ZarUdor", 0},
                      TPageCase{"ACyrillicLetterAmongThem", "ZarUdor42\xD0\x96", 0},
                      TPageCase{"UTF8TextBeforeTheMarker",
                                "\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xBE ZarUdor00310", 310},
                      TPageCase{"ASignedNumber", "ZarUdor-0001", -1},
                      TPageCase{"ANulByteInThePage", std::string("a\0b ZarUdor00003", 16), 3}),
    [](const ::testing::TestParamInfo<TPageCase>& info) { return info.param.Name; });

class NewsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::path(::testing::TempDir()) /
                ("viz-news-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Zizovi");
        file_ = NewsFilePath(root_ / "Zizovi" / "");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& bytes) const {
        ASSERT_TRUE(storage::WriteFileSafely(file_, bytes));
    }
    std::string Bytes() const { return storage::ReadWholeFile(file_).value_or("<missing>"); }

    std::filesystem::path root_;
    std::filesystem::path file_;
};

// A news page that is fetched as given, or not at all.
class OnePageService : public NewsService {
public:
    explicit OnePageService(std::optional<std::string> page) : page_(std::move(page)) {}
    std::optional<std::string> FetchNewsPage() override {
        ++fetches_;
        return page_;
    }
    int Fetches() const { return fetches_; }

private:
    std::optional<std::string> page_;
    int fetches_ = 0;
};

TEST_F(NewsFileTest, TheFileLiesBesideTheChatFileInTheParentOfTheProgramFolder) {
    EXPECT_EQ(file_, root_ / "ZarUdorWxl.ini");
    EXPECT_EQ(NewsFilePath(root_ / "Zizovi"), root_ / "ZarUdorWxl.ini");
}

TEST_F(NewsFileTest, WhatTheFileReadsAs) {
    const struct {
        std::optional<std::string> Bytes;
        int Seen;
    } cases[] = {
        {std::nullopt, 0}, {"41\r\n", 41},       {"41", 41},     {"41\n7\n", 41},
        {"", 0},           {"forty-one\r\n", 0}, {" 41\r\n", 0}, {"99999999999\r\n", 0},
        {"\r\n41\r\n", 0}, {"-3\r\n", -3},       {"12x\r\n", 0},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(file_);
        if (c.Bytes) {
            Write(*c.Bytes);
        }
        EXPECT_EQ(ReadNewsFile(file_), c.Seen) << c.Bytes.value_or("<missing>");
    }
    // A folder in the file's place cannot be read either.
    std::filesystem::remove(file_);
    std::filesystem::create_directory(file_);
    EXPECT_EQ(ReadNewsFile(file_), 0);
}

TEST_F(NewsFileTest, ThePageOfTheSpecialCase41And42LightsTheNewsAndTheClickWrites42) {
    Write("41\r\n");
    OnePageService service(std::string("<p>ZarUdor00042</p>"));
    TNewsState state;
    EXPECT_TRUE(RunNewsCheck(state, file_, service));
    EXPECT_EQ(state.NewsSeen, 41);
    EXPECT_EQ(state.NewsCurrent, 42);
    EXPECT_TRUE(state.NewsPending);
    EXPECT_EQ(Bytes(), "41\r\n") << "a check only reads the file";

    EXPECT_TRUE(MarkNewsSeen(state, file_));
    EXPECT_FALSE(state.NewsPending);
    EXPECT_EQ(Bytes(), "42\r\n");
    // The next check finds nothing new.
    EXPECT_FALSE(RunNewsCheck(state, file_, service));
    EXPECT_EQ(state.NewsSeen, 42);
}

TEST_F(NewsFileTest, ChecksAgainstTheFile) {
    const struct {
        std::optional<std::string> File;
        std::optional<std::string> Page;
        int Current;
        bool Pending;
    } cases[] = {
        {std::nullopt, std::string("ZarUdor00001"), 1, true}, // no file: all news is new
        {std::string("5\r\n"), std::string("ZarUdor00005"), 5, false},
        {std::string("6\r\n"), std::string("ZarUdor00005"), 5, false},
        {std::string("5\r\n"), std::string("no marker"), 0, false},
        {std::string("5\r\n"), std::nullopt, 0, false}, // unreachable page
        {std::nullopt, std::nullopt, 0, false},
        {std::string("garbage\r\n"), std::string("ZarUdor00003"), 3, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(file_);
        if (c.File) {
            Write(*c.File);
        }
        OnePageService service(c.Page);
        TNewsState state;
        state.NewsPending = !c.Pending; // the check sets it either way
        EXPECT_EQ(RunNewsCheck(state, file_, service), c.Pending) << c.Page.value_or("<none>");
        EXPECT_EQ(state.NewsCurrent, c.Current);
        EXPECT_EQ(state.NewsPending, c.Pending);
        EXPECT_EQ(service.Fetches(), 1);
    }
}

TEST_F(NewsFileTest, AClickAfterAFailedCheckKeepsTheNumberSeen) {
    Write("41\r\n");
    OnePageService unreachable(std::nullopt);
    TNewsState state;
    EXPECT_FALSE(RunNewsCheck(state, file_, unreachable));
    EXPECT_EQ(state.NewsCurrent, 0);
    EXPECT_TRUE(MarkNewsSeen(state, file_));
    EXPECT_EQ(Bytes(), "41\r\n") << "old news must not come back as new";
}

TEST_F(NewsFileTest, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    std::filesystem::create_directory(file_); // a folder where the file belongs
    TNewsState state;
    state.NewsCurrent = 9;
    state.NewsPending = true;
    EXPECT_FALSE(MarkNewsSeen(state, file_));
    EXPECT_FALSE(state.NewsPending);
    EXPECT_TRUE(std::filesystem::is_directory(file_));
}

} // namespace
} // namespace viz::online
