// The timber-frame material list's sheet and the quantity settings page over a TAMROL.INI of their
// own: the fresh profile's choices, the hidden OK button, Cancel and OK, the list box by scope and
// kind, Preview and Print handing the written file to stand-in launchers, the refusals that write
// nothing; the quantity page's values and units; pictures of each page in the three languages
// (ui-hrbliste-<page>-<language>.png).
#include "core/store/DataBase.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/lists/DlgHrbList.h"
#include "dialogs/settings/PropertyMassenermittlung.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "dialogs/tests/NotierteAusgabe.h"
#include "dialogs/tests/TestDialogFrame.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/ListIds.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace ui_hrb_liste_test
{
namespace
{
// Binary mode keeps the "\r\n" pairs, which the tests compare exactly. A file that cannot be
// opened yields an empty string.
std::string Inhalt(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UiHrbListe : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        // The store host goes in before the data base is first used and comes out in TearDown
        // after its last use.
        CStoreHost::Install(&m_Host);
        GetDataBase()->Clear();
        // Reads the profile of this test's own settings, so each test starts from the defaults and
        // not from choices stored elsewhere.
        m_Settings.m_Settings.ReadProfile();
        m_Rahmen.m_pProjekt = m_pProjekt;
        m_pEG = m_pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.4);
    }
    void TearDown() override
    {
        // The sheet goes first, while project, data base and host are still there. It must also
        // end before m_Ausgabe, which is declared after it and would otherwise be destroyed
        // earlier.
        m_pSheet.reset();
        GetDataBase()->Clear();
        // The path is put back to an empty name, so a project path set by one test does not reach
        // the next.
        GetDataBase()->SetPath(CDBFileName());
        CStoreHost::Install(nullptr);
        UiTest::TearDown();
    }

    // Each call replaces the previous sheet, so a reference from an earlier call must not be used
    // afterwards. The sheet gets the recording output in place of real launchers.
    CDlgHrbList& Oeffne()
    {
        m_pSheet = std::make_unique<CDlgHrbList>(nullptr, m_Ausgabe.Ausgabe());
        m_pSheet->Create();
        return *m_pSheet;
    }
    // Copies the rows in display order into plain strings, so a whole list can be compared at
    // once. The id must belong to a list box, as the cast does not check it.
    static std::vector<std::string> Eintraege(CWnd& seite, int nListe)
    {
        auto& liste = *static_cast<CListBox*>(seite.GetDlgItem(nListe));
        std::vector<std::string> texte;
        for (int i = 0; i < liste.GetCount(); ++i)
        {
            CString text;
            liste.GetText(i, text);
            texte.emplace_back(static_cast<LPCTSTR>(text));
        }
        return texte;
    }
    static CString Text(CWnd& seite, int nId)
    {
        CString text;
        seite.GetDlgItemText(nId, text);
        return text;
    }
    std::string Projektpfad(const char* pszName) const { return m_Ordner.Path() + "/" + pszName; }

    // The order of the members matters: the host is built from the folder, and the installed
    // settings point to m_Settings, so what they rely on has to be declared before them and is
    // destroyed after them.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    ScratchFolder m_Ordner;
    CProjektSpeicherHost m_Host{m_Ordner};
    SettingsFixture m_Settings;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_SettingsInstalliert{&m_Settings.m_Settings};
    CInstalledDialogFrame m_Rahmen;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CGeschoss* m_pEG = nullptr;
    std::unique_ptr<CDlgHrbList> m_pSheet;
    SNotierteAusgabe m_Ausgabe;
};
} // namespace

