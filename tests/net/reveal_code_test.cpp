/*
 * Tests that typing the digits 81479 toggles ShowOtherHands, and that another key, a focus change
 * or a new deal drops the digits typed so far. NewDeal also hides the other hands and returns
 * whether they had been shown.
 */
#include "net/reveal_code.h"

#include <gtest/gtest.h>

namespace viz::net {
namespace {

// Counts the keys for which KeyTyped reported a toggle, so a test can check that the code fired
// exactly once or never.
int Type(RevealCode& code, const std::string& keys) {
    int toggles = 0;
    for (char key : keys) {
        toggles += code.KeyTyped(key) ? 1 : 0;
    }
    return toggles;
}

TEST(RevealCode, TheNumberTogglesTheOtherHands) {
    RevealCode code;
    EXPECT_EQ(Type(code, "81479"), 1);
    EXPECT_TRUE(code.ShowOtherHands());
    EXPECT_EQ(Type(code, "0081479"), 1); // leading zeros still read as the number
    EXPECT_FALSE(code.ShowOtherHands());
}

TEST(RevealCode, OtherKeysOrAFocusChangeSpoilTheCode) {
    RevealCode code;
    EXPECT_EQ(Type(code, "8147x9"), 0);
    code.FocusChanged();
    EXPECT_EQ(Type(code, "814"), 0);
    code.FocusChanged();
    EXPECT_EQ(Type(code, "79"), 0);
    EXPECT_EQ(Type(code, "1814790"), 0); // 1814790 is another number
    EXPECT_FALSE(code.ShowOtherHands());
}

TEST(RevealCode, EveryDealStartsWithTheOtherHandsHidden) {
    RevealCode code;
    EXPECT_FALSE(code.NewDeal());
    EXPECT_EQ(Type(code, "81479"), 1);
    EXPECT_TRUE(code.NewDeal());
    EXPECT_FALSE(code.ShowOtherHands());
    // The deal also drops what was typed so far.
    EXPECT_EQ(Type(code, "814"), 0);
    code.NewDeal();
    EXPECT_EQ(Type(code, "79"), 0);
}

} // namespace
} // namespace viz::net
