/*
 * Takes projects through making, saving, closing, opening, unpacking and importing with the main
 * frame present, then checks the document, its storeys, the files on disk and the messages shown.
 * A test queues its file dialog answers in m_User before the call that brings the dialog up, and
 * sets m_nAnswer before a question can come. Shown messages pile up in m_User.m_Messages, so a
 * later count in a test includes the earlier messages. Files are written to the scratch folder,
 * and the fixture's TearDown closes whatever a test leaves open.
 */
#include "app/document/MeasurementImport.h"
#include "app/document/ProjectOpening.h"
#include "app/frame/GeschossBar.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolApp.h"
#include "app/shell/TamrolDoc.h"
#include "app/start/CommandLineDispatch.h"
#include "app/tests/DachRechteck.h"
#include "app/tests/DocumentSessionFixture.h"
#include "app/views/DachEditBlatt.h"
#include "core/iter/SimpleIter.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/positions/BasePosition.h"
#include "shell/filedialog/IODialog.h"

#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
// The imports that the Open command hands on, recorded.
class RecordedImports : public ICommandLineActions
{
public:
    // Nothing is recorded here or in OpenProject. m_Paths holds the paths given to the three
    // imports, in the order of the calls, without telling which import got them.
    void NewProject() override {}
    void ImportDXF(const CString& path) override { m_Paths.push_back(path); }
    void ImportDDSRoof(const CString& path) override { m_Paths.push_back(path); }
    void ImportASCIIGrundriss(const CString& path) override { m_Paths.push_back(path); }
    void OpenProject(const CString&) override {}
    std::vector<CString> m_Paths;
};

// A window test (named as the window tests are, which the sanitized run leaves out) of the
// program's document session.
class UiDocumentSession : public DocumentSessionFixture
{
protected:
    // The storeys of the open project by name.
    static std::vector<CString> Storeys() { return GeschossNamen(GetBauvorhaben()); }
    // The storey that the first sheet of a new project makes for its roof (text 6010).
    inline static const CString kDachgrund = "Roof Ground";
    // The same in the program's own form, as the file dialog answers it.
    CString ProgramPath(const char* name) const
    {
        // The document's path and the data folder come with backslashes, so a path with forward
        // slashes would never compare equal to them. An empty name stands for the scratch folder
        // itself.
        CString path = File(name);
        path.Replace('/', '\\');
        return path;
    }
};

// The storeys have to come back the same by two ways: a plain save, close and open, and a
// compressed save that a tool outside the program unpacks.
TEST_F(UiDocumentSession, NewSaveCloseOpenAndArchive)
{
    NewProject(*s_pApp);
    ASSERT_NE(GetTamrolDoc(), nullptr);
    FuegeGeschossHinzu(*GetBauvorhaben(), "EG", 1);
    FuegeGeschossHinzu(*GetBauvorhaben(), "DG", 1);

    // The answer has to be queued first: SendMessage returns only after the command is handled, so
    // the dialog has come and gone by the next line.
    m_User.Choose(File("x.tam"), 1);
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(m_User.m_Requests.size(), 1u);
    EXPECT_EQ(GetTamrolDoc()->GetPathName(), ProgramPath("x.tam"));
    // Saving has also made the file's folder the current data folder.
    EXPECT_EQ(GetCurrentDataFolder(), ProgramPath(""));

    s_pApp->CloseAllDocuments(FALSE);
    EXPECT_EQ(GetTamrolDoc(), nullptr);
    // The close before this makes sure that the storeys checked below come from the file and not
    // from the document that was still in memory.
    ASSERT_NE(OpenProjectFile(*s_pApp, File("x.tam")), nullptr);
    EXPECT_TRUE(m_User.m_Messages.empty()) << "a project of this version opens without a notice";
    EXPECT_EQ(Storeys(), (std::vector<CString>{kDachgrund, "EG", "DG"}));

    m_User.Choose(File("x.tac"), 2);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(GetTamrolDoc()->GetPathName(), ProgramPath("x.tac"));
    // With -c the unpacked bytes go to standard output and x.tac stays in place, which the list of
    // files at the end counts on. The quotes keep a path with blanks together as one argument.
    const std::string command =
        "uncompress -c '" + std::string(File("x.tac")) + "' > '" + std::string(File("y.tam")) + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_NE(OpenProjectFile(*s_pApp, File("y.tam")), nullptr);
    EXPECT_EQ(Storeys(), (std::vector<CString>{kDachgrund, "EG", "DG"}));
    EXPECT_TRUE(m_User.m_Messages.empty());
    EXPECT_EQ(FilesIn(m_Folder.Path()), (std::set<std::string>{"x.tac", "x.tam", "y.tam"}))
        << "no temporary file remains";
}