TEST_F(UiHrbListe, AFreshProfileChecksTheDefaultsHidesOkAndCancelKeepsTheStoredChoices)
{
    // One row for each page: the buttons that must be checked, those that must be free, then the
    // list box and the group around it, both disabled while the whole project is chosen.
    const struct
    {
        int nSeite;
        std::vector<int> gesetzt;
        std::vector<int> frei;
        int nListe, nGruppe;
    } seiten[] = {
        {0,
         {IDC_HRB_NACH_PROJEKT, IDC_HRB_ALLE_BOEDEN, IDC_HRB_EINZELHOELZER, IDC_HRB_ALLE_HOELZER},
         {IDC_HRB_NACH_GESCHOSS, IDC_HRB_AUSWAHL_BOEDEN, IDC_HRB_MASSIVBODEN, IDC_HRB_HOLZBODEN, IDC_HRB_LFM,
          IDC_HRB_BALKEN, IDC_HRB_ESTRICH},
         IDC_HRB_LISTE_BOEDEN,
         IDC_HRB_GRUPPE_AUSWAHL_BODEN},
        {1,
         {IDC_HRB_NACH_PROJEKT, IDC_HRB_ALLE_WAENDE, IDC_HRB_EINZELHOELZER, IDC_HRB_ALLE_HOELZER},
         {IDC_HRB_NACH_GESCHOSS, IDC_HRB_AUSWAHL_WAENDE, IDC_HRB_INNENWAND, IDC_HRB_AUSSENWAND, IDC_HRB_LFM,
          IDC_HRB_PFOSTEN, IDC_HRB_ERSTE_SCHWELLE, IDC_HRB_BOHLEN},
         IDC_HRB_LISTE_WAENDE,
         IDC_HRB_GRUPPE_AUSWAHL_WAND},
    };
    CDlgHrbList& sheet = Oeffne();
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << "the floor page first";
    for (const auto& s : seiten)
    {
        // The floor page is already active on the first pass; only the wall page has to be
        // switched to.
        if (sheet.GetActiveIndex() != s.nSeite)
        {
            ASSERT_TRUE(sheet.SetActivePage(s.nSeite));
        }
        CPropertyPage& seite = *sheet.GetActivePage();
        for (const int nId : s.gesetzt)
            EXPECT_TRUE(seite.IsDlgButtonChecked(nId)) << s.nSeite << " " << nId;
        for (const int nId : s.frei)
            EXPECT_FALSE(seite.IsDlgButtonChecked(nId)) << s.nSeite << " " << nId;
        EXPECT_FALSE(IsItemEnabled(seite, s.nListe));
        EXPECT_FALSE(IsItemEnabled(seite, s.nGruppe));
        EXPECT_STREQ(Text(seite, s.nGruppe), " ");
        EXPECT_FALSE(sheet.IsButtonShown(IDOK)) << "no OK button";
    }
    // The enabled state can be read on a page that is not in front. Visibility cannot, because
    // controls of a hidden page count as invisible; the second check works since the wall page is
    // still the active one.
    EXPECT_FALSE(IsItemEnabled(*sheet.GetPage(0), IDC_HRB_ESTRICH));
    EXPECT_FALSE(sheet.GetPage(1)->GetDlgItem(IDC_HRB_BOHLEN)->IsWindowVisible());

    // Cancel keeps the choices stored before; the default button stores them.
    sheet.GetPage(1)->CheckDlgButton(IDC_HRB_PFOSTEN, TRUE);
    sheet.PressButton(IDCANCEL);
    // The key is absent, not merely zero: Cancel wrote nothing at all, and the setting still reads
    // 0.
    EXPECT_EQ(m_Settings.Get("HrbListWand", "W_Pfosten"), "<missing>");
    EXPECT_EQ(GetSettingInt("W_Pfosten"), 0);
    CDlgHrbList& wieder = Oeffne();
    // A property page gets its window when it is first activated, so the wall page must be opened
    // before its buttons can be read or set.
    ASSERT_TRUE(wieder.SetActivePage(1));
    EXPECT_FALSE(wieder.GetPage(1)->IsDlgButtonChecked(IDC_HRB_PFOSTEN));
    wieder.GetPage(1)->CheckDlgButton(IDC_HRB_PFOSTEN, TRUE);
    wieder.GetPage(0)->CheckDlgButton(IDC_HRB_LFM, TRUE);
    // OK can be pressed although its button is hidden. It stores both pages, not just the one in
    // front, and writes unchecked boxes as "0" too, as B_Estrich shows.
    wieder.PressButton(IDOK);
    EXPECT_EQ(m_Settings.Get("HrbListWand", "W_Pfosten"), "1");
    EXPECT_EQ(m_Settings.Get("HrbListBoden", "B_LFM"), "1");
    EXPECT_EQ(m_Settings.Get("HrbListBoden", "B_Estrich"), "0");
}

