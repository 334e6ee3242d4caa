/*
 * Loads card faces, backs, suit symbols and table backgrounds into TImageStores and draws cards
 * from them. LoadCardFaces picks the deck style from the settings, opens its pack or uses the
 * built-in module, fills a copy of the stores through loadFacesFrom and commits it only when every
 * picture loaded, then calls LoadCardBacks, which fills the backs in a similar way. When a pack or
 * picture is missing, each loader reports it through the events, puts the setting back to a
 * default and loads the built-in set instead. DrawCard, DrawCardBack and DrawScaledCard paint from
 * the stores, keeping scaled pictures in drawReady_, which each face or back reload empties.
 */
#include "table/table_assets.h"

#include "table/core/pixel_transforms.h"

#include <QDate>
#include <QPainter>
#include <chrono>
#include <cstring>
#include <deque>

namespace viz::table {

namespace {

// A card index is rank * 4 + suit. These rows give the first and second character of its
// two-letter code.
constexpr char kRankChars[13] = {'2', '3', '4',    '5',    '6',    '7',   '8',
                                 '9', '1', '\xC2', '\xC4', '\xCA', '\xD2'};
constexpr char kSuitChars[4] = {'\xF7', '\xE1', '\xEA', '\xEF'};
const char* const kSuitSymbolStems[4] = {"Cher", "Bubi", "Kres", "Piki"};

// Inverse of CardIndex. Indices 52 and 53 are the two joker codes; any other index, e.g. 5, gives
// kRankChars[5 / 4 = 1] followed by kSuitChars[5 % 4 = 1]. The index must lie in 0..53, since the
// arrays are indexed unchecked.
std::string CodeOfIndex(int index) {
    if (index == 52)
        return "j2";
    if (index == 53)
        return "j3";
    return std::string{kRankChars[index / 4], kSuitChars[index % 4]};
}

// Packs the ARGB32 pixels into a width * height vector, copying one scan line at a time because
// QImage exposes its pixels line by line.
std::vector<std::uint32_t> PixelsOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(argb.width()) *
                                  static_cast<std::size_t>(argb.height()));
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(&px[static_cast<std::size_t>(y) * argb.width()], argb.constScanLine(y),
                    sizeof(std::uint32_t) * argb.width());
    return px;
}

// Reverse of PixelsOf. px must hold at least w * h pixels.
QImage ImageOf(const std::vector<std::uint32_t>& px, int w, int h) {
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.scanLine(y), &px[static_cast<std::size_t>(y) * w],
                    sizeof(std::uint32_t) * w);
    return out;
}

// Round-trips through a packed pixel vector so that InvertEllipse, which works on such vectors,
// can be given the image and the bounding box left, top, right, bottom.
void InvertFaceEllipse(QImage& image, int left, int top, int right, int bottom) {
    std::vector<std::uint32_t> px = PixelsOf(image);
    InvertEllipse(px, image.width(), image.height(), left, top, right, bottom);
    image = ImageOf(px, image.width(), image.height());
}

// Flood fill of the area of `surface` colour connected to (0, 0).
void FloodSurface(QImage& image, QRgb surface, QRgb fill) {
    // Only the RGB bits are compared, so alpha is ignored. Nothing is filled unless pixel (0, 0)
    // itself has the surface colour.
    if (image.isNull() || (image.pixel(0, 0) & 0xFFFFFF) != (surface & 0xFFFFFF))
        return;
    // Breadth-first with a queue rather than recursion. A point may be queued more than once, but
    // after it is filled it no longer matches and is skipped, as long as fill differs from
    // surface.
    std::deque<QPoint> todo{QPoint(0, 0)};
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop_front();
        // Neighbours pushed off the image edge are dropped here.
        if (!image.rect().contains(p) || (image.pixel(p) & 0xFFFFFF) != (surface & 0xFFFFFF))
            continue;
        image.setPixel(p, fill);
        todo.emplace_back(p.x() + 1, p.y());
        todo.emplace_back(p.x() - 1, p.y());
        todo.emplace_back(p.x(), p.y() + 1);
        todo.emplace_back(p.x(), p.y() - 1);
    }
}

// The conversion gives every pixel an alpha channel. Matching pixels become 0, which is fully
// transparent.
void MakeColourTransparent(QImage& image, QRgb colour) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF))
                line[x] = 0;
    }
}

