// The pieces of a split member: the tree in pre-order, the hand-out of the body pieces along the
// member, the reuse of the pieces made before, and what becomes of the pieces no longer needed.
#include "core/ProgramExceptions.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace holz_teilstuecke_test
{
// The body pieces of n boxes one metre long, a metre apart along x, in the given order.
CRefObjectArray<CHolzMultiPlane> KoerperTeile(const std::vector<int>& reihe)
{
    CRefObjectArray<CHolzMultiPlane> teile(1);
    // Box i runs from x = 2i to 2i + 1, so box 2 covers 4 to 5. The start thus identifies a box,
    // and the gaps keep neighbours apart. The array keeps the order of reihe, which lets a test
    // hand the pieces over unsorted.
    for (const int i : reihe)
        teile.Add(HolzKisten({{{2.0 * i, 0, 0}, {2.0 * i + 1, 0.1, 0.2}}}));
    return teile;
}

// Tells which box a member carries: divided by two, the start is the box number used in
// KoerperTeile. The member must have a body. The cast is there because the body is fetched from a
// constant member here.
double Anfang(const CHolz& holz)
{
    return const_cast<CHolz&>(holz).GetKoerper()->GetAusdehnungX().m_anfang;
}

using HolzTeilstuecke = ProjektSpeicherTest;

// The order comes from the member's length direction and not from the array. The first body along
// that direction stays with the member, the others go to new pieces in order.
TEST_F(HolzTeilstuecke, PiecesGoAlongTheMemberAndTheFirstStaysWithIt)
{
    for (const double dRichtung : {1.0, -1.0})
    {
        SCOPED_TRACE(dRichtung);
        const auto position = HolzPosition(1203);
        // The second axis is turned together with the first, so the backward frame is a half turn
        // about z and stays right-handed.
        position->SetRahmen({CPunkt(dRichtung, 0, 0), CPunkt(0, dRichtung, 0), CPunkt(0, 0, 1), CPunkt()});
        const CRefPointer<CHolz> holz(new CHolz(position, TRUE));
        const CRefPointer<CBaseBearbeitung> trennung(new CBaseBearbeitung);
        // Handed over with starts 2, 4, 0, which is sorted in neither direction, so both passes
        // need real ordering.
        auto teile = KoerperTeile({1, 2, 0});
        holz->VerteileTeilkoerper(teile, trennung);
        ASSERT_EQ(holz->GetTeilstueckAnzahl(), 3);
        // Forwards the starts are 0, 2, 4 and backwards 4, 2, 0. The middle piece is the same both
        // times, and the last one starts at 4 - dErster.
        const double dErster = dRichtung > 0 ? 0.0 : 4.0;
        EXPECT_DOUBLE_EQ(Anfang(*holz), dErster);
        EXPECT_DOUBLE_EQ(Anfang(*holz->GetTeilstueck(2)), 2.0);
        EXPECT_DOUBLE_EQ(Anfang(*holz->GetTeilstueck(3)), 4.0 - dErster);
        EXPECT_TRUE(holz->GetTeilstueck(2)->IstTeilstueckNeu());
        // The hand-out itself enters the new piece into the project, marks it as new and notes the
        // machining that caused it. The test does none of this.
        EXPECT_TRUE(holz->GetTeilstueck(2)->IsInDataBase());
        EXPECT_EQ(holz->GetTeilstueck(2)->GetErsteBearbeitung(), trennung.operator->());
    }
}

// A piece can have pieces of its own. The number counts a piece first, then its whole subtree,
// then its next sibling, so splitting an earlier piece shifts the numbers of later ones.
TEST_F(HolzTeilstuecke, TheTreeIsNumberedInPreOrder)
{
    const auto position = HolzPosition(1203);
    const CRefPointer<CHolz> holz(new CHolz(position, TRUE));
    const CRefPointer<CBaseBearbeitung> trennung(new CBaseBearbeitung);
    auto teile = KoerperTeile({0, 1, 2});
    holz->VerteileTeilkoerper(teile, trennung);
    CHolz* pZweites = holz->GetTeilstueck(2);
    CHolz* pDrittes = holz->GetTeilstueck(3);
    // The second piece is split again.
    auto unterteile = KoerperTeile({2, 3});
    // The second piece keeps the body starting at 4 and gets a child with the body starting at 6.
    // The child takes number 3, and the former third piece moves to number 4.
    pZweites->VerteileTeilkoerper(unterteile, trennung);
    ASSERT_EQ(holz->GetTeilstueckAnzahl(), 4);
    // Numbers 0 and 1 both mean the member itself; a negative number or one past the count gives
    // null.
    EXPECT_EQ(holz->GetTeilstueck(0), holz.operator->());
    EXPECT_EQ(holz->GetTeilstueck(1), holz.operator->());
    EXPECT_EQ(holz->GetTeilstueck(-1), nullptr);
    EXPECT_EQ(holz->GetTeilstueck(2), pZweites);
    EXPECT_DOUBLE_EQ(Anfang(*holz->GetTeilstueck(3)), 6.0);
    EXPECT_EQ(holz->GetTeilstueck(4), pDrittes);
    EXPECT_EQ(holz->GetTeilstueck(5), nullptr);

    CRefObjectArray<CHolz> direkte(1);
    // The three collections differ in depth: the direct pieces (2), the whole tree below the
    // member (3, with the grandchild), and that tree with the member itself (4).
    holz->SammleTeilstuecke(direkte);
    EXPECT_EQ(direkte.GetSize(), 2);
    CRefObjectArray<CHolz> alle(1);
    holz->SammleAlleTeilstuecke(alle);
    EXPECT_EQ(alle.GetSize(), 3);
    CRefObjectArray<CHolz> mit(1);
    holz->SammleMitTeilstuecken(mit);
    ASSERT_EQ(mit.GetSize(), 4);
    // The array counts from 1, so this is its last place: the member comes after its pieces here,
    // although it is number 1 in the tree.
    EXPECT_EQ(mit.GetAt(4), holz.operator->());
}

// Computing a split again by the same machining keeps earlier pieces as objects where it can and
// gives them the new bodies. Going from three pieces to five, the first two keep their places, the
// third moves to the end, and two new members fill the gap.
TEST_F(HolzTeilstuecke, ASplitComputedAgainReusesPiecesFromBothEnds)
{
    const struct
    {
        int nVorher;            // pieces of the first split besides the member
        int nNachher;           // the same of the split computed again
        std::vector<int> reihe; // which earlier piece carries each new one; -1 a new member
    } faelle[] = {
        {2, 2, {0, 1}},
        {2, 3, {0, 1, -1}},
        {4, 1, {0}},
        {3, 5, {0, 1, -1, -1, 2}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nNachher);
        const auto position = HolzPosition(1203);
        const CRefPointer<CHolz> holz(new CHolz(position, TRUE));
        const CRefPointer<CBaseBearbeitung> trennung(new CBaseBearbeitung);
        // One body more than there are pieces, since the first body stays with the member.
        std::vector<int> reihe(fall.nVorher + 1);
        std::iota(reihe.begin(), reihe.end(), 0);
        auto erste = KoerperTeile(reihe);
        holz->VerteileTeilkoerper(erste, trennung);
        std::vector<CRefPointer<CHolz>> vorher;
        for (int i = 2; i <= fall.nVorher + 1; ++i)
        {
            // The counted reference keeps a dropped piece alive, so its state can still be read
            // after the second split. Piece number i lands at index i - 2.
            vorher.emplace_back(holz->GetTeilstueck(i));
            // Clears the mark left by the first split, so that finding it set later proves the
            // second split set it again, on reused pieces too.
            vorher.back()->SetTeilstueckNeu(FALSE);
        }

        reihe.resize(fall.nNachher + 1);
        // The second split uses boxes from 10 on, whose starts cannot be confused with the earlier
        // ones. Box 10 stays with the member and piece j gets box 11 + j, so the first piece
        // starts at 22.
        std::iota(reihe.begin(), reihe.end(), 10);
        auto zweite = KoerperTeile(reihe);
        holz->VerteileTeilkoerper(zweite, trennung);
        ASSERT_EQ(holz->GetTeilstueckAnzahl(), fall.nNachher + 1);
        std::vector<bool> wieder(vorher.size(), false);
        for (int j = 0; j < fall.nNachher; ++j)
        {
            CHolz* pTeil = holz->GetTeilstueck(j + 2);
            EXPECT_TRUE(pTeil->IstTeilstueckNeu()) << j;
            EXPECT_DOUBLE_EQ(Anfang(*pTeil), 2.0 * (11 + j)) << j;
            // A new member must be none of the earlier ones; those are still held in vorher, so no
            // new object can share an address with them.
            if (fall.reihe[j] < 0)
                EXPECT_TRUE(std::find(vorher.begin(), vorher.end(), pTeil) == vorher.end()) << j;
            else
            {
                EXPECT_EQ(pTeil, vorher[fall.reihe[j]].operator->()) << j;
                wieder[fall.reihe[j]] = true;
            }
        }
        // Pieces not needed again leave the project with their bodies.
        for (std::size_t i = 0; i < vorher.size(); ++i)
        {
            // A reused piece is still in the project and has a body; a dropped one has neither.
            // From four pieces to one, the pieces at index 1 to 3 are dropped.
            EXPECT_EQ(vorher[i]->IsInDataBase(), wieder[i]) << i;
            EXPECT_EQ(vorher[i]->GetKoerper() != nullptr, wieder[i]) << i;
        }
    }
}

TEST_F(HolzTeilstuecke, PiecesOfOtherMachiningsStayAndASinglePieceLeavesNoArray)
{
    const auto position = HolzPosition(1203);
    const CRefPointer<CHolz> holz(new CHolz(position, TRUE));
    const CRefPointer<CBaseBearbeitung> erste(new CBaseBearbeitung);
    const CRefPointer<CBaseBearbeitung> zweite(new CBaseBearbeitung);
    auto teile = KoerperTeile({0, 1});
    holz->VerteileTeilkoerper(teile, erste);
    const CRefPointer<CHolz> stueck(holz->GetTeilstueck(2));
    auto andere = KoerperTeile({0, 3});
    // Two bodies for another machining add one piece behind the existing one: the count is member,
    // old piece, new piece. The piece of the first machining keeps number 2.
    holz->VerteileTeilkoerper(andere, zweite);
    ASSERT_EQ(holz->GetTeilstueckAnzahl(), 3);
    EXPECT_EQ(holz->GetTeilstueck(2), stueck.operator->());

    auto eines = KoerperTeile({0});
    // A single body goes to the member, and its count returns to 1, so the piece of the first
    // machining is no longer counted either.
    holz->VerteileTeilkoerper(eines, zweite);
    EXPECT_EQ(holz->GetTeilstueckAnzahl(), 1);
    CRefObjectArray<CHolzMultiPlane> keine(1);
    // An empty hand-out is allowed and takes the member's body away.
    holz->VerteileTeilkoerper(keine, zweite);
    EXPECT_EQ(holz->GetKoerper(), nullptr);
}

// The kind of the body's face whose normal is the direction.
int ArtInRichtung(const CHolzMultiPlane& koerper, const CPunkt& richtung)
{
    // Stays null when the search finds no face in that direction, which the return turns into -1.
    CHolzFlaeche* pFlaeche = nullptr;
    koerper.FindFlaecheMitNormale(richtung, 1, reinterpret_cast<CFlaeche**>(&pFlaeche));
    return pFlaeche ? pFlaeche->GetFlaechenArt() : -1;
}

TEST_F(HolzTeilstuecke, ThePositionTellsItsOwnMembersFromPiecesAndTheirStem)
{
    // Member A split into A, P, Q; P split again into P, R. B is another own member.
    const auto position = HolzPosition(1203);
    const CRefPointer<CHolz> a(new CHolz(position, TRUE));
    const CRefPointer<CHolz> b(new CHolz(position, TRUE));
    position->AddHolz(a);
    position->AddHolz(b);
    // Adding the same member twice is intended: the position must still count two own members.
    position->AddHolz(a);
    const CRefPointer<CBaseBearbeitung> trennung(new CBaseBearbeitung);
    auto teile = KoerperTeile({0, 1, 2});
    a->VerteileTeilkoerper(teile, trennung);
    CHolz* p = a->GetTeilstueck(2);
    CHolz* q = a->GetTeilstueck(3);
    const CRefPointer<CBaseBearbeitung> zweiteTrennung(new CBaseBearbeitung);
    auto teileVonP = KoerperTeile({1, 3});
    // P keeps box 1 and R gets box 3. Number 2 asked of P counts in P's own tree, while asked of A
    // it is P.
    p->VerteileTeilkoerper(teileVonP, zweiteTrennung);
    CHolz* r = p->GetTeilstueck(2);
    ASSERT_EQ(a->GetTeilstueckAnzahl(), 4);

    CRefObjectArray<CHolz> eigene(1);
    EXPECT_EQ(position->AddHoelzerZu(eigene), 2);
    CRefObjectArray<CHolz> alle(1);
    // Own members are A and B; collecting with pieces adds P, Q and R, which were never added to
    // the position by the test.
    EXPECT_EQ(position->SammleHoelzer(alle), 5);
    const struct
    {
        const char* pszName;
        CHolz* pHolz;
        BOOL bEigenes;
        BOOL bTeilstueck;
        // The stem is the own member at the root of the tree, not the direct parent: R was cut
        // from P, yet its stem is A. An own member has no stem.
        CHolz* pStamm;
    } faelle[] = {
        {"A", a, TRUE, FALSE, nullptr}, {"B", b, TRUE, FALSE, nullptr}, {"P", p, FALSE, TRUE, a},
        {"Q", q, FALSE, TRUE, a},       {"R", r, FALSE, TRUE, a},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        EXPECT_EQ(fall.pHolz->IstHolzDerPosition(), fall.bEigenes);
        EXPECT_EQ(fall.pHolz->IstTeilstueck(), fall.bTeilstueck);
        EXPECT_EQ(fall.pHolz->GetStammholz(), fall.pStamm);
    }

    // Without a position: no own member, no stem, and the piece test has nothing to ask.
    const CRefPointer<CHolz> frei(new CHolz);
    EXPECT_FALSE(frei->IstHolzDerPosition());
    EXPECT_EQ(frei->GetStammholz(), nullptr);
    // Unlike the two questions before it, this one needs a position and throws without it.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { frei->IstTeilstueck(); }));
}

// A head's kind depends on its normal measured along the member. For the head facing +x this is
// dX, for the other -dX. At -0.05 both heads are ends; at -0.2 the head facing +x becomes the
// start. The limit therefore lies below -0.05 and not at zero.
TEST(HolzKopfflaechen, HeadFacesAreKindedByTheirNormalAlongTheMember)
{
    const struct
    {
        double dX;   // the length direction's x; the rest points up
        int nPlusX;  // the kind of the head facing +x afterwards
        int nMinusX; // of the head facing −x
    } faelle[] = {
        {1.0, CHolzFlaeche::kEndKopf, CHolzFlaeche::kAnfangsKopf},
        {-0.05, CHolzFlaeche::kEndKopf, CHolzFlaeche::kEndKopf}, // leaning back by 0.05 is still an end
        {-0.2, CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kEndKopf},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dX);
        const auto koerper = Balken(1.0);
        const auto position = HolzPosition(1203);
        // The height completes dX to a unit vector: for -0.2 it is about 0.98, so the member
        // stands almost upright.
        const CPunkt x(fall.dX, 0, std::sqrt(1 - fall.dX * fall.dX));
        position->SetRahmen({x, CPunkt(0, 1, 0), CPunkt(-x.z, 0, x.x), CPunkt()});
        // The body is passed in and the member has none of its own, so just the frame of its
        // position matters. In the steep cases the top face also points along the member, but it
        // is no head and must not be kinded anew.
        HolzMit(position, nullptr)->OrdneKopfflaechen(*koerper);
        EXPECT_EQ(ArtInRichtung(*koerper, CPunkt(1, 0, 0)), fall.nPlusX);
        EXPECT_EQ(ArtInRichtung(*koerper, CPunkt(-1, 0, 0)), fall.nMinusX);
        // Sides keep their kinds.
        EXPECT_EQ(ArtInRichtung(*koerper, CPunkt(0, 0, 1)), CHolzFlaeche::kOben);
    }
}
} // namespace holz_teilstuecke_test