TEST_F(UiDocumentSession, TheStoreyBarShowsTheStoreysOfTheOpenedProject)
{
    NewProject(*s_pApp);
    FuegeGeschossHinzu(*GetBauvorhaben(), "EG", 1);
    FuegeGeschossHinzu(*GetBauvorhaben(), "DG", 2);
    m_User.Choose(File("Haus.tam"), 1);
    Command(ID_FILE_SAVE_AS);
    s_pApp->CloseAllDocuments(FALSE);
    ASSERT_NE(OpenProjectFile(*s_pApp, File("Haus.tam")), nullptr);
    // Messages that the opening left in the queue are handled before the bar is looked at.
    AfxPumpMessages();

    CGeschossBar* pBar = m_pFrame->GetGeschossBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->IsWindowVisible());
    for (CListBox* pListe : {pBar->GetEditList(), pBar->GetShowList()})
    {
        ASSERT_NE(pListe, nullptr);
        // The whole list is copied, so that one comparison catches a missing, an extra and a
        // reordered entry alike.
        std::vector<CString> eintraege(static_cast<std::size_t>(pListe->GetCount()));
        for (int i = 0; i < pListe->GetCount(); ++i)
            pListe->GetText(i, eintraege[static_cast<std::size_t>(i)]);
        // A roof ground without ground plans is listed in the wall sheet only.
        EXPECT_EQ(eintraege, (std::vector<CString>{"EG", "DG"}));
    }
    // The project opens in the 3D view, whose model follows the storeys shown: the Edit list is
    // locked there, and still shows one storey, the first listed in place of the roof ground.
    EXPECT_FALSE(pBar->GetEditList()->IsWindowEnabled());
    // Index 0 is EG, the first of the two entries checked above. A list box without a selection
    // would give -1.
    EXPECT_EQ(pBar->GetEditList()->GetCurSel(), 0) << "one storey is edited";
    // The frame has to be visible and its pending paint messages handled before its picture is
    // taken.
    m_pFrame->ShowWindow(SW_SHOW);
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(m_pFrame, "ui-storey-bar.png"));
}

TEST_F(UiDocumentSession, OpeningAHouseStartsTheComputationUpAndLeavesTheProjectUnmodified)
{
    NewProject(*s_pApp);
    CGeschoss* pDachgrund = GetBauvorhaben()->GetDachgrundGeschoss();
    ASSERT_NE(pDachgrund, nullptr);
    DachRechteck(*pDachgrund, 0);
    // A position that rests on nothing, which the start-up of a loaded project repairs away.
    (new CFlaechenPosition)->AddToDataBase(FALSE);
    m_User.Choose(File("Haus.tam"), 1);
    Command(ID_FILE_SAVE_AS);
    s_pApp->CloseAllDocuments(FALSE);

    ASSERT_NE(OpenProjectFile(*s_pApp, File("Haus.tam")), nullptr);
    AfxPumpMessages();
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    ASSERT_NE(pBerechnung, nullptr);
    EXPECT_TRUE(pBerechnung->IsAktiv());
    // A fresh iterator that gives null at once means that no position of this type is left at all.
    EXPECT_EQ(CTypIter<CFlaechenPosition>().GetNext(), nullptr);
    // The start-up has just removed a position, yet that must not count as an edit: in MFC a set
    // modified flag makes closing the document ask whether to save it.
    EXPECT_FALSE(GetTamrolDoc()->IsModified());
    // The repair is told, with the position it removed.
    ASSERT_EQ(m_User.m_Messages.size(), 1u);
    CString strRemoved;
    // The line's text is itself a format, filled with the name of what was removed and the count
    // 1. GetString hands the variadic Format a plain character pointer.
    strRemoved.Format(LoadLanguageString(IDS_REPARIERT_ZEILE),
                      LoadLanguageString(IDS_REPARIERT_POSITIONEN).GetString(), 1);
    EXPECT_NE(m_User.m_Messages[0].strText.Find(strRemoved), -1) << m_User.m_Messages[0].strText;
}

