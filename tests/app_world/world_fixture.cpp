#include "world_fixture.h"

#include "online/world/world_boards.h"
#include "resources/builtin_pack.h"
#include "storage/club_format.h"
#include "table/pe/pack_writer.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace viz::world::test {
namespace {

std::vector<std::uint8_t> Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 92);
    return {bytes.begin(), bytes.end()};
}

online::TBoardRows Rows(int board, const std::vector<online::TWxlRecord>& rows, std::size_t first) {
    online::TBoardRows out = online::EmptyBoardRows(board);
    for (std::size_t i = 0; i < out.size() && first + i < rows.size(); ++i) {
        out[i] = rows[first + i];
        out[i].Place = static_cast<int>(first + i) + 1;
    }
    return out;
}

QImage TitlePicture(const QString& text) {
    QImage title(320, 50, QImage::Format_ARGB32);
    title.fill(Qt::transparent);
    QPainter p(&title);
    QFont font("DejaVu Serif");
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 215, 90));
    p.drawText(title.rect(), Qt::AlignCenter, text);
    return title;
}

} // namespace

std::optional<online::TBoardRows> FakeWorldBoard::ReadBoardTopTen(int board) {
    topReads.push_back(board);
    return Rows(board, boards[board], 0);
}

std::optional<int> FakeWorldBoard::ReadBoardSize(int board) {
    return static_cast<int>(boards[board].size());
}

std::optional<online::TBoardRows>
FakeWorldBoard::ReadBoardAround(int board, const online::world::TWorldPlayer& player) {
    aroundReads.emplace_back(board, player);
    const std::vector<online::TWxlRecord>& rows = boards[board];
    const auto own = std::find_if(rows.begin(), rows.end(), [&](const online::TWxlRecord& row) {
        return row.Nick == player.Nick && row.City == player.City;
    });
    if (own == rows.end()) {
        return online::EmptyBoardRows(board);
    }
    const auto index = static_cast<std::size_t>(own - rows.begin());
    return Rows(board, rows, index > 4 ? index - 4 : 0);
}

std::optional<int> FakeWorldBoard::PostResult(const online::world::TWorldResult& result) {
    posts.push_back(result);
    online::TWxlRecord row;
    row.GID = result.Board;
    row.Score = result.Score;
    row.Nick = result.Nick;
    row.Country = result.Country;
    row.City = result.City;
    row.R07 = result.Sex;
    std::vector<online::TWxlRecord>& rows = boards[result.Board];
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const online::TWxlRecord& other) {
        return other.Score < result.Score;
    });
    const auto place = static_cast<int>(at - rows.begin()) + 1;
    rows.insert(at, row);
    return place;
}

void FakeWorldBoard::Add(int board, const std::string& nick, const std::string& country,
                         const std::string& city, int score) {
    online::TWxlRecord row;
    row.GID = board;
    row.Score = score;
    row.Nick = nick;
    row.Country = country;
    row.City = city;
    boards[board].push_back(row);
}

