/*
 * Implements the in-memory statistics service and the helpers that the statistics tests share.
 * FakeStatistics keeps its figures in `stat`, counting every read and recording every like
 * attempt, with failures switched on by readFails and likeFails. FillStatistics seeds distinct
 * figures, and Context wires a window to a chosen service with a save counter and a scripted nick
 * box. WriteArtPack writes the purple artwork that the design tests need. A test usually fills the
 * figures, builds one context per window, then inspects reads, likes, saves_ and nickOffers_.
 */
#include "stat_fixture.h"

#include <QImage>
#include <utility>

namespace viz::stats::test {

// Stat1 counts every start and Stat2 only first starts; the fake never fails.
bool FakeStatistics::CountStart(bool firstStart) {
    ++stat.Stat1;
    stat.Stat2 += firstStart ? 1 : 0;
    return true;
}

// `reads` counts failed reads too, so tests can check how often the window asked.
std::optional<online::TWxlStat> FakeStatistics::ReadStatistics() {
    ++reads;
    if (readFails) {
        return std::nullopt;
    }
    return stat;
}

// The nick is recorded before the failure check, so failed attempts appear in `likes`. Only a
// success raises Stat3 and names the liker.
bool FakeStatistics::Like(const std::string& nick) {
    likes.push_back(nick);
    if (likeFails) {
        return false;
    }
    ++stat.Stat3;
    stat.Stat4 = nick;
    return true;
}

void StatFixture::FillStatistics() {
    statistics_.stat.Stat1 = 1520;
    statistics_.stat.Stat2 = 310;
    statistics_.stat.Stat3 = 42;
    statistics_.stat.Stat4 = "Anna";
    // Twelve sums, of which only the first six are non-zero and shown by the window.
    statistics_.stat.StatX = {900, 45, 12000, 3400, 77, 6, 0, 0, 0, 0, 0, 0};
}

TStatContext StatFixture::Context(online::StatisticsService& service) {
    // The save hook only counts saves. The nick box records what it offers, then answers with the
    // front of the script; a nullopt entry or an empty script is a cancel. Each asking uses up one
    // entry.
    return TStatContext{*window_, service, [this] { ++saves_; },
                        [this](const QString& previous) -> std::optional<QString> {
                            nickOffers_.push_back(previous);
                            const bool cancel = nickAnswers_.empty() || !nickAnswers_.front();
                            const QString text = cancel ? QString() : *nickAnswers_.front();
                            // An empty script is guarded here because it still counts as a cancel,
                            // with nothing to pop.
                            if (!nickAnswers_.empty()) {
                                nickAnswers_.pop_front();
                            }
                            if (cancel) {
                                return std::nullopt;
                            }
                            return text;
                        },
                        MessageHook()};
}

void StatFixture::WriteArtPack() {
    using viz::test::EncodeImage;
    // One title picture serves both English title resources.
    const QImage title = viz::test::TitlePicture("Statistics", QSize(300, 50), 30);
    std::vector<pe::PackResource> list;
    list.push_back({pe::JpegType(), pe::ResourceId::Named("GFormStat"),
                    EncodeImage(viz::test::PurpleBackground(QSize(560, 520)), "JPG")});
    list.push_back(
        {pe::RcDataType(), pe::ResourceId::Named("GFormStatEng"), EncodeImage(title, "PNG")});
    list.push_back({pe::RcDataType(), pe::ResourceId::Named("StatEng"), EncodeImage(title, "PNG")});
    list.push_back(
        {pe::RcDataType(), pe::ResourceId::Named("GIcon48Stat"),
         EncodeImage(viz::test::RoundIcon48(QColor(60, 160, 220), QColor(255, 215, 90)), "PNG")});
    WritePack(std::move(list));
}

} // namespace viz::stats::test
