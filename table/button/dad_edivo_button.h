#pragma once
// TDadEdivoButton: the push button of every window, painted from small skin
// pictures in one of eight colour styles with an optional highlight.

#include "table/button/button_metrics.h"
#include "table/button/button_painter.h"

#include <QPushButton>
#include <functional>

namespace viz::button {

using TColorSB = ColourStyle;

// The state handed to OnDrawButton.
struct TButtonDrawState {
    bool Pressed = false;
    bool Focused = false;
    bool Disabled = false;
};

class TDadEdivoButton : public QPushButton {
public:
    explicit TDadEdivoButton(QWidget* parent = nullptr);
    TDadEdivoButton(const QString& caption, QWidget* parent = nullptr);

    TColorSB ColorSB() const { return look_.ColorSB; }
    void SetColorSB(TColorSB value);
    // Font colour while the mouse is over the button (with LightFont).
    QColor ColorMouse() const { return look_.ColorMouse; }
    void SetColorMouse(const QColor& value);
    bool LightFont() const { return look_.LightFont; }
    void SetLightFont(bool value);
    // A disabled button's caption in 0xC0C0C0.
    bool GrayDis() const { return look_.GrayDis; }
    void SetGrayDis(bool value);
    // Standard height; setting it resizes the control.
    THeightSB HeightSB() const { return heightSB_; }
    void SetHeightSB(THeightSB value);
    // Lightens the face towards white by this percentage.
    int KLightSB() const { return look_.KLightSB; }
    void SetKLightSB(int value);
    bool Kontur() const { return look_.Kontur; }
    void SetKontur(bool value);
    bool Smooth() const { return look_.Smooth; }
    void SetSmooth(bool value);
    // The alternative skins ("Q" pictures) and the focus dots.
    bool Nata() const { return look_.Nata; }
    void SetNata(bool value);

    // The bitmap-button part: glyph, its layout, the caption margin, and the
    // font colour.
    QImage Glyph() const { return look_.Glyph; }
    void SetGlyph(const QImage& glyph);
    TButtonLayout Layout() const { return look_.Layout; }
    void SetLayout(TButtonLayout value);
    int Margin() const { return look_.Margin; }
    void SetMargin(int value);
    QColor FontColor() const { return look_.FontColor; }
    void SetFontColor(const QColor& value);

    bool MouseInside() const { return mouseInside_; }

    // Fired after the mouse-over state changes.
    std::function<void(TDadEdivoButton* sender)> OnMouseEnter;
    std::function<void(TDadEdivoButton* sender)> OnMouseLeave;
    // Fired when the button gains or loses the keyboard focus.
    std::function<void(TDadEdivoButton* sender)> OnEnter;
    std::function<void(TDadEdivoButton* sender)> OnExit;
    // Fired for each character typed while the button has the focus.
    std::function<void(TDadEdivoButton* sender, QChar key)> OnKeyPress;
    // Fired after the face and caption are painted, before the focus mark.
    std::function<void(TDadEdivoButton* sender, QPainter& canvas, const QRect& rect,
                       const TButtonDrawState& state)>
        OnDrawButton;

    // The look of the next paint (tests, previews).
    TButtonLook CurrentLook() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <typename T> void setAndRepaint(T& field, const T& value);

    TButtonLook look_;
    THeightSB heightSB_ = THeightSB::Wxl30;
    bool mouseInside_ = false;
};

} // namespace viz::button
