// The hatch picker: its place and lists, the sheet asked before a drag, moves and the release
// handed to the sheet in its own coordinates, a release over the picker ending the sheet's tool,
// and the sheet told when the picker goes.
#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/WndHatch.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <string>
#include <vector>

namespace
{
// The architecture sheet as the picker meets it: it takes a hatch or not and notes what arrives.
class CTestBlatt : public CWnd
{
public:
    // The sheet must be larger than the picker, which takes up (10, 10) to (110, 510) of it; the
    // tests also need free space to the right for a release beside the picker.
    BOOL Create()
    {
        return CreateEx(0, AfxRegisterWndClass(0), "Blatt", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        CRect(0, 0, 300, 560), nullptr, 0);
    }
    // The first parameter carries the pattern and the second the pen. The answer decides whether a
    // drag begins: 0 refuses, the default 1 accepts.
    LRESULT OnAnbieten(WPARAM wParam, LPARAM lParam)
    {
        m_angeboten.push_back({static_cast<int>(wParam), static_cast<int>(lParam)});
        return m_nAntwort;
    }
    // The first parameter is the control id of the picker that went; 0 in m_nGeschlossen means
    // that no message has come yet.
    LRESULT OnGeschlossen(WPARAM wParam, LPARAM)
    {
        m_nGeschlossen = static_cast<int>(wParam);
        return 0;
    }
    // Points are noted as they arrive, in the sheet's client coordinates, which is what the tests
    // compare.
    void OnMouseMove(UINT, CPoint point) { m_bewegt.push_back(point); }
    void OnLButtonUp(UINT, CPoint point) { m_losgelassen.push_back(point); }

    LRESULT m_nAntwort = 1;
    std::vector<std::pair<int, int>> m_angeboten;
    std::vector<CPoint> m_bewegt;
    std::vector<CPoint> m_losgelassen;
    int m_nGeschlossen = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestBlatt, CWnd)
ON_MESSAGE(WM_SCHRAFFUR_ANBIETEN, &CTestBlatt::OnAnbieten)
ON_MESSAGE(WM_DRAGDROP_GESCHLOSSEN, &CTestBlatt::OnGeschlossen)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class CTestRahmen : public CDialogFrame
{
public:
    // Installs itself as the program's frame and remembers the one before, which the destructor
    // puts back. A copy would put it back a second time, hence no copying.
    explicit CTestRahmen(CTestBlatt& blatt) : m_blatt(blatt) { m_pVorher = Install(this); }
    ~CTestRahmen() override { Install(m_pVorher); }
    CTestRahmen(const CTestRahmen&) = delete;
    CTestRahmen& operator=(const CTestRahmen&) = delete;

    CWnd* GetAktivesBlattFenster() const override { return &m_blatt; }
    void BeendeWerkzeug(int nErgebnis) override { m_beendet.push_back(nErgebnis); }
    void UpdateAktivesBlatt(LPARAM lHint, CObject*) override { m_hinweise.push_back(static_cast<int>(lHint)); }
    // Pen 18 alone has a colour of its own, so it stands out from the others in the pictures.
    DWORD GetPenColor(int nPen) const override { return nPen == 18 ? RGB(200, 0, 0) : RGB(0, 0, 160); }

    std::vector<int> m_beendet;
    std::vector<int> m_hinweise;

private:
    CTestBlatt& m_blatt;
    CDialogFrame* m_pVorher;
};

class UiWndHatch : public UiTest
{
protected:
    // The sheet comes first because it is the picker's parent window. The frame is already
    // installed by then, being a member of the fixture.
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_blatt.Create());
        ASSERT_TRUE(m_picker.Create(&m_blatt));
    }
    // Some tests destroy the picker themselves, so each window is checked first. The child goes
    // before its parent.
    void TearDown() override
    {
        if (m_picker.GetSafeHwnd())
            m_picker.DestroyWindow();
        if (m_blatt.GetSafeHwnd())
            m_blatt.DestroyWindow();
    }
    // Starts dragging the selected hatch as the list does.
    void Ziehe() { m_picker.GetSchraffurListe().SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10)); }

    // The order of these members matters: the frame keeps a reference to the sheet, so the sheet
    // is built before it and destroyed after it.
    CTestBlatt m_blatt;
    CTestRahmen m_rahmen{m_blatt};
    CWndHatch m_picker{CWndHatch::kArchitekturId};
};
} // namespace

TEST_F(UiWndHatch, StandsAtItsPlaceWithPensAndPatterns)
{
    CRect rect;
    m_picker.GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates; only after conversion does the place no longer
    // depend on where the sheet stands.
    m_blatt.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(10, 10, 110, 510));
    EXPECT_TRUE(m_picker.IsWindowVisible());
    EXPECT_EQ(m_picker.GetStiftListe().GetCount(), 8);
    EXPECT_EQ(m_picker.GetStiftListe().GetSelPen(), 17);
    EXPECT_EQ(m_picker.GetSchraffurListe().GetCount(), 26);
    EXPECT_EQ(m_picker.GetDlgCtrlID(), 13208);
}

