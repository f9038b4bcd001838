// The timber-list program's start and end as the program runs them: the language of the main
// program's profile, no other library standing in for a missing one, the list of the command line
// opened under its own path, the master data read at the start and written at the end, and the
// resource version and the recent files in the program's own profile.
#include "dialogs/printer/PrinterProfileFile.h"
#include "platform/base/Path.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "shell/address/AddressBook.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvDrucker.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/tests/UiQorvin.h"
#include "timberlist/view/QvView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace ui_qorvin_start_test
{
using UiQorvinStart = UiQorvin;

// One run from start to end: while it runs the window, menu, list and title are checked, and after
// Beende the files it wrote.
TEST_F(UiQorvinStart, TheListOfTheCommandLineOpensUnderItsOwnPathInTheProfilesLanguage)
{
    // Switch and path share one command line, so the switch must be taken out before the rest is
    // used as a path.
    ASSERT_TRUE(Starte("/devhelptrace " + m_strListe));
    EXPECT_TRUE(m_App.IsHelpTrace()) << "found in lower case";
    CQvMainFrame* pFrame = m_App.GetMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CString text;
    pFrame->GetMenu()->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString("&File")) << "the English library of SPRACHE=E";
    CQvDoc* pDoc = pFrame->GetQvDoc();
    ASSERT_NE(pDoc, nullptr);
    // A list from the command line keeps its path unchanged, whereas one chosen in a file dialog
    // gets the form of ProgramForm, as the Save As test shows.
    EXPECT_EQ(pDoc->GetPathName(), m_strListe) << "the lower-case path as it stands";
    EXPECT_EQ(pDoc->CountTimber(), 1);
    // The header, then the comment and the timber row in the default columns; collecting the list
    // on opening cleared its planing length, as the default timber settings ask.
    EXPECT_EQ(Zeile(*pFrame->GetQvView(), 0).Left(71),
              CString("Nr. | Description  | Mach.Nr.  | Piece  | Width [m] | Height [m] | Leng"));
    EXPECT_EQ(Zeile(*pFrame->GetQvView(), 1), CString(" | Achtung, nass"));
    // Derived columns can be checked by hand: 4 x 2.5 m gives 10,000, times 0.08 x 0.16 gives
    // 0,128. The surface is 4 x (0.48 x 2.5 + 2 x 0.0128) = 4.9024, shown as 4,902.
    EXPECT_EQ(
        Zeile(*pFrame->GetQvView(), 2),
        CString(
            "1 | Sparren | 7 | 4 | 0,080 | 0,160 | 2,500 | 10,000 | 0,128 | 4,902 | KVH | si | 0,000 | BH | "
            "0,000 | 0,000 | A-12 | 10/16 | - | --- | 0,00 | Sparren | 12 |  | 3, 8"));
    pFrame->GetWindowText(text);
    EXPECT_EQ(text, CString("halle.hlz - Qorvin"));
    EXPECT_TRUE(m_Boxen.Texts().empty());
    Beende();

    const std::string profile = m_Home.Get("Tamrol/INITS/QORVIN.INI");
    EXPECT_NE(profile.find("[ResourceVersion]\r\nResVersion=3\r\n"), std::string::npos) << profile;
    EXPECT_NE(profile.find("File1=" + std::string(m_strListe)), std::string::npos) << profile;
    // The length 9 must be given: the literal holds zero bytes, and a string made from the pointer
    // alone would end at the first of them.
    EXPECT_EQ(m_Home.Get("Tamrol/DATEN/GCLASS.ASC").substr(0, 9), std::string("\x0C\0\0\0\x01\0\0\0I", 9))
        << "the master data written at the end";
}

