// The list box with rows of controls: the rows' controls over their entries, the value handed on
// by Tab and Enter (the dialog leaves them to such controls), the edit's number written back, the box's
// own focus handed to a row, the rows' controls destroyed with their rows, and a check box as small as
// its mark ticked by the user's click.
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/tests/ToolkitDiagnostics.h"
#include "platform/ui/tests/UiDrawing.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "platform/ui/tests/WindowManagerDisplay.h"
#include "timberlist/listbox/ExControls.h"
#include "timberlist/listbox/ListBoxEx.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_list_box_ex_test
{
constexpr UINT kListe = 1000;

struct SZeile : CListBoxExRow
{
    CExEdit m_Breite;
    CExComboBox m_Klasse;
    CExButton m_Vorhanden;
    CExButton m_Loeschen;
};

// A list of rows of an edit, a combo box, a check box and a button; it records what it is told.
class CTestListe : public CListBoxEx
{
public:
    std::unique_ptr<CListBoxExRow> CreateRow(int, const CRect& eintrag) override
    {
        auto pZeile = std::make_unique<SZeile>();
        const auto teil = [&](int i)
        { return CRect(eintrag.left + 40 * i, eintrag.top, eintrag.left + 40 * i + 38, eintrag.bottom); };
        pZeile->m_Breite.Create(teil(0), this, 0);
        pZeile->m_Klasse.Create(teil(1), this, 0);
        // The check box as small as its mark, as the floor battens' rows have it.
        const CRect kasten(teil(2).left, eintrag.top + 3, teil(2).left + 14, eintrag.top + 17);
        pZeile->m_Vorhanden.Create(true, kasten, this, 0);
        pZeile->m_Loeschen.Create(false, teil(3), this, kErsteButtonId + static_cast<UINT>(GetRowsCreated()));
        return pZeile;
    }
    void FocusFirst() override
    {
        ++m_nZuerst;
        if (auto* pZeile = static_cast<SZeile*>(GetRow(0)))
            pZeile->m_Breite.SetFocus();
    }
    void CommitControl(CWnd* pControl) override { m_Weitergaben.push_back(pControl); }
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override
    {
        lpMeasureItemStruct->itemHeight = 22;
    }

    int m_nZuerst = 0;
    std::vector<CWnd*> m_Weitergaben;
};

constexpr int kTab = 9;
constexpr int kEnter = 13;

// A character typed into a control that asks for all keys, as the dialog leaves it to the control.
void Taste(CWnd& steuerelement, int nZeichen)
{
    ASSERT_EQ(steuerelement.SendMessage(WM_GETDLGCODE) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    steuerelement.SendMessage(WM_CHAR, static_cast<WPARAM>(nZeichen), 1);
}

class UiListBoxEx : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        CDialogTemplate t;
        t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
        t.cx = 220, t.cy = 120;
        t.nPointSize = 8;
        t.strFaceName = "MS Sans Serif";
        t.strCaption = "Rows";
        ASSERT_TRUE(m_Dialog.CreateIndirect(t));
        ASSERT_TRUE(m_Liste.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED |
                                       LBS_NOINTEGRALHEIGHT,
                                   CRect(0, 0, 200, 100), &m_Dialog, kListe));
        m_Dialog.ShowWindow(SW_SHOW);
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(m_Liste.AddRow(), nullptr);
    }
    void TearDown() override
    {
        if (m_Dialog.m_hWnd)
            m_Dialog.DestroyWindow();
        UiTest::TearDown();
    }
    SZeile& Zeile(int i) { return *static_cast<SZeile*>(m_Liste.GetRow(i)); }

    CDialog m_Dialog;
    CTestListe m_Liste;
};

TEST_F(UiListBoxEx, EachRowsControlsLieOverItsEntryAndItsButtonTakesTheNextId)
{
    EXPECT_EQ(m_Liste.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        CRect eintrag, breite;
        ASSERT_NE(m_Liste.GetItemRect(i, eintrag), LB_ERR);
        Zeile(i).m_Breite.GetWindowRect(breite);
        m_Liste.ScreenToClient(breite);
        EXPECT_EQ(eintrag.top, 22 * i);
        EXPECT_EQ(breite.top, eintrag.top) << i;
        EXPECT_EQ(Zeile(i).m_Loeschen.GetDlgCtrlID(), static_cast<int>(CListBoxEx::kErsteButtonId) + i);
    }
    EXPECT_EQ(m_Liste.GetItemRect(3, nullptr), LB_ERR);
    EXPECT_EQ(m_Liste.GetTopIndex(), 0);
}

