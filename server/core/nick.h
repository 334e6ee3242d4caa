#pragma once
// Account nicks as every service sees them: 2 to 12 characters of Latin
// letters, digits and ! ( ) , - . _ @; unique without regard to the case of
// the letters; and the file name of a member's picture.

#include <optional>
#include <string>
#include <string_view>

namespace viz::server {

inline constexpr std::size_t kNickMinLength = 2;
inline constexpr std::size_t kNickMaxLength = 12;

// A character a nick (or a password) may hold.
bool IsNickCharacter(char c);

// 2 to 12 nick characters.
bool IsValidNick(std::string_view nick);

// The form two nicks are compared in: the letters in lower case.
std::string NickKey(std::string_view nick);

// The picture file of a valid nick: its key with every character other than
// a letter or digit written "_" and two hex digits ("Ann.Lee" gives
// "ann_2elee.jpg"), so names differ exactly when the nicks differ in more
// than case, and no name leaves its folder or starts with ".". nullopt for
// an invalid nick.
std::optional<std::string> PictureFileName(std::string_view nick);

} // namespace viz::server
