/*
 * Checks how roof edges, kept as chains of nodes, are merged, joined, re-hung, reversed, split,
 * trimmed and intersected. A node holds its point together with the kind, planes and angles of the
 * edge running from it to the node above, so GetOben walks up a chain while links a and b lead
 * back down. The tests start from single edges made by the fixture or from corner chains that two
 * neighbouring sides produce. Several calls rewrite the pointers handed to them, so a variable may
 * name another node afterwards. The tests free the nodes themselves, as whole chains or one by
 * one.
 */
#include "model/roof/DachKnoten.h"

#include "model/tests/DachTestHilfen.h"

#include "geometry/GeoSet.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

namespace
{
using namespace dach_test;

// Two sides of a roof meeting at a left turn at (10, 0), the roof's point set held by the driver.
struct DachKetteTest : ::testing::Test
{
    // Has to stay the first member: the sides are added to it and the point set is taken from it,
    // and members are initialised in the order of their declaration.
    CAusmittlung ausmittlung{nullptr, FALSE, FALSE};
    CEbenenProfil* pOst = AddSeite(ausmittlung, CPunkt(0, 0, 0), CPunkt(10, 0, 0), kPi / 4);
    CEbenenProfil* pNord = AddSeite(ausmittlung, CPunkt(10, 0, 0), CPunkt(10, 8, 0), kPi / 4);
    CGeoSet& punkte = ausmittlung.GetPunktMenge();