void PaintTestFlag(QPainter& p, QPoint at, const std::string& country) {
    static const QColor colours[] = {{200, 0, 0},   {0, 120, 0},   {0, 0, 200},
                                     {220, 180, 0}, {0, 160, 160}, {120, 0, 160}};
    const int continent = country.empty() ? 0 : (country[0] - '1');
    const QColor colour = continent >= 0 && continent < 6 ? colours[continent] : Qt::gray;
    p.fillRect(QRect(at, QSize(14, 12)), colour);
    p.fillRect(QRect(at + QPoint(0, 4), QSize(14, 4)), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(QRect(at, QSize(13, 11)));
}

void WorldFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = std::filesystem::temp_directory_path() /
            ("viz-world-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(root_);
    programDir_ = root_ / "Zizovi";
    std::filesystem::create_directories(programDir_);
    resources_ = std::make_unique<table::TResources>(programDir_, programDir_,
                                                     resources::BuiltinPackImage());
    settings_.GifAnimation = false;
    settings_.TopNick = "Ivan";
    settings_.TopCity = "Moscow";
    settings_.TopCountry = "1-001";
    settings_.TopSex = "M";
    window_ = std::make_unique<windows::TWindowContext>(
        windows::TWindowContext{settings_,
                                *resources_,
                                sound_,
                                programDir_ / "",
                                [this](const std::string& pack) { missing_.push_back(pack); },
                                {}});
    WriteClubFile(false, {"Alexander", "Bob", "Cy"});
    WriteClubFile(true, {"Lan Larry", "Net Nina"});
}

void WorldFixture::TearDown() {
    std::filesystem::remove_all(root_);
}

TWorldContext WorldFixture::Context(online::world::WorldBoardService& boards) {
    return TWorldContext{*window_,
                         state_,
                         boards,
                         [this] { return passportValid_; },
                         [this] {
                             ++passportOpened_;
                             if (onPassport_) {
                                 onPassport_();
                             }
                         },
                         [this](QPainter& p, QPoint at, const std::string& country) {
                             flags_.push_back({at, country});
                             PaintTestFlag(p, at, country);
                         },
                         [this] { return account_; },
                         {},
                         {},
                         [this](const QString& text) { messages_.push_back(text); },
                         [this](const QString& text) { attentions_.push_back(text); }};
}

void WorldFixture::WriteClubFile(bool net, const std::vector<std::string>& names) {
    std::vector<std::string> lines = storage::DeliveredClubLines("XXX");
    for (std::size_t i = 0; i < names.size() && i < 10; ++i) {
        lines[5 + i] = storage::BuildTopTenLine(names[i], 500 - 70 * static_cast<long long>(i));
    }
    storage::StampClubChecksums(lines);
    std::ofstream out(programDir_ / std::string(storage::ClubFileNameFor(net)), std::ios::binary);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
}

void WorldFixture::FillBoards() {
    using online::world::kAccountBoard;
    using online::world::kWindowsBoard;
    const char* const countries[] = {"1-014", "2-011", "3-002", "1-030", "4-003", "6-010"};
    for (int i = 0; i < 14; ++i) {
        if (i == 11) {
            board_.Add(kWindowsBoard, "Ivan", "1-001", "Moscow", 480 - i * 20);
        } else {
            board_.Add(kWindowsBoard, "Player" + std::to_string(i + 1), countries[i % 6],
                       "City" + std::to_string(i + 1), 480 - i * 20);
        }
    }
    board_.Add(kAccountBoard, "Olga", "Russia", "Kazan", 910);
    board_.Add(kAccountBoard, "Hans", "Germany", "Bonn", 870);
    board_.Add(kAccountBoard, "Joe", "United_States", "Austin", 640);
}

std::vector<std::string> WorldFixture::PlayedSounds() const {
    std::vector<std::string> names;
    for (const auto& played : sound_.played) {
        for (const char* name : {"WOpenFo", "WWrongs", "WToMenK"}) {
            std::span<const std::uint8_t> bytes;
            pe::ModuleOpenResult keep;
            if (resources_->findBytes(pe::RcDataType(), name, "", bytes, keep).ok() &&
                std::equal(bytes.begin(), bytes.end(), played.wav.begin(), played.wav.end())) {
                names.push_back(name);
            }
        }
    }
    return names;
}

void WorldFixture::WriteArtPack() {
    std::vector<pe::PackResource> list;
    for (const char* window : {"ServerRead", "ServerWrite"}) {
        QImage background(QSize(640, 740), QImage::Format_RGB32);
        {
            QPainter p(&background);
            QLinearGradient g(0, 0, 640, 740);
            g.setColorAt(0, QColor(120, 20, 190));
            g.setColorAt(1, QColor(40, 0, 90));
            p.fillRect(background.rect(), g);
        }
        QImage icon(48, 48, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        {
            QPainter p(&icon);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(250, 200, 60));
            p.setPen(QPen(QColor(255, 240, 160), 3));
            p.drawEllipse(QRectF(4, 4, 40, 40));
        }
        const std::string w(window);
        list.push_back(
            {pe::JpegType(), pe::ResourceId::Named("GForm" + w), Encode(background, "JPG")});
        list.push_back({pe::RcDataType(), pe::ResourceId::Named("GForm" + w + "Eng"),
                        Encode(TitlePicture("World Top Ten"), "PNG")});
        list.push_back(
            {pe::RcDataType(), pe::ResourceId::Named("GIcon48" + w), Encode(icon, "PNG")});
    }
    // The artwork's "GifC" is the program's "GClubE" under another name.
    std::span<const std::uint8_t> gif;
    pe::ModuleOpenResult keep;
    ASSERT_TRUE(resources_->findBytes(pe::GifType(), "GClubE", "", gif, keep).ok());
    list.push_back({pe::GifType(), pe::ResourceId::Named("GifC"), {gif.begin(), gif.end()}});
    const pe::PackBuildResult pack = pe::BuildResourcePack(std::move(list));
    ASSERT_TRUE(pack.ok()) << pack.error;
    std::ofstream out(programDir_ / "VizIZerov1.dll", std::ios::binary);
    out.write(reinterpret_cast<const char*>(pack.image.data()),
              static_cast<std::streamsize>(pack.image.size()));
}

} // namespace viz::world::test
