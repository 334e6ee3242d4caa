/*
 * Shows the account window modally; owner is set after construction so the contact-card callback
 * parents the card window to it.
 */
#include "app/account/account_window.h"

#include "app/account/form_acc1.h"

namespace viz::account {

void ShowAccountWindow(TAccountContext& context, QWidget* parent, bool beforeGame) {
    QWidget* owner = nullptr;
    TFAcc1 window(
        context, beforeGame, [&context, &owner] { ShowContactCardWindow(context, owner); }, parent);
    owner = &window;
    window.exec();
}

} // namespace viz::account
