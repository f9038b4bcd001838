/*
 * Checks edges and interval edges as drawing objects: painting, picking, rectangles and the points
 * and edges they hand out. Solid lines go to the test area, which records them, while dotted ones
 * are set pixel by pixel on a CLeinwand and read back by GraueSpalten. CGOKante shows a single
 * edge, its own or one of the model, and CGO_Intervallkante shows the ranges of a CIntervallKante.
 * Picks and rectangle tests work in sheet units at 1:100, so a model length of 1 is 0.01 there.
 */
#include "graphics/objects/GOKante.h"
#include "core/GraphObjArray.h"
#include "geometry/Parameter.h"
#include "geometry/Rect2D.h"
#include "graphics/objects/GOIntervallKante.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/pens/StiftDaten.h"
#include "graphics/tests/Leinwand.h"
#include "graphics/tests/TestArbeitsBereich.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
constexpr COLORREF kGrau = 0x808080;

// The columns of row y set in grey on a black canvas of 40 × 8 pixels.
std::vector<int> GraueSpalten(const CLeinwand& leinwand, int y)
{
    std::vector<int> spalten;
    for (int x = 0; x < 40; ++x)
        if (leinwand.At(x, y) == kGrau)
            spalten.push_back(x);
    return spalten;
}

// The model point of device pixel (x, y) of the test area.
CPunkt Geraet(int x, int y)
{
    // Inverts the test area's mapping, in which device y runs down; without the minus the rows
    // would land above the canvas.
    return {x / CTestArbeitsBereich::kPixelJeEinheit, -y / CTestArbeitsBereich::kPixelJeEinheit, 0.0};
}

// A dotted edge of its own from pixel (x0, y) to (x1, y).
CRefPointer<CGOKante> PunktierteKante(int x0, int x1, int y)
{
    return new CGOKante(1, 1, Geraet(x0, y), Geraet(x1, y),
                        CGraphObjDaten::GO_SICHTBAR | CGraphObjDaten::GO_PUNKTIERT);
}

// An interval edge along x from 0 to 10 holding the given ranges.
CRefPointer<CIntervallKante> Intervalle(std::initializer_list<CIntervall> ranges, BOOL bSichtbar)
{
    CRefPointer<CIntervallKante> pKante = new CIntervallKante(CPunkt(0, 0, 0), CPunkt(10, 0, 0));
    // Clipping to the reversed range from 0 to -1 empties the edge, so that it holds just the
    // ranges added afterwards and not its whole length.
    pKante->Beschneide(CIntervall(0.0, -1.0), TRUE);
    for (const CIntervall& r : ranges)
        pKante->Hinzufuegen(r, TRUE);
    pKante->SetSichtbar(bSichtbar);
    return pKante;
}
} // namespace

TEST(GOKanteTest, DotsAreEverySixthPixelInGreyAndThePhaseRunsOnFromLineToLine)
{
    CTestArbeitsBereich bereich;
    CLeinwand leinwand(40, 8, 0);
    // Six pixels hold one dot whatever the phase; where it falls tells the phase.
    ASSERT_TRUE(PunktierteKante(0, 6, 1)->Paint(&bereich, &leinwand.dc, FALSE));
    const std::vector<int> erste = GraueSpalten(leinwand, 1);
    ASSERT_EQ(erste.size(), 1u);
    // Pixels drawn after the dot, up to column 5. With the dot in column 2 this is 3.
    const int nSeitPunkt = 5 - erste[0];

    ASSERT_TRUE(PunktierteKante(0, 4, 3)->Paint(&bereich, &leinwand.dc, FALSE));
    ASSERT_TRUE(PunktierteKante(0, 12, 5)->Paint(&bereich, &leinwand.dc, FALSE));
    // The pixels of both lines counted on from the first line's last.
    std::vector<int> erwartet3, erwartet5;
    for (int n = 0; n < 16; ++n)
        if ((nSeitPunkt + n + 1) % 6 == 0)
            (n < 4 ? erwartet3 : erwartet5).push_back(n < 4 ? n : n - 4);
    EXPECT_EQ(GraueSpalten(leinwand, 3), erwartet3);
    EXPECT_EQ(GraueSpalten(leinwand, 5), erwartet5) << "a line does not start a fresh count";
    EXPECT_EQ(leinwand.dc.GetPixel(12, 5), 0u) << "the last point is not drawn";
}

