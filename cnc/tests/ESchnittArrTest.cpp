/*
 * Builds small closed bodies by hand or from profiles, lets the transfer object collect the faces
 * cut into them as a group, and checks what that group says about its folds, corners, probes,
 * merging and pieces. The fixture's body builders feed Gruppe, which keeps the current body in the
 * fixture and returns the one group expected. The tests then pass that same body back to the
 * group's queries, so a group and the fixture's body have to come from the same Gruppe call. The
 * merging and probe tests work on a plain box and skip that path.
 */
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
// Each test gets a fresh fixture, but within one test every call of Gruppe replaces the stored
// body. Finish the checks on one group that need m_pKoerper before asking for the next group.
class ESchnittArr : public ::testing::Test
{
protected:
    // The member runs from the origin along +x (length), +y (width) and +z (height). The bodies
    // below are written in these coordinates, so changing a dimension also touches the literal
    // profiles and expected points further down.
    static constexpr double L = 2.0;
    static constexpr double W = 0.1;
    static constexpr double H = 0.2;

    // The member with the box x0..x1 × 0..b × H − c..H taken out of its top along side 2: a
    // corner at the far end (three faces) or a housing along the edge (four faces).
    static CRefPointer<CHolzMultiPlane> Eckkoerper(double x0, double x1, double b, double c)
    {
        const CPunkt ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
        // Height of the floor of the cut: with c = 0.05 it is 0.2 - 0.05 = 0.15.
        const double z = H - c;
        // Decides which outline is built. With x1 = L = 2 the cut runs out through the far end, so
        // there is no wall at x1 and the end face loses a corner; with x1 = 1.2 it stays inside
        // the length and gets a second wall.
        const bool bAmEnde = x1 >= L;
        CRefPointer<CHolzMultiPlane> k(new CHolzMultiPlane);
        OrientierteFlaeche(*k, {{0, 0, 0}, {L, 0, 0}, {L, W, 0}, {0, W, 0}}, -ez);
        OrientierteFlaeche(*k, {{0, W, 0}, {L, W, 0}, {L, W, H}, {0, W, H}}, ey);
        OrientierteFlaeche(*k, {{0, 0, 0}, {0, W, 0}, {0, W, H}, {0, 0, H}}, -ex);
        // The floor, the wall at x0 and the back at y = b exist in both forms. Their normals point
        // out of the timber into the cut: up, towards the far end, and towards side y = 0.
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
            // The fourth face of the housing. It looks back towards the start, against the wall at
            // x0.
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
        // The kinds are set from the finished faces, so this has to follow the last
        // OrientierteFlaeche.
        SetzeArten(*k, L, W, H, 8);
        // A wrong or forgotten corner in the outlines above leaves an edge without its partner,
        // and this reports it. It is an EXPECT because ASSERT macros need a function returning
        // void.
        EXPECT_TRUE(k->IsGeschlossen());
        return k;
    }

    // The box min..max with its faces kinded as the member's sides where they lie in one.
    static CRefPointer<CHolzMultiPlane> Quader(const CPunkt& a, const CPunkt& b)
    {
        const CPunkt ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
        CRefPointer<CHolzMultiPlane> k(new CHolzMultiPlane);
        // The fixed normals hold only if a is the smaller corner in x, y and z. The bottom comes
        // first, which the probe test relies on when it takes face 1 as a face away from the top's
        // front edge.
        OrientierteFlaeche(*k, {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}}, -ez);
        OrientierteFlaeche(*k, {{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}, ez);
        OrientierteFlaeche(*k, {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}}, -ey);
        OrientierteFlaeche(*k, {{a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}, ey);
        OrientierteFlaeche(*k, {{a.x, a.y, a.z}, {a.x, b.y, a.z}, {a.x, b.y, b.z}, {a.x, a.y, b.z}}, -ex);
        OrientierteFlaeche(*k, {{b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}}, ex);
        SetzeArten(*k, L, W, H, 8);
        EXPECT_TRUE(k->IsGeschlossen());
        return k;
    }

