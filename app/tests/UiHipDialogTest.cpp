// The hip rafter's dialogs in the running program: with the roof-timber sheet open and a hip of the
// computed hipped roof selected on it, the position's hip dialog and eaves-cut dialog open as
// generated dialogs, their switches as check boxes; with the sheet closed they do not.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/Blaetter.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratSparren.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GratSparrenIds.h"
#include "values/target/DialogKeys.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui_hip_dialog_test
{
class UiHipDialog : public erstes_haus::ErstesHausTest
{
protected:
    // A hip of the roof's carrier planes.
    static CTraegerKante* Grat()
    {
        const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
        for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
            for (CTraegerKante* pKante : pKoerper->GetFlaeche(i)->GetTraegerKanten())
                if (pKante->IsArt1())
                    return pKante;
        return nullptr;
    }

    // A hip pattern and its position on a hip of the new house's computed roof.
    struct SGrat
    {
        CTraegerKante* pKante = nullptr;
        CRefPointer<CGratSparren> pMuster;
        CRefPointer<CKantenPosition> pPosition;
    };
    void GratAufBerechnetemDach(SGrat& grat)
    {
        Menu(ID_FILE_NEW);
        ASSERT_TRUE(cam_schritte::BerechnetesDach());
        grat.pKante = Grat();
        ASSERT_NE(grat.pKante, nullptr);
        grat.pMuster = new CGratSparren(*grat.pKante, TRUE);
        grat.pPosition = new CKantenPosition(grat.pMuster, grat.pKante, TRUE, nullptr);
    }
    // The roof-timber sheet open with the edge selected on it.
    void OeffneBlattMit(CTraegerKante& kante)
    {
        {
            // The sheet opens on its cleats command, which tells that there is nothing to pick yet.
            RecordedMessageBoxes boxen;
            Menu(ID_KNAGGEN_PFETTE);
        }
        auto* pBlatt = dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt());
        ASSERT_NE(pBlatt, nullptr);
        pBlatt->AddAuswahlKante(kante);
    }

    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiHipDialog, BothDialogsOpenOnTheSelectedHipWithTheRoofTimberSheetOpen)
{
    SGrat grat;
    ASSERT_NO_FATAL_FAILURE(GratAufBerechnetemDach(grat));
    CTraegerKante* pKante = grat.pKante;
    CKantenPosition* pPosition = grat.pPosition;

    pPosition->GratDialog(FALSE, 0, nullptr);
    EXPECT_EQ(pPosition->GetDialog(), nullptr) << "the roof-timber sheet is not open";

    OeffneBlattMit(*pKante);
    for (const bool bTraufschnitt : {false, true})
    {
        SCOPED_TRACE(bTraufschnitt);
        if (bTraufschnitt)
            pPosition->TraufschnittDialog(FALSE, ID_GRAT_TRAUFSCHNITT, nullptr);
        else
            pPosition->GratDialog(FALSE, 0, nullptr);
        auto* pDialog = dynamic_cast<CGenericDialog*>(pPosition->GetDialog());
        ASSERT_NE(pDialog, nullptr);
        AfxPumpMessages();
        if (!bTraufschnitt)
            for (const UINT nSchalter : {IDV_GRAT_VERSCHIEBUNG, IDV_GRAT_QUERSCHNITT_BEIBEHALTEN})
            {
                const CEingabeFeld* pFeld = pDialog->GetFeld(nSchalter);
                ASSERT_NE(pFeld, nullptr) << nSchalter;
                EXPECT_NE(dynamic_cast<CButton*>(pFeld->GetEditWindow()), nullptr)
                    << nSchalter << ", a switch, shows as a check box, not as a number";
            }
        erstes_haus::NeuesBild(*pDialog, bTraufschnitt ? "ui-hip-eaves-cut.bmp" : "ui-hip-dialog.bmp");
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        AfxPumpMessages();
        EXPECT_EQ(pPosition->GetDialog(), nullptr);
    }
}

// The height's link opens the heights page, and entering it the hip takes the height it needs by
// the neighbouring rafters' heights, which the height's row then shows.
TEST_F(UiHipDialog, EnteringTheHeightsPageTheHipTakesTheHeightItNeeds)
{
    SGrat grat;
    ASSERT_NO_FATAL_FAILURE(GratAufBerechnetemDach(grat));
    CTraegerKante* pKante = grat.pKante;
    CGratSparren* pMuster = grat.pMuster;
    CKantenPosition* pPosition = grat.pPosition;
    pMuster->SetBreite(0.12);
    OeffneBlattMit(*pKante);
    pPosition->GratDialog(FALSE, 0, nullptr);
    auto* pDialog = dynamic_cast<CGenericDialog*>(pPosition->GetDialog());
    ASSERT_NE(pDialog, nullptr);
    // The computed roof has no rafters yet: the neighbouring heights as the user enters them.
    pMuster->m_SparrenHoeheA = Double(0.2);
    pMuster->m_SparrenHoeheB = Double(0.2);
    const double dVorher = pMuster->GetStaerkeMass();
    const auto klicke = [&](int nId)
    {
        CWnd* pKnopf = pDialog->GetDlgItem(nId);
        ASSERT_NE(pKnopf, nullptr) << nId;
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                             reinterpret_cast<LPARAM>(pKnopf->m_hWnd));
    };
    klicke(IDV_GRAT_STAERKE + kLinkButtonOffset);
    EXPECT_EQ(pDialog->GetCurrentPage(), 2);
    const double dNoetig = pMuster->m_ErforderlicheHoehe.m_Value;
    ASSERT_GT(dNoetig, 0.0);
    ASSERT_GT(std::fabs(dNoetig - dVorher), 1e-3) << "a fixture where taking it shows";
    EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), dNoetig);
    klicke(CGenericDialog::kApplyButton);
    ASSERT_EQ(pDialog->GetCurrentPage(), 0);
    // Leaving the first page writes its rows back: the height's row holds the height taken.
    klicke(5008);
    EXPECT_NEAR(pMuster->GetStaerkeMass(), dNoetig, 1e-4);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    AfxPumpMessages();
}
} // namespace ui_hip_dialog_test
