// The settings sheets over a TAMROL.INI of their own: every page of a sheet opened, a value changed,
// the page left and the value read back from the profile; what is left stays stored when the sheet
// is cancelled; the change flags the active sheet hears; the refused reminder interval; the
// project's construction mode chosen once; pictures of each sheet in the three languages
// (ui-settings-<sheet>-<language>.png).
#include "core/ProgramExceptions.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/settings/DataChangedParam.h"
#include "dialogs/settings/PSKonstruktion.h"
#include "dialogs/settings/PropertyFensterMakro.h"
#include "dialogs/settings/PropertyHolzmacro.h"
#include "dialogs/settings/PropertyPfade.h"
#include "dialogs/settings/PropertyPfettenSparren.h"
#include "dialogs/settings/PropertyPovraySettings.h"
#include "dialogs/settings/PropertySchwelle.h"
#include "dialogs/settings/PropertyZeichnung.h"
#include "dialogs/settings/SettingsSheets.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "model/computation/PfostenTeilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/positions/Pfosten.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/timberframe/SchwellenMakro.h"
#include "model/timbermacro/PropertyWandHolzArt.h"
#include "platform/base/Profile.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/SettingsIds.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

#include <cstdio>
#include <map>
#include <memory>

namespace
{
// The pages of the general sheet that the tests turn to.
constexpr int kProfilMacroSeite = 4;
constexpr int kHolzmacroSeite = 5;
constexpr int kPovraySeite = 6;
constexpr int kPfadeSeite = 7;
// And of the project sheet.
constexpr int kZapfenSeite = 2;
constexpr int kFensterMakroSeite = 3;
constexpr int kSchalungSeite = 4;
constexpr int kBeschriftungSeite = 5;

// The frame as the pages meet it: the bars refreshed, the hints the active sheet hears, a project.
class CRecordingFrame : public CDialogFrame
{
public:
    // Install hands back the frame that was active until now. m_pPrevious is declared last, so the
    // counters, hints and paths are already initialised when this object becomes the frame that
    // the pages call.
    CRecordingFrame() : m_pPrevious(Install(this)) {}
    // Puts the earlier frame back, so these objects have to end in the reverse order of their
    // construction. Otherwise a frame that is already gone would become the active one again.
    ~CRecordingFrame() override { Install(m_pPrevious); }
    // A copy would hold the same m_pPrevious and reinstall it at its own end, while the first
    // object is still meant to be the active frame.
    CRecordingFrame(const CRecordingFrame&) = delete;
    CRecordingFrame& operator=(const CRecordingFrame&) = delete;

    void UpdateBars() override { ++m_nBars; }
    // Copies the flags out of the hint, so the log does not depend on how long the hint object
    // lives. A null hint or one of another class is logged as -1, which is how the timber text
    // page's hint appears: {kHintBeschriftung, -1}.
    void UpdateAktivesBlatt(LPARAM lHint, CObject* pHint) override
    {
        const auto* pParam = dynamic_cast<const CDataChangedParam*>(pHint);
        m_Hints.push_back({lHint, pParam ? pParam->m_nFlags : -1});
    }
    CBauvorhaben* GetBauvorhaben() const override { return m_pProjekt; }
    void VerwirfSchalungen() override { ++m_nSchalungenVerworfen; }
    // A kind that is not in the map gives an empty string, even when a separator is asked for.
    // With a separator the stored folder gets one closing backslash, so the map's folders have to
    // be entered without one.
    CString GetPfad(int nKind, BOOL bSeparator) const override
    {
        const auto it = m_Pfade.find(nKind);
        return it == m_Pfade.end() ? CString() : it->second + (bSeparator ? "\\" : "");
    }

    int m_nBars = 0;
    int m_nSchalungenVerworfen = 0;
    // One entry for each call, in call order: the hint number, then the flags or -1. Comparing the
    // whole vector therefore also catches a hint that was sent twice.
    std::vector<std::pair<LPARAM, int>> m_Hints;
    CBauvorhaben* m_pProjekt = nullptr;
    std::map<int, CString> m_Pfade;

private:
    CDialogFrame* m_pPrevious;
};

// The timber-frame subsystem as the timber-frame sheet sees it: one page of its own, the first
// timber-frame value, and a log of what the sheet asked of it.
class CRecordingTimberFrame : public ITimberFrameSettings
{
public:
    // Dereferences m_pSettings, so SetUp has to set it before a timber-frame sheet is opened. The
    // sheet gets a bare pointer; the page stays owned here and is replaced at the next call.
    void AddPages(CPropertySheet& sheet) override
    {
        m_pEigeneSeite = std::make_unique<CPropertySchwelle>(*m_pSettings);
        sheet.AddPage(m_pEigeneSeite.get());
    }
    // Plays the part of pages that change the first value when they store.
    // GetFirstTimberFrameValue gives m_nErsterWert before this call and m_nErsterWertNachher after
    // it, so with 0 and 3 the sheet sees a change and with 0 and 0 it sees none.
    void StorePages() override
    {
        m_Log += "store;";
        m_nErsterWert = m_nErsterWertNachher;
    }
    int GetFirstTimberFrameValue() const override { return m_nErsterWert; }
    void SetRecomputationFlags() override { m_Log += "recompute;"; }

    CGlobalSettings* m_pSettings = nullptr;
    std::unique_ptr<CPropertySchwelle> m_pEigeneSeite;
    int m_nErsterWert = 0;
    int m_nErsterWertNachher = 0;
    // The calls in their order, each ended by a semicolon, so that one string comparison checks
    // both which calls came and in what sequence.
    std::string m_Log;
};

// Holds what the settings sheets need around them: language, number format, a profile, the
// recording frame and the recording timber-frame subsystem. A test opens a sheet with one of the
// Open methods, changes controls, turns the page or presses a button, and then looks at the
// profile and the frame's log.
class UiSettingsSheets : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A skip inside the base SetUp returns normally to this method, so it has to be asked for
        // here before the rest is prepared.
        if (IsSkipped())
            return;
        m_Settings.m_Settings.ReadProfile();
        m_TimberFrame.m_pSettings = &m_Settings.m_Settings;
    }

    // The new sheet is built before the assignment destroys the one from the last call. References
    // to the earlier sheet and its pages are invalid from then on, which is why the tests take the
    // page anew after each opening. The callback counts how often the sheet hands over the pens.
    COptionPropertySheet& OpenGeneral()
    {
        m_pGeneral = std::make_unique<COptionPropertySheet>(nullptr, m_Settings.m_Settings, m_Stifte,
                                                            [this] { ++m_nStifteUebernommen; });
        m_pGeneral->Create();
        return *m_pGeneral;
    }
    // Replaces the project sheet of the last call in the same way as OpenGeneral, so a page
    // reference has to be fetched again after a second opening.
    COptionBVPropertySheet& OpenProject()
    {
        m_pProject = std::make_unique<COptionBVPropertySheet>(nullptr, m_Settings.m_Settings);
        m_pProject->Create();
        return *m_pProject;
    }
    // Hands the sheet the recording subsystem, which contributes the last page and logs what the
    // sheet asks of it.
    COptionPropertySheet_HRB& OpenTimberFrame()
    {
        m_pHrbSheet = std::make_unique<COptionPropertySheet_HRB>(nullptr, m_Settings.m_Settings, m_TimberFrame);
        m_pHrbSheet->Create();
        return *m_pHrbSheet;
    }
    // The macro page is the first page of the timber-frame sheet. The cast is to a reference, so a
    // page of another class throws std::bad_cast and does not go on as a null pointer.
    CPropertyHolzmacro& OpenTimberFrameMacro()
    {
        return dynamic_cast<CPropertyHolzmacro&>(*OpenTimberFrame().GetPage(0));
    }
    // Turns a page's tab control as a user would. SetCurSel alone moves the selection without
    // sending TCN_SELCHANGE, so the page would neither put away the old tab's values nor show the
    // new ones; the notification is therefore sent by hand. The ASSERT leaves this helper only,
    // not the calling test.
    static void TurnTo(CWnd& page, int nTabsId, int nTab)
    {
        auto* pTabs = dynamic_cast<CTabCtrl*>(page.GetDlgItem(nTabsId));
        ASSERT_NE(pTabs, nullptr);
        pTabs->SetCurSel(nTab);
        NMHDR header{pTabs->m_hWnd, static_cast<UINT_PTR>(nTabsId), TCN_SELCHANGE};
        page.SendMessage(WM_NOTIFY, static_cast<WPARAM>(nTabsId), reinterpret_cast<LPARAM>(&header));
    }
    // The old sheet is replaced first and its page second, so a sheet does not outlive the page it
    // points to. Keep this order when changing the method.
    CPropertySheet& OpenPlates()
    {
        m_pPlates = std::make_unique<CPropertySheet>("Plates");
        m_pSchwelle = std::make_unique<CPropertySchwelle>(m_Settings.m_Settings);
        m_pPlates->AddPage(m_pSchwelle.get());
        m_pPlates->Create();
        return *m_pPlates;
    }
    // Sets the check mark without a click notification. That is enough where the page reads the
    // button's state when it is left; where the page has to react at once, the tests use
    // ClickRadioButton.
    static void Check(CWnd& page, int nId, BOOL bCheck) { page.CheckDlgButton(nId, bCheck); }

    // Declared before the other members, so the English texts are loaded before the frame and the
    // sheets exist and are released after them.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFormatSettings m_Metres{kFormatMetres};
    SettingsFixture m_Settings;
    CRecordingFrame m_Frame;
    // The pen table asks this function for texts; an empty one for every id is enough here.
    CStiftTabelle m_Stifte{[](UINT) { return CString(); }};
    int m_nStifteUebernommen = 0;
    std::unique_ptr<COptionPropertySheet> m_pGeneral;
    std::unique_ptr<COptionBVPropertySheet> m_pProject;
    // Declared before m_pPlates, so it is destroyed after the sheet that holds a pointer to it.
    std::unique_ptr<CPropertySchwelle> m_pSchwelle;
    std::unique_ptr<CPropertySheet> m_pPlates;
    // Owns a page of the timber-frame sheet, so it stands before m_pHrbSheet and outlives it.
    CRecordingTimberFrame m_TimberFrame;
    std::unique_ptr<COptionPropertySheet_HRB> m_pHrbSheet;
};
} // namespace

