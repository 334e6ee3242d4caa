#pragma once
// Line breaks of shown texts. The word tables write a break as line feed
// then carriage return ("\n\r"); texts from elsewhere may carry "\r\n" or a
// lone "\r". A message box shows each of them as one line break.

#include <string>
#include <string_view>

namespace viz::i18n {

// `text` with every "\n\r", "\r\n" and lone "\r" turned into a single "\n".
// Works on UTF-8 and single-byte text alike (only the two control bytes are
// looked at).
std::string WithPlainLineBreaks(std::string_view text);

} // namespace viz::i18n
