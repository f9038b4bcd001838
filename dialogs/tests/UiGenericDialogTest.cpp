// The generated dialog shown from a dialog target's description on the standard page: its inputs,
// OK with the last entries remembered in LetzteEingabe.ini, Cancel with the roll-back while the
// object is still new, a refusing EndData, the group buttons, one dialog at a time, and a picture
// of the standard page in the three languages (ui-standard-page-<language>.png).
#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/DialogUmgebungFenster.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "dialogs/tests/TestDialogFrame.h"
#include "platform/base/Profile.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/KoppelpfetteIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "sprache/common/ids/ViewIds.h"
#include "values/Listptr.h"
#include "values/RangePos.h"
#include "values/itemtable/DataTab.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/tests/DialogTargetSupport.h"
#include "values/text/LanguageStrings.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>

namespace
{
// The main frame as the generated dialogs meet it: one registered dialog, the sheets' notes, the
// input defaults and labels of the item table.
class CTestFrame : public CInstalledDialogFrame
{
public:
    void NotifyBlaetter(int nCode, int nArgument) override { m_Notes.emplace_back(nCode, nArgument); }
    BOOL GetInputDefaults(UINT nValueId, SInputDefaults& defaults) const override
    {
        if (nValueId != kAnzahlId)
            return FALSE;
        defaults = {7, 1, 0};
        return TRUE;
    }
    CString GetInputText(UINT nValueId) const override { return nValueId == kAnzahlId ? "Anzahl" : ""; }
    EDataTab* GetDataTab() const override { return m_pTable.get(); }
    void ShowHelp(UINT nContextId) override { m_HelpIds.push_back(nContextId); }

    std::unique_ptr<EDataTab> m_pTable;
    std::vector<UINT> m_HelpIds;
    std::vector<std::pair<int, int>> m_Notes;
};

// A target whose OK can be refused or fail.
class CRefusingTarget : public CTestTarget
{
public:
    int EndData(UINT nCBID, void* uData) override
    {
        ++m_nEndData;
        if (m_bThrow)
            AfxThrowArchiveException(CArchiveException::genericException);
        return m_bRefuse ? 1 : CTestTarget::EndData(nCBID, uData);
    }
    bool m_bRefuse = false;
    bool m_bThrow = false;
    int m_nEndData = 0;
};

// A target with the values that are not typed in: a transparency on a slider, a texture path and
// a choice of several storeys. It records who hears of a moved slider or a chosen file.
class CChoosingTarget : public CTestTarget
{
public:
    enum : UINT
    {
        kTransparenzId = 40004,
        kTexturId = 40005,
        kGeschosseId = 40006
    };
    void RegisterWerte() override
    {
        CTestTarget::RegisterWerte();
        for (auto [nId, pValue] : {std::pair<UINT, CBasisWert*>{kTransparenzId, &m_Transparenz},
                                   std::pair<UINT, CBasisWert*>{kTexturId, &m_Textur},
                                   std::pair<UINT, CBasisWert*>{kGeschosseId, &m_Geschosse}})
        {
            AddWert(nId, pValue);
            pValue->m_Owner = this;
        }
    }
    bool OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult) override
    {
        m_Told.push_back(nValueId);
        nResult = 0;
        return true;
    }
    void Describe()
    {
        CreateMapper(0, IDS_STOREY_CHOICE_TITLE);
        AddNextPage(IDS_STOREY_CHOICE_COLUMN);
        for (UINT nId : {kTransparenzId, kTexturId, kGeschosseId})
            AddEingabe(nId, 0);
        UpdatePage(0);
    }

    CRangePos m_Transparenz;
    PfadString m_Textur;
    Listptr m_Geschosse;
    std::vector<UINT> m_Told;
};

// The windows of the dialog targets, with the boxes they would show recorded instead.
class CQuietFenster : public CDialogUmgebungFenster
{
public:
    void ReportFault(LPCTSTR lpszText) override { m_Boxes.push_back(lpszText); }
    void ShowWarning(LPCTSTR lpszText, LPCTSTR) override { m_Boxes.push_back(lpszText); }
    std::vector<CString> m_Boxes;
};

EDataRecord ItemRecord(UINT nId, DWORD nKind, UINT nLongText)
{
    EDataRecord r;
    r.dwItemId = r.dwInputId = nId;
    r.dwKind = nKind;
    r.dwLongTextId = nLongText;
    r.dwShortTextId = nLongText;
    r.dwMarkerButtonId = nId + kGroupButtonOffset;
    return r;
}

