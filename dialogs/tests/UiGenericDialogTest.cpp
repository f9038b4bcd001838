// The generated dialog shown from a dialog target's description on the standard page: its inputs,
// OK with the last entries remembered in LetzteEingabe.ini, Cancel with the roll-back while the
// object is still new, a refusing EndData, the group buttons, one dialog at a time, and a picture
// of the standard page in the three languages (ui-standard-page-<language>.png).
#include "core/ScopedInstall.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/DialogUmgebungFenster.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/base/Profile.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/tests/DialogTargetSupport.h"
#include "values/text/LanguageStrings.h"

#include <optional>

namespace
{
constexpr UINT kTitle = 13073; // "Select active floor" in English
constexpr UINT kPageTitle = 13074;

// The main frame as the generated dialogs meet it: one registered dialog, the sheets' notes, the
// input defaults and labels of the item table.
class CTestFrame : public CDialogFrame
{
public:
    CTestFrame() { Install(this); }
    ~CTestFrame() override { Install(nullptr); }
    CGenericDialogLink* GetGenericDialog() const override { return m_pDialog; }
    void SetGenericDialog(CGenericDialogLink* pDialog) override { m_pDialog = pDialog; }
    void NotifyBlaetter(int nCode, int nArgument) override { m_Notes.emplace_back(nCode, nArgument); }
    BOOL GetInputDefaults(UINT nValueId, SInputDefaults& defaults) const override
    {
        if (nValueId != kAnzahlId)
            return FALSE;
        defaults = {7, 1, 0};
        return TRUE;
    }
    CString GetInputText(UINT nValueId) const override { return nValueId == kAnzahlId ? "Anzahl" : ""; }

    CGenericDialogLink* m_pDialog = nullptr;
    std::vector<std::pair<int, int>> m_Notes;
};

// A target whose OK can be refused.
class CRefusingTarget : public CTestTarget
{
public:
    int EndData(UINT nCBID, void* uData) override
    {
        ++m_nEndData;
        return m_bRefuse ? 1 : CTestTarget::EndData(nCBID, uData);
    }
    bool m_bRefuse = false;
    int m_nEndData = 0;
};

class UiGenericDialog : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        m_Install.emplace(&m_Fenster);
    }
    void TearDown() override { m_Install.reset(); }

    CDialogUmgebungFenster m_Fenster;
    std::optional<CScopedInstall<CDialogUmgebung>> m_Install;

    static void Describe(CTestTarget& target)
    {
        target.CreateMapper(0, kTitle);
        target.AddNextPage(kPageTitle);
        target.AddEingabe(kAnzahlId, 0);
        target.AddEingabe(kLaengeId, 0);
        target.AddEingabe(kNameId, 0);
        target.UpdatePage(0);
    }
    static CGenericDialog* DialogOf(const CDialogTarget& target)
    {
        return dynamic_cast<CGenericDialog*>(target.GetDialog());
    }
    static CWnd* EditOf(CGenericDialog& dialog, UINT nValueId)
    {
        CEingabeFeld* pFeld = dialog.GetFeld(nValueId);
        return pFeld ? pFeld->GetEditWindow() : nullptr;
    }
    static CString TextOf(const CWnd& wnd)
    {
        CString text;
        wnd.GetWindowText(text);
        return text;
    }

    // The standard page comes from the language library.
    ScopedLanguageLibrary m_German{"Sprache.DLL"};
    CTestFrame m_Frame;
    CScratchSettings m_Settings;
};
} // namespace

