/*
 * Drives one project document through new, save, open and close without windows, and checks the
 * files, the store, the root project and the messages that result. The fixture creates the
 * document from a template and works in a scratch folder, while ScriptedUser answers the file
 * chooser and the message boxes. The project is also reached through global functions, so some
 * tests compare the document's view with the global one. The usual path is NewProject, which fills
 * the store, then DoSave, which writes it, then Reopen, which clears it and reads a file back.
 * Damage and older data versions are put into the file between the last two steps.
 */
#include "app/document/DocumentServices.h"
#include "app/shell/BlattFrame.h"
#include "app/shell/TamrolDoc.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/views/Blaetter.h"
#include "model/groundplan/Bauvorhaben.h"

#include "core/ScopedInstall.h"
#include "core/compress/Compress.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DBHeader.h"
#include "core/store/DataBase.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/DocTemplate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr UINT kProjectTemplate = 10;

// The project document of the first sheet template, without windows, in a scratch folder.
class DocumentTest : public ::testing::Test
{
protected:
    // The members are initialised before this body runs, so the library, the folder, the scripted
    // user and the template are all in place when the document is created.
    DocumentTest() { m_pDoc = static_cast<CTamrolDoc*>(m_Template.CreateNewDocument()); }
    ~DocumentTest() override
    {
        // The contents go first, while the members that the document may still use are alive; they
        // are destroyed only after this body. m_pDoc may be another document than the one the
        // constructor made, because a test can exchange it.
        m_pDoc->DeleteContents();
        delete m_pDoc;
    }

    // A new project whose first storey holds a ground plan.
    CBauvorhaben* NewProject()
    {
        // ASSERT_TRUE would return without a value, which a function with a result cannot do, so a
        // failure is only recorded here.
        EXPECT_TRUE(m_pDoc->OnNewDocument());
        CBauvorhaben* pRoot = m_pDoc->GetBauvorhaben();
        // One ground plan and no floor: the plan makes the project worth a question on closing,
        // and a floor would make DoSave refuse it.
        FuegeGeschossHinzu(*pRoot, "EG", 1);
        return pRoot;
    }
    // The project of the file into a closed document; answers whether it opened.
    bool Reopen(const CString& path)
    {
        // Clearing first makes sure that what the test sees afterwards comes from the file and not
        // from the project that was open before.
        m_pDoc->DeleteContents();
        return m_pDoc->OnOpenDocument(path) != FALSE;
    }
    int RootsInStore()
    {
        // Counts by type in the store, so roots are found that the document itself does not point
        // to.
        CTypIter<CBauvorhaben> roots;
        return roots.Count();
    }
    std::set<std::string> Files() { return FilesIn(m_Folder.Path()); }

    // The order of these members matters: they are destroyed from the bottom up, so the language
    // library and the folder outlast the scripted user and the template.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    ScratchFolder m_Folder;
    ScriptedUser m_User;
    CMultiDocTemplate m_Template{kProjectTemplate, RUNTIME_CLASS(CTamrolDoc), RUNTIME_CLASS(CBlattFrame),
                                 RUNTIME_CLASS(CBlatt3DAnsicht)};
    // Owned by the fixture, which deletes it in its destructor. A test that puts another document
    // here has to delete the former one itself.
    CTamrolDoc* m_pDoc = nullptr;
};

