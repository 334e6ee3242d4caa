// The small flags: expected colours at a few pixels, scaling, and every flag
// of the tables covering its whole rectangle.

#include "app/passport/country_flag.h"
#include "online/profile/country_table.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

namespace viz::passport {
namespace {

QRgb Rgb(std::int32_t value) {
    return static_cast<QRgb>(value) | 0xFF000000u;
}

QRgb Palette(char letter) {
    return Rgb(online::profile::FlagColour(letter));
}

struct TPixel {
    int X;
    int Y;
    char Colour;
};

struct TFlagCase {
    const char* Code;
    const char* Name;
    std::vector<TPixel> Pixels;
};

TEST(CountryFlag, ColoursAtAFewPixels) {
    const TFlagCase cases[] = {
        {"1-001", "Russia", {{7, 1, 'W'}, {7, 6, 'B'}, {7, 10, 'R'}}},
        {"2-019", "Japan", {{7, 6, 'R'}, {1, 1, 'W'}, {12, 10, 'W'}}},
        {"1-010", "Czech Republic", {{1, 6, 'B'}, {12, 2, 'W'}, {12, 9, 'R'}}},
        {"1-040", "Sweden", {{1, 1, 'B'}, {4, 1, 'Y'}, {10, 5, 'Y'}, {10, 9, 'B'}}},
        {"1-020", "Italy", {{2, 6, 'G'}, {7, 6, 'W'}, {12, 6, 'R'}}},
        {"3-034", "United States", {{1, 1, 'N'}, {12, 0, 'R'}, {12, 11, 'R'}}},
        {"4-003", "Brazil", {{1, 1, 'G'}, {7, 6, 'N'}, {7, 2, 'Y'}}},
        {"3-009", "Canada", {{1, 6, 'R'}, {4, 1, 'W'}, {7, 6, 'R'}, {13, 6, 'R'}}},
        {"6-046", "South Africa", {{12, 1, 'R'}, {12, 6, 'G'}, {12, 10, 'B'}, {0, 6, 'K'}}},
        {"1-043", "United Kingdom", {{7, 6, 'R'}, {1, 6, 'R'}, {0, 3, 'N'}}},
        {"6-049", "Tanzania", {{0, 0, 'G'}, {13, 11, 'A'}, {7, 6, 'K'}}},
        {"1-000", "Unknown", {{7, 6, 'E'}, {0, 0, 'F'}, {13, 11, 'F'}}},
    };
    for (const TFlagCase& c : cases) {
        ASSERT_EQ(online::profile::CountryOf(c.Code).English, c.Name);
        const QImage image = FlagImage(c.Code);
        ASSERT_EQ(image.size(), QSize(14, 12));
        for (const TPixel& px : c.Pixels) {
            EXPECT_EQ(image.pixel(px.X, px.Y), Palette(px.Colour))
                << c.Name << " at " << px.X << "," << px.Y;
        }
    }
}

TEST(CountryFlag, DrawnAtATopLeftCornerAndScaled) {
    QImage canvas(40, 30, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        DrawFlag(p, QPoint(3, 2), "1-020"); // Italy at its own size
    }
    EXPECT_EQ(canvas.pixel(3, 2), Palette('G'));
    EXPECT_EQ(canvas.pixel(16, 13), Palette('R'));
    EXPECT_EQ(canvas.pixel(17, 13), qRgb(0, 0, 0)) << "nothing outside the 14 x 12";
    EXPECT_EQ(canvas.pixel(16, 14), qRgb(0, 0, 0));

    const QImage big = FlagImage("1-020", QSize(28, 24));
    EXPECT_EQ(big.pixel(2, 12), Palette('G'));
    EXPECT_EQ(big.pixel(14, 12), Palette('W'));
    EXPECT_EQ(big.pixel(26, 12), Palette('R'));
}

TEST(CountryFlag, AnInvalidCodeGetsTheNeutralFlag) {
    EXPECT_EQ(FlagImage("7-001"), FlagImage("1-000"));
    EXPECT_EQ(FlagImage(""), FlagImage("1-000"));
}

TEST(CountryFlag, EveryRectangularFlagCoversItsWholeRectangle) {
    for (int c = 1; c <= online::profile::kContinentCount; ++c) {
        const auto list = online::profile::ContinentCountries(c);
        for (const online::profile::TCountry& country : list) {
            if (country.Flag.Stripes.empty()) {
                continue; // Nepal's pennants leave their background
            }
            const QImage image = FlagImage(country.Flag);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ASSERT_EQ(qAlpha(image.pixel(x, y)), 255)
                        << country.English << " at " << x << "," << y;
                }
            }
        }
    }
}

} // namespace
} // namespace viz::passport

namespace viz::passport {
namespace {

// A sheet of every flag, at its own size and three times larger, kept under
// the build folder for review.
TEST(CountryFlag, SheetOfAllFlags) {
    constexpr int kColumns = 8;
    constexpr int kCellW = 190;
    constexpr int kCellH = 44;
    int rows = 0;
    for (int c = 1; c <= online::profile::kContinentCount; ++c) {
        rows += (static_cast<int>(online::profile::ContinentCountries(c).size()) + kColumns - 1) /
                    kColumns +
                1;
    }
    QImage sheet(kColumns * kCellW, rows * kCellH, QImage::Format_RGB32);
    sheet.fill(QColor(230, 230, 230));
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    p.setFont(font);
    int row = 0;
    for (int c = 1; c <= online::profile::kContinentCount; ++c) {
        const auto list = online::profile::ContinentCountries(c);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int x = static_cast<int>(i % kColumns) * kCellW;
            const int y = (row + static_cast<int>(i / kColumns)) * kCellH;
            const std::string code = online::profile::FormatCountryCode({c, static_cast<int>(i)});
            DrawFlag(p, QPoint(x + 4, y + 4), code);
            DrawFlag(p, QRect(x + 22, y + 4, 42, 36), code);
            p.setPen(Qt::black);
            p.drawText(QRect(x + 68, y + 4, kCellW - 70, 36), Qt::AlignVCenter | Qt::TextWordWrap,
                       QString::fromStdString(code) + " " +
                           QString::fromUtf8(list[i].English.data(),
                                             static_cast<qsizetype>(list[i].English.size())));
        }
        row += (static_cast<int>(list.size()) + kColumns - 1) / kColumns + 1;
    }
    p.end();
    const QString dir = VIZ_SCREENSHOT_DIR;
    QDir().mkpath(dir);
    EXPECT_TRUE(sheet.save(dir + "/flags.png"));
}

} // namespace
} // namespace viz::passport
