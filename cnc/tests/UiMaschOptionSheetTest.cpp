// The machine settings sheet over a MASCH.INI of its own: what each page shows of the file, what OK
// writes back, that Cancel leaves the file as it was whatever pages were left, the controls that
// follow their check boxes at once, the one BTL section of the Schmidler and Integra 3000 pages,
// numbers typed in the user's unit, refused entries and a file that cannot be written.
#include "cnc/settings/MaschOptionPropertySheet.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/base/IniDocument.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/MaschinenEinstellungIds.h"
#include "values/numbers/Units.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
// The pages by their place on the sheet.
enum ESeite
{
    // The values are places counted from 0 on a sheet of 13 pages and go straight to
    // SetActivePage, so a page inserted in the sheet shifts those behind it. Only the pages used
    // here have a name.
    kSPL160Allgemein = 0,
    kSPL270Allgemein = 2,
    kSPL270 = 3,
    kK1Allgemein = 4,
    kK1 = 5,
    kP10Allgemein = 6,
    kP10MD = 8,
    kP10ME = 9,
    kSchmidler = 11,
    kIntegra = 12
};

class UiMaschOptionSheet : public UiTest
{
protected:
    UiMaschOptionSheet() : m_Ordner("maschinen-blatt"), m_Installiert(&m_Umgebung)
    {
        // The file lies in a folder below the test's own, so that one test can put a plain file in
        // that folder's place. The folder has to be made here, as a stream that writes the file
        // does not create it.
        m_Umgebung.m_strMaschIni = m_Ordner.Pfad() + "/INITS/MASCH.INI";
        std::filesystem::create_directories(m_Ordner.Datei("INITS"));
    }

    void Lege(const std::string& inhalt) const
    {
        // Binary, so that the line ends reach the file exactly as the test spells them.
        std::ofstream(m_Umgebung.m_strMaschIni.GetString(), std::ios::binary) << inhalt;
    }
    std::string Datei() const { return m_Ordner.Lies("INITS/MASCH.INI"); }
    // Loads the file from disk at each call, so it shows what is really written and not what the
    // sheet holds. A missing key gives "(none)", which keeps it apart from a key with an empty
    // value.
    CString Wert(const char* abschnitt, const char* schluessel) const
    {
        CIniDocument dokument;
        dokument.Load(m_Umgebung.m_strMaschIni);
        const CString* pWert = dokument.FindValue(abschnitt, schluessel);
        return pWert ? *pWert : CString("(none)");
    }

    // Replaces the sheet of an earlier call, so references to that sheet and its pages end here.
    // The settings file has to be laid down before, as the sheet reads it.
    CMaschOptionPropertySheet& Oeffne()
    {
        m_pSheet = std::make_unique<CMaschOptionPropertySheet>(nullptr);
        m_pSheet->Create();
        return *m_pSheet;
    }
    // Turning to a page also leaves the one shown before, which may refuse. Where a refusal is
    // expected, the test calls SetActivePage itself, since this would count it as a failure.
    CPropertyPage& Seite(ESeite seite)
    {
        EXPECT_TRUE(m_pSheet->SetActivePage(seite)) << seite;
        return *m_pSheet->GetActivePage();
    }
    static bool Frei(CWnd& seite, int nId) { return seite.GetDlgItem(nId)->IsWindowEnabled(); }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFormatSettings m_Metres{kFormatMetres};
    CTestOrdner m_Ordner;
    CTestUmgebung m_Umgebung;
    CScopedInstall<CUebergabeUmgebung> m_Installiert;
    // The last member and therefore the first destroyed: the sheet goes while the environment, the
    // unit and the language library are still in place.
    std::unique_ptr<CMaschOptionPropertySheet> m_pSheet;
};
} // namespace

