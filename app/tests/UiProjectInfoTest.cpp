// Edit > Project Info: the project description takes the project's texts and addresses, picks an
// address from the address book "ADRESSEN.DAT" and writes everything back on OK (pictures
// ui-project-info- and ui-address-book-<language>.png).
#include "app/address/Projektbeschreibung.h"
#include "app/tests/TamrolAppTest.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/base/MessageBox.h"
#include "platform/res/Library.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowPicture.h"
#include "shell/address/AddressBook.h"
#include "shell/address/DlgAdressen.h"
#include "sprache/common/ids/ServiceIds.h"

#include <filesystem>
#include <functional>
#include <regex>

namespace
{
// The data folder beside the test program, made for the test when it is missing and then removed.
class ScopedDataFolder
{
public:
    // An existing folder keeps its other content, but an ADRESSEN.DAT in it is deleted here and
    // again at the end, so a test using this object starts without a book.
    ScopedDataFolder() : m_Path(std::filesystem::path(AfxGetProgramFolder()) / "DATEN")
    {
        // create_directories returns true only when it made a folder; for one already there it
        // gives false, and the destructor then leaves the folder in place.
        m_bMade = std::filesystem::create_directories(m_Path);
        std::filesystem::remove(m_Path / "ADRESSEN.DAT");
    }
    ~ScopedDataFolder()
    {
        // The overloads taking an error code do not throw, which matters in a destructor. A folder
        // that has gained other files is not empty, so its removal fails quietly and it stays.
        std::error_code ignored;
        std::filesystem::remove(m_Path / "ADRESSEN.DAT", ignored);
        if (m_bMade)
            std::filesystem::remove(m_Path, ignored);
    }
    // A copy would delete the book and the folder a second time, possibly while the original is
    // still in use.
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

private:
    std::filesystem::path m_Path;
    bool m_bMade;
};

// The project description whose address book is answered by the test instead of a modal loop.
class CTestProjektbeschreibung : public CProjektbeschreibung
{
public:
    explicit CTestProjektbeschreibung(CWnd* pParent) : CProjektbeschreibung(pParent) {}
    // Must be set before a command opens the address book: calling an empty std::function throws
    // std::bad_function_call.
    std::function<INT_PTR(CDlgAdressen&)> m_AddressBook;

protected:
    INT_PTR RunAddressBook(CDlgAdressen& dialog) override { return m_AddressBook(dialog); }
};

// SendMessage returns only after the dialog has handled the command, so results can be checked on
// the next line. The control handle that normally travels in the last parameter is passed as 0.
void Command(CWnd& dialog, int nId, UINT nCode)
{
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, nCode), 0);
}

// The field never gets the keyboard focus here, so the change and the loss of focus are reported
// by hand, in the order in which typing and leaving the field would cause them.
void Type(CWnd& dialog, int nId, const char* text)
{
    dialog.SetDlgItemText(nId, text);
    Command(dialog, nId, EN_CHANGE);
    Command(dialog, nId, EN_KILLFOCUS);
}

class UiProjectInfo : public TamrolSheetTest
{
protected:
    void SetUp() override
    {
        TamrolSheetTest::SetUp();
        AfxSetMessageBoxHandler(
            [](HWND, LPCTSTR lpText, LPCTSTR, UINT uType)
            {
                // The text is copied into a CString, so the list does not depend on the caller's
                // buffer after the box is answered.
                s_Messages.push_back(lpText);
                return AfxDefaultMessageBoxAnswer(uType);
            });
    }
    void TearDown() override
    {
        // Unhooked before the base class tears down, so boxes raised from there on are not
        // recorded. The list is static and outlives the fixture object, hence the explicit
        // clearing.
        AfxSetMessageBoxHandler(nullptr);
        s_Messages.clear();
        TamrolSheetTest::TearDown();
    }

    // Static because the message handler captures nothing and so has no fixture object to write
    // to.
    inline static std::vector<CString> s_Messages;
    ScratchFolder m_ProfileHome;
};
} // namespace