TEST_F(DocumentTest, ANewProjectHasAnEmptyRootAndClosesWithoutAQuestion)
{
    // The message texts come from this library, so without it the later checks would fail for the
    // wrong reason.
    ASSERT_TRUE(m_Library.IsLoaded());
    ASSERT_TRUE(m_pDoc->OnNewDocument());
    CBauvorhaben* pRoot = m_pDoc->GetBauvorhaben();
    ASSERT_NE(pRoot, nullptr);
    // The global function and the document must answer the same object, not two equal ones.
    EXPECT_EQ(GetBauvorhaben(), pRoot);
    EXPECT_TRUE(pRoot->IsInDataBase());
    EXPECT_EQ(pRoot->GetKonstruktionsart(), CBauvorhaben::kNichtGewaehlt);
    EXPECT_EQ(m_pDoc->GetDefaultExtension(), CString(".tam"));
    // SaveModified answers TRUE when closing may go on. The root has no storey yet, so it gets
    // there without a message box.
    EXPECT_TRUE(m_pDoc->SaveModified());
    EXPECT_TRUE(m_User.m_Messages.empty()) << "an empty project is not worth the question";
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(DocumentTest, ADocumentOnItsWayOutLeavesTheNewProjectAlone)
{
    NewProject();
    // Both documents exist at the same time from here on. The second one sets up its project
    // before the first one is cleared, which is the order this test is about.
    auto* pNext = static_cast<CTamrolDoc*>(m_Template.CreateNewDocument());
    ASSERT_TRUE(pNext->OnNewDocument());
    // Had this cleared the project in use and not just the old document's own ties, the root
    // checked below would be gone.
    m_pDoc->DeleteContents();
    delete m_pDoc;
    // From here the fixture's destructor takes care of the second document.
    m_pDoc = pNext;
    EXPECT_EQ(GetTamrolDoc(), pNext);
    ASSERT_NE(GetBauvorhaben(), nullptr);
    EXPECT_TRUE(GetBauvorhaben()->IsInDataBase());
    EXPECT_TRUE(m_pDoc->DoSave(m_Folder / "Neu.tam")) << "the store still reports to the new document";
    // The root takes the file name without folder and extension, so "Neu.tam" gives "Neu". This
    // shows that the saved store still reaches the new document.
    EXPECT_EQ(GetBauvorhaben()->m_strDateiName, CString("Neu"));
}

// The passes of the subsystems around the document, recorded by name.
class RecordedServices : public CDocumentServices
{
public:
    RecordedServices() = default;
    // The installed pointer is this object's own address, so a copy would leave the installation
    // pointing at the wrong one.
    RecordedServices(const RecordedServices&) = delete;
    RecordedServices& operator=(const RecordedServices&) = delete;

    void RestartSaveReminder() override { m_Calls.push_back("reminder"); }
    void PrepareNewProject() override { m_Calls.push_back("new"); }
    void ResetComputation() override { m_Calls.push_back("reset"); }
    void PrepareLoadedProject() override { m_Calls.push_back("loaded"); }
    void StartLoadedProject() override { m_Calls.push_back("start"); }
    void PrepareSave() override { m_Calls.push_back("save"); }
    void ConvertOldProject() override { m_Calls.push_back("convert"); }
    void ClearDialogTargetLinks() override { m_Calls.push_back("unlink"); }
    // The calls since the last look.
    std::vector<std::string> Take() { return std::exchange(m_Calls, {}); }

    // Declared before m_Install, so the list exists before a pass can arrive and is destroyed only
    // after the installation has ended.
    std::vector<std::string> m_Calls;

private:
    // Installs the recorder for as long as it lives; whatever the document asks of the services in
    // that time lands in m_Calls.
    CScopedInstall<CDocumentServices> m_Install{this};
};

TEST_F(DocumentTest, ThePassesOfTheProjectRunAtTheirSteps)
{
    // A local object, gone before the fixture clears the document, so the passes of the final
    // clean-up are not recorded.
    RecordedServices services;
    NewProject();
    // Take empties the list, so each expectation covers just the steps since the one before.
    EXPECT_EQ(services.Take(), (std::vector<std::string>{"reminder", "reset", "new"}));
    CBauvorhaben* pRoot = m_pDoc->GetBauvorhaben();
    // The conversion needs two things: several layers, set here, and a data version below 18,
    // which the rewrite to 17 supplies after the save.
    pRoot->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten);
    const CString path = m_Folder / "Alt.tam";
    ASSERT_TRUE(m_pDoc->DoSave(path));
    EXPECT_EQ(services.Take(), (std::vector<std::string>{"reminder", "save"}));
    MacheAlteProjektVersion(path, 17);
    ASSERT_TRUE(Reopen(path));
    // The list covers both calls in Reopen, the clearing and the opening. The conversion has to
    // come after the loaded project is prepared and before it is started.
    EXPECT_EQ(services.Take(),
              (std::vector<std::string>{"reset", "reminder", "reset", "loaded", "convert", "start"}))
        << "a project of several layers below data version 18 is converted";

    m_pDoc->SetModifiedFlag(TRUE);
    m_User.m_nAnswer = IDNO;
    EXPECT_TRUE(m_pDoc->SaveModified());
    ASSERT_EQ(m_User.m_Messages.size(), 1u) << "a project with content asks";
    // With No as the answer the project may close unsaved: "save" is absent from the list and only
    // the dialog links are cleared.
    EXPECT_EQ(services.Take(), (std::vector<std::string>{"unlink"}));
}

