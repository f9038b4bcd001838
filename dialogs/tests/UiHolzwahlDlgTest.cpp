// The timber input dialog: each input kind shows its own buttons in one column and takes the
// column's height, a button hands its command to the parent and ends the dialog, "Execute timber
// macros" needs a carrier body, asks first and is disabled while the input is being edited
// (pictures ui-holzwahl-<D|E|I>.png).
#include "dialogs/handmade/HolzwahlDlg.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <algorithm>
#include <memory>

namespace holzwahl_test
{
// Stands in for the program state the dialog asks about. The defaults permit the macros: no input
// sheet open, a single layer, a carrier body present. A test changes the fields before it opens
// the dialog.
class CTestUmgebung : public CHolzwahlUmgebung
{
public:
    bool IstEingabeBlattOffen() const override { return m_bEingabeBlatt; }
    int GetKonstruktionsart() const override { return m_nKonstruktionsart; }
    bool HatKoppelpfettenSchicht() const override { return m_bKoppelpfette; }
    bool HatTraegerKoerper() const override { return m_bTraegerKoerper; }
    // Runs nothing and only notes the input kind it was given, so a test sees whether the macros
    // were started, how often and for which kind.
    void FuehreHolzmakrosAus(int nEingabeArt) override { m_Makros.push_back(nEingabeArt); }

    bool m_bEingabeBlatt = false;
    int m_nKonstruktionsart = CBauvorhaben::kEineSchicht;
    bool m_bKoppelpfette = false;
    bool m_bTraegerKoerper = true;
    std::vector<int> m_Makros;
};

// The main frame as the dialog meets it: it hears the commands sent to it.
class CEltern : public CDialog
{
public:
    // Keeps the low word, which is the command id, and drops the notification code. Returning TRUE
    // marks the command as handled, so MFC routes it no further.
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        m_Befehle.push_back(static_cast<UINT>(LOWORD(wParam)));
        return TRUE;
    }
    std::vector<UINT> m_Befehle;
};

// The question's caption and the answer given to it.
class CFrage
{
public:
    // Installing the handler also empties the captions, so each question object starts its count
    // at zero. Answer and captions are static because the handler is a plain function without an
    // object; therefore only one CFrage may live at a time.
    explicit CFrage(int nAntwort)
    {
        s_nAntwort = nAntwort;
        s_Titel.clear();
        AfxSetMessageBoxHandler(&Antworte);
    }
    ~CFrage() { AfxSetMessageBoxHandler(nullptr); }
    // A copy's destructor would remove the handler while the first object still relies on it.
    CFrage(const CFrage&) = delete;
    CFrage& operator=(const CFrage&) = delete;
    static inline std::vector<CString> s_Titel;

private:
    // Runs in place of the real message box, so the test never blocks. The returned value is the
    // id of the button that counts as pressed.
    static int Antworte(HWND, LPCTSTR, LPCTSTR lpCaption, UINT)
    {
        s_Titel.emplace_back(lpCaption);
        return s_nAntwort;
    }
    static inline int s_nAntwort = IDNO;
};

class UiHolzwahlDlg : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it must be checked here
        // before a window is created.
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_Eltern.CreateIndirect(DialogOf("Tamrol", 400, 300, {})));
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when the parent has no window.
        if (m_Eltern.m_hWnd)
            m_Eltern.DestroyWindow();
    }
    std::unique_ptr<CHolzwahlDlg> Oeffne(int nArt)
    {
        auto pDialog = std::make_unique<CHolzwahlDlg>(nArt, &m_Eltern, m_Umgebung);
        EXPECT_TRUE(pDialog->Create(CHolzwahlDlg::IDD, &m_Eltern));
        pDialog->ShowWindow(SW_SHOW);
        AfxPumpMessages();
        return pDialog;
    }
    // Screen coordinates, so buttons and dialog can be compared without converting between client
    // areas.
    static CRect Rechteck(const CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CEltern m_Eltern;
    CTestUmgebung m_Umgebung;
};

