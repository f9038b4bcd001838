/*
 * Checks what areas and bodies give a drawing area: the rectangle of their projection, their edges
 * as lines, the distance for picking, and the part of a sheet that is visible. CTestBereich takes
 * the place of the drawing area and keeps the lines drawn. Picking runs through a factory function
 * installed for the whole program, whose arguments land in g_aufruf, so the picking test has to
 * install it, pick, and remove it in that order.
 */
#include "geometry/areas/FlaecheZeichnung.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"

#include <gtest/gtest.h>

TEST(FlaecheZeichnung, ProjectedRectanglesOfAreasAndBodies)
{
    CTestBereich bereich;
    CRect2D r;
    ASSERT_TRUE(GetProjektionsRechteckFlaeche(Rechteck(1, 2, 4, 3), &bereich, r));
    EXPECT_EQ(r.GetMin().x, 1.0);
    EXPECT_EQ(r.GetMax().y, 3.0);

    // 150 drawing units wide: a projection that broke, not a drawing.
    EXPECT_FALSE(GetProjektionsRechteckFlaeche(Rechteck(0, 0, 150, 1), &bereich, r));
    // A refused rectangle is emptied and does not keep the values of the call before.
    EXPECT_TRUE(r.IsLeer());
    EXPECT_FALSE(GetProjektionsRechteckFlaeche(CRefPointer<CFlaeche>(new CFlaeche), &bereich, r))
        << "no edge";
    // Without a work area the rectangle is only judged.
    r.Set(0, 0, 2, 2);
    // The area is the same one that was refused above; TRUE comes from the 2 by 2 rectangle
    // already in r.
    EXPECT_TRUE(GetProjektionsRechteckFlaeche(Rechteck(0, 0, 150, 1), nullptr, r));

    // The test area projects along z, so the box's height from 0 to 1 leaves no trace in the
    // rectangle.
    const Koerper k = AusFlaechen(Kiste(CPunkt(-1, 2, 0), CPunkt(3, 5, 1)));
    ASSERT_TRUE(GetProjektionsRechteckKoerper(*k, bereich, r));
    EXPECT_EQ(r.GetMin().x, -1.0);
    EXPECT_EQ(r.GetMin().y, 2.0);
    EXPECT_EQ(r.GetMax().x, 3.0);
    EXPECT_EQ(r.GetMax().y, 5.0);
    EXPECT_FALSE(GetProjektionsRechteckKoerper(*NeuerKoerper(), bereich, r));
}

TEST(FlaecheZeichnung, EdgesAreDrawnWithTheAreasOwnPen)
{
    auto f = Rechteck(0, 0, 4, 4);
    AddLoch(*f, {{1, 1, 0}, {1, 2, 0}, {2, 2, 0}});
    CTestBereich bereich;
    // Only an address to pass through and compare; there is no device context behind it, so
    // nothing may call into it.
    CDC* pDC = reinterpret_cast<CDC*>(&bereich);
    bereich.m_pDC = pDC;
    EXPECT_EQ(ZeichneFlaechenKanten(*f, bereich, pDC), 1);
    // Four edges of the square and three of the triangular hole.
    ASSERT_EQ(bereich.m_linien.size(), 7u);
    EXPECT_TRUE(PunktNahe(bereich.m_linien[0].a, CPunkt(0, 0, 0)));
    EXPECT_TRUE(PunktNahe(bereich.m_linien[0].b, CPunkt(4, 0, 0)));
    for (const GezeichneteLinie& l : bereich.m_linien)
    {
        EXPECT_EQ(l.nStift, -1);
        EXPECT_EQ(l.bInvertieren, 0);
        EXPECT_EQ(l.nFarbe, static_cast<COLORREF>(-1));
    }
}