TEST_F(DocumentTest, TheQuestionBeforeClosingIsAskedInTheProgramsLanguage)
{
    NewProject();
    // The title is what the question names, so the expected texts below contain "Haus".
    m_pDoc->SetTitle("Haus");
    m_User.m_nAnswer = IDNO;
    const struct
    {
        LPCTSTR pszLibrary;
        LPCTSTR pszQuestion;
    } kSprachen[] = {{"Sprache.DLL", "Änderungen an Haus speichern?"},
                     {"SpracheE.DLL", "Save changes to Haus?"},
                     {"SpracheI.DLL", "Salvare le modifiche a Haus?"}};
    for (const auto& sprache : kSprachen)
    {
        // Lives for one round, so each language is loaded on its own and released before the next.
        const ScopedLanguageLibrary library(sprache.pszLibrary);
        ASSERT_TRUE(library.IsLoaded()) << sprache.pszLibrary;
        // Set anew in each round, because an unmodified document closes without a question.
        m_pDoc->SetModifiedFlag(TRUE);
        // Emptied so that the count of one below means one question in this language, not a sum
        // over the rounds.
        m_User.m_Messages.clear();
        EXPECT_TRUE(m_pDoc->SaveModified());
        ASSERT_EQ(m_User.m_Messages.size(), 1u) << sprache.pszLibrary;
        EXPECT_EQ(m_User.m_Messages.front().strText, CString(sprache.pszQuestion));
    }
}

TEST_F(DocumentTest, SavingAgainKeepsThePreviousFileAsBackup)
{
    CBauvorhaben* pRoot = NewProject();
    const CString path = m_Folder / "Haus.tam";
    ASSERT_TRUE(m_pDoc->DoSave(path));
    EXPECT_EQ(pRoot->m_strDateiName, CString("Haus")) << "the root follows the store's file name";
    EXPECT_FALSE(m_pDoc->IsModified());
    // The second save must differ from the first, so that the backup can be told from the new file
    // by its number of storeys: one against two.
    FuegeGeschossHinzu(*pRoot, "OG", 0);
    ASSERT_TRUE(m_pDoc->DoSave(path));
    // The set is compared as a whole, so a left-over temporary file would fail the test too.
    EXPECT_EQ(Files(), (std::set<std::string>{"Haus.bak", "Haus.tam"}));

    ASSERT_TRUE(Reopen(path));
    EXPECT_EQ(GeschossNamen(m_pDoc->GetBauvorhaben()).size(), 2u);
    // The backup is copied to a name with the project extension and opened like any other project;
    // its single storey proves that it is the first save and not a copy of the second.
    std::filesystem::copy_file(m_Folder.Path() + "/Haus.bak", m_Folder.Path() + "/Alt.tam");
    ASSERT_TRUE(Reopen(m_Folder / "Alt.tam"));
    EXPECT_EQ(GeschossNamen(m_pDoc->GetBauvorhaben()).size(), 1u) << "the backup holds the save before";
}

