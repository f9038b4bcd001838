// The architecture settings over a TAMROL.INI of their own: the walls page's hatch switch, the roof
// build-up's sections chosen by value whatever the order of their texts, the terrain forms; every
// page stores only when the sheet is closed with OK. Pictures of the three pages in the three
// languages (ui-architecture-<page>-<language>.png).
#include "dialogs/settings/PropArchitektur.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/numbers/Units.h"

#include <memory>

namespace ui_architektur_settings_test
{
namespace
{
// Drives the architecture property sheet through its controls and checks what reaches the
// settings. Open builds a sheet over the fixture's settings, TurnTo activates a page and returns
// it, and the tests work on that page's controls by id until PressButton closes the sheet. Results
// are read from the settings object and from the profile entries as text. A callback handed to the
// sheet counts in m_nNachDachaufbau how often a changed roof build-up was reported. Page index 0
// is the walls page.
constexpr int kDachaufbauSeite = 1;
constexpr int kGelaendeSeite = 2;

class UiArchitekturSettings : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A skip raised in the base SetUp leaves only that function, so it has to be asked for
        // here before going on.
        if (IsSkipped())
            return;
        m_Settings.m_Settings.ReadProfile();
    }
    // Replaces the sheet of an earlier call, so references to that sheet and its pages must not be
    // used afterwards. Without the roof build-up the sheet has two pages, and kDachaufbauSeite and
    // kGelaendeSeite no longer fit.
    CArchitekturPropertySheet& Open(bool bMitDachaufbau = true)
    {
        m_pSheet = std::make_unique<CArchitekturPropertySheet>(nullptr, m_Settings.m_Settings, bMitDachaufbau,
                                                               [this] { ++m_nNachDachaufbau; });
        m_pSheet->Create();
        return *m_pSheet;
    }
    // The page belongs to the sheet and is valid until the next Open.
    CPropertyPage& TurnTo(int nPage)
    {
        m_pSheet->SetActivePage(nPage);
        return *m_pSheet->GetActivePage();
    }
    // The cast is unchecked: the id must be that of a combo box on the page passed in.
    static CComboBox& Combo(CWnd& page, int nId) { return *static_cast<CComboBox*>(page.GetDlgItem(nId)); }
    // Text of the chosen row, or an empty text when no row is chosen.
    static CString Selected(CWnd& page, int nId)
    {
        CString text;
        CComboBox& combo = Combo(page, nId);
        if (combo.GetCurSel() >= 0)
            combo.GetLBText(combo.GetCurSel(), text);
        return text;
    }
    // Chooses the entry of that text as the user does.
    static void Choose(CWnd& page, int nId, const char* text)
    {
        CComboBox& combo = Combo(page, nId);
        // The search starts before the first row and wants the whole text, so the row is found
        // wherever the language puts it.
        ChooseComboRow(page, nId, combo.FindStringExact(-1, text));
    }

    // Held by pointer so that a test can change the language midway; as the first member it
    // outlives the sheet.
    std::unique_ptr<ScopedLanguageLibrary> m_pLanguage = std::make_unique<ScopedLanguageLibrary>("SpracheE.DLL");
    CFormatSettings m_Metres{kFormatMetres};
    SettingsFixture m_Settings;
    // Declared after the settings the sheet works on, so the sheet is destroyed before them.
    std::unique_ptr<CArchitekturPropertySheet> m_pSheet;
    int m_nNachDachaufbau = 0;
};

