#pragma once
// The hints of the menu's two sirens, which the word table does not carry,
// in the ten languages.

#include "i18n/language.h"

#include <QString>

namespace viz::app {

QString NewsSirenHint(i18n::Language language); // "Wxl News!"
QString ChatSirenHint(i18n::Language language); // "Wxl Chat!"

} // namespace viz::app
