// The purlin supports in the running program: in a project of several construction levels the
// navigation bar's "Timber Framing" opens the timber-frame sheet, whose six support commands each
// tell the user when there is nothing to pick; the support sheet shows the support's values on its
// four pages, with the pictures and help contexts of the joist/bearer support, keeps the user on a
// page with a negative count, writes the pages back on OK and leaves the support as it was on
// Cancel. A picture of each page is left in the working folder (ui-pfettenauflager-<page>.png).
#include "app/shell/MainFrame.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattHRB.h"
#include "dialogs/members/PSPfettenAuflager.h"
#include "model/computation/PfettenAuflager.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/PfettenAuflagerIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ui_pfetten_auflager_test
{
// Fixture with a new project and a joist/bearer support that is not part of it. The sheet tests
// edit this support through Bearbeite and then compare its fields.
class UiPfettenAuflager : public erstes_haus::ErstesHausTest
{
protected:
    void SetUp() override
    {
        ErstesHausTest::SetUp();
        // After a skip in the base there may be no frame to send the menu command to.
        if (IsSkipped())
            return;
        Menu(ID_FILE_NEW);
        // Each field gets a definite value, so that the tests can tell a value written back from
        // one left alone. The type counts from zero, so 2 selects the third button. A head cut of
        // 1 shows as "no" on the last page and 0 as "yes".
        m_pAuflager->m_Modus = Int(CPfettenAuflager::kBalken);
        m_pAuflager->m_Typ = Int(2);
        m_pAuflager->m_PfostenAnzahl = Int(3);
        m_pAuflager->m_PfostenBreite = Double(0.1);
        m_pAuflager->m_Ueberstand = Double(0.02);
        m_pAuflager->m_RiegelAnzahl = Int(2);
        m_pAuflager->m_RiegelStaerke = Double(0.08);
        m_pAuflager->m_Kopfschnitt = Int(1);
    }

    // The support's sheet run modally, answered by antwort; its result.
    INT_PTR Bearbeite(const std::function<void(CPSPfettenAuflager&)>& antwort)
    {
        // Stays 0, which is neither IDOK nor IDCANCEL, if the sheet never runs.
        INT_PTR nErgebnis = 0;
        CPSPfettenAuflager sheet(*m_pAuflager, m_pFrame);
        // DoModal blocks, so the answer has to come from a callback while the sheet is open. The
        // window is recognised by its address, so another dialog coming up is not taken for the
        // sheet. The answer must end the sheet itself, with IDOK or IDCANCEL.
        EXPECT_TRUE(erstes_haus::MitDialog([&](CWnd& wnd) { return &wnd == &sheet; },
                                           [&](CWnd&) { antwort(sheet); },
                                           [&] { nErgebnis = sheet.DoModal(); }));
        return nErgebnis;
    }

    // GoogleTest builds a new fixture for each test, so changes to the support do not carry over.
    CRefPointer<CPfettenAuflager> m_pAuflager{new CPfettenAuflager};
};

// Also false when the page has no such control or it is not a button, so a wrong id fails the
// check instead of crashing.
bool IstGewaehlt(CWnd& seite, int nId)
{
    auto* pKnopf = dynamic_cast<CButton*>(seite.GetDlgItem(nId));
    return pKnopf && pKnopf->GetCheck() == BST_CHECKED;
}

std::string Text(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    // The characters are copied into the returned string before the local CString is destroyed.
    return static_cast<LPCTSTR>(text);
}

TEST_F(UiPfettenAuflager, TheTimberFrameSheetsCommandsSayWhenThereIsNothingToPick)
{
    ASSERT_NE(GetBauvorhaben(), nullptr);
    // Set before the command is sent, since the sheet it opens depends on the project's
    // construction.
    GetBauvorhaben()->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten);
    Menu(ID_EDIT_TIMBER_FRAMING);
    auto* pBlatt = dynamic_cast<CBlattHRB*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr) << "the timber-frame sheet opened";
    for (const UINT nBefehl :
         {ID_PFETTENAUFLAGER_NEU, ID_PFETTENAUFLAGER_BEARBEITEN, ID_PFETTENAUFLAGER_LOESCHEN,
          ID_BALKENAUFLAGER_NEU, ID_BALKENAUFLAGER_BEARBEITEN, ID_BALKENAUFLAGER_LOESCHEN})
    {
        // A new recorder for each command, so that the count of one message refers to this command
        // alone.
        RecordedMessageBoxes boxen;
        Menu(nBefehl);
        ASSERT_EQ(boxen.Texts().size(), 1u) << nBefehl;
        EXPECT_EQ(boxen.Texts().front(), std::string(LoadLanguageString(IDS_AUFLAGER_NICHTS_ZUR_WAHL)))
            << nBefehl;
        // A tool left running would take the user's next click although there is nothing to pick.
        EXPECT_EQ(pBlatt->GetAktuellesWerkzeug(), nullptr) << "no pick was left running";
    }
}

