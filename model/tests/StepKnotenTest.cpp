// The step node's run rules on a ring of four corners with straight lines: A and B meet at
// P = (5, 0, 5), D and A at Q = (8, 0, 8), and the line of C, rising across the ring, crosses A's
// line at (3, 0, 3) below P.
#include "model/roof/StepKnoten.h"
#include "model/roof/DachKnoten.h"
#include "model/tests/DachTestHilfen.h"

#include "geometry/Parameter.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace step_knoten_test
{
using namespace dach_test;

// A corner: where its node stands, its line (from the foot to the top), the line's edge kind and
// where the line bends on above the top.
struct Ecke
{
    CPunkt knoten, fuss, oben;
    int nArt = CDachKnoten::Rueckwaerts;
    std::vector<CPunkt> weiter = {};
};

constexpr int R = CDachKnoten::Rueckwaerts;
constexpr int V = CDachKnoten::Vorwaerts;

std::array<Ecke, 4> Grundring()
{
    return {{{{0, 0, 0}, {0, 0, 0}, {10, 0, 10}, R},
             {{10, 0, 0}, {10, 0, 0}, {0, 0, 10}, R},
             {{3, -3, 0}, {3, -3, 0}, {3, 3, 6}, R},
             {{8, -8, 0}, {8, -8, 0}, {8, 8, 16}, V}}};
}

// The ring of step nodes A, B, C, D on the four profiles of a rectangle, classified.
class Ring
{
public:
    explicit Ring(const std::array<Ecke, 4>& ecken)
    {
        AddGrundriss(m_ausmittlung, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}, {kPi / 4});
        CGeoSet& punkte = m_ausmittlung.GetPunktMenge();
        CEbenenProfil* pProfil = m_ausmittlung.GetErstesProfil();
        for (size_t i = 0; i < ecken.size(); ++i, pProfil = pProfil->GetNaechstes(FALSE))
        {
            const Ecke& e = ecken[i];
            m_ecken[i] = new CDachKnoten(punkte, e.knoten, e.knoten + CPunkt(0, 0, 1), nullptr, nullptr, V);
            auto* pKette = new CDachKnoten(punkte, e.fuss, e.oben, nullptr, nullptr, e.nArt);
            CDachKnoten* pOben = pKette->GetOben();
            for (const CPunkt& punkt : e.weiter)
            {
                auto* pWeiter = new CDachKnoten(punkte, pOben->GetPunkt(), punkt, nullptr, nullptr, e.nArt);
                pOben->Verbinde(pWeiter);
                pOben = pOben->GetOben();
            }
            m_knoten[i] = new CStepKnoten(i ? m_knoten[0] : nullptr, pProfil, m_ecken[i], pKette, FALSE);
        }
        for (CStepKnoten* pK : m_knoten)
            pK->Klassifiziere();
    }
    Ring(const Ring&) = delete;
    Ring& operator=(const Ring&) = delete;
    ~Ring()
    {
        for (size_t i = 0; i < m_knoten.size(); ++i)
            Entferne(static_cast<int>(i));
        for (CDachKnoten*& pEcke : m_ecken)
            CDachKnoten::LoescheKette(pEcke);
    }

    CStepKnoten* operator[](int i) const { return i < 0 ? nullptr : m_knoten[static_cast<size_t>(i)]; }
    void Entferne(int i)
    {
        delete m_knoten[static_cast<size_t>(i)];
        m_knoten[static_cast<size_t>(i)] = nullptr;
    }
    // The index of a node of the ring, -1 for none.
    int Index(const CStepKnoten* pK) const
    {
        for (size_t i = 0; i < m_knoten.size(); ++i)
            if (m_knoten[i] == pK)
                return static_cast<int>(i);
        return -1;
    }

private:
    CAusmittlung m_ausmittlung{nullptr, FALSE, FALSE};
    std::array<CDachKnoten*, 4> m_ecken{};
    std::array<CStepKnoten*, 4> m_knoten{};
};

enum
{
    A,
    B,
    C,
    D
};

