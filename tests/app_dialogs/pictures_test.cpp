// Pictures of the dialog and the club list for a look by eye; written into
// the temporary folder as test artefacts.

#include "app/dialogs/password_dialog.h"
#include "app/menu/club_list.h"
#include "club_fixture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

using testing::ClubFolder;
using testing::FiveMembers;

// Builds the picture folder under the system temporary directory on every call; create_directories
// leaves an existing folder alone and throws on failure, which ends the test with an error.
std::filesystem::path PictureFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "app_dialogs";
    std::filesystem::create_directories(folder);
    return folder;
}

// The widget is shown before the grab so that it is laid out at its real size. The checks cover
// only that an image came back and that it was written; a later save with the same name overwrites
// the earlier file.
void Save(QWidget& widget, const char* name) {
    widget.show();
    const QImage picture = widget.grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QString::fromStdString((PictureFolder() / name).string())));
}

// Three dialog states are rendered one after another from one context, and a fresh dialog is built
// for each, so each picture shows the slot, settings and LAN hooks as they were set just before
// it.
TEST(Pictures, WelcomeDialog) {
    ClubFolder folder;
    folder.WriteClub("Vizovu3.clb", FiveMembers());
    folder.WriteClub("Vizovu3.net", FiveMembers());
    storage::TSettings settings;
    storage::TClubState club;

    club.PlayerSlot = 6;
    TPasswordContext context{settings, club, folder.Path()};
    {
        TFormPassword dialog(context);
        dialog.EditPassword()->setText("abc");
        Save(dialog, "welcome_new_player.png");
    }
    club.PlayerSlot = 2;
    {
        TFormPassword dialog(context);
        dialog.EditPassword()->setText("wrong");
        // Ok is pressed with a wrong password, so the dialog is captured in the state that this
        // check leaves it in.
        dialog.ButtonOkClick();
        Save(dialog, "welcome_member_wrong_password.png");
    }
    // Language 1 together with NetGame and slot 6 gives the dialog saved as the Russian LAN
    // picture.
    settings.Language = 1;
    club.PlayerSlot = 6;
    settings.NetGame = true;
    // The LAN hooks are replaced with lambdas, so building the dialog and pressing the addresses
    // button reach no real network set-up or router guide. The address list has one entry without
    // a label and one with a label.
    context.Lan.StartAndWait = [](const TLanSetupRequest&) { return false; };
    context.Lan.OwnAddresses = [] {
        return std::vector<TOwnAddress>{{"192.168.0.4", ""}, {"127.0.0.1", "Loop"}};
    };
    context.Lan.OpenRouterGuide = [] {};
    {
        TFormPassword dialog(context);
        dialog.ButtonAddressesClick();
        Save(dialog, "welcome_lan_russian.png");
    }
}

// Eight pictures are made from every mix of two menu designs, two columns and two window sizes.
// The club file holds three of the five members, and two of them were renamed to a 20-character
// name and a single-byte Cyrillic name.
TEST(Pictures, ClubList) {
    ClubFolder folder;
    auto members = FiveMembers();
    members[1].Name = "Alexandra Konstantin";
    members[3].Name = "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2"; // Иван Петров
    const auto path = folder.WriteClub("Vizovu3.clb", {members[0], members[1], members[3]});
    storage::TClubState club;
    for (int design = 0; design <= 1; ++design) {
        for (int column = 1; column <= 2; ++column) {
            for (auto mode : {layout::WindowSizeMode::Small, layout::WindowSizeMode::Large}) {
                TClubPanelInput input;
                input.Path = path;
                input.Column = column;
                const auto panel = ShowClubPanel(input, club);
                // ASSERT stops this test at once if the panel could not be built, because the
                // lines after it dereference it.
                ASSERT_TRUE(panel);
                const auto geometry = layout::GeometryFor(mode, 0, 0, true);
                // On a table-green backdrop, as on the menu screen, with the
                // mouse over row 2.
                QWidget screen;
                screen.resize(geometry.TableWidth, geometry.TableHeight);
                QPalette backdrop = screen.palette();
                backdrop.setColor(QPalette::Window, QColor(20, 90, 40));
                screen.setPalette(backdrop);
                screen.setAutoFillBackground(true);
                TClubList list(&screen);
                TClubPanelLook look;
                look.MenuDesign = design;
                list.Show(*panel, geometry, look);
                // Sending an enter event straight to row 2 gives that row its hover look without a
                // real pointer.
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QApplication::sendEvent(list.Row(2), &enter);
                // Only the list's rectangle from ClubPanelPlacement is grabbed, not the whole
                // backdrop.
                const QImage shown = screen.grab(ClubPanelPlacement(geometry).List).toImage();
                // The name comes from the three loop values. For example, design 1, column 2 and a
                // mode whose integer value is N give club_list_design1_column2_modeN.png.
                const std::string name = "club_list_design" + std::to_string(design) + "_column" +
                                         std::to_string(column) + "_mode" +
                                         std::to_string(static_cast<int>(mode)) + ".png";
                EXPECT_TRUE(shown.save(QString::fromStdString((PictureFolder() / name).string())));
            }
        }
    }
}

} // namespace
} // namespace viz::app