TEST_F(UiArchitekturSettings, AProfileWithoutRoofBuildUpShowsItsDefaults)
{
    CArchitekturPropertySheet& sheet = Open();
    EXPECT_EQ(sheet.GetPageCount(), 3);
    CPropertyPage& page = TurnTo(kDachaufbauSeite);
    CString text;
    page.GetDlgItemText(IDC_ARCH_AUFBAU, text);
    EXPECT_STREQ(text.Trim(), "0,0000");
    EXPECT_STREQ(Selected(page, IDC_ARCH_AUFBAU_SCHNITT), "Horizontal");
    EXPECT_FALSE(page.GetDlgItem(IDC_ARCH_UNTERBAU_SCHNITT)->IsWindowVisible());
    EXPECT_EQ(Combo(page, IDC_ARCH_AUFBAU_SCHNITT).GetCount(), 3);
    sheet.PressButton(IDCANCEL);

    // The first sheet has been closed above; Open now replaces it, and the reference named sheet
    // is not used again.
    EXPECT_EQ(Open(false).GetPageCount(), 2) << "the roof page left out";
}

TEST_F(UiArchitekturSettings, TheSectionIsStoredByValueInEveryLanguage)
{
    struct Fall
    {
        const char* pszSprache;
        const char* pszSenkrecht;
    };
    const Fall faelle[] = {{"SpracheE.DLL", "Vertical"}, {"Sprache.DLL", "Senkrecht"}, {"SpracheI.DLL", "Verticale"}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszSprache);
        // Frees the old library before the next one is loaded. The assignment alone would build
        // the new one first and release the old one after it.
        m_pLanguage.reset();
        m_pLanguage = std::make_unique<ScopedLanguageLibrary>(fall.pszSprache);
        // The round before has stored 2. Starting from 1 again makes each language prove that its
        // own choice was stored.
        m_Settings.m_Settings.m_Arch_Dachaufbau_4 = 1;
        Open();
        CPropertyPage& page = TurnTo(kDachaufbauSeite);
        Choose(page, IDC_ARCH_AUFBAU_SCHNITT, fall.pszSenkrecht);
        page.SetDlgItemText(IDC_ARCH_AUFBAU, "0,12");
        m_pSheet->PressButton(IDOK);
        EXPECT_EQ(m_Settings.m_Settings.m_Arch_Dachaufbau_4, 2);
        // The typed "0,12" arrives as the second number with a decimal point, and the chosen
        // section as the fourth.
        EXPECT_EQ(m_Settings.Get("Arch_Dachaufbau", "Arch_Dachaufbau"), "0.000000, 0.120000, 0, 2");
        EXPECT_EQ(m_nNachDachaufbau, 1);
        m_nNachDachaufbau = 0;

        Open();
        // The reverse direction: a sheet opened anew must turn the stored 2 back into this
        // language's text.
        EXPECT_STREQ(Selected(TurnTo(kDachaufbauSeite), IDC_ARCH_AUFBAU_SCHNITT), fall.pszSenkrecht);
        m_pSheet->PressButton(IDCANCEL);
    }
}

TEST_F(UiArchitekturSettings, CancelUndoesEveryPage)
{
    CArchitekturPropertySheet& sheet = Open();
    // Each of the three pages is changed and left before Cancel, so the test also covers changes
    // on pages that are no longer in front.
    CPropertyPage& waende = TurnTo(0);
    ClickRadioButton(waende, IDC_ARCH_SCHICHTEN);
    CPropertyPage& dach = TurnTo(kDachaufbauSeite);
    Choose(dach, IDC_ARCH_AUFBAU_SCHNITT, "Vertical");
    CPropertyPage& gelaende = TurnTo(kGelaendeSeite);
    ClickRadioButton(gelaende, IDC_ARCH_GELAENDE_RECHTECK);
    TurnTo(0);
    sheet.PressButton(IDCANCEL);
    EXPECT_EQ(m_Settings.m_Settings.m_Arch_Dachaufbau_4, 1);
    // No entry at all was written, not even one holding the defaults.
    EXPECT_EQ(m_Settings.Get("Arch_Dachaufbau", "Arch_Dachaufbau"), "<missing>");
    EXPECT_EQ(m_Settings.m_Settings.GetEntryInt("ArchitekturSchichten"), 0);
    EXPECT_EQ(m_Settings.m_Settings.GetEntryInt("GelaendeForm"), 0);
    EXPECT_EQ(m_nNachDachaufbau, 0);
}

