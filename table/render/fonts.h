#pragma once
// The four text families of the main window and the installed faces that
// stand in for the Windows face names.

#include <QFont>
#include <QString>
#include <string>

namespace viz::table {

enum class FontFamily { Serif, Decor, Fixed, Conew };

struct TFontSettings {
    std::string Serif = "Comic Sans MS"; // FontSmall
    std::string Decor = "Comic Sans MS"; // FontLarge
    std::string Fixed = "Fixedsys";      // FontSpecial1
    std::string Conew = "Courier New";   // FontSpecial2
    int SerifPercent = 100;
    int DecorPercent = 100;
    int FixedPercent = 100;
    int ConewPercent = 100;
};

// The installed face for a Windows face name ("Comic Sans MS" -> Comic Neue,
// "Courier New" -> Liberation Mono, "Fixedsys" -> a monospace, "MS Sans
// Serif" -> a sans); other names are used as they are.
QString InstalledFace(const std::string& windowsFace);

// The percentage of a family.
int FamilyPercent(const TFontSettings& fonts, FontFamily family);

// A font of the family at the pixel height FontSize(size, family) gives.
QFont FamilyFont(const TFontSettings& fonts, FontFamily family, double size, bool bold = false);

// A font of a face at a pixel height.
QFont FaceFont(const QString& face, int pixelHeight, bool bold = false);

} // namespace viz::table