TEST_F(UiHrbListe, TheListBoxOffersStoreysOrTheFloorsAndWallsOfTheChosenKindAtOnce)
{
    // Four floors of three kinds, with the opening placed between the two solid ones, so the lists
    // below show whether it is skipped and how the numbers run on.
    CRefPointer<CBoden> pBalkenlage(new CBoden(CBoden::kBalkenlage));
    CRefPointer<CBoden> pMassiv1(new CBoden(CBoden::kMassivdecke));
    CRefPointer<CBoden> pOeffnung(new CBoden(CBoden::kOeffnung));
    CRefPointer<CBoden> pMassiv2(new CBoden(CBoden::kMassivdecke));
    for (CBoden* pBoden : std::vector<CBoden*>{pBalkenlage, pMassiv1, pOeffnung, pMassiv2})
        m_pEG->AddBoden(pBoden);
    // A second storey without floors or walls. It appears when storeys are listed and adds nothing
    // to the floor and wall lists.
    m_pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.4);
    // Four sides of length 4.0, each with an angle of a quarter turn, close to a square and give
    // the storey its four walls.
    NeuerHausGrund(*m_pEG, std::vector<std::pair<double, double>>(4, {4.0, 1.5707963267948966}), 0.2);

    CDlgHrbList& sheet = Oeffne();
    CPropertyPage& boden = *sheet.GetPage(0);
    ClickRadioButton(boden, IDC_HRB_NACH_GESCHOSS);
    EXPECT_TRUE(IsItemEnabled(boden, IDC_HRB_LISTE_BOEDEN));
    EXPECT_STREQ(Text(boden, IDC_HRB_GRUPPE_AUSWAHL_BODEN), "Floor name:");
    EXPECT_EQ(Eintraege(boden, IDC_HRB_LISTE_BOEDEN), (std::vector<std::string>{"EG", "OG"}));
    // The kind is chosen while storeys are still listed; it takes effect once the scope changes to
    // single floors.
    ClickRadioButton(boden, IDC_HRB_MASSIVBODEN);
    ClickRadioButton(boden, IDC_HRB_AUSWAHL_BOEDEN);
    EXPECT_STREQ(Text(boden, IDC_HRB_GRUPPE_AUSWAHL_BODEN), "Floor number:");
    // Numbers count within the chosen kind. The solid floors are second and fourth in the storey
    // but are listed as 1 and 2; all kinds together give 1 to 3, because the opening is left out.
    EXPECT_EQ(Eintraege(boden, IDC_HRB_LISTE_BOEDEN), (std::vector<std::string>{"EG:1", "EG:2"}));
    ClickRadioButton(boden, IDC_HRB_ALLE_BOEDEN);
    EXPECT_EQ(Eintraege(boden, IDC_HRB_LISTE_BOEDEN), (std::vector<std::string>{"EG:1", "EG:2", "EG:3"}))
        << "a new kind refreshes the list at once";
    ClickRadioButton(boden, IDC_HRB_HOLZBODEN);
    EXPECT_EQ(Eintraege(boden, IDC_HRB_LISTE_BOEDEN), (std::vector<std::string>{"EG:1"}));
    ClickRadioButton(boden, IDC_HRB_NACH_PROJEKT);
    // Back at project scope the list is emptied as well as disabled, so no old rows stay visible.
    EXPECT_FALSE(IsItemEnabled(boden, IDC_HRB_LISTE_BOEDEN));
    EXPECT_TRUE(Eintraege(boden, IDC_HRB_LISTE_BOEDEN).empty());

    ASSERT_TRUE(sheet.SetActivePage(1));
    CPropertyPage& wand = *sheet.GetPage(1);
    ClickRadioButton(wand, IDC_HRB_AUSWAHL_WAENDE);
    EXPECT_STREQ(Text(wand, IDC_HRB_GRUPPE_AUSWAHL_WAND), "Wall number:");
    const std::vector<std::string> waende = Eintraege(wand, IDC_HRB_LISTE_WAENDE);
    ASSERT_EQ(waende.size(), 4u);
    // rfind with position 0 tests only the beginning: the storey name is fixed here, the rest of
    // the wall's text is not.
    EXPECT_EQ(waende[0].rfind("EG: ", 0), 0u) << waende[0];
    // The walls of the square are all outer walls, so this kind leaves the list empty.
    ClickRadioButton(wand, IDC_HRB_INNENWAND);
    EXPECT_TRUE(Eintraege(wand, IDC_HRB_LISTE_WAENDE).empty()) << "no inner walls";
    sheet.PressButton(IDCANCEL);
}