TEST_F(UiListBoxEx, TabOrEnterHandsTheValueOnAndTheEditShowsItsNumber)
{
    struct SFall
    {
        const char* pszText;
        int nTaste;
        const char* pszErgebnis;
    };
    for (const SFall& fall :
         {SFall{"2,5", kTab, "2.500"}, SFall{"0.125", kEnter, "0.125"}, SFall{"abc", kTab, "0.000"}})
    {
        m_Liste.m_Weitergaben.clear();
        CExEdit& breite = Zeile(1).m_Breite;
        breite.SetWindowText(fall.pszText);
        breite.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &breite; }));
        Taste(breite, fall.nTaste);
        CString text;
        breite.GetWindowText(text);
        EXPECT_EQ(text, CString(fall.pszErgebnis)) << fall.pszText;
        EXPECT_EQ(m_Liste.m_Weitergaben, std::vector<CWnd*>{&breite}) << fall.pszText;
    }

    for (CWnd* pSteuer : std::vector<CWnd*>{&Zeile(0).m_Klasse, &Zeile(0).m_Vorhanden, &Zeile(2).m_Loeschen})
    {
        m_Liste.m_Weitergaben.clear();
        pSteuer->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == pSteuer; }));
        Taste(*pSteuer, kTab);
        Taste(*pSteuer, 'x');
        EXPECT_EQ(m_Liste.m_Weitergaben, std::vector<CWnd*>{pSteuer}) << "other keys act as usual";
    }
}

TEST_F(UiListBoxEx, TheBoxFocusedItselfHandsTheFocusToARow)
{
    // The box's focus comes as the toolkit hands it on; the toolkit hands it on only while the
    // dialog is the active window, which a display that test programs share does not promise.
    m_Liste.SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(Zeile(2).m_Breite.m_hWnd));
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &Zeile(0).m_Breite; }));
    EXPECT_EQ(m_Liste.m_nZuerst, 1);
}

// The check box as small as its mark is laid out without a toolkit warning, and a click in it
// ticks it. The click is the user's, through the X server, so the test runs on a display of its own.
TEST_F(UiListBoxEx, AClickInARowsCheckBoxTicksIt)
{
    if (!RunsOnItsOwnDisplay())
        return RunTheTestOnItsOwnDisplay();
    ToolkitDiagnostics diagnostics;
    ASSERT_TRUE(WaitUntilDrawn(m_Dialog));
    CExButton& vorhanden = Zeile(1).m_Vorhanden;
    ASSERT_EQ(vorhanden.GetCheck(), BST_UNCHECKED);
    CRect kasten;
    vorhanden.GetWindowRect(kasten);
    ClickAsTheUser(CPoint(kasten.left + 7, kasten.top + 7));
    EXPECT_TRUE(PumpUntil([&] { return vorhanden.GetCheck() == BST_CHECKED; }, 3000));
    EXPECT_TRUE(diagnostics.Messages().empty()) << diagnostics.Told();
}

TEST_F(UiListBoxEx, TheRowsControlsGoWithTheirRows)
{
    const HWND hBreite = Zeile(0).m_Breite.m_hWnd;
    ASSERT_NE(CWnd::FromHandlePermanent(hBreite), nullptr);
    m_Liste.RemoveRows();
    EXPECT_EQ(m_Liste.GetRowCount(), 0);
    EXPECT_EQ(m_Liste.GetCount(), 0);
    EXPECT_EQ(CWnd::FromHandlePermanent(hBreite), nullptr) << "the row's controls are destroyed";
    EXPECT_NE(m_Liste.AddRow(), nullptr);
    EXPECT_EQ(Zeile(0).m_Loeschen.GetDlgCtrlID(), static_cast<int>(CListBoxEx::kErsteButtonId) + 3)
        << "a new row's button takes an id no row had";
}
} // namespace ui_list_box_ex_test