TEST_F(DocumentTest, AnArchiveIsSavedWhateverItsLetterCaseAndLeavesNoOtherFile)
{
    // The lower-case and the upper-case extension must both lead to an archive. The rounds share
    // the folder and the document, so each has to clean up after itself.
    for (const char* name : {"Haus.tac", "Dach.TAC"})
    {
        SCOPED_TRACE(name);
        NewProject();
        const CString archive = m_Folder / name;
        ASSERT_TRUE(m_pDoc->DoSave(archive));
        EXPECT_FALSE(m_pDoc->IsModified());
        // Checked before anything is unpacked, while the archive should be the only entry in the
        // folder.
        EXPECT_EQ(Files(), (std::set<std::string>{name})) << "no project file or temporary file stays";

        const CString project = m_Folder / "Ausgepackt.tam";
        // Here the archive is unpacked into a project file, which shows that the save packed a
        // project that can be read back.
        ASSERT_EQ(CCompress(archive, project, TRUE).GetStatus(), CCompress::statusOk);
        ASSERT_TRUE(Reopen(project));
        EXPECT_EQ(GeschossNamen(m_pDoc->GetBauvorhaben()), std::vector<CString>{"EG"});
        // The project is closed and both files are removed, or the next round would find more than
        // its own archive in the folder.
        m_pDoc->DeleteContents();
        std::filesystem::remove(std::string(project));
        std::filesystem::remove(std::string(archive));
    }
}

TEST_F(DocumentTest, AnArchiveThatCannotBeWrittenKeepsTheProjectFileAndNamesIt)
{
    NewProject();
    // A folder in the archive's place: the project file is written, the compressor fails.
    const CString archive = m_Folder / "Haus.tac";
    // A folder cannot be opened for writing as a file, which makes the last step fail while the
    // folder around it stays writable.
    std::filesystem::create_directory(std::string(archive));
    EXPECT_FALSE(m_pDoc->DoSave(archive));
    // FilesIn lists folders as well, so the one made above has to be taken out before the rest is
    // counted.
    std::set<std::string> files = Files();
    files.erase("Haus.tac");
    ASSERT_EQ(files.size(), 1u) << "the written project stays";
    // The name is chosen by the save and not known here, so it is read from the folder; only its
    // extension is fixed.
    const std::string kept = *files.begin();
    EXPECT_EQ(kept.substr(kept.size() - 4), ".tam");
    ASSERT_EQ(m_User.m_Messages.size(), 1u);
    // The user has to learn where the project went, so the message must contain exactly the name
    // found on disk.
    EXPECT_NE(m_User.m_Messages[0].strText.Find(kept.c_str()), -1) << m_User.m_Messages[0].strText;
    EXPECT_NE(m_User.m_Messages[0].strText.Find("Error saving!"), -1);
    // The kept file must be a complete project, not just a file with the right extension.
    EXPECT_TRUE(Reopen(m_Folder / kept.c_str()));
}

TEST_F(DocumentTest, OpeningKeepsTheValidRootAmongSeveral)
{
    NewProject();
    // A second root without a storey goes into the same store, so the saved file holds two roots,
    // of which one is invalid.
    auto* pEmpty = new CBauvorhaben(1);
    pEmpty->AddToDataBase(FALSE);
    const CString path = m_Folder / "Haus.tam";
    ASSERT_TRUE(m_pDoc->DoSave(path));
    ASSERT_TRUE(Reopen(path));
    // The count is made in the store because the document shows just one root, whether or not the
    // other was removed.
    EXPECT_EQ(RootsInStore(), 1) << "the invalid root left the store";
    ASSERT_NE(m_pDoc->GetBauvorhaben(), nullptr);
    EXPECT_TRUE(m_pDoc->GetBauvorhaben()->IsValid());
    EXPECT_TRUE(m_User.m_Messages.empty()) << "without catch mode nothing is said";
}

TEST_F(DocumentTest, OpeningAFileWithoutRootMakesAnEmptyOne)
{
    NewProject();
    // The root leaves the store before the save, so the file is written without one. The save
    // itself must still succeed.
    m_pDoc->GetBauvorhaben()->RemoveFromDataBase();
    const CString path = m_Folder / "Leer.tam";
    ASSERT_TRUE(m_pDoc->DoSave(path));
    ASSERT_TRUE(Reopen(path));
    ASSERT_NE(m_pDoc->GetBauvorhaben(), nullptr);
    EXPECT_EQ(RootsInStore(), 1);
    // No objects means that the root is a new one; the earlier root would have brought its storey
    // along.
    EXPECT_EQ(m_pDoc->GetBauvorhaben()->GetAnzahlObjekte(TRUE), 0);
}