// The item records of the test target's values: a length with hard limits 0 to 10, a count chosen
// from "cm" and "mm", an angle with a default of 90 degrees and a text without texts; and the
// further records given.
std::unique_ptr<EDataTab> WriteItemTable(const CString& path, const std::vector<EDataRecord>& further = {})
{
    const auto record = ItemRecord;
    EDataRecord laenge = record(kLaengeId, 1, IDS_STOREY_CHOICE_COLUMN);
    laenge.hard = {2, 0.0, 10.0, 0, 0};
    EDataRecord anzahl = record(kAnzahlId, 6, IDS_STOREY_CHOICE_TITLE);
    anzahl.dwListCount = 2;
    anzahl.dwListStringId = 2285; // "cm", "mm"
    EDataRecord neigung = record(kNeigungId, 4, IDS_STOREY_CHOICE_TITLE);
    neigung.dDefault = std::numbers::pi / 2;
    neigung.dwDefaultFlag = 1;
    std::vector<EDataRecord> records;
    for (UINT nId = EDataTab::kFirstId; nId <= kNameId; ++nId)
        records.push_back(record(nId, 0, 0));
    for (const EDataRecord& r : {laenge, anzahl, neigung, record(kNameId, 2, 0)})
        records[r.dwItemId - EDataTab::kFirstId] = r;
    for (const EDataRecord& r : further)
        records[r.dwItemId - EDataTab::kFirstId] = r;
    std::ofstream file(static_cast<LPCTSTR>(path), std::ios::binary | std::ios::trunc);
    for (const EDataRecord& r : records)
    {
        const EDataRecordBytes bytes = PackDataRecord(r);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    file.close();
    return std::make_unique<EDataTab>(path, true);
}

class UiGenericDialog : public UiGeneratedDialogTestWith<CTestFrame, CQuietFenster>
{
protected:
    static void Describe(CTestTarget& target)
    {
        target.CreateMapper(0, IDS_STOREY_CHOICE_TITLE);
        target.AddNextPage(IDS_STOREY_CHOICE_COLUMN);
        target.AddEingabe(kAnzahlId, 0);
        target.AddEingabe(kLaengeId, 0);
        target.AddEingabe(kNameId, 0);
        target.UpdatePage(0);
    }
    // The one page of Describe, shown.
    static CGenericDialog* ShowDescribed(CTestTarget& target)
    {
        Describe(target);
        target.ShowDialog(FALSE, 0, nullptr);
        return DialogOf(target);
    }
    // Two pages: the count with the link to the second page and the length, then the name.
    static CGenericDialog* ShowTwoPages(CTestTarget& target)
    {
        target.CreateMapper(1, IDS_STOREY_CHOICE_TITLE);
        target.AddNextPage(IDS_STOREY_CHOICE_COLUMN);
        target.AddEingabe(kAnzahlId, 0, TRUE, 1);
        target.AddEingabe(kLaengeId, 0);
        target.AddNextPage(IDS_STOREY_CHOICE_TITLE);
        target.AddEingabe(kNameId, 1);
        target.ShowDialog(FALSE, 0, nullptr);
        return DialogOf(target);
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
    // The user leaves the edit for the OK button: its text is committed.
    static void Leave(CGenericDialog& dialog, UINT nValueId, const char* text)
    {
        CWnd* pEdit = EditOf(dialog, nValueId);
        ASSERT_NE(pEdit, nullptr);
        pEdit->SetWindowText(text);
        pEdit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(dialog.GetDlgItem(IDOK)->m_hWnd));
    }
    void UseItemTable() { m_Frame.m_pTable = WriteItemTable(m_Scratch / "a.bdf"); }

    CScratchSettings m_Settings;
    ScratchFolder m_Scratch;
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
    EXPECT_STREQ(WindowText(*pDialog), LoadLanguageString(IDS_STOREY_CHOICE_TITLE));
    EXPECT_STREQ(WindowText(*pDialog->GetDlgItem(CGenericDialog::kPageCaption)),
                 LoadLanguageString(IDS_STOREY_CHOICE_COLUMN));
    CWnd* pCount = EditOf(*pDialog, kAnzahlId);
    ASSERT_NE(pCount, nullptr);
    EXPECT_TRUE(pCount->IsWindowVisible());
    EXPECT_EQ(pCount->GetDlgCtrlID(), static_cast<int>(kAnzahlId));

    pCount->SetWindowText("12");
    DrueckeOk(*pDialog);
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
    EXPECT_STREQ(WindowText(*EditOf(*DialogOf(*pAgain), kAnzahlId)), " 12");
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
    DrueckeOk(*pDialog);
    EXPECT_EQ(pTarget->m_nEndData, 1);
    ASSERT_EQ(DialogOf(*pTarget), pDialog);
    EXPECT_TRUE(pDialog->IsWindowVisible());
    EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 2.5);
    pTarget->m_bRefuse = false;
    DrueckeOk(*pDialog);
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
    pTarget->CreateMapper(0, IDS_STOREY_CHOICE_TITLE);
    pTarget->AddNextPage(IDS_STOREY_CHOICE_COLUMN);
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
    pTarget->CreateMapper(1, IDS_STOREY_CHOICE_TITLE);
    pTarget->AddNextPage(IDS_STOREY_CHOICE_COLUMN);
    pTarget->AddEingabe(kAnzahlId, 0, TRUE, 1);
    pTarget->AddNextPage(IDS_STOREY_CHOICE_TITLE);
    pTarget->AddEingabe(kNameId, 1);
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->GetCurrentPage(), 0);
    EXPECT_TRUE(pDialog->GetDlgItem(5009)->IsWindowVisible());
    EXPECT_TRUE(pDialog->GetDlgItem(5008)->IsWindowVisible());

    pTarget->SetButtons(34001, "Copy", 0, "", 0, "", 0, "", nullptr);
    EXPECT_TRUE(pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton)->IsWindowVisible());
    EXPECT_STREQ(WindowText(*pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton)), "Copy");
    EXPECT_FALSE(pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton + 1)->IsWindowVisible());

    // The page link opens page 1; "<" goes back.
    pDialog->SendMessage(
        WM_COMMAND, MAKEWPARAM(kAnzahlId + kLinkButtonOffset, BN_CLICKED),
        reinterpret_cast<LPARAM>(pDialog->GetDlgItem(kAnzahlId + kLinkButtonOffset)->m_hWnd));
    EXPECT_EQ(pDialog->GetCurrentPage(), 1);
    EXPECT_TRUE(EditOf(*pDialog, kNameId)->IsWindowVisible());
    // A sub page: Apply and Reset in place of the arrows; Reset goes back without taking it.
    EXPECT_TRUE(pDialog->GetDlgItem(CGenericDialog::kResetButton)->IsWindowVisible());
    EXPECT_FALSE(pDialog->GetDlgItem(5008)->IsWindowVisible());
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(CGenericDialog::kResetButton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(CGenericDialog::kResetButton)->m_hWnd));
    EXPECT_EQ(pDialog->GetCurrentPage(), 0);
    EXPECT_EQ(pTarget->m_PageApplies.back(), (std::pair<int, int>{1, 0}));
    EXPECT_FALSE(pDialog->GetDlgItem(CGenericDialog::kApplyButton)->IsWindowVisible());
    EXPECT_TRUE(pDialog->GetDlgItem(5008)->IsWindowVisible());
    // The arrows walk round: "<" on the first page shows the last, ">" there the first.
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(5009, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(5009)->m_hWnd));
    EXPECT_EQ(pDialog->GetCurrentPage(), 1);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(5008, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(5008)->m_hWnd));
    EXPECT_EQ(pDialog->GetCurrentPage(), 0);

    // A disabled page is skipped; with no other page active the page stays.
    pTarget->DisablePage(1);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(5008, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(5008)->m_hWnd));
    EXPECT_EQ(pDialog->GetCurrentPage(), 0);

    // Help: the page's topic, the dialog's title without one; the controls' own topics.
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(CGenericDialog::kHelpButton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(CGenericDialog::kHelpButton)->m_hWnd));
    pTarget->SetPageParam(0, 777);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(CGenericDialog::kHelpButton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(CGenericDialog::kHelpButton)->m_hWnd));
    EXPECT_EQ(m_Frame.m_HelpIds, (std::vector<UINT>{IDS_STOREY_CHOICE_TITLE, 777}));
    EXPECT_EQ(pDialog->ContextHelpId(pDialog->GetDlgItem(IDOK)), IDD_STANDARD_PAGE);
    EXPECT_EQ(pDialog->ContextHelpId(pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton)), 34001u + 0x10000);
    EXPECT_EQ(pDialog->ContextHelpId(EditOf(*pDialog, kAnzahlId)), kAnzahlId);
    // An input given a topic of its own on its page shows that one.
    pTarget->SetItemHelp(kAnzahlId, 0, 48047);
    EXPECT_EQ(pDialog->ContextHelpId(EditOf(*pDialog, kAnzahlId)), 48047u);
    pTarget->SetItemHelp(kAnzahlId, 0, 0);
    // F1 anywhere in the dialog asks for the topic of the control with the focus, which keeps
    // both the key and the focus from it.
    struct F1Case
    {
        CWnd* pControl;
        UINT nTopic;
    };
    const F1Case f1Cases[] = {
        {EditOf(*pDialog, kAnzahlId), kAnzahlId},
        {pDialog->GetDlgItem(IDOK), IDD_STANDARD_PAGE},
        {pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton), 34001u + 0x10000},
    };
    for (const F1Case& f1 : f1Cases)
    {
        pDialog->GotoDlgCtrl(f1.pControl);
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == f1.pControl; }));
        MSG key{f1.pControl->m_hWnd, WM_KEYDOWN, VK_F1, 0};
        EXPECT_TRUE(pDialog->PreTranslateMessage(&key));
        EXPECT_EQ(m_Frame.m_HelpIds.back(), f1.nTopic);
        EXPECT_EQ(CWnd::GetFocus(), f1.pControl);
    }
    MSG other{pDialog->GetDlgItem(IDOK)->m_hWnd, WM_KEYDOWN, VK_F5, 0};
    EXPECT_FALSE(pDialog->PreTranslateMessage(&other));

    pTarget->PrepareDialog("Sparren");
    EXPECT_STREQ(WindowText(*pDialog), "Sparren");
    pTarget->m_Anzahl = Int(4);
    pDialog->ReRead();
    EXPECT_STREQ(WindowText(*EditOf(*pDialog, kAnzahlId)), " 4");
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// A target whose button gives its dialog another count to edit, as a pattern's new cross-section
// gives it new sizes.
class CErsetzenderTarget : public CTestTarget
{
public:
    static constexpr UINT kErsetzen = 34001;
    int OnDialogButton(UINT nId) override
    {
        if (nId != kErsetzen)
            return 0;
        m_Ersatz = Int(9);
        m_Ersatz.m_Owner = this;
        GetMapper()->GetValueMap()->ReplaceValue(&m_Anzahl, &m_Ersatz);
        return 1;
    }
    Int m_Ersatz;
};