    // A groove across the top, x0..x1 and down to z, whose floor meets the wall at x1 in two
    // edges, split at the middle of the width.
    static CRefPointer<CHolzMultiPlane> NutMitGeteilterKante(double x0, double x1, double z)
    {
        const CPunkt ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
        CRefPointer<CHolzMultiPlane> k(new CHolzMultiPlane);
        OrientierteFlaeche(*k, {{0, 0, 0}, {L, 0, 0}, {L, W, 0}, {0, W, 0}}, -ez);
        OrientierteFlaeche(*k, {{0, 0, 0}, {0, W, 0}, {0, W, H}, {0, 0, H}}, -ex);
        OrientierteFlaeche(*k, {{L, 0, 0}, {L, W, 0}, {L, W, H}, {L, 0, H}}, ex);
        OrientierteFlaeche(*k, {{0, 0, H}, {x0, 0, H}, {x0, W, H}, {0, W, H}}, ez);
        OrientierteFlaeche(*k, {{x1, 0, H}, {L, 0, H}, {L, W, H}, {x1, W, H}}, ez);
        // Both side faces share one outline with the groove cut out of it; only y and the
        // direction of the normal differ. The exact comparison with 0.0 is fine because y comes
        // straight from the list.
        for (const double y : {0.0, W})
            OrientierteFlaeche(
                *k,
                {{0, y, 0}, {L, y, 0}, {L, y, H}, {x1, y, H}, {x1, y, z}, {x0, y, z}, {x0, y, H}, {0, y, H}},
                y == 0.0 ? -ey : ey);
        // The point at W / 2 must appear here and in the wall at x1 alike, so that each half of
        // the fold has its partner edge in the other face. The fold at x0 stays in one piece,
        // which makes three folds in all.
        OrientierteFlaeche(*k, {{x0, 0, z}, {x1, 0, z}, {x1, W / 2, z}, {x1, W, z}, {x0, W, z}}, ez);
        OrientierteFlaeche(*k, {{x0, 0, z}, {x0, W, z}, {x0, W, H}, {x0, 0, H}}, ex);
        OrientierteFlaeche(*k, {{x1, 0, z}, {x1, W / 2, z}, {x1, W, z}, {x1, W, H}, {x1, 0, H}}, -ex);
        SetzeArten(*k, L, W, H, 8);
        EXPECT_TRUE(k->IsGeschlossen());
        return k;
    }

    // Turns a body into its single cut group. The count is only an EXPECT, so a body giving
    // several groups fails the test but still goes on with the first one.
    CRefPointer<CESchnittArr> Gruppe(const CRefPointer<CHolzMultiPlane>& koerper)
    {
        // Callers often pass a temporary. The fixture's reference keeps the body, and with it the
        // faces the tests point to, alive after the call.
        m_pKoerper = koerper;
        m_Uebergabe.SetzeKoerper(*m_pHolz, *m_pKoerper, L, W, H);
        CESchnittListe schnitte;
        m_Uebergabe.SammleSchnitte(schnitte, FALSE);
        EXPECT_EQ(schnitte.GetSize(), 1);
        // With nothing found an empty group is returned, so callers can still dereference the
        // result and fail on their own face counts.
        return schnitte.GetSize() ? schnitte.GetAt(0) : new CESchnittArr;
    }

    CAnalyseUebergabe m_Uebergabe;
    CRefPointer<CHolz> m_pHolz{new CHolz};
    CRefPointer<CHolzMultiPlane> m_pKoerper;
};

// A groove across the top and a notch in the bottom.
const std::vector<CPunkt2D> kQuerNut = {{0, 0},      {2, 0},      {2, 0.2},   {1.0, 0.2},
                                        {1.0, 0.15}, {0.9, 0.15}, {0.9, 0.2}, {0, 0.2}};
// Points are x and z. The flanks run from x 0.9 and x 1.0 at the bottom to the root at x 0.95, z
// 0.05, each 0.05 along and 0.05 up, so they meet at a right angle.
const std::vector<CPunkt2D> kKerbe = {{0, 0}, {0.9, 0}, {0.95, 0.05}, {1.0, 0}, {2, 0}, {2, 0.2}, {0, 0.2}};
} // namespace

