#include "cnc/tests/AnalyseTestHilfen.h"
#include "core/RefPointer.h"
#include "geometry/GeoFunktionen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace analyse_test;

namespace
{
class ESchnittArr : public ::testing::Test
{
protected:
    static constexpr double L = 2.0;
    static constexpr double W = 0.1;
    static constexpr double H = 0.2;

    // The member with the box x0..x1 × 0..b × H − c..H taken out of its top along side 2: a
    // corner at the far end (three faces) or a housing along the edge (four faces).
    static CRefPointer<CHolzMultiPlane> Eckkoerper(double x0, double x1, double b, double c)
    {
        const CPunkt ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
        const double z = H - c;
        const bool bAmEnde = x1 >= L;
        CRefPointer<CHolzMultiPlane> k(new CHolzMultiPlane);
        OrientierteFlaeche(*k, {{0, 0, 0}, {L, 0, 0}, {L, W, 0}, {0, W, 0}}, -ez);
        OrientierteFlaeche(*k, {{0, W, 0}, {L, W, 0}, {L, W, H}, {0, W, H}}, ey);
        OrientierteFlaeche(*k, {{0, 0, 0}, {0, W, 0}, {0, W, H}, {0, 0, H}}, -ex);
        OrientierteFlaeche(*k, {{x0, 0, z}, {x1, 0, z}, {x1, b, z}, {x0, b, z}}, ez);
        OrientierteFlaeche(*k, {{x0, 0, z}, {x0, b, z}, {x0, b, H}, {x0, 0, H}}, ex);
        OrientierteFlaeche(*k, {{x0, b, z}, {x1, b, z}, {x1, b, H}, {x0, b, H}}, -ey);
        if (bAmEnde)
        {
            OrientierteFlaeche(*k, {{0, 0, H}, {x0, 0, H}, {x0, b, H}, {L, b, H}, {L, W, H}, {0, W, H}}, ez);
            OrientierteFlaeche(*k, {{0, 0, 0}, {L, 0, 0}, {L, 0, z}, {x0, 0, z}, {x0, 0, H}, {0, 0, H}}, -ey);
            OrientierteFlaeche(*k, {{L, 0, 0}, {L, W, 0}, {L, W, H}, {L, b, H}, {L, b, z}, {L, 0, z}}, ex);
        }
        else
        {
            OrientierteFlaeche(*k, {{x1, 0, z}, {x1, 0, H}, {x1, b, H}, {x1, b, z}}, -ex);
            OrientierteFlaeche(
                *k,
                {{0, 0, H}, {x0, 0, H}, {x0, b, H}, {x1, b, H}, {x1, 0, H}, {L, 0, H}, {L, W, H}, {0, W, H}},
                ez);
            OrientierteFlaeche(
                *k,
                {{0, 0, 0}, {L, 0, 0}, {L, 0, H}, {x1, 0, H}, {x1, 0, z}, {x0, 0, z}, {x0, 0, H}, {0, 0, H}},
                -ey);
            OrientierteFlaeche(*k, {{L, 0, 0}, {L, W, 0}, {L, W, H}, {L, 0, H}}, ex);
        }
        SetzeArten(*k, L, W, H, 8);
        EXPECT_TRUE(k->IsGeschlossen());
        return k;
    }

    CRefPointer<CESchnittArr> Gruppe(const CRefPointer<CHolzMultiPlane>& koerper)
    {
        m_pKoerper = koerper;
        m_Uebergabe.SetzeKoerper(*m_pHolz, *m_pKoerper, L, W, H);
        CESchnittListe schnitte;
        m_Uebergabe.SammleSchnitte(schnitte, FALSE);
        EXPECT_EQ(schnitte.GetSize(), 1);
        return schnitte.GetSize() ? schnitte.GetAt(0) : new CESchnittArr;
    }