// OK remembers an entered value of a remembered input; the same description shows it again.
TEST_F(UiGenericDialog, OkRemembersTheLastEntry)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    Describe(*pTarget);
    pTarget->ShowDialog(FALSE, 5, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(m_Frame.m_pDialog, pDialog);
    EXPECT_STREQ(TextOf(*pDialog), LoadLanguageString(kTitle));
    EXPECT_STREQ(TextOf(*pDialog->GetDlgItem(CGenericDialog::kPageCaption)), LoadLanguageString(kPageTitle));
    CWnd* pCount = EditOf(*pDialog, kAnzahlId);
    ASSERT_NE(pCount, nullptr);
    EXPECT_TRUE(pCount->IsWindowVisible());
    EXPECT_EQ(pCount->GetDlgCtrlID(), static_cast<int>(kAnzahlId));

    pCount->SetWindowText("12");
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(m_Frame.m_pDialog, nullptr);
    EXPECT_EQ(m_Frame.m_Notes, (std::vector<std::pair<int, int>>{{2025, IDOK}}));
    EXPECT_EQ(pTarget->GetMapper(), nullptr);
    EXPECT_EQ(pTarget->GetValueMap(), nullptr);
    EXPECT_EQ(pTarget->m_Anzahl.m_Value, 12);
    EXPECT_FALSE(pTarget->m_Anzahl.m_Changed); // EndData cleared it
    char text[100] = {};
    GetPrivateProfileString("13074", "7", "", text, sizeof text, m_Settings.GetDataFolder() + kLastEntryFile);
    EXPECT_STREQ(text, "12");

    CRefPointer<CTestTarget> pAgain = new CTestTarget;
    Describe(*pAgain);
    EXPECT_EQ(pAgain->m_Anzahl.m_Value, 12);
    EXPECT_EQ(pAgain->m_Anzahl.m_Status, CBasisWert::kEntered);
    pAgain->ShowDialog(FALSE, 5, nullptr);
    ASSERT_NE(DialogOf(*pAgain), nullptr);
    EXPECT_STREQ(TextOf(*EditOf(*DialogOf(*pAgain), kAnzahlId)), " 12");
    DialogOf(*pAgain)->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiGenericDialog, CancelRollsBackWhileTheObjectIsNew)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    Describe(*pTarget);
    pTarget->ShowDialog(FALSE, 9, nullptr);
    ASSERT_NE(DialogOf(*pTarget), nullptr);
    DialogOf(*pTarget)->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(pTarget->m_nCancels, 1);
    ASSERT_EQ(pTarget->m_RollBacks.size(), 1u);
    EXPECT_EQ(pTarget->m_RollBacks[0].nCBID, 9u);
    EXPECT_TRUE(pTarget->m_RollBacks[0].bNewObject);
    EXPECT_FALSE(pTarget->IsNewObject());
    EXPECT_EQ(pTarget->GetMapper(), nullptr);
    EXPECT_EQ(m_Frame.m_Notes, (std::vector<std::pair<int, int>>{{2025, IDCANCEL}}));
}

TEST_F(UiGenericDialog, RefusedOkKeepsTheDialogOpen)
{
    CRefPointer<CRefusingTarget> pTarget = new CRefusingTarget;
    Describe(*pTarget);
    pTarget->m_bRefuse = true;
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    EditOf(*pDialog, kLaengeId)->SetWindowText("2,5");
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(pTarget->m_nEndData, 1);
    ASSERT_EQ(DialogOf(*pTarget), pDialog);
    EXPECT_TRUE(pDialog->IsWindowVisible());
    EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 2.5);
    pTarget->m_bRefuse = false;
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(pTarget->GetMapper(), nullptr);
}