// Maps the second letter of an X frame code to the name after "GCard". Other letters give nullptr,
// and DrawCard then draws nothing for that code.
const char* FrameColourName(char letter) {
    switch (letter) {
    case 'b':
        return "Black";
    case 'r':
        return "Red";
    case 'n':
        return "Navy";
    case 'g':
        return "Green";
    case 'y':
        return "Yellow";
    case 'v':
        return "Violet";
    case 'a':
        return "Aqua";
    case 'o':
        return "Orang";
    default:
        return nullptr;
    }
}

} // namespace

// Linear search over all 52 rank/suit pairs. For example, kRankChars[2] followed by kSuitChars[3]
// gives 2 * 4 + 3 = 11. Codes of any other length, or with unknown characters, give nullopt.
std::optional<int> CardIndex(std::string_view code) {
    if (code == "j2")
        return 52;
    if (code == "j3")
        return 53;
    if (code.size() != 2)
        return std::nullopt;
    for (int r = 0; r < 13; ++r)
        for (int s = 0; s < 4; ++s)
            if (code[0] == kRankChars[r] && code[1] == kSuitChars[s])
                return r * 4 + s;
    return std::nullopt;
}

TTableAssets::TTableAssets(const TResources& resources, storage::TSettings& settings,
                           TResourceEvents events)
    : resources_(resources), settings_(settings), events_(std::move(events)) {}

// The callbacks are optional, and an unset one means no message is shown.
void TTableAssets::missingFile(const std::string& pack) {
    if (events_.MissingFile)
        events_.MissingFile(pack);
}

void TTableAssets::missingResource(const std::string& pack, const std::string& resource) {
    if (events_.MissingResource)
        events_.MissingResource(pack, resource);
}

// Caches by name whatever LoadPng left in png, even when loading failed, so a failed picture is
// stored as it is and never retried. The returned reference stays valid because std::map nodes do
// not move.
const TPngImage& TTableAssets::BuiltinPng(const std::string& name) {
    auto it = builtinCache_.find(name);
    if (it == builtinCache_.end()) {
        TPngImage png;
        (void)LoadPng(resources_.builtin(), name, png);
        it = builtinCache_.emplace(name, std::move(png)).first;
    }
    return it->second;
}

// Fills a copy of the stores so that a failure partway through leaves stores_ untouched; on
// failure, missing holds the first picture not found. The size class is read from stores_.Cell, so
// the cell must already match the style.
bool TTableAssets::loadFacesFrom(const pe::ResourceModule& module, int style,
                                 const std::string& /*packFile*/, std::string& missing) {
    const bool small = stores_.Cell.sizeClass == CardSizeClass::Small;
    const bool tall = IsTallDeck(style);
    TImageStores loaded = stores_;
    // Groups in loading order: 2..5, 6..8, 9..A, then the jokers.
    for (int index = 0; index < 54; ++index) {
        const std::string code = CodeOfIndex(index);
        const std::string name = *FaceResourceName(code, style, stores_.Cell.sizeClass);
        // Built-in small faces are bitmaps; every other style and size combination is a PNG.
        if (small && style == 0) {
            if (!LoadBitmap(module, name, loaded.SmallFaces[static_cast<std::size_t>(index)])
                     .ok()) {
                missing = name;
                return false;
            }
            continue;
        }
        TPngImage png;
        if (!LoadPng(module, name, png).ok()) {
            missing = name;
            return false;
        }
        // Only pack styles get the ellipse inversion, and indices 52 and 53 are never inverted.
        const bool invert = style != 0 && index < 52;
        if (small) {
            QImage face = png.Image;
            if (invert)
                InvertFaceEllipse(face, 10, 10, 59, 84);
            loaded.SmallFaces[static_cast<std::size_t>(index)] = face;
        } else {
            // Big faces use a larger box whose right edge depends on whether the deck is tall.
            if (invert)
                InvertFaceEllipse(png.Image, 10, 10, tall ? 136 : 116, 188);
            loaded.BigFaces[static_cast<std::size_t>(index)] = png;
        }
    }
    const DeckStyleCodes codes = DeckStyle(style);
    for (int s = 0; s < 4; ++s) {
        // The symbol name is a fixed stem per suit plus the style's symbols code. Each suit also
        // needs a big variant named stem + "B".
        const std::string stem = kSuitSymbolStems[s] + codes.symbols;
        if (style == 0) {
            if (!LoadBitmap(module, stem, loaded.SmallSuits[static_cast<std::size_t>(s)]).ok()) {
                missing = stem;
                return false;
            }
        } else {
            TPngImage png;
            if (!LoadPng(module, stem, png).ok()) {
                missing = stem;
                return false;
            }
            QImage symbol = png.Image;
            // For this style and suit only, the area of the first grey connected to the corner is
            // recoloured to the second grey, so that the next line makes it transparent as well.
            if (style == 26 && s == 1)
                FloodSurface(symbol, qRgb(0xC3, 0xC3, 0xC3), qRgb(0xC0, 0xC0, 0xC0));
            MakeColourTransparent(symbol, qRgb(0xC0, 0xC0, 0xC0));
            loaded.SmallSuits[static_cast<std::size_t>(s)] = symbol;
        }
        if (!LoadPng(module, stem + "B", loaded.BigSuits[static_cast<std::size_t>(s)]).ok()) {
            missing = stem + "B";
            return false;
        }
    }
    // Committed only after every face and symbol has loaded.
    stores_ = std::move(loaded);
    return true;
}