TEST_F(UiQorvinStart, ASecondListTakesThePlaceOfTheFirstInTheSameWindow)
{
    ASSERT_TRUE(Starte(""));
    CQvMainFrame* pFrame = m_App.GetMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CQvDoc* pDoc = pFrame->GetQvDoc();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->CountTimber(), 0) << "a new list";
    // The open document is filled again and returned, so pFrame and pDoc stay valid after a list
    // is opened.
    EXPECT_EQ(m_App.OpenDocumentFile(m_strListe), pDoc);
    EXPECT_EQ(m_App.GetMainFrame(), pFrame);
    EXPECT_EQ(pDoc->CountTimber(), 1);
    EXPECT_EQ(m_App.GetRecentFiles().GetFile(0), m_strListe);
    CString text;
    // The newest file is entry 0 of the recent files and stands in the first menu under the first
    // recent-file command, with its number as the access key.
    pFrame->GetMenu()->GetSubMenu(0)->GetMenuString(ID_FILE_MRU_FILE1, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&1 " + m_strListe);
    Beende();
}

TEST_F(UiQorvinStart, AListDroppedOnTheWindowOpensAsFileOpenOpensIt)
{
    ASSERT_TRUE(Starte(""));
    CQvMainFrame* pFrame = m_App.GetMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CQvDoc* pDoc = pFrame->GetQvDoc();
    ASSERT_NE(pDoc, nullptr);
    const CString alt = m_Home.Put("listen/alt.HLS", "x");
    ASSERT_TRUE(DropFilesOn(*pFrame, {m_strListe, alt}));
    EXPECT_EQ(pDoc->GetPathName(), m_strListe) << "of several files the first";
    EXPECT_EQ(pDoc->CountTimber(), 1);
    EXPECT_EQ(m_App.GetRecentFiles().GetFile(0), m_strListe);
    // The second file would have raised a message, as the next drop shows, so an empty record also
    // proves that it was not tried.
    EXPECT_TRUE(m_Boxen.Texts().empty());

    // A kind that Open cannot read yet gets Open's answer, and the list keeps no path.
    ASSERT_TRUE(DropFilesOn(*pFrame, {alt}));
    EXPECT_EQ(m_Boxen.Texts().size(), 1u);
    // The failed open has cleared the path of the list shown before, but the recent files still
    // begin with the last list that did open.
    EXPECT_EQ(pDoc->GetPathName(), CString());
    EXPECT_EQ(m_App.GetRecentFiles().GetFile(0), m_strListe);
    // The result tells whether the window took the drop, not whether a file opened: the unreadable
    // file above still gave true.
    EXPECT_FALSE(DropFilesOn(*pFrame, {})) << "nothing dropped";
    Beende();
}

TEST_F(UiQorvinStart, SaveWritesTheListAndSaveAsAndOpenAskInTheDataFolder)
{
    std::vector<CFileChooserRequest> requests;
    // The chooser captures this by reference, so a new value given later changes the answer to the
    // next dialog.
    CString antwort = m_Home / "Tamrol/DATEN/kopie.HLZ";
    CFileDialog::SetChooser(
        [&](const CFileChooserRequest& request) -> std::optional<CFileChooserAnswer>
        {
            requests.push_back(request);
            return CFileChooserAnswer{antwort, 0};
        });
    ASSERT_TRUE(Starte(m_strListe));
    CQvMainFrame* pFrame = m_App.GetMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CQvDoc* pDoc = pFrame->GetQvDoc();
    // Changing the row is enough to mark the document as modified; the title's star shows it until
    // the list is saved.
    pDoc->GetHolz(2)->SetCount(5, nullptr);
    CString text;
    pFrame->GetWindowText(text);
    EXPECT_EQ(text, CString("halle.hlz - Qorvin*"));

    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_TRUE(requests.empty()) << "the list keeps its path";
    // The count stands on a line of its own in the file, so the new 5 is found between two line
    // ends.
    EXPECT_NE(m_Home.Get("listen/halle.hlz").find("\r\n5\r\n"), std::string::npos);
    pFrame->GetWindowText(text);
    EXPECT_EQ(text, CString("halle.hlz - Qorvin"));

    pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].bOpen);
    EXPECT_EQ(requests[0].strFolder, m_Home / "Tamrol/DATEN/");
    // Nothing was edited between the two saves, so both files must be equal byte for byte.
    EXPECT_EQ(m_Home.Get("Tamrol/DATEN/kopie.HLZ"), m_Home.Get("listen/halle.hlz"));
    // The chosen file in the program's own form of a path.
    EXPECT_EQ(pDoc->GetPathName(), ProgramForm(antwort));
    EXPECT_EQ(m_App.GetRecentFiles().GetFile(0), ProgramForm(antwort));

    antwort = m_strListe;
    pFrame->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].bOpen);
    ASSERT_EQ(requests[1].types.size(), 2u);
    EXPECT_EQ(requests[1].types[0].strPattern, CString("*.hlz"));
    EXPECT_EQ(requests[1].types[1].strPattern, CString("*.hls"));
    EXPECT_EQ(pDoc->GetPathName(), ProgramForm(m_strListe));
    // The chooser is static and refers to this test's local variables, so it must be taken away
    // before they go out of scope.
    CFileDialog::SetChooser({});
    Beende();
}

