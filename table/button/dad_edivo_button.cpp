/*
 * A push button that paints itself through the button painter. Look settings are kept in `look_`
 * and changed through setters that repaint only on a real change. At paint time, CurrentLook adds
 * the widget's size, text, font, hover, pressed, enabled and focus state. The event handlers
 * repaint on the state changes the look depends on, then call the optional On... callbacks.
 */
#include "table/button/dad_edivo_button.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace viz::button {

TDadEdivoButton::TDadEdivoButton(QWidget* parent) : QPushButton(parent) {
    // Needed for enterEvent and leaveEvent, which drive the mouse-inside caption colour.
    setAttribute(Qt::WA_Hover);
    // The same 100 × 30 as the TButtonLook defaults.
    resize(100, 30);
}

TDadEdivoButton::TDadEdivoButton(const QString& caption, QWidget* parent)
    : TDadEdivoButton(parent) {
    setText(caption);
}

template <typename T> void TDadEdivoButton::setAndRepaint(T& field, const T& value) {
    // Equal values return early, so setting the same value again does no repaint.
    if (field == value) {
        return;
    }
    field = value;
    update();
}

void TDadEdivoButton::SetColorSB(TColorSB value) {
    setAndRepaint(look_.ColorSB, value);
}
void TDadEdivoButton::SetColorMouse(const QColor& value) {
    setAndRepaint(look_.ColorMouse, value);
}
void TDadEdivoButton::SetLightFont(bool value) {
    setAndRepaint(look_.LightFont, value);
}
void TDadEdivoButton::SetGrayDis(bool value) {
    setAndRepaint(look_.GrayDis, value);
}
void TDadEdivoButton::SetKLightSB(int value) {
    // The highlight is held to 0..255: −5 becomes 0 and 300 becomes 255.
    setAndRepaint(look_.KLightSB, std::clamp(value, 0, 255)); // a byte
}
void TDadEdivoButton::SetKontur(bool value) {
    setAndRepaint(look_.Kontur, value);
}
void TDadEdivoButton::SetSmooth(bool value) {
    setAndRepaint(look_.Smooth, value);
}
void TDadEdivoButton::SetNata(bool value) {
    setAndRepaint(look_.Nata, value);
}
void TDadEdivoButton::SetLayout(TButtonLayout value) {
    setAndRepaint(look_.Layout, value);
}
void TDadEdivoButton::SetMargin(int value) {
    setAndRepaint(look_.Margin, value);
}
void TDadEdivoButton::SetFontColor(const QColor& value) {
    setAndRepaint(look_.FontColor, value);
}

void TDadEdivoButton::SetGlyph(const QImage& glyph) {
    look_.Glyph = glyph;
    update();
}

void TDadEdivoButton::SetHeightSB(THeightSB value) {
    heightSB_ = value;
    // heightSB_ also fixes the height that sizeHint reports.
    resize(width(), StandardHeight(value));
    update();
}

TButtonLook TDadEdivoButton::CurrentLook() const {
    TButtonLook look = look_;
    look.Width = width();
    look.Height = height();
    look.Caption = text();
    look.Font = font();
    look.MouseInside = mouseInside_;
    look.Pressed = isDown();
    look.Enabled = isEnabled();
    // The focus flag of the state together with the default-or-focused flag:
    // the button holding the keyboard focus.
    look.Focused = hasFocus();
    return look;
}

void TDadEdivoButton::paintEvent(QPaintEvent*) {
    const TButtonLook look = CurrentLook();
    QPainter painter(this);
    PaintButtonFaceAndCaption(painter, look);
    if (OnDrawButton) {
        // The hook paints after the face and caption but before the focus mark, so the mark stays
        // on top. The third flag is true for a disabled button.
        OnDrawButton(this, painter, rect(), {look.Pressed, look.Focused, !look.Enabled});
    }
    PaintFocusMark(painter, look);
}

void TDadEdivoButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    mouseInside_ = true;
    update();
    if (OnMouseEnter) {
        OnMouseEnter(this);
    }
}

void TDadEdivoButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    mouseInside_ = false;
    update();
    if (OnMouseLeave) {
        OnMouseLeave(this);
    }
}

void TDadEdivoButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // The greyed caption and the caption font both depend on these states.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
        update();
    }
}

void TDadEdivoButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    update();
    if (OnEnter) {
        OnEnter(this);
    }
}

void TDadEdivoButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    update();
    if (OnExit) {
        OnExit(this);
    }
}

void TDadEdivoButton::keyPressEvent(QKeyEvent* event) {
    QPushButton::keyPressEvent(event);
    if (OnKeyPress) {
        // Called once per printable character of the key's text, after the base class has handled
        // the key.
        for (const QChar key : event->text()) {
            if (key.isPrint()) {
                OnKeyPress(this, key);
            }
        }
    }
}

QSize TDadEdivoButton::sizeHint() const {
    const int h = StandardHeight(heightSB_);
    const int q = CapWidth(h);
    // Uses the standard height from SetHeightSB, not the current height. Example: a 60-pixel text
    // at the 30-pixel height gives 60 + 16 + 24 = 100, which is also the floor. A glyph adds its
    // width plus 15.
    int w = fontMetrics().horizontalAdvance(text()) + 2 * q + 24;
    if (!look_.Glyph.isNull()) {
        w += look_.Glyph.width() + GlyphOffset(HeightClass(h), q);
    }
    return {std::max(w, 100), h};
}

QSize TDadEdivoButton::minimumSizeHint() const {
    // Room for both caps and four pixels more; at 30 pixels high that is 20 wide.
    return {2 * CapWidth(height()) + 4, 20};
}

} // namespace viz::button
