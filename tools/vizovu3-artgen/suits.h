#pragma once
// Suit symbols as painter paths in a unit box (0..1 both ways), and colours.

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace artgen {

enum class Suit { Hearts, Diamonds, Clubs, Spades };
inline constexpr Suit kSuits[4] = {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};

QPainterPath SuitPath(Suit suit);
bool IsRed(Suit suit);
QColor SuitColour(Suit suit);
// Draws the symbol filling `box` (upside down when `flipped`).

void DrawSuit(QPainter& p, Suit suit, const QRectF& box, bool flipped = false);
void DrawSuitIn(QPainter& p, Suit suit, const QRectF& box, const QColor& colour);

} // namespace artgen