TEST_F(UiMaschOptionSheet, ThirteenPagesAndTheFirstPageCantsNoHipRaftersOnlyAfterOK)
{
    // The same file is opened twice, and only the button differs: the 1 survives Cancel and
    // becomes 0 with OK, although the check box is hidden and nobody touches it.
    for (const auto& [nKnopf, erwartet] : {std::pair{IDCANCEL, "1"}, std::pair{IDOK, "0"}})
    {
        Lege("[Einstellungen BURMEK SPL160]\r\nGratsparren umkanten=1\r\n");
        CMaschOptionPropertySheet& sheet = Oeffne();
        ASSERT_EQ(sheet.GetPageCount(), 13);
        // The file laid down holds a single section, and no button has been pressed yet: opening
        // the sheet alone fills in the missing sections with their defaults.
        EXPECT_EQ(Wert("Einstellungen SCHMIDLER", "DatenPfad"), "c:\\SMIDLER") << "every section is there";
        CPropertyPage& seite = *sheet.GetActivePage();
        EXPECT_FALSE(seite.GetDlgItem(IDC_SPL160A_GRATSPARREN_UMKANTEN)->IsWindowVisible());
        EXPECT_STREQ(sheet.GetPage(kIntegra)->GetCaption(), "Integra 3000");
        EXPECT_STREQ(sheet.GetPage(kSchmidler)->GetCaption(), "General Schmidler");
        sheet.PressButton(nKnopf);
        EXPECT_EQ(Wert("Einstellungen BURMEK SPL160", "Gratsparren umkanten"), erwartet) << nKnopf;
    }
}

TEST_F(UiMaschOptionSheet, TheTenonShapeShowsRoundOnlyForOne)
{
    const struct
    {
        const char* datei;
        int nGezeigt;
        const char* geschrieben;
    } faelle[] = {
        {"1", IDC_K1_ZAPFEN_FORM, "1"}, {"0", IDC_K1_ZAPFEN_FORM_1, "0"}, {"3", IDC_K1_ZAPFEN_FORM_1, "0"}};
    // The 3 stands for a value that neither button has: it is shown as the second button, and OK
    // replaces it by that button's 0.
    for (const auto& fall : faelle)
    {
        Lege(std::string("[Einstellungen K1]\r\nZapfenRund=") + fall.datei + "\r\n");
        Oeffne();
        CPropertyPage& seite = Seite(kK1);
        EXPECT_TRUE(seite.IsDlgButtonChecked(fall.nGezeigt)) << fall.datei;
        m_pSheet->PressButton(IDOK);
        EXPECT_EQ(Wert("Einstellungen K1", "ZapfenRund"), fall.geschrieben) << fall.datei;
    }
}

TEST_F(UiMaschOptionSheet, LabellingControlsFollowTheirCheckBoxesAtOnce)
{
    Lege("[Einstellungen K1]\r\nBeschriftung automatisch=0\r\nInkjet vorhanden=1\r\nSchreiber "
         "vorhanden=0\r\n");
    Oeffne();
    CPropertyPage& seite = Seite(kK1);
    const int textLage[] = {IDC_K1_TEXTPLAZIERUNG_GRUPPE, IDC_K1_TEXTAUSRICHTUNG_GRUPPE,
                            IDC_K1_TEXTPLAZIERUNG,        IDC_K1_TEXTPLAZIERUNG_1,
                            IDC_K1_TEXTPLAZIERUNG_2,      IDC_K1_TEXTAUSRICHTUNG,
                            IDC_K1_TEXTAUSRICHTUNG_1,     IDC_K1_TEXTAUSRICHTUNG_2};
    const int geraete[] = {IDC_K1_HOLZBESCHRIFTUNG_GRUPPE, IDC_K1_HOLZBESCHRIFTUNG,
                           IDC_K1_HOLZBESCHRIFTUNG_1};
    for (int nId : textLage)
        EXPECT_TRUE(Frei(seite, nId)) << nId;
    // The choice of the device is open only where both exist. The test goes through inkjet alone,
    // both, and writer alone.
    for (int nId : geraete)
        EXPECT_FALSE(Frei(seite, nId)) << "only the inkjet" << nId;

    // CheckDlgButton sets the mark without telling the page, so the click has to follow for the
    // dependent controls to change.
    seite.CheckDlgButton(IDC_K1_AUTOMATISCH, TRUE);
    ClickButton(seite, IDC_K1_AUTOMATISCH);
    for (int nId : textLage)
        EXPECT_FALSE(Frei(seite, nId)) << nId;
    seite.CheckDlgButton(IDC_K1_HAT_SCHREIBER, TRUE);
    ClickButton(seite, IDC_K1_HAT_SCHREIBER);
    for (int nId : geraete)
        EXPECT_TRUE(Frei(seite, nId)) << "both devices" << nId;
    seite.CheckDlgButton(IDC_K1_HAT_INKJET, FALSE);
    ClickButton(seite, IDC_K1_HAT_INKJET);
    for (int nId : geraete)
        EXPECT_FALSE(Frei(seite, nId)) << "only the writer" << nId;

    m_pSheet->PressButton(IDOK);
    EXPECT_EQ(Wert("Einstellungen K1", "Beschriftung automatisch"), "1");
    EXPECT_EQ(Wert("Einstellungen K1", "Inkjet vorhanden"), "0");
    EXPECT_EQ(Wert("Einstellungen K1", "Schreiber vorhanden"), "1");
}

