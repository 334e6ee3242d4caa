#pragma once
// The account window's set-up: the shared online-window fixture, a scripted
// account service holding three members (the leader Olga, Hans, and the
// player Ivan_K), the session of the run, and an account context whose
// messages, questions and opened addresses are recorded.

#include "app/account/account_window.h"
#include "app/account/form_acc1.h"
#include "scripted_account_service.h"
#include "tests/support/online_window_fixture.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace viz::account::test {

class AccountFixture : public viz::test::OnlineWindowFixture {
protected:
    AccountFixture() : OnlineWindowFixture("viz-acc1-") {}

    void SetUp() override;

    // The session signed in as Ivan_K (state 2), as the start-up sign-in
    // leaves it.
    void SignInSession();
    // The window, opened from the menu or before a game.
    std::unique_ptr<TFAcc1> Open(bool beforeGame = false);
    // Writes VizIZerov1.dll with the account window's purple artwork and the
    // grey design 1's title picture.
    void WriteArtPack();
    std::filesystem::path UserFile() const;

    ScriptedAccountService service_;
    online::account::TAccountSession session_;
    std::unique_ptr<TAccountContext> context_;
    int changed_ = 0;
    std::vector<QString> questions_;
    bool answer_ = true;
    std::vector<std::string> opened_;
    int cardWindows_ = 0;
    // Run when the contact-card window would open; may be empty.
    std::function<void()> onCardWindow_;
};

} // namespace viz::account::test