TEST(CStepKnotenTest, TheRingMeetsAsDrawnAndTheEndSearchFindsTheOtherEndOfARun)
{
    const Ring ring(Grundring());
    ASSERT_TRUE(ring[A]->GetRechts() && ring[A]->GetLinks());
    EXPECT_LT(ring[A]->GetRechts()->Abstand(CPunkt(5, 0, 5)), 1e-9);
    EXPECT_LT(ring[A]->GetLinks()->Abstand(CPunkt(8, 0, 8)), 1e-9);
    // P is A's first event, lower and nearer; D and B have one event each.
    EXPECT_EQ(ring[A]->GetRechtsZustand(), 3);
    EXPECT_EQ(ring[A]->GetLinksZustand(), 0);
    EXPECT_EQ(ring[A]->GetTieferPunkt(), ring[A]->GetRechts());
    EXPECT_EQ(ring[B]->GetLinksZustand(), 3);
    EXPECT_EQ(ring[C]->GetRechts(), nullptr);

    const struct Fall
    {
        int nVon, nSeite, nEnde;
    } faelle[] = {
        {A, CStepKnoten::SeiteRechts, B},
        {B, CStepKnoten::SeiteLinks, A},
        {A, CStepKnoten::SeiteLinks, D},
        // Without a point on the side there is no run.
        {C, CStepKnoten::SeiteRechts, -1},
        {B, CStepKnoten::SeiteRechts, -1},
        {A, 3, -1},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(ring.Index(ring[fall.nVon]->SucheEnde(fall.nSeite)), fall.nEnde)
            << fall.nVon << " side " << fall.nSeite;
}

// A line from a reflex corner crossing the node's line below its event, above the lower of the
// two corners and below the height limit, is found on the walk from the end's neighbour.
TEST(CStepKnotenTest, ACrossingCountsBetweenTheCornersAndTheLimitOnTheWalkFromTheEnd)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<std::pair<int, Ecke>> aenderungen;
        int nKnoten, nEnde, nRichtung;
        double dHoehe;
        bool bKreuzung;
    } faelle[] = {
        {"C crosses A below P", {}, A, B, CStepKnoten::SeiteRechts, 5, true},
        {"not below the limit", {}, A, B, CStepKnoten::SeiteRechts, 3, false},
        {"the walk ends at the end node", {}, A, C, CStepKnoten::SeiteRechts, 5, false},
        {"without an end, back round the ring", {}, A, -1, CStepKnoten::SeiteLinks, 5, true},
        {"C's line is no reflex line",
         {{C, {{3, -3, 0}, {3, -3, 0}, {3, 3, 6}, V}}},
         A,
         B,
         CStepKnoten::SeiteRechts,
         5,
         false},
        {"A's line is no reflex line",
         {{A, {{0, 0, 0}, {0, 0, 0}, {10, 0, 10}, V}}},
         A,
         B,
         CStepKnoten::SeiteRechts,
         5,
         false},
        {"one corner above the crossing",
         {{C, {{3, -3, 3.5}, {3, -3, 0}, {3, 3, 6}, R}}},
         A,
         B,
         CStepKnoten::SeiteRechts,
         5,
         true},
        {"both corners above the crossing",
         {{A, {{4, 0, 4}, {0, 0, 0}, {10, 0, 10}, R}}, {C, {{3, -3, 3.5}, {3, -3, 0}, {3, 3, 6}, R}}},
         A,
         B,
         CStepKnoten::SeiteRechts,
         5,
         false},
        {"C stands at the walls' feet",
         {{C, {{3, -3, -100}, {3, -3, 0}, {3, 3, 6}, R}}},
         A,
         B,
         CStepKnoten::SeiteRechts,
         5,
         false},
        {"D has no reflex line", {}, D, A, CStepKnoten::SeiteRechts, 8, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        std::array<Ecke, 4> ecken = Grundring();
        for (const auto& [i, ecke] : fall.aenderungen)
            ecken[static_cast<size_t>(i)] = ecke;
        const Ring ring(ecken);
        EXPECT_EQ(ring[fall.nKnoten]->HatKreuzung(ring[fall.nEnde], fall.nRichtung, fall.dHoehe),
                  fall.bKreuzung);
    }
}

