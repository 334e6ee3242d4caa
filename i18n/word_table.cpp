/*
 * Serves the program's translated texts from row tables kept sorted by number. The own rows come
 * first and the shared rows after them. Lookups pick the module by row number and binary-search
 * it, and a row that is not carried gives an empty text.
 */
#include "word_table.h"

#include "word_rows.h"

#include <algorithm>
#include <vector>

namespace viz::i18n {

namespace {

// Binary search by row number, so `rows` must be sorted ascending by `number`. It returns nullptr
// when the search stops at a row with a different number, or at the end.
const WordCells* FindIn(std::span<const WordRow> rows, int row) {
    const auto it = std::lower_bound(rows.begin(), rows.end(), row,
                                     [](const WordRow& r, int n) { return r.number < n; });
    return it != rows.end() && it->number == row ? &it->cells : nullptr;
}

} // namespace

std::span<const WordRow> AllWordRows() {
    // The two modules follow one another in number; join them once.
    static const std::vector<WordRow> rows = [] {
        std::vector<WordRow> joined(detail::OwnRows().begin(), detail::OwnRows().end());
        joined.insert(joined.end(), detail::SharedRows().begin(), detail::SharedRows().end());
        return joined;
    }();
    return rows;
}

const WordCells* FindWordRow(int row) {
    if (row < 0 || row >= kWordRowCount) {
        return nullptr;
    }
    // Rows below kOwnWordRowCount can only be in the own module, so only that module is searched.
    return row < kOwnWordRowCount ? FindIn(detail::OwnRows(), row)
                                  : FindIn(detail::SharedRows(), row);
}

std::string_view Word(int row, Language language) {
    const WordCells* cells = FindWordRow(row);
    return cells != nullptr ? (*cells)[static_cast<std::size_t>(language.Index())]
                            : std::string_view{};
}

std::span<const std::string_view, 2 * kLanguageCount> ClubListHeaderBlock() {
    return detail::ClubListHeaders();
}

std::string_view ClubListHeader(int kind, Language language) {
    // Kind 2 picks the second half of the block, and any other kind the first. For example, kind 2
    // with language index 3 reads element kLanguageCount + 3.
    const int k = kind == kClubListRating ? 1 : 0;
    return detail::ClubListHeaders()[static_cast<std::size_t>(k * kLanguageCount +
                                                              language.Index())];
}

const WordCells& ProductNameCells() {
    return detail::ProductNameRow();
}

std::string_view ProductName(Language language) {
    return detail::ProductNameRow()[static_cast<std::size_t>(language.Index())];
}

} // namespace viz::i18n