// Opens the general sheet under three languages and checks the wording of the hint as well as its
// place, because texts of different length share one template position.
TEST_F(UiSettingsSheets, TheLanguageChoiceSaysThatItTakesEffectAtTheNextStart)
{
    // The first item is the part of the library name between "Sprache" and ".DLL": the empty one
    // gives Sprache.DLL, the German texts, and "E" gives SpracheE.DLL.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Wirkt ab dem nächsten Start."},
        {"E", "Takes effect at the next start."},
        {"I", "Ha effetto dal prossimo avvio."},
    };
    for (const auto& [language, text] : cases)
    {
        // Loaded over the fixture's English library and released at the end of the pass. The sheet
        // has to be opened after it, because its texts come from the library in force at that
        // moment.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        COptionPropertySheet& sheet = OpenGeneral();
        CPropertyPage& general = *sheet.GetActivePage();
        CWnd* pHinweis = general.GetDlgItem(IDC_ALLG_SPRACHE_HINWEIS);
        ASSERT_NE(pHinweis, nullptr) << language;
        CString shown;
        pHinweis->GetWindowText(shown);
        EXPECT_STREQ(shown, text) << language;
        // Under the last language, inside the page.
        CRect hinweis, sprache, seite;
        pHinweis->GetWindowRect(hinweis);
        general.GetDlgItem(IDC_ALLG_RUSSISCH)->GetWindowRect(sprache);
        general.GetWindowRect(seite);
        // All three rectangles are in screen coordinates and can be compared directly. Vertical
        // values grow downwards, so a top not smaller than the other's bottom means that the hint
        // lies below the last language button.
        EXPECT_GE(hinweis.top, sprache.bottom) << language;
        EXPECT_LE(hinweis.bottom, seite.bottom) << language;
        EXPECT_LE(hinweis.right, seite.right) << language;
        sheet.PressButton(IDCANCEL);
    }
}

// Follows one change through the whole sheet: leaving the first page stores it, Cancel does not
// take it back, a second settings object reads it from the file, and a second opening shows it.
TEST_F(UiSettingsSheets, GeneralSheetStoresEachPageWhenItIsLeftAndKeepsItAfterCancel)
{
    COptionPropertySheet& sheet = OpenGeneral();
    // The page numbers used by the tests, such as kProfilMacroSeite = 4 and kPfadeSeite = 7, are
    // positions in this order. A page inserted in the middle shifts them, and this check fails
    // first.
    ASSERT_EQ(sheet.GetPageCount(), 8)
        << "general, program, drawing, pens, profile macro, timber macro, render, paths";
    CPropertyPage& general = *sheet.GetActivePage();
    EXPECT_TRUE(general.IsDlgButtonChecked(IDC_ALLG_SCHIFTER_SCHRAEGE)) << "the profile's default";
    EXPECT_TRUE(general.IsDlgButtonChecked(IDC_ALLG_DEUTSCH));
    EXPECT_TRUE(general.IsDlgButtonChecked(IDC_ALLG_DRUCKERNAME));
    CString text;
    general.GetDlgItemText(IDC_ALLG_EINGABEFORMAT, text);
    EXPECT_STREQ(text, "m");
    general.GetDlgItemText(IDC_ALLG_ERINNERN_MINUTEN, text);
    EXPECT_STREQ(text, "30");

    ClickRadioButton(general, IDC_ALLG_RUSSISCH);
    ClickRadioButton(general, IDC_ALLG_SCHIFTER_WAAGERECHT);
    general.SetDlgItemText(IDC_ALLG_NACHKOMMA_LAENGE, "3");
    general.SetDlgItemText(IDC_ALLG_ERINNERN_MINUTEN, "15");
    // The row number is what is stored: the third row gives "2" under Eingabeformat. The page
    // reads the selection when it is left, so no notification is sent here.
    dynamic_cast<CComboBox*>(general.GetDlgItem(IDC_ALLG_EINGABEFORMAT))->SetCurSel(2);
    Check(general, IDC_ALLG_DRUCKERNAME, FALSE);
    // Leaving the page is what stores it. The checks below look at the profile while the sheet is
    // still open, before either button is pressed.
    ASSERT_TRUE(sheet.SetActivePage(1));
    ASSERT_NE(sheet.GetActivePage(), &general);

    EXPECT_EQ(m_Settings.Get("SPRACHE", "SPRACHE"), "R");
    // The horizontal jack rafter choice is the middle item, 2. It is read back below as
    // m_Grundeinstellung2_2.
    EXPECT_EQ(m_Settings.Get("Settings", "Grundeinstellung2"), "0,2,0");
    EXPECT_EQ(m_Settings.Get("Allgemein", "Zahl_Nachkomma"), "3");
    EXPECT_EQ(m_Settings.Get("Allgemein", "Eingabeformat"), "2");
    EXPECT_EQ(m_Settings.Get("Allgemein", "OriginalDruckerName"), "0");
    EXPECT_EQ(m_Settings.Get("Allgemein", "ErinnernSpeichern"), "1,15");
    EXPECT_EQ(m_Settings.m_Settings.m_Zahl_Nachkomma, 3);
    // Language, decimals, input format, printer name and reminder changed too, but just the jack
    // rafter setting reaches the active sheet, as one hint with one flag.
    EXPECT_EQ(m_Frame.m_Hints,
              (std::vector<std::pair<LPARAM, int>>{{8, CDataChangedParam::kSchifterAbbund}}));
    EXPECT_EQ(m_Frame.m_nBars, 1);

    // Cancel keeps what the first page stored when it was left.
    sheet.PressButton(IDCANCEL);
    EXPECT_EQ(m_Settings.Get("Settings", "Grundeinstellung2"), "0,2,0");
    EXPECT_EQ(m_nStifteUebernommen, 0) << "the pens page stores only on OK";
    // A separate object on the same file shows that the values are in the profile and not merely
    // in the memory of the settings the sheet worked on.
    CGlobalSettings reread(m_Settings.m_Folder / "TAMROL.INI");
    reread.ReadProfile();
    EXPECT_EQ(reread.m_Grundeinstellung2_2, 2);
    EXPECT_EQ(reread.m_ErinnernSpeichern_2, 15);

    // A new opening starts from the stored values; OK stores the page shown last.
    COptionPropertySheet& again = OpenGeneral();
    CPropertyPage& page = *again.GetActivePage();
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ALLG_RUSSISCH));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ALLG_SCHIFTER_WAAGERECHT));
    ASSERT_TRUE(again.SetActivePage(3)) << "the pens page";
    // The first sheet never showed the pens page and was cancelled, so the count was still 0. Here
    // the pens page is the one shown when OK is pressed, and the callback runs once.
    again.PressButton(IDOK);
    EXPECT_EQ(m_nStifteUebernommen, 1);
}

// Each case changes the first page, leaves it and compares the hints. Several changed settings are
// joined into one hint by their flags, while the bars are refreshed even when nothing changed.
TEST_F(UiSettingsSheets, GeneralPageTellsTheActiveSheetOnlyOfSettingsThatAffectDrawing)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(CWnd& page);
        int nFlags; // -1: no hint
    };
    const Case cases[] = {
        {"nothing", [](CWnd&) {}, -1},
        {"decimals only", [](CWnd& page) { page.SetDlgItemText(IDC_ALLG_NACHKOMMA_WINKEL, "5"); }, -1},
        {"jack rafter", [](CWnd& page) { ClickRadioButton(page, IDC_ALLG_SCHIFTER_IN_SCHRAEGE); },
         CDataChangedParam::kSchifterAbbund},
        {"intermediate measure", [](CWnd& page) { Check(page, IDC_ALLG_ZWISCHENMASS, TRUE); },
         CDataChangedParam::kZwischenmass},
        {"coordinates", [](CWnd& page) { ClickRadioButton(page, IDC_ALLG_RELATIV); },
         CDataChangedParam::kKoordinaten},
        {"dxf and coordinates",
         [](CWnd& page)
         {
             // The button is cleared, not set: the change counts because the profile's default has
             // it checked.
             Check(page, IDC_ALLG_DXF_LINIEN, FALSE);
             ClickRadioButton(page, IDC_ALLG_RELATIV);
         },
         CDataChangedParam::kKoordinaten | CDataChangedParam::kDxfMehrflaechen},
    };
    for (const Case& c : cases)
    {
        // The settings object and the frame are shared by all cases. Since the file was removed at
        // the end of the last pass, reading it again brings back the defaults, and the log and the
        // counter have to start empty too.
        m_Settings.m_Settings.ReadProfile();
        m_Frame.m_Hints.clear();
        m_Frame.m_nBars = 0;
        COptionPropertySheet& sheet = OpenGeneral();
        c.change(*sheet.GetActivePage());
        ASSERT_TRUE(sheet.SetActivePage(1)) << c.name;
        // Both branches name the vector type, since a conditional expression cannot deduce one
        // from bare braces. A negative nFlags means an empty list, not a hint with -1.
        const auto expected = c.nFlags < 0 ? std::vector<std::pair<LPARAM, int>>{}
                                           : std::vector<std::pair<LPARAM, int>>{{8, c.nFlags}};
        EXPECT_EQ(m_Frame.m_Hints, expected) << c.name;
        EXPECT_EQ(m_Frame.m_nBars, 1) << c.name << ": the bars are refreshed in any case";
        sheet.PressButton(IDCANCEL);
        // The next case starts from the profile's defaults.
        std::remove(m_Settings.m_Folder / "TAMROL.INI");
    }
}

// Reads each stored letter, checks which button it selects, and confirms with OK to see what is
// written back.
TEST_F(UiSettingsSheets, LanguageLettersOfTheProfile)
{
    // The empty letter is German. "X" belongs to no language and also falls to the German button.
    const std::pair<const char*, int> cases[] = {
        {"", IDC_ALLG_DEUTSCH},      {"E", IDC_ALLG_ENGLISCH}, {"F", IDC_ALLG_FRANZOESISCH},
        {"I", IDC_ALLG_ITALIENISCH}, {"R", IDC_ALLG_RUSSISCH}, {"X", IDC_ALLG_DEUTSCH},
    };
    for (const auto& [letter, nButton] : cases)
    {
        m_Settings.Put("SPRACHE", "SPRACHE", letter);
        COptionPropertySheet& sheet = OpenGeneral();
        EXPECT_TRUE(sheet.GetActivePage()->IsDlgButtonChecked(nButton)) << letter;
        sheet.PressButton(IDOK);
        const std::string stored = m_Settings.Get("SPRACHE", "SPRACHE");
        // The page writes the letter of the chosen button, not the text it once read. "X"
        // therefore comes back as the empty German letter, while "F" stays "F".
        EXPECT_EQ(stored, std::string(letter) == "X" ? "" : letter) << "written back by index";
    }
}