// The node a run end goes on with: itself without a crossing, the neighbour on the run's side when
// a line crosses below the event; a last end moved onto the first end moves the first end on to
// the run before it.
TEST(CStepKnotenTest, ARunEndMovesOnByOneCornerWhereALineCrossesBelowItsEvent)
{
    // C rising at x = 7 crosses B's line at (7, 0, 3), its meeting with B.
    const Ecke cBeiB{{7, -3, 0}, {7, -3, 0}, {7, 3, 6}, R};
    const struct Fall
    {
        const char* pszName;
        int nAendern;
        Ecke ecke;
        int nKnoten, nEnde, nSeite;
        int nErgebnis, nEndeDanach;
    } faelle[] = {
        {"first end A, C crosses: on to B", -1, {}, A, B, CStepKnoten::SeiteErster, B, B},
        {"no crossing: A stays",
         C,
         {{3, -3, 0}, {3, -3, 0}, {3, 3, 6}, V},
         A,
         B,
         CStepKnoten::SeiteErster,
         A,
         B},
        {"no point on the side: C stays", -1, {}, C, D, CStepKnoten::SeiteErster, C, D},
        {"first end D without a reflex line stays", -1, {}, D, A, CStepKnoten::SeiteErster, D, A},
        {"last end B without a crossing stays", -1, {}, B, A, CStepKnoten::SeiteLetzter, B, A},
        {"last end B, C crosses: onto A, A's run before it from D", C, cBeiB, B, A, CStepKnoten::SeiteLetzter,
         A, D},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        std::array<Ecke, 4> ecken = Grundring();
        if (fall.nAendern >= 0)
            ecken[static_cast<size_t>(fall.nAendern)] = fall.ecke;
        const Ring ring(ecken);
        CStepKnoten* pEnde = ring[fall.nEnde];
        EXPECT_EQ(ring.Index(ring[fall.nKnoten]->NaechsterKnoten(pEnde, fall.nSeite)), fall.nErgebnis);
        EXPECT_EQ(ring.Index(pEnde), fall.nEndeDanach);
    }
}
} // namespace step_knoten_test

namespace step_knoten_test
{
// A line that runs far out low and comes back higher meets its left neighbour nearer its corner
// but higher than its right one: the first end goes on with the run on its left, whose event is
// that nearer one. A corner standing above its lower event compares no nearness.
TEST(CStepKnotenTest, AFirstEndWhoseNearerEventLiesLeftAndNotLowerGoesOnWithTheRunThere)
{
    const Ecke links{{6, -6, 0}, {6, -6, 0}, {6, 6, 12}, V};
    const Ecke geknickt{{0, 0, 0}, {0, 0, 0}, {10, 0, 2}, V, {{0, 0, 12}}};
    const Ecke rechts{{9.5, -1.9, 0}, {9.5, -1.9, 0}, {9.5, 1.9, 3.8}, V};
    const Ecke fern{{30, 30, 0}, {30, 30, 0}, {30, 30, 10}, V};
    Ecke hoch = geknickt;
    hoch.knoten = CPunkt(0, 0, 3);
    const struct Fall
    {
        const char* pszName;
        Ecke mitte;
        int nErgebnis;
    } faelle[] = {
        {"the corner below both events", geknickt, A},
        {"the corner above its lower event", hoch, B},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const Ring ring({links, fall.mitte, rechts, fern});
        ASSERT_EQ(ring[B]->GetLinksZustand(), 2);
        ASSERT_EQ(ring[B]->GetRechtsZustand(), 1);
        CStepKnoten* pEnde = ring[C];
        EXPECT_EQ(ring.Index(ring[B]->NaechsterKnoten(pEnde, CStepKnoten::SeiteErster)), fall.nErgebnis);
        EXPECT_EQ(pEnde, ring[C]);
    }
}
} // namespace step_knoten_test