TEST_F(UiQorvinStart, TheTimberSettingsComeFromTheProfileAndGoBackAtTheEnd)
{
    // The profile's texts are Windows-1252 bytes, as the library's key texts are.
    m_Home.Put("Tamrol/INITS/QORVIN.INI", "[Preset]\r\nPresetGK=Q-neu\r\nZuma\xDF=0.08\r\nCombine=2\r\n");
    // The profile is read at the start, so it has to be in place before this call.
    ASSERT_TRUE(Starte(""));
    CQvStammdaten& daten = m_App.GetMainFrame()->GetStammdaten();
    EXPECT_EQ(daten.m_Vorgaben.m_strQualitaetsKlasse, CString("Q-neu"));
    // The profile above has no key for the cut class, so its default applies.
    EXPECT_EQ(daten.m_Vorgaben.m_strSchnittKlasse, CString("-"));
    EXPECT_EQ(daten.m_Vorgaben.m_dZugabe, 0.08);
    EXPECT_EQ(daten.m_Vorgaben.m_nSammelModus, CHolzVorgaben::kGanzeListe);
    // The class named in the profile is added to the list, and just once.
    EXPECT_EQ(
        std::count(daten.m_QualitaetsKlassen.begin(), daten.m_QualitaetsKlassen.end(), CString("Q-neu")), 1)
        << "the default quality class joins the classes";
    daten.m_Vorgaben.m_dRundung = 0.25;
    Beende();
    const std::string profile = m_Home.Get("Tamrol/INITS/QORVIN.INI");
    // Numbers go back with six decimals, so 0.08 returns as 0.080000, and a key the profile lacked
    // is written with its value. In these literals a hex escape takes in every hex digit after it,
    // so the letter that follows must not be one of a to f.
    for (const char* line : {"PresetGK=Q-neu\r\n", "Zuma\xDF=0.080000\r\n", "Runden=0.250000\r\n",
                             "Combine=2\r\n", "Hobell\xE4ngen=0\r\n"})
        EXPECT_NE(profile.find(line), std::string::npos) << line << " in " << profile;
}