// Every change of the page shown tells the target the page left, then the page entered: the arrows,
// a page link to its sub page and Apply and Reset back from it.
TEST_F(UiGenericDialog, APageChangeTellsTheTargetThePageLeftThenThePageEntered)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CGenericDialog* pDialog = ShowTwoPages(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pTarget->m_Seitenwechsel.empty()) << "showing the first page is no change";
    const auto klicke = [&](int nId)
    {
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                             reinterpret_cast<LPARAM>(pDialog->GetDlgItem(nId)->m_hWnd));
    };
    const struct
    {
        int nKnopf;
        const char* pszWas;
    } schritte[] = {
        {5008, "\">\""},
        {5009, "\"<\""},
        {kAnzahlId + kLinkButtonOffset, "the link"},
        {CGenericDialog::kApplyButton, "Apply"},
        {kAnzahlId + kLinkButtonOffset, "the link again"},
        {CGenericDialog::kResetButton, "Reset"},
    };
    int nSeite = 0;
    for (const auto& schritt : schritte)
    {
        pTarget->m_Seitenwechsel.clear();
        klicke(schritt.nKnopf);
        const int nNeu = 1 - nSeite;
        EXPECT_EQ(pTarget->m_Seitenwechsel, (std::vector<std::pair<int, int>>{{nSeite, 0}, {nNeu, 1}}))
            << schritt.pszWas;
        EXPECT_EQ(pDialog->GetCurrentPage(), nNeu) << schritt.pszWas;
        nSeite = nNeu;
    }
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiGenericDialog, AButtonTheTargetHandlesShowsTheValuesItGaveTheDialogAnew)
{
    CRefPointer<CErsetzenderTarget> pTarget = new CErsetzenderTarget;
    pTarget->m_Anzahl = Int(4);
    CGenericDialog* pDialog = ShowDescribed(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    pTarget->SetButtons(CErsetzenderTarget::kErsetzen, "Replace", 0, "", 0, "", 0, "", nullptr);
    EXPECT_STREQ(WindowText(*EditOf(*pDialog, kAnzahlId)), " 4");
    CWnd* pKnopf = pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(CGenericDialog::kFirstExtraButton, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pKnopf->m_hWnd));
    EXPECT_STREQ(WindowText(*EditOf(*pDialog, kAnzahlId)), " 9");
    EXPECT_EQ(pDialog->GetFeld(kAnzahlId)->GetWert(), &pTarget->m_Ersatz) << "what is typed goes there";
    EXPECT_EQ(pTarget->m_Anzahl.m_Value, 4);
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

// The rows follow their records: the kinds, the placeholder texts, the list entries, the default.
TEST_F(UiGenericDialog, RowsFollowTheirItemRecords)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    UseItemTable();
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    Describe(*pTarget);
    pTarget->AddEingabe(kNeigungId, 0);
    pTarget->m_Anzahl = Int(7); // matches no entry
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->GetFeld(kAnzahlId), nullptr);
    EXPECT_EQ(pDialog->GetFeld(kAnzahlId)->GetKind(), kItemList);
    auto* pList = dynamic_cast<CComboBox*>(EditOf(*pDialog, kAnzahlId));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetCount(), 2);
    EXPECT_EQ(pList->GetCurSel(), 0) << "a value that matches no entry shows the first";
    EXPECT_EQ(pTarget->m_Anzahl.m_Value, 7) << "and keeps its value";
    EXPECT_STREQ(pDialog->GetFeld(kNameId)->GetLongText(), CEingabeFeld::kNoLongText);
    EXPECT_DOUBLE_EQ(pTarget->m_Neigung.m_Value, std::numbers::pi / 2) << "the record's default";
    EXPECT_EQ(WindowText(*EditOf(*pDialog, kNeigungId)).Find("90,0"), 0) << "shown in degrees";
    EXPECT_FALSE(pDialog->GetDlgItem(5008)->IsWindowVisible()) << "one page has no arrows";
    EXPECT_FALSE(pDialog->GetDlgItem(5009)->IsWindowVisible());

    pList->CComboBox::SetCurSel(1);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(kAnzahlId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pList->m_hWnd));
    EXPECT_EQ(pTarget->m_Anzahl.m_Value, 1);
    EXPECT_EQ(pTarget->m_Anzahl.m_Status, CBasisWert::kEntered);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// Without an item record a count is a list of the choice its description gives: consecutive texts