TEST_F(UiHrbListe, PreviewAndPrintWriteTheListBesideTheProjectEveryTimeAndHandItOn)
{
    const std::string projekt = Projektpfad("projekt.tam");
    // Only the path is set, no project file is written. The list takes its folder and name from
    // it: projekt.tam leads to projekt.txt.
    GetDataBase()->SetPath(CDBFileName(projekt.c_str()));
    CDlgHrbList& sheet = Oeffne();
    CPropertyPage& boden = *sheet.GetPage(0);
    ClickRadioButton(boden, IDC_HRB_NACH_GESCHOSS);
    ClickButton(boden, IDC_HRB_VORSCHAU);
    const std::string liste = Projektpfad("projekt.txt");
    ASSERT_EQ(m_Ausgabe.gezeigt, std::vector<CString>{CString(liste.c_str())});
    // The path is centred in 70 columns, counted with two extra characters. A path of 38
    // characters gets (70 - 40) / 2 = 15 blanks; from 68 characters on there are none, and max
    // keeps the value from going negative.
    const int nEinzug = std::max((70 - static_cast<int>(liste.size() + 2)) / 2, 0);
    // The storey has no floors yet, so the file ends after heading and rule without any material
    // rows.
    const std::string erwartet = std::string(static_cast<std::size_t>(nEinzug), ' ') + liste +
                                 "\r\n\r\nM A T E R I A L  L I S T / By floor\r\n" + std::string(62, '-') +
                                 "\r\n\r\n";
    EXPECT_EQ(Inhalt(liste), erwartet);
    // Changing the scope between the outputs makes a rewritten file distinguishable from one that
    // was left as it was.
    ClickRadioButton(boden, IDC_HRB_NACH_PROJEKT);
    ClickButton(boden, IDC_HRB_VORSCHAU);
    ClickButton(boden, IDC_HRB_DRUCKEN);
    EXPECT_EQ(m_Ausgabe.gezeigt.size(), 2u);
    EXPECT_EQ(m_Ausgabe.gedruckt, std::vector<CString>{CString(liste.c_str())});
    // Equal positions prove that the file was replaced: appended text would put the new heading
    // further back, and an old file would not contain it at all.
    EXPECT_EQ(Inhalt(liste).find("/ By project\r\n"), erwartet.find("/ By floor\r\n")) << "written anew";
    // Any other entry, such as a temporary file from writing, would fail here.
    for (const auto& eintrag : std::filesystem::directory_iterator(m_Ordner.Path()))
        EXPECT_TRUE(eintrag.path().filename() == "projekt.txt") << eintrag.path() << ": no leftover";
    sheet.PressButton(IDCANCEL);
}

