#include "chat_fixture.h"

#include "online/chat/chat_file.h"
#include "resources/builtin_pack.h"
#include "storage/safe_file.h"
#include "table/pe/pack_writer.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <fstream>
#include <unistd.h>

namespace viz::chat::test {
namespace {

std::vector<std::uint8_t> Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 92);
    return {bytes.begin(), bytes.end()};
}

} // namespace

std::optional<online::TBoardRows> FakeChatBoard::ReadChatBoard() {
    ++reads;
    online::TBoardRows rows = online::EmptyBoardRows(online::kChatBoard);
    for (std::size_t i = 0; i < messages.size() && i < rows.size(); ++i) {
        rows[i] = messages[i];
        rows[i].Place = static_cast<int>(i) + 1;
    }
    return rows;
}

std::optional<int> FakeChatBoard::PostChatMessage(const online::TChatPost& post) {
    posts.push_back(post);
    online::TWxlRecord row;
    row.GID = post.Board;
    row.Score = post.Score;
    row.Nick = post.Nick;
    row.Country = post.Country;
    row.City = post.City;
    row.R07 = post.Sex;
    row.R08 = online::kChatProgramVersion;
    row.R09 = post.Stamp;
    row.R10 = post.Text;
    messages.insert(messages.begin(), row);
    return 1;
}

void FakeChatBoard::AddOlder(int number, const std::string& nick, const std::string& country,
                             const std::string& city, const std::string& sex,
                             const std::string& stamp, const std::string& text) {
    online::TWxlRecord row;
    row.GID = online::kChatBoard;
    row.Score = number;
    row.Nick = nick;
    row.Country = country;
    row.City = city;
    row.R07 = sex;
    row.R08 = online::kChatProgramVersion;
    row.R09 = stamp;
    row.R10 = text;
    messages.push_back(row);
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

void ChatFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = std::filesystem::temp_directory_path() /
            ("viz-chat-" + std::to_string(::getpid()) + "-" + name);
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
}

void ChatFixture::TearDown() {
    std::filesystem::remove_all(root_);
}

TChatContext ChatFixture::Context(online::ChatBoardService& board) {
    return TChatContext{*window_,
                        state_,
                        board,
                        [] {
                            return online::TChatTime{"14:05", "12.12.2026"};
                        },
                        [this] { return passportValid_; },
                        [this] { ++passportOpened_; },
                        [this](QPainter& p, QPoint at, const std::string& country) {
                            flags_.push_back({at, country});
                            PaintTestFlag(p, at, country);
                        },
                        [this] { ++indicatorOff_; },
                        [this](const QString& text) { messages_.push_back(text); },
                        [this](const QString& text) { attentions_.push_back(text); }};
}

void ChatFixture::FillBoard() {
    board_.AddOlder(57, "Ivan", "1-001", "Moscow", "M", "14_01_12.12.2026_Dorizi-Zizoro",
                    "Who_is_up_for_a_game_tonight_");
    board_.AddOlder(56, "Anna", "1-014", "\xD2\xF3\xEB\xE0", "F", "13_58_12.12.2026_Dorizi-Zizoro",
                    "\xCF\xF0\xE8\xE2\xE5\xF2,_\xE2\xF1\xE5\xEC!"); // Тула, "Привет, всем!"
    board_.AddOlder(55, "Bob_77", "3-002", "Boston", "M", "9_12_12.12.2026_Dorizi-Zizoro",
                    "Zizovi_three_times_in_a_row!");
    board_.AddOlder(54, "Mei", "2-011", "Shanghai", "F", "8_00_12.12.2026_Dorizi-Zizoro",
                    "Good_morning_(from_the_east)");
}

std::string ChatFixture::ChatFileBytes() const {
    return storage::ReadWholeFile(root_ / "DarEdivWxl.ini").value_or("<missing>");
}

std::vector<std::string> ChatFixture::PlayedSounds() const {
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

void ChatFixture::WriteArtPack() {
    QImage background(QSize(710, 725), QImage::Format_RGB32);
    {
        QPainter p(&background);
        QLinearGradient g(0, 0, 710, 725);
        g.setColorAt(0, QColor(120, 20, 190));
        g.setColorAt(1, QColor(40, 0, 90));
        p.fillRect(background.rect(), g);
    }
    QImage title(300, 50, QImage::Format_ARGB32);
    title.fill(Qt::transparent);
    {
        QPainter p(&title);
        QFont font("DejaVu Serif");
        font.setPixelSize(30);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(255, 215, 90));
        p.drawText(title.rect(), Qt::AlignCenter, "Wxl Chat");
    }
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(200, 60, 200));
        p.setPen(QPen(QColor(255, 215, 90), 3));
        p.drawEllipse(QRectF(4, 4, 40, 40));
    }
    std::vector<pe::PackResource> list;
    list.push_back({pe::JpegType(), pe::ResourceId::Named("GFormChat"), Encode(background, "JPG")});
    list.push_back({pe::RcDataType(), pe::ResourceId::Named("GFormChatEng"), Encode(title, "PNG")});
    list.push_back({pe::RcDataType(), pe::ResourceId::Named("ChatEng"), Encode(title, "PNG")});
    list.push_back({pe::RcDataType(), pe::ResourceId::Named("GIcon48Chat"), Encode(icon, "PNG")});
    const pe::PackBuildResult pack = pe::BuildResourcePack(std::move(list));
    ASSERT_TRUE(pack.ok()) << pack.error;
    std::ofstream out(programDir_ / "VizIZerov1.dll", std::ios::binary);
    out.write(reinterpret_cast<const char*>(pack.image.data()),
              static_cast<std::streamsize>(pack.image.size()));
}

} // namespace viz::chat::test
