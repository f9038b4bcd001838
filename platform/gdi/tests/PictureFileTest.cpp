// Picture files: BMP and JPEG read into pictures, and every damaged or cut-off file refused.
// The test pictures in tests/data/pictures: ramp.jpg and ramp-progressive.jpg were written by
// libjpeg-turbo 2.1 at quality 90 (baseline, and jpeg_simple_progression) from an 8 × 4 picture
// whose pixel (x, y) is red 255 − 32x, green 60y, blue 32x; rgb3x2.bmp is a 24-bit BMP laid out by
// hand, top row red, green, blue, bottom row white, grey 128, black.
#include "platform/gdi/PictureFile.h"
#include "platform/gdi/Dib.h"
#include "platform/tests/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
std::vector<std::uint8_t> Bytes(const char* pszName)
{
    std::ifstream in(TestDataFolder("platform/gdi") / "pictures" / pszName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// JPEG is lossy: a channel may be off by a few steps.
bool Nahe(COLORREF ist, int r, int g, int b)
{
    constexpr int kToleranz = 12;
    return std::abs(GetRValue(ist) - r) <= kToleranz && std::abs(GetGValue(ist) - g) <= kToleranz &&
           std::abs(GetBValue(ist) - b) <= kToleranz;
}
} // namespace

TEST(PictureFiles, JpegBaselineAndProgressiveGiveTheirPixels)
{
    for (const char* pszName : {"ramp.jpg", "ramp-progressive.jpg"})
    {
        SCOPED_TRACE(pszName);
        const auto pBild = PictureFileToSurface(Bytes(pszName));
        ASSERT_TRUE(pBild);
        EXPECT_EQ(pBild->width, 8);
        EXPECT_EQ(pBild->height, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_TRUE(Nahe(pBild->At(x, y), 255 - 32 * x, 60 * y, 32 * x)) << x << "," << y;
    }
}

TEST(PictureFiles, BmpGivesItsPixelsTopRowFirst)
{
    const auto pBild = PictureFileToSurface(Bytes("rgb3x2.bmp"));
    ASSERT_TRUE(pBild);
    ASSERT_EQ(pBild->width, 3);
    ASSERT_EQ(pBild->height, 2);
    const std::vector<COLORREF> erwartet{RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(0, 0, 255),
                                         RGB(255, 255, 255), RGB(128, 128, 128), RGB(0, 0, 0)};
    EXPECT_EQ(pBild->pixels, erwartet);
}

// A file cut anywhere, even inside the end marker, gives no picture and no crash.
TEST(PictureFiles, EveryTruncationIsRefused)
{
    for (const char* pszName : {"ramp.jpg", "ramp-progressive.jpg", "rgb3x2.bmp"})
    {
        const std::vector<std::uint8_t> ganz = Bytes(pszName);
        ASSERT_FALSE(ganz.empty()) << pszName;
        for (size_t n = 0; n < ganz.size(); ++n)
            EXPECT_FALSE(PictureFileToSurface(std::span(ganz.data(), n))) << pszName << " cut at " << n;
    }
}

// A header claiming the largest picture over a few hundred bytes of data fails when the data runs
// out, without first taking memory for the whole picture.
TEST(PictureFiles, JpegClaimingAHugePictureFailsWhenItsDataEnds)
{
    std::vector<std::uint8_t> bytes = Bytes("ramp.jpg");
    bool bGefunden = false;
    for (size_t i = 0; i + 8 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) // start of frame: length, precision, height, width
        {
            bytes[i + 5] = bytes[i + 7] = 0xFF;
            bytes[i + 6] = bytes[i + 8] = 0xDC;
            bGefunden = true;
            break;
        }
    ASSERT_TRUE(bGefunden);
    EXPECT_FALSE(JpegFileToSurface(bytes));
}

TEST(PictureFiles, OtherBytesAreNoPicture)
{
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_FALSE(PictureFileToSurface(png));
    EXPECT_FALSE(PictureFileToSurface({}));
    // A BMP signature over JPEG bytes is read as neither.
    std::vector<std::uint8_t> bytes = Bytes("ramp.jpg");
    bytes[0] = 'B';
    bytes[1] = 'M';
    EXPECT_FALSE(PictureFileToSurface(bytes));
}
