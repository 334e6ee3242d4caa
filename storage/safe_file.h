#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::storage {

// The program's data files are small; anything larger is not one of them.
inline constexpr std::size_t MaxDataFileSize = 16 * 1024 * 1024;

// Reads a whole file as bytes; nullopt when it cannot be opened or read, or
// is larger than MaxDataFileSize.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Splits file bytes into lines. A line ends at LF; a CR right before the LF
// belongs to the line end. Line ends after the last line add no empty line.
std::vector<std::string> SplitLines(std::string_view bytes);

// Joins lines, each followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// False when the user may not change the file: it exists and either the
// system refuses write access or no write permission bit is set at all (a file
// marked read-only, which counts even for the superuser).
bool IsFileWritableByUser(const std::filesystem::path& path);

// Test hook for WriteFileSafely: runs after the temporary file is written and
// flushed, before it replaces the target. Returning false abandons the write.
using BeforeReplaceHook = std::function<bool(const std::filesystem::path& temporary)>;

// Replaces the file at `path` with `bytes` without ever leaving a partial
// file: the bytes go to a temporary file in the same folder, are flushed to
// disk, and the temporary file is renamed over the target. On any failure the
// old file stays as it was and false is returned. An existing target that is
// not writable by the user is not replaced. The new file keeps the old file's
// permissions.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                     const BeforeReplaceHook& beforeReplace = {});

// Moves the finished file `from` to `to`, replacing `to`, so that `to` is
// never a partial file: `from` is flushed to disk and renamed; when it lies on
// another file system it is copied to a temporary file beside `to`, flushed
// and renamed in, and `from` is removed. On failure `to` is as it was and
// `error` says why.
bool MoveFileSafely(const std::filesystem::path& from, const std::filesystem::path& to,
                    std::string& error);

// The temporary files a killed save left beside `path` (named like ours, of a
// process that no longer runs); WriteFileSafely removes them after it has
// replaced the file.
std::vector<std::filesystem::path> StaleTemporaries(const std::filesystem::path& path);

} // namespace viz::storage
