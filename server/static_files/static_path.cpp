#include "server/static_files/static_path.h"

#include "server/core/hex_digit.h"
#include "server/core/nick.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <vector>

namespace viz::server {
namespace {

std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    while (true) {
        const auto slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos)
            return segments;
        path.remove_prefix(slash + 1);
    }
}

// A single file name we are willing to serve.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '.')
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '\\' || c == '/';
    });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsInside(const std::filesystem::path& root, const std::filesystem::path& file) {
    const auto [rootEnd, fileAt] =
        std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end() && fileAt != file.end();
}

} // namespace

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        if (i + 2 >= text.size() || HexDigit(text[i + 1]) < 0 || HexDigit(text[i + 2]) < 0)
            return std::nullopt;
        bytes += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
        i += 2;
    }
    return bytes;
}

std::optional<std::string> StaticRelativePath(std::string_view encodedPath) {
    const auto decoded = PercentDecode(encodedPath);
    if (!decoded)
        return std::nullopt;
    const auto segments = Segments(*decoded);
    if (!std::all_of(segments.begin(), segments.end(), IsSafeName))
        return std::nullopt;

    const auto is = [&](std::initializer_list<std::string_view> expected) {
        return std::equal(segments.begin(), segments.end(), expected.begin(), expected.end());
    };
    const auto under = [&](std::initializer_list<std::string_view> folder) {
        return segments.size() == folder.size() + 1 &&
               std::equal(folder.begin(), folder.end(), segments.begin());
    };
    const bool served =
        is({"news.html"}) || is({"refill.html"}) || is({"downloads", "any", "routerc.doc"}) ||
        under({"downloads", "progr", "cards"}) || under({"musik"}) ||
        (under({"pictures"}) && segments.back().size() > 4 && segments.back().ends_with(".jpg"));
    if (!served)
        return std::nullopt;
    return *decoded;
}

std::optional<std::string> PictureFileOfPath(std::string_view relative) {
    constexpr std::string_view kFolder = "pictures/";
    constexpr std::string_view kExtension = ".jpg";
    if (!relative.starts_with(kFolder) || !relative.ends_with(kExtension))
        return std::nullopt;
    relative.remove_prefix(kFolder.size());
    if (relative.size() < kExtension.size())
        return std::nullopt;
    relative.remove_suffix(kExtension.size());
    return PictureFileName(relative);
}

std::optional<std::filesystem::path> ResolveStaticFile(const std::filesystem::path& root,
                                                       std::string_view relative) {
    std::error_code error;
    const auto canonicalRoot = std::filesystem::canonical(root, error);
    if (error)
        return std::nullopt;
    const auto file = std::filesystem::canonical(canonicalRoot / std::string(relative), error);
    if (error || !IsInside(canonicalRoot, file) || !std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

std::string ContentTypeFor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> Types{{
        {".html", "text/html; charset=windows-1251"},
        {".htm", "text/html; charset=windows-1251"},
        {".txt", "text/plain; charset=windows-1251"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".gif", "image/gif"},
        {".doc", "application/msword"},
        {".rtf", "application/rtf"},
        {".mp3", "audio/mpeg"},
        {".ogg", "audio/ogg"},
        {".wav", "audio/wav"},
        {".mid", "audio/midi"},
        {".midi", "audio/midi"},
        {".zip", "application/zip"},
        {".dll", "application/octet-stream"},
    }};
    const auto lower = Lower(name);
    for (const auto& [extension, type] : Types) {
        if (lower.ends_with(extension))
            return std::string(type);
    }
    return "application/octet-stream";
}

} // namespace viz::server