// The page refuses to be left while its interval is invalid. One text without a number, one zero
// and one negative value each have to give exactly one message box, with the first page still
// active and nothing stored.
TEST_F(UiSettingsSheets, ReminderIntervalBelowAMinuteOrNoNumberKeepsThePage)
{
    for (const char* interval : {"abc", "0", "-5"})
    {
        // A new collector in each pass, so the count of boxes starts at zero.
        CShownBoxes boxes;
        COptionPropertySheet& sheet = OpenGeneral();
        CPropertyPage* pGeneral = sheet.GetActivePage();
        pGeneral->SetDlgItemText(IDC_ALLG_ERINNERN_MINUTEN, interval);
        EXPECT_FALSE(sheet.SetActivePage(1)) << interval;
        EXPECT_EQ(sheet.GetActivePage(), pGeneral);
        EXPECT_EQ(boxes.m_Boxes.size(), 1u) << interval;
        // "<missing>" is what the fixture's Get gives for an entry that is not in the profile. It
        // tells "not written" apart from an empty or zero value.
        EXPECT_EQ(m_Settings.Get("Allgemein", "ErinnernSpeichern"), "<missing>") << "nothing stored";
        sheet.PressButton(IDCANCEL);
    }
}

// Starts from a stored value in which the items the page changes and those it has to carry through
// can be told apart.
TEST_F(UiSettingsSheets, ProgramPageStoresTheWorkEnvironmentAndRebuildsTheBars)
{
    // Seven items with a 0 in the fifth place among ones. The expected result "1,0,1,1,0,1,1"
    // differs in the second item alone, the status bar, so a fifth item that was lost or
    // overwritten would show.
    m_Settings.Put("Settings", "Arbeitsumgebung", "1,1,1,1,0,1,1");
    m_Settings.m_Settings.ReadProfile();
    COptionPropertySheet& sheet = OpenGeneral();
    ASSERT_TRUE(sheet.SetActivePage(1));
    // Leaving the first page has already refreshed the bars once. Without this reset the count
    // below would be 2.
    m_Frame.m_nBars = 0;
    CPropertyPage& page = *sheet.GetActivePage();
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_GRUND_STATUSLEISTE));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_GRUND_KLASSISCH));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_GRUND_KLEIN));
    Check(page, IDC_GRUND_STATUSLEISTE, FALSE);
    ClickRadioButton(page, IDC_GRUND_GROSS);
    ASSERT_TRUE(sheet.SetActivePage(2));
    EXPECT_EQ(m_Settings.Get("Settings", "Arbeitsumgebung"), "1,0,1,1,0,1,1") << "item 5 is not the page's";
    EXPECT_EQ(m_Settings.Get("Allgemein", "SymbSiz"), "1");
    EXPECT_EQ(m_Settings.Get("Allgemein", "DynaToolbars"), "0");
    EXPECT_EQ(m_Frame.m_nBars, 1) << "the bars are rebuilt at once";
    EXPECT_TRUE(m_Frame.m_Hints.empty());
    sheet.PressButton(IDCANCEL);
}

// Covers both sides of the page on one sheet: values that are stored silently, then values whose
// change is told in one joined hint.
TEST_F(UiSettingsSheets, DrawingPageStoresItsValuesAndTellsOnlyWhatChangesTheDrawing)
{
    m_Settings.Put("Settings", "Kehlbohlenrasterung", "0");
    // Two size codes in one entry. For the measures 0 selects the 45 button and 1 the 35 button;
    // for the timbers 2 selects the 25 button. Clicking 35 below therefore turns "0,2" into "1,2".
    m_Settings.Put("Settings", "Schriftgrößen", "0,2");
    m_Settings.m_Settings.ReadProfile();
    COptionPropertySheet& sheet = OpenGeneral();
    ASSERT_TRUE(sheet.SetActivePage(2));
    m_Frame.m_Hints.clear();
    CPropertyPage& page = *sheet.GetActivePage();
    CString text;
    page.GetDlgItemText(IDC_ZEICH_KEHLBOHLEN, text);
    // The fields show a decimal comma and four places, while the profile holds a point and six.
    // The raised grid appears as "0,0100" here and as "0.010000" in the file.
    EXPECT_STREQ(text.Trim(), "0,0100") << "raised to the smallest grid";
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ZEICH_MASS_45)) << "0 is the largest size";
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ZEICH_HOLZ_25));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ZEICH_VERDECKT_FARBE));

    // Only the user measures: stored, no hint.
    Check(page, IDC_ZEICH_DRAUF_KAMINE, FALSE);
    ClickRadioButton(page, IDC_ZEICH_MASS_35);
    ASSERT_TRUE(sheet.SetActivePage(3));
    // The chimney box is the fourth of five items; the others keep their ones.
    EXPECT_EQ(m_Settings.Get("Settings", "Draufmaß"), "1,1,1,0,1");
    EXPECT_EQ(m_Settings.Get("Settings", "Kehlbohlenrasterung"), "0.010000");
    EXPECT_EQ(m_Settings.Get("Settings", "Schriftgrößen"), "1,2");
    EXPECT_TRUE(m_Frame.m_Hints.empty());

    // Purlin measuring, hidden-line colour and notches: one hint with their flags.
    ASSERT_TRUE(sheet.SetActivePage(2));
    // The page object stays the same while the sheet is open, so the reference taken before
    // turning to page 3 is still good after coming back.
    ClickRadioButton(page, IDC_ZEICH_SENKRECHT);
    Check(page, IDC_ZEICH_VERDECKT_FARBE, FALSE);
    Check(page, IDC_ZEICH_KERVEN_IMMER, FALSE);
    // Stored as PrintGrid, but without a flag: the expected hint below names three changes
    // although four controls were altered.
    Check(page, IDC_ZEICH_RASTER_DRUCKEN, TRUE);
    sheet.PressButton(IDOK);
    EXPECT_EQ(m_Frame.m_Hints,
              (std::vector<std::pair<LPARAM, int>>{{8, CDataChangedParam::kPfettenMessung |
                                                           CDataChangedParam::kVerdeckteFarbe |
                                                           CDataChangedParam::kKervenImmer}}));
    EXPECT_EQ(m_Settings.Get("Settings", "Obholzvermassung"), "2");
    EXPECT_EQ(m_Settings.Get("Settings", "HiddenLine"), "0,0");
    EXPECT_EQ(m_Settings.Get("Allgemein", "KERVEN"), "0");
    EXPECT_EQ(m_Settings.Get("Raster", "PrintGrid"), "1");
}

// The path page differs from the other pages in writing as soon as a folder is taken, not when the
// page is left. The test therefore checks the file before Cancel and compares it again afterwards.
TEST_F(UiSettingsSheets, PathPageWritesAnExistingFolderToPfadeIniAtOnce)
{
    ScratchFolder scratch;
    // A file with just the section header, so that an entry found later must come from the page.
    scratch.Put("Programm/INITS/Pfade.ini", "[Pfade]\n");
    scratch.Put("Programm/Symbole/s.sym");
    scratch.Put("Eigene/Mixed Case/x.txt");
    CString root(scratch.Path().c_str());
    // The expected folders are compared as text with what the page shows and stores, so the root
    // has to use backslashes throughout.
    root.Replace('/', '\\');
    // The numbers are the kinds the page asks the frame for, not the rows of the list: the symbols
    // folder is kind 8 but stands in row 6. The other kinds give empty strings.
    m_Frame.m_Pfade = {
        {0, root + "\\Programm"}, {1, root + "\\Programm\\INITS"}, {8, root + "\\Programm\\Symbole"}};
    COptionPropertySheet& sheet = OpenGeneral();
    ASSERT_TRUE(sheet.SetActivePage(kPfadeSeite));
    auto& page = dynamic_cast<CPropertyPfade&>(*sheet.GetActivePage());
    auto* pNamen = dynamic_cast<CListBox*>(page.GetDlgItem(IDC_PFADE_NAMEN));
    auto* pOrdner = dynamic_cast<CListBox*>(page.GetDlgItem(IDC_PFADE_ORDNER));
    ASSERT_TRUE(pNamen && pOrdner);
    ASSERT_EQ(pOrdner->GetCount(), 13);
    CString text;
    pNamen->GetText(6, text);
    EXPECT_EQ(text, CString("Symbols"));
    pOrdner->GetText(6, text);
    EXPECT_EQ(text, root + "\\Programm\\Symbole");
    EXPECT_EQ(pOrdner->GetCurSel(), 0);

    CShownBoxes boxes;
    struct Case
    {
        CString folder;
        UINT nRefusal; // 0: taken
    };
    // 8088 answers a folder that does not exist. 8089 answers the program folder and its INITS
    // folder, the latter written here by way of Symbole\.. . The last folder lies outside the
    // program folder, exists and is taken.
    const Case cases[] = {
        {root + "\\Nirgends\\", 8088},
        {root + "\\Programm\\", 8089},
        {root + "\\Programm\\Symbole\\..\\INITS", 8089},
        {root + "\\Eigene\\Mixed Case\\", 0},
    };
    for (const Case& c : cases)
    {
        boxes.m_Boxes.clear();
        page.TakeFolder(c.folder);
        // Has to be an ASSERT, because the first box is read below and an empty list would be
        // accessed out of range.
        ASSERT_EQ(boxes.m_Boxes.size(), c.nRefusal ? 1u : 0u) << static_cast<LPCTSTR>(c.folder);
        if (c.nRefusal)
        {
            CString expected;
            // The message names the folder without its closing backslash: "...\Nirgends\" is shown
            // as "...\Nirgends". The case ending in INITS has no backslash, so nothing is cut off
            // there.
            expected.Format(LoadLanguageString(c.nRefusal),
                            static_cast<LPCTSTR>(
                                c.folder.Left(c.folder.GetLength() - (c.folder.Right(1) == "\\" ? 1 : 0))));
            EXPECT_EQ(boxes.m_Boxes[0].text, expected);
        }
    }
    // Taken after the accepted folder was written and before Cancel, as the state that must
    // survive closing the sheet.
    const std::string pfadeIni = scratch.Get("Programm/INITS/Pfade.ini");
    char stored[512] = {};
    GetPrivateProfileString("Pfade", "UserDaten", "", stored, sizeof stored,
                            (scratch / "Programm/INITS/Pfade.ini"));
    EXPECT_EQ(CString(stored), root + "\\Eigene\\Mixed Case") << "the letter case kept, no closing backslash";
    // Row 0 was selected when the folder was taken, so it is the row that belongs to UserDaten. It
    // shows the new folder and stays selected.
    pOrdner->GetText(0, text);
    EXPECT_EQ(text, root + "\\Eigene\\Mixed Case");
    EXPECT_EQ(pOrdner->GetCurSel(), 0);
    sheet.PressButton(IDCANCEL);
    EXPECT_EQ(scratch.Get("Programm/INITS/Pfade.ini"), pfadeIni) << "kept after Cancel";
    // The folders go with the scratch folder at the end of the test, while the frame lives on in
    // the fixture together with the sheet.
    m_Frame.m_Pfade.clear();
}

