// vizovu3-artgen: draws every built-in picture and sound of the game.
//   vizovu3-artgen --out FOLDER [--sheet FOLDER [--zoom N] [--only REGEX]]
//   vizovu3-artgen --pack backgrounds --out FOLDER [--contact-sheet FILE.png]
// FOLDER receives TYPE/NAME.ext files for vizovu3-pack; --sheet also writes
// contact sheets (PNG) of all pictures. With --pack the pictures of that
// downloadable pack are drawn instead of the built-in ones. Deterministic,
// no network.

#include "background_pack.h"
#include "cards.h"
#include "output.h"
#include "pictures.h"
#include "sheet.h"
#include "sounds.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    QString out, sheet, pack, contactSheet;
    int zoom = 1;
    QString only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0)
            out = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--sheet") == 0)
            sheet = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--pack") == 0)
            pack = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--contact-sheet") == 0)
            contactSheet = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--only") == 0)
            only = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--zoom") == 0)
            zoom = std::clamp(std::atoi(argv[i + 1]), 1, 4);
    }
    if (out.isEmpty() || (!pack.isEmpty() && pack != "backgrounds")) {
        std::fprintf(stderr, "usage: vizovu3-artgen --out FOLDER [--sheet FOLDER]\n"
                             "       vizovu3-artgen --pack backgrounds --out FOLDER "
                             "[--contact-sheet FILE.png]\n");
        return 2;
    }
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (pack == "backgrounds")
        return artgen::GenerateBackgroundPack(out, contactSheet) ? 0 : 1;

    artgen::Output output(out);
    artgen::GenerateCards(output);
    artgen::GeneratePictures(output);
    artgen::GenerateSounds(output);
    std::vector<artgen::SheetItem> items;
    const QRegularExpression filter(only.isEmpty() ? QString(".") : only);
    for (const artgen::SheetItem& item : output.items())
        if (filter.match(item.name).hasMatch())
            items.push_back(item);
    if (!sheet.isEmpty() && !artgen::WriteContactSheets(items, sheet, zoom)) {
        std::fprintf(stderr, "vizovu3-artgen: cannot write the contact sheets\n");
        return 1;
    }
    return output.failed() ? 1 : 0;
}
