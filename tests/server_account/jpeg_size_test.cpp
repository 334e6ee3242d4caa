/*
 * Checks that JpegPictureSize reads the width and height from a picture's frame header, and gives
 * nothing for input that is not one well-formed picture with 8-bit samples. Real pictures come
 * from the test picture writer. Minimal builds the smallest marker sequence by hand, so each
 * refusal can change one field. A seeded run of cut and overwritten pictures checks that damaged
 * input ends in an answer whose sizes, when given, are positive.
 */
#include "server/account/jpeg_size.h"
#include "test_pictures.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace viz::server::account {
namespace {

using test::MakeJpeg;

// A picture of the smallest form: SOI, a frame header, a scan, EOI.
std::string Minimal(unsigned sof, int width, int height, int precision = 8, int components = 3) {
    std::string bytes = "\xFF\xD8";
    // The frame header's length counts its own two bytes, the precision, both sizes and the
    // component count (8 bytes), plus 3 per component: 17 for three components.
    const int length = 8 + 3 * components;
    bytes += "\xFF";
    bytes += static_cast<char>(sof);
    // Length and sizes are written high byte first; for example, 250 becomes 0x00 then 0xFA.
    bytes += static_cast<char>(length >> 8);
    bytes += static_cast<char>(length & 0xFF);
    bytes += static_cast<char>(precision);
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xFF);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xFF);
    bytes += static_cast<char>(components);
    for (int i = 0; i < components; ++i) {
        // Each component takes its id counting from 1, sampling factors 0x11 and table 0.
        bytes += std::string{static_cast<char>(i + 1), 0x11, 0};
    }
    // A start-of-scan segment of length 8, then scan data, then the end marker.
    bytes += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    bytes += "scan";
    return bytes + "\xFF\xD9";
}

TEST(JpegSize, ReadsThePictureSizeOfRealPictures) {
    // 251 gives an odd height and 1x1 the smallest picture.
    for (const auto& [width, height] : {std::pair{200, 250}, {200, 251}, {1, 1}, {640, 480}}) {
        const auto size = JpegPictureSize(MakeJpeg(width, height));
        ASSERT_TRUE(size) << width << "x" << height;
        EXPECT_EQ(size->Width, width);
        EXPECT_EQ(size->Height, height);
    }
    // Marker 0xC2 frames a progressive picture, which is read like a baseline one; a single
    // component is accepted as well as three.
    const auto progressive = JpegPictureSize(Minimal(0xC2, 200, 250, 8, 1));
    ASSERT_TRUE(progressive);
    EXPECT_EQ(progressive->Width, 200);
    // Padding to 130,000 bytes puts several application segments of up to 60,000 bytes before the
    // frame header, so long segments must be skipped.
    const auto padded = JpegPictureSize(test::PaddedJpeg(MakeJpeg(200, 250), 130'000));
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded->Height, 250);
}

TEST(JpegSize, RefusesWhatIsNotOnePicture) {
    const std::string good = MakeJpeg(200, 250);
    // The PNG signature and the start of its header chunk, which open no JPEG.
    const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"empty", ""},
        {"a PNG", png},
        {"start marker only", "\xFF\xD8"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no end marker", good.substr(0, good.size() - 2)},
        {"no frame header", std::string("\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9", 8)},
        {"12-bit samples", Minimal(0xC0, 200, 250, 12)},
        {"two components", Minimal(0xC0, 200, 250, 8, 2)},
        {"zero height", Minimal(0xC0, 200, 0)},
        {"a table marker is no frame", Minimal(0xC4, 200, 250)},
        {"a segment running past the end",
         std::string("\xFF\xD8\xFF\xE0\xFF\xFF\x00\x00\xFF\xD9", 10)},
        {"a segment length below 2", std::string("\xFF\xD8\xFF\xE0\x00\x01\xFF\xD9", 8)},
        {"junk between segments", "\xFF\xD8xx" + good.substr(2)},
        {"two frame headers",
         Minimal(0xC0, 200, 250).insert(2, Minimal(0xC0, 200, 250).substr(2, 19))},
    };
    for (const auto& c : cases) {
        // Every case must give no size.
        EXPECT_EQ(JpegPictureSize(c.Bytes).has_value(), false) << c.Name;
    }
}

// Damaged pictures of every kind end in an answer, never a crash or a hang.
TEST(JpegSize, SurvivesDamagedBytes) {
    const std::string good = MakeJpeg(200, 250);
    // A fixed seed, so a failing round replays.
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        // Each round keeps a prefix of anywhere from none to all of the bytes, overwrites up to
        // seven of them, and half the time appends an end marker again.
        std::string bytes = good.substr(0, random() % (good.size() + 1));
        for (int flips = random() % 8; flips > 0 && !bytes.empty(); --flips) {
            bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        if (random() % 2 == 0) {
            bytes += "\xFF\xD9";
        }
        const auto size = JpegPictureSize(bytes);
        // Damage may leave a readable frame header, so a size is allowed, but never a zero one.
        if (size) {
            EXPECT_GT(size->Width, 0);
            EXPECT_GT(size->Height, 0);
        }
    }
}

} // namespace
} // namespace viz::server::account