    CAnalyseUebergabe m_Uebergabe;
    CRefPointer<CHolz> m_pHolz{new CHolz};
    CRefPointer<CHolzMultiPlane> m_pKoerper;
};

// A groove across the top and a notch in the bottom.
const std::vector<CPunkt2D> kQuerNut = {{0, 0},      {2, 0},      {2, 0.2},   {1.0, 0.2},
                                        {1.0, 0.15}, {0.9, 0.15}, {0.9, 0.2}, {0, 0.2}};
const std::vector<CPunkt2D> kKerbe = {{0, 0}, {0.9, 0}, {0.95, 0.05}, {1.0, 0}, {2, 0}, {2, 0.2}, {0, 0.2}};
} // namespace

TEST_F(ESchnittArr, ACornerOpenToTwoSidesIsFreeAndAHousingsCornerIsNot)
{
    struct Fall
    {
        const char* was;
        double x0;
        double x1;
        int nFlaechen;
        std::size_t nKnoten;
        bool bFrei;
    };
    const Fall faelle[] = {{"a corner at the far end", L - 0.3, L, 3, 1, true},
                           {"a housing along the edge", 1.0, 1.2, 4, 2, false}};
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CESchnittArr> pGruppe = Gruppe(Eckkoerper(fall.x0, fall.x1, 0.04, 0.05));
        ASSERT_EQ(pGruppe->GetAnzahl(), fall.nFlaechen) << fall.was;
        const CObjKanteArray innen = pGruppe->Innenkanten();
        EXPECT_EQ(innen.GetSize(), fall.nFlaechen == 3 ? 3 : 5) << fall.was;
        EXPECT_EQ(pGruppe->RechtwinkligeKanten().GetSize(), innen.GetSize()) << fall.was;
        const std::vector<CPunkt> knoten = pGruppe->Knotenpunkte();
        ASSERT_EQ(knoten.size(), fall.nKnoten) << fall.was;
        EXPECT_NE(std::find(knoten.begin(), knoten.end(), CPunkt(fall.x0, 0.04, H - 0.05)), knoten.end())
            << fall.was;
        EXPECT_TRUE(pGruppe->LiegtAnSeite(&m_Uebergabe)) << fall.was;
        const CObjKanteArray eckKanten = CESchnittArr::KantenZwischenPunkten(innen, knoten);
        for (const CPunkt& ecke : knoten)
        {
            EXPECT_EQ(pGruppe->StueckAusPunkt(ecke)->GetAnzahl(), 3) << fall.was;
            CObjKanteArray anEcke(0);
            for (int i = 0; i < innen.GetSize(); ++i)
                if (*innen.GetAt(i)->GetAnfangsPunkt() == ecke || *innen.GetAt(i)->GetEndPunkt() == ecke)
                    anEcke.Add(innen.GetAt(i));
            ASSERT_EQ(anEcke.GetSize(), 3) << fall.was;
            EXPECT_EQ(pGruppe->IstFreieEcke(anEcke, ecke, m_pKoerper) != FALSE, fall.bFrei) << fall.was;
        }
        for (int i = 0; i < innen.GetSize(); ++i)
            EXPECT_FALSE(CESchnittArr::IstFreieKante(innen.GetAt(i), m_pKoerper))
                << fall.was << ": the third face stands over each fold";
        EXPECT_EQ(eckKanten.GetSize(), fall.nKnoten == 2 ? 1 : 0)
            << fall.was << ": the fold between the corners";
    }
}

TEST_F(ESchnittArr, AGrooveSplitsIntoItsFloorAndTwoWallsFacingEachOther)
{
    const CRefPointer<CESchnittArr> pGruppe = Gruppe(Seitenprofil(kQuerNut, L, W, H));
    const CObjKanteArray innen = pGruppe->Innenkanten();
    ASSERT_EQ(innen.GetSize(), 2);
    EXPECT_TRUE(pGruppe->Knotenpunkte().empty());
    CHolzFlaeche* pBoden = nullptr;
    CHolzFlaeche* pWand1 = nullptr;
    CHolzFlaeche* pWand2 = nullptr;
    ASSERT_TRUE(pGruppe->RollenZuweisen(*innen.GetAt(0), *innen.GetAt(1), pBoden, pWand1, pWand2));
    EXPECT_NEAR(pBoden->GetNormale()->z, 1.0, 1e-12);
    EXPECT_NEAR(pWand1->GetNormale()->x + pWand2->GetNormale()->x, 0.0, 1e-12);
    EXPECT_FALSE(pGruppe->LiegtAnSeite(nullptr));

    CRefPointer<CESchnittArr> pStreifen;
    ASSERT_TRUE(pGruppe->ZerlegeInGruppen(pStreifen, m_pKoerper));
    EXPECT_EQ(pStreifen->GetAnzahl(), 3);
    EXPECT_EQ(pStreifen->m_Kanten.GetSize(), 2);

    // Without one fold the group is the floor and the wall of the other.
    CESchnittArr rest(m_pKoerper);
    rest.m_Flaechen = pGruppe->m_Flaechen;
    rest.EntferneKanten(*innen.GetAt(0));
    EXPECT_EQ(rest.GetAnzahl(), 2);
    EXPECT_TRUE(rest.Enthaelt(pBoden));
    rest.EntferneKanten(*innen.GetAt(1));
    EXPECT_EQ(rest.GetAnzahl(), 0);
}

