/*
 * Turns a statistics record into the ten value texts shown beside the labels whose word-table rows
 * kStatLabelRows lists.
 */
#include "app/stats/stat_grid.h"

#include "i18n/cp1251.h"

namespace viz::stats {

const std::array<int, kStatLineCount> kStatLabelRows = {183,  184,  185,  186,  1020,
                                                        1021, 1022, 1023, 1024, 1025};

std::array<QString, kStatLineCount> StatValues(const std::optional<online::TWxlStat>& stat,
                                               const QString& noConnect) {
    std::array<QString, kStatLineCount> values;
    if (!stat) {
        values[0] = noConnect;
        return values;
    }
    values[0] = QString::number(stat->Stat1);
    values[1] = QString::number(stat->Stat2);
    values[2] = QString::number(stat->Stat3);
    // "#" marks that there is no liker and leaves the line empty; any other nick is converted from
    // Windows-1251.
    if (stat->Stat4 != "#") {
        values[3] = QString::fromStdString(i18n::Cp1251ToUtf8(stat->Stat4));
    }
    for (int i = 0; i < kStatLineCount - kFirstGameEndLine; ++i) {
        values[static_cast<std::size_t>(kFirstGameEndLine + i)] =
            QString::number(stat->StatX[static_cast<std::size_t>(i)]);
    }
    return values;
}

} // namespace viz::stats