// valued from 0, or entries that carry values of their own, which need not follow each other. The
// value shows as its entry and an entry picked gives its value.
TEST_F(UiGenericDialog, AChoiceShowsItsEntriesAndGivesTheirValues)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    const SAuswahlEintrag gegeben[] = {{IDS_KOPPELPFETTE_SYMMETRISCH, 0},
                                       {IDS_KOPPELPFETTE_REST_TRAUFE, 2},
                                       {IDS_KOPPELPFETTE_REST_FIRST, 3},
                                       {IDS_KOPPELPFETTE_REST_BEIDE, 4}};
    struct SFall
    {
        const char* pszName;
        std::vector<SAuswahlEintrag> eintraege;
        int nWert;      // shown first
        int nZeile;     // its line
        int nGewaehlt;  // the line picked
        int nNeuerWert; // the value it gives
    };
    const SFall faelle[] = {
        {"consecutive", {{IDS_UNIT_CENTIMETRE, 0}, {IDS_UNIT_MILLIMETRE, 1}}, 1, 1, 0, 0},
        {"given values", {std::begin(gegeben), std::end(gegeben)}, 3, 2, 1, 2},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CRefPointer<CTestTarget> pTarget = new CTestTarget;
        Describe(*pTarget);
        if (fall.eintraege.front().nTextId == IDS_UNIT_CENTIMETRE)
            pTarget->SetItemAuswahl(kAnzahlId, 0, IDS_UNIT_CENTIMETRE, 2);
        else
            pTarget->SetItemAuswahl(kAnzahlId, 0, fall.eintraege);
        pTarget->m_Anzahl = Int(fall.nWert);
        pTarget->ShowDialog(FALSE, 0, nullptr);
        CGenericDialog* pDialog = DialogOf(*pTarget);
        ASSERT_NE(pDialog, nullptr);
        ASSERT_EQ(pDialog->GetFeld(kAnzahlId)->GetKind(), kItemList);
        auto* pList = dynamic_cast<CComboBox*>(EditOf(*pDialog, kAnzahlId));
        ASSERT_NE(pList, nullptr);
        ASSERT_EQ(pList->GetCount(), static_cast<int>(fall.eintraege.size()));
        for (std::size_t i = 0; i < fall.eintraege.size(); ++i)
        {
            CString text;
            pList->GetLBText(static_cast<int>(i), text);
            EXPECT_EQ(text, LoadLanguageString(fall.eintraege[i].nTextId)) << i;
        }
        EXPECT_EQ(pList->GetCurSel(), fall.nZeile);

        pList->CComboBox::SetCurSel(fall.nGewaehlt);
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(kAnzahlId, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(pList->m_hWnd));
        EXPECT_EQ(pTarget->m_Anzahl.m_Value, fall.nNeuerWert);
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    }
}

