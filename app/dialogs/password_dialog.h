#pragma once
// The welcome dialog: a club member of rows 1..5 gives his password, a new
// player (slot 6) types a name and a password twice. With the network-game
// option on (and a LAN set-up to hand the entry to, `TLanHooks::StartAndWait`)
// the same dialog also sets up the LAN game: server or client, the server's
// address and port, and the machine's own addresses. Without that hook the
// dialog only identifies the player, against the club of the current mode.

#include "app/dialogs/player_entry.h"
#include "storage/club_file.h"
#include "storage/settings.h"
#include "table/render/pictures.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace viz::app {

// One of the machine's own addresses for the six address boxes.
struct TOwnAddress {
    QString Address;
    QString Hint;
};

// A valid LAN entry: seat 1 creates the game (server), seat 2 joins it.
struct TLanSetupRequest {
    int Seat = 1;
    std::string Address; // the server's address (client only)
    int Port = 0;
};

// The LAN side of the dialog, supplied by the LAN game code.
struct TLanHooks {
    // Listens or connects, shows the waiting window and returns true when the
    // game can begin; false leaves the welcome dialog open.
    std::function<bool(const TLanSetupRequest&)> StartAndWait;
    // The local interface addresses, then the public and the loop-back one.
    std::function<std::vector<TOwnAddress>()> OwnAddresses;
    // Opens the guide to making a server reachable behind a router.
    std::function<void()> OpenRouterGuide;
    int NumberOfGames = 1; // the configured number of games (shown, never changed)
};

// Window artwork of the dialog designs.
struct TDialogArt {
    const table::TPictureSource* Builtin = nullptr; // the program's own pictures
    // A picture (PNG) of the window-artwork pack; a null image when the pack
    // or the picture is missing.
    std::function<QImage(std::string_view name)> WindowArtwork;
    // A background (JPEG) of the window-artwork pack; null when missing.
    std::function<QImage(std::string_view name)> WindowBackground;
    // The bytes of an animated GIF of the program's own resources; empty
    // when absent.
    std::function<QByteArray(std::string_view name)> BuiltinGif;
    // Shows the missing-file message for the window-artwork pack.
    std::function<void()> ArtworkMissing;
    // The click effect at the pointer; the dialog plays it from its buttons
    // when SaluteButtons is on.
    std::function<void()> TouchEffect;
};

struct TPasswordContext {
    TPasswordContext(storage::TSettings& settings, storage::TClubState& club,
                     std::filesystem::path programDir)
        : Settings(settings), Club(club), ProgramDir(std::move(programDir)) {}

    storage::TSettings& Settings;
    storage::TClubState& Club; // PlayerSlot: 1..5 a club row, 6 a new player
    std::filesystem::path ProgramDir;
    bool GameRunning = false;
    std::string CurrentName; // single-byte; a new player's name during a game
    bool LocalOnly = false;  // never the LAN set-up (renaming)
    TDialogArt Art;
    TLanHooks Lan;
};

class TFormPassword : public QDialog {
public:
    explicit TFormPassword(TPasswordContext& context, QWidget* parent = nullptr);
    ~TFormPassword() override;

    // The player, once Ok succeeded.
    const std::optional<TConfirmedPlayer>& Confirmed() const { return confirmed_; }
    bool LanMode() const { return lanMode_; }
    // The club file of this dialog: the LAN club while the LAN option is on
    // (except when renaming).
    std::filesystem::path ClubPath() const;

    // Handlers.
    void ButtonOkClick();
    void ButtonCancelClick();
    void ServerClientClick(bool client);
    void AddressEdited(const QString& text);
    void PortEdited(const QString& text);
    void ButtonAddressesClick();
    // The click effect of a button, when SaluteButtons is on.
    void Salute();

    // Controls, for the caller's tests and pictures.
    QLineEdit* EditName() const { return editName_; }
    QLineEdit* EditPassword() const { return editPassword_; }
    QLineEdit* EditRepeat() const { return editRepeat_; }
    QLineEdit* EditAddress() const { return editAddress_; }
    QLineEdit* EditPort() const { return editPort_; }
    QRadioButton* ServerChoice() const { return serverChoice_; }
    QRadioButton* ClientChoice() const { return clientChoice_; }
    QSpinBox* GamesBox() const { return gamesBox_; }
    QLabel* StatusLine() const { return status_; }
    QAbstractButton* ButtonOk() const { return buttonOk_; }
    QAbstractButton* ButtonCancel() const { return buttonCancel_; }
    // The animated picture "GPw"; null when the program has none.
    QLabel* Picture() const { return picture_; }
    const std::vector<QLineEdit*>& AddressBoxes() const { return addressBoxes_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Header;

    void BuildControls();
    void LayOut();
    void ApplyLanguage();
    void ApplyDesign();
    void ShowSlot();
    void ShowStatus(int wordRow, EntryField focus);
    void ShowStatusText(const QString& text, EntryField focus);
    void FocusField(EntryField field);
    bool ConfirmLan();
    QString Word(int row) const;

    TPasswordContext& context_;
    int slot_ = kNewPlayerSlot;
    bool lanMode_ = false;
    bool purple_ = false;
    std::optional<TConfirmedPlayer> confirmed_;

    Header* header_ = nullptr;
    QLabel* labelName_ = nullptr;
    QLabel* labelPassword_ = nullptr;
    QLabel* labelRepeat_ = nullptr;
    QLineEdit* editName_ = nullptr;
    QLineEdit* editPassword_ = nullptr;
    QLineEdit* editRepeat_ = nullptr;
    QGroupBox* serverClient_ = nullptr;
    QRadioButton* serverChoice_ = nullptr;
    QRadioButton* clientChoice_ = nullptr;
    QLabel* labelAddress_ = nullptr;
    QLineEdit* editAddress_ = nullptr;
    QLabel* labelPort_ = nullptr;
    QLineEdit* editPort_ = nullptr;
    QLabel* labelGames_ = nullptr;
    QSpinBox* gamesBox_ = nullptr;
    QAbstractButton* buttonAddresses_ = nullptr;
    std::vector<QLineEdit*> addressBoxes_;
    QAbstractButton* buttonOk_ = nullptr;
    QAbstractButton* buttonCancel_ = nullptr;
    QAbstractButton* buttonHelp_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* picture_ = nullptr;
    QByteArray pictureBytes_;
};

// Shows the dialog modally for `context.Club.PlayerSlot`; the player when it
// was confirmed, nullopt when it was cancelled. The caller plays "WOpenFo"
// before.
std::optional<TConfirmedPlayer> OpenPlayerDialog(TPasswordContext& context,
                                                 QWidget* parent = nullptr);

} // namespace viz::app
