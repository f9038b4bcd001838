// The main program's frame and tables as the dialogs meet them: the pens by number (9998 and
// numbers outside the table are pen 0, also in the pen list), the status bar's idle text under
// nested status texts, and the one generated dialog of the main frame.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/TamrolAppTest.h"
#include "core/ScopedInstall.h"
#include "dialogs/controls/CbPens.h"
#include "dialogs/general/StatusText.h"
#include "platform/gdi/Bitmap.h"
#include "values/target/GenericDialogLink.h"

#include <optional>

namespace
{
// Each test gets the program's frame window, a filled pen table and the program's dialog frame
// installed as the one that CDialogFrame::Get() returns.
class UiDialogFrame : public TamrolFrameTest
{
protected:
    void SetUp() override
    {
        TamrolFrameTest::SetUp();
        // A skip or fatal failure in the base set-up does not end this method by itself, so it
        // must return here before using the application.
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!s_pApp->HasTables())
            s_pApp->AllocTables();
        s_pApp->LoadStifte(false);
        m_Install.emplace(&m_DialogFrame);
    }
    void TearDown() override
    {
        // Uninstalled while the frame window still exists, so no dialog service is reachable once
        // the window closes.
        m_Install.reset();
        if (m_pFrame)
        {
            m_pFrame->SendMessage(WM_CLOSE);
            AfxPumpMessages();
            // The application object outlives the window, so its pointer must not keep naming a
            // destroyed one.
            s_pApp->m_pMainWnd = nullptr;
        }
    }

    CTamrolDialogFrame m_DialogFrame;
    // Declared after m_DialogFrame and so destroyed before it: the installation never outlasts the
    // object it refers to.
    std::optional<CScopedInstall<CDialogFrame>> m_Install;
};

// The least a generated dialog must provide; state 1 is the value the test recognises when it asks
// the frame.
struct OpenDialog : CGenericDialogLink
{
    int GetGenDlgState() const override { return 1; }
    int GetGenDlgContext1() const override { return 0; }
    int GetGenDlgContext2() const override { return 0; }
    int GetCurrentPage() const override { return 0; }
    void SetCurrentPage(int) override {}
    void ReRead() override {}
    void SetCaption(const CString&) override {}
    void SetButtons(const ExtraButtons&, CWnd*) override {}
};
} // namespace

TEST_F(UiDialogFrame, PensByNumber)
{
    const CDialogFrame& frame = CDialogFrame::Get();
    const StiftDaten& pen0 = s_pApp->GetStiftDaten(0);
    const StiftDaten& pen3 = s_pApp->GetStiftDaten(3);
    // With equal colours the checks below could not tell the fallback from pen 3.
    ASSERT_NE(pen0.Farbe, pen3.Farbe);
    for (int nPen : {0, 9998, 67, 70000, -1})
        EXPECT_EQ(frame.GetPenColor(nPen), pen0.Farbe) << nPen;
    // Only the low 16 bits count: 65539 gives 3, while 70000 above gives 4464, which is outside
    // the table.
    EXPECT_EQ(frame.GetPenColor(65536 + 3), pen3.Farbe);
    EXPECT_EQ(frame.GetPenWidth(3), pen3.Stiftbreite);
    EXPECT_STREQ(frame.GetPenName(3), pen3.Bezeichnung);

    // The pen list draws an entry of pen 9998 in pen 0's colour.
    CCbPens pens;
    ASSERT_TRUE(pens.Create(m_pFrame, 4711, {3, 9998}, CRect(0, 0, 100, 200), 0));
    CDC dc;
    CBitmap picture;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // A new memory DC holds a single monochrome pixel, so a colour bitmap is needed to read the
    // colour back.
    ASSERT_TRUE(picture.CreateBitmap(10, 10, 1, 32, nullptr));
    dc.SelectObject(&picture);
    // Item 1 is the second entry, pen 9998; item state 0 means it is drawn unselected.
    DRAWITEMSTRUCT dis{ODT_COMBOBOX,    4711,           1, ODA_DRAWENTIRE, 0, pens.m_hWnd,
                       dc.GetSafeHdc(), {0, 0, 10, 10}, 0};
    pens.DrawItem(&dis);
    EXPECT_EQ(dc.GetPixel(5, 5), pen0.Farbe);
    pens.DestroyWindow();
}

TEST_F(UiDialogFrame, StatusTextsComeBackInReverseOrder)
{
    m_pFrame->SetIdleText("Ready");
    {
        CStatusText computing(CString("Computing"));
        EXPECT_STREQ(m_pFrame->GetIdleText(), "Computing");
        {
            CStatusText saving(CString("Saving"));
            EXPECT_STREQ(m_pFrame->GetIdleText(), "Saving");
        }
        EXPECT_STREQ(m_pFrame->GetIdleText(), "Computing");
    }
    EXPECT_STREQ(m_pFrame->GetIdleText(), "Ready");
}

TEST_F(UiDialogFrame, TheMainFrameKeepsTheGeneratedDialog)
{
    OpenDialog dialog;
    CDialogFrame::Get().SetGenericDialog(&dialog);
    EXPECT_EQ(m_pFrame->GetGenericDialog(), &dialog);
    EXPECT_EQ(CDialogFrame::Get().GetGenericDialog(), &dialog);
    EXPECT_EQ(m_pFrame->GetGenDlgState(), 1);
    // The dialog is a local object, so the frame must let go of it before the test returns.
    CDialogFrame::Get().SetGenericDialog(nullptr);
    EXPECT_EQ(m_pFrame->GetGenericDialog(), nullptr);
}