// A list row's drop-down is as high as the edit of a number row, in the rows' font.
TEST_F(UiGenericDialog, ListRowsAreAsHighAsEditRows)
{
    UseItemTable();
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    Describe(*pTarget);
    pTarget->AddEingabe(kNeigungId, 0);
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    CWnd* pList = EditOf(*pDialog, kAnzahlId);
    CWnd* pEdit = EditOf(*pDialog, kNeigungId);
    ASSERT_TRUE(pList && pEdit);
    CRect list, edit;
    pList->GetWindowRect(&list);
    pEdit->GetWindowRect(&edit);
    EXPECT_EQ(list.Height(), edit.Height());
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// A value beyond its hard limits never stays in the model: the last valid one comes back, the
// owner hears nothing of it, and OK cannot take it.
TEST_F(UiGenericDialog, HardLimitsKeepTheLastValidValue)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    UseItemTable();
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    Describe(*pTarget);
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    Leave(*pDialog, kLaengeId, "10");
    EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 10.0) << "a limit itself passes";
    EXPECT_EQ(pTarget->m_Updates.size(), 1u);
    Leave(*pDialog, kLaengeId, "10,000001");
    EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 10.0);
    EXPECT_EQ(pTarget->m_Updates.size(), 1u) << "the owner is not told of a refused value";
    EXPECT_NE(WindowText(*pDialog->GetDlgItem(CGenericDialog::kInfoLine)).Find("10.00"), -1);

    EditOf(*pDialog, kLaengeId)->SetWindowText("11");
    DrueckeOk(*pDialog);
    EXPECT_EQ(DialogOf(*pTarget), pDialog) << "OK does not take a value beyond its limits";
    EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 10.0);
    DrueckeOk(*pDialog);
    EXPECT_EQ(DialogOf(*pTarget), nullptr);
    EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 10.0);
}

// The length field holding a text that is no number, never committed by leaving it, keeps the
// dialog open on OK: the box tells it, the field has the focus, the value stays; a number is taken.
TEST_F(UiGenericDialog, OkKeepsTheDialogOpenAtAFieldThatHoldsNoNumber)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    UseItemTable();
    const struct
    {
        const char* pszFall;
        const char* pszText;
    } faelle[] = {
        {"letters", "zehn"},
        {"a number with a letter inside", "4m5"},
        {"a number followed by letters", "4,5 Meter"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        CRefPointer<CTestTarget> pTarget = new CTestTarget;
        pTarget->m_Laenge = Double(2.0);
        pTarget->m_Anzahl = Int(3);
        CGenericDialog* pDialog = ShowDescribed(*pTarget);
        ASSERT_NE(pDialog, nullptr);
        CWnd* pFeld = EditOf(*pDialog, kLaengeId);
        ASSERT_NE(pFeld, nullptr);
        // The focus rests on OK already: no field is left, none checks itself.
        pDialog->GotoDlgCtrl(pDialog->GetDlgItem(IDOK));
        AfxPumpMessages();
        CShownBoxes boxes;
        pFeld->SetWindowText(fall.pszText);
        DrueckeOk(*pDialog);
        ASSERT_EQ(boxes.m_Boxes.size(), 1u);
        EXPECT_STREQ(boxes.m_Boxes[0].text, "The entry is not a valid number.");
        EXPECT_EQ(DialogOf(*pTarget), pDialog) << "the dialog stays open";
        EXPECT_EQ(CWnd::GetFocus(), pFeld);
        EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 2.0);
        EXPECT_EQ(pTarget->m_Anzahl.m_Value, 3);

        boxes.m_Boxes.clear();
        pFeld->SetWindowText("5");
        DrueckeOk(*pDialog);
        EXPECT_TRUE(boxes.m_Boxes.empty());
        EXPECT_EQ(DialogOf(*pTarget), nullptr) << "a number is taken";
        EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 5.0);
    }
}

TEST_F(UiGenericDialog, FailingOkIsToldAndKeepsTheDialogOpen)
{
    CRefPointer<CRefusingTarget> pTarget = new CRefusingTarget;
    Describe(*pTarget);
    pTarget->m_bThrow = true;
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    DrueckeOk(*pDialog);
    EXPECT_EQ(pTarget->m_nEndData, 1);
    EXPECT_EQ(DialogOf(*pTarget), pDialog);
    EXPECT_EQ(m_Fenster.m_Boxes.size(), 1u);
    EXPECT_EQ(pDialog->GetGenDlgState(), CGenericDialog::kStateIdle);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// The whole road: edits reach the owner, a dependency group moves its computed member, Cancel puts
// every value of the map back from the dialog's own undo file, and OK takes what was entered.
TEST_F(UiGenericDialog, RoundTripThroughGroupCancelAndOk)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CRefPointer<CTestTarget> pOther = new CTestTarget;
    auto describe = [&]
    {
        pTarget->CreateMapper(0, IDS_STOREY_CHOICE_TITLE);
        pTarget->AddNextPage(IDS_STOREY_CHOICE_COLUMN);
        pTarget->BeginGruppe();
        pTarget->AddGruppenEingabe(&pTarget->m_Laenge);
        pTarget->AddGruppenEingabe(&pTarget->m_Anzahl);
        pTarget->EndGruppe(1);
        pTarget->AddEingabe(kNameId, 0);
    };
    describe();
    pTarget->m_Laenge = Double(1.0);
    pTarget->m_Laenge.m_Status = CBasisWert::kEntered;
    pTarget->m_Anzahl = Int(3); // computed
    pTarget->m_Name = String(CString("Sparren"));
    pTarget->m_Name.m_Owner = pOther; // a value of another owner in the same map
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    const CString undoFile = pDialog->GetUndoFile();
    EXPECT_NE(undoFile.Find("SAVEBUF"), -1);
    EXPECT_TRUE(std::filesystem::exists(static_cast<LPCTSTR>(undoFile)));
    EXPECT_FALSE(EditOf(*pDialog, kAnzahlId)->IsWindowEnabled()) << "the computed member";

    Leave(*pDialog, kLaengeId, "2,5");
    EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 2.5);
    EXPECT_EQ(pTarget->m_Updates, (std::vector<std::pair<UINT, int>>{{kLaengeId, 0}}));
    Leave(*pDialog, kNameId, "Pfette");
    EXPECT_STREQ(pTarget->m_Name.m_Text, "Pfette");
    EXPECT_EQ(pOther->m_Updates, (std::vector<std::pair<UINT, int>>{{kNameId, 0}})) << "its own owner hears of it";

    // The marker of the computed member makes it given and the other one computed.
    CWnd* pMarker = pDialog->GetDlgItem(kAnzahlId + kGroupButtonOffset);
    ASSERT_NE(pMarker, nullptr);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(kAnzahlId + kGroupButtonOffset, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pMarker->m_hWnd));
    EXPECT_EQ(pTarget->m_Anzahl.m_Status, CBasisWert::kEntered);
    EXPECT_EQ(pTarget->m_Laenge.m_Status, CBasisWert::kSet);
    EXPECT_TRUE(EditOf(*pDialog, kAnzahlId)->IsWindowEnabled());
    EXPECT_FALSE(EditOf(*pDialog, kLaengeId)->IsWindowEnabled());

    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(DialogOf(*pTarget), nullptr);
    EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 1.0);
    EXPECT_EQ(pTarget->m_Laenge.m_Status, CBasisWert::kEntered);
    EXPECT_EQ(pTarget->m_Anzahl.m_Status, CBasisWert::kSet);
    EXPECT_STREQ(pTarget->m_Name.m_Text, "Sparren") << "other owners' values come back too";
    EXPECT_FALSE(std::filesystem::exists(static_cast<LPCTSTR>(undoFile))) << "the undo file goes with the dialog";

    describe();
    pTarget->ShowDialog(FALSE, 0, nullptr);
    pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    EditOf(*pDialog, kLaengeId)->SetWindowText("4");
    DrueckeOk(*pDialog);
    EXPECT_EQ(DialogOf(*pTarget), nullptr);
    EXPECT_DOUBLE_EQ(pTarget->m_Laenge.m_Value, 4.0);
    EXPECT_EQ(m_Frame.m_Notes.back(), (std::pair<int, int>{2025, IDOK}));
}