TEST_F(DocumentTest, AnOldProjectNotesTheVersionOfItsFile)
{
    CDBHeader header;
    // The expected text is taken from a header set up by the same class, so the test does not
    // depend on a fixed version string.
    header.InitForRead();
    const CString written = header.GetVersionText();
    struct Case
    {
        WORD nDatenVersion;
        CString strNote1;
        CString strNote2;
    };
    const CString current = CBauvorhaben::kVersionsText;
    // Version 19 has no texts in its record, so the notes are made from the header: the bare text,
    // and the same text after " <= ". At version 20 the rewrite leaves both texts in the record,
    // and they come back as they were saved.
    for (const Case& test : {Case{19, written, " <= " + written}, Case{20, current, current}})
    {
        SCOPED_TRACE(test.nDatenVersion);
        NewProject();
        const CString path = m_Folder / "Alt.tam";
        ASSERT_TRUE(m_pDoc->DoSave(path));
        MacheAlteProjektVersion(path, test.nDatenVersion);
        ASSERT_TRUE(Reopen(path));
        EXPECT_EQ(m_pDoc->GetBauvorhaben()->m_strErstellVersion, test.strNote1);
        EXPECT_EQ(m_pDoc->GetBauvorhaben()->m_strSpeicherVersion, test.strNote2);
    }
}

TEST_F(DocumentTest, ADamagedFileOpensNothingAndTheUserSeesWhy)
{
    NewProject();
    const CString good = m_Folder / "Haus.tam";
    ASSERT_TRUE(m_pDoc->DoSave(good));
    // The size of the whole file, from which the first case below cuts the last ten bytes.
    const auto size = std::filesystem::file_size(std::string(good));
    struct Case
    {
        const char* name;
        std::uintmax_t nKeep; // bytes of the good file kept
        const char* cause;
    };
    // A file that ends before its store is damaged, not missing.
    for (const Case& test : {Case{"Kurz.tam", size - 10, "Object data inconsistent."},
                             Case{"Kopf.tam", CDBHeader::kFileSize, "Object data inconsistent."},
                             Case{"Nichts.tam", 0, "Object data inconsistent."}})
    {
        SCOPED_TRACE(test.name);
        const std::string damaged = m_Folder.Path() + "/" + test.name;
        // Every round shortens a fresh copy, so the good file stays whole for the next one.
        std::filesystem::copy_file(std::string(good), damaged);
        std::filesystem::resize_file(damaged, test.nKeep);
        m_User.m_Messages.clear();
        EXPECT_FALSE(Reopen(damaged.c_str()));
        EXPECT_EQ(m_pDoc->GetBauvorhaben(), nullptr);
        CString storePath;
        // The store must forget the name as well: a store that kept it could later be saved over
        // the damaged file as if it were that project.
        EXPECT_FALSE(GetDataBase()->GetProjektName(storePath, TRUE)) << "no partial project under the name";
        EXPECT_TRUE(GetDataBase()->IsEmpty());
        // One message per failed opening, which also makes the access to the first element below
        // valid.
        ASSERT_EQ(m_User.m_Messages.size(), 1u);
        const CString& text = m_User.m_Messages[0].strText;
        EXPECT_NE(text.Find(test.name), -1) << text;
        EXPECT_NE(text.Find(test.cause), -1) << text;
        EXPECT_EQ(m_User.m_Messages[0].strCaption, CString("Fatal error!"));
    }
}