TEST_F(UiWndHatch, ASheetThatRefusesLeavesThePickerIdle)
{
    // The sheet is still asked once, with the picker's initial choice of pattern 0 and pen 17, but
    // no drag may follow.
    m_blatt.m_nAntwort = 0;
    Ziehe();
    ASSERT_EQ(m_blatt.m_angeboten.size(), 1u);
    EXPECT_EQ(m_blatt.m_angeboten[0], std::make_pair(0, 17));
    EXPECT_FALSE(m_picker.IsZiehend());
}

TEST_F(UiWndHatch, MovesAndTheReleaseGoToTheSheetInItsCoordinates)
{
    // SetCurSel does not notify the parent, so the message that a user's choice would cause is
    // sent by hand after it. The pens start at 17, which makes index 1 pen 18.
    m_picker.GetStiftListe().SetCurSel(1);
    m_picker.SendMessage(WM_COMMAND, MAKEWPARAM(CWndHatch::kStiftListe, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(m_picker.GetStiftListe().GetSafeHwnd()));
    m_picker.GetSchraffurListe().SetCurSel(2);
    Ziehe();
    ASSERT_EQ(m_blatt.m_angeboten.size(), 1u);
    EXPECT_EQ(m_blatt.m_angeboten[0], std::make_pair(1, 18)) << "the third entry is pattern 1";
    ASSERT_TRUE(m_picker.IsZiehend());
    // Over the picker nothing goes to the sheet.
    SendMouse(m_picker, WM_MOUSEMOVE, CPoint(20, 20));
    EXPECT_TRUE(m_blatt.m_bewegt.empty());
    // The picker is 100 wide, so x = 150 lies beside it, over the sheet. The expected point takes
    // the same way through screen coordinates that a real one would, which keeps borders and
    // caption out of the numbers.
    CPoint imBlatt(150, 40);
    m_picker.ClientToScreen(&imBlatt);
    m_blatt.ScreenToClient(&imBlatt);
    SendMouse(m_picker, WM_MOUSEMOVE, CPoint(150, 40));
    ASSERT_EQ(m_blatt.m_bewegt.size(), 1u);
    EXPECT_EQ(m_blatt.m_bewegt[0], imBlatt);
    SendMouse(m_picker, WM_LBUTTONUP, CPoint(150, 40));
    // Messages are pumped here because the release need not have arrived when SendMouse returns,
    // whereas the move above is checked at once.
    EXPECT_TRUE(PumpUntil([&] { return !m_blatt.m_losgelassen.empty(); }));
    EXPECT_EQ(m_blatt.m_losgelassen.at(0), imBlatt);
    EXPECT_FALSE(m_picker.IsZiehend());
    // A release over the sheet is the sheet's own to handle: the frame is not told to end the tool
    // and gets just one update hint.
    EXPECT_TRUE(m_rahmen.m_beendet.empty());
    EXPECT_EQ(m_rahmen.m_hinweise, std::vector<int>{CWndHatch::kUpdateHinweis});
}

TEST_F(UiWndHatch, AReleaseOverThePickerEndsTheSheetsTool)
{
    Ziehe();
    ASSERT_TRUE(m_picker.IsZiehend());
    // The point lies inside the picker, so the drag is called off: the frame ends the tool with
    // result 0.
    SendMouse(m_picker, WM_LBUTTONUP, CPoint(30, 60));
    EXPECT_EQ(m_rahmen.m_beendet, std::vector<int>{0});
    EXPECT_FALSE(m_picker.IsZiehend());
    // Without pumping, a release still waiting in the queue would be missed and the check below
    // would pass too early.
    AfxPumpMessages();
    EXPECT_TRUE(m_blatt.m_losgelassen.empty());
}

TEST_F(UiWndHatch, TheSheetHearsWhenThePickerGoes)
{
    m_picker.DestroyWindow();
    // The message is waited for, as it need not arrive within DestroyWindow. It names the picker
    // by its control id.
    EXPECT_TRUE(PumpUntil([&] { return m_blatt.m_nGeschlossen != 0; }));
    EXPECT_EQ(m_blatt.m_nGeschlossen, 13208);
}

TEST_F(UiWndHatch, CaptionedInEveryLanguage)
{
    // The fixture's own picker would otherwise stand at the same place in the pictures.
    m_picker.DestroyWindow();
    for (const auto& [pszBibliothek, pszTitel, pszBild] :
         {std::tuple{"Sprache.DLL", "Schraffuren", "ui-hatch-picker-de.png"},
          std::tuple{"SpracheE.DLL", "Hatchings", "ui-hatch-picker-en.png"},
          std::tuple{"SpracheI.DLL", "Tratteggi", "ui-hatch-picker-it.png"}})
    {
        // Loaded before the picker is created, so that its caption can come from this language,
        // and released after the picker because it is declared first.
        ScopedLanguageLibrary sprache(pszBibliothek);
        ASSERT_TRUE(sprache.IsLoaded()) << pszBibliothek;
        CWndHatch picker(CWndHatch::kArchitekturId);
        ASSERT_TRUE(picker.Create(&m_blatt));
        CString titel;
        picker.GetWindowText(titel);
        EXPECT_STREQ(titel, pszTitel);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&m_blatt, pszBild));
        picker.DestroyWindow();
    }
}
