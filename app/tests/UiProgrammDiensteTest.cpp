// The services the running program gives the building computation and the command enabling: the
// computation's current storey is the document's roof-ground storey whichever storey the storey bar
// edits, the storeys marked for it recompute their floor panels before a run, and a project whose
// store holds a member made by a position enables the member commands.
#include "app/shell/ProgrammBerechnungsPhasen.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/TamrolAppTest.h"

#include "app/frame/BarStorey.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/tests/HolzTestHilfen.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace programm_dienste_test
{
using namespace erstes_haus;

using UiProgrammDienste = ErstesHausTest;

TEST_F(UiProgrammDienste, TheComputationTakesTheRoofGroundStoreyWhicheverStoreyTheBarEdits)
{
    CBauvorhaben* pProjekt = NeuesProjekt(*m_pFrame);
    ASSERT_NE(pProjekt, nullptr);
    CGeschoss* pDachgrund = pProjekt->GetDachgrundGeschoss();
    ASSERT_NE(pDachgrund, nullptr);
    EXPECT_EQ(CBerechnungsPhasen::Get().GetAktuellesGeschoss(), pDachgrund);

    CGeschoss* pErdgeschoss = NeuesGeschoss(*m_pFrame, "Ground Floor", "0", "2.5");
    ASSERT_NE(pErdgeschoss, nullptr);
    ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, "Ground Floor"));
    const CBarStorey* pBearbeitet = m_pFrame->GetGeschossBar()->GetEditGeschoss();
    ASSERT_NE(pBearbeitet, nullptr);
    EXPECT_STREQ(pBearbeitet->GetName(), "Ground Floor") << "the bar edits the new storey";
    EXPECT_EQ(CBerechnungsPhasen::Get().GetAktuellesGeschoss(), pDachgrund);
}

// The program's phases with the floor-panel pass, which the floors' subsystem fills, recorded.
struct FBodenPlattenProtokoll : CProgrammBerechnungsPhasen
{
    void BerechneBodenPlattenTraeger(CGeschoss& geschoss) override { m_Geschosse.push_back(&geschoss); }
    std::vector<const CGeschoss*> m_Geschosse;
};

TEST_F(UiProgrammDienste, TheStoreysMarkedForItRecomputeTheirFloorPanelsBeforeARun)
{
    CBauvorhaben* pProjekt = NeuesProjekt(*m_pFrame);
    ASSERT_NE(pProjekt, nullptr);
    CGeschoss* pErdgeschoss = NeuesGeschoss(*m_pFrame, "Ground Floor", "0", "2.5");
    CGeschoss* pObergeschoss = NeuesGeschoss(*m_pFrame, "Upper Floor", "2.8", "2.5");
    ASSERT_TRUE(pErdgeschoss && pObergeschoss);
    ASSERT_TRUE(GetGesamtBerechnung() && GetGesamtBerechnung()->IsAktiv());
    pErdgeschoss->SetNeuBerechnen(FALSE);
    pObergeschoss->SetNeuBerechnen(TRUE);
    pProjekt->GetDachgrundGeschoss()->SetNeuBerechnen(FALSE);

    FBodenPlattenProtokoll protokoll;
    CBerechnungsPhasen::Get().AktualisiereGeschosse();
    EXPECT_EQ(protokoll.m_Geschosse, std::vector<const CGeschoss*>{pObergeschoss});
}

TEST_F(UiProgrammDienste, AMemberThatAPositionMadeEnablesTheMemberCommands)
{
    ASSERT_NE(NeuesProjekt(*m_pFrame), nullptr);
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_ZEICH_EINZELSTAB_2D)) << "a new project holds no member";

    const auto position = HolzPosition(1);
    // The store keeps a member only while someone outside holds it.
    CRefPointer<CHolz> pHolz(new CHolz(position, 1));
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_ZEICH_EINZELSTAB_2D));

    pHolz->SetStatusBit(CGraphObjDaten::GO_GESPERRT);
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_ZEICH_EINZELSTAB_2D)) << "a blocked member is not counted";
}
} // namespace programm_dienste_test
