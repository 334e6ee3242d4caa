#pragma once
// The look shared by the results windows: the grey dialog designs 1..3 (a
// header picture over a red rule) and the "Purple" design (the window's
// background picture from "VizIZerov1.dll"), their fonts, buttons, cursors
// and animated pictures.

#include "app/windows/window_context.h"
#include "table/resource_access.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

class QAbstractButton;
class QLabel;
class QPainter;

namespace viz::windows {

inline constexpr std::string_view kWindowArtPack = "VizIZerov1.dll";

enum class TDialogStyle { Grey1, Grey2, Grey3, Purple };

struct TDialogArt {
    TDialogStyle Style = TDialogStyle::Grey2;
    QImage Background; // purple: "GForm" + W
    QImage Title;      // purple: "GForm" + W + language suffix; grey 1: the title picture
    QImage Icon;       // purple: "GIcon48" + W
};

// The design the settings ask for.
TDialogStyle RequestedStyle(const storage::TSettings& settings);

// Loads the artwork of window `windowName` (W of "GForm" + W) for the
// requested design. When the pack picture the design needs cannot be loaded
// the dialogs fall back to grey design 2: PurpleDialogs off, DialogDesign 2,
// and the missing-file message for the pack. `greyTitle` names the title
// picture of grey design 1.
TDialogArt LoadDialogArt(TWindowContext& context, std::string_view windowName,
                         std::string_view greyTitle);

// Height of the header band: 50, 65, 120 for grey designs 1..3, 65 purple.
int HeaderHeight(TDialogStyle style);

// The header of a grey design across `width`: the title picture (design 1),
// a banner (design 2) or a ribbon (design 3) with the caption, and the red
// rule under it, in a band of `bandHeight` (0: the design's own height).
void PaintGreyHeader(QPainter& p, const TWindowContext& context, const TDialogArt& art, int width,
                     const QString& caption, int bandHeight = 0);

// The purple design's icon and title picture (or the caption in yellow
// when the pack has no title picture) across the top 65 pixels.
void PaintPurpleHeader(QPainter& p, const TWindowContext& context, const TDialogArt& art, int width,
                       const QString& caption);

// Purple background stretched over the client area.
void PaintPurpleBackground(QPainter& p, const TDialogArt& art, const QRect& client);

// FontSmall, FontLarge and FontSpecial1 at a text height, with the font scale.
QFont SmallFont(const storage::TSettings& settings, double height, bool bold = false);
QFont LargeFont(const storage::TSettings& settings, double height, bool bold = false);
QFont Special1Font(const storage::TSettings& settings, double height, bool bold = false);

// Every button of these windows comes from here: the owner-drawn button
// with the NewButtons look.
QAbstractButton* MakeWindowButton(QWidget* parent, const QString& caption,
                                  const storage::TSettings& settings, bool purple);

// The program's red cursors on the window when OwnCursor is on.
void ApplyWindowCursors(QWidget* window, const TWindowContext& context);

// A picture of the program's own resources, or of the artwork pack.
QImage BuiltinPicture(const TWindowContext& context, std::string_view name);
QImage PackPicture(const TWindowContext& context, std::string_view name);

// An animated GIF shown in `rect` (scaled to it). With `animate` off the
// picture stands at `stillFrame`; `stopAt` >= 0 plays once and stops there.
class TAnimatedPicture {
public:
    TAnimatedPicture(QWidget* parent, const QRect& rect);
    ~TAnimatedPicture();
    bool Load(const TWindowContext& context, std::string_view name, std::string_view pack);
    void Start(bool animate, int stillFrame = 0, int stopAt = -1);
    QLabel* Label() const { return label_; }
    int CurrentFrame() const;

private:
    QLabel* label_;
    table::TGifAnimation gif_;
};

// The dialog base: background and header in the window's design, the
// caption, Esc and "Ok" closing it.
class TArtDialog : public QDialog {
public:
    TArtDialog(TWindowContext& context, std::string_view windowName, std::string_view greyTitle,
               QWidget* parent);
    ~TArtDialog() override;

    const TDialogArt& Art() const { return art_; }
    bool Purple() const { return art_.Style == TDialogStyle::Purple; }
    QAbstractButton* OkButton() const { return okButton_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Drawn over the background and header.
    virtual void PaintContent(QPainter& p) = 0;
    // The caption drawn into the grey header.
    virtual QString HeaderCaption() const { return windowTitle(); }
    // The height of the grey header band.
    virtual int HeaderBandHeight() const { return HeaderHeight(art_.Style); }
    void AddOkButton(const QRect& rect);
    TAnimatedPicture* AddAnimation(const QRect& rect, std::string_view name,
                                   std::string_view pack = {});
    QString Word(int row) const;

    TWindowContext& context_;
    TDialogArt art_;

private:
    void okClick();
    QAbstractButton* okButton_ = nullptr;
    std::vector<std::unique_ptr<TAnimatedPicture>> animations_;
};

} // namespace viz::windows
