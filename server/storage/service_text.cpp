#include "server/storage/service_text.h"

#include "i18n/cp1251.h"

namespace viz::server::storage {
namespace {

// Long enough for every field a client sends; a stored text never grows
// beyond it even when read back from a database written by other hands.
constexpr std::size_t kListedTokenLimit = 255;

bool IsReserved(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0x98 || c == '$' || c == '*' || c == '#' || c == '~' ||
           c == ' ';
}

} // namespace

std::string NeutralText(std::string_view text, std::size_t maxLength) {
    std::string result(text.substr(0, maxLength));
    for (char& c : result) {
        if (IsReserved(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return result;
}

QString StoredFromCp1251(std::string_view cp1251) {
    return QString::fromStdString(i18n::Cp1251ToUtf8(cp1251));
}

std::string Cp1251FromStored(const QString& stored) {
    return i18n::Utf8ToCp1251(stored.toStdString());
}

std::string ListedToken(const QString& stored) {
    std::string token = NeutralText(Cp1251FromStored(stored), kListedTokenLimit);
    if (token.empty()) {
        token = "#";
    }
    return token;
}

void TRecordWriter::Separate() {
    if (!first_) {
        out_ += ' ';
    }
    first_ = false;
}

TRecordWriter& TRecordWriter::Number(long long value) {
    Separate();
    out_ += std::to_string(value);
    return *this;
}

TRecordWriter& TRecordWriter::Text(const QString& stored) {
    Separate();
    out_ += ListedToken(stored);
    return *this;
}

} // namespace viz::server::storage
