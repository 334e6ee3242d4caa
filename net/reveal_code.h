#pragma once
// The hidden code typed on the chat send button: while the button has the
// keyboard focus, typed keys collect in a text (cleared whenever the focus
// comes or goes); when the text reads as the number 81479 the other two
// hands are shown face up, or hidden again.

#include <string>

namespace viz::net {

class RevealCode {
public:
    void FocusChanged() { typed_.clear(); }
    // A key typed while the button has the focus; true when the code is
    // complete (the show-hands flag was toggled).
    bool KeyTyped(char key);
    bool ShowOtherHands() const { return showOtherHands_; }
    // Every deal starts with the other hands hidden; true when they were
    // shown.
    bool NewDeal();

private:
    std::string typed_;
    bool showOtherHands_ = false;
};

} // namespace viz::net
