#include "language.h"

namespace viz::i18n {

namespace {

// Names shown in the language list are the program's fixed texts, kept as they have always been
// shown to users.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {"English", "English", "Eng", "Eng"},
    {"Russian", "Русский", "Rus", "Rus"},
    {"German", "Deutsche", "Deu", "Deu"},
    {"French", "Français", "Fra", "Fra"},
    {"Spanish", "Español", "Spa", "Spa"},
    {"Chinese", "中文", "Chi", "Chi"},
    {"Italian", "Italiano", "Ita", "Ita"},
    {"Czech", "Čeština", "Cze", "Cze"},
    {"Japanese", "日本", "Eng", "Jap"},
    {"Korean", "한국인", "Eng", "Kor"},
}};

} // namespace

const LanguageInfo& Describe(Language language) {
    return kLanguages[static_cast<std::size_t>(language.Index())];
}

std::span<const LanguageInfo, kLanguageCount> AllLanguages() {
    return kLanguages;
}

std::string_view ShownName(Language language) {
    return Describe(language).shownName;
}

std::string_view PictureSuffix(Language language) {
    return Describe(language).pictureSuffix;
}

std::string_view VoiceCode(Language language) {
    return Describe(language).voiceCode;
}

std::string_view FlagCode(Language language) {
    return Describe(language).voiceCode;
}

std::string FlagPictureName(Language language) {
    return "FlagO" + std::string(FlagCode(language));
}

} // namespace viz::i18n