namespace
{
// pDaten starts as a non-null value, so the final check for nullptr proves that the factory was
// really called with null.
struct Aufruf
{
    int nStift = 0, nLayer = 0;
    CFlaeche* pFlaeche = nullptr;
    void* pDaten = reinterpret_cast<void*>(1);
} g_aufruf;

class CTestFlaechenGrafik : public CFlaechenGrafik
{
public:
    // Returns the x of the point as the distance, so that 0.25 coming back shows that both the
    // point and the result were passed on.
    BOOL GetAbstand(const CZeichenBereich*, const CPunkt2D* pPunkt, double* pAbstand) override
    {
        *pAbstand = pPunkt->x;
        return TRUE;
    }
};

CFlaechenGrafik* MacheGrafik(int nStift, int nLayer, CFlaeche* pFlaeche, void* pDaten)
{
    // Keeps the arguments for the test to check; the new object goes to the caller, and no pointer
    // to it is held here.
    g_aufruf = {nStift, nLayer, pFlaeche, pDaten};
    return new CTestFlaechenGrafik;
}
} // namespace

TEST(FlaecheZeichnung, PickingGoesThroughAFaceGraphicObject)
{
    const auto f = Rechteck(0, 0, 1, 1);
    const CPunkt2D punkt(0.25, 7);
    double dAbstand = -1;
    EXPECT_FALSE(GetPickAbstandFlaeche(*f, nullptr, &punkt, &dAbstand)) << "no graphic objects yet";
    SetFlaechenGrafikFabrik(&MacheGrafik);
    EXPECT_TRUE(GetPickAbstandFlaeche(*f, nullptr, &punkt, &dAbstand));
    // The factory is global state and would otherwise still be installed for tests that run later.
    SetFlaechenGrafikFabrik(nullptr);
    EXPECT_EQ(dAbstand, 0.25);
    EXPECT_EQ(g_aufruf.nStift, 5);
    EXPECT_EQ(g_aufruf.nLayer, 1);
    EXPECT_EQ(g_aufruf.pFlaeche, f);
    EXPECT_EQ(g_aufruf.pDaten, nullptr);
}

TEST(ZeichenBereich, VisibleSheetPartEndsAtThePage)
{
    CTestBereich haupt, bereich;
    CTestBlatt blatt;
    bereich.m_pBlatt = &blatt;
    CPunkt2D lu(9, 9), ro(9, 9);
    double b = -1, h = -1;
    EXPECT_FALSE(GetSichtbarerBlattBereich(&bereich, lu, ro, b, h)) << "a sheet without main area";
    EXPECT_EQ(b, -1.0);
    EXPECT_FALSE(GetSichtbarerBlattBereich(nullptr, lu, ro, b, h));

    blatt.m_pHaupt = &haupt;
    blatt.m_linksUnten = CPunkt2D(-0.1, 0.0);
    blatt.m_dBeschriftung = 0.05;
    struct Fall
    {
        const char* name;
        double dRechts;
        unsigned nLayer;
        double dRechtsSoll;
    };
    // The right end is the smaller of the window's edge and the page's limit, 0.42 here. A visible
    // label strip takes its 0.05 off that limit: a window reaching to 0.6 ends at 0.42 - 0.05 =
    // 0.37, while one reaching to 0.3 stays as it is. The layers are bits of a mask, and either
    // bit 2 or bit 3 shows the strip.
    const Fall faelle[] = {
        {"window narrower than the page", 0.3, 0, 0.3},
        {"window wider than the page", 0.6, 0, 0.42},
        {"label strip shown with layer 2", 0.6, 1u << 2, 0.37},
        {"label strip shown with layer 3", 0.6, 1u << 3, 0.37},
        {"label strip, window narrower", 0.3, 1u << 2, 0.3},
    };
    for (const Fall& f : faelle)
    {
        blatt.m_rechtsOben = CPunkt2D(f.dRechts, 0.5);
        // The layers count on the sheet's main area, not on the drawing area passed to the call.
        haupt.m_nLayer = f.nLayer;
        ASSERT_TRUE(GetSichtbarerBlattBereich(&bereich, lu, ro, b, h)) << f.name;
        EXPECT_DOUBLE_EQ(ro.x, f.dRechtsSoll) << f.name;
        // The left end stays at -0.1, so the width is 0.1 more than the right end, for example
        // 0.37 + 0.1 = 0.47.
        EXPECT_DOUBLE_EQ(b, f.dRechtsSoll + 0.1) << f.name;
        EXPECT_DOUBLE_EQ(h, 0.5) << f.name;
        EXPECT_EQ(lu.x, -0.1) << f.name;
    }
}
