/*
 * A single factory for dialog push buttons: each is a TDadEdivoButton whose colour scheme, caption
 * colour, hover colour and skin flag follow the requested look. Auto-default is switched off, so
 * focus alone never makes a button the one Enter presses.
 */
#include "app/dialogs/dialog_button.h"

#include "table/button/dad_edivo_button.h"
#include "table/render/pictures.h"

namespace viz::app {

QAbstractButton* MakeDialogButton(QWidget* parent, const QString& caption, DialogButtonLook look,
                                  bool newButtons) {
    auto* button = new button::TDadEdivoButton(caption, parent);
    const bool purple = look == DialogButtonLook::Purple;
    button->SetColorSB(purple ? button::TColorSB::DadEdivo : button::TColorSB::WxlRed);
    button->SetFontColor(purple ? table::ColorRef(0x32AFC8) : QColor(Qt::white));
    button->SetColorMouse(table::ColorRef(0x00FFFF));
    button->SetLightFont(true);
    button->SetGrayDis(true);
    button->SetNata(newButtons);
    button->setAutoDefault(false);
    return button;
}

} // namespace viz::app
