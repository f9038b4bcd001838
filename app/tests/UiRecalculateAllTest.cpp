// The complete recalculation (Ctrl+Q) in the running program of a project whose roof the solver
// stops on (two sides of its ground plan run on in one line): the stop is told in one box, and
// each view is updated once.
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/TamrolAppTest.h"
#include "app/tests/ZaehlendeAnsicht.h"

#include "geometry/NumberFunctions.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sheets/ArbeitsBlatt.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace recalculate_all_test
{
class UiRecalculateAll : public TamrolShownSheetTest
{
};

TEST_F(UiRecalculateAll, ARoofTheSolverStopsOnIsToldInOneBoxAndEachViewIsUpdatedOnce)
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    ASSERT_NE(pProjekt, nullptr);
    CGeschoss* pGeschoss = pProjekt->GetDachgrundGeschoss();
    ASSERT_NE(pGeschoss, nullptr);
    // A 10 x 8 plan whose third side is entered as two of 5 m, the corner between them straight.
    CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pGeschoss));
    for (const auto& [dLaenge, dWinkel] :
         {std::pair{10.0, kPi / 2}, {8.0, kPi / 2}, {5.0, kPi / 2}, {5.0, kPi}, {8.0, kPi / 2}})
    {
        CRefPointer<CKonstruktionsDachflaechenDialogTyp> pEbene(new CKonstruktionsDachflaechenDialogTyp);
        pEbene->SetLaenge(dLaenge);
        pEbene->SetWinkel(dWinkel);
        pEbene->m_Neigung = Winkel(kPi / 4);
        pEbene->SetDachflaechenGeaendert(TRUE);
        pHausGrund->AnhaengenHausseite(pEbene, FALSE);
    }
    pGeschoss->AddHausGrund(pHausGrund);

    // The windows the roof's error box reaches, as the running program installs them.
    const CInstalledTamrolDialogFrame dialoge;
    CZaehlendeAnsicht ansicht;
    m_pDoc->AddView(&ansicht);
    ScriptedUser benutzer;
    benutzer.m_nAnswer = IDYES;
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    ASSERT_EQ(benutzer.m_Messages.size(), 2u);
    EXPECT_EQ(benutzer.m_Messages[0].strText, CString("Are you sure?"));
    EXPECT_EQ(benutzer.m_Messages[1].strCaption.Find(" E:8019"), 6) << benutzer.m_Messages[1].strCaption;
    EXPECT_EQ(benutzer.m_Messages[1].strText.Find("The inner angle between two neighbor profiles is 0"), 0)
        << benutzer.m_Messages[1].strText;
    EXPECT_EQ(ansicht.m_Hinweise, std::vector<LPARAM>{CArbeitsBlatt::kHinweisNeuAufbau});
}
} // namespace recalculate_all_test