TEST_F(ESchnittArr, AHousingHasTwoStripsAndTheLastPairOfItsFoldsIsHandedBack)
{
    // The floor between its two walls (folds along y) and the back between them (folds along z).
    const CRefPointer<CESchnittArr> pGruppe = Gruppe(Eckkoerper(1.0, 1.2, 0.04, 0.05));
    ASSERT_EQ(pGruppe->GetAnzahl(), 4);
    const CObjKanteArray innen = pGruppe->Innenkanten();
    // The pair of each strip as indices into the inner edges, found by its folds' direction.
    const auto paar = [&](const CPunkt& richtung)
    {
        std::vector<int> indizes;
        for (int i = 0; i < innen.GetSize(); ++i)
            if (IstParallelGrad(innen.GetAt(i)->GetRichtung(), richtung, 1.0))
                indizes.push_back(i);
        return indizes;
    };
    const std::vector<int> boden = paar(CPunkt(0, 1, 0));
    const std::vector<int> ruecken = paar(CPunkt(0, 0, 1));
    ASSERT_EQ(boden.size(), 2u);
    ASSERT_EQ(ruecken.size(), 2u);
    const std::vector<int>& letztes =
        std::make_pair(boden[0], boden[1]) > std::make_pair(ruecken[0], ruecken[1]) ? boden : ruecken;

    CRefPointer<CESchnittArr> pStreifen;
    ASSERT_TRUE(pGruppe->ZerlegeInGruppen(pStreifen, m_pKoerper));
    ASSERT_EQ(pStreifen->m_Kanten.GetSize(), 2);
    EXPECT_EQ(pStreifen->m_Kanten.GetAt(0), innen.GetAt(letztes[0]));
    EXPECT_EQ(pStreifen->m_Kanten.GetAt(1), innen.GetAt(letztes[1]));
    EXPECT_EQ(pStreifen->GetAnzahl(), 3);
    EXPECT_EQ(pGruppe->GetAnzahl(), 4) << "the faces stay in the group";
}

TEST_F(ESchnittArr, AFoldAcrossTheMemberIsACrossEdgeAndAFoldAlongItALengthEdge)
{
    struct Fall
    {
        const char* was;
        CRefPointer<CHolzMultiPlane> koerper;
        bool bQuer;
        bool bLaengs;
        bool bFalz;
    };
    const Fall faelle[] = {
        {"a slope cut off the far end's top",
         Seitenprofil({{0, 0}, {L, 0}, {L, 0.1}, {1.9, 0.13}, {1.8, H}, {0, H}}, L, W, H), true, false,
         false},
        {"a square rebate along the top",
         Querschnitt({{0, 0}, {W, 0}, {W, H}, {0.04, H}, {0.04, 0.17}, {0, 0.17}}, L, W, H), false, true,
         true},
        {"a bevelled rebate along the top",
         Querschnitt({{0, 0}, {W, 0}, {W, H}, {0.04, H}, {0.03, 0.17}, {0, 0.17}}, L, W, H), false, true,
         false},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CESchnittArr> pGruppe = Gruppe(fall.koerper);
        ASSERT_EQ(pGruppe->GetAnzahl(), 2) << fall.was;
        EXPECT_EQ(pGruppe->IstQuerKante(m_Uebergabe, m_pKoerper) != FALSE, fall.bQuer) << fall.was;
        EXPECT_EQ(pGruppe->IstLaengsKanteBeidseits(m_Uebergabe, m_pKoerper) != FALSE, fall.bLaengs)
            << fall.was;
        EXPECT_EQ(pGruppe->IstLaengsKante(m_Uebergabe, m_pKoerper) != FALSE, fall.bFalz) << fall.was;
        EXPECT_EQ(pGruppe->IstLaengsFirst(m_Uebergabe, m_pKoerper) != FALSE, fall.bLaengs && !fall.bFalz)
            << fall.was;

        // One face of it has no fold: every two-face test says no.
        CESchnittArr einzeln(m_pKoerper);
        einzeln.m_Flaechen.Add(pGruppe->GetFlaeche(0));
        EXPECT_FALSE(einzeln.IstQuerKante(m_Uebergabe, m_pKoerper)) << fall.was;
        EXPECT_FALSE(einzeln.IstLaengsKanteBeidseits(m_Uebergabe, m_pKoerper)) << fall.was;
        EXPECT_FALSE(einzeln.IstLaengsKante(m_Uebergabe, m_pKoerper)) << fall.was;
    }
}

