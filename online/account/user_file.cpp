/*
 * Reads and writes the three-line user file. Reading checks the header and a non-empty nick,
 * deciphers the password with kUserFileKey, and keeps both the cleaned plain password and the
 * stored cipher text. Writing enciphers the plain password and saves the lines with CR LF.
 */
#include "online/account/user_file.h"

#include "storage/safe_file.h"
#include "storage/text_cipher.h"

namespace viz::online::account {

std::filesystem::path UserFilePath(const std::filesystem::path& programFolder) {
    std::filesystem::path folder = programFolder;
    // A path with a trailing separator has an empty filename, so the separator is removed first;
    // parent_path then moves up one folder, so "/wxl/game" gives "/wxl/DizIziv.wxl".
    if (!folder.has_filename()) {
        folder = folder.parent_path(); // "…/game/" names the folder "…/game"
    }
    return folder.parent_path() / std::string(kUserFileName);
}

std::string CleanStoredPassword(std::string pw) {
    for (char& c : pw) {
        // The characters are replaced rather than removed, so the password keeps its length.
        if (c == ' ' || c == '#' || c == '$') {
            c = '-';
        }
    }
    return pw;
}

std::optional<TUserFile> ReadUserFile(const std::filesystem::path& path) {
    const auto bytes = storage::ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return ParseUserFile(*bytes);
}

std::optional<TUserFile> ParseUserFile(std::string_view bytes) {
    const std::vector<std::string> lines = storage::SplitLines(bytes);
    if (lines.size() < 3 || lines[0] != kUserFileHeader || lines[1].empty()) {
        return std::nullopt;
    }
    const auto pw = storage::TryDecipher(lines[2], kUserFileKey);
    if (!pw) {
        return std::nullopt;
    }
    // Cleaning happens after deciphering, so the stored line goes into PwC exactly as it was read.
    return TUserFile{lines[1], CleanStoredPassword(*pw), lines[2]};
}

std::string FormatUserFile(const std::string& nick, const std::string& pw) {
    return storage::JoinLinesCrLf(
        {std::string(kUserFileHeader), nick, storage::Encipher(pw, kUserFileKey)});
}

bool WriteUserFile(const std::filesystem::path& path, const std::string& nick,
                   const std::string& pw) {
    return storage::WriteFileSafely(path, FormatUserFile(nick, pw));
}

bool DeleteUserFile(const std::filesystem::path& path) {
    std::error_code error;
    // A failed remove is not reported on its own; the result is whether the file is absent
    // afterwards.
    std::filesystem::remove(path, error);
    return !std::filesystem::exists(path, error);
}

} // namespace viz::online::account