TEST_F(UiArchitekturSettings, OuterEdgesDisableTheHatchWhichKeepsItsState)
{
    CArchitekturPropertySheet& sheet = Open();
    CPropertyPage& page = TurnTo(0);
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ARCH_AUSSENKANTEN));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ARCH_FUELLEN));
    EXPECT_FALSE(page.GetDlgItem(IDC_ARCH_FUELLEN)->IsWindowEnabled());
    ClickRadioButton(page, IDC_ARCH_SCHICHTEN);
    EXPECT_TRUE(page.GetDlgItem(IDC_ARCH_FUELLEN)->IsWindowEnabled());
    // Sets the check mark directly, without a click; going back to the outer edges must then
    // disable the box without ticking it again, which the stored "0" shows below.
    page.CheckDlgButton(IDC_ARCH_FUELLEN, BST_UNCHECKED);
    ClickRadioButton(page, IDC_ARCH_AUSSENKANTEN);
    EXPECT_FALSE(page.GetDlgItem(IDC_ARCH_FUELLEN)->IsWindowEnabled());
    sheet.PressButton(IDOK);
    EXPECT_EQ(m_Settings.Get("Architektur", "ArchitekturAussenwand"), "1");
    EXPECT_EQ(m_Settings.Get("Architektur", "ArchitekturFuellen"), "0");
    EXPECT_EQ(m_Settings.Get("Architektur", "ArchitekturSchichten"), "0");
}

TEST_F(UiArchitekturSettings, TheTerrainFormEnablesItsOwnMeasure)
{
    CArchitekturPropertySheet& sheet = Open();
    CPropertyPage& page = TurnTo(kGelaendeSeite);
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ARCH_GELAENDE_LINIE));
    EXPECT_TRUE(page.GetDlgItem(IDC_ARCH_GELAENDE_BREITE)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_ARCH_GELAENDE_UK)->IsWindowEnabled());
    EXPECT_EQ(Combo(page, IDC_ARCH_GELAENDE_SCHRAFFUR).GetCount(), 25);
    // The two forms swap which measure can be edited: the line uses the width, the rectangle the
    // lower edge.
    ClickRadioButton(page, IDC_ARCH_GELAENDE_RECHTECK);
    EXPECT_FALSE(page.GetDlgItem(IDC_ARCH_GELAENDE_BREITE)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(IDC_ARCH_GELAENDE_UK)->IsWindowEnabled());
    page.SetDlgItemText(IDC_ARCH_GELAENDE_UK, "-2,5");
    // The row number is not what gets stored: row 6 ends up in the profile as hatch 9.
    ChooseComboRow(page, IDC_ARCH_GELAENDE_SCHRAFFUR, 6);
    sheet.PressButton(IDOK);
    EXPECT_EQ(m_Settings.Get("Architektur", "GelaendeForm"), "1");
    EXPECT_EQ(m_Settings.Get("Architektur", "GelaendeUnterkante"), "-2.500000");
    EXPECT_EQ(m_Settings.Get("Architektur", "GelaendeHatch"), "9");
}

TEST_F(UiArchitekturSettings, PicturesInEveryLanguage)
{
    const char* seiten[] = {"walls", "roof", "plot"};
    for (const char* language : {"", "E", "I"})
    {
        m_pLanguage.reset();
        m_pLanguage = std::make_unique<ScopedLanguageLibrary>(CString("Sprache") + language + ".DLL");
        Open();
        for (int i = 0; i < 3; ++i)
        {
            TurnTo(i);
            // Lets the page just activated paint itself before the picture is taken.
            AfxPumpMessages();
            // With "E" and the first page the name becomes ui-architecture-walls-E.png.
            const CString file = CString("ui-architecture-") + seiten[i] + "-" + (*language ? language : "D") + ".png";
            EXPECT_TRUE(SaveWindowPicture(m_pSheet.get(), file)) << static_cast<LPCTSTR>(file);
        }
        m_pSheet->PressButton(IDCANCEL);
    }
}
} // namespace
} // namespace ui_architektur_settings_test
