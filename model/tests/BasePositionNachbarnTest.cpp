// What lies beside a member position: the wall corner that placed it (kept once found), the wall
// faces across the corners of its members' wall, the frame element that holds it and its division
// while that is valid.
#include "model/positions/BasePosition.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/TraegerKoerperTest.h"

#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Wand.h"
#include "model/services/TeilungsDienste.h"
#include "model/services/WandElementDienste.h"

#include <gtest/gtest.h>

namespace base_position_nachbarn_test
{
namespace
{
// A corner that placed one position.
class FEcke : public CEckeWandWand
{
public:
    FEcke() : CEckeWandWand(nullptr, Lage::kAnfang, nullptr, Lage::kEnde, TRUE) {}
    // Answers by the pointer the test sets, so a test can move the claim from one corner to
    // another at will.
    BOOL HatPosition(const CBasePosition& position) const override { return &position == m_pPosition; }
    const CBasePosition* m_pPosition = nullptr;
};

class BasePositionNachbarn : public TraegerKoerperTest
{
};

TEST_F(BasePositionNachbarn, TheCornerThatPlacedThePositionIsFoundOnceAndKeptWhileItLives)
{
    const CRefPointer<CBasePosition> pPosition(new CBasePosition);
    // Asked before a corner exists. This empty answer must not be kept, or the corner made below
    // would not be found.
    EXPECT_EQ(pPosition->GetEcke(), nullptr) << "no corner";

    const CRefPointer<FEcke> pAndere(new FEcke);
    CRefPointer<FEcke> pEcke(new FEcke);
    pEcke->m_pPosition = pPosition;
    EXPECT_EQ(pPosition->GetEcke(), pEcke);
    // The claim moves from pEcke to pAndere. A fresh search would now give pAndere, so still
    // getting pEcke proves that the first find was kept.
    pEcke->m_pPosition = nullptr;
    pAndere->m_pPosition = pPosition;
    EXPECT_EQ(pPosition->GetEcke(), pEcke) << "kept";

    // The corner is taken out of the database and the test's own reference released, so nothing
    // here keeps it alive. The position must then drop what it kept and search again, which finds
    // pAndere.
    pEcke->RemoveFromDataBase();
    pEcke = nullptr;
    EXPECT_EQ(pPosition->GetEcke(), pAndere) << "looked up again once the corner went";
}

TEST_F(BasePositionNachbarn, TheWallFacesAcrossTheCornersOfTheMembersWallAreCollected)
{
    m_pKoerper->AddToDataBase(FALSE);
    // Four walls: pWand carries the member, pAmAnfang meets it at its start, pAnstossend butts
    // against it, and pOhneEcke shares no corner with it.
    const CRefPointer<CWand> pWand(new CWand);
    const CRefPointer<CWand> pAmAnfang(new CWand);
    const CRefPointer<CWand> pAnstossend(new CWand);
    const CRefPointer<CWand> pOhneEcke(new CWand);
    const CRefPointer<CEckeWandWand> pAnfang(
        new CEckeWandWand(pWand, CEckeWandWand::Lage::kAnfang, pAmAnfang, CEckeWandWand::Lage::kEnde, TRUE));
    // In this corner pWand is the second wall and runs through, while in pAnfang it is the first.
    // The search therefore has to look at both places of a corner.
    const CRefPointer<CEckeWandWand> pT(new CEckeWandWand(pAnstossend, CEckeWandWand::Lage::kAnfang, pWand,
                                                          CEckeWandWand::Lage::kDurchlaufend, TRUE));
    // The wall's own face lies beside the others but must not be collected: only faces across a
    // corner count.
    CTraegerFlaeche* pEigene = Ablegen(pWand, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pErwartet1 = Ablegen(pAmAnfang, CTraegerFlaeche::kArtWand);
    // Belongs to a neighbouring wall but is a layer's face, so the kind has to be checked as well
    // as the wall.
    Ablegen(pAmAnfang, CTraegerFlaeche::kArtSchichtAussen, 5.0, 6.0);
    CTraegerFlaeche* pErwartet2 = Ablegen(pAnstossend, CTraegerFlaeche::kArtWand);
    Ablegen(pOhneEcke, CTraegerFlaeche::kArtWand);

    const CRefPointer<FPosition<CBasePosition>> pPosition = HolzPosition(1203, nullptr, pEigene);
    const CRefPointer<CHolz> pHolz(new CHolz(pPosition, FALSE));
    CTraegerArray flaechen;
    SammleNachbarwandFlaechen(flaechen, *pHolz);
    // Five faces were laid down and two remain. The size is asserted before the elements are read,
    // which are counted from 1.
    ASSERT_EQ(flaechen.GetSize(), 2) << "the layer face and the wall without a corner are left out";
    EXPECT_EQ(flaechen.GetAt(1), pErwartet1);
    EXPECT_EQ(flaechen.GetAt(2), pErwartet2);

    // This position's carrier is a plain rectangle without a wall, so there are no corners to
    // follow and the array stays empty.
    const CRefPointer<FPosition<CBasePosition>> pOhneWand =
        HolzPosition(1203, nullptr, TraegerRechteck(0, 1));
    const CRefPointer<CHolz> pNichtInWand(new CHolz(pOhneWand, FALSE));
    CTraegerArray keine;
    SammleNachbarwandFlaechen(keine, *pNichtInWand);
    EXPECT_EQ(keine.GetSize(), 0);
}

// The timber-frame walls' frame elements: one holds the given position.
class FWandElemente : public CWandElementDienste
{
public:
    // Knows a single position by its address; for any other there is no element.
    CDataBaseObject* GetWandElement(const CBasePosition& position) const override
    {
        return &position == m_pPosition ? m_pElement : nullptr;
    }
    const CBasePosition* m_pPosition = nullptr;
    CRefPointer<CDataBaseObject> m_pElement{new CDataBaseObject};
    CScopedInstall<CWandElementDienste> m_Install{this};
};

TEST(BasePositionNachbarnOhneSpeicher, AFrameElementIsThereOnlyForThePositionItHolds)
{
    const CRefPointer<CBasePosition> pPosition(new CBasePosition);
    // Asked before FWandElemente is installed: without the service the answer is simply no, not a
    // failure.
    EXPECT_FALSE(pPosition->HatWandElement()) << "no timber-frame walls";
    FWandElemente elemente;
    elemente.m_pPosition = pPosition;
    EXPECT_EQ(pPosition->GetWandElement(), elemente.m_pElement);
    EXPECT_TRUE(pPosition->HatWandElement());
    const CRefPointer<CBasePosition> pAndere(new CBasePosition);
    EXPECT_FALSE(pAndere->HatWandElement());
}

// Divisions that report themselves invalid.
class FUngueltigeTeilungen : public CTeilungsDienste
{
public:
    // Calls every division invalid, whichever it is given, for as long as the object lives.
    BOOL IstGueltig(const CTeilung& teilung) const override
    {
        (void)teilung;
        return FALSE;
    }
    CScopedInstall<CTeilungsDienste> m_Install{this};
};

TEST(BasePositionNachbarnOhneSpeicher, TheDivisionIsAnsweredWhileItIsValid)
{
    const CRefPointer<CTeilung> pTeilung(new CTeilung(FALSE));
    const CRefPointer<FTeilungsPosition> pPosition(new FTeilungsPosition(pTeilung, 1.0));
    // No division service is installed yet, and the division counts as valid.
    EXPECT_EQ(pPosition->GetGueltigenTeilungsPunkt(), pTeilung);
    {
        // The block limits the service to this one check. After it the service is gone, so the
        // null answer for pOhneTeilung below comes from the lack of a division and not from an
        // invalid one.
        FUngueltigeTeilungen ungueltig;
        EXPECT_EQ(pPosition->GetGueltigenTeilungsPunkt(), nullptr);
    }
    const CRefPointer<CBasePosition> pOhneTeilung(new CBasePosition);
    EXPECT_EQ(pOhneTeilung->GetGueltigenTeilungsPunkt(), nullptr);
}
} // namespace
} // namespace base_position_nachbarn_test
