// Divisions of neighbouring planes bring their fixed positions in line: what one takes over from
// another, the neighbours' neighbours first, the take-overs over closed rings of planes ending,
// the alignment across kind-3 and kind-9 edges, and the check of tie-beam and cleat divisions.
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/tests/TeilungTestHilfen.h"
#include "model/tests/TraegerDach.h"

#include "geometry/SetElemente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace teilung_abgleich_test
{
namespace
{
class TeilungAbgleichTest : public TeilungsKoerperTest
{
protected:
    // A plain rafter division on the plane, which gets an identity of its own.
    CTeilung* Teilung(CTraegerFlaeche* pFlaeche)
    {
        // The fixture keeps the identity alive alongside the plane. Tests whose planes already
        // have an identity call TeilungAuf directly, so as not to replace it.
        m_Kennungen.emplace_back(new CKennungsObject);
        pFlaeche->SetKennung(new CTraegerKennung(nullptr, m_Kennungen.back()));
        return TeilungAuf(pFlaeche);
    }
    CTeilung* TeilungAuf(CTraegerFlaeche* pFlaeche)
    {
        // The list owns the division while callers work with the raw pointer. That pointer stays
        // valid when the list grows, since growing moves the references and not the divisions.
        m_Teilungen.emplace_back(new CTeilung(TRUE));
        CTeilung* pTeilung = m_Teilungen.back();
        pTeilung->SetMuster(m_pMuster);
        pTeilung->SetTraegerFlaeche(pFlaeche);
        // All divisions share this origin and the direction along x, so a position value means the
        // same x coordinate on every plane and can be compared without conversion.
        pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        return pTeilung;
    }
    static std::vector<double> Werte(const CTeilung& teilung)
    {
        return PositionsWerte(teilung.GetPositionen());
    }

    CRefPointer<CHolzMuster> m_pMuster = MusterDerBreite(0.1);
    std::vector<CRefPointer<CKennungsObject>> m_Kennungen;
    std::vector<CRefPointer<CTeilung>> m_Teilungen;
    FDach m_Dach;
};

// Three planes in a row along y, each rising more steeply than the one before, sharing the
// edges at y = 2 and y = 4; both shared edges are kind 3.
class DreiFlaechenTest : public TeilungAbgleichTest
{
protected:
    void SetUp() override
    {
        TeilungAbgleichTest::SetUp();
        // Each plane is 2 deep and climbs by 1, 2 and 3 in turn, so neighbouring planes share an
        // edge without lying in one plane.
        const CPunkt a0(0, 0, 0), a1(10, 0, 0), b1(10, 2, 1), b0(0, 2, 1), c1(10, 4, 3), c0(0, 4, 3),
            d1(10, 6, 6), d0(0, 6, 6);
        m_pA = m_Dach.Flaeche(CTraegerFlaeche::kArtDach, {a0, a1, b1, b0});
        m_pS = m_Dach.Flaeche(CTraegerFlaeche::kArtDach, {b0, b1, c1, c0});
        m_pC = m_Dach.Flaeche(CTraegerFlaeche::kArtDach, {c0, c1, d1, d0});
        // The kind is set through one of the two planes only: the edge is shared, so the other
        // plane sees it as well.
        FDach::Kante(*m_pA, b0, b1)->SetArt(CTraegerKante::kNachbar);
        FDach::Kante(*m_pS, c0, c1)->SetArt(CTraegerKante::kNachbar);
        m_pTeilungA = Teilung(m_pA);
        m_pTeilungS = Teilung(m_pS);
        m_pTeilungC = Teilung(m_pC);
    }
    CTraegerFlaeche* m_pA = nullptr;
    CTraegerFlaeche* m_pS = nullptr;
    CTraegerFlaeche* m_pC = nullptr;
    CTeilung* m_pTeilungA = nullptr;
    CTeilung* m_pTeilungS = nullptr;
    CTeilung* m_pTeilungC = nullptr;
};

TEST_F(DreiFlaechenTest, TheFixedPositionsOfTheSourceDroppedOntoThisPlane)
{
    m_pTeilungS->FuegeTeilungsPunktEin(2.0, TRUE);
    m_pTeilungS->FuegeTeilungsPunktEin(5.0, TRUE);
    // Of the four entries in the source, this one must stay behind. Positions 2.0, 5.0 and 7.0
    // qualify, and since 5.0 is already present apart from 1e-7, the target ends with three
    // positions and not four.
    m_pTeilungS->FuegePositionEin(3.0); // no point: not carried over
    m_pTeilungS->FuegeTeilungsPunktEin(7.0, FALSE);
    m_pTeilungA->FuegeTeilungsPunktEin(5.0 + 1e-7, TRUE); // already there within the tolerance

    EXPECT_TRUE(m_pTeilungA->UebernimmTeilungsPunkte(*m_pTeilungS, FALSE));
    const std::vector<double> werte = Werte(*m_pTeilungA);
    ASSERT_EQ(werte.size(), 3U);
    EXPECT_NEAR(werte[0], 2.0, 1e-9);
    EXPECT_NEAR(werte[2], 7.0, 1e-9);
    const CTeilungsPosition* pSieben = m_pTeilungA->GetPositionen().GetLast();
    ASSERT_NE(pSieben->GetTeilungsPunkt(), nullptr);
    EXPECT_FALSE(pSieben->GetTeilungsPunkt()->IstMitHolz()) << "an inactive source position stays inactive";
    // The return value tells whether anything was added, so a second take-over from an unchanged
    // source answers FALSE.
    EXPECT_FALSE(m_pTeilungA->UebernimmTeilungsPunkte(*m_pTeilungS, FALSE)) << "all there already";

    m_pTeilungC->SetModus(1);
    EXPECT_FALSE(m_pTeilungC->UebernimmTeilungsPunkte(*m_pTeilungS, FALSE)) << "only in mode 0";
    EXPECT_TRUE(Werte(*m_pTeilungC).empty());
}

TEST_F(DreiFlaechenTest, TheSourceFirstTakesOverFromItsOwnNeighbours)
{
    m_pTeilungS->FuegeTeilungsPunktEin(2.0, TRUE);
    m_pTeilungC->FuegeTeilungsPunktEin(4.0, TRUE);
    // With TRUE, S first collects 4.0 from C and holds 2.0 and 4.0; then A takes both. The flow
    // goes one way: C isn't given the 2.0 of S and keeps its single position.
    EXPECT_TRUE(m_pTeilungA->UebernimmTeilungsPunkte(*m_pTeilungS, TRUE));
    EXPECT_EQ(Werte(*m_pTeilungS).size(), 2U) << "the source took the position of the plane beyond it";
    EXPECT_EQ(Werte(*m_pTeilungA).size(), 2U);
    EXPECT_TRUE(Werte(*m_pTeilungC).size() == 1U) << "A is not the source's neighbour's source";

    // A tie-beam plane as the source asks no neighbours.
    for (CTeilung* pTeilung : {m_pTeilungA, m_pTeilungS})
        pTeilung->GetPositionen().LoescheAlle();
    m_pTeilungS->FuegeTeilungsPunktEin(2.0, TRUE);
    // C still holds 4.0, so if S asked its neighbours in this kind it would end with two positions
    // again. One position in both S and A shows that it did not.
    m_pS->SetArt(0, CTraegerFlaeche::kArtZangen);
    EXPECT_TRUE(m_pTeilungA->UebernimmTeilungsPunkte(*m_pTeilungS, TRUE));
    EXPECT_EQ(Werte(*m_pTeilungS).size(), 1U);
    EXPECT_EQ(Werte(*m_pTeilungA).size(), 1U);
}

TEST_F(DreiFlaechenTest, AligningWithTheNeighboursAcrossKind3Edges)
{
    // A and C each hold one position that S lacks. S lies between them, so with the option on it
    // must collect from both sides, and the values come out in ascending order.
    m_pTeilungA->FuegeTeilungsPunktEin(1.0, TRUE);
    m_pTeilungC->FuegeTeilungsPunktEin(8.0, TRUE);
    m_pTeilungS->GetOptionen().m_Nachbarn = Int(0);
    m_pTeilungS->AbgleichenMitNachbarn();
    EXPECT_TRUE(Werte(*m_pTeilungS).empty()) << "the third option off";
    m_pTeilungS->GetOptionen().m_Nachbarn = Int(1);
    m_pTeilungS->AbgleichenMitNachbarn();
    const std::vector<double> werte = Werte(*m_pTeilungS);
    ASSERT_EQ(werte.size(), 2U);
    EXPECT_NEAR(werte[0], 1.0, 1e-9);
    EXPECT_NEAR(werte[1], 8.0, 1e-9);
}

// Closed rings of neighbouring planes, every edge of kind 3, each plane with a division holding
// one fixed position. Emptying the list of divisions in progress at the end of every take-over let
// the nested take-overs re-enter divisions still in progress and call each other without end.
TEST_F(TeilungAbgleichTest, TakeOversOverClosedRingsOfPlanesEnd)
{
    // A body is given as its corner points and, for each face, the indices of its corners in order
    // round the face.
    struct Koerper
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        std::vector<std::vector<int>> flaechen;
    };
    const Koerper koerper[] = {
        {"tetrahedron",
         {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {1.3, 1.3, 3}},
         {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}}},
        {"square pyramid",
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 2, 3}},
         {{0, 3, 2, 1}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}},
        {"triangular bipyramid",
         {{0, 0, 1}, {4, 0, 1}, {1, 3, 1}, {1.7, 1, 4}, {1.7, 1, -2}},
         {{0, 1, 3}, {1, 2, 3}, {2, 0, 3}, {1, 0, 4}, {2, 1, 4}, {0, 2, 4}}},
        {"pentagonal pyramid",
         {{4, 0, 0}, {1.24, 3.8, 0}, {-3.24, 2.35, 0}, {-3.24, -2.35, 0}, {1.24, -3.8, 0}, {0, 0, 3}},
         {{0, 4, 3, 2, 1}, {0, 1, 5}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 0, 5}}},
        {"cube tilted off the vertical",
         {{0, 0, 0}, {4, 0, 1}, {4, 4, 2}, {0, 4, 1}, {-1, 1, 4}, {3, 1, 5}, {3, 5, 6}, {-1, 5, 5}},
         {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}},
    };
    for (const Koerper& k : koerper)
    {
        // Every body gets a roof of its own, so that its planes find neighbours only within the
        // same body.
        FDach dach;
        std::vector<CTeilung*> teilungen;
        for (size_t i = 0; i < k.flaechen.size(); ++i)
        {
            std::vector<CPunkt> ecken;
            for (int n : k.flaechen[i])
                ecken.push_back(k.ecken[static_cast<size_t>(n)]);
            CTraegerFlaeche* pFlaeche = dach.Flaeche(CTraegerFlaeche::kArtDach, ecken);
            for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                pKante->SetArt(CTraegerKante::kNachbar);
            teilungen.push_back(Teilung(pFlaeche));
            // Each plane starts with a different position, 0, 0.5, 1.0 and so on, so there is
            // something to take over across each edge.
            teilungen.back()->FuegeTeilungsPunktEin(0.5 * static_cast<double>(i), TRUE);
        }
        int nNachbarn = 0;
        for (const CTeilung* pTeilung : teilungen)
        {
            std::vector<CTraegerFlaeche*> nachbarn;
            nNachbarn += pTeilung->GetTraegerFlaeche()->GetNachbarFlaechen(nachbarn);
        }
        // For a closed body the number of edges is corners plus faces minus 2, and each edge is
        // counted from both of its planes. The tetrahedron gives 2 * (4 + 4 - 2) = 12, the cube 2
        // * (8 + 6 - 2) = 24. A lower count would mean a gap, and the rings under test might not
        // exist.
        ASSERT_EQ(nNachbarn, 2 * (static_cast<int>(k.ecken.size() + k.flaechen.size()) - 2))
            << k.pszName << ": every edge is shared by two planes";

        // Every plane takes over from each of its neighbours, as the rafter step aligns them.
        for (CTeilung* pTeilung : teilungen)
            pTeilung->AbgleichenMitNachbarn();
        // Every division began with exactly one position, so more than one proves that it took
        // something over. The main point is that the loop above came to an end at all.
        for (const CTeilung* pTeilung : teilungen)
            EXPECT_GT(pTeilung->GetPositionen().GetCount(), 1) << k.pszName;
        // A later take-over starts with an empty list again.
        teilungen[0]->GetPositionen().LoescheAlle();
        // The first division is empty again, so there is something to take. If the earlier runs
        // had left it on the list of divisions in progress, the take-over would be turned away.
        EXPECT_TRUE(teilungen[0]->UebernimmTeilungsPunkte(*teilungen[1], TRUE)) << k.pszName;
    }
}