// A picture set without pictures: each missing picture is told once, on standard error, and the
// markers are drawn without it; painting never waits for a box.
TEST_F(UiGenericDialog, MissingMarkerPicturesAreToldOnce)
{
    if (AfxGetApp())
        GTEST_SKIP() << "another application object is in place";
    CWinApp app;
    const CString profile = m_Scratch / "GenericDialogTest.ini";
    app.m_pszProfileName = profile;
    ASSERT_TRUE(app.WriteProfileString("DIALOGMODUS", "BITMAPS", "X"));
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    Describe(*pTarget);
    pTarget->LinkItems(kAnzahlId, kLaengeId, 0);
    testing::internal::CaptureStderr();
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    for (int i = 0; i < 2; ++i)
    {
        pDialog->Invalidate();
        EXPECT_TRUE(SaveWindowPicture(pDialog, m_Scratch / "markers.png"));
    }
    const std::string told = testing::internal::GetCapturedStderr();
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_NE(told.find("X_GT_BMP"), std::string::npos);
    EXPECT_EQ(told.find("X_U_BMP"), told.rfind("X_U_BMP")) << "once, however often it is painted";
    app.m_pszProfileName = nullptr;
}

TEST(GenericDialogSlider, ShowsItsPositionCutToTheScale)
{
    struct Case
    {
        double dPos;
        int nScale;
        const char* shown;
    };
    const Case cases[] = {{37.5, 10, "37.5"}, {37.0, 1, "37"}, {0.05, 100, "0.05"}, {0.999, 100, "0.99"},
                          {-2.25, 10, "-2.2"}, {12.0, 1000, "12.000"}};
    for (const Case& c : cases)
        EXPECT_STREQ(CEingabeFeld::SliderText(c.dPos, c.nScale), c.shown) << c.dPos << " " << c.nScale;
}

