// OpenGL of the platform: an off-screen picture read back with its top row first, each picture
// with a context of its own, and texture pictures that are read only when they are whole.
#include "platform/gl/GLKontext.h"

#include "platform/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ui_gl_test
{
constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kWeiss = RGB(255, 255, 255);

// Clears the whole frame white and the upper half of the GL rows (the rows nearer the top of the
// picture) red.
void ZeichneObenRot(int w, int h)
{
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, h / 2, w, h - h / 2);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glFinish();
}

TEST(UiGL, AnOffScreenPictureIsReadWithItsTopRowFirst)
{
    CString fehler;
    auto pBild = CGLBildpuffer::Erzeuge(8, 6, fehler);
    ASSERT_TRUE(pBild) << static_cast<const char*>(fehler);
    ASSERT_TRUE(pBild->MachAktuell());
    ZeichneObenRot(8, 6);
    const std::vector<COLORREF> pixel = pBild->LesePixel();
    ASSERT_EQ(pixel.size(), 48u);
    EXPECT_EQ(pixel[0], kRot) << "row 0 is the GL row h - 1";
    EXPECT_EQ(pixel[47], kWeiss) << "the last row is the GL row 0";

    EXPECT_FALSE(CGLBildpuffer::Erzeuge(0, 6, fehler));
    EXPECT_FALSE(fehler.IsEmpty());
}

TEST(UiGL, EachPictureDrawsThroughItsOwnContext)
{
    CString fehler;
    auto pErstes = CGLBildpuffer::Erzeuge(6, 4, fehler);
    auto pZweites = CGLBildpuffer::Erzeuge(6, 4, fehler);
    ASSERT_TRUE(pErstes && pZweites) << static_cast<const char*>(fehler);
    ASSERT_TRUE(pErstes->MachAktuell());
    ZeichneObenRot(6, 4);
    // The second made current explicitly: its own picture, the first one's untouched.
    ASSERT_TRUE(pZweites->MachAktuell());
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(pZweites->LesePixel().front(), kWeiss);
    ASSERT_TRUE(pErstes->MachAktuell());
    EXPECT_EQ(pErstes->LesePixel().front(), kRot);
}

// A 24-bit bitmap of 2 x 2 pixels: the bottom row blue and green, the top row red and white.
std::string KleinesBitmap()
{
    const unsigned char bytes[] = {
        'B', 'M', 70,  0,   0,    0,    0, 0, 0,    0,    54, 0, 0, 0,                    // file header
        40,  0,   0,   0,   2,    0,    0, 0, 2,    0,    0,  0, 1, 0, 24, 0, 0, 0, 0, 0, // info header
        16,  0,   0,   0,   0x13, 0x0B, 0, 0, 0x13, 0x0B, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, //
        255, 0,   0,   0,   255,  0,    0, 0,  // bottom: blue, green
        0,   0,   255, 255, 255,  255,  0, 0}; // top: red, white
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class UiTexturBild : public UiTest
{
protected:
    CString Schreibe(const std::string& inhalt)
    {
        std::ofstream(m_Pfad, std::ios::binary) << inhalt;
        return CString(m_Pfad.c_str());
    }
    void TearDown() override { std::filesystem::remove(m_Pfad); }

    std::string m_Pfad =
        (std::filesystem::temp_directory_path() / ("tam_textur_" + std::to_string(::getpid()) + ".bmp"))
            .string();
};

TEST_F(UiTexturBild, AWholeBitmapGivesItsRowsBottomFirst)
{
    SGLTexturBild bild;
    CString fehler;
    ASSERT_TRUE(LeseTexturBild(Schreibe(KleinesBitmap()), bild, fehler)) << static_cast<const char*>(fehler);
    EXPECT_EQ(bild.nBreite, 2);
    EXPECT_EQ(bild.nHoehe, 2);
    EXPECT_EQ(bild.rgb, (std::vector<std::uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255}));
}

// The pens name their pictures as the texture folder and the file joined by a backslash.
TEST_F(UiTexturBild, APictureNamedInTheProgramsFormIsRead)
{
    CString name = Schreibe(KleinesBitmap());
    const int nTrenner = name.ReverseFind('/');
    ASSERT_GT(nTrenner, 0);
    name.SetAt(nTrenner, '\\');
    SGLTexturBild bild;
    CString fehler;
    EXPECT_TRUE(LeseTexturBild(name, bild, fehler)) << static_cast<const char*>(fehler);
    EXPECT_EQ(bild.nBreite, 2);
}

TEST_F(UiTexturBild, DamagedOrMissingPicturesAreRefusedWithAReason)
{
    const std::string ganz = KleinesBitmap();
    SGLTexturBild bild;
    CString fehler;
    for (std::size_t n = 0; n < ganz.size(); ++n)
    {
        fehler.Empty();
        EXPECT_FALSE(LeseTexturBild(Schreibe(ganz.substr(0, n)), bild, fehler)) << "cut at " << n;
        EXPECT_FALSE(fehler.IsEmpty());
        EXPECT_TRUE(bild.rgb.empty());
    }
    // A header that promises far more rows than the file holds.
    std::string riesig = ganz;
    riesig[22] = 0;
    riesig[23] = 0x40;
    EXPECT_FALSE(LeseTexturBild(Schreibe(riesig), bild, fehler));
    EXPECT_FALSE(LeseTexturBild(Schreibe("not a picture at all"), bild, fehler));
    EXPECT_FALSE(LeseTexturBild(CString("/no/such/folder/p.bmp"), bild, fehler));
    EXPECT_FALSE(LeseTexturBild(CString(), bild, fehler));
}
} // namespace ui_gl_test