TEST_F(TeilungAbgleichTest, AligningAcrossKind9EdgesOfTheCarrierBody)
{
    CTraegerFlaeche* pUnten = Ablegen(m_pWand, CTraegerFlaeche::kArtDach, 0.0, 4.0);
    const CRefPointer<CTraegerFlaeche> pOben = TraegerRechteck(0, 4, 1, 2);
    ASSERT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pDecke, *pOben, FALSE));
    // The division has to sit on the plane the carrier body holds, so that plane is fetched from
    // the body by its identity.
    CTraegerFlaeche* pDaneben = m_pKoerper->FindKennungsListe(m_pDecke)->GetAt(0);
    int nGeteilt = 0;
    // Only edges with a plane on both sides are changed; the outer edges have one side empty. The
    // count makes sure the two rectangles really met in one common edge.
    for (CObjKante* pObjKante : SetElemente(m_pKoerper->GetKantenSet()))
        if (auto* pKante = dynamic_cast<CTraegerKante*>(pObjKante);
            pKante && pKante->GetFlaecheP() && pKante->GetFlaecheQ())
        {
            pKante->SetArt(CTraegerKante::kKnick);
            ++nGeteilt;
        }
    ASSERT_EQ(nGeteilt, 1) << "the edge at y = 1";
    CTeilung* pHier = TeilungAuf(pUnten);
    CTeilung* pDort = TeilungAuf(pDaneben);
    pDort->FuegeTeilungsPunktEin(1.5, TRUE);

    pHier->AbgleichenUeberKanten();
    EXPECT_TRUE(Werte(*pHier).empty()) << "the sixth option is off in a new division";
    // The same call is made twice with just the option changed, so the position 1.5 can only have
    // arrived because the option is on.
    pHier->GetOptionen().m_UeberKanten = Int(1);
    pHier->AbgleichenUeberKanten();
    ASSERT_EQ(Werte(*pHier).size(), 1U);
    EXPECT_NEAR(Werte(*pHier)[0], 1.5, 1e-9);
}