TEST_F(UiMaschOptionSheet, ARadioGroupStoresItsButtonsIndexWhateverTheirIds)
{
    // The SPL270's device groups mix ids of other ranges in; its transport and the general page's
    // "SPL 270 - 3" share one id on two dialogs.
    Lege("[Einstellungen BURMEK SPL270]\r\nStatus Austransport=0\r\nSPl270/3=0\r\n");
    Oeffne();
    CPropertyPage& allgemein = Seite(kSPL270Allgemein);
    // Set on one page before the test turns to the next; the last check shows that OK also stores
    // what was changed on a page no longer in front.
    allgemein.CheckDlgButton(IDC_SPL270A_SPL270_3, TRUE);
    CPropertyPage& geraete = Seite(kSPL270);
    EXPECT_TRUE(geraete.IsDlgButtonChecked(IDC_SPL270G_STATUS_AUSTRANSPORT));
    ClickRadioButton(geraete, IDC_SPL270G_BOHRER_HORIZONTAL_3);
    ClickRadioButton(geraete, IDC_SPL270G_MARKIERGERAET_3);
    ClickRadioButton(geraete, IDC_SPL270G_STATUS_AUSTRANSPORT_1);
    m_pSheet->PressButton(IDOK);
    const char* abschnitt = "Einstellungen BURMEK SPL270";
    EXPECT_EQ(Wert(abschnitt, "Bohrer horizontal"), "3");
    // The key is spelt this way in the file, and \xE4 is the single byte for the umlaut in the
    // Windows code page; another spelling would read as "(none)".
    EXPECT_EQ(Wert(abschnitt, "Makierger\xE4t"), "3");
    EXPECT_EQ(Wert(abschnitt, "Status Austransport"), "1");
    EXPECT_EQ(Wert(abschnitt, "SPl270/3"), "1");
}

TEST_F(UiMaschOptionSheet, ToolBitsAreWrittenAsKeysOfTheirOwn)
{
    Oeffne();
    CPropertyPage& seite = Seite(kP10MD);
    for (int nId : {IDC_P10MD_STEMMER_OBEN, IDC_P10MD_STEMMER_HINTEN, IDC_P10MD_MARKER_HINTEN})
        seite.CheckDlgButton(nId, FALSE);
    seite.CheckDlgButton(IDC_P10MD_P8, TRUE);
    seite.CheckDlgButton(IDC_P10MD_VERTIKALFRAESE, TRUE);
    seite.CheckDlgButton(IDC_P10MD_STELLBRETTFRAESE, TRUE);
    m_pSheet->PressButton(IDOK);
    const char* abschnitt = "Einstellungen P10";
    EXPECT_EQ(Wert(abschnitt, "P8-Maschine"), "1");
    EXPECT_EQ(Wert(abschnitt, "Vertikalfraese vorhanden"), "1");
    // This box was not touched, yet its key stands in the file with 0 beside the one for the mill
    // itself, so a reader can tell "not there" from "never stored".
    EXPECT_EQ(Wert(abschnitt, "Vertikalfraese schwenkbar"), "0");
    EXPECT_EQ(Wert(abschnitt, "Stemmer oben vorhanden"), "0");
    EXPECT_EQ(Wert(abschnitt, "Stemmer hinten vorhanden"), "0");
    EXPECT_EQ(Wert(abschnitt, "Stellbrettfr\xE4se vorhanden"), "1");
}

