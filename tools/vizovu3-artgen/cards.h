#pragma once
// Card faces, jokers, backs, suit symbols and the other card pictures.

#include "output.h"
#include "suits.h"

#include <QImage>

namespace artgen {

// rank 2..14 (11 jack, 12 queen, 13 king, 14 ace).
QImage DrawCardFace(Suit suit, int rank, QSize size, bool bitmap);
QImage DrawJoker(bool red, QSize size, bool bitmap);
QImage DrawCardBack(int day, QSize size, bool bitmap);

void GenerateCards(Output& out);

} // namespace artgen