// Opens the project sheet without a project, so the construction mode is locked and the creation
// field shows a dash, and checks what becomes of a profile entry that mixes lengths and integers.
TEST_F(UiSettingsSheets, ProjectSheetWritesTheIntegersOfItsProfileValueAsZero)
{
    // The first and the sixth of the seven items are lengths, which the page shows and keeps. The
    // five sevens are integers without a field; OK writes them as 0, which gives
    // "3.000000,0,0,0,0,0.200000,0".
    m_Settings.Put("Settings", "Grundeinstellung", "3,7,7,7,7,0.2,7");
    m_Settings.m_Settings.ReadProfile();
    COptionBVPropertySheet& sheet = OpenProject();
    CPropertyPage& page = *sheet.GetActivePage();
    CString text;
    page.GetDlgItemText(IDC_BV_OEFFNUNG_WAND, text);
    EXPECT_STREQ(text.Trim(), "3,0000");
    page.GetDlgItemText(IDC_BV_ZUGABE_DOPPELZANGE, text);
    EXPECT_STREQ(text.Trim(), "0,2000");
    page.GetDlgItemText(IDC_BV_VERSION, text);
    EXPECT_STREQ(text, "Tamrol\nVersion 20.1.512 ");
    page.GetDlgItemText(IDC_BV_ERSTELLT, text);
    EXPECT_STREQ(text, "-") << "no project";
    EXPECT_FALSE(page.IsDlgButtonChecked(IDC_BV_MEHRSCHICHTIG));
    EXPECT_FALSE(page.GetDlgItem(IDC_BV_EINSCHICHTIG)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_BV_MEHRSCHICHTIG)->IsWindowEnabled());

    // Typed with a decimal comma, stored with a point as the second wall width. The first one,
    // 0.365, was not touched and keeps its value.
    page.SetDlgItemText(IDC_BV_INNENWAND, "0,175");
    sheet.PressButton(IDOK);
    EXPECT_EQ(m_Settings.Get("Settings", "Grundeinstellung"), "3.000000,0,0,0,0,0.200000,0");
    EXPECT_EQ(m_Settings.Get("Settings", "Mauerbreiten"), "0.365000,0.175000");
    EXPECT_TRUE(m_Frame.m_Hints.empty()) << "neither the opening areas nor the allowance changed";

    COptionBVPropertySheet& again = OpenProject();
    // The opening area, unlike the wall width changed before, has an effect on the drawing and so
    // gives a hint with its own flag.
    again.GetActivePage()->SetDlgItemText(IDC_BV_OEFFNUNG_BODEN, "0,75");
    again.PressButton(IDOK);
    EXPECT_EQ(m_Settings.Get("Settings", "AbzugsflächeBoden"), "0.750000");
    EXPECT_EQ(m_Frame.m_Hints,
              (std::vector<std::pair<LPARAM, int>>{{8, CDataChangedParam::kOeffnungsflaeche}}));
}

// This page sends hint 9 with a bit mask where the general page sends hint 8. Three openings check
// no change, a single bit, and two bits joined.
TEST_F(UiSettingsSheets, PurlinRafterPageTellsTheMaskOfWhatChanged)
{
    // The return type is written out because the lambda would otherwise try to return a copy of
    // the page. It uses EXPECT since ASSERT returns without a value and cannot stand in a function
    // that gives one. The hints are cleared after turning, so those of the first page do not
    // count.
    const auto open = [&]() -> CPropertyPage&
    {
        COptionBVPropertySheet& sheet = OpenProject();
        EXPECT_TRUE(sheet.SetActivePage(1));
        m_Frame.m_Hints.clear();
        return *sheet.GetActivePage();
    };
    // Unchanged: nothing stored is told.
    CPropertyPage& unchanged = open();
    EXPECT_TRUE(unchanged.IsDlgButtonChecked(IDC_PS_BEZUG_KEINE)) << "the default reference";
    EXPECT_TRUE(unchanged.IsDlgButtonChecked(IDC_PS_ORTGANG_EIN));
    m_pProject->PressButton(IDOK);
    EXPECT_TRUE(m_Frame.m_Hints.empty());
    // The default, no reference, is stored as 3; the outside reference chosen further down is
    // stored as 1.
    EXPECT_EQ(m_Settings.Get("FSWAND", "PfettenAnGiebelSchalter"), "3");

    // Only the valley purlins: hint 9 with their bit.
    open().SetDlgItemText(IDC_PS_KEHLEN, "0,25");
    m_pProject->PressButton(IDOK);
    EXPECT_EQ(m_Frame.m_Hints, (std::vector<std::pair<LPARAM, int>>{{9, 0x1000}}));
    EXPECT_EQ(m_Settings.Get("FSWAND", "PfettenAnKehlen"), "0.250000");

    // An apply bit and the reference: their bits; none of the first three references checked is 3.
    CPropertyPage& page = open();
    Check(page, IDC_PS_IW_LINKS_EIN, TRUE);
    ClickRadioButton(page, IDC_PS_BEZUG_AUSSEN);
    m_pProject->PressButton(IDOK);
    // The two changes arrive together as 0x8020 in one hint, not as two hints.
    EXPECT_EQ(m_Frame.m_Hints, (std::vector<std::pair<LPARAM, int>>{{9, 0x20 | 0x8000}}));
    EXPECT_EQ(m_Settings.Get("FSWAND", "FSWAND_IWlinks_einbauen"), "1");
    EXPECT_EQ(m_Settings.Get("FSWAND", "PfettenAnGiebelSchalter"), "1");
}

// Checks the limits of the roof pitch and the second column, which can be hidden while its fields
// still take part in storing.
TEST_F(UiSettingsSheets, ProfileMacroPageKeepsAPitchOutsideTheQuadrantAndStoresTheHiddenColumn)
{
    COptionPropertySheet& sheet = OpenGeneral();
    ASSERT_TRUE(sheet.SetActivePage(kProfilMacroSeite));
    CPropertyPage& page = *sheet.GetActivePage();
    CString text;
    page.GetDlgItemText(IDC_PM_ERWEITERT, text);
    EXPECT_EQ(text, CString("Extended >>"));
    EXPECT_FALSE(page.GetDlgItem(IDC_PM_PFETTE_BREITE)->IsWindowVisible()) << "the extended view is hidden";

    // The pitch has to lie strictly between 0 and 90 degrees. Both limits themselves are refused,
    // and 89.9 is accepted below.
    for (const char* refused : {"90", "0", "-5", "120"})
    {
        page.SetDlgItemText(IDC_PM_NEIGUNG, refused);
        EXPECT_FALSE(sheet.SetActivePage(0)) << refused;
        EXPECT_EQ(sheet.GetActivePage(), &page) << refused;
        EXPECT_EQ(m_Settings.Get("Settings", "Profilmakro"), "<missing>") << refused << ": nothing stored";
    }
    page.SetDlgItemText(IDC_PM_NEIGUNG, "89.9");
    // The field is hidden at this moment. Its value is stored all the same, as the sixth item,
    // 0.140000.
    page.SetDlgItemText(IDC_PM_PFETTE_BREITE, "0.14");
    ASSERT_TRUE(sheet.SetActivePage(0));
    // The first item is the state of the extended view, 0 for hidden, and the second is the pitch.
    EXPECT_EQ(m_Settings.Get("Settings", "Profilmakro"),
              "0,89.900000,0.700000,-0.418000,0.150000,0.140000,0.120000,0.050000");

    // The button shows the right-hand column and hides it again.
    ASSERT_TRUE(sheet.SetActivePage(kProfilMacroSeite));
    // The helper clicks a push button here. Each click switches the view and the button's text,
    // and the third one leaves the column open for the check after OK.
    ClickRadioButton(page, IDC_PM_ERWEITERT);
    page.GetDlgItemText(IDC_PM_ERWEITERT, text);
    EXPECT_EQ(text, CString("<< Extended"));
    EXPECT_TRUE(page.GetDlgItem(IDC_PM_PFETTE_BREITE)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(IDC_PM_PFETTE_GRUPPE)->IsWindowVisible());
    ClickRadioButton(page, IDC_PM_ERWEITERT);
    page.GetDlgItemText(IDC_PM_ERWEITERT, text);
    EXPECT_EQ(text, CString("Extended >>"));
    EXPECT_FALSE(page.GetDlgItem(IDC_PM_PFETTE_EINLASS)->IsWindowVisible());
    ClickRadioButton(page, IDC_PM_ERWEITERT);
    sheet.PressButton(IDOK);
    EXPECT_EQ(m_Settings.Get("Settings", "Profilmakro").substr(0, 2), "1,") << "the extended view is remembered";
}