TEST_F(UiDocumentSession, AFileThatCannotBeOpenedLeavesAnEmptyProject)
{
    std::ofstream(std::string(File("kaputt.tam"))) << "kein Projekt";
    EXPECT_EQ(OpenProjectFile(*s_pApp, File("kaputt.tam")), nullptr);
    ASSERT_EQ(m_User.m_Messages.size(), 1u);
    EXPECT_NE(m_User.m_Messages[0].strText.Find("kaputt.tam"), -1) << m_User.m_Messages[0].strText;
    // A null result does not mean that no document is open: an empty project without a path has
    // taken the place, and GetBauvorhaben stays usable.
    ASSERT_NE(GetTamrolDoc(), nullptr);
    EXPECT_EQ(GetTamrolDoc()->GetPathName(), CString()) << "not under the failed file's name";
    ASSERT_NE(GetBauvorhaben(), nullptr);
    EXPECT_EQ(GetBauvorhaben()->GetAnzahlObjekte(TRUE), 0);
}

TEST_F(UiDocumentSession, OpenTurnsBackupsAndArchivesIntoProjectFiles)
{
    NewProject(*s_pApp);
    FuegeGeschossHinzu(*GetBauvorhaben(), "EG", 1);
    // SetSaveAsPath names the target that DoSave(nullptr) then writes, so these saves need no
    // answer for a dialog. The archive is saved first, which leaves the document under Haus.tam.
    GetTamrolDoc()->SetSaveAsPath(File("Haus.tac"));
    ASSERT_TRUE(GetTamrolDoc()->DoSave(nullptr));
    GetTamrolDoc()->SetSaveAsPath(File("Haus.tam"));
    ASSERT_TRUE(GetTamrolDoc()->DoSave(nullptr));
    // A backup needs a file to replace, which is why Haus.tam is saved once before this.
    ASSERT_TRUE(GetTamrolDoc()->DoSave(File("Haus.tam"))) << "makes Haus.bak";
    // This takes the first name the backup would get, so it has to move on to Hausbak1.tam.
    std::ofstream(std::string(File("Hausbak.tam"))) << "x";
    RecordedImports imports;

    m_User.Choose(File("Haus.bak"), 3);
    OpenProjectFromDialog(*s_pApp, imports);
    // Haus.bak is missing from the list because the backup is renamed, not copied. The Hausbak.tam
    // that was there before stays beside it.
    EXPECT_EQ(FilesIn(m_Folder.Path()),
              (std::set<std::string>{"Haus.tac", "Haus.tam", "Hausbak.tam", "Hausbak1.tam"}));
    ASSERT_NE(GetTamrolDoc(), nullptr);
    EXPECT_EQ(GetTamrolDoc()->GetPathName(), ProgramPath("Hausbak1.tam"));
    EXPECT_EQ(Storeys(), (std::vector<CString>{kDachgrund, "EG"}));

    // An archive uses up two answers in this order: the archive to open, then the project file to
    // unpack it into.
    m_User.Choose(File("Haus.tac"), 4);
    m_User.Choose(File("Entpackt.tam"));
    OpenProjectFromDialog(*s_pApp, imports);
    ASSERT_NE(GetTamrolDoc(), nullptr);
    EXPECT_EQ(GetTamrolDoc()->GetPathName(), ProgramPath("Entpackt.tam"));
    EXPECT_EQ(Storeys(), (std::vector<CString>{kDachgrund, "EG"}));
    // Backups and archives are opened by the program itself, so none of the recorded imports may
    // have been called.
    EXPECT_TRUE(imports.m_Paths.empty());
    EXPECT_TRUE(m_User.m_Messages.empty());
}

