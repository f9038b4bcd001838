// The OpenGL sheet base against a recording stand-in of its OpenGL calls: the pens' textures and
// their end-grain partners, the slots of file textures, the near-plane keys, and printing, during
// which the screen is not drawn.
#include "sheets/ogl/ArbeitsBlattOGL.h"

#include "graphics/pens/PenTable.h"
#include "sheets/tests/LinienDrucker.h"
#include "sheets/tests/TestBlatt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace ogl_blatt_test
{
// The texture names are the slot numbers plus one; every upload and binding is noted by name.
class FGLAusgabe : public CGLAusgabe
{
public:
    // Gives predictable names: slot 0 gets 1 and slot 67 gets 68. No slot gets 0, which in OpenGL
    // stands for the default texture.
    void GenTextures(int nAnzahl, unsigned* pNamen) override
    {
        for (int i = 0; i < nAnzahl; ++i)
            pNamen[i] = static_cast<unsigned>(i + 1);
    }
    void BindTexture(unsigned nName) override { m_nGebunden = nName, gebunden.push_back(nName); }
    // An upload carries no name of its own, so it is booked under the texture bound last. An
    // upload without a binding before it would show up as 0.
    void TexturBild(int, int, const unsigned char*) override { geladen.push_back(m_nGebunden); }
    void Viewport(int, int, int, int) override
    {
        // The viewport call serves as the mark of one picture. It is counted before the callback
        // runs, so the callback already sees the current picture in the count.
        ++nBilder;
        if (beimBild)
            beimBild();
    }

    std::vector<unsigned> gebunden;
    std::vector<unsigned> geladen;
    int nBilder = 0;
    std::function<void()> beimBild;

private:
    unsigned m_nGebunden = 0;
    // Makes this object the current output for as long as it lives. As the last member it is
    // released before the lists the calls write to.
    CScopedInstall<CGLAusgabe> m_Install{this};
};

unsigned Name(int nSlot)
{
    return static_cast<unsigned>(nSlot + 1);
}

class CTestOGLBlatt : public CArbeitsBlattOGL
{
public:
    CTestOGLBlatt()
    {
        // Drops the areas the sheet starts with, so that a test deals with its own areas alone.
        RemoveAlleBereiche();
        SetBlattGroesse(0.297, 0.21);
        SetSeitePixel(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
    }
    // Notes the hint and does not pass it on to the base class.
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { hinweise.push_back(lHint); }
    std::vector<LPARAM> hinweise;
};

// A 24-bit bitmap of one pixel in the colour.
std::string EinPixel(unsigned char r, unsigned char g, unsigned char b)
{
    const unsigned char bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0,
                                   0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0, 0, 0, 0,
                                   0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, b,  g, r, 0};
    // The length is given because the data contains zero bytes, at the first of which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class OGLBlatt : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        std::filesystem::create_directories(m_Ordner);
        // The pen table is global, so the previous one is kept and put back in TearDown. Otherwise
        // it would point at a member of a fixture that is gone.
        m_pVorher = CStiftTabelle::Install(&m_Stifte);
    }
    void TearDown() override
    {
        CStiftTabelle::Install(m_pVorher);
        std::filesystem::remove_all(m_Ordner);
    }
    CString Datei(const std::string& name, const std::string& inhalt = EinPixel(200, 100, 50))
    {
        const std::filesystem::path pfad = m_Ordner / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return CString(pfad.string().c_str());
    }
    void SetzeTextur(int nStift, const CString& pfad) { m_Stifte.GetStiftDaten(nStift).Texturpfad = pfad; }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const std::filesystem::path m_Ordner =
        std::filesystem::temp_directory_path() / ("tam_ogl_" + std::to_string(::getpid()));
    CStiftTabelle m_Stifte;
    CStiftTabelle* m_pVorher = nullptr;
    FGLAusgabe m_GL;
    // The drawing the sheet's areas show; they and the sheet only point at it, so it outlives them.
    CRefPointer<CArbeitsZeichnung> m_pZeichnung{new CArbeitsZeichnung};
    CTestOGLBlatt m_Blatt;
};