TEST_F(UiHrbListe, AListThatCannotBeWrittenIsToldAndNothingIsHandedOn)
{
    // Two ways to fail: a project without a path, which has no place for the list, and a path
    // whose folder does not exist, so that writing fails.
    const struct
    {
        const char* pszWas;
        std::string projekt;
        const char* pszMeldung;
    } faelle[] = {
        {"never saved", "", "Save the project first"},
        {"missing folder", Projektpfad("fehlt/projekt.tam"), "could not be written: "},
    };
    for (const auto& fall : faelle)
    {
        GetDataBase()->SetPath(CDBFileName(fall.projekt.empty() ? nullptr : fall.projekt.c_str()));
        // A new recorder for each case, so exactly one box must come from this attempt alone.
        CShownBoxes boxen;
        CDlgHrbList& sheet = Oeffne();
        ASSERT_TRUE(sheet.SetActivePage(1));
        ClickButton(*sheet.GetPage(1), IDC_HRB_VORSCHAU);
        ASSERT_EQ(boxen.m_Boxes.size(), 1u) << fall.pszWas;
        // Only a part of the message is compared, since the text around it may vary with the case.
        EXPECT_NE(std::string(boxen.m_Boxes[0].text).find(fall.pszMeldung), std::string::npos)
            << static_cast<LPCTSTR>(boxen.m_Boxes[0].text);
        EXPECT_TRUE(m_Ausgabe.gezeigt.empty()) << fall.pszWas;
        sheet.PressButton(IDCANCEL);
    }
    // The folder is still empty after both cases, so the missing subfolder was not created either.
    EXPECT_TRUE(std::filesystem::is_empty(m_Ordner.Path())) << "nothing written";
}