TEST_F(ESchnittArr, ANotchIsNoStripAndItsFacesDoNotFaceEachOther)
{
    const CRefPointer<CESchnittArr> pGruppe = Gruppe(Seitenprofil(kKerbe, L, W, H));
    CRefPointer<CESchnittArr> pStreifen;
    EXPECT_FALSE(pGruppe->ZerlegeInGruppen(pStreifen, m_pKoerper)) << "two faces";
    const CObjKanteArray innen = pGruppe->Innenkanten();
    ASSERT_EQ(innen.GetSize(), 1);
    CHolzFlaeche* a = nullptr;
    CHolzFlaeche* b = nullptr;
    CHolzFlaeche* c = nullptr;
    EXPECT_FALSE(pGruppe->FreierSchnittTeilen(*innen.GetAt(0), *innen.GetAt(0), a, b, c));
    const CRefPointer<CESchnittArr> pStueck = pGruppe->StueckAusKante(*innen.GetAt(0));
    EXPECT_EQ(pStueck->GetAnzahl(), 2);
    EXPECT_EQ(static_cast<CHolzMultiPlane*>(pStueck->m_pKoerper), static_cast<CHolzMultiPlane*>(m_pKoerper));
}

TEST_F(ESchnittArr, ANotchPieceClosesItsFaceSquareAlongTheRootInABodyOfItsOwn)
{
    const CRefPointer<CESchnittArr> pGruppe = Gruppe(Seitenprofil(kKerbe, L, W, H));
    for (const int nIndex : {1, 2})
    {
        const CHolzFlaeche* pFlaeche = pGruppe->GetFlaeche(nIndex % 2);
        const CRefPointer<CESchnittArr> pStueck = pGruppe->KervenStueck(nIndex);
        ASSERT_TRUE(pStueck) << nIndex;
        ASSERT_EQ(pStueck->GetAnzahl(), 2);
        EXPECT_NE(static_cast<CHolzMultiPlane*>(pStueck->m_pKoerper),
                  static_cast<CHolzMultiPlane*>(m_pKoerper));
        EXPECT_EQ(*pStueck->GetFlaeche(0)->GetNormale(), *pFlaeche->GetNormale()) << nIndex;
        EXPECT_EQ(pStueck->GetFlaeche(0)->GetFlaechenArt(), pFlaeche->GetFlaechenArt());
        EXPECT_TRUE(IstSenkrechtWinkel(*pStueck->GetFlaeche(0)->GetNormale(),
                                       *pStueck->GetFlaeche(1)->GetNormale(), 1e-6));
        const CObjKanteArray innen = pStueck->Innenkanten();
        ASSERT_EQ(innen.GetSize(), 1) << nIndex << ": the two meet in one concave fold";
        EXPECT_EQ(0.5 * (*innen.GetAt(0)->GetAnfangsPunkt() + *innen.GetAt(0)->GetEndPunkt()),
                  CPunkt(0.95, W / 2, 0.05))
            << "along the notch's root";
    }
}