TEST_F(OGLBlatt, APensTextureHasItsEndGrainPartnerOrItselfOnEndGrainFaces)
{
    const CString mitKopf = Datei("eiche.bmp");
    // The path is not needed, as the sheet has to find this file by its name alone.
    Datei("eiche_kopf.bmp", EinPixel(90, 60, 30));
    const CString ohneKopf = Datei("fichte.bmp");
    SetzeTextur(3, mitKopf);
    SetzeTextur(4, ohneKopf);
    SetzeTextur(5, CString());
    // Reads the paths from the pen table, so it comes after they are set.
    m_Blatt.LadeTexturen();

    const COGL_Texturen& tabelle = m_Blatt.GetTexturTabelle();
    EXPECT_EQ(tabelle.GetDatei(3), mitKopf);
    // The partner sits 500 slots above its pen, here 503 for pen 3. Its name is the texture's
    // without the four characters of ".bmp", followed by "_kopf.bmp".
    EXPECT_EQ(tabelle.GetDatei(503), mitKopf.Left(mitKopf.GetLength() - 4) + "_kopf.bmp");
    EXPECT_EQ(tabelle.GetDatei(4), ohneKopf);
    EXPECT_EQ(tabelle.GetDatei(504), ohneKopf) << "no end-grain file: the texture itself";
    EXPECT_TRUE(tabelle.GetDatei(5).IsEmpty());
    EXPECT_TRUE(tabelle.GetDatei(505).IsEmpty());
    // Each pen is followed by its partner. Slot 504 is uploaded under its own name even though it
    // shows the same file as slot 4.
    EXPECT_EQ(m_GL.geladen, (std::vector<unsigned>{Name(3), Name(503), Name(4), Name(504)}))
        << "the empty path and the other pens load nothing";
}

TEST_F(OGLBlatt, FileTexturesTakeTheNextSlotsAndAreLoadedOnce)
{
    m_Blatt.LadeTexturen();
    const CString a = Datei("a.bmp");
    const CString b = Datei("b.bmp");
    const CString c = Datei("c.bmp");
    for (const CString& datei : {a, b, c})
        m_Blatt.BindeTexturDatei(datei);
    const COGL_Texturen& tabelle = m_Blatt.GetTexturTabelle();
    EXPECT_EQ(tabelle.GetDatei(67), a);
    EXPECT_EQ(tabelle.GetDatei(68), b);
    EXPECT_EQ(tabelle.GetDatei(69), c);
    // Taken after the three files were loaded, so that any later upload shows as a difference.
    const std::size_t nGeladen = m_GL.geladen.size();
    m_Blatt.BindeTexturDatei(a);
    EXPECT_EQ(m_GL.gebunden.back(), Name(67));
    EXPECT_EQ(m_GL.geladen.size(), nGeladen) << "bound without loading";

    // A file that cannot be read stays out of the table: each request takes a slot of its own.
    const CString kaputt = Datei("kaputt.bmp", "BM");
    m_Blatt.BindeTexturDatei(kaputt);
    m_Blatt.BindeTexturDatei(kaputt);
    // Slots 67 to 69 are in use, so the two requests take 70 and 71. The slot's name is bound even
    // though nothing was uploaded for it.
    EXPECT_EQ(m_GL.gebunden.back(), Name(71));
    EXPECT_EQ(m_GL.geladen.size(), nGeladen);

    // A reload starts over at slot 67.
    m_Blatt.LadeTexturen();
    // This file was in slot 69 before. Finding it in 67 shows that the reload emptied the table
    // and set the counter back.
    m_Blatt.BindeTexturDatei(c);
    EXPECT_EQ(m_Blatt.GetTexturTabelle().GetDatei(67), c);
}

TEST(OGLTexturen, TheNextFreeSlotStaysWithinTheFileSlots)
{
    CRefPointer<COGL_Texturen> pTabelle(new COGL_Texturen);
    EXPECT_EQ(pTabelle->NeueNummer(), 67);
    // The first 432 of these calls give 68 to 499. The rest stay at 499 and do not run on into the
    // end-grain slots from 500 up.
    for (int i = 0; i < 500; ++i)
        pTabelle->NeueNummer();
    EXPECT_EQ(pTabelle->NeueNummer(), 499) << "the last file slot is reused";
    pTabelle->Setze(499, 7, CString("x.bmp"));
    // A slot beyond the table is ignored, so the search for this name finds nothing and returns 0.
    pTabelle->Setze(1000, 8, CString("y.bmp"));
    EXPECT_EQ(pTabelle->Suche(CString("x.bmp")), 7u);
    EXPECT_EQ(pTabelle->Suche(CString("X.bmp")), 0u) << "names compare exactly";
    EXPECT_EQ(pTabelle->Suche(CString("y.bmp")), 0u);
    pTabelle->Leeren();
    EXPECT_EQ(pTabelle->Suche(CString("x.bmp")), 0u);
    EXPECT_EQ(pTabelle->NeueNummer(), 67);
}

