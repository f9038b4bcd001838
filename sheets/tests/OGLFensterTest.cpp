// An OpenGL sheet in a window on the display, showing a small timber house turned and tilted, its
// members textured by their pen: the screen shows the house in the middle of white, in the colours
// of its texture shaded by the light, and the house turns with the view angles.
#include "sheets/ogl/ArbeitsBlattOGL.h"

#include "geometry/tests/MultiPlaneTestHilfen.h"
#include "graphics/OGLDaten.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/pens/PenTable.h"
#include "platform/ui/WindowPicture.h"
#include "sheets/tests/TestBlatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace ogl_fenster_test
{
constexpr WORD kStift = 7;

class CHausBlatt : public CArbeitsBlattOGL
{
public:
    CHausBlatt()
    {
        RemoveAlleBereiche();
        SetBlattGroesse(0.297, 0.21);
        SetSeitePixel(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
        m_Mitte = CPunkt2D(0.297 / 2, 0.21 / 2);
    }
};

// A member as a box from the corner along the three edges.
void Glied(CArbeitsZeichnung& zeichnung, CMultiPlane& koerper, const CPunkt& a, const CPunkt& b)
{
    COGLDaten daten;
    daten.m_Transparenz = 1.0F;
    daten.m_TexturNummer = kStift;
    for (const Ecken& ecken : Kiste(a, b))
    {
        CFlaeche* pFlaeche = Flaeche(koerper, ecken);
        pFlaeche->SetOGLDaten(&daten);
        zeichnung.GetGOListe().Add(new CGOFlaeche(1, 1, pFlaeche));
    }
}

// Studs on the four walls of an 8 x 6 m ground plan, plates on them, and joists across.
void BaueHaus(CArbeitsZeichnung& zeichnung, CMultiPlane& koerper)
{
    constexpr double x0 = -4.0, x1 = 4.0, y0 = -3.0, y1 = 3.0, h = 2.5, d = 0.12;
    for (double x = x0; x <= x1; x += 0.8)
    {
        Glied(zeichnung, koerper, {x, y0, 0}, {x + 0.06, y0 + d, h});
        Glied(zeichnung, koerper, {x, y1 - d, 0}, {x + 0.06, y1, h});
        Glied(zeichnung, koerper, {x, y0, h}, {x + 0.08, y1, h + 0.2});
    }
    for (double y = y0; y <= y1; y += 0.8)
    {
        Glied(zeichnung, koerper, {x0, y, 0}, {x0 + d, y + 0.06, h});
        Glied(zeichnung, koerper, {x1 - d, y, 0}, {x1, y + 0.06, h});
    }
    Glied(zeichnung, koerper, {x0, y0, -0.12}, {x1, y1, 0});
    // A terrace on the north side only, so that the house has a top and a bottom seen from above.
    Glied(zeichnung, koerper, {-2.0, y1, -0.12}, {2.0, y1 + 2.5, 0});
}

class OGLFenster : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        std::ofstream(m_Textur, std::ios::binary) << TexturBitmap();
        m_pVorher = CStiftTabelle::Install(&m_Stifte);
        m_Stifte.GetStiftDaten(kStift).Texturpfad = CString(m_Textur.string().c_str());
        m_pHaus = new CHausBlatt;
        ASSERT_TRUE(m_pHaus->Create(
            nullptr, nullptr, WS_CHILD | WS_VISIBLE,
            CRect(0, 0, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe), &m_Rahmen, 2));
        m_pBlatt->ShowWindow(SW_HIDE);
        BaueHaus(*m_pZeichnung, *m_pKoerper);
        auto pBereich = std::make_unique<CArbeitsBereich>(0, m_pHaus, 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_PICKBAR);
        pBereich->SetZeichnung(m_pZeichnung);
        pBereich->SetOpenGL(TRUE);
        pBereich->SetAktiv(TRUE);
        // The house's ground plan in the middle of the area.
        pBereich->SetAusschnittFest(CRect2D(CPunkt2D(-12.0, -9.0), CPunkt2D(12.0, 9.0)));
        m_pBereich = pBereich.get();
        m_pHaus->AddBereich(std::move(pBereich));
        m_Rahmen.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        SheetTest::TearDown();
        CStiftTabelle::Install(m_pVorher);
        std::filesystem::remove(m_Textur);
    }
    // A 2 x 2 texture of warm brown.
    static std::string TexturBitmap()
    {
        std::string bmp = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                           2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0,
                           0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
        for (int zeile = 0; zeile < 2; ++zeile)
            bmp += std::string("\x30\x78\xB4\x30\x78\xB4\0\0", 8);
        return bmp;
    }
    // Paints the window, then reads its picture as the toolkit shows it, top row first.
    std::vector<COLORREF> Bildschirm(int& w, int& h)
    {
        m_pHaus->Invalidate(TRUE);
        m_pHaus->UpdateWindow();
        AfxPumpMessages();
        const CString bild("ogl-haus.png");
        EXPECT_TRUE(SaveWindowPicture(m_pHaus, bild));
        SGLTexturBild gelesen;
        CString fehler;
        EXPECT_TRUE(LeseTexturBild(bild, gelesen, fehler)) << static_cast<const char*>(fehler);
        w = gelesen.nBreite;
        h = gelesen.nHoehe;
        std::vector<COLORREF> pixel(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const std::uint8_t* p =
                    gelesen.rgb.data() + (static_cast<std::size_t>(h - 1 - y) * w + x) * 3;
                pixel[static_cast<std::size_t>(y) * w + x] = RGB(p[0], p[1], p[2]);
            }
        return pixel;
    }

    CStiftTabelle m_Stifte;
    CStiftTabelle* m_pVorher = nullptr;
    std::filesystem::path m_Textur =
        std::filesystem::temp_directory_path() / ("tam_haus_" + std::to_string(::getpid()) + ".bmp");
    CRefPointer<CMultiPlane> m_pKoerper = NeuerKoerper();
    // The house the area shows; the area and the sheet only point at it.
    CRefPointer<CArbeitsZeichnung> m_pZeichnung{new CArbeitsZeichnung};
    COpenGLAusgabe m_OpenGL;
    CScopedInstall<CGLAusgabe> m_GL{&m_OpenGL};
    CHausBlatt* m_pHaus = nullptr;
    CArbeitsBereich* m_pBereich = nullptr;
};

