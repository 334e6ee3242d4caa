#pragma once
// Binds a card flight to the table's image stores: the sprite's pictures and
// the card cell of the current card size.

#include "table/flight/card_flight.h"
#include "table/table_assets.h"

namespace viz::flight {

// The sprite art of the stores (small faces and backs, or the big ones drawn
// with rounded corners). The stores must outlive the art.
TSpriteArt SpriteArtFromAssets(const table::TTableAssets& assets);

// Art and cell for the next flight; call after the card size changes.
void PrepareFlight(TCardFlight& flight, const table::TTableAssets& assets);

} // namespace viz::flight