TEST(GOKanteTest, ASolidEdgeDrawsOneLineAndFailuresAnswerFalse)
{
    CTestArbeitsBereich bereich;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRefPointer<CGOKante> pKante =
        new CGOKante(1, 1, CPunkt(1, 2, 0), CPunkt(4, 6, 0), CGraphObjDaten::GO_SICHTBAR);
    // An edge built from two points belongs to the drawing object, unlike one taken from the
    // model.
    EXPECT_TRUE(pKante->IstEigeneKante());
    EXPECT_TRUE(pKante->Paint(&bereich, &dc, TRUE));
    ASSERT_EQ(bereich.m_Linien.size(), 1u);
    EXPECT_EQ(bereich.m_Linien[0].a, CPunkt(1, 2, 0));
    EXPECT_EQ(bereich.m_Linien[0].b, CPunkt(4, 6, 0));

    class CFehlerBereich : public CTestArbeitsBereich
    {
        void ZeichneLinie(const CPunkt&, const CPunkt&, CDC*, int, BOOL, COLORREF) override
        {
            throw std::runtime_error("no window");
        }
    } fehler;
    // Paint catches the exception and turns it into FALSE, so a failing area does not break off
    // the caller.
    EXPECT_FALSE(pKante->Paint(&fehler, &dc, TRUE));

    // A missing edge paints successfully, has no rectangle and adds nothing to the collectors.
    CRefPointer<CGOKante> pLeer = new CGOKante(nullptr, nullptr, FALSE, CGraphObjDaten::GO_SICHTBAR);
    EXPECT_TRUE(pLeer->Paint(&bereich, &dc, TRUE)) << "no edge is no error";
    CRect2D rect;
    EXPECT_FALSE(pLeer->GetRect(&bereich, &rect));
    CGraphObjArray teile;
    EXPECT_EQ(pLeer->SammlePunkte(&bereich, &teile), 0);
    EXPECT_EQ(pLeer->SammleKanten(&bereich, &teile), 0);
}

TEST(GOKanteTest, ALineKindEdgeIsItsBasePoint)
{
    CTestArbeitsBereich bereich;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // The second point is a direction and not an end, so the edge has no length that could be
    // drawn; both line ends and both rectangle corners fall on the base point.
    CRefPointer<CObjKante> pGerade = new CObjKante(
        new CObjPunkt(CPunkt(2, 3, 0)), new CObjPunkt(CPunkt(1, 0, 0, FALSE, FALSE)), CKante::Gerade);
    CRefPointer<CGOKante> pKante = new CGOKante(nullptr, pGerade, FALSE, CGraphObjDaten::GO_SICHTBAR);
    EXPECT_TRUE(pKante->Paint(&bereich, &dc, FALSE));
    ASSERT_EQ(bereich.m_Linien.size(), 1u);
    EXPECT_EQ(bereich.m_Linien[0].a, bereich.m_Linien[0].b);
    CRect2D rect;
    ASSERT_TRUE(pKante->GetRect(&bereich, &rect));
    EXPECT_EQ(rect.GetMin(), CPunkt2D(2, 3));
    EXPECT_EQ(rect.GetMax(), CPunkt2D(2, 3));
}