TEST_F(UiQorvinStart, ThePricesAndPageSettingsComeFromTheProfileAsText)
{
    m_Home.Put("Tamrol/INITS/QORVIN.INI", "[Settings]\r\nPrices=1,1.95583,Schweizer Franken\r\n"
                                          "S\xE4geblattst\xE4rke=0.004\r\nR\xE4nder=0,0,0,0,30,0,1,1\r\n");
    ASSERT_TRUE(Starte(""));
    CQvMainFrame* pFrame = m_App.GetMainFrame();
    // The name is taken up to its first blank, and that shorter name is what the end writes back.
    EXPECT_EQ(pFrame->GetWaehrung(), CString("Schweizer"));
    EXPECT_DOUBLE_EQ(pFrame->GetSaegeblattStaerke(), 0.004);
    // This is a copy: the fifth number of the margins, 30, is the upper one, and a change counts
    // only once SetSeitenEinstellung has been called.
    CQvSeitenEinstellung seite = CQvMainFrame::GetSeitenEinstellung();
    EXPECT_EQ(seite.m_nObererRand, 30);
    EXPECT_EQ(seite.m_nAdresseDrucken, 0);
    EXPECT_EQ(seite.m_nAbsenderDrucken, 1) << "the default of a missing sender switch";
    seite.m_nAbsenderDrucken = 0;
    CQvMainFrame::SetSeitenEinstellung(seite);
    EXPECT_EQ(CQvMainFrame::GetSeitenEinstellung().m_nAbsenderDrucken, 0);
    // GetPreise gives the frame's own settings, so this takes effect at once. Euro is mode 0 in
    // the profile; the other currency's name is kept there although it is not in use.
    pFrame->GetPreise().m_nModus = CQvPreisEinstellung::kEuro;
    EXPECT_EQ(pFrame->GetWaehrung(), CString("EUR"));
    Beende();
    const std::string profile = m_Home.Get("Tamrol/INITS/QORVIN.INI");
    for (const char* line : {"Prices=0,1.955830,Schweizer\r\n", "S\xE4geblattst\xE4rke=0.004000\r\n",
                             "R\xE4nder=0,0,0,0,30,0,1,1\r\n", "Absender=0\r\n"})
        EXPECT_NE(profile.find(line), std::string::npos) << line << " in " << profile;
}

TEST_F(UiQorvinStart, APrinterCommandChoosesItsProfileAndTheFileKeepsItAtTheEnd)
{
    // The empty file supplies the path and its folder; the three profiles are then saved over it.
    const CString pfad = m_Home.Put("Tamrol/INITS/list.prs", "");
    CPrinterProfileList drei(0);
    for (int i = 0; i < 3; ++i)
        drei.Add(CRefPointer<CPrinterSettings>(new CPrinterSettings(kPrinterKindLists)));
    ASSERT_TRUE(SavePrinterProfileFile(pfad, drei));
    ASSERT_TRUE(Starte(""));
    CQvMainFrame* pFrame = m_App.GetMainFrame();
    CString eintrag;
    EXPECT_GT(pFrame->GetMenu()->GetMenuString(ID_PRINTER_MANAGER, eintrag, MF_BYCOMMAND), 0);
    EXPECT_EQ(eintrag, CString("Printer Setup..."));
    // The commands run on from the first profile's, so adding 1 chooses the second, which is index
    // 1 in the list.
    pFrame->SendMessage(WM_COMMAND, ID_QV_FLOOR_BATTEN_PRINTER + 1);
    const CQvDrucker& drucker = pFrame->GetDrucker();
    ASSERT_EQ(drucker.GetProfile().GetSize(), 3);
    EXPECT_EQ(drucker.GetDrucker(2), drucker.GetProfile().GetAt(1)) << "5212: the second profile";
    Beende();
    // A fresh object reads the file after the program has ended, so the choice can have come from
    // nowhere else.
    CQvDrucker gelesen;
    gelesen.Lade(pfad);
    ASSERT_EQ(gelesen.GetProfile().GetSize(), 3);
    EXPECT_EQ(gelesen.GetDrucker(2), gelesen.GetProfile().GetAt(1));
    // The command changed the choice for 2 alone; the one for 1 is still the first profile.
    EXPECT_EQ(gelesen.GetDrucker(1), gelesen.GetProfile().GetAt(0));
}

