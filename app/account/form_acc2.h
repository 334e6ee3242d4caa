#pragma once
// TFAcc2, the contact-card window: the fourteen lines of the signed-in
// player's card, which other club members can see, and his picture.
// "Update info" saves the card and reads it back; a click on the picture
// chooses a new one from a file, and "Refresh photo" uploads it.

#include "app/account/account_window.h"
#include "app/account/photo_file.h"
#include "app/windows/dialog_art.h"
#include "online/account/account_records.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <string>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace viz::account {

// The card as it is sent: "$" and "~" separate the service's fields, so
// they become blanks.
online::account::TInfo14 CleanContactCard(online::account::TInfo14 card);

// The fourteen texts of a card in their order.
std::array<std::string*, 14> CardFields(online::account::TInfo14& card);

class TFAcc2 : public windows::TArtDialog {
public:
    TFAcc2(TAccountContext& context, QWidget* parent = nullptr);

    // Asks for a picture file; an empty path: none chosen. Empty: a file
    // dialog.
    std::function<QString()> ChoosePicture;

    QLineEdit* Edit(int field) const { return edits_[static_cast<std::size_t>(field)]; }
    QAbstractButton* UpdateInfoButton() const { return updateInfo_; }
    QAbstractButton* RefreshPhotoButton() const { return refreshPhoto_; }
    QLabel* PictureFrame() const { return picture_; }
    // The picture in the frame and the bytes "Refresh photo" would upload.
    const QImage& ShownPicture() const { return shown_; }
    const QByteArray& PendingJpeg() const { return pendingJpeg_; }

    void UpdateInfoClick();
    void PictureClick();
    void RefreshPhotoClick();

protected:
    void PaintContent(QPainter& p) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillFields(const online::account::TInfo14& card);
    online::account::TInfo14 TypedCard() const;
    void ShowPicture(const QImage& picture);
    void LoadOwnPicture();
    void Message(const QString& text);
    bool Ask(const QString& text);
    void PlaySound(const char* name);
    void Salute();

    TAccountContext& account_;
    std::array<QLineEdit*, 14> edits_{};
    QAbstractButton* updateInfo_ = nullptr;
    QAbstractButton* refreshPhoto_ = nullptr;
    QLabel* picture_ = nullptr;
    QImage shown_;
    QByteArray pendingJpeg_;
    int top_ = 0;
    bool filling_ = false;
};

} // namespace viz::account
