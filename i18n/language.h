#pragma once

// The ten interface languages, in the column order of the word table.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace viz::i18n {

inline constexpr int kLanguageCount = 10;

// A language, held as its column index 0..9. Any other index clamps to 0 (English), so a
// `Language` can never select a column outside the table; the settings reader rejects such
// values anyway.
class Language {
public:
    constexpr Language() = default;
    constexpr explicit Language(int index)
        : index_(index >= 0 && index < kLanguageCount ? index : 0) {}

    constexpr int Index() const { return index_; }

    friend constexpr bool operator==(Language, Language) = default;

private:
    int index_ = 0;
};

inline constexpr Language kEnglish{0};
inline constexpr Language kRussian{1};
inline constexpr Language kGerman{2};
inline constexpr Language kFrench{3};
inline constexpr Language kSpanish{4};
inline constexpr Language kChinese{5};
inline constexpr Language kItalian{6};
inline constexpr Language kCzech{7};
inline constexpr Language kJapanese{8};
inline constexpr Language kKorean{9};

struct LanguageInfo {
    std::string_view englishName;   // "Japanese"
    std::string_view shownName;     // the item of the language list, in the language itself
    std::string_view pictureSuffix; // appended to per-language picture names; Japanese and
                                    // Korean have no pictures of their own and use "Eng"
    std::string_view voiceCode;     // card voices and the flag picture; one per language
};

// The entry of a language.
const LanguageInfo& Describe(Language language);

// All ten entries in column order (the order of the language list).
std::span<const LanguageInfo, kLanguageCount> AllLanguages();

std::string_view ShownName(Language language);
std::string_view PictureSuffix(Language language);
std::string_view VoiceCode(Language language);
std::string_view FlagCode(Language language); // same as the voice code

// The 100 x 68 flag picture of a language: "FlagO" + flag code.
std::string FlagPictureName(Language language);

} // namespace viz::i18n
