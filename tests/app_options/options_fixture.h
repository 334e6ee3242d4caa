#pragma once
// A program folder and a working folder in the temporary folder, the
// program's own resources, optional packs written into the parent of the
// working folder, and an Options context that records what the window asks
// of the main window.

#include "app/options/form_options.h"
#include "resources/builtin_pack.h"
#include "storage/settings_file.h"
#include "table/core/card_resources.h"
#include "table/pe/pack_writer.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace viz::options::testing {

namespace fs = std::filesystem;

inline std::vector<std::uint8_t> ImageBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return {bytes.begin(), bytes.end()};
}

// Window artwork in the style of the purple design: a dark violet gradient
// with a lighter frame, a title picture and an animated icon strip.
inline QImage PurpleBackground(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(70, 10, 110));
    g.setColorAt(0.25, QColor(40, 0, 70));
    g.setColorAt(1, QColor(20, 0, 40));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(200, 175, 50), 2));
    p.drawRoundedRect(QRectF(3, 3, w - 6, h - 6), 8, 8);
    return image;
}

inline QImage PurpleTitle() {
    QImage image(300, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 210, 60));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Options"));
    return image;
}

inline QImage IconStrip() {
    QImage image(480, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 10; ++i) {
        p.save();
        p.translate(48 * i + 24, 24);
        p.rotate(36 * i);
        p.setPen(QPen(QColor(255, 210, 60), 3));
        p.setBrush(QColor(136, 0, 226));
        p.drawEllipse(QPointF(0, 0), 14, 14);
        p.drawLine(0, -20, 0, -8);
        p.drawLine(0, 8, 0, 20);
        p.drawLine(-20, 0, -8, 0);
        p.drawLine(8, 0, 20, 0);
        p.restore();
    }
    return image;
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("viz_options_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(program());
        fs::create_directories(work());
        resources_ =
            std::make_unique<table::TResources>(program(), work(), resources::BuiltinPackImage());
        assets_ =
            std::make_unique<table::TTableAssets>(*resources_, settings_, table::TResourceEvents{});
        TFormOptions::SetRememberedPage(TFormOptions::General);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path program() const { return root_ / "program"; }
    fs::path work() const { return root_ / "parent" / "work"; }
    fs::path parent() const { return root_ / "parent"; }

    void WritePack(const fs::path& path, std::vector<pe::PackResource> resources) {
        auto built = pe::BuildResourcePack(std::move(resources));
        ASSERT_TRUE(built.ok()) << built.error;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(built.image.data()),
                   static_cast<std::streamsize>(built.image.size()));
    }

    void WriteArtworkPack() {
        using pe::ResourceId;
        WritePack(
            parent() / "VizIZerov1.dll",
            {{pe::JpegType(), ResourceId::Named("GFormOpt"),
              ImageBytes(PurpleBackground(500, 400), "JPG")},
             {pe::JpegType(), ResourceId::Named("BGLilu"),
              ImageBytes(PurpleBackground(760, 500), "JPG")},
             {pe::JpegType(), ResourceId::Named("GFormSpeed"),
              ImageBytes(PurpleBackground(340, 275), "JPG")},
             {pe::RcDataType(), ResourceId::Named("GFormOptEng"), ImageBytes(PurpleTitle(), "PNG")},
             {pe::RcDataType(), ResourceId::Named("GFormOptRus"), ImageBytes(PurpleTitle(), "PNG")},
             {pe::RcDataType(), ResourceId::Named("OptionsEng"), ImageBytes(PurpleTitle(), "PNG")},
             {pe::RcDataType(), ResourceId::Named("GIcon48Opt"), ImageBytes(IconStrip(), "PNG")}});
    }

    TOptionsContext Context() {
        TOptionsContext c{settings_, *resources_, *assets_, language_};
        c.ScreenSize = QSize(1920, 1080);
        c.ApplyLanguage = [this] { calls_.push_back("ApplyLanguage"); };
        c.ApplyWindowSize = [this] { calls_.push_back("ApplyWindowSize"); };
        c.ReloadPictures = [this](TPictureSet set) {
            calls_.push_back("Reload" + std::to_string(static_cast<int>(set)));
        };
        c.Effect = [this](TOptionsEffect e) {
            calls_.push_back("Effect" + std::to_string(static_cast<int>(e)));
        };
        c.PlaySound = [this](std::string_view name) { sounds_.emplace_back(name); };
        c.MissingFile = [this](const std::string& pack) { missing_.push_back(pack); };
        return c;
    }

    static std::vector<std::string> Persisted(const storage::TSettings& s) {
        return storage::BuildSettingsLines(s);
    }

    fs::path root_;
    storage::TSettings settings_;
    i18n::Language language_;
    std::unique_ptr<table::TResources> resources_;
    std::unique_ptr<table::TTableAssets> assets_;
    std::vector<std::string> calls_;
    std::vector<std::string> sounds_;
    std::vector<std::string> missing_;
};

} // namespace viz::options::testing
