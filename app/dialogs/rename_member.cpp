#include "app/dialogs/rename_member.h"

#include "i18n/cp1251.h"
#include "i18n/word_table.h"
#include "storage/club_format.h"

namespace viz::app {
namespace {

constexpr int kRowRenamed = 76;

} // namespace

QString RenameMessage(const std::string& newName, int language) {
    QString word =
        QString::fromStdString(std::string(i18n::Word(kRowRenamed, i18n::Language(language))));
    // The word table keeps the original LF CR break; a message box wants one LF.
    word.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return word + QString::fromStdString(i18n::Cp1251ToUtf8(newName));
}

std::optional<TRenameOutcome> RenameMember(
    TPasswordContext& context, QWidget* parent,
    const std::function<std::optional<TConfirmedPlayer>(TPasswordContext&, QWidget*)>& runDialog) {
    storage::TClubState& club = context.Club;
    const std::uint8_t keptSlot = club.PlayerSlot;
    const bool keptLocalOnly = context.LocalOnly;
    club.PlayerSlot = kNewPlayerSlot;
    context.LocalOnly = true;
    const std::optional<TConfirmedPlayer> player =
        runDialog ? runDialog(context, parent) : OpenPlayerDialog(context, parent);
    club.PlayerSlot = keptSlot;
    context.LocalOnly = keptLocalOnly;
    if (!player) {
        return std::nullopt;
    }
    TRenameOutcome outcome;
    outcome.NewPassword = player->Password;
    // The row number belongs to the club file of the current mode.
    const auto clbPath =
        context.ProgramDir / std::string(storage::ClubFileNameFor(context.Settings.NetGame));
    const storage::RenameMemberResult result =
        storage::RenameMember(club, clbPath, player->Name, player->Password);
    outcome.NewName = result.NewName;
    if (result.Status == storage::ClubWriteStatus::Written) {
        // Placing again puts the member above an equally rated one, so his
        // row may have moved up; the game's end must take out his row, not
        // the one he used to have.
        for (int row = 1; row <= static_cast<int>(storage::MemberRows); ++row) {
            if (storage::ReadMemberLine(clbPath, row) == club.CurrentMemberLine) {
                club.PlayerSlot = static_cast<std::uint8_t>(row);
                break;
            }
        }
    }
    outcome.Status = result.Status;
    outcome.Message = RenameMessage(outcome.NewName, context.Settings.Language);
    return outcome;
}

} // namespace viz::app
