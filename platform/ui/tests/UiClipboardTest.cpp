// The clipboard carries text in Windows-1252 with CR LF line ends and pictures as packed
// device-independent bitmaps, through the system's clipboard.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/gdi/Dib.h"
#include "platform/ui/Clipboard.h"

#include <cstring>

namespace
{
class UiClipboard : public UiTest
{
protected:
    // The toolkit's clipboard is left empty: what it still offers when the program ends is lost
    // with it if another program on the shared display took the selection meanwhile.
    void TearDown() override
    {
        if (!IsSkipped() && OpenClipboard(nullptr))
        {
            EmptyClipboard();
            CloseClipboard();
        }
        UiTest::TearDown();
    }

    static HGLOBAL Block(const void* pData, size_t nSize)
    {
        HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, nSize);
        std::memcpy(GlobalLock(hMem), pData, nSize);
        GlobalUnlock(hMem);
        return hMem;
    }
};

TEST_F(UiClipboard, TextRoundTrip)
{
    const char text[] = "Pfette \xE4\r\nSparren"; // a-umlaut in Windows-1252
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)); // one opener at a time
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_NE(SetClipboardData(CF_TEXT, Block(text, sizeof text)), nullptr);
    ASSERT_TRUE(CloseClipboard());

    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE hText = GetClipboardData(CF_TEXT);
    ASSERT_NE(hText, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(hText)), text);
    EXPECT_EQ(GetClipboardData(99), nullptr);
    CloseClipboard();
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr); // closed
}

TEST_F(UiClipboard, PictureRoundTrip)
{
    RasterSurface picture(3, 2, false);
    const COLORREF colors[6] = {RGB(255, 0, 0), RGB(0, 255, 0),     RGB(0, 0, 255),
                                RGB(1, 2, 3),   RGB(250, 251, 252), RGB(0, 0, 0)};
    std::copy(std::begin(colors), std::end(colors), picture.pixels.begin());
    const std::vector<std::uint8_t> dib = SurfaceToDib(picture);
    ASSERT_EQ(dib.size(), 40u + 2 * 12); // rows of 9 bytes padded to 12

    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_NE(SetClipboardData(CF_DIB, Block(dib.data(), dib.size())), nullptr);
    ASSERT_TRUE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE hDib = GetClipboardData(CF_DIB);
    ASSERT_NE(hDib, nullptr);
    const auto* pBytes = static_cast<const std::uint8_t*>(GlobalLock(hDib));
    const std::shared_ptr<RasterSurface> back = DibToSurface({pBytes, GlobalSize(hDib)});
    CloseClipboard();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, picture.pixels);
}
} // namespace

// Packed bitmaps read back what was written, and damaged ones are refused, never followed.
TEST(Dib, ReadsWhatItWritesAndRefusesDamage)
{
    RasterSurface picture(5, 3, false);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = RGB(i * 10, 255 - i, i);
    std::vector<std::uint8_t> dib = SurfaceToDib(picture);
    const std::shared_ptr<RasterSurface> back = DibToSurface(dib);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pixels, picture.pixels);

    EXPECT_EQ(DibToSurface({dib.data(), dib.size() - 1}), nullptr); // short of its rows
    EXPECT_EQ(DibToSurface({dib.data(), 20}), nullptr);
    std::vector<std::uint8_t> huge = dib;
    huge[4] = 0xFF, huge[5] = 0xFF, huge[6] = 0xFF, huge[7] = 0x7F; // width 2^31 - 1
    EXPECT_EQ(DibToSurface(huge), nullptr);
    std::vector<std::uint8_t> lowest = dib;
    lowest[8] = 0, lowest[9] = 0, lowest[10] = 0, lowest[11] = 0x80; // height -2^31
    EXPECT_EQ(DibToSurface(lowest), nullptr);
    std::vector<std::uint8_t> compressed = dib;
    compressed[16] = 1;
    EXPECT_EQ(DibToSurface(compressed), nullptr);
}
