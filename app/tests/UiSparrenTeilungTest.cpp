// The rafters of a computed 10 x 8 hipped house entered on the roof-timber sheet in the running
// program: "Enter rafters for all profiles" opens the rafter division's dialog on the first roof
// plane; a cross-section and a spacing of 0.625 confirmed recompute every plane's division with
// them, a cancel leaves the divisions as they were and the sheet without an open dialog (picture
// ui-rafter-division-sheet.png of the sheet after OK).
#include "app/shell/TamrolDialogFrame.h"
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"

#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsPunkt.h"
#include "model/groundplan/Bauvorhaben.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/RoofIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_sparren_teilung_test
{
class UiSparrenTeilung : public TamrolDachRechteckTest
{
protected:
    void SetUp() override
    {
        TamrolDachRechteckTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pHolzBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
        ASSERT_NE(m_pHolzBlatt, nullptr);
        for (CTraegerFlaeche* pFlaeche : CBlattHolz::SparrenFlaechen())
            m_Teilungen.push_back(CTeilung::FindeTeilung(pFlaeche));
        ASSERT_EQ(m_Teilungen.size(), 4u) << "the four roof planes carry rafter divisions";
    }
    void TearDown() override
    {
        if (CGenericDialog* pDialog = Dialog())
            pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        AfxPumpMessages();
        TamrolDachRechteckTest::TearDown();
    }
    CGenericDialog* Dialog() const
    {
        CTeilung* pTeilung = m_pHolzBlatt ? m_pHolzBlatt->GetAktuelleTeilung() : nullptr;
        return pTeilung ? dynamic_cast<CGenericDialog*>(pTeilung->GetDialog()) : nullptr;
    }
    // The value typed into the open dialog's item.
    static void Tippe(CGenericDialog& dialog, UINT nWert, const char* pszWert)
    {
        CEingabeFeld* pFeld = dialog.GetFeld(nWert);
        ASSERT_NE(pFeld, nullptr);
        pFeld->GetEditWindow()->SetWindowText(pszWert);
        pFeld->GetEditWindow()->SendMessage(WM_KILLFOCUS,
                                            reinterpret_cast<WPARAM>(dialog.GetDlgItem(IDOK)->m_hWnd));
        AfxPumpMessages();
    }
    static void Druecke(CGenericDialog& dialog, int nKnopf)
    {
        CWnd* pKnopf = dialog.GetDlgItem(nKnopf);
        dialog.GotoDlgCtrl(pKnopf);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nKnopf, BN_CLICKED),
                           reinterpret_cast<LPARAM>(pKnopf->m_hWnd));
        AfxPumpMessages();
    }
    // The places of the positions of every division, in order.
    std::vector<std::vector<double>> Positionen() const
    {
        std::vector<std::vector<double>> alle;
        for (const CTeilung* pTeilung : m_Teilungen)
        {
            std::vector<double> werte;
            const CTeilungsListe& liste = pTeilung->GetPositionen();
            for (POSITION pos = liste.GetHeadPosition(); pos;)
                werte.push_back(liste.GetNext(pos)->GetPosition());
            alle.push_back(werte);
        }
        return alle;
    }

    // The generated dialogs reach the frame and their windows, and the sheet's drawing the
    // building, as the program installs them.
    CInstalledTamrolDialogFrame m_DialogFrame;
    CTamrolZeichnungsUmgebung m_Umgebung;
    CScopedInstall<const CZeichnungsUmgebung> m_Install{&m_Umgebung};
    CBlattHolz* m_pHolzBlatt = nullptr;
    std::vector<CPtr<CTeilung>> m_Teilungen;
};

TEST_F(UiSparrenTeilung, OkRecomputesEveryPlanesDivisionAtTheSpacing)
{
    const std::vector<std::vector<double>> vorher = Positionen();
    m_pFrame->SendMessage(WM_COMMAND, ID_SPARREN_ALLE_PROFILE);
    AfxPumpMessages();
    CGenericDialog* pDialog = Dialog();
    ASSERT_NE(pDialog, nullptr) << "the rafter division's dialog opened";
    // The house's rafters have no cross-section yet: the user gives one.
    Tippe(*pDialog, IDS_SPARREN_BREITE, "0.08");
    Tippe(*pDialog, IDS_WERT_RAFTER_STRENGTH, "0.2");
    Tippe(*pDialog, IDS_TEILUNG_ABSTAND, "0.625");
    Druecke(*pDialog, IDOK);
    EXPECT_EQ(Dialog(), nullptr);
    // Each division is distributed anew: its end rafters stand half the new width outside the
    // plane, and its points carry the spacing its fields are filled by.
    const std::vector<std::vector<double>> positionen = Positionen();
    for (size_t i = 0; i < m_Teilungen.size(); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_NE(m_Teilungen[i], nullptr);
        EXPECT_DOUBLE_EQ(m_Teilungen[i]->GetAbstand(), 0.625);
        ASSERT_GE(positionen[i].size(), 2u);
        EXPECT_NEAR(positionen[i].front(), vorher[i].front() - 0.04, 1e-6);
        EXPECT_NEAR(positionen[i].back(), vorher[i].back() + 0.04, 1e-6);
        const CTeilungsListe& liste = m_Teilungen[i]->GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
        {
            const CTeilungsPunkt* pPunkt = liste.GetNext(pos)->GetTeilungsPunkt();
            EXPECT_DOUBLE_EQ(pPunkt ? pPunkt->GetAbstand() : 0.625, 0.625);
        }
    }
    m_pHolzBlatt->UpdateWindow();
    EXPECT_TRUE(SaveWindowPicture(m_pHolzBlatt, "ui-rafter-division-sheet.png"));
}

TEST_F(UiSparrenTeilung, CancelLeavesTheDivisionsAsTheyWere)
{
    const std::vector<std::vector<double>> vorher = Positionen();
    std::vector<double> abstaende;
    for (const CTeilung* pTeilung : m_Teilungen)
        abstaende.push_back(pTeilung->GetAbstand());
    m_pFrame->SendMessage(WM_COMMAND, ID_SPARREN_ALLE_PROFILE);
    AfxPumpMessages();
    CGenericDialog* pDialog = Dialog();
    ASSERT_NE(pDialog, nullptr);
    Tippe(*pDialog, IDS_TEILUNG_ABSTAND, "0.3");
    Druecke(*pDialog, IDCANCEL);
    EXPECT_EQ(Dialog(), nullptr) << "the input for all profiles ends with its dialog";
    EXPECT_EQ(Positionen(), vorher);
    for (size_t i = 0; i < m_Teilungen.size(); ++i)
        EXPECT_DOUBLE_EQ(m_Teilungen[i]->GetAbstand(), abstaende[i]) << i;
    EXPECT_EQ(m_pFrame->GetAktivesBlatt(), m_pHolzBlatt);
    EXPECT_EQ(m_pHolzBlatt->GetAktuellesWerkzeug(), nullptr);
}
} // namespace ui_sparren_teilung_test