// Goes through the pages in order, changing one value on three of them, and ends with OK. A second
// run changes the type again and cancels.
TEST_F(UiPfettenAuflager, TheSheetShowsTheSupportKeepsANegativeCountAndOnlyOkWritesBack)
{
    RecordedMessageBoxes boxen;
    const INT_PTR nErgebnis = Bearbeite(
        [&](CPSPfettenAuflager& sheet)
        {
            EXPECT_EQ(Text(sheet), std::string(LoadLanguageString(IDS_BALKENAUFLAGER_TITEL)));
            CPPPfettenAuflagerArt& art = sheet.GetArtSeite();
            EXPECT_TRUE(IstGewaehlt(art, IDC_AUFLAGER_TYP3)) << "type 2 is the third";
            const UINT bilder[] = {IDB_BALKENAUFLAGER_TYP1, IDB_BALKENAUFLAGER_TYP2, IDB_BALKENAUFLAGER_TYP3,
                                   IDB_BALKENAUFLAGER_TYP4, IDB_BALKENAUFLAGER_TYP5, IDB_BALKENAUFLAGER_TYP6};
            // The pictures are compared by resource id, in the order of the types.
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(art.GetBilder()[i].GetBild(), bilder[i]) << i;
            EXPECT_EQ(art.GetHelpId(), static_cast<UINT>(IDH_BALKENAUFLAGER_ART));
            SaveWindowPicture(&sheet, "ui-pfettenauflager-typ.png");
            // The sixth button stands for type 5, the value expected after OK.
            erstes_haus::Klicke(art, IDC_AUFLAGER_TYP6);

            ASSERT_TRUE(sheet.SetActivePage(1));
            CPPPfettenAuflagerPfosten& pfosten = sheet.GetPfostenSeite();
            EXPECT_TRUE(IstGewaehlt(pfosten, IDC_AUFLAGER_MITTIG));
            SaveWindowPicture(&sheet, "ui-pfettenauflager-pfosten.png");

            ASSERT_TRUE(sheet.SetActivePage(2));
            CPPPfettenAuflagerRiegel& riegel = sheet.GetRiegelSeite();
            erstes_haus::Tippe(riegel, IDC_AUFLAGER_ANZAHL, "-1");
            // Leaving a page checks its input first. The refused change returns FALSE, the index
            // stays 2 and one message has been recorded.
            EXPECT_FALSE(sheet.SetActivePage(3)) << "a negative count keeps the page";
            EXPECT_EQ(sheet.GetActiveIndex(), 2);
            EXPECT_EQ(boxen.Texts().size(), 1u);
            // A valid count has to replace the -1 before the sheet lets go of this page.
            erstes_haus::Tippe(riegel, IDC_AUFLAGER_ANZAHL, "4");
            SaveWindowPicture(&sheet, "ui-pfettenauflager-riegel.png");
            ASSERT_TRUE(sheet.SetActivePage(3));
            CPPPfettenAuflagerRaehm& raehm = sheet.GetRaehmSeite();
            EXPECT_TRUE(IstGewaehlt(raehm, IDC_AUFLAGER_SCHNITT_NEIN));
            // Turns the head cut from 1 to 0, as checked after the sheet has closed.
            erstes_haus::Klicke(raehm, IDC_AUFLAGER_SCHNITT_JA);
            SaveWindowPicture(&sheet, "ui-pfettenauflager-raehm.png");
            // Ends DoModal with IDOK; without it Bearbeite would not return.
            sheet.SendMessage(WM_COMMAND, IDOK);
        });
    EXPECT_EQ(nErgebnis, IDOK);
    EXPECT_EQ(m_pAuflager->m_Typ.m_Value, 5);
    // The value must also be marked as set, not just hold the right number.
    EXPECT_EQ(m_pAuflager->m_Typ.m_Status, CBasisWert::kSet);
    EXPECT_EQ(m_pAuflager->m_RiegelAnzahl.m_Value, 4);
    // From here on, apart from the head cut, these are values the user did not touch. They must
    // come back unchanged, although their pages were shown and written back too.
    EXPECT_DOUBLE_EQ(m_pAuflager->m_RiegelStaerke, 0.08);
    EXPECT_EQ(m_pAuflager->m_PfostenAnzahl.m_Value, 3);
    EXPECT_DOUBLE_EQ(m_pAuflager->m_PfostenBreite, 0.1);
    EXPECT_DOUBLE_EQ(m_pAuflager->m_Ueberstand, 0.02);
    EXPECT_EQ(m_pAuflager->m_Kopfschnitt.m_Value, 0);

    // Cancel leaves the support as it is.
    EXPECT_EQ(Bearbeite(
                  [](CPSPfettenAuflager& sheet)
                  {
                      // The first button would make the type 0. Finding 5 afterwards shows that
                      // Cancel dropped the choice and kept the result of the earlier OK.
                      erstes_haus::Klicke(sheet.GetArtSeite(), IDC_AUFLAGER_TYP1);
                      sheet.SendMessage(WM_COMMAND, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(m_pAuflager->m_Typ.m_Value, 5);
}

TEST_F(UiPfettenAuflager, APurlinSupportsSheetHasItsOwnCaptionPicturesAndHeadPlatePage)
{
    // Has to be set before Bearbeite, which builds the sheet from the support.
    m_pAuflager->m_Modus = Int(CPfettenAuflager::kPfette);
    Bearbeite(
        [](CPSPfettenAuflager& sheet)
        {
            EXPECT_EQ(Text(sheet), std::string(LoadLanguageString(IDS_PFETTENAUFLAGER_TITEL)));
            EXPECT_EQ(sheet.GetArtSeite().GetBilder()[0].GetBild(),
                      static_cast<UINT>(IDB_PFETTENAUFLAGER_TYP1));
            // The joist/bearer help context must not be reused here; which one is used instead is
            // left open.
            EXPECT_NE(sheet.GetArtSeite().GetHelpId(), static_cast<UINT>(IDH_BALKENAUFLAGER_ART));
            EXPECT_EQ(std::string(sheet.GetRaehmSeite().GetCaption()),
                      std::string(LoadLanguageString(IDS_AUFLAGER_SCHRAEGES_RAEHM)));
            sheet.SendMessage(WM_COMMAND, IDCANCEL);
        });
}
} // namespace ui_pfetten_auflager_test