TEST_F(UiMaschOptionSheet, NumbersAreTypedInTheUsersUnitAndFoldersKeptAsTyped)
{
    // Takes the place of the fixture's metres until the test ends. It stands before Oeffne, so
    // that the pages show and read their lengths in centimetres from the start.
    const CFormatSettings zentimeter(kFormatCentimetres);
    Oeffne();
    CPropertyPage& k1 = Seite(kK1Allgemein);
    k1.SetDlgItemText(IDC_K1A_KLEINSTE_LAENGE, "250");
    k1.SetDlgItemText(IDC_K1A_PROGRAMMNUMMER, "42");
    k1.SetDlgItemText(IDC_K1A_DATENPFAD, "D:\\Abbund\\");
    CPropertyPage& me = Seite(kP10ME);
    me.SetDlgItemText(IDC_P10ME_SAEGENNEIGUNG, "58.5");
    me.SetDlgItemText(IDC_P10ME_ZAPFENBREITE, "4.5");
    m_pSheet->PressButton(IDOK);
    // Lengths are stored in metres with six decimals, whatever the unit typed: 250 cm become
    // 2.500000 and 4.5 cm become 0.045000. The saw's angle of 58.5 is no length and stays as
    // typed.
    EXPECT_EQ(Wert("Einstellungen K1", "kleinste Holzl\xE4nge"), "2.500000");
    EXPECT_EQ(Wert("Einstellungen K1", "Programmnummer"), "42");
    // The closing backslash stays in the file; it is the transfer that cuts it off when it reads
    // its settings.
    EXPECT_EQ(Wert("Einstellungen K1", "DatenPfad EKP Programm"), "D:\\Abbund\\");
    EXPECT_EQ(Wert("Einstellungen P10", "Maximale Saegenneigung"), "58.500000");
    EXPECT_EQ(Wert("Einstellungen P10", "Werkzeugmass Zapfenbreite"), "0.045000");
}

TEST_F(UiMaschOptionSheet, ANumberFieldWithoutANumberKeepsItsPage)
{
    Oeffne();
    // Taken after opening, because opening already adds the missing sections.
    const std::string vorher = Datei();
    CPropertyPage& seite = Seite(kP10Allgemein);
    // One text without any number and one that begins like a number but breaks off in the middle
    // of a sum.
    for (const char* text : {"abc", "1,5m+"})
    {
        const RecordedMessageBoxes boxen;
        seite.SetDlgItemText(IDC_P10A_KLEINSTE_LAENGE, text);
        // Both ways out are tried, turning the page and OK. Each has to leave the same page in
        // front with the sheet open, so that the entry can be put right.
        EXPECT_FALSE(m_pSheet->SetActivePage(kP10MD)) << text;
        EXPECT_EQ(m_pSheet->GetActivePage(), &seite);
        m_pSheet->PressButton(IDOK);
        EXPECT_NE(m_pSheet->m_hWnd, nullptr) << "OK keeps the sheet too";
        EXPECT_FALSE(boxen.Texts().empty()) << "the field tells why";
    }
    m_pSheet->PressButton(IDCANCEL);
    EXPECT_EQ(Datei(), vorher);
}

