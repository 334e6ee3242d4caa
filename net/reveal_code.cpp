/*
 * Collects the keys typed on the button and toggles the show-hands flag when they read as the
 * code; NewDeal hides the hands again.
 */
#include "net/reveal_code.h"

#include <algorithm>

namespace viz::net {
namespace {

constexpr long kCode = 81479;
// Longer texts cannot be typed by accident; the bound keeps the text small.
constexpr std::size_t kMaxTyped = 32;

bool ReadsAsCode(const std::string& text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // Leading zeros are skipped, so "0081479" matches, and at most five digits reach stol.
    const std::size_t first = text.find_first_not_of('0');
    return first != std::string::npos && text.size() - first <= 5 &&
           std::stol(text.substr(first)) == kCode;
}

} // namespace

bool RevealCode::KeyTyped(char key) {
    // A text that reaches the bound starts over with this key.
    if (typed_.size() >= kMaxTyped) {
        typed_.clear();
    }
    typed_.push_back(key);
    if (!ReadsAsCode(typed_)) {
        return false;
    }
    showOtherHands_ = !showOtherHands_;
    typed_.clear();
    return true;
}

bool RevealCode::NewDeal() {
    const bool wasShown = showOtherHands_;
    showOtherHands_ = false;
    typed_.clear();
    return wasShown;
}

} // namespace viz::net