// The cone is entered in degrees but kept in radians, and the second item of Zapfen2 is written as
// 0 whatever was stored before.
TEST_F(UiSettingsSheets, ConnectionPageStoresTheConeInRadiansAndTheRidgeGapWithItsZero)
{
    // The 7 in the second place is there to be replaced: the entry comes back as "0.010000,0".
    m_Settings.Put("Settings", "Zapfen2", "0.01,7");
    m_Settings.m_Settings.ReadProfile();
    COptionBVPropertySheet& sheet = OpenProject();
    ASSERT_TRUE(sheet.SetActivePage(kZapfenSeite));
    CPropertyPage& page = *sheet.GetActivePage();
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ZAP_MITTE));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ZAP_KERVE_0));
    CString text;
    page.GetDlgItemText(IDC_ZAP_SS_KONUS, text);
    EXPECT_EQ(text.Left(2), CString("10"));

    page.SetDlgItemText(IDC_ZAP_SS_KONUS, "15");
    page.SetDlgItemText(IDC_ZAP_FERSENTIEFE, "0.035");
    ClickRadioButton(page, IDC_ZAP_KERVE_2);
    ClickRadioButton(page, IDC_ZAP_FESTMASS);
    Check(page, IDC_ZAP_FIRSTBLATT_SEITE, TRUE);
    ASSERT_TRUE(sheet.SetActivePage(0));

    // Fifth item: 15 degrees times pi / 180 gives 0.261799.
    EXPECT_EQ(m_Settings.Get("Settings", "Schwalbenschwanz"),
              "0.045000,0.028000,0.020000,0.000000,0.261799,0.000000");
    // The last two items are the heel depth that was typed in, 0.035, and the number of the chosen
    // notch button, 2.
    EXPECT_EQ(m_Settings.Get("Settings", "Zapfen"), "0.040000,0.040000,1,0.040000,0.020000,0.035000,2");
    EXPECT_EQ(m_Settings.Get("Settings", "Zapfen2"), "0.010000,0");
    EXPECT_EQ(m_Settings.Get("Settings", "Zapfen3"), "0.014000,0.000000,0.010000");
    EXPECT_EQ(m_Settings.Get("Settings", "Bohrdurchmesser"), "0.014000,0.014000,0.014000");
    EXPECT_EQ(m_Settings.Get("Settings", "Kammtiefe"), "0.020000");
    EXPECT_EQ(m_Settings.Get("Settings", "Firstblattseite"), "1");
    sheet.PressButton(IDCANCEL);

    // A new sheet has to find its buttons from the stored codes, since the controls of the first
    // one are gone.
    COptionBVPropertySheet& again = OpenProject();
    ASSERT_TRUE(again.SetActivePage(kZapfenSeite));
    EXPECT_TRUE(again.GetActivePage()->IsDlgButtonChecked(IDC_ZAP_KERVE_2));
    EXPECT_TRUE(again.GetActivePage()->IsDlgButtonChecked(IDC_ZAP_FIRSTBLATT_SEITE));
    again.PressButton(IDCANCEL);
}

// The three planing buttons become two flags in the Schalung entry: none is 0,0, the overhang 0,1
// and the entire roof 1,0. Planing and its allowances leave the boarding alone, while the boarding
// values make the frame discard it.
TEST_F(UiSettingsSheets, BoardingPageStoresThePlaningModeAsTwoFlagsAndResetsBoardingOnlyForItsValues)
{
    struct Case
    {
        const char* name;
        void (*change)(CWnd& page);
        // The expected Schalung entry: two planing flags, the inside reference, then two
        // allowances.
        const char* schalung;
        const char* hobeln;
        int nVerworfen;
    };
    // The shutter boards are the case to note: the boarding is discarded although neither of the
    // two compared entries changes.
    const Case cases[] = {
        {"nothing", [](CWnd&) {}, "0,0,0,0.100000,0.100000", "0.000000,0.000000", 0},
        {"purlin allowance only", [](CWnd& page) { page.SetDlgItemText(IDC_SCH_HOBELN_PFETTEN, "0.005"); },
         "0,0,0,0.100000,0.100000", "0.005000,0.000000", 0},
        {"plane the overhang", [](CWnd& page) { ClickRadioButton(page, IDC_SCH_HOBELN_UEBERSTAND); },
         "0,1,0,0.100000,0.100000", "0.000000,0.000000", 0},
        {"plane the entire roof", [](CWnd& page) { ClickRadioButton(page, IDC_SCH_HOBELN_GANZ); },
         "1,0,0,0.100000,0.100000", "0.000000,0.000000", 0},
        {"gable allowance", [](CWnd& page) { page.SetDlgItemText(IDC_SCH_ZUGABE_GIEBEL, "0.2"); },
         "0,0,0,0.200000,0.100000", "0.000000,0.000000", 1},
        {"shutter boards", [](CWnd& page) { Check(page, IDC_SCH_SCHALBRETTER, TRUE); },
         "0,0,0,0.100000,0.100000", "0.000000,0.000000", 1},
        {"reference inside", [](CWnd& page) { Check(page, IDC_SCH_BEZUG_INNEN, TRUE); },
         "0,0,1,0.100000,0.100000", "0.000000,0.000000", 1},
    };
    for (const Case& c : cases)
    {
        // Without the file, ReadProfile gives the defaults again, so the changes of one case do
        // not reach the next through the shared settings.
        std::remove(m_Settings.m_Folder / "TAMROL.INI");
        m_Settings.m_Settings.ReadProfile();
        m_Frame.m_nSchalungenVerworfen = 0;
        COptionBVPropertySheet& sheet = OpenProject();
        ASSERT_TRUE(sheet.SetActivePage(kSchalungSeite)) << c.name;
        EXPECT_TRUE(sheet.GetActivePage()->IsDlgButtonChecked(IDC_SCH_HOBELN_NICHT)) << c.name;
        c.change(*sheet.GetActivePage());
        ASSERT_TRUE(sheet.SetActivePage(0)) << c.name;
        EXPECT_EQ(m_Settings.Get("Settings", "Schalung"), c.schalung) << c.name;
        EXPECT_EQ(m_Settings.Get("Settings", "Hobeln"), c.hobeln) << c.name;
        EXPECT_EQ(m_Frame.m_nSchalungenVerworfen, c.nVerworfen) << c.name;
        sheet.PressButton(IDCANCEL);
    }

    // A stored mode comes back: the first flag wins over the second.
    m_Settings.Put("Settings", "Schalung", "1,1,0,0.1,0.1");
    m_Settings.m_Settings.ReadProfile();
    COptionBVPropertySheet& sheet = OpenProject();
    ASSERT_TRUE(sheet.SetActivePage(kSchalungSeite));
    // Both flags are set in the stored entry, a state that the three buttons themselves do not
    // produce. The entire roof is then chosen and the overhang left unchecked.
    EXPECT_TRUE(sheet.GetActivePage()->IsDlgButtonChecked(IDC_SCH_HOBELN_GANZ));
    EXPECT_FALSE(sheet.GetActivePage()->IsDlgButtonChecked(IDC_SCH_HOBELN_UEBERSTAND));
    sheet.PressButton(IDCANCEL);
}

// Two stored entries with a flaw each: the first has seven items where the page writes eight, the
// second holds a position for which there is no button. The page has to complete the first and
// carry the second through.
TEST_F(UiSettingsSheets, TimberTextPageWritesEightItemsAndTellsTheActiveSheet)
{
    // The seventh item is the position, 2 for the button "auf Anfang". The missing eighth, the raw
    // length, is read as not set and written as 0.
    m_Settings.Put("Settings", "Maschinenbeschriftung", "1,1,0,0,0,0,2");
    m_Settings.Put("Settings", "Sparrenbeschriftung", "0,0,1,0,0,1,7,1");
    m_Settings.m_Settings.ReadProfile();
    COptionBVPropertySheet& sheet = OpenProject();
    ASSERT_TRUE(sheet.SetActivePage(kBeschriftungSeite));
    CPropertyPage& page = *sheet.GetActivePage();
    EXPECT_FALSE(page.IsDlgButtonChecked(IDC_SB_MASCH_ROHLAENGE)) << "the missing eighth item";
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_SB_MASCH_AUF_ANFANG));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_SB_OBEN_ROHLAENGE));
    for (int nId : {IDC_SB_OBEN_NEBEN_MITTE, IDC_SB_OBEN_AUF_ANFANG, IDC_SB_OBEN_AUF_MITTE})
        EXPECT_FALSE(page.IsDlgButtonChecked(nId)) << "position 7 checks none of its buttons: " << nId;

    // Together with the next click this changes the sixth item from 0 to 1 and the position from 2
    // to 3, which gives "1,1,0,0,0,1,3,0".
    Check(page, IDC_SB_MASCH_ANRISS_OBEN, TRUE);
    ClickRadioButton(page, IDC_SB_MASCH_AUF_MITTE);
    m_Frame.m_Hints.clear();
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(m_Settings.Get("Settings", "Maschinenbeschriftung"), "1,1,0,0,0,1,3,0");
    EXPECT_EQ(m_Settings.Get("Settings", "Sparrenbeschriftung"), "0,0,1,0,0,1,7,1")
        << "with no button of its group chosen the stored position stays";
    // The -1 shows that this hint comes without a CDataChangedParam; the hint number alone tells
    // what changed.
    EXPECT_EQ(m_Frame.m_Hints, (std::vector<std::pair<LPARAM, int>>{{CDataChangedParam::kHintBeschriftung, -1}}));
    sheet.PressButton(IDCANCEL);
}

