#pragma once
// The image stores of the table and the loaders that fill them from the
// program's own resources or from the deck, back and background packs, and
// the card-drawing primitives.

#include "storage/settings.h"
#include "table/core/card_resources.h"
#include "table/png_image.h"
#include "table/resource_access.h"

#include <QImage>
#include <QSize>
#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>

class QPainter;

namespace viz::table {

// What the loaders tell the user. The program shows them with ShowAttention
// (the missing-file message and the missing-resource message); tests record
// them.
struct TResourceEvents {
    // A pack cannot be opened by either path (or is damaged).
    std::function<void(const std::string& packFile)> MissingFile;
    // A pack opened but lacks a resource; the loader fell back to the
    // built-in set.
    std::function<void(const std::string& packFile, const std::string& resource)> MissingResource;
};

inline constexpr int kCardSlots = 56;

struct TImageStores {
    std::array<QImage, 54> SmallFaces;          // 69 x 94 (pack faces: their own size)
    std::array<TPngImage, kCardSlots> BigFaces; // 54 cards + two empty slots
    std::array<QImage, 10> SmallBacks;
    std::array<TPngImage, 10> BigBacks;
    std::array<QImage, 4> SmallSuits; // hearts, diamonds, clubs, spades
    std::array<TPngImage, 4> BigSuits;
    QImage TableBackground; // null when no background picture is set

    CardCell Cell; // card cell and size class
    bool TallDeck = true;
    int BackNumber = 1; // 1..10, the back drawn by DrawCardBack
    double Scale = 1.0; // the table scale that sets the card cell
    QSize TableSize{760, 500};
};

// Index 0..53 of a card code in the face stores (card number - 1).
std::optional<int> CardIndex(std::string_view code);

class TTableAssets {
public:
    TTableAssets(const TResources& resources, storage::TSettings& settings, TResourceEvents events);

    TImageStores& stores() { return stores_; }
    const TImageStores& stores() const { return stores_; }

    bool LoadCardFaces();
    bool LoadCardBacks();
    bool LoadTableBackground(bool purple);
    // `isoWeekday` 1 (Monday) .. 7; 0 uses today's date.
    int PickBackOfTheDay(int isoWeekday = 0);

    void DrawCard(int x, int y, std::string_view code, QImage& target);
    void DrawCardBack(int x, int y, QImage& target);
    void DrawScaledCard(int x, int y, const TPngImage& png, bool roundCorners, int cellHeight,
                        int cellWidth, QPainter& canvas) const;
    const QImage* SmallCardBitmap(std::string_view code) const;
    const TPngImage* BigCardPng(std::string_view code) const;

    // DrawPackPicture: a window-artwork picture drawn 1:1; on failure the
    // dialogs fall back to the grey design 2 and the missing-file message is
    // given.
    bool DrawPackPicture(std::string_view name, QPainter& canvas, int x, int y);

    // A picture of the program's own resources, decoded once.
    const TPngImage& BuiltinPng(const std::string& name);

private:
    bool loadFacesFrom(const pe::ResourceModule& module, int style, const std::string& packFile,
                       std::string& missing);
    bool loadBacksFrom(const pe::ResourceModule& module, int backStyle, bool shortBuiltinBacks,
                       std::string& missing);
    void missingFile(const std::string& pack);
    void missingResource(const std::string& pack, const std::string& resource);
    double cornerScale() const;

    const TResources& resources_;
    storage::TSettings& settings_;
    TResourceEvents events_;
    TImageStores stores_;
    std::map<std::string, TPngImage> builtinCache_;
    std::mt19937 random_;
    // Card pictures ready to draw (premultiplied, at the cell size and with
    // the rounded corners), by source picture and size; filled on first use
    // and emptied whenever the stores are reloaded.
    mutable std::map<std::tuple<qint64, int, int, bool>, QImage> drawReady_;
};

} // namespace viz::table