bool TTableAssets::LoadCardFaces() {
    // Cached draw pictures are keyed on the old face images, so they are dropped.
    drawReady_.clear();
    bool result = true;
    int style = settings_.CardPack;
    // An out-of-range style is corrected in the settings as well.
    if (style < 0 || style > kMaxDeckStyle) {
        style = 0;
        settings_.CardPack = 0;
    }
    pe::ModuleOpenResult pack;
    std::string packFile;
    if (style != 0) {
        packFile = DeckStylePack(style);
        pack = resources_.openPack(packFile);
        // A pack that cannot be opened falls back to built-in style 0 and reports the file. result
        // becomes false, but loading goes on.
        if (!pack.module) {
            missingFile(packFile);
            settings_.CardPack = 0;
            style = 0;
            packFile.clear();
            result = false;
        }
    }
    // Set before loadFacesFrom, which reads the size class from the cell.
    stores_.TallDeck = IsTallDeck(style);
    stores_.Cell = CardCellFor(stores_.Scale, stores_.TallDeck);
    std::string missing;
    const pe::ResourceModule& module = pack.module ? *pack.module : resources_.builtin();
    if (!loadFacesFrom(module, style, packFile, missing)) {
        // A pack without one of its faces is treated as a missing pack, and
        // the user learns which picture it lacks.
        missingResource(packFile.empty() ? std::string("program resources") : packFile, missing);
        settings_.CardPack = 0;
        style = 0;
        result = false;
        // The built-in fallback is loaded with a tall cell, and the result of that load is
        // discarded.
        stores_.TallDeck = true;
        stores_.Cell = CardCellFor(stores_.Scale, true);
        std::string ignored;
        (void)loadFacesFrom(resources_.builtin(), 0, {}, ignored);
    }
    // Resetting the open result releases the pack; module must not be used after this.
    pack = {}; // free the pack
    // The cell is recomputed from the final style, whichever path was taken.
    stores_.TallDeck = IsTallDeck(style);
    stores_.Cell = CardCellFor(stores_.Scale, stores_.TallDeck);
    // Backs depend on the cell just set, so every face load reloads them.
    LoadCardBacks();
    return result;
}

// Loads BackCount(backStyle) backs into local arrays and replaces both stored arrays only on
// success. Slots beyond the count stay null, and DrawCardBack replaces them with slot 0.
bool TTableAssets::loadBacksFrom(const pe::ResourceModule& module, int backStyle, bool builtinBacks,
                                 std::string& missing) {
    const CardSizeClass cls = stores_.Cell.sizeClass;
    const bool small = cls == CardSizeClass::Small;
    // The program's own big backs exist in the tall size only.
    const bool tallNames = builtinBacks ? true : stores_.TallDeck;
    const int count = BackCount(backStyle);
    std::array<QImage, 10> smallBacks;
    std::array<TPngImage, 10> bigBacks;
    for (int n = 1; n <= count; ++n) {
        const std::string name = BackResourceName(n, backStyle, cls, tallNames);
        // Built-in small backs are bitmaps, like the built-in small faces.
        if (small && backStyle == 0) {
            if (!LoadBitmap(module, name, smallBacks[static_cast<std::size_t>(n - 1)]).ok()) {
                missing = name;
                return false;
            }
            continue;
        }
        TPngImage png;
        if (!LoadPng(module, name, png).ok()) {
            missing = name;
            return false;
        }
        if (small)
            smallBacks[static_cast<std::size_t>(n - 1)] = png.Image;
        else
            bigBacks[static_cast<std::size_t>(n - 1)] = png;
    }
    // Both arrays are replaced, so the size class not in use is emptied.
    stores_.SmallBacks = smallBacks;
    stores_.BigBacks = bigBacks;
    return true;
}