// The kinds share one set of controls, so turning a tab must first move the shown values into the
// old kind and then load the new one. The test looks at the page's values after the turn and at
// the profile after the page is left.
TEST_F(UiSettingsSheets, WindowMacroPageKeepsEachKindsValuesAcrossTabsAndStoresTheCodes)
{
    COptionBVPropertySheet& sheet = OpenProject();
    ASSERT_TRUE(sheet.SetActivePage(kFensterMakroSeite));
    auto& page = dynamic_cast<CPropertyFensterMakro&>(*sheet.GetActivePage());
    CString text;
    page.GetDlgItemText(IDC_FM_TEXT_1, text);
    EXPECT_EQ(text, CString("Door Lintel width"));
    EXPECT_FALSE(page.GetDlgItem(IDC_FM_WERT_4)->IsWindowVisible()) << "the door has no railing";
    EXPECT_FALSE(page.GetDlgItem(IDC_FM_FUTTER_ART_1)->IsWindowEnabled()) << "no project is open";

    ClickRadioButton(page, IDC_FM_FUTTER_RECHTS);
    page.SetDlgItemText(IDC_FM_WERT_1, "0.2");
    const auto turnTo = [&](int nArt)
    {
        auto* pTabs = dynamic_cast<CTabCtrl*>(page.GetDlgItem(IDC_FM_ARTEN));
        ASSERT_NE(pTabs, nullptr);
        // The selection call sends no notification of its own, so the page learns of the new tab
        // from the message below.
        pTabs->SetCurSel(nArt);
        NMHDR header{pTabs->m_hWnd, IDC_FM_ARTEN, TCN_SELCHANGE};
        page.SendMessage(WM_NOTIFY, IDC_FM_ARTEN, reinterpret_cast<LPARAM>(&header));
    };
    turnTo(CPropertyFensterMakro::kDachfenster);
    // The first field of the door is value 4, counted from zero, and the shim position is value 9.
    // Both were entered on the door tab, so they must be there once the roof window is shown.
    EXPECT_DOUBLE_EQ(page.GetWerte(CPropertyFensterMakro::kTuer).GetWert(4), 0.2);
    EXPECT_EQ(page.GetWerte(CPropertyFensterMakro::kTuer).GetWert(9), 3.0) << "shim \"Right\"";

    // The roof window from its default text.
    page.GetDlgItemText(IDC_FM_TEXT_1, text);
    // The same control as the door's lintel width above, now with the label of the other kind.
    EXPECT_EQ(text, CString("Trimmer width"));
    page.GetDlgItemText(IDC_FM_WERT_1, text);
    EXPECT_EQ(text, CString("0,0800"));
    page.GetDlgItemText(IDC_FM_WERT_2, text);
    EXPECT_EQ(text, CString("0,1600"));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_FM_ANSCHLUSS_STUMPF));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_FM_FUTTER_BEIDE));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_FM_STIEL_BEIDE));
    EXPECT_TRUE(page.GetDlgItem(IDC_FM_WERT_6)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_FM_STIEL_BREITE)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_FM_STIEL_PFOSTEN)->IsWindowEnabled());

    ASSERT_TRUE(sheet.SetActivePage(0));
    const std::string tuer = m_Settings.Get("Settings", "Türmakro");
    // Four items of nine characters each, with their commas, make 36; the last two characters
    // begin the fifth item, value 4, which holds the 0.2 typed in.
    EXPECT_EQ(tuer.substr(0, 38), "0.160000,0.080000,0.000000,0.000000,0.") << tuer;
    EXPECT_NE(tuer.find(",0.200000,"), std::string::npos) << tuer;
    EXPECT_NE(tuer.find(",0,3,"), std::string::npos) << "shim position \"Right\" is 3: " << tuer;
    sheet.PressButton(IDCANCEL);

    COptionBVPropertySheet& again = OpenProject();
    ASSERT_TRUE(again.SetActivePage(kFensterMakroSeite));
    EXPECT_TRUE(again.GetActivePage()->IsDlgButtonChecked(IDC_FM_FUTTER_RECHTS));
    again.PressButton(IDCANCEL);
}

// The roof variant: one tab per kind over one set of controls; a tab's values stay with its kind
// when another tab is chosen, and the settings change only when the sheet is confirmed.
TEST_F(UiSettingsSheets, TimberMacroPageKeepsEachKindsValuesAndStoresThemAfterOk)
{
    // Leaving this page does not write to the profile, unlike most pages of the sheet. The values
    // wait in the page until OK, and StoreSettings then writes them.
    COptionPropertySheet& sheet = OpenGeneral();
    ASSERT_TRUE(sheet.SetActivePage(kHolzmacroSeite));
    auto& page = dynamic_cast<CPropertyHolzmacro&>(*sheet.GetActivePage());
    ASSERT_EQ(page.GetArtCount(), 15);
    EXPECT_EQ(page.GetHelpId(), static_cast<UINT>(IDD_PROP_HOLZMACRO))
        << "the roof variant keeps its template's help";
    EXPECT_EQ(CPropertyProfilMacro(m_Settings.m_Settings).GetHelpId(), 30748U);
    EXPECT_EQ(dynamic_cast<CTabCtrl*>(page.GetDlgItem(IDC_HM_ARTEN))->GetItemCount(), 15);
    EXPECT_EQ(DialogItemText(page, IDC_HM_AKTIVIEREN), CString("Activate"));
    EXPECT_EQ(DialogItemText(page, IDC_HM_LABEL_L1), CString("Rafter width:"));
    EXPECT_EQ(DialogItemText(page, IDC_HM_LABEL_L3), CString("Rafter distance:"));
    EXPECT_EQ(DialogItemText(page, IDC_HM_WERT_L3), CString("0,7000"));
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_WERT_L4)->IsWindowVisible()) << "the rafters have no fourth value";
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_LABEL_R1)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_ANSCHLUSS_0)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_NIVELLIER)->IsWindowVisible()) << "no levelling plate in roof mode";
    EXPECT_TRUE(page.GetDlgItem(IDC_HM_MATERIAL_KNOPF)->IsWindowVisible());

    page.SetDlgItemText(IDC_HM_WERT_L3, "0,8");
    // Turning away from the rafters moves the 0,8 from the field into kind 0, which the next line
    // reads. Kind numbers and tab numbers are the same.
    TurnTo(page, IDC_HM_ARTEN, 13); // joists
    EXPECT_DOUBLE_EQ(dynamic_cast<CPropertySparren&>(*page.GetArt(0)).m_dAbstand, 0.8);
    EXPECT_EQ(DialogItemText(page, IDC_HM_LABEL_L1), CString("Joist width"));
    EXPECT_TRUE(page.GetDlgItem(IDC_HM_ANSCHLUSS_5)->IsWindowVisible()) << "joists show their connection";
    // The choice stays in the controls until the next turn, so it is checked on kind 13 after the
    // outer studs are opened.
    ClickRadioButton(page, IDC_HM_ANSCHLUSS_2);
    TurnTo(page, IDC_HM_ARTEN, 6); // outer studs
    EXPECT_EQ(dynamic_cast<CPropertyBalken&>(*page.GetArt(13)).m_nAnschluss, 2);
    EXPECT_EQ(DialogItemText(page, IDC_HM_TEILUNG_2), CString("Hip division"));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_HM_TEILUNG_1)) << "stored division 1, symmetric";
    EXPECT_TRUE(page.GetDlgItem(IDC_HM_CHECK_2)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_CHECK_3)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_START_0)->IsWindowVisible())
        << "the division start is timber-frame only";
    Check(page, IDC_HM_START, TRUE);

    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(m_Settings.Get("Settings", "Holzmakro"), "<missing>") << "nothing is stored before OK";
    sheet.PressButton(IDOK);
    // Called by the test after OK, because pressing the button only confirms the page. The
    // distance 0.8 typed on the first tab appears as the fourth item.
    sheet.StoreSettings();
    EXPECT_EQ(m_Settings.Get("Settings", "Holzmakro").substr(0, 34), "1,0.100000,0.180000,0.800000,1,0.1");
    EXPECT_EQ(m_Settings.Get("Settings", "Holzanschlüsse").substr(0, 4), "0, 2");
    EXPECT_EQ(m_Settings.Get("Settings", "Holzmakroaktiv"), "1");
}

// The timber-frame variant: studs with the stored hip division show the second radio and store it as
// code 4; the plates show the levelling plate and their oblique head plates.
TEST_F(UiSettingsSheets, TimberFrameMacroPageMapsTheStudDivision)
{
    // The entry holds two groups of seven items. The division is the fourth item of a group, 2 in
    // the first one and 4 in the second.
    m_Settings.Put("Settings", "HRB_Pfosten", "1,0,0,2,0.14,0.06,0.625,1,0,0,4,0.14,0.06,0.625");
    m_Settings.m_Settings.ReadProfile();
    CPropertyHolzmacro& page = OpenTimberFrameMacro();
    // Six kinds here against fifteen in the roof variant: the same page class builds its tabs and
    // visible controls from the mode it is opened in.
    ASSERT_EQ(page.GetArtCount(), 6);
    EXPECT_EQ(page.GetHelpId(), 1181759U);
    EXPECT_TRUE(page.GetDlgItem(IDC_HM_NIVELLIER_KNOPF)->IsWindowVisible());
    EXPECT_EQ(DialogItemText(page, IDC_HM_LABEL_L3), CString("1st oblique head plate strength"));
    EXPECT_EQ(DialogItemText(page, IDC_HM_CHECK_7), CString("Mortise stud into oblique head plate"));
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_WERT_L4)->IsWindowVisible());
    TurnTo(page, IDC_HM_ARTEN, 1);
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_NIVELLIER_KNOPF)->IsWindowVisible());
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_HM_TEILUNG_2));
    EXPECT_EQ(DialogItemText(page, IDC_HM_TEILUNG_2), CString("Fixed division, rem. area right"));
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_TEILUNG_5)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(IDC_HM_START_ABSTAND)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(IDC_HM_WERT_L2)->IsWindowEnabled()) << "the stud distance is always enabled";
    m_pHrbSheet->PressButton(IDOK);
    page.StoreSettings();
    // The stored 2 was shown as the second radio and is written as 4, although the test changed
    // nothing on the tab.
    EXPECT_EQ(m_Settings.Get("Settings", "HRB_Pfosten").substr(0, 8), "1,0,0,4,");
}

