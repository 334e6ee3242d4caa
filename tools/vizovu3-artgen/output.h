#pragma once
// Where the generator's pictures and sounds go: a folder tree TYPE/NAME.ext
// that vizovu3-pack turns into the program's resource pack. Every item is
// also remembered for the contact sheets.

#include <QImage>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct SheetItem {
    QString name;
    QString group;
    QImage image;
};

class Output {
public:
    explicit Output(QString root) : root_(std::move(root)) {}

    // RT_RCDATA PNG; `rgbOnly` stores a 24-bit PNG (colour type 2).
    void png(const QString& group, const QString& name, const QImage& image, bool rgbOnly = false);
    // RT_BITMAP, 256 colours.
    void bitmap(const QString& group, const QString& name, const QImage& image);
    void jpeg(const QString& group, const QString& name, const QImage& image);
    // Animated GIF; delays in hundredths of a second.
    void gif(const QString& group, const QString& name, const std::vector<QImage>& frames,
             int delay);
    void rcdata(const QString& name, const QString& extension,
                const std::vector<std::uint8_t>& bytes);

    const std::vector<SheetItem>& items() const { return items_; }
    bool failed() const { return failed_; }

private:
    bool writeFile(const QString& folder, const QString& file, const QByteArray& bytes);

    QString root_;
    std::vector<SheetItem> items_;
    bool failed_ = false;
};

} // namespace artgen