bool TTableAssets::LoadCardBacks() {
    // Drops cached draw pictures keyed on the old backs.
    drawReady_.clear();
    bool result = true;
    int backStyle = settings_.Deck;
    if (backStyle < 0 || backStyle > kMaxBackStyle) {
        backStyle = 0;
        settings_.Deck = 0;
    }
    // A deck that is not tall, in a size other than Small, takes its backs from kPackFacesB even
    // with back style 0.
    const bool shortBig = !stores_.TallDeck && stores_.Cell.sizeClass != CardSizeClass::Small;
    pe::ModuleOpenResult pack;
    std::string packFile;
    if (backStyle != 0 || shortBig) {
        packFile = kPackFacesB;
        pack = resources_.openPack(packFile);
        if (!pack.module) {
            missingFile(packFile);
            settings_.Deck = 0;
            if (backStyle == 0) {
                // The short deck's backs live in that pack: back to the
                // built-in deck, whose faces load the backs again.
                settings_.CardPack = 0;
                // LoadCardFaces with CardPack 0 reloads the built-in faces and calls LoadCardBacks
                // again. This call returns false whatever that nested load does.
                LoadCardFaces();
                return false;
            }
            backStyle = 0;
            packFile.clear();
            result = false;
        }
    }
    std::string missing;
    const bool fromPack = pack.module.has_value();
    if (!loadBacksFrom(fromPack ? *pack.module : resources_.builtin(), backStyle, !fromPack,
                       missing)) {
        missingResource(fromPack ? packFile : std::string("program resources"), missing);
        settings_.Deck = 0;
        result = false;
        std::string ignored;
        (void)loadBacksFrom(resources_.builtin(), 0, true, ignored);
    }
    // Keeps BackNumber within the count of the back style now stored in the settings.
    if (stores_.BackNumber > BackCount(settings_.Deck))
        stores_.BackNumber = 1;
    return result;
}

// Weekdays outside 1..7, including the default 0, mean today. The callback reseeds random_ from
// the steady clock on each call and draws 1..10; the picker's answer becomes BackNumber.
int TTableAssets::PickBackOfTheDay(int isoWeekday) {
    if (isoWeekday < 1 || isoWeekday > 7)
        isoWeekday = QDate::currentDate().dayOfWeek();
    stores_.BackNumber =
        table::PickBackOfTheDay(isoWeekday, settings_.DeckFixed, settings_.Deck, [this] {
            random_.seed(static_cast<std::uint32_t>(
                std::chrono::steady_clock::now().time_since_epoch().count()));
            return std::uniform_int_distribution<int>(1, 10)(random_);
        });
    return stores_.BackNumber;
}

