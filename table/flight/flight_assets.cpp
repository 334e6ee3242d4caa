/*
 * Builds the sprite art for a flight from the table assets. Both picture lambdas keep a reference
 * to `assets` and read its stores on every call, so a changed back number shows at the next flight
 * without rebuilding. Class and, in PrepareFlight, the cell size are copied once, so PrepareFlight
 * has to run again after the card size changes.
 */
#include "table/flight/flight_assets.h"

#include <QPainter>
#include <algorithm>

namespace viz::flight {

namespace {

// BackNumber is clamped to 1..10 and made 0-based: 0 gives index 0, 12 gives index 9.
std::size_t BackIndex(const table::TImageStores& stores) {
    return static_cast<std::size_t>(std::clamp(stores.BackNumber, 1, 10) - 1);
}

layout::CardClass ClassOf(table::CardSizeClass sizeClass) {
    switch (sizeClass) {
    case table::CardSizeClass::Small:
        return layout::CardClass::Small;
    case table::CardSizeClass::Scaled:
        return layout::CardClass::Scaled;
    case table::CardSizeClass::Big:
        return layout::CardClass::Big;
    }
    // Reached only by a value outside the three enumerators.
    return layout::CardClass::Small;
}

} // namespace

TSpriteArt SpriteArtFromAssets(const table::TTableAssets& assets) {
    TSpriteArt art;
    art.Class = ClassOf(assets.stores().Cell.sizeClass);
    art.SmallPicture = [&assets](std::string_view code) -> QImage {
        const table::TImageStores& stores = assets.stores();
        if (code == kBackMark) {
            const QImage& back = stores.SmallBacks[BackIndex(stores)];
            // A back that was never loaded falls back to the first one.
            return back.isNull() ? stores.SmallBacks[0] : back;
        }
        const QImage* face = assets.SmallCardBitmap(code);
        // An unknown code yields a null image.
        return face != nullptr ? *face : QImage();
    };
    art.DrawBigCard = [&assets](QPainter& painter, std::string_view code, int width, int height) {
        const table::TImageStores& stores = assets.stores();
        const table::TPngImage* png = nullptr;
        if (code == kBackMark) {
            png = &stores.BigBacks[BackIndex(stores)];
            // As with the small backs, a missing big back falls back to BigBacks[0].
            if (png->isNull()) {
                png = &stores.BigBacks[0];
            }
        } else {
            png = assets.BigCardPng(code);
        }
        if (png != nullptr && !png->isNull()) {
            // Drawn at the painter's origin; height is passed before width here.
            assets.DrawScaledCard(0, 0, *png, true, height, width, painter);
        }
    };
    return art;
}

void PrepareFlight(TCardFlight& flight, const table::TTableAssets& assets) {
    flight.SetArt(SpriteArtFromAssets(assets));
    flight.SetCell(assets.stores().Cell.width, assets.stores().Cell.height);
}

} // namespace viz::flight
