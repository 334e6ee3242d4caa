#pragma once
// The push buttons of the dialogs come from this one factory, so every dialog
// button has the same look and can be swapped for another control in one
// place.

#include <QAbstractButton>
#include <QString>

class QWidget;

namespace viz::app {

enum class DialogButtonLook {
    Red,    // the grey dialog designs: red face, white caption
    Purple, // the purple dialog design: purple face, golden caption
};

// A new push button with the red (or purple) face, a bold caption, the yellow
// caption under the mouse and a light focus outline.
QAbstractButton* MakeDialogButton(QWidget* parent, const QString& caption,
                                  DialogButtonLook look = DialogButtonLook::Red);

} // namespace viz::app