TEST_F(UiGenericDialog, OneGeneratedDialogAtATime)
{
    CRefPointer<CTestTarget> pFirst = new CTestTarget;
    CRefPointer<CTestTarget> pSecond = new CTestTarget;
    Describe(*pFirst);
    Describe(*pSecond);
    pFirst->ShowDialog(FALSE, 0, nullptr);
    ASSERT_NE(DialogOf(*pFirst), nullptr);
    pSecond->ShowDialog(FALSE, 0, nullptr);
    EXPECT_EQ(DialogOf(*pSecond), nullptr);
    EXPECT_NE(pSecond->GetMapper(), nullptr); // its description stays for another try
    EXPECT_EQ(m_Frame.m_pDialog, DialogOf(*pFirst));
    DialogOf(*pFirst)->SendMessage(WM_COMMAND, IDCANCEL);
    pSecond->ShowDialog(FALSE, 0, nullptr);
    ASSERT_NE(DialogOf(*pSecond), nullptr);
    DialogOf(*pSecond)->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiGenericDialog, GroupButtonsMoveTheComputedMember)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    pTarget->CreateMapper(0, kTitle);
    pTarget->AddNextPage(kPageTitle);
    pTarget->BeginGruppe();
    for (CBasisWert* pValue :
         {static_cast<CBasisWert*>(&pTarget->m_Laenge), static_cast<CBasisWert*>(&pTarget->m_Anzahl),
          static_cast<CBasisWert*>(&pTarget->m_Neigung)})
        pTarget->AddGruppenEingabe(pValue);
    pTarget->EndGruppe(1);
    pTarget->m_Laenge.m_Status = CBasisWert::kEntered;
    pTarget->m_Anzahl.m_Status = CBasisWert::kSet; // the computed one
    pTarget->m_Neigung.m_Status = CBasisWert::kEntered;
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->GetDlgItem(kLaengeId + kGroupButtonOffset), nullptr);
    EXPECT_FALSE(EditOf(*pDialog, kAnzahlId)->IsWindowEnabled());

    pDialog->SendMessage(
        WM_COMMAND, MAKEWPARAM(kLaengeId + kGroupButtonOffset, BN_CLICKED),
        reinterpret_cast<LPARAM>(pDialog->GetDlgItem(kLaengeId + kGroupButtonOffset)->m_hWnd));
    EXPECT_FALSE(EditOf(*pDialog, kLaengeId)->IsWindowEnabled());
    EXPECT_TRUE(EditOf(*pDialog, kAnzahlId)->IsWindowEnabled());
    EXPECT_EQ(pTarget->m_Laenge.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pTarget->m_Anzahl.m_Status, CBasisWert::kEntered);
    EXPECT_EQ(pDialog->GetFeld(kLaengeId)->GetMode(), CEingabe::kModeComputed);

    pDialog->SendMessage(
        WM_COMMAND, MAKEWPARAM(kLaengeId + kGroupButtonOffset, BN_CLICKED),
        reinterpret_cast<LPARAM>(pDialog->GetDlgItem(kLaengeId + kGroupButtonOffset)->m_hWnd));
    EXPECT_TRUE(EditOf(*pDialog, kLaengeId)->IsWindowEnabled());
    EXPECT_FALSE(EditOf(*pDialog, kAnzahlId)->IsWindowEnabled());
    EXPECT_EQ(pTarget->m_Anzahl.m_Status, CBasisWert::kSet);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiGenericDialog, ExtraButtonsAndPages)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    pTarget->CreateMapper(1, kTitle);
    pTarget->AddNextPage(kPageTitle);
    pTarget->AddEingabe(kAnzahlId, 0, TRUE, 1);
    pTarget->AddNextPage(kTitle);
    pTarget->AddEingabe(kNameId, 1);
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->GetCurrentPage(), 0);
    EXPECT_FALSE(pDialog->GetDlgItem(5009)->IsWindowEnabled());
    EXPECT_TRUE(pDialog->GetDlgItem(5008)->IsWindowEnabled());

    pTarget->SetButtons(34001, "Copy", 0, "", 0, "", 0, "", nullptr);
    EXPECT_TRUE(pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton)->IsWindowVisible());
    EXPECT_STREQ(TextOf(*pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton)), "Copy");
    EXPECT_FALSE(pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton + 1)->IsWindowVisible());

    // The page link opens page 1; "<" goes back.
    pDialog->SendMessage(
        WM_COMMAND, MAKEWPARAM(kAnzahlId + kLinkButtonOffset, BN_CLICKED),
        reinterpret_cast<LPARAM>(pDialog->GetDlgItem(kAnzahlId + kLinkButtonOffset)->m_hWnd));
    EXPECT_EQ(pDialog->GetCurrentPage(), 1);
    EXPECT_TRUE(EditOf(*pDialog, kNameId)->IsWindowVisible());
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(5009, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(5009)->m_hWnd));
    EXPECT_EQ(pDialog->GetCurrentPage(), 0);

    // A disabled page is skipped.
    pTarget->DisablePage(1);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(5008, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(5008)->m_hWnd));
    EXPECT_EQ(pDialog->GetCurrentPage(), 0);

    pTarget->PrepareDialog("Sparren");
    EXPECT_STREQ(TextOf(*pDialog), "Sparren");
    pTarget->m_Anzahl = Int(4);
    pDialog->ReRead();
    EXPECT_STREQ(TextOf(*EditOf(*pDialog, kAnzahlId)), " 4");
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiGenericDialog, StandardPageInEveryLanguage)
{
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded());
        CRefPointer<CTestTarget> pTarget = new CTestTarget;
        Describe(*pTarget);
        pTarget->LinkItems(kAnzahlId, kLaengeId, 0);
        pTarget->m_Laenge = Double(2.5);
        pTarget->ShowDialog(FALSE, 0, nullptr);
        CGenericDialog* pDialog = DialogOf(*pTarget);
        ASSERT_NE(pDialog, nullptr);
        pTarget->SetButtons(34001, "Button", 0, "", 0, "", 0, "", nullptr);
        AfxPumpMessages();
        const CString file = CString("ui-standard-page-") + (*language ? language : "D") + ".png";
        EXPECT_TRUE(SaveWindowPicture(pDialog, file));
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    }
}
