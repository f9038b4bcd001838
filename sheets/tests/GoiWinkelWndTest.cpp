// The angle display's window: a drag by mouse messages holds the capture, follows the cursor in
// whole degrees with the inverted figure and its text, and on release hands the angle on, gives the
// capture back and refreshes the sheet with hint 7; a double-click types the angle, Cancel leaving
// everything as it was.
#include "sheets/GoiWinkelWnd.h"
#include "dialogs/graphics/DlgWinkelEingabe.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GoiWinkel.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "sheets/tests/TestBlatt.h"
#include "sprache/common/ids/DialogIds.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace goi_winkel_wnd_test
{
// Keeps each angle it is handed in order, so a test can check how often the display reported as
// well as the value.
class CEmpfaenger : public CWinkelEmpfaenger
{
public:
    void SetWinkel(double dWinkel) override { winkel.push_back(dWinkel); }
    std::vector<double> winkel;
};

// Answers the angle input itself: types the text and presses the button.
class CTestFenster : public CGoiWinkel_Wnd
{
public:
    using CGoiWinkel_Wnd::CGoiWinkel_Wnd;
    const char* pszEingabe = "";
    UINT nKnopf = IDCANCEL;
    CString titel;

protected:
    // Stands in for the modal question: the dialog is created modeless, filled and answered in one
    // go, so the test needs no message loop and no user. The result is the pressed button's id, as
    // a modal call would give it, and -1 when the dialog can't be created.
    INT_PTR FrageWinkel(CDlgWinkelEingabe& dialog) override
    {
        if (!dialog.Create(CDlgValue::IDD))
            return -1;
        // The title has to be read before the button is pressed, because afterwards the window may
        // be gone.
        dialog.GetWindowText(titel);
        dialog.SetDlgItemText(IDC_VALUE_EDIT1, pszEingabe);
        dialog.SendMessage(WM_COMMAND, nKnopf);
        // The button's handler may already have destroyed the window, which leaves m_hWnd null.
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
        return nKnopf;
    }
};

class GoiWinkelWnd : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        m_Rahmen.ShowWindow(SW_SHOW);
        Blatt().UpdateWindow();
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.0, 0.0, 0.2, 0.2, 0.0, 0.0, 0, 0);
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        m_pBereich = pBereich.get();
        Blatt().AddBereich(std::move(pBereich));
        // The display's point lies on a pixel, so that the offsets below give their angles exactly.
        m_Mitte = Blatt().BlattZuGeraet(CPunkt2D(0.1, 0.1));
        // The rounded pixel is taken back through sheet and world coordinates to the area's own
        // point. Using (0.1, 0.1) directly could put the display a fraction of a pixel beside
        // m_Mitte and shift the angles.
        const CPunkt punkt =
            m_pBereich->RueckProjektion(m_pBereich->BlattZuWelt(Blatt().GeraetZuBlatt(m_Mitte.x, m_Mitte.y)), 0.0);
        m_pAnzeige = std::make_unique<CGoiWinkel>(m_pBereich, &m_Empfaenger, punkt, 0.0, 0, 34, 0x80);
        m_pFenster = std::make_unique<CTestFenster>(Blatt(), *m_pBereich, *m_pAnzeige);
        ASSERT_TRUE(m_pFenster->Create());
    }
    void TearDown() override
    {
        // The window was built on references to the sheet and the area, so it goes before the base
        // class tears down.
        m_pFenster.reset();
        SheetTest::TearDown();
    }
    // A mouse message at an offset in pixels from the display's point (y downwards).
    void Maus(UINT message, int dx, int dy)
    {
        SendMouse(*m_pFenster, message, CPoint(m_Mitte.x + dx, m_Mitte.y + dy), MK_LBUTTON);
    }
    int HinweiseNeuAufbau()
    {
        return static_cast<int>(std::count(Blatt().hinweise.begin(), Blatt().hinweise.end(),
                                           CArbeitsBlatt::kHinweisNeuAufbau));
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CEmpfaenger m_Empfaenger;
    CArbeitsBereich* m_pBereich = nullptr;
    std::unique_ptr<CGoiWinkel> m_pAnzeige;
    std::unique_ptr<CTestFenster> m_pFenster;
    POINT m_Mitte{};
};

