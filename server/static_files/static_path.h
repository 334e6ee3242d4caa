#pragma once
// Which files of the data folder the server hands out, and as what. Only
// the folders and names the game downloads are served; everything else in
// the folder stays private.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace viz::server {

// The path of a request (still percent-encoded, without the leading "/")
// as a path relative to the data folder, or nullopt when it is not one of
// the served files or is malformed: a bad "%" escape, an empty, "." or ".."
// segment, a name beginning with ".", a backslash or a control byte
// (NUL included) after decoding. Decoding happens exactly once, so "%252e"
// is the name "%2e". Names are kept as the bytes sent; a picture path
// "pictures/<nick>.jpg" names a member, whose file PictureFileOfPath gives.
std::optional<std::string> StaticRelativePath(std::string_view encodedPath);

// The file name, in the pictures folder, of a served picture path
// "pictures/<nick>.jpg" (see PictureFileName); nullopt for any other path or
// a name that is not a nick.
std::optional<std::string> PictureFileOfPath(std::string_view relative);

// The file for `relative` under `root` when it exists, is a regular file and,
// with every symbolic link resolved, still lies inside `root`.
std::optional<std::filesystem::path> ResolveStaticFile(const std::filesystem::path& root,
                                                       std::string_view relative);

// The Content-Type for a file name, by its extension.
std::string ContentTypeFor(std::string_view name);

// Percent-decodes `text` once; nullopt for a "%" not followed by two hex
// digits.
std::optional<std::string> PercentDecode(std::string_view text);

} // namespace viz::server
