// The store's failure report and status texts as the German language library gives them.
#include "core/store/DataBaseException.h"
#include "platform/base/MessageBox.h"
#include "platform/base/String.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace store_message_test
{
namespace
{
// Checks the store's failure box and a few library strings against fixed German texts without a
// window opening. SetUp clears s_box and installs RecordBox as the message box handler, so a
// report made by CDataBaseException lands in s_box, where the tests read text, caption and type.
// TearDown takes the handler out again. The record is a file-wide variable because the handler is
// a plain function with no fixture to reach.
struct ShownBox
{
    CString text, caption;
    UINT type = 0;
    int nShown = 0;
};
ShownBox s_box;

int RecordBox(HWND, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    // The old count is read before the assignment replaces the record, so nShown grows from call
    // to call while the other fields keep just the latest box.
    s_box = {lpText, lpCaption, uType, s_box.nShown + 1};
    // This answer is what lets ReportError return true in the table test.
    return IDRETRY;
}

class StoreMessageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_box = {};
        AfxSetMessageBoxHandler(RecordBox);
    }
    void TearDown() override { AfxSetMessageBoxHandler(nullptr); }
};
} // namespace

TEST_F(StoreMessageTest, ReportShowsTheCauseInGerman)
{
    ScopedLanguageLibrary german("Sprache.DLL");
    ASSERT_TRUE(german.IsLoaded());

    const struct
    {
        int nCause;
        // In the rows with a literal cause the text id is 8049 plus the cause, e.g. 14 gives 8063,
        // and the caption ends in "E:8063".
        int nTextId;
        const char* pszCause;
    } cases[] = {
        {CDataBaseException::generic, 8050, "Interner Fehler."},
        {CDataBaseException::fileNotFound, 8051, "Datei kann nicht gefunden werden."},
        {6, 8055, "Verzeichnis ist voll."},
        {11, 8060, "Datenträger ist voll."},
        {14, 8063, "Unzulässiger Lesevorgang"},
        {16, 8065, "Objektdaten inkonsistent."},
        {CDataBaseException::badFormat, 8067, "Ungültiges Dateiformat."},
        {CDataBaseException::unsavedChanges, 8068, "Datei ist bereits geöffnet."},
        {CDataBaseException::cannotCreate, 8070, "Datei kann nicht erstellt werden."},
        {22, 8072, "Daten können nicht gespeichert werden."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nCause);
        EXPECT_TRUE(CDataBaseException(c.nCause).ReportError()) << "the user's Retry is answered";
        EXPECT_STREQ(s_box.text, CString("Fehler beim Dateizugriff!\n") + c.pszCause);
        CString strCaption;
        strCaption.Format("%s E:%d", CString(AfxGetAppName()), c.nTextId);
        EXPECT_STREQ(s_box.caption, strCaption);
        EXPECT_EQ(s_box.type, static_cast<UINT>(MB_RETRYCANCEL | MB_ICONERROR));
    }
}

TEST_F(StoreMessageTest, NoFailureAndCancelShowNothing)
{
    ScopedLanguageLibrary german("Sprache.DLL");
    EXPECT_TRUE(CDataBaseException(CDataBaseException::none).ReportError());
    EXPECT_FALSE(CDataBaseException(CDataBaseException::cancelled).ReportError());
    // Both outcomes stay silent and differ in the return value alone; zero is a fair expectation
    // because SetUp cleared the count.
    EXPECT_EQ(s_box.nShown, 0);
}

TEST(StoreTextsTest, StatusAndDiskPromptTexts)
{
    ScopedLanguageLibrary german("Sprache.DLL");
    ASSERT_TRUE(german.IsLoaded());
    const struct
    {
        UINT nId;
        const char* pszText;
    } cases[] = {
        {6011, "Laden"},
        {6012, "Speichern"},
        {1817, "Auf Diskette speichern"},
        {1818, "Von Diskette laden"},
        {1819, "Bitte Diskette %i einlegen."},
    };
    // The strings are compared as loaded, so the disk prompt still carries its unfilled %i.
    for (const auto& c : cases)
    {
        CString strText;
        EXPECT_TRUE(strText.LoadString(c.nId)) << c.nId;
        EXPECT_STREQ(strText, c.pszText);
    }
}
} // namespace store_message_test