TEST(GOKanteTest, RectanglePickAndCollectors)
{
    CTestZeichenBlatt blatt;
    CTestArbeitsBereich bereich;
    bereich.m_pBlatt = &blatt;
    // On the sheet from (0.01, 0.01) to (0.03, 0.01).
    CRefPointer<CObjKante> pModell = new CObjKante(CPunkt(1, 1, 0), CPunkt(3, 1, 0));
    // Turned round before the object is made, so the points collected below show whether the
    // direction of the edge is respected.
    pModell->Umdrehen();
    CRefPointer<CGraphObj> pOwner = new CGraphObj(nullptr, 0x80 | CGraphObjDaten::GO_GESPERRT, 0);
    CRefPointer<CGOKante> pKante = new CGOKante(pOwner, pModell, FALSE, CGraphObjDaten::GO_SICHTBAR);
    EXPECT_EQ(pKante->GetMathSet(), static_cast<CKante*>(pModell));

    struct Case
    {
        CRect2D rect;
        // With bGanz both ends must lie inside; without it, touching or crossing is enough. The
        // last rectangle is a single point on the edge and still hits nothing.
        BOOL bGanz, bErwartet;
    };
    const Case cases[] = {
        {CRect2D(CPunkt2D(0.01, 0.0), CPunkt2D(0.03, 0.02)), TRUE, TRUE},    // borders included
        {CRect2D(CPunkt2D(0.02, 0.0), CPunkt2D(0.04, 0.02)), TRUE, FALSE},   // one end outside
        {CRect2D(CPunkt2D(0.02, 0.0), CPunkt2D(0.04, 0.02)), FALSE, TRUE},   // touched
        {CRect2D(CPunkt2D(0.015, 0.0), CPunkt2D(0.025, 0.02)), FALSE, TRUE}, // crossed, no end inside
        {CRect2D(CPunkt2D(0.0, 0.02), CPunkt2D(0.04, 0.03)), FALSE, FALSE},
        {CRect2D(CPunkt2D(0.02, 0.01), CPunkt2D(0.02, 0.01)), FALSE, FALSE}, // holds nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(pKante->IstImRechteck(&bereich, &c.rect, c.bGanz), c.bErwartet)
            << c.rect.GetMin().x << " " << c.rect.GetMax().x << " " << c.bGanz;

    double dAbstand = 0.0;
    const CPunkt2D nah(0.02, 0.0115);
    EXPECT_TRUE(pKante->GetAbstand(&bereich, &nah, &dAbstand));
    // 0.0115 - 0.01. The pick has a limit between this distance and the 0.0025 tried next.
    EXPECT_NEAR(dAbstand, 0.0015, 1e-12);
    const CPunkt2D fern(0.02, 0.0125);
    EXPECT_FALSE(pKante->GetAbstand(&bereich, &fern, &dAbstand)) << "25 pixels";

    CGraphObjArray punkte;
    ASSERT_EQ(pKante->SammlePunkte(&bereich, &punkte), 2);
    const auto* pErster = dynamic_cast<CGOPunkt*>(punkte.GetAt(0));
    ASSERT_NE(pErster, nullptr);
    // The marker refers to the model's own point and holds no copy.
    EXPECT_EQ(pErster->GetPunkt(), pModell->GetAnfangsPunkt())
        << "the reversed edge starts at its second point";
    EXPECT_EQ(*pErster->GetPunkt(), CPunkt(3, 1, 0));
    EXPECT_EQ(pErster->GetArt(), CGOPunkt::kArtGesammelt);
    EXPECT_EQ(pErster->GetStatus(), 0x80u | CGraphObjDaten::GO_GESPERRT) << "the status of the root";

    CGraphObjArray kanten;
    ASSERT_EQ(pKante->SammleKanten(&bereich, &kanten), 1);
    const auto* pNeu = dynamic_cast<CGOKante*>(kanten.GetAt(0));
    ASSERT_NE(pNeu, nullptr);
    EXPECT_EQ(pNeu->GetKante(), pModell);
    EXPECT_FALSE(pNeu->IstEigeneKante());
    EXPECT_EQ(pNeu->GetOwner(), static_cast<CGraphObj*>(pKante));
    // The collected edge does not take over the root's GO_GESPERRT, whereas the collected points
    // above do.
    EXPECT_EQ(pNeu->GetStatus(), 0x80u);
}

TEST(GOKanteTest, Layer17ShowsOnlyInTheActiveStoreyAndDottedEdgesHaveADottedPen)
{
    CRefPointer<CGraphObj> pOwner = new CGraphObj(nullptr, 0x80, 0);
    pOwner->SetLayer(17);
    CRefPointer<CGOKante> pGeerbt = new CGOKante(pOwner, nullptr, FALSE, 0x80);
    CRefPointer<CGO_Intervallkante> pIntervall = new CGO_Intervallkante(nullptr, 0x80);
    CRefPointer<CGOKante> pEigen = new CGOKante(1, 17, CPunkt(0, 0, 0), CPunkt(1, 0, 0), 0x80);
    pIntervall->SetLayer(17);
    // An edge and an interval edge with layer 17 of their own must answer alike.
    for (const CGraphObj* pObjekt : {static_cast<CGraphObj*>(pEigen), static_cast<CGraphObj*>(pIntervall)})
    {
        EXPECT_TRUE(pObjekt->IstImGeschoss(TRUE));
        EXPECT_FALSE(pObjekt->IstImGeschoss(FALSE));
    }
    EXPECT_TRUE(pGeerbt->IstImGeschoss(FALSE)) << "an inherited layer 17 does not count";

    StiftDaten daten;
    pEigen->GetStiftDaten(daten);
    EXPECT_NE(daten.Style, 101) << "the style of the pen table";
    pOwner->SetStatusBit(CGraphObjDaten::GO_PUNKTIERT);
    // The owner's dotted bit reaches the pen only through this link, since pEigen had no owner
    // when its data was first asked for.
    pEigen->SetOwner(pOwner);
    pEigen->GetStiftDaten(daten);
    EXPECT_EQ(daten.Style, 101) << "dotted by the owner";
}

TEST(GOIntervallkanteTest, EveryLongEnoughRangeIsDrawnAndCollected)
{
    CTestArbeitsBereich bereich;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // Half the geometric tolerance, so the middle range counts as having no length.
    const double dKurz = GeoEps() / 2;
    CRefPointer<CGO_Intervallkante> pSichtbar = new CGO_Intervallkante(
        Intervalle({CIntervall(1.0, 2.0), CIntervall(4.0, 4.0 + dKurz), CIntervall(6.0, 9.0)}, TRUE), 0x80);
    pSichtbar->SetStift(5);
    EXPECT_TRUE(pSichtbar->Paint(&bereich, &dc, FALSE));
    ASSERT_EQ(bereich.m_Linien.size(), 2u) << "the short range is not drawn";
    EXPECT_EQ(bereich.m_Linien[1].a, CPunkt(6, 0, 0));
    EXPECT_EQ(bereich.m_Linien[1].b, CPunkt(9, 0, 0));

    CGraphObjArray punkte;
    // Three ranges with two ends each. Points and edges differ here: the short range gives points
    // but no edge.
    EXPECT_EQ(pSichtbar->SammlePunkte(&bereich, &punkte), 6) << "the short range's points are collected";
    CGraphObjArray kanten;
    ASSERT_EQ(pSichtbar->SammleKanten(&bereich, &kanten), 2);
    EXPECT_FALSE(kanten.GetAt(0)->GetStatus() & CGraphObjDaten::GO_VERDECKT);

    CRect2D rect;
    ASSERT_TRUE(pSichtbar->GetRect(&bereich, &rect));
    EXPECT_EQ(rect.GetMin(), CPunkt2D(1, 0));
    EXPECT_EQ(rect.GetMax(), CPunkt2D(9, 0));
    const CRect2D alles(CPunkt2D(-1, -1), CPunkt2D(1, 1));
    // The rectangle touches the first range at (1, 0), and the answer is still FALSE.
    EXPECT_FALSE(pSichtbar->IstImRechteck(&bereich, &alles, FALSE)) << "never in a rectangle";

    // The caller owns this edge and must delete it, while CGOKante answers with the model's edge.
    // It spans from the first range to the last, gaps included.
    const std::unique_ptr<CKante> pSpanne(pSichtbar->GetMathSet());
    ASSERT_NE(pSpanne, nullptr);
    EXPECT_EQ(*pSpanne->GetAnfangsPunkt(), CPunkt(1, 0, 0));
    EXPECT_EQ(*pSpanne->GetEndPunkt(), CPunkt(9, 0, 0));
}

TEST(GOIntervallkanteTest, HiddenRangesAreDottedAndComeBackMarkedHidden)
{
    CTestArbeitsBereich bereich;
    CLeinwand leinwand(40, 8, 0);
    CRefPointer<CGraphObj> pOwner = new CGraphObj(nullptr, 0x80, 0);
    // The pen is set on the owner alone; the collected edges must carry it as their own value.
    pOwner->SetStift(7);
    CRefPointer<CGO_Intervallkante> pVerdeckt =
        new CGO_Intervallkante(Intervalle({CIntervall(0.001, 0.013), CIntervall(0.020, 0.032)}, FALSE), 0x80);
    pVerdeckt->SetOwner(pOwner);
    EXPECT_TRUE(pVerdeckt->Paint(&bereich, &leinwand.dc, FALSE));
    EXPECT_TRUE(bereich.m_Linien.empty());
    // Twelve pixels are two full dot steps of six, so each range shows two dots whatever the
    // phase.
    EXPECT_EQ(GraueSpalten(leinwand, 0).size(), 4u) << "two dots on each range of twelve pixels";

    CGraphObjArray kanten;
    ASSERT_EQ(pVerdeckt->SammleKanten(&bereich, &kanten), 2);
    for (int i = 0; i < 2; ++i)
    {
        const CGraphObj* pKante = kanten.GetAt(i);
        EXPECT_TRUE(pKante->GetStatus() & CGraphObjDaten::GO_VERDECKT);
        EXPECT_EQ(pKante->GetGraphObjDaten()->m_Stift, 7) << "the effective pen";
        EXPECT_EQ(pKante->GetOwner(), static_cast<CGraphObj*>(pVerdeckt));
    }
}

TEST(GOIntervallkanteTest, TheFirstRangeWithinReachIsPicked)
{
    CTestZeichenBlatt blatt;
    CTestArbeitsBereich bereich;
    bereich.m_pBlatt = &blatt;
    CRefPointer<CGO_Intervallkante> pKante =
        new CGO_Intervallkante(Intervalle({CIntervall(1.0, 2.0), CIntervall(3.0, 4.0)}, TRUE), 0x80);
    double dAbstand = 0.0;
    // On the sheet the ranges run from 0.01 to 0.02 and from 0.03 to 0.04. The first has no foot
    // for this point, so the search must go on to the second.
    const CPunkt2D ueberZweitem(0.035, 0.001);
    EXPECT_TRUE(pKante->GetAbstand(&bereich, &ueberZweitem, &dAbstand));
    EXPECT_NEAR(dAbstand, 0.001, 1e-12);
    // Nearer to the line than the hit above, yet it lies between the ranges and is missed.
    const CPunkt2D inDerLuecke(0.025, 0.0005);
    EXPECT_FALSE(pKante->GetAbstand(&bereich, &inDerLuecke, &dAbstand)) << "no range under the point";
    const CPunkt2D zuWeit(0.015, 0.003);
    EXPECT_FALSE(pKante->GetAbstand(&bereich, &zuWeit, &dAbstand));
}