TEST_F(UiDocumentSession, AnArchiveWithoutProjectChangesNoFile)
{
    // The existing project is also chosen as the target for unpacking below, so a target
    // overwritten before the archive is checked would lose this word.
    std::ofstream(std::string(File("Haus.tam"))) << "bleibt";
    std::ofstream(std::string(File("Haus.tac"))) << "kein Archiv";
    RecordedImports imports;
    m_User.Choose(File("Haus.tac"), 4);
    m_User.Choose(File("Haus.tam"));
    m_User.m_nAnswer = IDYES; // replace Haus.tam
    OpenProjectFromDialog(*s_pApp, imports);
    std::ifstream kept(std::string(File("Haus.tam")));
    std::string content;
    // Reading with >> stops at the first blank, which is enough for a content of one word.
    kept >> content;
    EXPECT_EQ(content, "bleibt");
    // The question about replacing Haus.tam may be among the messages, so the cause is looked for
    // in the last one only.
    ASSERT_FALSE(m_User.m_Messages.empty());
    EXPECT_NE(m_User.m_Messages.back().strText.Find("Invalid file format."), -1)
        << m_User.m_Messages.back().strText;
    // The failed unpacking leaves no partial file behind, and neither of the two files is removed.
    EXPECT_EQ(FilesIn(m_Folder.Path()), (std::set<std::string>{"Haus.tac", "Haus.tam"}));
}

