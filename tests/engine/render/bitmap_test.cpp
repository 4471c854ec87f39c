/*
 * Encodes one small two-coloured image as PNG and JPEG and decodes it again, then cuts or alters
 * the encoded bytes and expects a FormatException instead of a picture.
 */
#include "engine/render/bitmap.h"

#include "support/drawing_fixture.h"

namespace Tovra {
namespace {

constexpr Color Orange{1, 0.5f, 0, 1};

/// Orange, with a half-transparent blue lower half.
Bitmap TwoHalves() {
    Bitmap bitmap(16, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) bitmap.SetPixel(x, y, y < 16 ? Orange : Color{0, 0, 1, 0.5f});
    }
    return bitmap;
}

TEST(Bitmap, SurvivesBothFormats) {
    const Bitmap original = TwoHalves();
    // PNG must return the bytes exactly, including the half-transparent alpha. JPEG loses detail,
    // so below only the size and a pixel well away from the colour border are compared.
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(original.EncodePng()).Data(), original.Data()));

    const Bitmap photo = Bitmap::Decode(original.EncodeJpeg(95));
    EXPECT_EQ(photo.Height(), 32);
    EXPECT_THAT(photo.Pixel(3, 3), IsColor(Orange));
    EXPECT_LT(original.EncodeJpeg(5).size(), original.EncodeJpeg(100).size());
}

TEST(Bitmap, RefusesDamagedFiles) {
    for (const Bytes& file : {TwoHalves().EncodePng(), TwoHalves().EncodeJpeg(90)}) {
        // The cuts leave nothing, a broken signature, part of the headers, and a file lacking just
        // its tail.
        for (const size_t size : {size_t{0}, size_t{3}, size_t{20}, file.size() - 20}) {
            EXPECT_THROW(Bitmap::Decode(std::span(file).first(size)), FormatException) << size;
        }
    }
}

TEST(Bitmap, RefusesASizeThatTheFileCannotHold) {
    Bytes file = TwoHalves().EncodeJpeg(90);
    // FF C0 opens the JPEG frame header. Height starts five bytes after the marker's beginning and
    // width seven, high byte first, so a height of 32 becomes 0x1F20, or 7968.
    const auto frame = std::ranges::search(file, Bytes{0xFF, 0xC0}).begin();
    frame[5] = frame[7] = 0x1F;
    EXPECT_THAT([&] { Bitmap::Decode(file); },
                testing::ThrowsMessage<FormatException>(testing::HasSubstr("cannot hold")));
}

}  // namespace
}  // namespace Tovra
