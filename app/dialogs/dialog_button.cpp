#include "app/dialogs/dialog_button.h"

#include <QPushButton>

namespace viz::app {
namespace {

// Faces after the 30-pixel gradient of the red button skin: a dark rim, a
// light band at the top, the darker middle and the bright red bottom.
constexpr const char* kRedSheet = R"(
QPushButton {
  color: #ffffff; font-weight: bold;
  border: 1px solid #800000; border-radius: 8px; padding: 2px 10px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #e8adad, stop:0.45 #b05050, stop:0.5 #982424, stop:0.53 #880000, stop:1 #ee0000);
}
QPushButton:hover { color: #ffff00; }
QPushButton:focus { border: 2px solid #ffc8c8; }
QPushButton:pressed { padding: 3px 9px 1px 11px; }
QPushButton:disabled { color: #c0c0c0; }
)";

// The same skin in the purple design's colours (red r becomes 0.7 r, 0, r).
constexpr const char* kPurpleSheet = R"(
QPushButton {
  color: #c8af32; font-weight: bold;
  border: 1px solid #590080; border-radius: 8px; padding: 2px 10px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #a200e8, stop:0.45 #7b00b0, stop:0.5 #6a0098, stop:0.53 #5f0088, stop:1 #a600ee);
}
QPushButton:hover { color: #ffff00; }
QPushButton:focus { border: 2px solid #c8af32; }
QPushButton:pressed { padding: 3px 9px 1px 11px; }
QPushButton:disabled { color: #c0c0c0; }
)";

} // namespace

QAbstractButton* MakeDialogButton(QWidget* parent, const QString& caption, DialogButtonLook look) {
    auto* button = new QPushButton(caption, parent);
    button->setStyleSheet(
        QString::fromLatin1(look == DialogButtonLook::Purple ? kPurpleSheet : kRedSheet));
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace viz::app