// Runs the same queries on both forms of Eckkoerper. What differs is the number of points where
// three cut faces meet, and whether the faces there count as free.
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
        // The new body lands in m_pKoerper on each pass, so the queries below always see the body
        // this group came from.
        const CRefPointer<CESchnittArr> pGruppe = Gruppe(Eckkoerper(fall.x0, fall.x1, 0.04, 0.05));
        ASSERT_EQ(pGruppe->GetAnzahl(), fall.nFlaechen) << fall.was;
        const CObjKanteArray innen = pGruppe->GemeinsameKanten();
        // The corner has floor-wall, floor-back and wall-back. The housing's second wall adds a
        // fold with the floor and one with the back, which makes five.
        EXPECT_EQ(innen.GetSize(), fall.nFlaechen == 3 ? 3 : 5) << fall.was;
        EXPECT_EQ(pGruppe->RechtwinkligeKanten().GetSize(), innen.GetSize()) << fall.was;
        const std::vector<CPunkt> knoten = pGruppe->Eckpunkte();
        ASSERT_EQ(knoten.size(), fall.nKnoten) << fall.was;
        // Both forms have a corner at the wall at x0: (1.7, 0.04, 0.15) for the one, (1.0, 0.04,
        // 0.15) for the other.
        EXPECT_NE(std::find(knoten.begin(), knoten.end(), CPunkt(fall.x0, 0.04, H - 0.05)), knoten.end())
            << fall.was;
        int nSeitenFlaeche = 0;
        EXPECT_TRUE(pGruppe->PruefeAufteilung(nSeitenFlaeche, m_Uebergabe)) << fall.was;
        const CObjKanteArray eckKanten = CESchnittArr::KantenZwischenPunkten(innen, knoten);
        for (const CPunkt& ecke : knoten)
        {
            EXPECT_EQ(pGruppe->AusKantenAn(ecke)->GetAnzahl(), 3) << fall.was;
            CObjKanteArray anEcke(0);
            // Collects the folds that touch this corner. Both ends are compared, since the corner
            // may be the start of one fold and the end of another.
            for (int i = 0; i < innen.GetSize(); ++i)
                if (*innen.GetAt(i)->GetAnfangsPunkt() == ecke || *innen.GetAt(i)->GetEndPunkt() == ecke)
                    anEcke.Add(innen.GetAt(i));
            ASSERT_EQ(anEcke.GetSize(), 3) << fall.was;
            // The result is a BOOL, so it is compared with FALSE first to give a true bool for the
            // comparison with the expected value.
            EXPECT_EQ(pGruppe->FlaechenTreffen(anEcke, ecke, m_pKoerper) != FALSE, fall.bFrei) << fall.was;
        }
        for (int i = 0; i < innen.GetSize(); ++i)
            EXPECT_FALSE(CESchnittArr::IstKonkav(innen.GetAt(i), m_pKoerper))
                << fall.was << ": the third face stands over each fold";
        // Only a fold with both ends among the corners qualifies. In the housing that is floor
        // against back, from x 1.0 to x 1.2; the corner form has a single corner and so none.
        EXPECT_EQ(eckKanten.GetSize(), fall.nKnoten == 2 ? 1 : 0)
            << fall.was << ": the fold between the corners";
    }
}

TEST_F(ESchnittArr, AGrooveSplitsIntoItsFloorAndTwoWallsFacingEachOther)
{
    const CRefPointer<CESchnittArr> pGruppe = Gruppe(Seitenprofil(kQuerNut, L, W, H));
    const CObjKanteArray innen = pGruppe->GemeinsameKanten();
    ASSERT_EQ(innen.GetSize(), 2);
    // The two folds run parallel across the width and no third cut face closes them off, so there
    // is no point where three meet.
    EXPECT_TRUE(pGruppe->Eckpunkte().empty());
    CHolzFlaeche* pBoden = nullptr;
    CHolzFlaeche* pWand1 = nullptr;
    CHolzFlaeche* pWand2 = nullptr;
    ASSERT_TRUE(pGruppe->GemeinsameFlaeche(*innen.GetAt(0), *innen.GetAt(1), pBoden, pWand1, pWand2));
    EXPECT_NEAR(pBoden->GetNormale()->z, 1.0, 1e-12);
    // Which wall comes back first is left open: the far and the near wall have x components of +1
    // and -1, and the sum is 0 in either order.
    EXPECT_NEAR(pWand1->GetNormale()->x + pWand2->GetNormale()->x, 0.0, 1e-12);

    CRefPointer<CESchnittArr> pStreifen;
    ASSERT_TRUE(pGruppe->ZerlegeInGruppen(pStreifen, m_pKoerper));
    EXPECT_EQ(pStreifen->GetAnzahl(), 3);
    EXPECT_EQ(pStreifen->m_Kanten.GetSize(), 2);

    // Without one fold the group is the floor and the wall of the other.
    CESchnittArr rest(m_pKoerper);
    rest.m_Flaechen = pGruppe->m_Flaechen;
    rest.OhneKante(*innen.GetAt(0));
    EXPECT_EQ(rest.GetAnzahl(), 2);
    EXPECT_TRUE(rest.Enthaelt(pBoden));
    rest.OhneKante(*innen.GetAt(1));
    // The count goes 3, 2, 0 and not 3, 2, 1: once the last fold is gone no face belongs to one,
    // so the floor drops out too.
    EXPECT_EQ(rest.GetAnzahl(), 0);
}

