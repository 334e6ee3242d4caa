// Feeds a service reply to every reader of the reply grammar. Input: byte 0 is
// the record terminator, byte 1 the token separator, the rest the reply.
// Checks what each reader promises: records and tokens are pieces of the
// reply, numbers and reals read back from their own writing.

#include "online/http/reply_grammar.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace viz::online::http;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool Within(std::string_view part, std::string_view whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

void CheckInteger(std::string_view text) {
    if (const auto value = ParseInteger(text)) {
        Check(ParseInteger(std::to_string(*value)) == value);
    }
}

void CheckReal(std::string_view text) {
    const auto value = ReadReal(text);
    if (!value) {
        return;
    }
    Check(std::isfinite(*value));
    const std::string written = FormatReal(*value);
    Check(written.find_first_not_of("-.0123456789") == std::string::npos);
    const auto again = ReadReal(written);
    Check(again.has_value());
    if (std::fabs(*value) >= 0.00001) {
        Check(*again == *value);
    } else {
        Check(*again == 0.0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 1 << 16) {
        return 0;
    }
    const char terminator = static_cast<char>(data[0]);
    const char separator = static_cast<char>(data[1]);
    const std::string_view reply(reinterpret_cast<const char*>(data) + 2, size - 2);

    Check(HasMarker(reply, "ok") == (reply.find("ok") != std::string_view::npos));
    Check(!HasMarker(reply, ""));
    if (const auto marker = LastMatchingMarker(reply, {"ok", "is", "no", "short"})) {
        Check(*marker < 4);
    }
    if (const auto number = NumberAfterLastDollar(reply)) {
        Check(*number >= 0);
    }
    (void)StatusAfterLastDollarOk(reply);
    CheckInteger(reply);
    CheckReal(reply);

    const auto records = ReplyRecords(reply, terminator, 10);
    Check(records.size() <= 10);
    const auto first = ReplyRecords(reply, terminator, 1);
    Check(first.size() == (records.empty() ? 0u : 1u));
    for (const std::string_view record : records) {
        Check(Within(record, reply));
        Check(record.find(terminator) == std::string_view::npos);
        const auto tokens = RecordTokens(record, separator);
        Check(tokens.size() >= 3 && tokens.front().empty() && tokens.back().empty());
        // The fields joined by the separator are the record again.
        std::string joined;
        for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
            if (i > 1) {
                joined.push_back(separator);
            }
            joined += tokens[i];
        }
        Check(joined == record);
        for (std::size_t i = 1; i + 1 < tokens.size() && i < 32; ++i) {
            CheckInteger(tokens[i]);
            CheckReal(tokens[i]);
        }
    }
    if (!records.empty()) {
        Check(first.front() == records.front());
    }
    return 0;
}