TEST_F(UiDocumentSession, AMeasurementFileBecomesANewProjectAndADamagedOneIsTold)
{
    const std::filesystem::path messdatei =
        TestDataFolder("model") / "fuzz" / "messdatei" / "triangle-chimney-innerwalls.afm";
    NewProject(*s_pApp);
    FuegeGeschossHinzu(*GetBauvorhaben(), "EG", 1);

    // Cut short, the file is refused before the open project changes.
    std::filesystem::copy_file(messdatei, std::string(File("kurz.afm")));
    std::filesystem::resize_file(std::string(File("kurz.afm")), 100);
    ImportMeasurementFile(*s_pApp, File("kurz.afm"));
    // This one message is the refusal. The question to save, which the whole file brings up below,
    // has not been asked.
    ASSERT_EQ(m_User.m_Messages.size(), 1u);
    EXPECT_EQ(Storeys(), (std::vector<CString>{kDachgrund, "EG"}));

    // Cancelling the question to save the open project keeps it as it is.
    m_User.m_nAnswer = IDCANCEL;
    ImportMeasurementFile(*s_pApp, CString(messdatei.string()));
    // The refusal from before and now the question to save make two.
    ASSERT_EQ(m_User.m_Messages.size(), 2u);
    EXPECT_EQ(Storeys(), (std::vector<CString>{kDachgrund, "EG"}));
    EXPECT_EQ(GetBauvorhaben()->GetDachgrundGeschoss()->GetAnzahlHausGruende(), 0);

    m_User.m_nAnswer = IDNO;
    ImportMeasurementFile(*s_pApp, CString(messdatei.string()));
    EXPECT_EQ(m_User.m_Messages.size(), 3u) << "only the question to save";
    // EG is gone, since the import starts a new project instead of adding to the open one.
    EXPECT_EQ(Storeys(), (std::vector<CString>{kDachgrund}));
    const CGeschoss* pDachgrund = GetBauvorhaben()->GetDachgrundGeschoss();
    ASSERT_NE(pDachgrund, nullptr);
    ASSERT_EQ(pDachgrund->GetAnzahlHausGruende(), 1);
    // Ground plans are counted from 1, so this is the only one, and the measured triangle gives it
    // three sides.
    EXPECT_EQ(pDachgrund->GetHausGrund(1)->GetAnzahlHausseiten(), 3);
    // With its ground plan the roof ground is listed in the storey bar, once.
    CGeschossBar* pBar = m_pFrame->GetGeschossBar();
    ASSERT_NE(pBar, nullptr);
    for (CListBox* pListe : {pBar->GetEditList(), pBar->GetShowList()})
    {
        std::vector<CString> eintraege(static_cast<std::size_t>(pListe->GetCount()));
        for (int i = 0; i < pListe->GetCount(); ++i)
            pListe->GetText(i, eintraege[static_cast<std::size_t>(i)]);
        EXPECT_EQ(eintraege, std::vector<CString>{kDachgrund});
    }

    // The imported project, its pitched sides with it, is saved and opened again.
    GetTamrolDoc()->SetSaveAsPath(File("Import.tam"));
    ASSERT_TRUE(GetTamrolDoc()->DoSave(nullptr));
    EXPECT_EQ(m_User.m_Messages.size(), 3u) << "no error";
    ASSERT_NE(OpenProjectFile(*s_pApp, File("Import.tam")), nullptr);
    // The roof ground is fetched anew from the project just read, as pDachgrund came from the
    // project that was open before it.
    const CGeschoss* pGelesen = GetBauvorhaben()->GetDachgrundGeschoss();
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_EQ(pGelesen->GetAnzahlHausGruende(), 1);
    EXPECT_EQ(pGelesen->GetHausGrund(1)->GetAnzahlHausseiten(), 3);
}

// The plan has to be checked before the question to save, or the user would be asked to give up a
// project that the import then does not replace.
TEST_F(UiDocumentSession, AMeasuredPlanThatGivesNoGroundPlanIsToldAndChangesNothing)
{
    NewProject(*s_pApp);
    FuegeGeschossHinzu(*GetBauvorhaben(), "EG", 1);
    ImportMeasurementFile(
        *s_pApp, CString((TestDataFolder("model") / "fuzz" / "messdatei" / "afm-pitch-0.afm").string()));
    ASSERT_EQ(m_User.m_Messages.size(), 1u) << "the refusal, no question to save";
    EXPECT_NE(m_User.m_Messages.back().strText.Find("No side of the ground plan has a roof pitch"), -1)
        << m_User.m_Messages.back().strText;
    EXPECT_EQ(Storeys(), (std::vector<CString>{kDachgrund, "EG"}));
}

TEST_F(UiDocumentSession, AnImportedGroundPlanMakesTheRoofDesignChangeable)
{
    NewProject(*s_pApp);
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_ROOF_DESIGN_CHANGE)) << "the roof-ground storey has no ground plan";

    // Should the question to save the new project come, this answer lets the import go on without
    // a file dialog.
    m_User.m_nAnswer = IDNO;
    ImportMeasurementFile(
        *s_pApp,
        CString((TestDataFolder("model") / "fuzz" / "messdatei" / "triangle-chimney-innerwalls.afm").string()));
    AfxPumpMessages();
    // MFC does not carry out a menu command whose entry is disabled, so without this the command
    // below could do nothing and the failure would show only at the sheet.
    ASSERT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_ROOF_DESIGN_CHANGE));
    Command(ID_ROOF_DESIGN_CHANGE);
    AfxPumpMessages();
    // The cast gives null both when no sheet is active and when a sheet of another type is.
    EXPECT_NE(dynamic_cast<CDachEditBlatt*>(m_pFrame->GetAktivesBlatt()), nullptr);
}
} // namespace