TEST_F(ESchnittArr, TheLastSeparatingPairIsHandedBackAndAHousingsBackStandsAcrossEveryPair)
{
    // The floor's fold with the far wall in two pieces: each piece pairs with the near wall's fold.
    const CRefPointer<CESchnittArr> pNut = Gruppe(NutMitGeteilterKante(0.9, 1.0, 0.15));
    ASSERT_EQ(pNut->GetAnzahl(), 3);
    const CObjKanteArray kanten = pNut->GemeinsameKanten();
    ASSERT_EQ(kanten.GetSize(), 3);
    std::vector<std::pair<CObjKante*, CObjKante*>> trennend;
    // Pairs are visited with i < j in the order of the fold list. The order matters, because the
    // strip is expected to carry the last separating pair found this way.
    for (int i = 0; i < kanten.GetSize(); ++i)
        for (int j = i + 1; j < kanten.GetSize(); ++j)
            if (CESchnittArr::IstTrennKantenpaar(*kanten.GetAt(i), *kanten.GetAt(j), m_pKoerper))
                trennend.emplace_back(kanten.GetAt(i), kanten.GetAt(j));
    // Three folds give three pairs. The near wall's fold separates with each half of the far one,
    // while the two halves together do not, which leaves two.
    ASSERT_EQ(trennend.size(), 2u) << "the two pieces of one fold face no wall of each other";
    CRefPointer<CESchnittArr> pStreifen;
    ASSERT_TRUE(pNut->ZerlegeInGruppen(pStreifen, m_pKoerper));
    ASSERT_EQ(pStreifen->m_Kanten.GetSize(), 2);
    EXPECT_EQ(pStreifen->m_Kanten.GetAt(0), trennend[1].first);
    EXPECT_EQ(pStreifen->m_Kanten.GetAt(1), trennend[1].second);
    EXPECT_EQ(pStreifen->GetAnzahl(), 3);
    EXPECT_EQ(pNut->GetAnzahl(), 3) << "the faces stay in the group";

    // The housing's back stands over its floor's and its walls' probes: no pair separates.
    const CRefPointer<CESchnittArr> pGehaeuse = Gruppe(Eckkoerper(1.0, 1.2, 0.04, 0.05));
    ASSERT_EQ(pGehaeuse->GetAnzahl(), 4);
    EXPECT_FALSE(pGehaeuse->ZerlegeInGruppen(pStreifen, m_pKoerper));
}

