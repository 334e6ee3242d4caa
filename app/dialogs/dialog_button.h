#pragma once
// The push buttons of the dialogs come from this one factory: the owner-drawn
// button in the look of the dialog design in force.

#include <QAbstractButton>
#include <QString>

class QWidget;

namespace viz::app {

enum class DialogButtonLook {
    Red,    // the grey dialog designs: red face, white caption
    Purple, // the purple dialog design: purple face, golden caption
};

// A new push button with the red (or purple) face, a bold caption that turns
// yellow under the mouse, and the alternative skins with `newButtons`.
QAbstractButton* MakeDialogButton(QWidget* parent, const QString& caption,
                                  DialogButtonLook look = DialogButtonLook::Red,
                                  bool newButtons = false);

} // namespace viz::app