bool TTableAssets::LoadTableBackground(bool purple) {
    bool result = true;
    auto fit = [this](const QImage& image) {
        return image.scaled(stores_.TableSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // The purple picture is tried first. If it fails, the purple designs are switched off and the
    // normal background below is loaded instead.
    if (purple) {
        QImage image;
        const LoadResult r = LoadPackJpeg(resources_, "BGLilu", kPackWindowArt, image);
        if (r.ok()) {
            stores_.TableBackground = fit(image);
            return true;
        }
        if (r.status == LoadStatus::PackMissing)
            missingFile(kPackWindowArt);
        else
            missingResource(kPackWindowArt, "BGLilu");
        settings_.MenuDesign = 0;
        settings_.TableDesign = 0;
        settings_.PurpleDialogs = false;
        result = false;
    }
    const int picture = settings_.Background;
    const int colour = settings_.BackgroundColour;
    // Picture 0 means no background, so the store is emptied.
    if (picture == 0) {
        stores_.TableBackground = QImage();
        return result;
    }
    // Only picture 2 with colour 0 comes from the program's own resources (empty pack name); every
    // other pair needs kPackBackgrounds.
    const bool builtin = picture == 2 && colour == 0;
    const std::string pack = builtin ? "" : kPackBackgrounds;
    std::string name = BackgroundResourceName(picture, colour, settings_.WindowSize);
    QImage image;
    LoadResult r = LoadPackJpeg(resources_, name, pack, image);
    // A failure of the built-in picture is not reported and leaves the previous background in
    // place. A pack failure falls back to picture 2, colour 0.
    if (!r.ok() && !builtin) {
        if (r.status == LoadStatus::PackMissing)
            missingFile(pack);
        else
            missingResource(pack, name);
        settings_.Background = 2;
        settings_.BackgroundColour = 0;
        result = false;
        name = BackgroundResourceName(2, 0, settings_.WindowSize);
        r = LoadPackJpeg(resources_, name, "", image);
    }
    // Window size 1 uses the picture as loaded; other sizes stretch it to TableSize.
    if (r.ok())
        stores_.TableBackground = settings_.WindowSize == 1 ? image : fit(image);
    return result;
}

// Points at the store slot, or null for codes that CardIndex rejects.
const QImage* TTableAssets::SmallCardBitmap(std::string_view code) const {
    auto i = CardIndex(code);
    return i ? &stores_.SmallFaces[static_cast<std::size_t>(*i)] : nullptr;
}

const TPngImage* TTableAssets::BigCardPng(std::string_view code) const {
    auto i = CardIndex(code);
    return i ? &stores_.BigFaces[static_cast<std::size_t>(*i)] : nullptr;
}

double TTableAssets::cornerScale() const {
    return stores_.Scale;
}

void TTableAssets::DrawScaledCard(int x, int y, const TPngImage& png, bool roundCorners,
                                  int cellHeight, int cellWidth, QPainter& canvas) const {
    // Cached by QImage cacheKey, cell size and corner flag. Rounding counts only when resizing,
    // because a picture already at the cell size is used unchanged.
    if (png.isNull() || cellWidth <= 0 || cellHeight <= 0)
        return;
    // A picture of the cell size is drawn unchanged; it is kept premultiplied
    // so that drawing it needs no conversion each time.
    const bool sameSize = png.width() == cellWidth && png.height() == cellHeight;
    const auto key = std::make_tuple(png.Image.cacheKey(), cellWidth, cellHeight,
                                     roundCorners && !sameSize);
    auto ready = drawReady_.find(key);
    if (ready == drawReady_.end()) {
        QImage card;
        if (sameSize) {
            card = png.Image;
        } else {
            // Flatten onto black, then resample smoothly to the cell.
            QImage flat(png.Image.size(), QImage::Format_RGB32);
            // With the black fill and the alpha-free RGB32 format, transparent parts of the source
            // become black before scaling.
            flat.fill(Qt::black);
            {
                QPainter p(&flat);
                p.drawImage(0, 0, png.Image);
            }
            card = flat.scaled(cellWidth, cellHeight, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32);
            if (roundCorners) {
                // The corner radius is 8 times the table scale, passed through RoundEven. Pixels
                // outside the mask become 0.
                const std::vector<bool> mask =
                    RoundRectMask(cellWidth, cellHeight, RoundEven(8 * cornerScale()));
                for (int yy = 0; yy < cellHeight; ++yy) {
                    auto* line = reinterpret_cast<QRgb*>(card.scanLine(yy));
                    for (int xx = 0; xx < cellWidth; ++xx)
                        if (!mask[static_cast<std::size_t>(yy) * cellWidth + xx])
                            line[xx] = 0; // the table shows through
                }
            }
        }
        // The map owns the converted copy, and later draws with the same key reuse it.
        ready = drawReady_.emplace(key, card.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                    .first;
    }
    canvas.drawImage(x, y, ready->second);
}

void TTableAssets::DrawCard(int x, int y, std::string_view code, QImage& target) {
    // "##" draws nothing at all. "Fr", "KY", "KN" and X codes with a known letter draw a built-in
    // marker; anything else is looked up as a card.
    if (code == "##")
        return;
    QPainter p(&target);
    const int cw = stores_.Cell.width, ch = stores_.Cell.height;
    const bool isFrame = code.size() == 2 && code[0] == 'X';
    std::string mark;
    if (code == "Fr")
        mark = "GCard0";
    else if (code == "KY")
        mark = "GKnockY";
    else if (code == "KN")
        mark = "GKnockN";
    else if (isFrame && FrameColourName(code[1]))
        mark = std::string("GCard") + FrameColourName(code[1]);

    // A small cell gets a hand-drawn 71 x 96 outline without its corner pixels, and its picture
    // goes one pixel inside. "No" adds four dots inside the corners; "--", an empty code and an
    // unknown X code stop at the outline.
    if (stores_.Cell.sizeClass == CardSizeClass::Small) {
        p.fillRect(x + 2, y, 67, 1, Qt::black);
        p.fillRect(x + 2, y + 95, 67, 1, Qt::black);
        p.fillRect(x, y + 2, 1, 92, Qt::black);
        p.fillRect(x + 70, y + 2, 1, 92, Qt::black);
        if (code == "No") {
            for (QPoint c : {QPoint(x + 1, y + 1), QPoint(x + 69, y + 1), QPoint(x + 1, y + 94),
                             QPoint(x + 69, y + 94)})
                p.fillRect(c.x(), c.y(), 1, 1, Qt::black);
            return;
        }
        if (code == "--" || code.empty() || (isFrame && mark.empty()))
            return;
        if (!mark.empty()) {
            TPngImage png = BuiltinPng(mark + "Sm");
            // Frame markers are resized to the cell less two pixels; the other markers are drawn
            // at their own size.
            if (isFrame)
                (void)ResizePng(png, cw - 2, ch - 2);
            p.drawImage(x + 1, y + 1, png.Image);
            return;
        }
        if (const QImage* face = SmallCardBitmap(code))
            p.drawImage(x + 1, y + 1, *face);
        return;
    }
    // A big cell has no outline. Markers are stretched to the full cell, and faces are scaled with
    // rounded corners.
    if (!mark.empty()) {
        TPngImage png = BuiltinPng(mark + "Bg");
        (void)ResizePng(png, cw, ch);
        p.drawImage(x, y, png.Image);
        return;
    }
    if (const TPngImage* face = BigCardPng(code))
        DrawScaledCard(x, y, *face, true, ch, cw, p);
}

void TTableAssets::DrawCardBack(int x, int y, QImage& target) {
    // BackNumber is clamped to 1..10 and turned into a slot index. An empty slot, such as one
    // beyond the style's back count, falls back to slot 0.
    int n = std::clamp(stores_.BackNumber, 1, 10) - 1;
    QPainter p(&target);
    if (stores_.Cell.sizeClass == CardSizeClass::Small) {
        p.fillRect(x + 2, y, 67, 1, Qt::black);
        p.fillRect(x + 2, y + 95, 67, 1, Qt::black);
        p.fillRect(x, y + 2, 1, 92, Qt::black);
        p.fillRect(x + 70, y + 2, 1, 92, Qt::black);
        if (stores_.SmallBacks[static_cast<std::size_t>(n)].isNull())
            n = 0;
        p.drawImage(x + 1, y + 1, stores_.SmallBacks[static_cast<std::size_t>(n)]);
        return;
    }
    if (stores_.BigBacks[static_cast<std::size_t>(n)].isNull())
        n = 0;
    DrawScaledCard(x, y, stores_.BigBacks[static_cast<std::size_t>(n)], true, stores_.Cell.height,
                   stores_.Cell.width, p);
}

bool TTableAssets::DrawPackPicture(std::string_view name, QPainter& canvas, int x, int y) {
    // The picture is loaded from the pack on every call and never cached.
    TPngImage png;
    const LoadResult r = LoadPackPng(resources_, name, kPackWindowArt, png);
    if (r.ok()) {
        canvas.drawImage(x, y, png.Image);
        return true;
    }
    settings_.PurpleDialogs = false;
    settings_.DialogDesign = 2;
    if (r.status == LoadStatus::PackMissing)
        missingFile(kPackWindowArt);
    else
        missingResource(kPackWindowArt, std::string(name));
    return false;
}

} // namespace viz::table