TEST_F(UiHrbListe, TheQuantityPageShowsItsValuesAndStoresThemWhenLeft)
{
    // The first case runs without a stored entry and expects the defaults. The second gives only
    // four values for five units: the two ones switch Schifter and Gaupen from pieces to LFM, the
    // others stay as in the first case.
    const struct
    {
        const char* pszProfil;
        std::vector<int> gesetzt;
    } faelle[] = {
        {nullptr,
         {IDC_ME_IMPRAEGNIERUNG_LFM, IDC_ME_ABBUND_LFM, IDC_ME_SCHIFTER_STUECK, IDC_ME_GAUPEN_STUECK,
          IDC_ME_STELLBRETT_STUECK}},
        {"0,1,1,0",
         {IDC_ME_IMPRAEGNIERUNG_LFM, IDC_ME_ABBUND_LFM, IDC_ME_SCHIFTER_LFM, IDC_ME_GAUPEN_LFM,
          IDC_ME_STELLBRETT_STUECK}},
    };
    for (const auto& fall : faelle)
    {
        if (fall.pszProfil)
            m_Settings.Put("Massenermittlung", "ME_Einheiten", fall.pszProfil);
        // The stored text has to be in the profile before it is read, and the page is built on the
        // settings only afterwards. For the second case, Put also replaces what the first one
        // stored.
        m_Settings.m_Settings.ReadProfile();
        CPropertySheet sheet("Project");
        CPropertyMassenermittlung seite(m_Settings.m_Settings);
        // The second page has no part in the test except that switching to it makes the quantity
        // page be left.
        CPropertyPage leer(IDD_HRBLISTE_BODEN);
        sheet.AddPage(&seite);
        sheet.AddPage(&leer);
        sheet.Create();
        for (const int nId : fall.gesetzt)
            EXPECT_TRUE(seite.IsDlgButtonChecked(nId)) << nId;
        EXPECT_STREQ(Text(seite, IDC_ME_ZEILE_IMPRAEGNIERUNG), "Impregnate timber");
        EXPECT_STREQ(Text(seite, IDC_ME_ZEILE_ABBUND), "Tamrol");
        EXPECT_STREQ(Text(seite, IDC_ME_ZEILE_STELLBRETT), "Stillage Boards");
        // The case with a stored entry checks reading only and stops here; changing and storing
        // are tested with the defaults.
        if (fall.pszProfil)
        {
            sheet.PressButton(IDCANCEL);
            continue;
        }
        // Trim removes padding around the number. The two decimal values below are compared by
        // their first three characters, so the number of places shown does not matter.
        EXPECT_STREQ(Text(seite, IDC_ME_ANKER_PRO_ZANGE).Trim(), "2");
        EXPECT_STREQ(Text(seite, IDC_ME_SPARREN_PRO_ANKER).Trim(), "3");
        EXPECT_EQ(Text(seite, IDC_ME_BETONANKER).Trim().Left(3), CString("1,5"));
        EXPECT_EQ(Text(seite, IDC_ME_SCHWELLENVERANKERUNG).Trim().Left(3), CString("1,5"));
        ClickRadioButton(seite, IDC_ME_IMPRAEGNIERUNG_M3);
        ClickRadioButton(seite, IDC_ME_STELLBRETT_LFM);
        seite.SetDlgItemText(IDC_ME_ANKER_PRO_ZANGE, "4");
        // Typed with a decimal comma, stored with a point and six places: "1,25" becomes
        // "1.250000".
        seite.SetDlgItemText(IDC_ME_BETONANKER, "1,25");
        ASSERT_TRUE(sheet.SetActivePage(1));
        // Leaving the page is enough to store it. The two ones are the units just changed, the
        // zeros the three left alone, and all five values are written.
        EXPECT_EQ(m_Settings.Get("Massenermittlung", "ME_Einheiten"), "1,0,0,1,0");
        EXPECT_EQ(m_Settings.Get("Massenermittlung", "ME_AnkerproZange"), "4");
        EXPECT_EQ(m_Settings.Get("Massenermittlung", "ME_Betonanker"), "1.250000");
        // A field nobody touched is stored too, with the value it showed.
        EXPECT_EQ(m_Settings.Get("Massenermittlung", "ME_SparrenproAnker"), "3");
        sheet.PressButton(IDCANCEL);
        // Unlike in the list's own sheet, Cancel does not take back what was stored when the page
        // was left.
        EXPECT_EQ(m_Settings.Get("Massenermittlung", "ME_Einheiten"), "1,0,0,1,0") << "kept after Cancel";
    }
}

TEST_F(UiHrbListe, PicturesInEveryLanguage)
{
    for (const char* language : {"", "E", "I"})
    {
        // Loaded over the fixture's English library for this pass only. The empty entry names
        // Sprache.DLL, whose pictures get the letter D.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        const CString suffix = CString("-") + (*language ? language : "D") + ".png";
        for (const auto& [nSeite, name] : {std::pair{0, "floor"}, std::pair{1, "wall"}})
        {
            // A new sheet for each picture, so its texts come from the language just loaded.
            CDlgHrbList& sheet = Oeffne();
            sheet.SetActivePage(nSeite);
            sheet.ShowWindow(SW_SHOW);
            // Pending paint messages must run first, otherwise the picture could show an
            // unfinished window.
            AfxPumpMessages();
            EXPECT_TRUE(SaveWindowPicture(&sheet, CString("ui-hrbliste-") + name + suffix)) << name;
            sheet.PressButton(IDCANCEL);
        }
        // The quantity page is shown alone in a sheet; no second page is needed, as nothing is
        // stored by leaving it here.
        CPropertySheet sheet("Project");
        CPropertyMassenermittlung seite(m_Settings.m_Settings);
        sheet.AddPage(&seite);
        sheet.Create();
        sheet.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&sheet, CString("ui-hrbliste-quantities") + suffix));
        sheet.PressButton(IDCANCEL);
    }
}
} // namespace ui_hrb_liste_test
