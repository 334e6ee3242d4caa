#pragma once
// The small country flags of the country tables: 14 x 12 pixels at their own
// size, painted from the flag descriptions (any other size is scaled).

#include "online/profile/flag_description.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string_view>

class QPainter;

namespace viz::passport {

inline constexpr QSize kFlagSize{online::profile::kFlagWidth, online::profile::kFlagHeight};

// The flag of country code "c-nnn" into `rect`; a code that names no country
// gets the neutral flag of "Unknown".
void DrawFlag(QPainter& p, const QRect& rect, std::string_view countryCode);
// The same at 14 x 12 with its top-left corner at `topLeft`.
void DrawFlag(QPainter& p, QPoint topLeft, std::string_view countryCode);
// A flag description into `rect`.
void DrawFlag(QPainter& p, const QRect& rect, const online::profile::TFlag& flag);

// The flag as a picture (for list icons).
QImage FlagImage(std::string_view countryCode, QSize size = kFlagSize);
QImage FlagImage(const online::profile::TFlag& flag, QSize size = kFlagSize);

} // namespace viz::passport
