/*
 * Turns the bytes of a chosen file into a picture of kPictureWidth x kPictureHeight and the JPEG
 * to upload. ChoosePhoto decodes the bytes and refuses a picture smaller than that size. It keeps
 * an exact-size JPEG within kMaxPhotoJpegBytes byte for byte. Any other picture goes through
 * FitPhoto and then EncodePhotoJpeg, and empty encoded bytes end in a refusal.
 */
#include "app/account/photo_file.h"

#include "app/account/player_pictures.h"

#include <QBuffer>

namespace viz::account {

QImage FitPhoto(const QImage& picture) {
    const int w = picture.width();
    const int h = picture.height();
    // Cut the wider side so that width : height is 200 : 250.
    QRect cut(0, 0, w, h);
    // The products are taken in 64 bits so that large sides cannot overflow. For example, a 1000 x
    // 1000 picture against 200 x 250 gives 1000*250 > 1000*200, so the width is cut to 800
    // starting at x = 100.
    if (static_cast<qint64>(w) * kPictureHeight > static_cast<qint64>(h) * kPictureWidth) {
        const int width = static_cast<int>(static_cast<qint64>(h) * kPictureWidth / kPictureHeight);
        cut = QRect((w - width) / 2, 0, width, h);
    } else {
        const int height =
            static_cast<int>(static_cast<qint64>(w) * kPictureHeight / kPictureWidth);
        cut = QRect(0, (h - height) / 2, w, height);
    }
    // Converting to RGB32 drops any alpha before the JPEG step; the scaling runs only when the cut
    // is not already the target size.
    QImage fitted = picture.copy(cut).convertToFormat(QImage::Format_RGB32);
    if (fitted.size() != QSize(kPictureWidth, kPictureHeight)) {
        fitted = fitted.scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    }
    return fitted;
}

QByteArray EncodePhotoJpeg(const QImage& picture) {
    QByteArray jpeg;
    // Tries qualities 92, 84 and so on down to 20, ten tries in all, and returns the first result
    // within the limit. A save failure gives empty bytes.
    for (int quality = 92; quality >= 20; quality -= 8) {
        jpeg.clear();
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "JPG", quality)) {
            return {};
        }
        if (jpeg.size() <= kMaxPhotoJpegBytes) {
            return jpeg;
        }
    }
    return jpeg.size() <= kMaxPhotoJpegBytes ? jpeg : QByteArray();
}

TPhotoChoice ChoosePhoto(const QByteArray& fileBytes) {
    TPhotoChoice choice;
    QByteArray format;
    const std::optional<QImage> image = DecodePicture(fileBytes, &format);
    // A picture smaller than the target on either side is refused, because pictures are never
    // scaled up.
    if (!image || image->width() < kPictureWidth || image->height() < kPictureHeight) {
        return choice;
    }
    const bool exact = image->size() == QSize(kPictureWidth, kPictureHeight);
    if (exact && format == "jpeg" && fileBytes.size() <= kMaxPhotoJpegBytes) {
        choice.Verdict = PhotoVerdict::Ready;
        choice.Picture = *image;
        choice.Jpeg = fileBytes;
        return choice;
    }
    choice.Picture = FitPhoto(*image);
    choice.Jpeg = EncodePhotoJpeg(choice.Picture);
    // Returning a default choice refuses the picture, with neither picture nor bytes.
    if (choice.Jpeg.isEmpty()) {
        return {};
    }
    // The right size in another format (or a JPEG too big to send) is
    // re-encoded without asking: nothing of the picture changes.
    choice.Verdict = exact ? PhotoVerdict::Ready : PhotoVerdict::Scalable;
    return choice;
}

} // namespace viz::account
