/*
 * Implements the shared fixture for the online-window tests, plus free helpers for recorded
 * sounds, test flags, encoded images and resource packs. SetUp makes a fresh per-test folder with
 * a program folder inside and loads the built-in pack. It also fills the passport fields and
 * builds a window context whose missing-file callback appends to missing_. The hook factories
 * return lambdas that capture this, so they must not outlive the fixture. Each call of a hook
 * records into a member that tests read afterwards. TearDown removes the whole folder.
 */
#include "online_window_fixture.h"

#include "resources/builtin_pack.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <fstream>
#include <span>
#include <unistd.h>
#include <utility>

namespace viz::test {

OnlineWindowFixture::OnlineWindowFixture(std::string folderPrefix)
    : folderPrefix_(std::move(folderPrefix)) {}

void OnlineWindowFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    // The folder name joins the prefix, the process id and the test name, so parallel programs and
    // tests keep apart. A '/' from parameterised names becomes '_' so the name stays one path
    // part.
    root_ = std::filesystem::temp_directory_path() /
            (folderPrefix_ + std::to_string(::getpid()) + "-" + name);
    // Clears anything left by an earlier run of the same name.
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
    // Appending an empty part gives the program folder with a trailing separator.
    window_ = RecordingWindowContext(settings_, *resources_, sound_, programDir_ / "", missing_);
}

void OnlineWindowFixture::TearDown() {
    std::filesystem::remove_all(root_);
}

std::vector<std::string> OnlineWindowFixture::PlayedSounds() const {
    // Only these three names are matched; any other sound played is left out.
    return PlayedSoundNames(sound_, *resources_, {"WOpenFo", "WWrongs", "WToMenK"});
}

void OnlineWindowFixture::WritePack(std::vector<pe::PackResource> list) {
    WriteResourcePack(programDir_ / "VizIZerov1.dll", std::move(list));
}

std::function<bool()> OnlineWindowFixture::PassportValidHook() {
    // The flag is read when the hook is called, so a test may change passportValid_ after handing
    // the hook out.
    return [this] { return passportValid_; };
}

std::function<void()> OnlineWindowFixture::OpenPassportHook() {
    return [this] {
        // The counter rises even when onPassport_ is empty.
        ++passportOpened_;
        if (onPassport_) {
            onPassport_();
        }
    };
}

FlagHook OnlineWindowFixture::DrawFlagHook() {
    // Records the place and the country, then still paints so the drawing is complete.
    return [this](QPainter& p, QPoint at, const std::string& country) {
        flags_.push_back({at, country});
        PaintTestFlag(p, at, country);
    };
}

TextHook OnlineWindowFixture::MessageHook() {
    return [this](const QString& text) { messages_.push_back(text); };
}

TextHook OnlineWindowFixture::AttentionHook() {
    return [this](const QString& text) { attentions_.push_back(text); };
}

std::unique_ptr<windows::TWindowContext>
RecordingWindowContext(storage::TSettings& settings, const table::TResources& resources,
                       table::TSoundOutput& sound, const std::filesystem::path& programDir,
                       std::vector<std::string>& missing) {
    // The missing-file lambda captures `missing` by reference, so that vector must outlive the
    // context.
    return std::make_unique<windows::TWindowContext>(
        windows::TWindowContext{settings,
                                resources,
                                sound,
                                programDir,
                                [&missing](const std::string& pack) { missing.push_back(pack); },
                                {}});
}

std::vector<std::string> PlayedSoundNames(const table::TRecordingSoundOutput& sound,
                                          const table::TResources& resources,
                                          std::initializer_list<const char*> candidates) {
    std::vector<std::string> names;
    // Each played sound is compared byte for byte with every candidate found in the resources.
    // Candidates that are absent are skipped, and a sound that matches none adds nothing. If two
    // candidates have equal bytes, both are listed.
    for (const auto& played : sound.played) {
        for (const char* name : candidates) {
            std::span<const std::uint8_t> bytes;
            pe::ModuleOpenResult keep;
            if (resources.findBytes(pe::RcDataType(), name, "", bytes, keep).ok() &&
                std::equal(bytes.begin(), bytes.end(), played.wav.begin(), played.wav.end())) {
                names.push_back(name);
            }
        }
    }
    return names;
}

void PaintTestFlag(QPainter& p, QPoint at, const std::string& country) {
    static const QColor colours[] = {{200, 0, 0},   {0, 120, 0},   {0, 0, 200},
                                     {220, 180, 0}, {0, 160, 160}, {120, 0, 160}};
    // The first character is the continent digit, with '1' giving index 0: "1-001" is red. An
    // empty code also gives index 0, and anything outside '1'..'6' is grey.
    const int continent = country.empty() ? 0 : (country[0] - '1');
    const QColor colour = continent >= 0 && continent < 6 ? colours[continent] : Qt::gray;
    p.fillRect(QRect(at, QSize(14, 12)), colour);
    // A white band covers rows 4 to 7 across the full width.
    p.fillRect(QRect(at + QPoint(0, 4), QSize(14, 4)), Qt::white);
    p.setPen(Qt::black);
    // With a 1-pixel pen, drawRect covers one pixel more each way, so 13 x 11 outlines the 14 x 12
    // box exactly.
    p.drawRect(QRect(at, QSize(13, 11)));
}

std::vector<std::uint8_t> EncodeImage(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 92 only affects lossy formats. A failed save leaves the returned vector empty.
    image.save(&buffer, format, 92);
    return {bytes.begin(), bytes.end()};
}

void WriteResourcePack(const std::filesystem::path& file, std::vector<pe::PackResource> list) {
    const pe::PackBuildResult pack = pe::BuildResourcePack(std::move(list));
    // On failure ASSERT_TRUE returns from this function, so no file is written.
    ASSERT_TRUE(pack.ok()) << pack.error;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(pack.image.data()),
              static_cast<std::streamsize>(pack.image.size()));
}

QImage PurpleBackground(QSize size) {
    QImage background(size, QImage::Format_RGB32);
    QPainter p(&background);
    // The gradient runs diagonally from the top-left corner to the bottom-right corner.
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(120, 20, 190));
    g.setColorAt(1, QColor(40, 0, 90));
    p.fillRect(background.rect(), g);
    p.end();
    return background;
}

QImage TitlePicture(const QString& text, QSize size, int pixelSize) {
    QImage title(size, QImage::Format_ARGB32);
    title.fill(Qt::transparent);
    QPainter p(&title);
    QFont font("DejaVu Serif");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 215, 90));
    p.drawText(title.rect(), Qt::AlignCenter, text);
    p.end();
    return title;
}

QImage RoundIcon48(QColor fill, QColor rim) {
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(QPen(rim, 3));
    // The 40 x 40 circle is inset by 4 within 48 x 48, which leaves room for the 3-pixel rim.
    p.drawEllipse(QRectF(4, 4, 40, 40));
    p.end();
    return icon;
}

} // namespace viz::test