TEST_F(GoiWinkelWnd, TheDragFollowsTheMouseInWholeDegreesAndTheReleaseHandsTheAngleOn)
{
    // The frame takes the capture first, so that the release has an earlier holder to give it back
    // to.
    m_Rahmen.SetCapture();
    m_pFenster->Start();
    EXPECT_EQ(CWnd::GetCapture(), m_pFenster.get());
    EXPECT_TRUE(m_pAnzeige->IsZiehen());

    // Screen y runs downwards, so (0, -30) is straight up and gives 90. (30, -17) is about 29.54
    // degrees and must give 29: the fraction is cut off, not rounded. At (0, 0) there is no
    // direction, and the angle is 0.
    const struct
    {
        int dx, dy;
        double dGrad;
    } faelle[] = {{30, 0, 0}, {0, -30, 90}, {-30, 0, 180}, {0, 30, 270}, {30, -17, 29}, {0, 0, 0}, {40, -40, 45}};
    for (const auto& fall : faelle)
    {
        Maus(WM_MOUSEMOVE, fall.dx, fall.dy);
        EXPECT_NEAR(RadToDeg(m_pAnzeige->GetWinkel()), fall.dGrad, 1e-9) << fall.dx << ", " << fall.dy;
    }
    EXPECT_TRUE(m_Empfaenger.winkel.empty()) << "the receiver hears only the release";

    Maus(WM_LBUTTONUP, 40, -40);
    ASSERT_EQ(m_Empfaenger.winkel.size(), 1u);
    EXPECT_NEAR(RadToDeg(m_Empfaenger.winkel[0]), 45.0, 1e-9);
    EXPECT_FALSE(m_pAnzeige->IsZiehen()) << "the angle text goes with the drag";
    EXPECT_EQ(CWnd::GetCapture(), &m_Rahmen) << "the capture goes back to who held it";
    EXPECT_EQ(HinweiseNeuAufbau(), 1);

    // These messages are sent straight to the window, so they reach it although the frame holds
    // the capture.
    Maus(WM_MOUSEMOVE, -30, 0);
    Maus(WM_LBUTTONUP, -30, 0);
    EXPECT_NEAR(RadToDeg(m_pAnzeige->GetWinkel()), 45.0, 1e-9) << "without a drag the mouse changes nothing";
    EXPECT_EQ(m_Empfaenger.winkel.size(), 1u);
    // The frame got the capture back above, so it is released here and not carried into the next
    // test.
    ReleaseCapture();
}

TEST_F(GoiWinkelWnd, AReleaseWithoutAnEarlierCaptureLetsTheMouseGo)
{
    ReleaseCapture();
    m_pFenster->Start();
    Maus(WM_MOUSEMOVE, 0, -30);
    Maus(WM_LBUTTONUP, 0, -30);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    ASSERT_EQ(m_Empfaenger.winkel.size(), 1u);
    EXPECT_NEAR(RadToDeg(m_Empfaenger.winkel[0]), 90.0, 1e-9);
}

TEST_F(GoiWinkelWnd, ADoubleClickTypesTheAngleAndCancelLeavesItAsItWas)
{
    m_pFenster->pszEingabe = "33";
    m_pFenster->nKnopf = IDCANCEL;
    // Both double-clicks type the same 33, so only the button decides between keeping the old
    // angle and taking the new one.
    Maus(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(m_pFenster->titel, CString("Angle input"));
    // Compared exactly, because after Cancel the angle must still be the very 0.0 the display was
    // built with.
    EXPECT_EQ(m_pAnzeige->GetWinkel(), 0.0);
    EXPECT_TRUE(m_Empfaenger.winkel.empty());
    EXPECT_EQ(HinweiseNeuAufbau(), 0);

    m_pFenster->nKnopf = IDOK;
    Maus(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_NEAR(RadToDeg(m_pAnzeige->GetWinkel()), 33.0, 1e-9);
    ASSERT_EQ(m_Empfaenger.winkel.size(), 1u);
    EXPECT_NEAR(RadToDeg(m_Empfaenger.winkel[0]), 33.0, 1e-9);
    EXPECT_EQ(HinweiseNeuAufbau(), 1);
}
} // namespace goi_winkel_wnd_test
