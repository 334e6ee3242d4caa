#pragma once

// The two row modules of the word table, and compile-time checks of their order.

#include "word_table.h"

#include <span>

namespace viz::i18n::detail {

std::span<const WordRow> OwnRows();    // rows 0..277, including 7 and 8
std::span<const WordRow> SharedRows(); // rows 278..1064

const std::array<std::string_view, 2 * kLanguageCount>& ClubListHeaders();
const WordCells& ProductNameRow();

// True when the rows are strictly ascending and all lie in [first, last].
template <std::size_t N>
constexpr bool RowsAscendingWithin(const std::array<WordRow, N>& rows, int first, int last) {
    int previous = first - 1;
    for (const WordRow& row : rows) {
        if (row.number <= previous || row.number > last) {
            return false;
        }
        previous = row.number;
    }
    return true;
}

// True when no cell is empty.
template <std::size_t N> constexpr bool AllCellsFilled(const std::array<WordRow, N>& rows) {
    for (const WordRow& row : rows) {
        for (std::string_view cell : row.cells) {
            if (cell.empty()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace viz::i18n::detail
