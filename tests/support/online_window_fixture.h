#pragma once
// The set-up shared by the tests of the online windows (chat, World Top Ten,
// passport): a program folder "Zizovi" inside its own parent folder in the
// temporary directory, the built-in resources, a recording sound output, the
// passport Ivan / Moscow / 1-001 / M, a window context that records the
// missing-file messages, and recording hooks for the flags, message boxes,
// "Attention" boxes and the passport window. Also small helpers for writing
// a test artwork pack.

#include "app/windows/window_context.h"
#include "storage/settings.h"
#include "table/pe/pack_writer.h"
#include "table/resource_access.h"
#include "table/sound.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QPainter;

namespace viz::test {

// A flag painted through a recording flag hook.
struct TDrawnFlag {
    QPoint At;
    std::string Country;
};

using FlagHook = std::function<void(QPainter&, QPoint, const std::string& country)>;
using TextHook = std::function<void(const QString& text)>;

class OnlineWindowFixture : public ::testing::Test {
protected:
    // `folderPrefix` starts the name of the parent folder ("viz-chat-").
    explicit OnlineWindowFixture(std::string folderPrefix);

    void SetUp() override;
    void TearDown() override;

    // The names of the program's sounds ("WOpenFo", "WWrongs", "WToMenK")
    // played so far.
    std::vector<std::string> PlayedSounds() const;
    // Builds a pack of these resources and writes it as VizIZerov1.dll into
    // the program folder.
    void WritePack(std::vector<pe::PackResource> list);

    // Hooks that record into the members below.
    std::function<bool()> PassportValidHook();
    std::function<void()> OpenPassportHook();
    FlagHook DrawFlagHook();
    TextHook MessageHook();
    TextHook AttentionHook();

    std::filesystem::path root_;
    std::filesystem::path programDir_;
    storage::TSettings settings_;
    std::unique_ptr<table::TResources> resources_;
    table::TRecordingSoundOutput sound_;
    std::vector<std::string> missing_;
    std::unique_ptr<windows::TWindowContext> window_;
    bool passportValid_ = true;
    int passportOpened_ = 0;
    // Run when the passport window would open; may be empty.
    std::function<void()> onPassport_;
    std::vector<TDrawnFlag> flags_;
    std::vector<QString> messages_;
    std::vector<QString> attentions_;

private:
    std::string folderPrefix_;
};

// A window context on these pieces whose missing-file message is recorded
// in `missing`.
std::unique_ptr<windows::TWindowContext>
RecordingWindowContext(storage::TSettings& settings, const table::TResources& resources,
                       table::TSoundOutput& sound, const std::filesystem::path& programDir,
                       std::vector<std::string>& missing);

// The names among `candidates` of the resource sounds played so far, matched
// by their bytes, in the order played.
std::vector<std::string> PlayedSoundNames(const table::TRecordingSoundOutput& sound,
                                          const table::TResources& resources,
                                          std::initializer_list<const char*> candidates);

// A stand-in flag painter: a coloured 14 x 12 box per continent digit.
void PaintTestFlag(QPainter& p, QPoint at, const std::string& country);

// The image in this format ("JPG", "PNG") at quality 92.
std::vector<std::uint8_t> EncodeImage(const QImage& image, const char* format);

// Builds a pack of these resources and writes it to `file`; a failed build
// fails the test.
void WriteResourcePack(const std::filesystem::path& file, std::vector<pe::PackResource> list);

// Artwork pieces of the purple window design.
QImage PurpleBackground(QSize size);
QImage TitlePicture(const QString& text, QSize size, int pixelSize);
QImage RoundIcon48(QColor fill, QColor rim);

} // namespace viz::test