TEST_F(UiMaschOptionSheet, CancelLeavesTheFileAsItWasWhateverPagesWereLeft)
{
    Oeffne();
    // The first sheet only serves to fill the file and goes without a button. Without this round
    // the sections added on opening would count as a change, and the comparison after Cancel would
    // fail.
    m_pSheet.reset();
    const std::string vorher = Datei();
    ASSERT_NE(vorher.find("[Einstellungen P10]"), std::string::npos)
        << "the sections as the sheet opens them";
    Oeffne();
    // Each call of Seite leaves the page before it, so the entries on two pages have already been
    // handed over when Cancel comes; none of them may have reached the file by then.
    Seite(kK1Allgemein).SetDlgItemText(IDC_K1A_KLEINSTE_LAENGE, "3.25");
    Seite(kP10Allgemein);
    Seite(kSchmidler).CheckDlgButton(IDC_SMD_HERZKERVE, TRUE);
    Seite(kSPL160Allgemein);
    m_pSheet->PressButton(IDCANCEL);
    EXPECT_EQ(Datei(), vorher);
}

TEST_F(UiMaschOptionSheet, SchmidlerAndIntegraEditTheOneBtlSection)
{
    Lege("[Einstellungen SCHMIDLER]\r\nSparren drehen=1\r\nTestparameter Herzkerve=0\r\n");
    Oeffne();
    CPropertyPage& schmidler = Seite(kSchmidler);
    EXPECT_FALSE(schmidler.GetDlgItem(IDC_SMD_SPARREN_DREHEN)->IsWindowVisible());
    schmidler.CheckDlgButton(IDC_SMD_HERZKERVE, TRUE);
    schmidler.SetDlgItemText(IDC_SMD_DATENPFAD, "/srv/btl");
    // Both pages use the same control ids and show one set of values: leaving the first page hands
    // its entries over, and the second shows them before anything is written to the file.
    CPropertyPage& integra = Seite(kIntegra);
    EXPECT_TRUE(integra.IsDlgButtonChecked(IDC_SMD_HERZKERVE));
    EXPECT_STREQ(DialogItemText(integra, IDC_SMD_DATENPFAD), "/srv/btl");
    integra.CheckDlgButton(IDC_SMD_STEIGENDE_KERVE, FALSE);
    EXPECT_FALSE(Seite(kSchmidler).IsDlgButtonChecked(IDC_SMD_STEIGENDE_KERVE)) << "and back";
    m_pSheet->PressButton(IDOK);
    EXPECT_EQ(Wert("Einstellungen SCHMIDLER", "Testparameter Herzkerve"), "1");
    EXPECT_EQ(Wert("Einstellungen SCHMIDLER", "Testparameter SteigendeKerve"), "0");
    EXPECT_EQ(Wert("Einstellungen SCHMIDLER", "DatenPfad"), "/srv/btl");
    // The hidden box was 1 in the file and is written as 0 by OK, like the hip rafter switch of
    // the first page.
    EXPECT_EQ(Wert("Einstellungen SCHMIDLER", "Sparren drehen"), "0");
}

TEST_F(UiMaschOptionSheet, AFileThatCannotBeWrittenIsToldAndKeepsTheSheet)
{
    Oeffne();
    Seite(kK1Allgemein).SetDlgItemText(IDC_K1A_PROGRAMMNUMMER, "7");
    // A file where the settings folder was.
    std::filesystem::remove_all(m_Ordner.Datei("INITS"));
    // With a plain file under the folder's name, the path of the settings file can be neither
    // opened nor created, which makes the write fail whatever rights the user has.
    std::ofstream(m_Ordner.Datei("INITS")) << "x";
    const RecordedMessageBoxes boxen;
    m_pSheet->PressButton(IDOK);
    ASSERT_EQ(boxen.Texts().size(), 1u);
    // The one message has to name the full path, so that the user can see which file refused.
    EXPECT_NE(boxen.Texts()[0].find(m_Umgebung.m_strMaschIni.GetString()), std::string::npos)
        << boxen.Texts()[0];
    EXPECT_NE(m_pSheet->m_hWnd, nullptr) << "the sheet stays, so that nothing typed is lost unasked";
    // Cancel still closes the sheet after the failed write, as it has nothing to store.
    m_pSheet->PressButton(IDCANCEL);
}