TEST_F(ESchnittArr, GroupsSharingAFaceMergeIntoTheNearestEarlierOneAndOthersStayAsTheyAre)
{
    const CRefPointer<CHolzMultiPlane> pKoerper = Quader(CPunkt(0, 0, 0), CPunkt(L, W, H));
    std::vector<CHolzFlaeche*> f;
    // A body counts its faces from 1, while f and the groups count from 0. The indices in this
    // test are positions in f.
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        f.push_back(pKoerper->GetFlaeche(i));
    const auto gruppe = [&](std::initializer_list<int> indizes)
    {
        CRefPointer<CESchnittArr> pGruppe(new CESchnittArr(pKoerper));
        for (const int i : indizes)
            pGruppe->m_Flaechen.Add(f[i]);
        return pGruppe;
    };
    // Turns a group back into positions in f, in the group's own order. A face that is not in f
    // would show up as 6, one past the box's last face.
    const auto flaechen = [&](const CESchnittArr& g)
    {
        std::vector<int> indizes;
        for (int i = 0; i < g.GetAnzahl(); ++i)
            indizes.push_back(static_cast<int>(std::find(f.begin(), f.end(), g.GetFlaeche(i)) - f.begin()));
        return indizes;
    };

    const CRefPointer<CESchnittArr> pAB = gruppe({0, 1});
    const CRefPointer<CESchnittArr> pD = gruppe({3});
    // Without a common face nothing is merged, and both groups have to keep exactly what they had.
    EXPECT_FALSE(pAB->Vereinige(*pD));
    EXPECT_EQ(flaechen(*pAB), (std::vector<int>{0, 1}));
    EXPECT_EQ(flaechen(*pD), (std::vector<int>{3}));

    struct Fall
    {
        const char* was;
        std::vector<std::vector<int>> gruppen;
        std::vector<std::vector<int>> danach;
    };
    // In the second case {0, 1} and {2} have no face in common; only {1, 2} links them. All three
    // must end as one group, with faces 1 and 2 listed once. The comparison covers the order of
    // the groups and of the faces in them.
    const Fall faelle[] = {
        {"A-B, B-C, D", {{0, 1}, {1, 2}, {3}}, {{0, 1, 2}, {3}}},
        {"A-B, C, B-C: C merges once B-C has", {{0, 1}, {2}, {1, 2}}, {{0, 1, 2}}},
        {"nothing shared", {{0}, {1}, {2}}, {{0}, {1}, {2}}},
    };
    for (const Fall& fall : faelle)
    {
        CESchnittListe liste;
        for (const std::vector<int>& g : fall.gruppen)
        {
            CRefPointer<CESchnittArr> pGruppe(new CESchnittArr(pKoerper));
            for (const int i : g)
                pGruppe->m_Flaechen.Add(f[i]);
            liste.Add(pGruppe);
        }
        liste.VereinigeAlle();
        std::vector<std::vector<int>> danach;
        for (int i = 0; i < liste.GetSize(); ++i)
            danach.push_back(flaechen(*liste.GetAt(i)));
        EXPECT_EQ(danach, fall.danach) << fall.was;
    }
}

