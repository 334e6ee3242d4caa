/*
 * Builds the rows the World Top Ten window lists, either from a board service or from the top-ten
 * lines of a club file. ReadBoardList reads the top ten first and continues only when that read
 * succeeds. ListedBoardRows drops empty records and maps the rest through BoardRow, which turns an
 * account board's country token into a flag code and a shown name. ClubTopTenList slices
 * fixed-width lines, and ShownCity and IsPlayerRow serve the drawing of the rows.
 */
#include "online/world/world_list.h"

#include "online/profile/country_table.h"
#include "storage/club_file.h"
#include "storage/club_format.h"

#include <algorithm>

namespace viz::online::world {
namespace {

// Underscores become blanks, so the token "United_States" is shown as "United States".
std::string Blanks(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

} // namespace

std::optional<std::string> CountryCodeOfToken(std::string_view token) {
    // "#" marks an empty field and matches no country.
    if (token.empty() || token == "#") {
        return std::nullopt;
    }
    // Continents are numbered from 1, and a country is its index in its continent's table; the
    // first matching token gives the code built from that pair.
    for (int continent = 1; continent <= profile::kContinentCount; ++continent) {
        const auto countries = profile::ContinentCountries(continent);
        for (std::size_t index = 0; index < countries.size(); ++index) {
            if (countries[index].Token == token) {
                return profile::FormatCountryCode({continent, static_cast<int>(index)});
            }
        }
    }
    return std::nullopt;
}

TWorldRow BoardRow(const TWxlRecord& record, bool accountBoard) {
    TWorldRow row;
    row.Place = record.Place;
    row.Nick = record.Nick;
    row.Score = std::to_string(record.Score);
    if (accountBoard) {
        // An unknown token gives an empty code, which means no flag, but the name is still shown.
        row.Country = CountryCodeOfToken(record.Country).value_or(std::string{});
        row.CountryName = Blanks(record.Country);
    } else {
        row.Country = record.Country;
    }
    row.City = record.City;
    return row;
}

std::vector<TWorldRow> ListedBoardRows(const TBoardRows& rows, bool accountBoard) {
    std::vector<TWorldRow> listed;
    for (const TWxlRecord& record : rows) {
        if (!record.Empty()) {
            listed.push_back(BoardRow(record, accountBoard));
        }
    }
    return listed;
}

std::optional<TWorldList> ReadBoardList(WorldBoardService& service, int board, bool accountBoard,
                                        const std::optional<TWorldPlayer>& player) {
    const std::optional<TBoardRows> top = service.ReadBoardTopTen(board);
    if (!top) {
        return std::nullopt;
    }
    TWorldList list;
    list.Top = ListedBoardRows(*top, accountBoard);
    // The size is optional, and a failed read leaves BoardSize empty without dropping the list.
    list.BoardSize = service.ReadBoardSize(board);
    if (player) {
        if (const std::optional<TBoardRows> around = service.ReadBoardAround(board, *player)) {
            for (TWorldRow& row : ListedBoardRows(*around, accountBoard)) {
                // Rows are matched to the top ten by place, so a player already inside the top ten
                // adds no second copy below it.
                const bool shown =
                    std::any_of(list.Top.begin(), list.Top.end(),
                                [&](const TWorldRow& top) { return top.Place == row.Place; });
                if (!shown) {
                    list.Around.push_back(std::move(row));
                }
            }
        }
    }
    return list;
}

TWorldList ClubTopTenList(const std::vector<std::string>& clubLines) {
    TWorldList list;
    list.Flags = false;
    for (std::size_t n = 1; n <= storage::TopTenRows; ++n) {
        // Club lines are indexed from 0 and the top ten follows the member rows, so row n is line
        // MemberRows + n - 1.
        const std::size_t index = storage::MemberRows + n - 1;
        if (index >= clubLines.size()) {
            break;
        }
        const std::string& line = clubLines[index];
        TWorldRow row;
        row.Place = static_cast<int>(n);
        // Short lines keep what they have: the nick takes up to 20 characters, and the score (up
        // to 6 characters from column 21) stays empty when the line ends at 20.
        row.Nick = line.substr(0, std::min<std::size_t>(20, line.size()));
        if (line.size() > 20) {
            row.Score = line.substr(20, 6);
        }
        list.Top.push_back(std::move(row));
    }
    return list;
}

std::optional<TWorldList> ReadClubTopTen(const std::filesystem::path& path) {
    const std::optional<std::vector<std::string>> lines = storage::ReadClubFile(path);
    if (!lines) {
        return std::nullopt;
    }
    return ClubTopTenList(*lines);
}

std::string ShownCity(const TWorldRow& row) {
    return row.CountryName.empty() ? row.City : row.City + ", " + row.CountryName;
}

bool IsPlayerRow(const TWorldRow& row, const TWorldPlayer& player) {
    // An empty player nick never matches, so a player without a passport nick has no row
    // highlighted.
    return !player.Nick.empty() && row.Nick == player.Nick && row.City == player.City;
}

} // namespace viz::online::world
