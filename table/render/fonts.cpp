#include "table/render/fonts.h"

#include "table/layout/geometry.h"

#include <algorithm>
#include <cctype>

namespace viz::table {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

QString InstalledFace(const std::string& windowsFace) {
    const std::string face = Lower(windowsFace);
    if (face == "comic sans ms") {
        return QStringLiteral("Comic Neue");
    }
    if (face == "courier new") {
        return QStringLiteral("Liberation Mono");
    }
    if (face == "fixedsys") {
        return QStringLiteral("DejaVu Sans Mono");
    }
    if (face == "ms sans serif") {
        return QStringLiteral("DejaVu Sans");
    }
    return QString::fromStdString(windowsFace);
}

int FamilyPercent(const TFontSettings& fonts, FontFamily family) {
    switch (family) {
    case FontFamily::Serif:
        return fonts.SerifPercent;
    case FontFamily::Decor:
        return fonts.DecorPercent;
    case FontFamily::Fixed:
        return fonts.FixedPercent;
    case FontFamily::Conew:
        return fonts.ConewPercent;
    }
    return 100;
}

QFont FaceFont(const QString& face, int pixelHeight, bool bold) {
    QFont font(face);
    font.setPixelSize(std::max(1, pixelHeight));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont FamilyFont(const TFontSettings& fonts, FontFamily family, double size, bool bold) {
    const std::string* face = &fonts.Serif;
    switch (family) {
    case FontFamily::Serif:
        face = &fonts.Serif;
        break;
    case FontFamily::Decor:
        face = &fonts.Decor;
        break;
    case FontFamily::Fixed:
        face = &fonts.Fixed;
        break;
    case FontFamily::Conew:
        face = &fonts.Conew;
        break;
    }
    return FaceFont(InstalledFace(*face), layout::FontSize(size, FamilyPercent(fonts, family)),
                    bold);
}

} // namespace viz::table