TEST_F(ESchnittArr, ProbesLieAMillimetreOffAndReachTenMetresAndAnyBodyEdgeOnThemHits)
{
    const CRefPointer<CHolzMultiPlane> pKoerper = Quader(CPunkt(0, 0, 0), CPunkt(L, W, H));
    const CHolzFlaeche* pOben = nullptr;
    const CHolzFlaeche* pVorne = nullptr;
    // The two faces are looked up by kind, so this part does not depend on the order in which
    // Quader adds them.
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        if (pFlaeche->GetFlaechenArt() == CHolzFlaeche::kOben)
            pOben = pFlaeche;
        else if (pFlaeche->GetFlaechenArt() == CHolzFlaeche::kMinusY)
            pVorne = pFlaeche;
    }
    ASSERT_TRUE(pOben && pVorne);
    // The top's front edge, along the member.
    const CObjKante* pKante = nullptr;
    // Edges count from 1. The wanted edge is the one whose neighbour across from the top is the
    // front, and the search stops at the first match.
    for (int n = 1; n <= pOben->GetAnzahlKanten() && !pKante; ++n)
        if (const CObjKante* k = pOben->GetKante(n, TRUE); k->GetNachbarFlaeche(pOben, TRUE) == pVorne)
            pKante = k;
    ASSERT_TRUE(pKante);

    const CPunkt auf(0, 0, 1);
    std::vector<CPunkt> probe;
    for (const CHolzFlaeche* pFlaeche : {pOben, pVorne})
    {
        ASSERT_TRUE(CESchnittArr::Prueffflaeche(probe, *pKante, auf, *pFlaeche));
        // The same vector is passed in each time. Four points on the second pass as well show that
        // it is refilled and not appended to.
        ASSERT_EQ(probe.size(), 4u);
        EXPECT_GT(NewellNormale(probe).Skalarprodukt(*pFlaeche->GetNormale()), 0.0) << "turned to the face";
        // The probe is a rectangle 20 long in the direction of the edge and 10 deep, far larger
        // than the member, so its size does not limit what it can meet.
        EXPECT_NEAR(probe[0].Abstand(probe[1]), 20.0, 1e-9);
        EXPECT_NEAR(probe[1].Abstand(probe[2]), 10.0, 1e-9);
        // Into the face: the probe's far side lies where the probe direction points.
        const CPunkt mitte = 0.5 * (*pKante->GetAnfangsPunkt() + *pKante->GetEndPunkt());
        const CPunkt richtung = CESchnittArr::ProbeRichtung(*pKante, *pFlaeche);
        // The depth is 10; the bound of 9 leaves room for the small offset of the probe.
        EXPECT_GT((probe[2] - mitte).Skalarprodukt(richtung), 9.0);
    }
    ASSERT_TRUE(CESchnittArr::Prueffflaeche(probe, *pKante, auf, *pOben));
    EXPECT_NEAR(probe[0].z, H + 0.001, 1e-12) << "1 mm off along the direction given";
    EXPECT_FALSE(CESchnittArr::TrifftKoerper(*pKoerper, probe)) << "over the top";
    // Turned round, the probe lies at z 0.199 and covers the member's whole plan. The box's
    // upright edges pass through it, whereas at 0.201 they end just below.
    ASSERT_TRUE(CESchnittArr::Prueffflaeche(probe, *pKante, -auf, *pOben));
    EXPECT_TRUE(CESchnittArr::TrifftKoerper(*pKoerper, probe)) << "in the member";

    // The corner form at the top's front corner of the start.
    const CObjKante* pQuer = nullptr;
    const CPunkt ecke(0, 0, H);
    // Finds the top's other edge at this corner, the one across the member at x = 0. The front
    // edge also touches the corner and has to be left out.
    for (int n = 1; n <= pOben->GetAnzahlKanten(); ++n)
        if (const CObjKante* k = pOben->GetKante(n, TRUE);
            k != pKante && (*k->GetAnfangsPunkt() == ecke || *k->GetEndPunkt() == ecke))
            pQuer = k;
    ASSERT_TRUE(pQuer);
    // The corner form takes a point and two edges and gives a triangle: the shifted corner and a
    // point 10 away along each edge, whichever way the edges themselves run.
    ASSERT_TRUE(CESchnittArr::Prueffflaeche(probe, ecke, *pKante, *pQuer, auf));
    ASSERT_EQ(probe.size(), 3u);
    EXPECT_EQ(probe[0], ecke + CPunkt(0, 0, 0.001));
    EXPECT_EQ(probe[1], probe[0] + CPunkt(10, 0, 0));
    EXPECT_EQ(probe[2], probe[0] + CPunkt(0, 10, 0));
    EXPECT_FALSE(CESchnittArr::TrifftKoerper(*pKoerper, probe));
    ASSERT_TRUE(CESchnittArr::Prueffflaeche(probe, ecke, *pKante, *pQuer, -auf));
    // At z 0.199 the upright edge at x 2, y 0.1 passes well inside the triangle, since 2 + 0.1 is
    // far below 10.
    EXPECT_TRUE(CESchnittArr::TrifftKoerper(*pKoerper, probe));

    // A face that is not the edge's has no edge probe; a convex edge of the box is open on both
    // its faces, yet no fold.
    const CHolzFlaeche* pUnten = pKoerper->GetFlaeche(1);
    EXPECT_FALSE(CESchnittArr::Prueffflaeche(probe, *pKante, auf, *pUnten));
    EXPECT_FALSE(CESchnittArr::IstKonvex(pKante, pUnten, pKoerper));
    EXPECT_TRUE(CESchnittArr::IstKonvex(pKante, pOben, pKoerper));
    EXPECT_FALSE(IstKonkav(*pKante));
}

