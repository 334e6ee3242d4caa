#pragma once
// The ten lines of the statistics window: the word-table row of each label
// and the text of each value, from the statistics read (or "No Connect" in
// the first value when the read failed).

#include "online/stats/statistics_records.h"

#include <QString>
#include <array>
#include <optional>

namespace viz::stats {

inline constexpr int kStatLineCount = 10;

// The labels' word-table rows, top to bottom.
extern const std::array<int, kStatLineCount> kStatLabelRows;

// The lines from the first one counted since version 5.2 (the game-end
// sums) on; the window marks them and explains the mark below the grid.
inline constexpr int kFirstGameEndLine = 4;

// The value texts: starts, unique starts, likes, the last liker (Windows-1251
// in the record; "#" is no nick), and the sums of R1..R6. Without a record
// the first value is `noConnect` and the others are empty.
std::array<QString, kStatLineCount> StatValues(const std::optional<online::TWxlStat>& stat,
                                               const QString& noConnect);

} // namespace viz::stats