// The timber-frame sheet: the timber-frame macro page, the plate joints, then the timber-frame
// subsystem's own pages. After OK the macro page stores before the other pages, and only a change of
// the first timber-frame value asks for recomputation.
TEST_F(UiSettingsSheets, TimberFrameSheetStoresItsPagesAndAsksForRecomputationOnlyWhenTheFirstValueChanged)
{
    // Opened once to check its make-up; the loop below opens new sheets for storing.
    COptionPropertySheet_HRB& sheet = OpenTimberFrame();
    CString caption;
    sheet.GetWindowText(caption);
    EXPECT_EQ(caption, CString("TF Settings"));
    ASSERT_EQ(sheet.GetPageCount(), 3);
    auto& macro = dynamic_cast<CPropertyHolzmacro&>(*sheet.GetPage(0));
    EXPECT_TRUE(macro.IsTimberFrameMode());
    EXPECT_EQ(macro.GetHelpId(), 1181759U);
    EXPECT_NE(dynamic_cast<CPropertySchwelle*>(sheet.GetPage(1)), nullptr);
    // The very page object that the subsystem added, compared by address, so a page of the same
    // class made by the sheet would not pass.
    EXPECT_EQ(sheet.GetPage(2), m_TimberFrame.m_pEigeneSeite.get());

    struct SCase
    {
        int nNachher;
        const char* pszLog;
    };
    // The first value starts at 0 in both passes. Staying at 0 logs the storing alone; becoming 3
    // adds the request to recompute, after the pages were stored.
    for (const SCase& c : {SCase{0, "store;"}, SCase{3, "store;recompute;"}})
    {
        COptionPropertySheet_HRB& again = OpenTimberFrame();
        m_TimberFrame.m_Log.clear();
        // StorePages leaves its new value behind, so the starting value is set again in each pass.
        m_TimberFrame.m_nErsterWert = 0;
        m_TimberFrame.m_nErsterWertNachher = c.nNachher;
        again.PressButton(IDOK);
        again.StoreSettings(0);
        EXPECT_EQ(m_TimberFrame.m_Log, c.pszLog);
    }
}

// The wall-construction variant: its tabs come from the walls, not from the settings.
TEST_F(UiSettingsSheets, WallConstructionMacroPageShowsTheWallsOwnPlatesAndStuds)
{
    CSchwellenMakro makro;
    // Six different strengths, so a field bound to the wrong one shows at once. The fields checked
    // below show the fourth, 0.09, and the sixth, 0.11.
    makro.m_dStaerke = {0.06, 0.07, 0.08, 0.09, 0.10, 0.11};
    const CRefPointer<CPfostenTeilung> pTeilung(new CPfostenTeilung);
    pTeilung->SetMuster(CRefPointer<CPfosten>(new CPfosten));
    pTeilung->GetMuster()->SetStaerke(0.1);
    pTeilung->SetAbstand(0.5);
    // The plates and the studs of one side. The outer side has no stud distribution and gets no
    // stud tab, hence three kinds and not four.
    const CPropertyHolzmacro::SWand aussen{&makro, nullptr};
    const CPropertyHolzmacro::SWand innen{&makro, pTeilung};
    CPropertySheet sheet("Construction");
    CPropertyHolzmacro page(m_Settings.m_Settings, &aussen, &innen);
    sheet.AddPage(&page);
    sheet.Create();
    ASSERT_EQ(page.GetArtCount(), 3) << "outer plates, inner plates, inner studs";
    EXPECT_EQ(page.GetCaption(), CString("Construction layer"));
    EXPECT_EQ(page.GetHelpId(), 1181759U);
    EXPECT_EQ(page.FindPfostenAussen(), nullptr);
    ASSERT_NE(page.FindPfostenInnen(), nullptr);
    EXPECT_EQ(page.FindSchwellenInnen(), page.GetArt(1));
    EXPECT_EQ(DialogItemText(page, IDC_HM_WERT_R2), CString("0,0900")) << "the 2nd head plate's strength";
    EXPECT_EQ(DialogItemText(page, IDC_HM_WERT_R3), CString("0,1100"))
        << "the 2nd oblique head plate's strength";
    EXPECT_FALSE(page.GetDlgItem(IDC_HM_NIVELLIER)->IsWindowVisible());
    page.SetDlgItemText(IDC_HM_WERT_R2, "0,12");
    // The turn moves the 0,12 into the outer plates of the page, where it is read two lines below.
    TurnTo(page, IDC_HM_ARTEN, 2);
    EXPECT_EQ(DialogItemText(page, IDC_HM_WERT_L1), CString("0,1000"));
    EXPECT_DOUBLE_EQ(page.FindSchwellenAussen()->m_dRaehm2Staerke, 0.12);
    sheet.PressButton(IDOK);
    page.StoreSettings();
    EXPECT_EQ(m_Settings.Get("Settings", "HRB_Schwellen"), "<missing>") << "the walls take the values back";
}

// A timber-frame wall of the construction-layer sheet: its side, its own plate macro and stud
// distribution when it has them, and a log of what the sheet did to it.
class CTestWand : public IKonstruktionsWand
{
public:
    // The distribution is filled even when bTeilung is false; the flag decides only whether the
    // getter hands it out. The member initialiser has created it before this body runs.
    CTestWand(bool bInnen, bool bMakro, bool bTeilung) : m_bInnen(bInnen), m_bMakro(bMakro), m_bTeilung(bTeilung)
    {
        m_pTeilung->SetMuster(CRefPointer<CPfosten>(new CPfosten));
        m_pTeilung->GetMuster()->SetStaerke(0.1);
        m_pTeilung->SetAbstand(0.5);
    }
    bool IsInnenWand() const override { return m_bInnen; }
    // Null stands for a wall without a plate macro, the case that makes StoreWalls throw.
    CSchwellenMakro* GetSchwellenMakro() override { return m_bMakro ? &m_Makro : nullptr; }
    CPfostenTeilung* GetPfostenTeilung() override
    {
        // The cast turns the smart pointer into a bare one, the type this method returns. The wall
        // keeps its own reference, so the pointer is good as long as the wall lives.
        return m_bTeilung ? static_cast<CPfostenTeilung*>(m_pTeilung) : nullptr;
    }
    void Konstruieren() override { m_Log += "construct;"; }
    void SetGeschossNeuBerechnen() override { m_Log += "storey;"; }

    bool m_bInnen, m_bMakro, m_bTeilung;
    CSchwellenMakro m_Makro;
    CRefPointer<CPfostenTeilung> m_pTeilung{new CPfostenTeilung};
    std::string m_Log;
};

// Two inner walls: no outer tabs, no start switch, and after OK both take the same plates and the
// division kind of the page (radio plus one, the last radio kind 0), are constructed and their
// storeys marked.
TEST_F(UiSettingsSheets, ConstructionLayerSheetGivesEveryWallItsSidesPlatesAndStuds)
{
    struct SCase
    {
        int nRadio;
        int nArt;
    };
    // The second radio gives 2 + 1 = 3. The last one, number 4, does not give 5 but kind 0.
    for (const SCase& c : {SCase{IDC_HM_TEILUNG_2, 3}, SCase{IDC_HM_TEILUNG_4, 0}})
    {
        CTestWand erste(true, true, true), zweite(true, true, true);
        // The second wall starts with a kind that neither case expects, so an equal result shows
        // that the page's choice was written to it.
        zweite.m_pTeilung->SetArt(4);
        // The null entry between the walls has to be passed over. The walls are declared before
        // the sheet and so outlive it, since it holds only their addresses.
        CPSKonstruktion sheet(nullptr, m_Settings.m_Settings, {&erste, nullptr, &zweite});
        sheet.Create();
        CString caption;
        sheet.GetWindowText(caption);
        EXPECT_EQ(caption, CString("Construction layer"));
        CPropertyHolzmacro& page = sheet.GetPage();
        EXPECT_EQ(page.FindSchwellenAussen(), nullptr);
        ASSERT_EQ(page.GetArtCount(), 2) << "inner plates, inner studs";
        for (int nId : {IDC_HM_START, IDC_HM_AKTIVIEREN, IDC_HM_GRUPPE})
            EXPECT_FALSE(page.GetDlgItem(nId)->IsWindowVisible()) << nId;
        page.SetDlgItemText(IDC_HM_WERT_R2, "0,12");
        TurnTo(page, IDC_HM_ARTEN, 1);
        ClickRadioButton(page, c.nRadio);
        sheet.PressButton(IDOK);
        sheet.StoreWalls();
        for (CTestWand* pWand : {&erste, &zweite})
        {
            EXPECT_EQ(pWand->m_Makro.m_nAktiv, 1);
            EXPECT_DOUBLE_EQ(pWand->m_Makro.m_dStaerke[CSchwellenMakro::kRaehm2], 0.12);
            EXPECT_EQ(pWand->m_pTeilung->GetArt(), c.nArt);
            EXPECT_DOUBLE_EQ(pWand->m_pTeilung->GetAbstand(), 0.5);
            // Each wall is constructed first and its storey marked afterwards, and both happen
            // once.
            EXPECT_EQ(pWand->m_Log, "construct;storey;");
        }
    }
}

// A wall without a plate macro ends the loop with the null-reference error; the walls before it keep
// their changes, the walls after it are left alone.
TEST_F(UiSettingsSheets, ConstructionLayerSheetStopsAtAWallWithoutPlateMacro)
{
    CTestWand aussen(false, true, false), ohneMakro(false, false, false), innen(true, true, true);
    CPSKonstruktion sheet(nullptr, m_Settings.m_Settings, {&aussen, &ohneMakro, &innen});
    sheet.Create();
    // The second outer wall could not supply studs either; the tab is missing because the first
    // wall of the side has none.
    EXPECT_EQ(sheet.GetPage().FindPfostenAussen(), nullptr) << "the first outer wall has no studs";
    sheet.PressButton(IDOK);
    // OK alone does not touch the walls. StoreWalls goes through them in list order, so the outer
    // wall is finished when the second one raises the error, and the inner wall, complete in
    // itself, is not reached.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { sheet.StoreWalls(); }));
    EXPECT_EQ(aussen.m_Log, "construct;storey;");
    EXPECT_EQ(aussen.m_Makro.m_nAktiv, 1);
    EXPECT_EQ(ohneMakro.m_Log, "");
    EXPECT_EQ(innen.m_Log, "");
}