TEST_F(OGLBlatt, TheNearPlaneKeysMoveTheNearPlaneAndTurnTheOverlayOff)
{
    constexpr UINT kMal = 0x6A;
    constexpr UINT kPlus = 0x6B;
    constexpr UINT kMinus = 0x6D;
    EXPECT_EQ(m_Blatt.NahEbenenTaste(kPlus, false), 0) << "only with Shift";
    EXPECT_EQ(m_Blatt.NahEbenenTaste(kPlus, true), 1);
    EXPECT_EQ(m_Blatt.NahEbenenTaste(kPlus, true), 1);
    // Each press moves the plane by 0.5, so two presses lead from -20.0 to -19.0. The refused
    // press without Shift did not count.
    EXPECT_DOUBLE_EQ(m_Blatt.GetNahEbene(), -19.0);
    EXPECT_TRUE(m_Blatt.IsClip());
    EXPECT_EQ(m_Blatt.NahEbenenTaste(kMinus, true), 1);
    EXPECT_DOUBLE_EQ(m_Blatt.GetNahEbene(), -19.5);
    EXPECT_EQ(m_Blatt.NahEbenenTaste(kMal, true), 1);
    EXPECT_DOUBLE_EQ(m_Blatt.GetNahEbene(), -20.0);
    EXPECT_FALSE(m_Blatt.IsClip());
    EXPECT_EQ(m_Blatt.NahEbenenTaste('A', true), 0);
    // One hint for each key that was handled: two plus, one minus and one times. The two refused
    // keys send none.
    EXPECT_EQ(m_Blatt.hinweise, std::vector<LPARAM>(4, CArbeitsBlatt::kHinweisMittelpunkt));
}

TEST_F(OGLBlatt, OnlyTheLastShownOpenGLAreaIsPrintedAndTheScreenWaitsMeanwhile)
{
    // Three areas show the one drawing.
    auto bereich = [&](BOOL bOpenGL)
    {
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &m_Blatt, 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_PICKBAR);
        pBereich->SetZeichnung(m_pZeichnung);
        pBereich->SetOpenGL(bOpenGL);
        // The plain pointer is taken before the move, after which the unique pointer is empty.
        CArbeitsBereich* p = pBereich.get();
        m_Blatt.AddBereich(std::move(pBereich));
        return p;
    };
    bereich(TRUE);
    CArbeitsBereich* pLetzter = bereich(TRUE);
    // Added last but without OpenGL, so it must not displace the area before it.
    bereich(FALSE);
    EXPECT_EQ(m_Blatt.GetGLBereich(), pLetzter);

    CLinienDrucker drucker(30);
    m_Blatt.OnPrint(&drucker.DC(), nullptr);
    EXPECT_EQ(m_GL.nBilder, 0) << "the area is not shown";

    pLetzter->SetAktiv(TRUE);
    // Starts at -1 so that a callback that never ran is not taken for a repaint that drew nothing.
    int nBildschirm = -1;
    m_GL.beimBild = [&]
    {
        // Already includes the picture being printed, so the difference counts just what OnDraw
        // adds.
        const int nVorher = m_GL.nBilder;
        EXPECT_TRUE(m_Blatt.IsDruckKontext());
        m_Blatt.OnDraw(&drucker.DC());
        nBildschirm = m_GL.nBilder - nVorher;
    };
    m_Blatt.OnPrint(&drucker.DC(), nullptr);
    EXPECT_EQ(m_GL.nBilder, 1);
    EXPECT_EQ(nBildschirm, 0) << "a repaint while printing draws nothing";
    EXPECT_FALSE(m_Blatt.IsDruckKontext());
}
} // namespace ogl_blatt_test