TEST_F(UiQorvinStart, TheAddressImportAppendsToTheBookButNeverOverADamagedOne)
{
    // Records of 160 bytes, filled up with blanks: the first holds the count 3, then comes one for
    // each name, "Berg" for instance with 156 blanks.
    std::string adressen = "3" + std::string(159, ' ');
    for (const char* name : {"Berg", "Nord", "Ost"})
        adressen += name + std::string(160 - std::strlen(name), ' ');
    const CString datei = m_Home.Put("Adress.txt", adressen);
    // Any request for another file name is answered as cancelled, so the import must ask for just
    // this one.
    CFileDialog::SetChooser(
        [&](const CFileChooserRequest& request) -> std::optional<CFileChooserAnswer> {
            return request.strFileName == "Adress.txt" ? std::optional(CFileChooserAnswer{datei, 0})
                                                       : std::nullopt;
        });
    ASSERT_TRUE(Starte(""));
    CString buch;
    ASSERT_TRUE(GetAddressBookPath(&buch));
    // The book begins with one empty address, so the three imported ones make four and "Ost", the
    // last, lands at index 3.
    ASSERT_EQ(SaveAdressen(buch, std::vector<CTransferAdresse>(1)), 0u);
    m_App.GetMainFrame()->SendMessage(WM_COMMAND, ID_QV_ADDRESS_IMPORT);
    std::vector<CTransferAdresse> gelesen;
    EXPECT_EQ(LoadAdressen(buch, gelesen), 0u);
    ASSERT_EQ(gelesen.size(), 4u);
    EXPECT_EQ(gelesen[3].m_Texte[CTransferAdresse::kName], CString("Ost"));
    EXPECT_TRUE(m_Boxen.Texts().empty());

    // The standard stream needs the file's real path, hence AfxResolvePath. The text announces two
    // addresses but holds none that can be read.
    std::ofstream(static_cast<LPCTSTR>(AfxResolvePath(buch)), std::ios::binary) << "2\r\nkaputt";
    m_App.GetMainFrame()->SendMessage(WM_COMMAND, ID_QV_ADDRESS_IMPORT);
    EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{"Addresses could not be loaded!"});
    std::ifstream in(static_cast<LPCTSTR>(AfxResolvePath(buch)), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "2\r\nkaputt") << "the damaged book stays";
    CFileDialog::SetChooser({});
    Beende();
}

TEST_F(UiQorvinStart, TheStatusBarShowsTheLockedKeys)
{
    ASSERT_TRUE(Starte(""));
    auto* pBar = dynamic_cast<CStatusBar*>(m_App.GetMainFrame()->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(pBar->CommandToIndex(ID_INDICATOR_SCRL), 3);
    // A pane counts as shown when its disabled style is off; the lambda turns the command into the
    // pane's index first.
    auto gezeigt = [pBar](UINT nPane)
    {
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        pBar->GetPaneInfo(pBar->CommandToIndex(nPane), nID, nStyle, cxWidth);
        return (nStyle & SBPS_DISABLED) == 0;
    };
    // Simulation lets the key messages below set the lock state. It is a global switch and has to
    // be turned off again at the end, or later tests would run with it.
    AfxSimulateKeyboard(TRUE);
    m_App.GetMainFrame()->SendMessage(WM_KEYDOWN, VK_CAPITAL, 0);
    m_App.GetMainFrame()->SendMessage(WM_KEYUP, VK_CAPITAL, 0);
    // The panes are brought up to date in idle time, so each check needs this call after the keys.
    m_App.OnIdle(0);
    EXPECT_TRUE(gezeigt(ID_INDICATOR_CAPS));
    EXPECT_FALSE(gezeigt(ID_INDICATOR_NUM));
    EXPECT_FALSE(gezeigt(ID_INDICATOR_SCRL));
    // The lock changes when the key goes down; the release above left it on.
    m_App.GetMainFrame()->SendMessage(WM_KEYDOWN, VK_CAPITAL, 0);
    m_App.OnIdle(0);
    EXPECT_FALSE(gezeigt(ID_INDICATOR_CAPS)) << "unlocked by the second press";
    AfxSimulateKeyboard(FALSE);
    Beende();
}

TEST_F(UiQorvinStart, CommandsWhoseDialogsComeLaterAreInTheMenuAndSaySo)
{
    ASSERT_TRUE(Starte(""));
    CQvMainFrame* pFrame = m_App.GetMainFrame();
    const struct
    {
        UINT nCommand;
        const char* pszName;
    } kFaelle[] = {
        {ID_QV_ITEMS, "Database items"},
        {ID_QV_SAW_MILL_LISTS, "Saw-mill lists"},
        {ID_QV_FLOOR_BATTEN, "Floor batten"},
        {ID_FILE_PAGE_SETUP, "Page setup..."},
    };
    for (const auto& fall : kFaelle)
    {
        CString eintrag;
        // A length above 0 proves that the entry exists; its text is not compared, since the name
        // is checked in the message.
        EXPECT_GT(pFrame->GetMenu()->GetMenuString(fall.nCommand, eintrag, MF_BYCOMMAND), 0) << fall.nCommand;
        // Cleared for each command, so the comparison below expects exactly one message and
        // caption.
        m_Boxen.Texts().clear();
        m_Boxen.Captions().clear();
        pFrame->SendMessage(WM_COMMAND, fall.nCommand);
        EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{"\"" + std::string(fall.pszName) +
                                                            "\" is not available yet: the part of the "
                                                            "program it belongs to is not in this version."})
            << fall.nCommand;
        EXPECT_EQ(m_Boxen.Captions(), std::vector<std::string>{"Qorvin"}) << "the running program's name";
    }
    Beende();
}

