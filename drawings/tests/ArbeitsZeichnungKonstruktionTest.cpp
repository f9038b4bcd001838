// The drawing's construction services on a member body seen from above (drawing x and y are model
// x and y): the detail window, the cut at a drawing line, the section planes, the edge cut and the
// clipping of a list to the visible part of the sheet.
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/tests/TestBlatt.h"
#include "geometry/ObjEbene.h"
#include "geometry/ObjKante.h"
#include "geometry/SetElemente.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace arbeitszeichnung_konstruktion_test
{
class ArbeitsZeichnungKonstruktion : public ::testing::Test
{
protected:
    // The new edges of the list, each as its two end points.
    static std::vector<std::pair<CPunkt, CPunkt>> Kanten(const CGraphObjArray& liste)
    {
        std::vector<std::pair<CPunkt, CPunkt>> kanten;
        for (int i = 0; i < liste.GetSize(); ++i)
            if (const auto* pKante = dynamic_cast<const CObjKante*>(liste.GetAt(i)))
                kanten.emplace_back(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
        return kanten;
    }

    CTestBlatt m_Blatt;
    CArbeitsBereich m_Bereich{100, &m_Blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
    CArbeitsZeichnung m_Zeichnung;
    // From x = 0 to 1, y 0 to 0.1, z 0 to 0.2: twelve edges.
    CRefPointer<CHolzMultiPlane> m_pKoerper = Balken(1.0);
    CRefPointer<CGraphObj> m_pOwner{new CGraphObj};
};

TEST_F(ArbeitsZeichnungKonstruktion, ADetailWindowAddsTheOwnerWholeNothingOrTheClippedEdges)
{
    CGraphObjArray ganz;
    EXPECT_TRUE(m_Zeichnung.AddKoerperGeclippt(&m_Bereich, CPunkt2D(-1, -1), CPunkt2D(2, 2), &ganz,
                                               m_pKoerper, m_pOwner, FALSE));
    ASSERT_EQ(ganz.GetSize(), 1);
    EXPECT_EQ(ganz.GetAt(0), m_pOwner) << "the owner itself, not edges";

    CGraphObjArray daneben;
    EXPECT_FALSE(m_Zeichnung.AddKoerperGeclippt(&m_Bereich, CPunkt2D(3, 3), CPunkt2D(4, 4), &daneben,
                                                m_pKoerper, m_pOwner, FALSE));
    EXPECT_EQ(daneben.GetSize(), 0);
    EXPECT_FALSE(m_Zeichnung.AddKoerperGeclippt(&m_Bereich, CPunkt2D(-1, -1), CPunkt2D(2, 2), &daneben,
                                                nullptr, m_pOwner, FALSE));

    // The window's left half: the lengthwise edges end at x = 0.5, the end face's edges are gone.
    CGraphObjArray halb;
    EXPECT_TRUE(m_Zeichnung.AddKoerperGeclippt(&m_Bereich, CPunkt2D(-1, -1), CPunkt2D(0.5, 2), &halb,
                                               m_pKoerper, m_pOwner, TRUE));
    const auto kanten = Kanten(halb);
    EXPECT_EQ(kanten.size(), 8u) << "four lengthwise edges and the four of the start face";
    for (const auto& [a, e] : kanten)
        EXPECT_LE(std::max(a.x, e.x), 0.5 + 1e-9);
    for (int i = 0; i < halb.GetSize(); ++i)
    {
        EXPECT_EQ(halb.GetAt(i)->GetOwner(), m_pOwner);
        EXPECT_TRUE(halb.GetAt(i)->GetStatus() & CArbeitsZeichnung::STATUS_BLEIBT_VERDECKT);
    }
}

TEST_F(ArbeitsZeichnungKonstruktion, AVerticalLineKeepsTheLeftPartOfEveryEdge)
{
    CGraphObjArray ziel;
    EXPECT_TRUE(m_Zeichnung.AddKantenBisX(&m_Bereich, &ziel, m_pKoerper, 0.25, m_pOwner, FALSE));
    const auto kanten = Kanten(ziel);
    // Lengthwise edges cut at 0.25 and the start face's four; the end face lies beyond the line,
    // and the upright edges, which project to points, are skipped.
    int nLaengs = 0;
    for (const auto& [a, e] : kanten)
    {
        EXPECT_LE(std::max(a.x, e.x), 0.25 + 1e-9);
        if (std::fabs(a.x - e.x) > 1e-9)
        {
            ++nLaengs;
            EXPECT_NEAR(std::fabs(a.x - e.x), 0.25, 1e-9);
        }
    }
    EXPECT_EQ(nLaengs, 4);

    CGraphObjArray oben;
    EXPECT_TRUE(m_Zeichnung.AddKantenAbY(&m_Bereich, &oben, m_pKoerper, 0.05, m_pOwner, FALSE));
    for (const auto& [a, e] : Kanten(oben))
        EXPECT_GE(std::min(a.y, e.y), 0.05 - 1e-9);
    EXPECT_FALSE(m_Zeichnung.AddKantenBisX(&m_Bereich, &oben, nullptr, 0.25, m_pOwner, FALSE));
}

TEST_F(ArbeitsZeichnungKonstruktion, SectionPlanesCutAwayTheirNegativeSideAndKeepEdgesInThePlane)
{
    // A plane x = 0.5 facing -x keeps what lies at x <= 0.5; the start face x = 0 lies in the
    // second plane x = 0 facing +x and stays whole.
    const CRefPointer<CObjEbene> schnitt(new CObjEbene);
    schnitt->Set(CPunkt(-1, 0, 0), -0.5);
    const CRefPointer<CObjEbene> anfang(new CObjEbene);
    anfang->Set(CPunkt(1, 0, 0), 0.0);
    const CRefPointer<CObjEbene> leer(new CObjEbene);
    Feld_Ptr<CObjEbene> ebenen;
    for (CObjEbene* pEbene :
         {static_cast<CObjEbene*>(schnitt), static_cast<CObjEbene*>(anfang), static_cast<CObjEbene*>(leer)})
        ebenen.Add(pEbene);
    CGraphObjArray quelle;
    quelle.Add(m_pKoerper);
    CGraphObjArray ziel;
    m_Zeichnung.SchneideAnEbenen(&m_Bereich, ebenen, &quelle, &ziel);
    const auto kanten = Kanten(ziel);
    ASSERT_EQ(kanten.size(), 8u);
    int nImAnfang = 0;
    for (const auto& [a, e] : kanten)
    {
        EXPECT_LE(std::max(a.x, e.x), 0.5 + 1e-9);
        nImAnfang += a.x == 0.0 && e.x == 0.0;
    }
    EXPECT_EQ(nImAnfang, 4) << "the edges in the plane x = 0 stay whole";
}

TEST_F(ArbeitsZeichnungKonstruktion, AnEdgeIsCutAtTheRatioOfItsDistances)
{
    const CKante kante(CPunkt(0, 0, 0), CPunkt(4, 0, 0));
    CKante ergebnis(CPunkt(9, 9, 9), CPunkt(8, 8, 8));
    EXPECT_FALSE(CArbeitsZeichnung::SchneideKante(kante, 2.0, 2.0, ergebnis));
    EXPECT_EQ(*ergebnis.GetAnfangsPunkt(), CPunkt(9, 9, 9)) << "equal distances leave the result";
    EXPECT_EQ(*ergebnis.GetEndPunkt(), CPunkt(8, 8, 8));

    struct Fall
    {
        double a, b;
        CPunkt anfang, ende;
    };
    const Fall faelle[] = {
        {1.0, -3.0, CPunkt(0, 0, 0), CPunkt(1, 0, 0)}, // the end moves to P
        {-3.0, 1.0, CPunkt(3, 0, 0), CPunkt(4, 0, 0)}, // the start moves to P
    };
    for (const Fall& fall : faelle)
    {
        CKante geschnitten;
        EXPECT_TRUE(CArbeitsZeichnung::SchneideKante(kante, fall.a, fall.b, geschnitten));
        EXPECT_EQ(*geschnitten.GetAnfangsPunkt(), fall.anfang);
        EXPECT_EQ(*geschnitten.GetEndPunkt(), fall.ende);
    }
}

TEST_F(ArbeitsZeichnungKonstruktion, ClippingToTheSheetCopiesPenLayerAndTheHiddenBitOnly)
{
    m_Bereich.SetFlags(CArbeitsBereich::BEREICH_CLIP);
    m_Bereich.SetAusschnitt(CRect2D(0.0, 0.0, 10.0, 10.0));
    const CRect2D& fenster = m_Bereich.GetAusschnitt();
    CGraphObjArray quelle;
    CObjKante* pVerdeckt = quelle.AddLinie(5, 11, CPunkt(-5, 1, 0), CPunkt(5, 1, 0));
    pVerdeckt->SetStatusBit(0x1000 | 0x8000);
    quelle.AddKante(nullptr, CPunkt(100, 100, 0), CPunkt(200, 100, 0)); // outside the window
    quelle.Add(new CGraphObj);                                          // not an edge
    CGraphObjArray ziel;
    EXPECT_TRUE(m_Zeichnung.ClipKantenAufSichtbereich(&m_Bereich, &quelle, &ziel));
    ASSERT_EQ(ziel.GetSize(), 1);
    const CGraphObj* pNeu = ziel.GetAt(0);
    EXPECT_EQ(pNeu->GetStift(), 5);
    EXPECT_EQ(pNeu->GetLayer(), 11);
    EXPECT_EQ(pNeu->GetStatus() & 0x9000, 0x1000u);
    const auto kanten = Kanten(ziel);
    EXPECT_NEAR(std::min(kanten[0].first.x, kanten[0].second.x), fenster.GetMin().x, 1e-9);

    CGraphObjArray ohneKanten;
    ohneKanten.Add(new CGraphObj);
    CGraphObjArray leer;
    m_Zeichnung.ClipKantenAufSichtbereich(&m_Bereich, &ohneKanten, &leer);
    EXPECT_EQ(leer.GetSize(), 0);
}
} // namespace arbeitszeichnung_konstruktion_test