// Shows what the page makes of file names and background codes it finds in the profile, what it
// writes when it is left, and that the wall preview follows the list box.
TEST_F(UiSettingsSheets, RenderPageMatchesFileNamesExactlyAndStoresTheBackgroundAsItsValue)
{
    struct Case
    {
        const char* name;
        const char* pfannenbild; // null: none in the profile
        const char* hintergrund;
        int nDachZeile;
        int nHintergrund;
    };
    // The file name in capitals is not recognised and falls to row 0, as if none were stored. The
    // background 7 is unknown and shows as white.
    const Case cases[] = {
        {"fresh profile", nullptr, nullptr, 0, IDC_POV_WEISS},
        {"green pantile", "d_gruen1.tga", "1", 2, IDC_POV_FARBE},
        {"upper case", "D_GRUEN1.TGA", "0", 0, IDC_POV_WEISS},
        {"unknown background", "d_rot2.tga", "7", 4, IDC_POV_WEISS},
    };
    for (const Case& c : cases)
    {
        std::remove(m_Settings.m_Folder / "TAMROL.INI");
        if (c.pfannenbild)
            m_Settings.Put("Povray", "Pfannenbild", c.pfannenbild);
        if (c.hintergrund)
            m_Settings.Put("Povray", "Hintergrundfarbe", c.hintergrund);
        COptionPropertySheet& sheet = OpenGeneral();
        ASSERT_TRUE(sheet.SetActivePage(kPovraySeite)) << c.name;
        CPropertyPage& page = *sheet.GetActivePage();
        auto* pDach = dynamic_cast<CComboBox*>(page.GetDlgItem(IDC_POV_DACH));
        ASSERT_NE(pDach, nullptr);
        EXPECT_EQ(pDach->GetCount(), 5) << c.name;
        EXPECT_EQ(pDach->GetCurSel(), c.nDachZeile) << c.name;
        EXPECT_TRUE(page.IsDlgButtonChecked(c.nHintergrund)) << c.name;
        ASSERT_TRUE(sheet.SetActivePage(0)) << c.name;
        // What is written is the file name of the row shown, not the text that was read:
        // "D_GRUEN1.TGA" is replaced by the name in row 0 of the table.
        EXPECT_EQ(m_Settings.Get("Povray", "Pfannenbild"),
                  CPropertyPovraySettings::kDachbilder[static_cast<std::size_t>(c.nDachZeile)].pszDatei)
            << c.name;
        EXPECT_EQ(m_Settings.Get("Povray", "Wandbild"), "1klink.tga") << c.name;
        EXPECT_EQ(m_Settings.Get("Povray", "Hintergrundfarbe"), c.nHintergrund == IDC_POV_FARBE ? "1" : "0") << c.name;
        sheet.PressButton(IDCANCEL);
    }

    COptionPropertySheet& sheet = OpenGeneral();
    ASSERT_TRUE(sheet.SetActivePage(kPovraySeite));
    CPropertyPage& page = *sheet.GetActivePage();
    auto* pWand = dynamic_cast<CComboBox*>(page.GetDlgItem(IDC_POV_WAND));
    pWand->SetCurSel(4);
    // Choosing a row by code sends no CBN_SELCHANGE, so the command is sent by hand as Windows
    // would: the control id in the low word, the code in the high word and the control's window in
    // lParam.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_POV_WAND, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pWand->m_hWnd));
    EXPECT_EQ(dynamic_cast<CPropertyPovraySettings&>(page).GetWandVorschau().GetBild(),
              static_cast<UINT>(IDB_POV_BRETTER))
        << "the wall preview follows the choice at once";
    ClickRadioButton(page, IDC_POV_FARBE);
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(m_Settings.Get("Povray", "Wandbild"), "3brett.tga");
    EXPECT_EQ(m_Settings.Get("Povray", "Hintergrundfarbe"), "1");
    sheet.PressButton(IDCANCEL);
}

// Two entries with three flags each, for the sill and the levelling plate. All six are cleared and
// one is set again, so the place of the single 1 shows which box belongs to which item.
TEST_F(UiSettingsSheets, PlateJointPageWritesItsSixFlags)
{
    CPropertySheet& sheet = OpenPlates();
    CPropertyPage* pPage = sheet.GetActivePage();
    for (int nId : {IDC_SCHW_SCHWELLE_90, IDC_SCHW_SCHWELLE_SCHRAEG, IDC_SCHW_SCHWELLE_T, IDC_SCHW_NIVELLIER_90,
                    IDC_SCHW_NIVELLIER_SCHRAEG, IDC_SCHW_NIVELLIER_T})
    {
        EXPECT_TRUE(pPage->IsDlgButtonChecked(nId)) << "the default: " << nId;
        Check(*pPage, nId, FALSE);
    }
    Check(*pPage, IDC_SCHW_NIVELLIER_T, TRUE);
    sheet.PressButton(IDOK);
    EXPECT_EQ(m_Settings.Get("Settings", "HRB-Schwellen Blatten"), "0,0,0");
    EXPECT_EQ(m_Settings.Get("Settings", "HRB-Nivellierschwelle Blatten"), "0,0,1");

    // The boxes are checked by default, so an unchecked one in the new sheet can only come from
    // what was stored.
    CPropertySheet& again = OpenPlates();
    EXPECT_FALSE(again.GetActivePage()->IsDlgButtonChecked(IDC_SCHW_SCHWELLE_90));
    EXPECT_TRUE(again.GetActivePage()->IsDlgButtonChecked(IDC_SCHW_NIVELLIER_T));
    again.PressButton(IDCANCEL);
}

// A new project has no construction mode. The sheet proposes the single layer, OK turns the
// proposal into the project's mode, and from then on the choice is locked.
TEST_F(UiSettingsSheets, ConstructionModeOfANewProjectIsChosenOnce)
{
    CRefPointer<CBauvorhaben> pProjekt = new CBauvorhaben;
    pProjekt->m_strErstellVersion = "Tamrol 19";
    // The frame keeps a bare pointer; pProjekt holds the reference that keeps the project alive.
    m_Frame.m_pProjekt = pProjekt;
    ASSERT_EQ(pProjekt->GetKonstruktionsart(), CBauvorhaben::kNichtGewaehlt);

    COptionBVPropertySheet& sheet = OpenProject();
    CPropertyPage& page = *sheet.GetActivePage();
    CString text;
    page.GetDlgItemText(IDC_BV_ERSTELLT, text);
    EXPECT_STREQ(text, "Tamrol 19");
    // Already checked although the project still says kNichtGewaehlt: this is the page's proposal.
    // OK stores it below without a click on either button.
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_BV_EINSCHICHTIG));
    EXPECT_TRUE(page.GetDlgItem(IDC_BV_EINSCHICHTIG)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(IDC_BV_MEHRSCHICHTIG)->IsWindowEnabled());
    sheet.PressButton(IDOK);
    EXPECT_EQ(pProjekt->GetKonstruktionsart(), CBauvorhaben::kEineSchicht);
    EXPECT_EQ(pProjekt->m_Konstruktionsart.m_Status, CBasisWert::kEntered);

    COptionBVPropertySheet& again = OpenProject();
    EXPECT_TRUE(again.GetActivePage()->IsDlgButtonChecked(IDC_BV_EINSCHICHTIG));
    EXPECT_FALSE(again.GetActivePage()->GetDlgItem(IDC_BV_EINSCHICHTIG)->IsWindowEnabled());
    EXPECT_FALSE(again.GetActivePage()->GetDlgItem(IDC_BV_MEHRSCHICHTIG)->IsWindowEnabled());
    again.PressButton(IDCANCEL);
    // pProjekt gives up its reference at the end of the test, while the frame lives on in the
    // fixture. The pointer must not stay behind in it.
    m_Frame.m_pProjekt = nullptr;
}

// Renders the sheets once for each language and checks only that a picture could be saved; the
// layout itself is for the eye. Each picture closes its sheet, so the next one starts with a new
// opening.
TEST_F(UiSettingsSheets, PicturesInEveryLanguage)
{
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        // The German library has no letter in its name, so "D" stands in for it:
        // "ui-settings-general-D.png" beside "ui-settings-general-E.png".
        const CString suffix = CString("-") + (*language ? language : "D") + ".png";
        const auto picture = [&](CPropertySheet& sheet, const char* name)
        {
            sheet.ShowWindow(SW_SHOW);
            // Lets the waiting paint messages through before the window is captured; without them
            // the picture could show an unpainted sheet.
            AfxPumpMessages();
            EXPECT_TRUE(SaveWindowPicture(&sheet, CString("ui-settings-") + name + suffix)) << name;
            sheet.PressButton(IDCANCEL);
        };
        picture(OpenGeneral(), "general");
        for (const auto& [nPage, name] :
             {std::pair{1, "program"}, std::pair{2, "drawing"}, std::pair{kProfilMacroSeite, "profile-macro"}, std::pair{kPovraySeite, "render"}, std::pair{kPfadeSeite, "paths"}})
        {
            COptionPropertySheet& sheet = OpenGeneral();
            sheet.SetActivePage(nPage);
            picture(sheet, name);
        }
        COptionPropertySheet& macro = OpenGeneral();
        macro.SetActivePage(kHolzmacroSeite);
        picture(macro, "timber-macro");
        for (int nTab : {0, 1})
        {
            CPropertyHolzmacro& page = OpenTimberFrameMacro();
            TurnTo(page, IDC_HM_ARTEN, nTab);
            // The page was opened through the helper, which returns the page and not the sheet;
            // the sheet itself is found in the fixture's member.
            picture(*m_pHrbSheet, nTab == 0 ? "timber-frame-macro-plates" : "timber-frame-macro-studs");
        }
        picture(OpenProject(), "project");
        COptionBVPropertySheet& project = OpenProject();
        project.SetActivePage(1);
        picture(project, "purlins");
        COptionBVPropertySheet& connections = OpenProject();
        connections.SetActivePage(kZapfenSeite);
        picture(connections, "connections");
        COptionBVPropertySheet& windows = OpenProject();
        windows.SetActivePage(kFensterMakroSeite);
        picture(windows, "window-macro");
        picture(OpenPlates(), "plates");
        // Declared before the sheet that holds their addresses, so they are destroyed after it.
        CTestWand aussen(false, true, true), innen(true, true, true);
        CPSKonstruktion konstruktion(nullptr, m_Settings.m_Settings, {&aussen, &innen});
        konstruktion.Create();
        TurnTo(konstruktion.GetPage(), IDC_HM_ARTEN, 1);
        picture(konstruktion, "construction-layer");
        COptionBVPropertySheet& boarding = OpenProject();
        boarding.SetActivePage(kSchalungSeite);
        picture(boarding, "boarding");
        COptionBVPropertySheet& texts = OpenProject();
        texts.SetActivePage(kBeschriftungSeite);
        picture(texts, "timber-text");
    }
}
