#pragma once
// The station list file ("ZazOdizo.rad", or "ZazOdizo.ser" as fetched from
// the server): one station a line, fields separated by "#": country code,
// identifier, name, country name, stream address, logo. The file comes from
// outside, so every line is checked and a line that does not hold a station
// is passed over.

#include <string>
#include <string_view>
#include <vector>

namespace viz::online::radio {

struct TStationEntry {
    std::string CountryCode; // the line's first three characters
    std::string Identifier;  // characters 5..11 of the line
    std::string Name;        // UTF-8
    std::string Country;     // UTF-8
    std::string Url;         // bytes as written
    std::string Logo;        // the logo field, or the default logo when empty
};

// The stations of a station list file (Windows-1251 bytes). Country number
// 0 keeps every station, 1..28 only those whose line starts with that
// country's code; any other number keeps none. Lines starting with "#" and
// lines without a three-character code, a seven-character identifier, a
// name and a stream address are skipped, and so are lines holding a control
// character other than a tab.
std::vector<TStationEntry> ParseStationList(std::string_view bytes, int country);

// The station with that identifier, searched over every country; nullptr
// when there is none.
const TStationEntry* FindStationEntry(const std::vector<TStationEntry>& stations,
                                      std::string_view identifier);

} // namespace viz::online::radio