TEST_F(ESchnittArr, AGroupSharesTwoPlanesWithTheMemberInItsNotchAndItsBodysFacesCanBeGathered)
{
    // These repeat the dimensions given to Eckkoerper below, so the partner bodies can be placed
    // exactly on the planes of the cut: x 1.7, y 0.04 and z 0.15.
    const double x0 = L - 0.3;
    const double b = 0.04;
    const double z = H - 0.05;
    const CRefPointer<CESchnittArr> pGruppe = Gruppe(Eckkoerper(x0, L, b, 0.05));
    struct Fall
    {
        const char* was;
        CPunkt a;
        CPunkt e;
        bool bGleich;
    };
    // The first partner touches the planes of floor, wall and back. The second spans x 1.2 to 2.5
    // and y -0.5 to 0.5, so only its underside at z 0.15 lies in a plane of the cut, and one plane
    // is not enough.
    const Fall faelle[] = {
        {"a member filling the corner", {x0, 0, z}, {L, b, H}, true},
        {"a member on the floor only", {x0 - 0.5, -0.5, z}, {L + 0.5, 0.5, H + 0.5}, false},
    };
    for (const Fall& fall : faelle)
    {
        CRefPointer<CHolz> pPartner(new CHolz(0));
        pPartner->SetKoerper(Quader(fall.a, fall.e));
        EXPECT_EQ(pGruppe->GleicheEbene(*pPartner) != FALSE, fall.bGleich) << fall.was;
        // A list holding just this group has to give the same answer as the group itself.
        CESchnittListe liste;
        liste.Add(pGruppe);
        EXPECT_EQ(liste.GleicheEbeneIn(*pPartner) != FALSE, fall.bGleich) << fall.was;
    }

    CESchnittArr eigene(Quader(CPunkt(0, 0, 0), CPunkt(1, 1, 1)));
    eigene.SammleKoerperFlaechen();
    EXPECT_EQ(eigene.GetAnzahl(), 6);
    eigene.SammleKoerperFlaechen();
    EXPECT_EQ(eigene.GetAnzahl(), 6) << "each face once";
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
    // The slope's fold at x 1.9 lies at z 0.13, below the straight line from (2, 0.1) to (1.8,
    // 0.2), which passes at 0.15; so the two faces form a hollow. In the last case the rebate's
    // wall leans by 0.01 over 0.03, opening the angle to about 108 degrees.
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
        // Of the folds along the member, the square one counts as IstLaengsKante and the bevelled
        // one as IstLaengsFirst; IstLaengsKanteBeidseits accepts both. The fold across is neither.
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
    const CObjKanteArray innen = pGruppe->GemeinsameKanten();
    ASSERT_EQ(innen.GetSize(), 1);
    CHolzFlaeche* a = nullptr;
    CHolzFlaeche* b = nullptr;
    CHolzFlaeche* c = nullptr;
    // The notch has a single fold, so it is passed as both edges. One edge given twice names no
    // face between two folds.
    EXPECT_FALSE(pGruppe->GemeinsameFlaeche(*innen.GetAt(0), *innen.GetAt(0), a, b, c));
    const CRefPointer<CESchnittArr> pStueck = pGruppe->AusKante(*innen.GetAt(0));
    EXPECT_EQ(pStueck->GetAnzahl(), 2);
    // AusKante only picks faces, so its piece stays on the same body, unlike the pieces
    // KervenStueck makes. The casts compare the bodies by address.
    EXPECT_EQ(static_cast<CHolzMultiPlane*>(pStueck->m_pKoerper), static_cast<CHolzMultiPlane*>(m_pKoerper));
}

TEST_F(ESchnittArr, ANotchPieceClosesItsFaceSquareAlongTheRootInABodyOfItsOwn)
{
    const CRefPointer<CESchnittArr> pGruppe = Gruppe(Seitenprofil(kKerbe, L, W, H));
    for (const int nIndex : {1, 2})
    {
        // The piece numbers are 1 and 2, the faces 0 and 1: piece 1 is checked against face 1 and
        // piece 2 against face 0.
        const CHolzFlaeche* pFlaeche = pGruppe->GetFlaeche(nIndex % 2);
        const CRefPointer<CESchnittArr> pStueck = pGruppe->KervenStueck(nIndex);
        ASSERT_TRUE(pStueck) << nIndex;
        ASSERT_EQ(pStueck->GetAnzahl(), 2);
        EXPECT_NE(static_cast<CHolzMultiPlane*>(pStueck->m_pKoerper),
                  static_cast<CHolzMultiPlane*>(m_pKoerper));
        EXPECT_EQ(*pStueck->GetFlaeche(0)->GetNormale(), *pFlaeche->GetNormale()) << nIndex;
        EXPECT_EQ(pStueck->GetFlaeche(0)->GetFlaechenArt(), pFlaeche->GetFlaechenArt());
        // Face 0 of the piece repeats the notch's flank, and face 1 is the added one that closes
        // it at a right angle.
        EXPECT_TRUE(IstSenkrechtWinkel(*pStueck->GetFlaeche(0)->GetNormale(),
                                       *pStueck->GetFlaeche(1)->GetNormale(), 1e-6));
        const CObjKanteArray innen = pStueck->GemeinsameKanten();
        ASSERT_EQ(innen.GetSize(), 1) << nIndex << ": the two meet in one concave fold";
        // The middle of the fold is the same whichever way the edge runs. Both pieces must give
        // the notch's root, so the added face starts there and not at the member's surface.
        EXPECT_EQ(0.5 * (*innen.GetAt(0)->GetAnfangsPunkt() + *innen.GetAt(0)->GetEndPunkt()),
                  CPunkt(0.95, W / 2, 0.05))
            << "along the notch's root";
    }
}
