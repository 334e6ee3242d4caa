// Feeds arbitrary bytes to the radio state reader and the news marker reader:
// nothing may crash or hang, and what they read, written and read again, must
// be what they read.

#include "online/news/news_file.h"
#include "online/radio/radio_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

namespace r = viz::online::radio;

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

bool Same(const r::TRadio& a, const r::TRadio& b) {
    return a.CanUse == b.CanUse && a.Name == b.Name && a.URL == b.URL && a.Country == b.Country &&
           a.Resurs == b.Resurs && a.Enabled == b.Enabled && a.Volume == b.Volume &&
           a.KakStations == b.KakStations;
}

constexpr std::string_view kBase = "http://127.0.0.1:8091/";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16)
        return 0; // the state file is seven short lines
    const std::string_view bytes(reinterpret_cast<const char*>(data), data ? size : 0);

    const r::TRadio radio = r::ParseRadioState(bytes, kBase);
    Check(radio.Volume >= 0 && radio.Volume <= 100 && radio.KakStations >= 0);
    const std::string written = r::FormatRadioState(radio);
    const r::TRadio again = r::ParseRadioState(written, kBase);
    Check(Same(radio, again) && r::FormatRadioState(again) == written);

    const int seen = viz::online::ParseNewsFile(bytes);
    Check(viz::online::ParseNewsFile(viz::online::FormatNewsFile(seen)) == seen);
    return 0;
}
