// The members of a position: counted and indexed with the pieces of split members, deleted
// through the store and the member cascade, handed over to another position; and the dependents
// that go with the position.
#include "model/machining/BaseBearbeitung.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace positions_hoelzer_test
{
// Splits the member into n pieces of its own: the member and n - 1 pieces.
void Teile(CHolz& holz, int n)
{
    CRefObjectArray<CHolzMultiPlane> teile(1);
    for (int i = 0; i < n; ++i)
        teile.Add(HolzKisten({{{2.0 * i, 0, 0}, {2.0 * i + 1, 0.1, 0.2}}}));
    const CRefPointer<CBaseBearbeitung> pTrennung(new CBaseBearbeitung);
    holz.VerteileTeilkoerper(teile, pTrennung);
}

// The position's own members, without pieces.
std::vector<CHolz*> Reihe(const CBasePosition& position)
{
    CRefObjectArray<CHolz> hoelzer(1);
    position.AddHoelzerZu(hoelzer);
    std::vector<CHolz*> reihe;
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        reihe.push_back(hoelzer.GetAt(i));
    return reihe;
}

// New members of the position, in the store, kept alive as the distributions keep theirs.
std::vector<CRefPointer<CHolz>> Hoelzer(CBasePosition& position, int n)
{
    std::vector<CRefPointer<CHolz>> hoelzer;
    for (int i = 0; i < n; ++i)
    {
        hoelzer.emplace_back(new CHolz(&position, TRUE));
        position.AddHolz(hoelzer.back());
    }
    return hoelzer;
}

using PositionsHoelzer = ProjektSpeicherTest;

TEST_F(PositionsHoelzer, MembersAreCountedAndIndexedWithTheirPieces)
{
    const auto position = HolzPosition(1203);
    const std::vector<CRefPointer<CHolz>> hoelzer = Hoelzer(*position, 2);
    CHolz* a = hoelzer[0];
    CHolz* b = hoelzer[1];
    Teile(*a, 2);
    Teile(*b, 3);
    EXPECT_EQ(position->GetHolzAnzahl(), 5);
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
    EXPECT_EQ(HolzPosition(1203)->GetHolzNr(1), nullptr) << "no members";
}

TEST_F(PositionsHoelzer, DeletedMembersLeaveTheStoreThroughTheCascade)
{
    const auto position = HolzPosition(1203);
    const std::vector<CRefPointer<CHolz>> hoelzer = Hoelzer(*position, 3);
    position->LoescheHolz(4);
    position->LoescheHolz(0);
    EXPECT_EQ(Reihe(*position).size(), 3u) << "nothing to delete outside the list";

    position->LoescheHolz(2);
    EXPECT_EQ(Reihe(*position), (std::vector<CHolz*>{hoelzer[0], hoelzer[2]}));
    EXPECT_FALSE(hoelzer[1]->IsInDataBase());
    EXPECT_EQ(hoelzer[1]->GetPosition(), nullptr) << "the cascade let go of its references";
    position->EntferneHolz(hoelzer[1]);
    EXPECT_EQ(position->GetHolzAnzahl(), 2);

    position->EntferneHolz(hoelzer[2]);
    EXPECT_EQ(Reihe(*position), (std::vector<CHolz*>{hoelzer[0]}));
    position->LoescheAlleHoelzer();
    EXPECT_EQ(position->GetHolzAnzahl(), 0);
    for (const CRefPointer<CHolz>& pHolz : hoelzer)
        EXPECT_FALSE(pHolz->IsInDataBase());
}

TEST_F(PositionsHoelzer, AnotherPositionTakesTheMembersOver)
{
    const auto alt = HolzPosition(1203);
    const auto neu = HolzPosition(1203);
    const std::vector<CRefPointer<CHolz>> vorhanden = Hoelzer(*neu, 1);
    const std::vector<CRefPointer<CHolz>> hoelzer = Hoelzer(*alt, 2);
    neu->UebernehmeHoelzer(*alt);
    EXPECT_EQ(Reihe(*neu), (std::vector<CHolz*>{vorhanden[0], hoelzer[0], hoelzer[1]}));
    EXPECT_EQ(alt->GetHolzAnzahl(), 0);
    for (const CRefPointer<CHolz>& pHolz : hoelzer)
    {
        EXPECT_EQ(pHolz->GetPosition(), neu);
        EXPECT_TRUE(pHolz->IsInDataBase());
    }
}

TEST_F(PositionsHoelzer, DependentsAreEnteredOnceAndDeletedWithTheirCascade)
{
    const auto position = HolzPosition(1203);
    const auto abhaengig = HolzPosition(1203);
    abhaengig->AddToDataBase(FALSE);
    const std::vector<CRefPointer<CHolz>> hoelzer = Hoelzer(*abhaengig, 1);
    const CRefPointer<CDialogTarget> pAnderes(new CDialogTarget);
    EXPECT_EQ(position->AddAbhaengigen(abhaengig), 1);
    EXPECT_EQ(position->AddAbhaengigen(abhaengig), 1);
    EXPECT_EQ(position->AddAbhaengigen(pAnderes), 2);
    EXPECT_TRUE(position->EntferneAbhaengigen(pAnderes));
    EXPECT_FALSE(position->EntferneAbhaengigen(pAnderes));
    position->AddAbhaengigen(pAnderes);

    position->LoescheAbhaengige();
    EXPECT_EQ(position->GetAbhaengige().GetCount(), 0);
    EXPECT_FALSE(abhaengig->IsInDataBase());
    EXPECT_EQ(abhaengig->GetHolzAnzahl(), 0) << "the dependent position went with its members";
    EXPECT_FALSE(hoelzer[0]->IsInDataBase());
}
} // namespace positions_hoelzer_test