TEST_F(DocumentTest, APendingSaveNameServesTheNextSaveOnly)
{
    NewProject();
    const CString mailCopy = m_Folder / "Mail.tam";
    m_pDoc->SetSaveAsPath(mailCopy);
    // No path is given, so the save has to find one: the pending name comes before the file
    // chooser.
    ASSERT_TRUE(m_pDoc->DoSave(nullptr));
    EXPECT_TRUE(m_User.m_Requests.empty()) << "no dialog for the pending name";
    EXPECT_EQ(Files(), (std::set<std::string>{"Mail.tam"}));

    // The name has been used up, so the same call now asks the chooser. Its queue is empty, which
    // counts as Cancel, and a cancelled choice is a save that did not happen.
    EXPECT_FALSE(m_pDoc->DoSave(nullptr)) << "the chooser is cancelled";
    ASSERT_EQ(m_User.m_Requests.size(), 1u);
    const CFileChooserRequest& request = m_User.m_Requests[0];
    EXPECT_FALSE(request.bOpen);
    EXPECT_EQ(request.strTitle, CString("Save As"));
    // Has to stop the test on failure, since the next line reads the third type.
    ASSERT_EQ(request.types.size(), 3u);
    EXPECT_EQ(request.types[2].strPattern, CString("*.tac"));
    // The index counts from 0: the archive type is at 2, the preselected one at 1.
    EXPECT_EQ(request.nTypeIndex, 1) << "the project type is preselected";
}

TEST_F(DocumentTest, AFailedSaveAsKeepsWhatWasThere)
{
    NewProject();
    // A folder under the chosen archive name: the compressor cannot write it, and it is not the
    // save's to remove.
    const std::string taken = m_Folder.Path() + "/Haus.tac";
    std::filesystem::create_directory(taken);
    // The file in the folder shows afterwards that the save removed neither the folder nor its
    // content.
    std::ofstream(taken + "/Notizen.txt") << "Notizen";
    // Index 2 is the archive type, so the save takes the way through the compressor.
    m_User.Choose(taken.c_str(), 2);
    m_User.m_nAnswer = IDYES; // replace it
    EXPECT_FALSE(m_pDoc->DoSave(nullptr));
    EXPECT_TRUE(std::filesystem::exists(taken + "/Notizen.txt"));
    ASSERT_FALSE(m_User.m_Messages.empty());
    // The question about replacing may come before the error, so the last message is looked at and
    // not the first.
    EXPECT_NE(m_User.m_Messages.back().strText.Find("Error saving!"), -1) << m_User.m_Messages.back().strText;
    // The document was never saved, so its path was empty before and must not become the name of
    // the failed save.
    EXPECT_EQ(m_pDoc->GetPathName(), CString()) << "the document keeps its name";
}
TEST_F(DocumentTest, AProjectWithAFloorIsRefusedAndTheSavedFileStaysAsItWas)
{
    CBauvorhaben* pRoot = NewProject();
    const CString path = m_Folder / "Haus.tam";
    ASSERT_TRUE(m_pDoc->DoSave(path));
    // The whole content is kept in memory, since an unchanged name or size would not prove that
    // the file was left alone.
    const std::string saved = DateiBytes(path);
    // No ground plan but one floor: the floor is what makes the project impossible to save.
    FuegeGeschossHinzu(*pRoot, "OG", 0, 1);
    // The helper changes the model directly, so the flag is set by hand; the test later checks
    // that the refusal does not clear it.
    m_pDoc->SetModifiedFlag(TRUE);
    // Taken before the attempt, to show that a refused save leaves the model as it was.
    const std::vector<CString> geschosse = GeschossNamen(pRoot);
    m_User.m_Messages.clear();

    EXPECT_FALSE(m_pDoc->DoSave(path));
    ASSERT_EQ(m_User.m_Messages.size(), 1u) << "the refusal is told once";
    EXPECT_NE(m_User.m_Messages.back().strText.Find("holds floors, which cannot be saved yet"), -1)
        << m_User.m_Messages.back().strText;
    EXPECT_EQ(DateiBytes(path), saved) << "the file keeps the save before";
    EXPECT_EQ(Files(), (std::set<std::string>{"Haus.tam"})) << "no backup, no half-written file";
    EXPECT_TRUE(m_pDoc->IsModified()) << "the floor is still to be saved";
    EXPECT_EQ(GeschossNamen(pRoot), geschosse) << "the project keeps its storeys";
}
} // namespace
