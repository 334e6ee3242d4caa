#include "windows_fixture.h"

#include "resources/builtin_pack.h"
#include "storage/club_format.h"
#include "table/pe/pack_writer.h"
#include "tests/support/online_window_fixture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <fstream>
#include <utility>

namespace viz::windows::test {
namespace {

using viz::test::EncodeImage;

QImage PurpleBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(120, 20, 190));
    g.setColorAt(0.5, QColor(80, 0, 150));
    g.setColorAt(1, QColor(40, 0, 90));
    p.fillRect(image.rect(), g);
    QRadialGradient glow(size.width() * 0.7, size.height() * 0.2, size.width() * 0.6);
    glow.setColorAt(0, QColor(255, 200, 255, 90));
    glow.setColorAt(1, QColor(255, 200, 255, 0));
    p.fillRect(image.rect(), glow);
    return image;
}

QImage TitlePicture(const QString& text) {
    QImage image(300, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Serif");
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 0, 60));
    p.drawText(image.rect().translated(2, 2), Qt::AlignCenter, text);
    p.setPen(QColor(255, 215, 90));
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

QImage Icon(QColor colour) {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(QPen(QColor(255, 215, 90), 3));
    p.drawEllipse(QRectF(4, 4, 40, 40));
    return image;
}

} // namespace

void WindowsFixture::SetUp() {
    dir_ =
        std::filesystem::temp_directory_path() /
        ("viz-windows-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    resources_ = std::make_unique<table::TResources>(dir_, dir_, resources::BuiltinPackImage());
    settings_.GifAnimation = false; // still pictures: screenshots are repeatable
    context_ = viz::test::RecordingWindowContext(settings_, *resources_, sound_, dir_, missing_);
}

void WindowsFixture::TearDown() {
    std::filesystem::remove_all(dir_);
}

void WindowsFixture::WriteArtPack() {
    std::vector<pe::PackResource> list;
    const struct {
        const char* name;
        QSize size;
        const char* title;
    } windows[] = {{"History", {770, 530}, "History of games"},
                   {"EndG", {620, 720}, "Completion"},
                   {"Count", {325, 500}, "General score"},
                   {"TopTen", {460, 700}, "Top Ten"},
                   {"About", {440, 405}, "About"}};
    for (const auto& w : windows) {
        list.push_back({pe::JpegType(), pe::ResourceId::Named(std::string("GForm") + w.name),
                        EncodeImage(PurpleBackground(w.size), "JPG")});
        list.push_back({pe::RcDataType(),
                        pe::ResourceId::Named(std::string("GForm") + w.name + "Eng"),
                        EncodeImage(TitlePicture(w.title), "PNG")});
        list.push_back({pe::RcDataType(), pe::ResourceId::Named(std::string("GIcon48") + w.name),
                        EncodeImage(Icon(QColor(200, 60, 200)), "PNG")});
    }
    // Title pictures of grey design 1.
    for (const char* title : {"HistoryEng", "EndGameEng", "CountInfo", "TopTenEng", "AboutEng"}) {
        QImage picture(360, 40, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font("DejaVu Serif");
        font.setPixelSize(26);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(128, 0, 0));
        p.drawText(picture.rect(), Qt::AlignCenter, QString(title).remove("Eng"));
        p.end();
        list.push_back(
            {pe::RcDataType(), pe::ResourceId::Named(title), EncodeImage(picture, "PNG")});
    }
    // The club emblems of the pack: the program's own ones will do.
    for (char c = 'A'; c <= 'G'; ++c) {
        std::span<const std::uint8_t> bytes;
        pe::ModuleOpenResult keep;
        if (resources_->findBytes(pe::GifType(), std::string("GClub") + c, "", bytes, keep).ok()) {
            list.push_back({pe::GifType(),
                            pe::ResourceId::Named(std::string("Gif") + c),
                            {bytes.begin(), bytes.end()}});
        }
    }
    viz::test::WriteResourcePack(dir_ / "VizIZerov1.dll", std::move(list));
}

void WindowsFixture::WriteHistoryFile(int number, const std::vector<storage::HisStr>& entries) {
    std::vector<std::string> lines;
    for (const storage::HisStr& e : entries) {
        lines.push_back(storage::FormatHistoryEntryLine(e, {"14:05", "12.12.2026"}));
    }
    const std::filesystem::path file = storage::HistoryFilePath(dir_, number);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << storage::BuildHistoryFile(lines);
}

void WindowsFixture::WriteClubFile(bool net,
                                   const std::vector<std::pair<std::string, long long>>& topTen) {
    std::vector<std::string> lines = storage::DeliveredClubLines("XXX");
    for (std::size_t i = 0; i < topTen.size() && i < 10; ++i) {
        lines[5 + i] = storage::BuildTopTenLine(topTen[i].first, topTen[i].second);
    }
    storage::StampClubChecksums(lines);
    std::ofstream out(dir_ / std::string(storage::ClubFileNameFor(net)), std::ios::binary);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
}

std::vector<std::string> WindowsFixture::PlayedSounds() const {
    return viz::test::PlayedSoundNames(sound_, *resources_,
                                       {"WFiBest", "WFiGood", "WFiBads", "WOpenFo"});
}

} // namespace viz::windows::test