TEST_F(UiProjectInfo, ThePictures)
{
    for (const char* language : {"", "E", "I"})
    {
        // The library lives for one pass of the loop, so both dialogs must be created and
        // destroyed within it. The empty language gives "Sprache.DLL" and a picture ending in
        // "D.png"; "E" gives "SpracheE.DLL" and "E.png".
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        const CString suffix = CString(*language ? language : "D") + ".png";
        CProjektbeschreibung info(m_pFrame);
        ASSERT_TRUE(info.Create(CProjektbeschreibung::IDD, m_pFrame));
        info.ShowWindow(SW_SHOW);
        // The waiting messages are handled first, so that the window has painted itself before its
        // picture is taken.
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&info, "ui-project-info-" + suffix));
        info.DestroyWindow();

        // The dialog receives a pointer to this list, so the list is declared first and is
        // destroyed after the dialog.
        CDlgRecordList records = AddressRecords({CTransferAdresse()});
        CDlgAdressen book(&records, CString(), m_pFrame);
        ASSERT_TRUE(book.Create(CDlgAdressen::IDD, m_pFrame));
        book.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowPicture(&book, "ui-address-book-" + suffix));
        book.DestroyWindow();
    }
}

// One test, since the data folder beside the test program is shared by the test processes.
TEST_F(UiProjectInfo, PickingAnAddressAndConfirmingWritesTheProjectAndTheBook)
{
    ScopedDataFolder dataFolder;
    // A missing book is told and the book opens empty.
    size_t nRecords = 99;
    {
        CTestProjektbeschreibung empty(m_pFrame);
        ASSERT_TRUE(empty.Create(CProjektbeschreibung::IDD, m_pFrame));
        // Stands in for the modal loop: the dialog's window is created, looked at and destroyed
        // inside the call, and the returned value plays the button that ended it.
        empty.m_AddressBook = [&](CDlgAdressen& book)
        {
            EXPECT_TRUE(book.Create(CDlgAdressen::IDD, &empty));
            nRecords = static_cast<size_t>(
                static_cast<CComboBox*>(book.GetDlgItem(CDlgDialogTargetBase::kRecordNames))->GetCount());
            book.DestroyWindow();
            return static_cast<INT_PTR>(IDCANCEL);
        };
        Command(empty, IDC_PB_EDIT_CLIENT, BN_CLICKED);
        empty.DestroyWindow();
    }
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(s_Messages.size(), 1u);
    EXPECT_EQ(s_Messages[0], CString("Addresses could not be loaded!"));
    // The starting value 99 would still stand if the address book had never been run, so 0 proves
    // both that it ran and that its list was empty.
    EXPECT_EQ(nRecords, 0u);
    s_Messages.clear();

    CBauvorhaben* pProject = GetBauvorhaben();
    ASSERT_NE(pProject, nullptr);
    // A known starting state: the flag and the date found later can then only come from the dialog
    // below.
    pProject->m_bFirmenAdresse = 0;
    pProject->m_Beschreibung[CBauvorhaben::kErstelltAm].Empty();

    CTestProjektbeschreibung info(m_pFrame);
    // The date of creation is set as the dialog opens, whatever button ends it.
    const CString created = pProject->m_Beschreibung[CBauvorhaben::kErstelltAm];
    // The date was read before Create is called, so constructing the dialog is what fills it in.
    // The pattern wants two digits, two digits and four digits separated by points.
    EXPECT_TRUE(std::regex_match(created.GetString(), std::regex(R"(\d\d\.\d\d\.\d{4})"))) << created;
    ASSERT_TRUE(info.Create(CProjektbeschreibung::IDD, m_pFrame));
    info.SetDlgItemText(IDC_PB_TEXT, "Dachstuhl Huber");
    info.SetDlgItemText(IDC_PB_CREATED_NAME, "MK");

    // Cancelling the address book changes nothing.
    info.m_AddressBook = [&](CDlgAdressen&) { return static_cast<INT_PTR>(IDCANCEL); };
    Command(info, IDC_PB_EDIT_COMPANY, BN_CLICKED);
    EXPECT_EQ(info.m_bFirmenAdresse, 0);

    // Two new addresses; the second, without its street line, is the one picked.
    info.m_AddressBook = [&](CDlgAdressen& book)
    {
        EXPECT_TRUE(book.Create(CDlgAdressen::IDD, &info));
        // Without a record there is nothing to edit, so the name field is locked until a new
        // record is added.
        EXPECT_FALSE(book.GetDlgItem(CDlgAdressen::kTextEdits[CTransferAdresse::kName])->IsWindowEnabled());
        Command(book, CDlgDialogTargetBase::kNewRecord, BN_CLICKED);
        Type(book, CDlgAdressen::kTextEdits[CTransferAdresse::kName], "Zimmerei Alt");
        Command(book, CDlgDialogTargetBase::kNewRecord, BN_CLICKED);
        // The fields now belong to the second record; the first keeps its name alone.
        Type(book, CDlgAdressen::kTextEdits[CTransferAdresse::kName], "Huber");
        Type(book, CDlgAdressen::kTextEdits[CTransferAdresse::kVorname], "Anna");
        Type(book, CDlgAdressen::kTextEdits[CTransferAdresse::kStrasse], "Hauptstr. 5");
        Type(book, CDlgAdressen::kTextEdits[CTransferAdresse::kPlz], "83022");
        Type(book, CDlgAdressen::kTextEdits[CTransferAdresse::kOrt], "Rosenheim");
        // CheckDlgButton changes only the look of the box and sends no notification, so the click
        // has to be sent separately for the dialog to take over the new state.
        book.CheckDlgButton(CDlgAdressen::kShowChecks[CTransferAdresse::kZeigeStrasse], BST_UNCHECKED);
        Command(book, CDlgAdressen::kShowChecks[CTransferAdresse::kZeigeStrasse], BN_CLICKED);
        CString entry;
        // Index 1 is the second record. The text is read from the list itself, before OK is
        // pressed.
        static_cast<CComboBox*>(book.GetDlgItem(CDlgDialogTargetBase::kRecordNames))->GetLBText(1, entry);
        EXPECT_EQ(entry, CString("Anna Huber")) << "the list follows the name as it is typed";
        // OK must be handled while the window and its fields still exist, so it comes before
        // DestroyWindow.
        Command(book, IDOK, BN_CLICKED);
        book.DestroyWindow();
        return static_cast<INT_PTR>(IDOK);
    };
    Command(info, IDC_PB_EDIT_COMPANY, BN_CLICKED);
    EXPECT_EQ(info.m_bFirmenAdresse, 1);
    // An empty first line, then the name, then postal code and town; "Hauptstr. 5" is missing
    // because its box was unchecked.
    EXPECT_EQ(info.GetItemText(IDC_PB_COMPANY), CString("\r\nAnna Huber\r\n83022 Rosenheim"));
    EXPECT_EQ(info.GetItemText(IDC_PB_TEXT), CString("Dachstuhl Huber"))
        << "what was typed before the address book stays";

    // Up to here the texts stood in the dialog; the project's fields are compared only after this
    // OK.
    Command(info, IDOK, BN_CLICKED);
    info.DestroyWindow();
    // The book did not exist yet: each opening told so, and nothing else went wrong.
    EXPECT_EQ(s_Messages, std::vector<CString>(2, CString("Addresses could not be loaded!")));
    EXPECT_EQ(pProject->m_bFirmenAdresse, 1);
    EXPECT_EQ(pProject->m_FirmenAdresse.m_Texte[CTransferAdresse::kName], CString("Huber"));
    EXPECT_EQ(pProject->m_Beschreibung[CBauvorhaben::kText], CString("Dachstuhl Huber"));
    EXPECT_EQ(pProject->m_Beschreibung[CBauvorhaben::kErstelltVon], CString("MK"));
    // Confirming keeps the date set at the start and does not replace it with another.
    EXPECT_EQ(pProject->m_Beschreibung[CBauvorhaben::kErstelltAm], created);
    // The file name is held twice in the project, and both places must agree after OK.
    EXPECT_EQ(pProject->m_strDateiName, pProject->m_Beschreibung[CBauvorhaben::kDatei]);
    EXPECT_TRUE(pProject->IsModified());

    // The book holds exactly the list shown, in list order.
    CString strBook;
    ASSERT_TRUE(GetAddressBookPath(&strBook));
    std::vector<CTransferAdresse> book;
    // 0 means the book was read without error. The file was deleted at the start of the test, so
    // what is read was written during it.
    ASSERT_EQ(LoadAdressen(strBook, book), 0u);
    ASSERT_EQ(book.size(), 2u);
    // The display text is first name, blank, surname; with an empty first name the blank remains
    // in front.
    EXPECT_EQ(book[0].GetDisplayText(), CString(" Zimmerei Alt"));
    EXPECT_EQ(book[1].GetDisplayText(), CString("Anna Huber"));
    // The choice to hide the street is stored with the address, so it outlasts the dialog.
    EXPECT_EQ(book[1].m_nAnzeige[CTransferAdresse::kZeigeStrasse], 0);
}
