#pragma once
// Texts as the services store and list them. A listed record is
// "$" + blank-separated tokens + "*", an empty text is listed as "#", and a
// stored text must never hold a character that ends a token or a record, or
// another player's row would read as more (or fewer) fields than it has.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace viz::server::storage {

// `text` (Windows-1251 bytes) ready to store: every "$", "*", "#", "~",
// blank, control character and the unassigned byte 0x98 becomes "_", and the
// text is cut to `maxLength` bytes.
std::string NeutralText(std::string_view text, std::size_t maxLength);

// Database texts are UTF-8; the wire is Windows-1251.
QString StoredFromCp1251(std::string_view cp1251);
std::string Cp1251FromStored(const QString& stored);

// One token of a listed record: the stored text in Windows-1251, made neutral
// again (the database may have been written by other hands), "#" when empty.
std::string ListedToken(const QString& stored);

// A listed record built token by token: "$" first, blanks between, "*" last.
class TRecordWriter {
public:
    explicit TRecordWriter(std::string& out) : out_(out) { out_ += '$'; }
    TRecordWriter& Number(long long value);
    TRecordWriter& Text(const QString& stored);
    void End() { out_ += '*'; }

private:
    void Separate();
    std::string& out_;
    bool first_ = true;
};

} // namespace viz::server::storage
