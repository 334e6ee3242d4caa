#pragma once
// The user file "DizIziv.wxl": the account that signs in at start-up. It lies
// in the parent folder of the program's folder, so that the maker's games
// installed side by side share it. Three lines (CR LF, Windows-1251): the
// header "Wxl User File", the nick, the enciphered password.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace viz::online::account {

inline constexpr std::string_view kUserFileName = "DizIziv.wxl";
inline constexpr std::string_view kUserFileHeader = "Wxl User File";
// The key the password is enciphered with.
inline constexpr std::uint16_t kUserFileKey = 48611;

// The user file of a program living in `programFolder`.
std::filesystem::path UserFilePath(const std::filesystem::path& programFolder);

struct TUserFile {
    std::string Nick;
    std::string Pw;  // deciphered, blanks, "#" and "$" made "-"
    std::string PwC; // as stored
};

// Every blank, "#" and "$" of a stored password becomes "-" (they would
// break the service's fields).
std::string CleanStoredPassword(std::string pw);

// nullopt when the file is missing, its first line is not the header, the
// nick is empty or the third line is not a cipher text.
std::optional<TUserFile> ReadUserFile(const std::filesystem::path& path);
// ReadUserFile on the file's bytes.
std::optional<TUserFile> ParseUserFile(std::string_view bytes);

// The file's bytes for `nick` and the plain password `pw`.
std::string FormatUserFile(const std::string& nick, const std::string& pw);

// Writes the three lines safely; false when the file could not be written.
bool WriteUserFile(const std::filesystem::path& path, const std::string& nick,
                   const std::string& pw);

// Removes the file; true when it is gone afterwards.
bool DeleteUserFile(const std::filesystem::path& path);

} // namespace viz::online::account
