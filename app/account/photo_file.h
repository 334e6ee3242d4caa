#pragma once
// The player's own picture as the contact-card window takes it from a file:
// a JPEG of exactly 200 x 250 goes as it is; a larger picture of any format
// Qt reads is offered cut to the 4:5 shape around its middle, scaled down to
// 200 x 250 and encoded as a JPEG of at most 48 KiB; anything else is
// refused.

#include <QByteArray>
#include <QImage>

namespace viz::account {

inline constexpr qsizetype kMaxPhotoJpegBytes = 48 * 1024;

enum class PhotoVerdict {
    Ready,    // a 200 x 250 picture, ready to upload
    Scalable, // larger: ready once the player agrees to the scaled copy
    Refused,  // not a picture, or smaller than 200 x 250
};

struct TPhotoChoice {
    PhotoVerdict Verdict = PhotoVerdict::Refused;
    QImage Picture;  // 200 x 250 (Ready, Scalable)
    QByteArray Jpeg; // the bytes to upload (Ready, Scalable)
};

// Judges the bytes of a chosen file.
TPhotoChoice ChoosePhoto(const QByteArray& fileBytes);

// The picture cut to 4:5 around its middle and scaled to 200 x 250.
QImage FitPhoto(const QImage& picture);

// A JPEG of the picture, at the best quality that keeps it within 48 KiB.
QByteArray EncodePhotoJpeg(const QImage& picture);

} // namespace viz::account