// The rows that are not typed in: a slider on the range text of its record, a path chosen in the
// file dialog, and a list of several choices whose lines are the flags of the value's entries.
TEST_F(UiGenericDialog, SliderPathAndMultiListRows)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    EDataRecord slider = ItemRecord(CChoosingTarget::kTransparenzId, 11, 0);
    std::strcpy(slider.szListText, "0;1;0,05;0,1;Opacity");
    slider.dwUnitLabelId = CChoosingTarget::kTransparenzId + 500;
    EDataRecord path = ItemRecord(CChoosingTarget::kTexturId, 12, 0);
    path.dwUnitLabelId = CChoosingTarget::kTexturId + 500;
    path.dwShortTextId = 64999; // an empty text: the button's own
    m_Frame.m_pTable = WriteItemTable(m_Scratch / "a.bdf", {slider, path, ItemRecord(CChoosingTarget::kGeschosseId, 10, 0)});
    CRefPointer<CChoosingTarget> pTarget = new CChoosingTarget;
    pTarget->Describe();
    pTarget->m_Transparenz.m_dPos = 0.37;
    pTarget->m_Textur = CString("C:\\Texturen\\Holz.bmp");
    for (const char* storey : {"EG", "OG", "DG"})
        pTarget->m_Geschosse.AddEntry(storey, 0);
    pTarget->m_Geschosse.m_Entries.GetAt(2)->m_bSelected = true;
    pTarget->ShowDialog(FALSE, 0, nullptr);
    CGenericDialog* pDialog = DialogOf(*pTarget);
    ASSERT_NE(pDialog, nullptr);

    // The trackbar counts hundredths of the range 0 to 1 that the record gives.
    auto* pTrackbar = dynamic_cast<CSliderCtrl*>(EditOf(*pDialog, CChoosingTarget::kTransparenzId));
    ASSERT_NE(pTrackbar, nullptr);
    EXPECT_EQ(pDialog->GetFeld(CChoosingTarget::kTransparenzId)->GetKind(), kItemSlider);
    EXPECT_EQ(pTrackbar->GetRangeMin(), 0);
    EXPECT_EQ(pTrackbar->GetRangeMax(), 100);
    EXPECT_EQ(pTrackbar->GetPos(), 37);
    EXPECT_STREQ(pTarget->m_Transparenz.m_Name, "Opacity");
    CWnd* pShown = pDialog->GetDlgItem(static_cast<int>(slider.dwUnitLabelId));
    ASSERT_NE(pShown, nullptr);
    EXPECT_STREQ(WindowText(*pShown), "0.37");
    pTrackbar->SetPos(50);
    pDialog->SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 50), reinterpret_cast<LPARAM>(pTrackbar->m_hWnd));
    EXPECT_DOUBLE_EQ(pTarget->m_Transparenz.m_dPos, 0.5);
    EXPECT_STREQ(WindowText(*pShown), "0.50");
    EXPECT_TRUE(pTarget->m_Told.empty()) << "only the end of a move is told";
    pDialog->SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(pTrackbar->m_hWnd));
    EXPECT_EQ(pTarget->m_Told, std::vector<UINT>{CChoosingTarget::kTransparenzId});

    // "Find...": a cancelled choice keeps the path, a chosen file becomes it.
    CWnd* pPathEdit = EditOf(*pDialog, CChoosingTarget::kTexturId);
    ASSERT_NE(pPathEdit, nullptr);
    EXPECT_EQ(pPathEdit->GetDlgCtrlID(), static_cast<int>(path.dwUnitLabelId));
    EXPECT_STREQ(WindowText(*pPathEdit), "C:\\Texturen\\Holz.bmp");
    CWnd* pFind = pDialog->GetDlgItem(static_cast<int>(CChoosingTarget::kTexturId));
    ASSERT_NE(pFind, nullptr);
    EXPECT_STREQ(WindowText(*pFind), "Find...");
    std::vector<CFileChooserRequest> asked;
    std::optional<CFileChooserAnswer> answer;
    CFileDialog::SetChooser(
        [&](const CFileChooserRequest& request)
        {
            asked.push_back(request);
            return answer;
        });
    const auto pressFind = [&]
    {
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(CChoosingTarget::kTexturId, BN_CLICKED),
                             reinterpret_cast<LPARAM>(pFind->m_hWnd));
    };
    pressFind();
    EXPECT_STREQ(pTarget->m_Textur.m_Text, "C:\\Texturen\\Holz.bmp");
    EXPECT_EQ(pTarget->m_Told.size(), 1u);
    const CString chosen = m_Scratch / "Eiche.bmp";
    std::ofstream(static_cast<LPCTSTR>(chosen)).put('B');
    answer = CFileChooserAnswer{chosen, 0};
    pressFind();
    CFileDialog::SetChooser(nullptr);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_STREQ(asked[0].strTitle, LoadLanguageString(IDS_TITLE_TEXTURE));
    EXPECT_STREQ(asked[0].strFileName, "Holz.bmp");
    ASSERT_EQ(asked[0].types.size(), 1u);
    EXPECT_STREQ(asked[0].types[0].strPattern, "*.bmp");
    EXPECT_NE(pTarget->m_Textur.m_Text.Find("Eiche.bmp"), -1);
    EXPECT_STREQ(WindowText(*pPathEdit), pTarget->m_Textur.m_Text);
    EXPECT_EQ(pTarget->m_Told.back(), CChoosingTarget::kTexturId);

    // The multi-list: one line per entry, selected as the entry is; a changed selection goes into
    // the entries' flags and reaches the owner.
    auto* pLines = dynamic_cast<CListBox*>(EditOf(*pDialog, CChoosingTarget::kGeschosseId));
    ASSERT_NE(pLines, nullptr);
    EXPECT_EQ(pDialog->GetDlgItem(static_cast<int>(CChoosingTarget::kGeschosseId + kGroupButtonOffset)), nullptr)
        << "no marker";
    ASSERT_EQ(pLines->GetCount(), 3);
    EXPECT_EQ(pLines->GetSel(0), 0);
    EXPECT_EQ(pLines->GetSel(1), 1);
    pLines->SetSel(2, TRUE);
    pLines->SetSel(1, FALSE);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(CChoosingTarget::kGeschosseId, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(pLines->m_hWnd));
    const Listptr& storeys = pTarget->m_Geschosse;
    EXPECT_FALSE(storeys.m_Entries.GetAt(2)->m_bSelected);
    EXPECT_TRUE(storeys.m_Entries.GetAt(3)->m_bSelected);
    EXPECT_EQ(storeys.m_Entries.GetAt(1)->m_nState, CBasisWert::kSet);
    EXPECT_EQ(storeys.m_Value, 2) << "the line under the cursor";
    EXPECT_EQ(storeys.m_Status, CBasisWert::kTakenOver);
    EXPECT_EQ(pTarget->m_Told.back(), CChoosingTarget::kGeschosseId);
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(pDialog, "ui-choice-rows.png"));
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// Return in a row moves on: to the next row, from the last row to ">" while a later page is active,
// on the last page to the last extra button in use; Return on ">" turns the page. Only OK itself
// ends the dialog.
TEST_F(UiGenericDialog, ReturnMovesOnAndOnlyOkEnds)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CGenericDialog* pDialog = ShowTwoPages(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    pTarget->SetButtons(34001, "Copy", 34002, "Paste", 0, "", 0, "", nullptr);
    CWnd* pOk = pDialog->GetDlgItem(IDOK);
    // Return where the focus is: the platform sends the default button's command. Answers whether
    // the focus then reaches the expected control.
    const auto returnIn = [&](CWnd* pControl, CWnd* pExpected)
    {
        pDialog->GotoDlgCtrl(pControl);
        EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == pControl; }));
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(pOk->m_hWnd));
        return !pExpected || PumpUntil([&] { return CWnd::GetFocus() == pExpected; });
    };
    CWnd* pNext = pDialog->GetDlgItem(5008);
    EXPECT_TRUE(returnIn(EditOf(*pDialog, kAnzahlId), EditOf(*pDialog, kLaengeId)));
    EXPECT_TRUE(returnIn(EditOf(*pDialog, kLaengeId), pNext)) << "a later page is active";
    returnIn(pNext, nullptr);
    EXPECT_EQ(pDialog->GetCurrentPage(), 1);
    EXPECT_EQ(DialogOf(*pTarget), pDialog);
    EXPECT_TRUE(returnIn(EditOf(*pDialog, kNameId), pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton + 1)))
        << "the last extra button in use";
    pTarget->SetButtons(0, "", 0, "", 0, "", 0, "", nullptr);
    EXPECT_TRUE(returnIn(EditOf(*pDialog, kNameId), pOk));
    EXPECT_EQ(DialogOf(*pTarget), pDialog) << "Return in a row never ends the dialog";
    returnIn(pOk, nullptr);
    EXPECT_EQ(DialogOf(*pTarget), nullptr);
}