namespace step_knoten_test
{
// What a node loses of its flags and points when a neighbour comes, goes or hands out its chain:
// the node before loses its right point and the bits 0x7c1, the node after its left point and the
// bits 0x3f; a node handing out its chain loses both points and all eleven bits, its neighbours
// keep theirs.
TEST(CStepKnotenTest, NeighboursLoseTheirFacingPointsAndFlagsAHandedOutChainOnlyTheNodesOwn)
{
    constexpr unsigned kAlle = 0x7ff;
    {
        SCOPED_TRACE("a node comes between B and C");
        const Ring ring(Grundring());
        const unsigned nB = ring[B]->GetFlags();
        const unsigned nC = ring[C]->GetFlags();
        ASSERT_NE(nB & CStepKnoten::MaskeRechts, 0u);
        auto* pNeu = new CStepKnoten(ring[A], ring[C]->GetProfil(), nullptr, nullptr, FALSE);
        EXPECT_EQ(pNeu->GetVorheriges(), ring[B]);
        EXPECT_EQ(ring[B]->GetFlags(), nB & ~CStepKnoten::MaskeRechts);
        EXPECT_EQ(ring[C]->GetFlags(), nC & ~CStepKnoten::MaskeLinks);
        delete pNeu;
    }
    {
        SCOPED_TRACE("A goes");
        Ring ring(Grundring());
        const unsigned nD = ring[D]->GetFlags();
        const unsigned nB = ring[B]->GetFlags();
        ring.Entferne(A);
        EXPECT_EQ(ring[D]->GetFlags(), nD & ~CStepKnoten::MaskeRechts);
        EXPECT_EQ(ring[D]->GetRechts(), nullptr);
        EXPECT_EQ(ring[B]->GetFlags(), nB & ~CStepKnoten::MaskeLinks);
        EXPECT_EQ(ring[B]->GetLinks(), nullptr);
        EXPECT_EQ(ring[D]->GetNaechstes(), ring[B]);
    }
    {
        SCOPED_TRACE("A hands out its chain");
        const Ring ring(Grundring());
        const unsigned nB = ring[B]->GetFlags();
        CDachKnoten* pKette = ring[A]->LoeseObereKnoten();
        EXPECT_NE(pKette, nullptr);
        EXPECT_EQ(ring[A]->GetKette(), nullptr);
        EXPECT_EQ(ring[A]->GetFlags() & kAlle, 0u);
        EXPECT_EQ(ring[A]->GetRechts(), nullptr);
        EXPECT_EQ(ring[A]->GetLinks(), nullptr);
        EXPECT_EQ(ring[B]->GetFlags(), nB);
        EXPECT_NE(ring[B]->GetLinks(), nullptr);
        // A's bits no longer hold: both its meetings are computed anew.
        EXPECT_EQ(ring[A]->SchnittpunkteBerechnen(0), 3);
        CDachKnoten::LoescheKette(pKette);
    }
}

// Where B's line runs into the face of D's profile, the ring is cut in two: B follows D in a ring of
// B, C and D, and the new node takes B's place after A in a ring of A and itself. The meetings
// across the cuts are gone.
TEST(CStepKnotenTest, ARingIsCutInTwoWhereALineRunsIntoTheFaceOfASideBeyondItsNeighbours)
{
    const Ring ring(Grundring());
    ASSERT_NE(ring[D]->GetRechts(), nullptr);
    ASSERT_NE(ring[A]->GetRechts(), nullptr);
    auto* pNeu = new CStepKnoten(nullptr, ring[D]->GetProfil(), nullptr, nullptr, FALSE);
    ring[B]->TeileRing(ring[D], pNeu);
    EXPECT_EQ(ring[B]->GetVorheriges(), ring[D]);
    EXPECT_EQ(ring[D]->GetNaechstes(), ring[B]);
    EXPECT_EQ(ring[B]->GetNaechstes(), ring[C]);
    EXPECT_EQ(ring[C]->GetNaechstes(), ring[D]);
    EXPECT_EQ(ring[A]->GetNaechstes(), pNeu);
    EXPECT_EQ(pNeu->GetNaechstes(), ring[A]);
    EXPECT_EQ(pNeu->GetVorheriges(), ring[A]);
    EXPECT_EQ(ring[A]->GetVorheriges(), pNeu);
    for (const CStepKnoten* pK : {ring[D], ring[A], pNeu})
        EXPECT_EQ(pK->GetRechts(), nullptr);
    for (const CStepKnoten* pK : {ring[B], ring[A], pNeu})
        EXPECT_EQ(pK->GetLinks(), nullptr);
    delete pNeu;
}
} // namespace step_knoten_test
