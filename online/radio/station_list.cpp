#include "online/radio/station_list.h"

#include "i18n/cp1251.h"
#include "online/radio/radio_countries.h"
#include "online/radio/radio_resources.h"

namespace viz::online::radio {
namespace {

constexpr char kSeparator = '#';
constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kIdentifierLength = 7;
// A station needs its code, identifier, name, country name and stream.
constexpr std::size_t kRequiredFields = 5;

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(kSeparator, start);
        if (end == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line;
}

// A control character (a tab excepted, which may stand around a field) has
// no place in a station's fields: a stray CR or NUL would end up in the
// stream address or the logo's name.
bool HasControlCharacter(std::string_view line) {
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F)
            return true;
    }
    return false;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::vector<TStationEntry> ParseStationList(std::string_view bytes, int country) {
    std::vector<TStationEntry> stations;
    if (country < 0 || country > kCountryCount)
        return stations;
    const std::string_view wanted = CountryCode(country);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = TrimLineEnd(bytes.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == kSeparator || HasControlCharacter(line))
            continue;
        if (country > 0 && line.substr(0, kCodeLength) != wanted)
            continue;
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.size() < kRequiredFields || fields[0].size() != kCodeLength ||
            fields[1].size() != kIdentifierLength)
            continue;
        const std::string_view url = TrimBlanks(fields[4]);
        if (fields[2].empty() || url.empty())
            continue;
        TStationEntry entry;
        entry.CountryCode = std::string(fields[0]);
        entry.Identifier = std::string(fields[1]);
        entry.Name = i18n::Cp1251ToUtf8(fields[2]);
        entry.Country = i18n::Cp1251ToUtf8(fields[3]);
        entry.Url = std::string(url);
        const std::string_view logo =
            fields.size() > 5 ? TrimBlanks(fields[5]) : std::string_view();
        entry.Logo = logo.empty() ? std::string(kDefaultLogo) : std::string(logo);
        stations.push_back(std::move(entry));
    }
    return stations;
}

const TStationEntry* FindStationEntry(const std::vector<TStationEntry>& stations,
                                      std::string_view identifier) {
    for (const TStationEntry& station : stations)
        if (station.Identifier == identifier)
            return &station;
    return nullptr;
}

} // namespace viz::online::radio
