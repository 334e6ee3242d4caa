/*
 * Plays "WOpenFo" and, for a signed-in player, runs the lobby as a modal dialog. Otherwise it
 * shows "Log in to your account!" through the context's Attention hook, or the program's own box
 * when the hook is empty.
 */
#include "app/tour/open_tour.h"

#include "app/tour/form_tour3.h"
#include "app/tour/tour_words.h"
#include "table/attention.h"
#include "table/sound.h"

namespace viz::tour {

bool OpenTournamentLobby(QWidget* parent, TTourContext& context, bool signedIn) {
    windows::TWindowContext& window = context.Window;
    table::PlaySoundResource(window.Resources, window.Sound, "WOpenFo", false,
                             window.Settings.Sound);
    if (!signedIn) {
        const QString text =
            TourWord(kRowLogInToYourAccount, i18n::Language(window.Settings.Language));
        if (context.ShowAttention) {
            context.ShowAttention(text);
        } else {
            table::ShowAttention(text, {}, {}, parent);
        }
        return false;
    }
    // The lobby lives on the stack; exec blocks until it closes.
    TFTour3 lobby(context, parent);
    lobby.exec();
    return true;
}

} // namespace viz::tour