TEST_F(UiHolzwahlDlg, EachInputKindShowsItsButtonsInOneColumnAndTakesTheColumnsHeight)
{
    const std::vector<int> dach = CHolzwahlDlg::SammleDachKnoepfe();
    const std::vector<int> wand = CHolzwahlDlg::SammleWandKnoepfe();
    const std::vector<int> decke = CHolzwahlDlg::SammleDeckenKnoepfe();
    // The expected sets come from the dialog class itself; the fixed sizes keep a list that lost
    // or gained a button from passing unnoticed.
    ASSERT_EQ(dach.size(), 12u);
    ASSERT_EQ(wand.size(), 8u);
    ASSERT_EQ(decke.size(), 6u);
    // The buttons that are looked at for each kind, wanted or not. A new button has to be added
    // here too, otherwise nobody checks that it stays hidden for the other kinds.
    const std::vector<int> alle = {
        IDC_HOLZWAHL_PFETTEN,        IDC_HOLZWAHL_SPARREN,      IDC_HOLZWAHL_GRATSPARREN,
        IDC_HOLZWAHL_DOPPELZANGEN,   IDC_HOLZWAHL_GAUPE,        IDC_HOLZWAHL_ORTGANG,
        IDC_HOLZWAHL_STREBENBOCK,    IDC_HOLZWAHL_EINZELSTIEL,  IDC_HOLZWAHL_FREIES_HOLZ,
        IDC_HOLZWAHL_FREIER_WECHSEL, IDC_HOLZWAHL_KOPPELPFETTE, IDC_HOLZWAHL_SCHWELLE,
        IDC_HOLZWAHL_STIELE,         IDC_HOLZWAHL_STREBEN,      IDC_HOLZWAHL_RIEGEL,
        IDC_HOLZWAHL_BAENDER,        IDC_HOLZWAHL_UNTERZUG,     IDC_HOLZWAHL_BALKEN,
        IDC_HOLZWAHL_RANDBALKEN,     IDC_HOLZWAHL_STICHBALKEN,  IDC_HOLZWAHL_MAKROS};
    // Kinds 0 and 3 expect the same buttons as the roof, kind 1.
    for (const auto& [nArt, erwartet] : {std::pair{1, dach}, std::pair{2, wand}, std::pair{3, dach},
                                         std::pair{4, decke}, std::pair{0, dach}})
    {
        const std::unique_ptr<CHolzwahlDlg> pDialog = Oeffne(nArt);
        for (const int nId : alle)
            EXPECT_EQ(pDialog->GetDlgItem(nId)->IsWindowVisible() != FALSE,
                      std::find(erwartet.begin(), erwartet.end(), nId) != erwartet.end())
                << "kind " << nArt << ", button " << nId;
        const CRect erster = Rechteck(*pDialog->GetDlgItem(erwartet.front()));
        for (std::size_t i = 1; i < erwartet.size(); ++i)
        {
            const CRect knopf = Rechteck(*pDialog->GetDlgItem(erwartet[i]));
            // Rows follow each other without a gap, except that the macro button is set off by
            // kAbstand. In the floor column, row 2 lies two button heights below the first.
            const int nLuecke = erwartet[i] == IDC_HOLZWAHL_MAKROS ? CHolzwahlDlg::kAbstand : 0;
            EXPECT_EQ(knopf.left, erster.left) << "kind " << nArt << ", row " << i;
            EXPECT_EQ(knopf.top, erster.top + static_cast<int>(i) * erster.Height() + nLuecke)
                << "kind " << nArt << ", row " << i;
        }
        const CRect dialog = Rechteck(*pDialog);
        // Two button heights are added to the rows. For the six floor buttons that makes eight
        // heights plus kAbstand, for the twelve roof buttons fourteen plus kAbstand.
        EXPECT_EQ(dialog.Height(),
                  erster.Height() * (static_cast<int>(erwartet.size()) + 2) + CHolzwahlDlg::kAbstand)
            << "kind " << nArt;
        // The cast cuts the fraction off: a button 75 pixels wide would give 93, not 93.75 rounded
        // up.
        EXPECT_EQ(dialog.Width(), static_cast<int>(erster.Width() * 1.25)) << "kind " << nArt;
        pDialog->DestroyWindow();
    }
}

TEST_F(UiHolzwahlDlg, AButtonHandsItsCommandToTheParentAndEndsTheDialog)
{
    // Each row holds input kind, button and the command id the parent must receive.
    for (const auto& [nArt, nKnopf, nBefehl] :
         {std::tuple{1, IDC_HOLZWAHL_SPARREN, 33060u}, std::tuple{2, IDC_HOLZWAHL_SCHWELLE, 33777u},
          std::tuple{4, IDC_HOLZWAHL_STICHBALKEN, 33844u}, std::tuple{4, IDC_HOLZWAHL_FREIES_HOLZ, 33372u}})
    {
        // The parent lives through all rows, so its record is emptied before each one. The
        // comparison with a one-element vector then also catches a command sent twice.
        m_Eltern.m_Befehle.clear();
        const std::unique_ptr<CHolzwahlDlg> pDialog = Oeffne(nArt);
        ClickButton(*pDialog, nKnopf);
        EXPECT_EQ(m_Eltern.m_Befehle, std::vector<UINT>{nBefehl}) << nKnopf;
        EXPECT_FALSE(pDialog->IsWindowVisible()) << nKnopf;
        pDialog->DestroyWindow();
    }
}