TEST_F(UiQorvinStart, TheSettingsAndProjectCommandsOpenTheirDialogsAndAListWithTimberAsksForTheTimberSettings)
{
    ASSERT_TRUE(Starte(m_strListe));
    // The shown dialogs are counted from the start of the program, so the loop below compares with
    // the count before each command instead of a fixed number.
    EXPECT_EQ(m_Dialoge.Shown(), 1) << "the timber settings, as the list holds timber";
    CQvMainFrame* pFrame = m_App.GetMainFrame();
    for (const UINT nCommand : {ID_QV_TIMBER_SETTINGS, ID_SETTINGS_GENERAL, ID_QV_COMBINATIONS,
                                ID_QV_PROJECT_INFO, ID_QV_CUT_CLASSES})
    {
        const int nVorher = m_Dialoge.Shown();
        pFrame->SendMessage(WM_COMMAND, nCommand);
        EXPECT_EQ(m_Dialoge.Shown(), nVorher + 1) << nCommand;
    }
    // None of these commands falls back to the message that it is not available yet.
    EXPECT_TRUE(m_Boxen.Texts().empty());
    Beende();
}

TEST_F(UiQorvinStart, HelpShowsItsRequestFirstOnlyWithTheHelpTraceSwitch)
{
    const std::string kNichtDa =
        "\"Help topics\" is not available yet: the part of the program it belongs to is not in this version.";
    // Two full runs in one test; each Starte needs its Beende before the next.
    for (const bool bTrace : {false, true})
    {
        ASSERT_TRUE(Starte(bTrace ? "/DEVHELPTRACE" : ""));
        m_Boxen.Texts().clear();
        m_Boxen.Captions().clear();
        m_App.GetMainFrame()->SendMessage(WM_COMMAND, ID_HELP_FINDER);
        if (bTrace)
        {
            // The order matters: the request is shown first, then the usual answer, which is the
            // same as without the switch.
            EXPECT_EQ(m_Boxen.Texts(), (std::vector<std::string>{"dwData=0, nCmd=11", kNichtDa}));
            // front() on an empty vector is undefined, so the test must stop here if no caption
            // was recorded.
            ASSERT_FALSE(m_Boxen.Captions().empty());
            EXPECT_EQ(m_Boxen.Captions().front(), "Hilfe-Info");
        }
        else
            EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{kNichtDa});
        Beende();
    }
}

class UiQorvinOhneSprache : public UiQorvinStart
{
protected:
    // Set in the constructor, so it is in place before the test body calls Starte, and for "Q"
    // there is no language library.
    UiQorvinOhneSprache() { m_strSprache = "Q"; }
};

TEST_F(UiQorvinOhneSprache, AMissingLanguageLibraryEndsTheProgramWithoutAWindowOrAWord)
{
    // The start fails, so there is no run to end and no Beende follows.
    EXPECT_FALSE(Starte(m_strListe));
    EXPECT_EQ(m_App.m_pMainWnd, nullptr);
    EXPECT_TRUE(m_Boxen.Texts().empty());
    // The profile is not even created: the start gives up before anything is written there.
    EXPECT_FALSE(std::filesystem::exists(static_cast<LPCTSTR>(m_Home / "Tamrol/INITS/QORVIN.INI")));
}
} // namespace ui_qorvin_start_test