// Inactive, the dialog remembers the focused row; activated again it gives the focus back, and after
// an activation by a click the commands that waited meanwhile are dropped.
TEST_F(UiGenericDialog, ActivationGivesTheFocusBack)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CGenericDialog* pDialog = ShowDescribed(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    CWnd* pLength = EditOf(*pDialog, kLaengeId);
    CWnd* pOk = pDialog->GetDlgItem(IDOK);
    for (const WORD nHow : {WA_ACTIVE, WA_CLICKACTIVE})
    {
        pDialog->GotoDlgCtrl(pLength);
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == pLength; }));
        pDialog->SendMessage(WM_ACTIVATE, WA_INACTIVE);
        EXPECT_EQ(pDialog->GetGenDlgState(), CGenericDialog::kStateInactive);
        pDialog->GotoDlgCtrl(pOk);
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == pOk; }));
        pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
        pDialog->SendMessage(WM_ACTIVATE, nHow);
        EXPECT_EQ(pDialog->GetGenDlgState(), CGenericDialog::kStateIdle) << nHow;
        EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == pLength; })) << nHow;
        AfxPumpMessages();
        if (nHow == WA_CLICKACTIVE)
            EXPECT_EQ(DialogOf(*pTarget), pDialog) << "the waiting Cancel was dropped";
        else
            EXPECT_TRUE(PumpUntil([&] { return DialogOf(*pTarget) == nullptr; })) << "the waiting Cancel arrives";
        if (!DialogOf(*pTarget))
        {
            Describe(*pTarget);
            pTarget->ShowDialog(FALSE, 0, nullptr);
            pDialog = DialogOf(*pTarget);
            ASSERT_NE(pDialog, nullptr);
            pLength = EditOf(*pDialog, kLaengeId);
            pOk = pDialog->GetDlgItem(IDOK);
        }
    }
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// The edit with the focus is yellow, the others keep their colours; the rows show the dialog's
// font, the arrows and the sub-page buttons its bold one.
TEST_F(UiGenericDialog, FocusedEditIsYellowAndRowsHaveTheirFonts)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CGenericDialog* pDialog = ShowTwoPages(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    CWnd* pCount = EditOf(*pDialog, kAnzahlId);
    CWnd* pLength = EditOf(*pDialog, kLaengeId);
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == pCount; }))
        << "it opens with its first row to type in";
    pDialog->GotoDlgCtrl(pLength);
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == pLength; }));
    const auto brushOf = [&](CWnd* pEdit)
    {
        CClientDC dc(pEdit);
        const auto hBrush = reinterpret_cast<HBRUSH>(pDialog->SendMessage(
            WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(pEdit->m_hWnd)));
        LOGBRUSH brush{};
        const CBrush* pBrush = CBrush::FromHandle(hBrush);
        return pBrush && pBrush->GetLogBrush(&brush) ? std::optional<COLORREF>(brush.lbColor) : std::nullopt;
    };
    EXPECT_EQ(brushOf(pLength), std::optional<COLORREF>(CGenericDialog::kFocusColour));
    EXPECT_EQ(brushOf(pCount), std::nullopt);

    ASSERT_NE(pCount->GetFont(), nullptr);
    LOGFONT font{};
    pCount->GetFont()->GetLogFont(&font);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    for (const int nBold : {5008, 5009, static_cast<int>(kAnzahlId + kLinkButtonOffset)})
    {
        ASSERT_NE(pDialog->GetDlgItem(nBold)->GetFont(), nullptr) << nBold;
        pDialog->GetDlgItem(nBold)->GetFont()->GetLogFont(&font);
        EXPECT_EQ(font.lfWeight, FW_BOLD) << nBold;
    }
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(pDialog, "ui-focused-edit.png"));
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// The marker of the row with the focus is checked; a row that excludes another unchecks its marker.
// The checked markers are drawn pressed in (ui-marker-check.png).
TEST_F(UiGenericDialog, FocusChecksTheMarkerAndUnchecksTheExcludedOnes)
{
    CRefPointer<CTestTarget> pTarget = new CTestTarget;
    CGenericDialog* pDialog = ShowDescribed(*pTarget);
    ASSERT_NE(pDialog, nullptr);
    CDialogPage& page = *pTarget->GetMapper()->GetPage(0);
    page.SetExclusion(page.IndexOfId(kLaengeId), page.IndexOfId(kAnzahlId), TRUE);
    const auto focus = [&](UINT nValueId)
    {
        CWnd* pEdit = EditOf(*pDialog, nValueId);
        ASSERT_NE(pEdit, nullptr);
        pDialog->GotoDlgCtrl(pEdit);
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == pEdit; }));
        AfxPumpMessages();
    };
    const auto checked = [&](UINT nValueId) { return page.IsMarkerChecked(page.IndexOfId(nValueId)) != FALSE; };

    focus(kAnzahlId);
    EXPECT_TRUE(checked(kAnzahlId));
    EXPECT_FALSE(checked(kLaengeId));
    focus(kNameId);
    EXPECT_TRUE(checked(kAnzahlId)) << "a row without links leaves the other markers";
    focus(kLaengeId);
    EXPECT_TRUE(checked(kLaengeId));
    EXPECT_FALSE(checked(kAnzahlId));
    // The first picture after the focus changes may come before the page has drawn itself again.
    for (int i = 0; i < 2; ++i)
    {
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(pDialog, "ui-marker-check.png"));
    }
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}
