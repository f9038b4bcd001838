// The members a position owns: counted and indexed with the pieces of split members, added and
// deleted in the middle of the row, deleted through the store and the member cascade, handed over
// to another position; and the dependents that go with the position.
#include "model/machining/BaseBearbeitung.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace positions_hoelzer_test
{
// Splits the member into n pieces of its own: the member and n - 1 pieces.
void Teile(CHolz& holz, int n)
{
    CRefObjectArray<CHolzMultiPlane> teile(1);
    // Piece i spans x from 2i to 2i + 1, so n = 3 gives boxes at 0 to 1, 2 to 3 and 4 to 5. The
    // gap of 1 between them keeps neighbours from touching.
    for (int i = 0; i < n; ++i)
        teile.Add(HolzKisten({{{2.0 * i, 0, 0}, {2.0 * i + 1, 0.1, 0.2}}}));
    const CRefPointer<CBaseBearbeitung> pTrennung(new CBaseBearbeitung);
    holz.VerteileTeilkoerper(teile, pTrennung);
}

// The position's row of members, without pieces.
std::vector<CHolz*> Reihe(const CBasePosition& position)
{
    CRefObjectArray<CHolz> hoelzer(1);
    position.AddHoelzerZu(hoelzer);
    std::vector<CHolz*> reihe;
    // Running from m_nBase to GetUpperBound() keeps the loop independent of the array's base; an
    // empty row gives an empty vector.
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        reihe.push_back(hoelzer.GetAt(i));
    // These are raw pointers that keep nothing alive, so a test that looks at members after
    // deleting them must hold its own CRefPointer.
    return reihe;
}

using PositionsHoelzer = ProjektSpeicherTest;

// A position in the store, as the computation makes them: its members point back to it, and the
// store's close lets the two go together.
CRefPointer<FPosition<CBasePosition>> GespeichertePosition()
{
    auto position = HolzPosition(1203);
    position->AddToDataBase(FALSE);
    return position;
}

TEST_F(PositionsHoelzer, MembersAreCountedAndIndexedWithTheirPieces)
{
    const auto position = GespeichertePosition();
    CHolz* a = position->NeuesHolz();
    CHolz* b = position->NeuesHolz();
    ASSERT_TRUE(a && b);
    // The first member goes in at 0/2 + 1 = 1 and the second at 1/2 + 1 = 1 too, which pushes the
    // first one back.
    ASSERT_EQ(Reihe(*position), (std::vector<CHolz*>{b, a})) << "a new member goes in at count/2 + 1";
    // After the swap a is the front member, so the table below reads in row order.
    std::swap(a, b);
    Teile(*a, 2);
    Teile(*b, 3);
    EXPECT_EQ(position->GetHolzAnzahl(), 5);
    // The index runs through a member and its pieces before the next member: a takes 1 and 2, b
    // takes 3 to 5. Numbers below 1 give the first member, numbers above the count give null.
    const struct
    {
        int n;
        CHolz* pErwartet;
    } faelle[] = {{-3, a},
                  {0, a},
                  {1, a},
                  {2, a->GetTeilstueck(2)},
                  {3, b},
                  {4, b->GetTeilstueck(2)},
                  {5, b->GetTeilstueck(3)},
                  {6, nullptr},
                  {100, nullptr}};
    for (const auto& fall : faelle)
        EXPECT_EQ(position->GetHolzNr(fall.n), fall.pErwartet) << fall.n;
    CRefObjectArray<CHolz> alle(1);
    // The same row yields 5 with the pieces collected and 2 with the members alone.
    EXPECT_EQ(position->SammleHoelzer(alle), 5);
    CRefObjectArray<CHolz> eigene(1);
    EXPECT_EQ(position->AddHoelzerZu(eigene), 2);
}

TEST_F(PositionsHoelzer, TheCountChangesInTheMiddleOfTheRowAndDeletedMembersGoThroughTheCascade)
{
    const auto position = GespeichertePosition();
    position->SetHolzAnzahl(2);
    const CRefPointer<CHolz> a(position->GetHolzNr(1));
    const CRefPointer<CHolz> b(position->GetHolzNr(2));
    // Growing from 2 to 5 must leave a and b at the ends, with the three new members between them.
    position->SetHolzAnzahl(5);
    const std::vector<CHolz*> reihe = Reihe(*position);
    ASSERT_EQ(reihe.size(), 5u);
    EXPECT_EQ(reihe.front(), a);
    EXPECT_EQ(reihe.back(), b);
    // These references keep the removed members alive, so their store state and position can still
    // be read after the row shrinks.
    std::vector<CRefPointer<CHolz>> alle(reihe.begin(), reihe.end());
    for (const CRefPointer<CHolz>& pHolz : alle)
    {
        EXPECT_EQ(pHolz->GetPosition(), position);
        EXPECT_TRUE(pHolz->IsInDataBase());
    }

    position->SetHolzAnzahl(2);
    EXPECT_EQ(Reihe(*position), (std::vector<CHolz*>{a, b})) << "the members in the middle go first";
    // Indices 1 to 3 are the middle members; 0 and 4 are a and b, which stay.
    for (std::size_t i = 1; i < 4; ++i)
    {
        EXPECT_FALSE(alle[i]->IsInDataBase()) << i;
        EXPECT_EQ(alle[i]->GetPosition(), nullptr) << "the cascade let go of its references";
    }

    position->SetHolzAnzahl(0);
    EXPECT_EQ(position->GetHolzAnzahl(), 0);
    EXPECT_FALSE(a->IsInDataBase());
    EXPECT_FALSE(b->IsInDataBase());
    // The row is empty by now, so neither a number nor a former member finds anything to remove.
    position->LoescheHolz(1);
    position->EntferneHolz(a);
    EXPECT_EQ(position->GetHolzAnzahl(), 0) << "nothing to delete outside the row";
}

TEST_F(PositionsHoelzer, AnotherPositionTakesTheMembersOver)
{
    const auto alt = GespeichertePosition();
    const auto neu = GespeichertePosition();
    const CRefPointer<CHolz> vorhanden(neu->NeuesHolz());
    alt->SetHolzAnzahl(2);
    const CRefPointer<CHolz> a(alt->GetHolzNr(1));
    const CRefPointer<CHolz> b(alt->GetHolzNr(2));
    neu->UebernehmeHoelzer(*alt);
    // The members line up behind the one already there and keep their order; the pointers show
    // they are the same objects, not copies.
    EXPECT_EQ(Reihe(*neu), (std::vector<CHolz*>{vorhanden, a, b}));
    EXPECT_EQ(alt->GetHolzAnzahl(), 0);
    EXPECT_EQ(a->GetPosition(), neu);
    EXPECT_EQ(b->GetPosition(), neu);
    EXPECT_TRUE(a->IsInDataBase());
}

TEST_F(PositionsHoelzer, DependentsAreEnteredOnceAndDeletedWithTheirCascade)
{
    const auto position = GespeichertePosition();
    const auto abhaengig = GespeichertePosition();
    const CRefPointer<CHolz> pHolz(abhaengig->NeuesHolz());
    const CRefPointer<CDialogTarget> pAnderes(new CDialogTarget);
    EXPECT_EQ(position->AddAbhaengigen(abhaengig), 1);
    // Entering the same dependent again returns 1 as before, and the next new one gets 2.
    EXPECT_EQ(position->AddAbhaengigen(abhaengig), 1);
    EXPECT_EQ(position->AddAbhaengigen(pAnderes), 2);
    EXPECT_TRUE(position->EntferneAbhaengigen(pAnderes));
    EXPECT_FALSE(position->EntferneAbhaengigen(pAnderes));
    // Entered again so that the deletion meets both a stored position and a plain target that this
    // test never stored.
    position->AddAbhaengigen(pAnderes);

    position->LoescheAbhaengige();
    EXPECT_EQ(position->GetAbhaengige().GetCount(), 0);
    EXPECT_FALSE(abhaengig->IsInDataBase());
    EXPECT_EQ(abhaengig->GetHolzAnzahl(), 0) << "the dependent position went with its members";
    EXPECT_FALSE(pHolz->IsInDataBase());
}
} // namespace positions_hoelzer_test