// Pixels neither white nor grey: the texture's brown, lit.
bool IstHolz(COLORREF c)
{
    return GetRValue(c) > GetBValue(c) + 30 && GetRValue(c) > 40;
}

int ZaehleHolz(const std::vector<COLORREF>& pixel)
{
    return static_cast<int>(std::count_if(pixel.begin(), pixel.end(), IstHolz));
}

TEST_F(OGLFenster, TheHouseIsShownTexturedOnWhiteAndTurnsWithTheView)
{
    m_pBereich->SetAnsichtWinkel(std::numbers::pi / 6, 0.0, std::numbers::pi / 3, TRUE);
    int w = 0;
    int h = 0;
    const std::vector<COLORREF> vorher = Bildschirm(w, h);
    ASSERT_EQ(vorher.size(), static_cast<std::size_t>(w) * h);
    EXPECT_EQ(vorher.front(), RGB(255, 255, 255)) << "a white background";
    EXPECT_EQ(vorher.back(), RGB(255, 255, 255));
    const int nHolz = ZaehleHolz(vorher);
    EXPECT_GT(nHolz, w * h / 50) << "the house fills part of the window in its texture's colour";

    // Turned a quarter further, the house shows another outline.
    m_pBereich->SetAnsichtWinkel(std::numbers::pi / 6 + std::numbers::pi / 2, 0.0, std::numbers::pi / 3,
                                 TRUE);
    const std::vector<COLORREF> nachher = Bildschirm(w, h);
    EXPECT_NE(vorher, nachher);
    EXPECT_GT(ZaehleHolz(nachher), w * h / 50);
}

TEST_F(OGLFenster, TheViewStaysResponsiveWhileItTurns)
{
    // Twenty steps of the view keys' turn, each painted, well within what a user waits for.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
    {
        m_pBereich->SetAnsichtWinkel(i * std::numbers::pi / 20, 0.0, std::numbers::pi / 3, TRUE);
        m_pHaus->Invalidate(FALSE);
        m_pHaus->UpdateWindow();
    }
    const double dSekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(dSekunden, 20.0);
}

// The wood in the upper and the lower half of a picture.
std::pair<int, int> HolzObenUnten(const std::vector<COLORREF>& pixel, int w, int h)
{
    const auto mitte = pixel.begin() + static_cast<std::ptrdiff_t>(w) * (h / 2);
    return {static_cast<int>(std::count_if(pixel.begin(), mitte, IstHolz)),
            static_cast<int>(std::count_if(mitte, pixel.end(), IstHolz))};
}

TEST_F(OGLFenster, TheGraphicsExportIsNotUpsideDown)
{
    // Seen from above, the terrace on the north side lies in the upper half, on the screen and in
    // the exported picture alike.
    int w = 0;
    int h = 0;
    const std::vector<COLORREF> schirm = Bildschirm(w, h);
    const auto [nSchirmOben, nSchirmUnten] = HolzObenUnten(schirm, w, h);
    EXPECT_GT(nSchirmOben, nSchirmUnten);
    std::vector<COLORREF> pixel;
    ASSERT_TRUE(m_pHaus->MaleFenster(pixel, w, h));
    const auto [nOben, nUnten] = HolzObenUnten(pixel, w, h);
    EXPECT_GT(nOben, nUnten);
}

} // namespace ogl_fenster_test
