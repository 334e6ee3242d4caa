#pragma once
// "To change a name": the welcome dialog asks a new name and password for the
// player of the running game; a club member is stored again under them.

#include "app/dialogs/password_dialog.h"
#include "storage/club_file.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace viz::app {

struct TRenameOutcome {
    std::string NewName;     // single-byte, 20 characters, blanks included
    std::string NewPassword; // single-byte, 5 characters
    storage::ClubWriteStatus Status = storage::ClubWriteStatus::Unchanged;
    QString Message; // the information message the caller shows
};

// Opens the dialog for a new player (slot 6) while keeping `PlayerSlot`; on
// Ok a club member of rows 1..5 is taken out of the club file of the current
// mode and placed again with the new name and password, keeping rating,
// games and score, in one rewrite of the file.
// The dialog runs without the LAN set-up. nullopt when it was cancelled.
// `runDialog` shows the dialog (tests answer it without showing it); by
// default it is OpenPlayerDialog.
std::optional<TRenameOutcome>
RenameMember(TPasswordContext& context, QWidget* parent = nullptr,
             const std::function<std::optional<TConfirmedPlayer>(TPasswordContext&, QWidget*)>&
                 runDialog = {});

// "Your name and/or the password were successfully changed!" with a line
// break, "New name: " and the name (20 characters, blanks included).
QString RenameMessage(const std::string& newName, int language);

} // namespace viz::app