TEST_F(TeilungAbgleichTest, TieBeamAndCleatDivisionsWithoutAValidReferencePlaneAreDeleted)
{
    const CRefPointer<CTraegerFlaeche> pDach = TraegerRechteck(0, 4);
    const CRefPointer<CTraegerFlaeche> pUnterArt2 = TraegerRechteck(0, 4);
    pUnterArt2->SetArt(2, CTraegerFlaeche::kArtDach);
    // These references keep the divisions in memory after they have been deleted from the
    // database, so each can still be asked whether it is in there.
    std::vector<CRefPointer<CTeilung>> teilungen;
    const auto zange = [&](CTraegerFlaeche* pBezug)
    {
        auto* pZange = new CZangenTeilung(TRUE);
        pZange->SetBezugsTraegerFlaeche(pBezug);
        teilungen.emplace_back(pZange);
    };
    const auto knagge = [&](CTraegerFlaeche* pBezug)
    {
        auto* pKnagge = new CKnaggenTeilung(pBezug);
        teilungen.emplace_back(pKnagge);
    };
    zange(pDach);
    zange(nullptr);
    zange(pUnterArt2);
    knagge(pDach);
    knagge(pUnterArt2);
    CRefPointer<CDialogTarget> pObjekt(new CDialogTarget);
    // Three of the five divisions leave the database, so the 2 returned here must not be read as
    // the number of deletions.
    EXPECT_EQ(PruefeZangenUndKnaggenTeilungen(pObjekt), 2);
    // In the order of creation: the tie-beam and the cleat division on the plain roof plane stay;
    // those with no reference plane or with the plane changed through SetArt(2, ...) go.
    const bool bleibt[] = {true, false, false, true, false};
    for (size_t i = 0; i < teilungen.size(); ++i)
        EXPECT_EQ(teilungen[i]->IsInDataBase() != FALSE, bleibt[i]) << i;
}
TEST_F(TeilungAbgleichTest, ThePlainRafterDivisionOfAPlaneAndAnyDivisionByIdentity)
{
    CTraegerFlaeche* pFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtDach);
    EXPECT_EQ(CTeilung::FindeTeilung(nullptr), nullptr);
    EXPECT_EQ(CTeilung::FindeTeilung(pFlaeche), nullptr);
    // Divisions of other classes on the plane come first in the store; each is filed under its
    // own class.
    const CRefPointer<CZangenTeilung> pZange(new CZangenTeilung(TRUE));
    pZange->SetTraegerFlaeche(pFlaeche);
    const CRefPointer<CPfostenTeilung> pPfosten(new CPfostenTeilung(nullptr, TRUE));
    pPfosten->SetTraegerFlaeche(pFlaeche);
    // Two divisions now lie on the plane, yet this search looks for the plain rafter class alone
    // and finds none. FindeTeilungZuKennung goes by the plane's identity and accepts any class.
    EXPECT_EQ(CTeilung::FindeTeilung(pFlaeche), nullptr);
    EXPECT_NE(FindeTeilungZuKennung(pFlaeche), nullptr);
    CTeilung* pSparren = TeilungAuf(pFlaeche);
    EXPECT_EQ(CTeilung::FindeTeilung(pFlaeche), pSparren);
    // This plane was never filed and has no identity, so the search by identity has nothing to go
    // by and answers null.
    const CRefPointer<CTraegerFlaeche> pOhneKennung = TraegerRechteck(0, 4);
    EXPECT_EQ(FindeTeilungZuKennung(pOhneKennung), nullptr);
}

} // namespace
} // namespace teilung_abgleich_test