TEST_F(UiHolzwahlDlg, TimberMacrosNeedACarrierBodyAndAskBeforeTheyRun)
{
    {
        // Without a carrier body nothing happens and the dialog stays open.
        m_Umgebung.m_bTraegerKoerper = false;
        // The answer is set to yes on purpose: if the question did appear, its caption would be
        // recorded and the macros could run, and both checks below would notice.
        const CFrage frage(IDYES);
        const std::unique_ptr<CHolzwahlDlg> pDialog = Oeffne(2);
        ClickButton(*pDialog, IDC_HOLZWAHL_MAKROS);
        EXPECT_TRUE(pDialog->IsWindowVisible());
        EXPECT_TRUE(CFrage::s_Titel.empty());
        EXPECT_TRUE(m_Umgebung.m_Makros.empty());
        pDialog->DestroyWindow();
    }
    m_Umgebung.m_bTraegerKoerper = true;
    // A no leaves the record empty, a yes passes the kind on. Kind 3 arrives as 1, so the macros
    // see it as the roof kind whose buttons it shares.
    for (const auto& [nArt, nAntwort, erwartet] :
         {std::tuple{2, IDNO, std::vector<int>{}}, std::tuple{4, IDYES, std::vector<int>{4}},
          std::tuple{3, IDYES, std::vector<int>{1}}})
    {
        m_Umgebung.m_Makros.clear();
        // Declared before the dialog and so destroyed after it: the handler stays in place for as
        // long as the dialog exists.
        const CFrage frage(nAntwort);
        const std::unique_ptr<CHolzwahlDlg> pDialog = Oeffne(nArt);
        ClickButton(*pDialog, IDC_HOLZWAHL_MAKROS);
        EXPECT_FALSE(pDialog->IsWindowVisible()) << "closed before the question";
        EXPECT_EQ(CFrage::s_Titel, std::vector<CString>{"Execute timber macros"});
        EXPECT_EQ(m_Umgebung.m_Makros, erwartet) << "kind " << nArt;
        pDialog->DestroyWindow();
    }
}

TEST_F(UiHolzwahlDlg, TimberMacrosAreDisabledWhileTheInputIsEditedAndForLayeredWallsAndFloors)
{
    // Columns: input sheet open, construction, input kind, expected state. An open sheet disables
    // the button for kinds 1, 2 and 4 even with construction 1. Construction 2 disables it for
    // walls (2) and floors (4) but not for the roof (1). The last row shows that a wall is enabled
    // when neither reason applies.
    for (const auto& [bEingabeBlatt, nKonstruktion, nArt, bAn] :
         {std::tuple{true, 1, 1, false}, std::tuple{true, 1, 2, false}, std::tuple{true, 1, 4, false},
          std::tuple{false, 2, 1, true}, std::tuple{false, 2, 2, false}, std::tuple{false, 2, 4, false},
          std::tuple{false, 1, 2, true}})
    {
        m_Umgebung.m_bEingabeBlatt = bEingabeBlatt;
        m_Umgebung.m_nKonstruktionsart = nKonstruktion;
        const std::unique_ptr<CHolzwahlDlg> pDialog = Oeffne(nArt);
        EXPECT_EQ(pDialog->GetDlgItem(IDC_HOLZWAHL_MAKROS)->IsWindowEnabled() != FALSE, bAn)
            << bEingabeBlatt << " " << nKonstruktion << " " << nArt;
        pDialog->DestroyWindow();
    }
}

TEST_F(UiHolzwahlDlg, LapJointedPurlinsOnlyWithTheirLayer)
{
    // A new dialog is opened for each value, with the layer's state set beforehand, so the button
    // is judged as it stands right after opening.
    for (const bool bSchicht : {false, true})
    {
        m_Umgebung.m_bKoppelpfette = bSchicht;
        const std::unique_ptr<CHolzwahlDlg> pDialog = Oeffne(1);
        EXPECT_EQ(pDialog->GetDlgItem(IDC_HOLZWAHL_KOPPELPFETTE)->IsWindowEnabled() != FALSE, bSchicht);
        pDialog->DestroyWindow();
    }
}

TEST_F(UiHolzwahlDlg, PicturesInEveryLanguage)
{
    // Kind 1 gives the roof column, kind 2 the wall column. Each call of the lambda opens a new
    // dialog and passes on its ownership.
    PictureInEveryLanguage("holzwahl", [this] { return std::unique_ptr<CDialog>(Oeffne(1).release()); });
    PictureInEveryLanguage("holzwahl-wand", [this] { return std::unique_ptr<CDialog>(Oeffne(2).release()); });
}
} // namespace holzwahl_test