    // Makes one edge as a chain of two nodes and returns the lower one; its top is reached by
    // GetOben. Each call makes a top of its own, so two edges ending at the same point are not
    // connected until Vereinige joins them. The east plane becomes side 1 and the north plane side
    // 2, which the checks on swapped sides rely on. The caller has to delete both nodes.
    CDachKnoten* Kante(const CPunkt& unten, const CPunkt& oben, int nArt = CDachKnoten::Vorwaerts)
    {
        return new CDachKnoten(punkte, unten, oben, pOst->GetAeltestes(), pNord->GetAeltestes(), nArt);
    }
};

TEST_F(DachKetteTest, TwoTopsAtOnePointMergeIntoAJunctionOverBothLowerEnds)
{
    CDachKnoten* pLinks = Kante(CPunkt(0, 0, 0), CPunkt(1, 1, 1));
    CDachKnoten* pRechts = Kante(CPunkt(2, 0, 0), CPunkt(1, 1, 1));
    CDachKnoten* pB = pRechts->GetOben();
    // Vereinige takes pB by reference and points it at the junction. Here the left line's own top
    // becomes the junction, and the right line is re-hung to it.
    ASSERT_EQ(pLinks->GetOben()->Vereinige(pB), 1);
    CDachKnoten* pJ = pLinks->GetOben();
    EXPECT_EQ(pRechts->GetOben(), pJ);
    EXPECT_EQ(pB, pJ);
    EXPECT_EQ(pJ->GetTyp(), CDachKnoten::Verzweigung);
    EXPECT_EQ(pJ->GetLinkA(), pLinks);
    EXPECT_EQ(pJ->GetLinkB(), pRechts);
    // The junction is the end of both lines with nothing above it, so it carries neither an edge
    // kind nor planes.
    EXPECT_EQ(pJ->GetKantenArt(), CDachKnoten::KeineKante);
    EXPECT_EQ(pJ->GetSeite1(), nullptr);

    // Tops at different points are not merged.
    CDachKnoten* pDritte = Kante(CPunkt(3, 0, 0), CPunkt(1, 2, 1));
    CDachKnoten* pC = pDritte->GetOben();
    EXPECT_EQ(pJ->Vereinige(pC), 0);
    CDachKnoten::LoescheKette(pDritte);
    delete pJ;
    delete pLinks;
    delete pRechts;
}

TEST_F(DachKetteTest, TwoTopsInUseGetANewJunction)
{
    CDachKnoten* pLinks = Kante(CPunkt(0, 0, 0), CPunkt(1, 1, 1));
    CDachKnoten* pRechts = Kante(CPunkt(2, 0, 0), CPunkt(1, 1, 1));
    CDachKnoten* pA = pLinks->GetOben();
    CDachKnoten* pB = pRechts->GetOben();
    // A type on one top and a mark on the other are what set this case apart from the plain merge:
    // neither node may become the junction, so both stay and a third node is put above them.
    pA->SetTyp(CDachKnoten::GeschlosseneEcke);
    pB->SetBit(CDachKnoten::BitMarkiert, TRUE);
    ASSERT_EQ(pA->Vereinige(pB), 1);
    // pB now names the new junction. The right line's former top can only be reached through
    // pRechts, as the checks and the clean-up below do.
    ASSERT_NE(pB, pA);
    EXPECT_EQ(pB->GetLinkA(), pA);
    EXPECT_EQ(pB->GetLinkB(), pRechts->GetOben());
    EXPECT_EQ(pA->GetOben(), pB);
    // The left chain runs through pA to the junction. The right line's own top lies outside it and
    // is deleted separately, before the lower node through which it is reached.
    CDachKnoten::LoescheKette(pLinks);
    delete pRechts->GetOben();
    delete pRechts;
}

// A tree whose top S stands above the junction J of F's line and another: F, which has no lower
// links, takes the tree over. The path runs down from S through J to F with its sides crosswise;
// J merges its other lower line, the right one, on link a with the path above on link b, and S
// passes its other lower line on.
TEST_F(DachKetteTest, ATreeHangsFromANodeBelowItsTopWhenThePathUpToTheTopIsTurned)
{
    CDachKnoten* pF = Kante(CPunkt(0, 0, 0), CPunkt(1, 1, 1));
    CDachKnoten* pRechts = Kante(CPunkt(2, 0, 0), CPunkt(1, 1, 1));
    CDachKnoten* pJ = pF->GetOben();
    CDachKnoten* pB = pRechts->GetOben();
    ASSERT_EQ(pJ->Vereinige(pB), 1);
    CDachKnoten* pWeiter = Kante(CPunkt(1, 1, 1), CPunkt(1, 2, 2));
    // J takes over the edge from (1,1,1) to (1,2,2), so the top S is read from J and not from
    // pWeiter.
    ASSERT_EQ(pJ->Verbinde(pWeiter), 0);
    CDachKnoten* pS = pJ->GetOben();
    CDachKnoten* pDritte = Kante(CPunkt(3, 3, 0), CPunkt(1, 2, 2));
    CDachKnoten* pC = pDritte->GetOben();
    ASSERT_EQ(pS->Vereinige(pC), 1);
    ASSERT_EQ(pS->GetLinkA(), pJ);
    // Read before the turn, because afterwards the same edges are held by other nodes: F's edge by
    // J, and J's edge by S.
    const double dAzimutF = pF->GetAzimut(), dAzimutJ = pJ->GetAzimut();
    const double dElevationJ = pJ->GetElevation();

    // Not from a node with lower links, nor to a node that is not its top.
    EXPECT_FALSE(pJ->HaengeUm(pS));
    EXPECT_FALSE(pF->HaengeUm(pJ));
    // Turns the same tree the two refused calls were tried on, so a refusal must leave the links
    // unchanged.
    ASSERT_TRUE(pF->HaengeUm(pS));
    EXPECT_EQ(pF->GetOben(), nullptr);
    // A node with a single lower line has both links on it; only a junction has two different
    // ones. F is now the top with J as its one line below, and S further down is likewise reduced
    // to one.
    EXPECT_EQ(pF->GetLinkA(), pJ);
    EXPECT_EQ(pF->GetLinkB(), pJ);
    EXPECT_EQ(pF->GetSeite1(), nullptr);
    EXPECT_EQ(pF->GetKantenArt(), CDachKnoten::KeineKante);
    EXPECT_EQ(pJ->GetOben(), pF);
    EXPECT_EQ(pJ->GetLinkA(), pRechts);
    EXPECT_EQ(pJ->GetLinkB(), pS);
    EXPECT_EQ(pJ->GetTyp(), CDachKnoten::AlteVerzweigung);
    // The edge between F and J now runs the other way, so the planes on its left and right change
    // places: north comes first, where Kante had put east.
    EXPECT_EQ(pJ->GetSeite1(), pNord->GetAeltestes());
    EXPECT_EQ(pJ->GetSeite2(), pOst->GetAeltestes());
    EXPECT_NEAR(pJ->GetAzimut(), dAzimutF + kPi, 1e-12);
    EXPECT_EQ(pS->GetOben(), pJ);
    EXPECT_EQ(pS->GetLinkA(), pDritte);
    EXPECT_EQ(pS->GetLinkB(), pDritte);
    EXPECT_EQ(pS->GetTyp(), CDachKnoten::Gewoehnlich);
    EXPECT_EQ(pS->GetSeite1(), pNord->GetAeltestes());
    EXPECT_NEAR(pS->GetAzimut(), dAzimutJ + kPi, 1e-12);
    // The edge from J to S climbed 1 over a run of 1; seen from S it falls by as much, so only the
    // sign changes.
    EXPECT_NEAR(pS->GetElevation(), -dElevationJ, 1e-12);
    EXPECT_EQ(pRechts->GetOben(), pJ);
    EXPECT_EQ(pDritte->GetOben(), pS);
    // The order follows the turned tree from the bottom up: the two free lower ends, then S, J and
    // finally F.
    for (CDachKnoten* p : {pDritte, pRechts, pS, pJ, pF})
        delete p;
}

TEST_F(DachKetteTest, ReversingFlipsTheDirectionAndSwapsForwardAndBackward)
{
    const struct
    {
        int nArt;
        // Chooses what records the reversal of a forward or backward edge. FALSE swaps the kind
        // and leaves the planes in their order; TRUE keeps the kind and swaps the planes instead.
        // An edge in the side plane keeps its kind even with FALSE.
        BOOL bBehalte;
        int nErwartet;
    } faelle[] = {{CDachKnoten::Vorwaerts, FALSE, CDachKnoten::Rueckwaerts},
                  {CDachKnoten::Rueckwaerts, FALSE, CDachKnoten::Vorwaerts},
                  {CDachKnoten::Vorwaerts, TRUE, CDachKnoten::Vorwaerts},
                  {CDachKnoten::InSeitenebene, FALSE, CDachKnoten::InSeitenebene}};
    for (const auto& fall : faelle)
    {
        // A chain of two edges: (0,0,0) to (1,0,1) to (1,1,2).
        CDachKnoten* pErste = Kante(CPunkt(0, 0, 0), CPunkt(1, 0, 1), fall.nArt);
        CDachKnoten* pT = pErste->GetOben();
        // The new node hooks itself above pT, so its pointer is not kept here but read back
        // through the chain below.
        new CDachKnoten(pT, CPunkt(1, 1, 2), nullptr, nullptr, CDachKnoten::KeineKante, 0.0, 0.0);
        // pT was only the end of the first edge; as the lower node of the second one it needs
        // planes and a kind of its own.
        pT->SetEbenen(pOst->GetAeltestes(), pNord->GetAeltestes());
        pT->SetKantenArt(fall.nArt);
        CDachKnoten* pSpitze = pErste->GetOben()->GetOben();
        ASSERT_NE(pSpitze, nullptr);
        const double dAzimut = pErste->GetOben()->GetAzimut(), dElevation = pErste->GetOben()->GetElevation();

        CDachKnoten* pEnde = pErste;
        ASSERT_EQ(pSpitze->Umkehren(pEnde, 1, fall.bBehalte, FALSE), 1);
        // The old top starts the chain, running back down the second edge.
        EXPECT_EQ(pSpitze->GetKantenArt(), fall.nErwartet);
        // The turned azimuth is brought back below a full turn: 3/2 pi plus pi gives 5/2 pi, which
        // becomes pi/2.
        EXPECT_NEAR(pSpitze->GetAzimut(), std::fmod(dAzimut + kPi, 2 * kPi), 1e-12);
        EXPECT_NEAR(pSpitze->GetElevation(), -dElevation, 1e-12);
        EXPECT_EQ(pErste->GetOben(), nullptr);
        EXPECT_EQ(pErste->GetKantenArt(), CDachKnoten::KeineKante);
        EXPECT_EQ(pErste->GetLinkA(), pErste->GetLinkB());
        EXPECT_TRUE(PunktNahe(pSpitze->GetOben()->GetPunkt(), CPunkt(1, 0, 1)));
        if (!fall.bBehalte)
        {
            // East is still side 1 because the swapped kind already tells the new direction;
            // swapping the planes as well would cancel it out.
            EXPECT_EQ(pSpitze->GetSeite1(), pOst->GetAeltestes());
            EXPECT_EQ(pSpitze->GetSeite2(), pNord->GetAeltestes());
        }
        else
            EXPECT_EQ(pSpitze->GetSeite1(), pNord->GetAeltestes());
        // The old top is now the start, so deleting from there reaches all three nodes.
        CDachKnoten::LoescheKette(pSpitze);
    }
}

TEST_F(DachKetteTest, ATopInsideALevelEdgeIsTakenIntoIt)
{
    CDachKnoten* pFirst = Kante(CPunkt(2, 0, 1), CPunkt(8, 0, 1), CDachKnoten::Punktstrahl);
    CDachKnoten* pFirstEnde = pFirst->GetOben();
    CDachKnoten* pKehle = Kante(CPunkt(5, -1, 0), CPunkt(5, 0, 1));
    CDachKnoten* pGipfel = pKehle->GetOben();
    CDachKnoten* pAussen = Kante(CPunkt(9, -1, 0), CPunkt(9, 0, 1));
    CDachKnoten* pSteil = Kante(CPunkt(0, 0, 0), CPunkt(2, 0, 2));
    // Only a top strictly inside a level edge is taken.
    EXPECT_EQ(pFirst->NimmGipfelAuf(pAussen->GetOben()), nullptr);
    EXPECT_EQ(pSteil->NimmGipfelAuf(pGipfel), nullptr);
    EXPECT_EQ(pFirst->NimmGipfelAuf(pFirstEnde), nullptr);

    // The valley's top is not merged away: a new junction at the same point (5, 0, 1) divides the
    // ridge, and the old top stays below it as link b.
    CDachKnoten* pJ = pFirst->NimmGipfelAuf(pGipfel);
    ASSERT_NE(pJ, nullptr);
    EXPECT_TRUE(PunktNahe(pJ->GetPunkt(), CPunkt(5, 0, 1)));
    EXPECT_EQ(pFirst->GetOben(), pJ);
    EXPECT_EQ(pJ->GetLinkA(), pFirst);
    EXPECT_EQ(pJ->GetLinkB(), pGipfel);
    EXPECT_EQ(pGipfel->GetOben(), pJ);
    EXPECT_EQ(pJ->GetOben(), pFirstEnde);
    // The ridge's far end must now lead down to the junction on both links; one still on pFirst
    // would bypass the inserted node.
    EXPECT_TRUE(pFirstEnde->GetLinkA() == pJ && pFirstEnde->GetLinkB() == pJ);
    EXPECT_EQ(pGipfel->GetTyp(), CDachKnoten::AlteVerzweigung);
    // Without faces of one plane the parts keep the edge's planes.
    EXPECT_EQ(pJ->GetSeite1(), pFirst->GetSeite1());
    EXPECT_EQ(pJ->GetSeite2(), pFirst->GetSeite2());
    CDachKnoten::LoescheKette(pFirst);
    CDachKnoten::LoescheKette(pKehle);
    CDachKnoten::LoescheKette(pAussen);
    CDachKnoten::LoescheKette(pSteil);
}

TEST_F(DachKetteTest, SplittingAnEdge)
{
    CDachKnoten* pUnten = Kante(CPunkt(0, 0, 0), CPunkt(2, 0, 2));
    CDachKnoten* pOben = pUnten->GetOben();
    // A point at either end gives the node already there, while one beside the edge or on its line
    // past the end gives null. None of these calls may change the edge, since the real split below
    // still expects it whole.
    EXPECT_EQ(pUnten->TeileAnPunkt(CPunkt(2, 0, 2)), pOben);
    EXPECT_EQ(pUnten->TeileAnPunkt(CPunkt(0, 0, 0)), pUnten);
    EXPECT_EQ(pUnten->TeileAnPunkt(CPunkt(1, 1, 1)), nullptr);
    EXPECT_EQ(pUnten->TeileAnPunkt(CPunkt(3, 0, 3)), nullptr);
    CDachKnoten* pMitte = pUnten->TeileAnPunkt(CPunkt(1, 0, 1));
    ASSERT_NE(pMitte, nullptr);
    EXPECT_EQ(pUnten->GetOben(), pMitte);
    EXPECT_EQ(pMitte->GetOben(), pOben);
    EXPECT_EQ(pOben->GetLinkA(), pMitte);
    EXPECT_EQ(pMitte->GetLinkA(), pUnten);
    // The new node carries the upper part and so inherits the kind of the edge it divides.
    EXPECT_EQ(pMitte->GetKantenArt(), CDachKnoten::Vorwaerts);
    CDachKnoten* pSegment = nullptr;
    // The segment found is named by its lower node: 1.5 lies between the split at 1 and the top at
    // 2, so it is pMitte, not pUnten.
    ASSERT_EQ(pUnten->SucheAufKette(CPunkt(1.5, 0, 1.5), pSegment), 1);
    EXPECT_EQ(pSegment, pMitte);
    EXPECT_EQ(pUnten->SucheAufKette(CPunkt(1.5, 0.5, 1.5), pSegment), 0);
    CDachKnoten::LoescheKette(pUnten);
}

TEST_F(DachKetteTest, TrimmingToAHeightRange)
{
    const struct
    {
        // The height range to keep. The edge tested runs from 0 to 2, so a low bound of 3 leaves
        // nothing of it, and a range upside down, 1.5 to 1.0, leaves the start where it was.
        double dUnten, dOben;
        bool bBleibt;
        // Expected heights of the start and the upper end; a negative dSpitze means the upper end
        // is not checked in that row.
        double dStart, dSpitze;
    } faelle[] = {
        {0.5, 1.5, true, 0.5, 1.5},
        {-1.0, kHoeheOben, true, 0.0, -1.0},
        {3.0, kHoeheOben, false, 0, 0},
        // Starting more than ten tolerances above the high bound.
        {-5.0, -1.0, false, 0, 0},
        {1.5, 1.0, true, 0.0, -1.0},
        // Half as far above the high bound: kept.
        {-5.0, -5e-5, true, 0.0, -1.0},
    };
    for (const auto& fall : faelle)
    {
        CDachKnoten* pStart = Kante(CPunkt(0, 0, 0), CPunkt(2, 0, 2));
        CDachKnoten* pOben = nullptr;
        // Both pointers are rewritten: pStart to the new lower end, or to null when nothing is
        // left, in which case there is nothing to delete either.
        CDachKnoten::Beschneide(fall.dUnten, fall.dOben, pStart, pOben);
        EXPECT_EQ(pStart != nullptr, fall.bBleibt) << fall.dUnten << " " << fall.dOben;
        if (pStart == nullptr)
            continue;
        EXPECT_NEAR(pStart->GetHoehe(), fall.dStart, 1e-9);
        if (fall.dSpitze >= 0.0)
        {
            ASSERT_NE(pOben, nullptr);
            EXPECT_NEAR(pOben->GetHoehe(), fall.dSpitze, 1e-9);
            // Along this edge x equals the height, so a cut at 1.5 must lie at (1.5, 0, 1.5).
            EXPECT_TRUE(PunktNahe(pOben->GetPunkt(), CPunkt(fall.dSpitze, 0, fall.dSpitze)));
        }
        CDachKnoten::LoescheKette(pStart);
    }
}

TEST_F(DachKetteTest, CornerChainsOfTwoHipsMeetAtTheRidge)
{
    CEbenenProfil* pWest = AddSeite(ausmittlung, CPunkt(10, 8, 0), CPunkt(0, 8, 0), kPi / 4);
    // The hips at (10, 0) and (10, 8) rise at 45 degrees in plan and meet above (6, 4) at 4.
    CDachKnoten* pHuefte1 = nullptr;
    CDachKnoten* pHuefte2 = nullptr;
    EXPECT_EQ(pOst->ErzeugeEckKnoten(pNord, pHuefte1, nullptr), 0);
    EXPECT_EQ(pNord->ErzeugeEckKnoten(pWest, pHuefte2, nullptr), 0);
    ASSERT_NE(pHuefte1, nullptr);
    ASSERT_NE(pHuefte2, nullptr);
    // The walls meet in a vertical line from below everything up to the eaves, the hip rises on.
    EXPECT_EQ(pHuefte1->GetKantenArt(), CEbenenProfil::Links);
    EXPECT_EQ(pHuefte1->GetSenkrechtZahl(), 2);
    EXPECT_TRUE(PunktNahe(pHuefte1->GetPunkt(), CPunkt(10, 0, kHoeheUnten)));
    CDachKnoten* pHuefte = pHuefte1->GetOben();
    ASSERT_NE(pHuefte, nullptr);
    EXPECT_TRUE(PunktNahe(pHuefte->GetPunkt(), CPunkt(10, 0, 0)));
    EXPECT_EQ(pHuefte->GetSenkrechtZahl(), 0);
    // The hip has no node above it yet: its upper end stays open until another chain or a trim
    // gives it one.
    EXPECT_EQ(pHuefte->GetOben(), nullptr);
    CPunkt punkt;
    CDachKnoten *pS1 = nullptr, *pS2 = nullptr;
    // At height h the first hip stands at (10 - h, h) and the second at (10 - h, 8 - h), so they
    // meet where h = 8 - h, at 4. The segment reported is the sloping one, not the vertical line
    // below it.
    ASSERT_EQ(pHuefte1->SchneideKetten(pHuefte2, punkt, pS1, pS2, nullptr), 1);
    EXPECT_TRUE(PunktNahe(punkt, CPunkt(6, 4, 4))) << punkt.x << " " << punkt.y << " " << punkt.z;
    EXPECT_EQ(pS1, pHuefte);
    // Trimmed to 3, the hip ends above (7, 3); trimmed from 5 up, it no longer reaches the other.
    CDachKnoten* pOben = nullptr;
    CDachKnoten::Beschneide(kHoeheUnten, 3.0, pHuefte1, pOben);
    ASSERT_NE(pOben, nullptr);
    EXPECT_TRUE(PunktNahe(pOben->GetPunkt(), CPunkt(7, 3, 3)));
    // The low bound cuts away the vertical line and the hip up to 5, so pHuefte2 now names a new
    // start at (10 - 5, 8 - 5, 5). The first hip ends at 3, which leaves no height the two share.
    CDachKnoten::Beschneide(5.0, kHoeheOben, pHuefte2, pOben);
    ASSERT_NE(pHuefte2, nullptr);
    EXPECT_TRUE(PunktNahe(pHuefte2->GetPunkt(), CPunkt(5, 3, 5)));
    EXPECT_EQ(pHuefte1->SchneideKetten(pHuefte2, punkt, pS1, pS2, nullptr), 0);
    CDachKnoten::LoescheKette(pHuefte1);
    CDachKnoten::LoescheKette(pHuefte2);
}
TEST_F(DachKetteTest, BandsThinnerThanHalfTheToleranceGiveNoNode)
{
    // A plane over the east roof that starts 0.3 tolerances above it leaves a band too thin for a
    // node; one starting at 0.7 tolerances does not.
    for (const double dDicke : {0.3, 0.7})
    {
        // Hides the fixture's member on purpose of a fresh start: the extra plane of one pass must
        // not be there in the next.
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        CEbenenProfil* pA = AddSeite(ausmittlung, CPunkt(0, 0, 0), CPunkt(10, 0, 0), kPi / 4);
        CEbenenProfil* pB = AddSeite(ausmittlung, CPunkt(10, 0, 0), CPunkt(10, 8, 0), kPi / 4);
        // Taken before the extra plane is added, while the newest plane of the side is still the
        // roof plane that will be cut down to the thin band.
        CEbenenKnoten* pDuenn = pA->GetNeuestes();
        const CPunkt n = Normale(0.0, kPi / 3);
        // The plane hooks itself into side pA. Its last argument is the height at which it starts,
        // and thus the thickness left to the roof plane below it.
        new CEbenenKnoten(pA, n, 0.0, nullptr, dDicke * GeoEps());
        CDachKnoten* pKette = nullptr;
        pA->ErzeugeEckKnoten(pB, pKette, nullptr);
        bool bDuenn = false;
        // The band has a node if the roof plane shows up as side 1 anywhere in the chain; pA is
        // the side asked for the corner, so its planes are looked for there.
        for (const CDachKnoten* k = pKette; k; k = k->GetOben())
            bDuenn = bDuenn || k->GetSeite1() == pDuenn;
        // With 0.3 the comparison is false and no node may name the plane; with 0.7 it is true and
        // one must.
        EXPECT_EQ(bDuenn, dDicke > 0.5) << dDicke;
        CDachKnoten::LoescheKette(pKette);
    }
}
} // namespace
