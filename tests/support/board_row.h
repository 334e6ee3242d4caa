#pragma once
// A row for the fake boards of the online windows' tests.

#include "online/chat/wxl_record.h"

#include <string>
#include <utility>

namespace viz::test {

// A row of board `board` with these fields; the others keep their empty "#".
inline online::TWxlRecord BoardRow(int board, int score, std::string nick, std::string country,
                                   std::string city) {
    online::TWxlRecord row;
    row.GID = board;
    row.Score = score;
    row.Nick = std::move(nick);
    row.Country = std::move(country);
    row.City = std::move(city);
    return row;
}

} // namespace viz::test
