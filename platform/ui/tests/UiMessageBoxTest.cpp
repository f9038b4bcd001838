// The toolkit message box: the framework's button sets, default buttons, icons and button texts,
// and its answers.
#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WxBridge.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(UiMessageBox, ButtonSetsDefaultsAndIconsBecomeToolkitStyles)
{
    constexpr long kButtons = wxOK | wxCANCEL | wxYES_NO;
    constexpr long kDefaults = wxOK_DEFAULT | wxCANCEL_DEFAULT | wxNO_DEFAULT | wxYES_DEFAULT;
    constexpr long kIcons =
        wxICON_ERROR | wxICON_QUESTION | wxICON_WARNING | wxICON_INFORMATION | wxICON_NONE;
    const struct
    {
        UINT type;
        long buttons;
        long defaults;
        long icon;
    } cases[] = {
        {MB_OK, wxOK, 0, wxICON_NONE},
        {MB_OKCANCEL | MB_DEFBUTTON2, wxOK | wxCANCEL, wxCANCEL_DEFAULT, wxICON_NONE},
        {MB_YESNOCANCEL | MB_ICONQUESTION, wxYES_NO | wxCANCEL, wxYES_DEFAULT, wxICON_QUESTION},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, wxYES_NO | wxCANCEL, wxCANCEL_DEFAULT, wxICON_NONE},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONSTOP, wxYES_NO, wxNO_DEFAULT, wxICON_ERROR},
        {MB_RETRYCANCEL | MB_ICONEXCLAMATION, wxOK | wxCANCEL, wxOK_DEFAULT, wxICON_WARNING},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2 | MB_ICONINFORMATION, wxYES_NO | wxCANCEL, wxNO_DEFAULT,
         wxICON_INFORMATION},
    };
    for (const auto& c : cases)
    {
        const long style = TamMessageBoxStyle(c.type);
        EXPECT_EQ(style & kButtons, c.buttons) << c.type;
        EXPECT_EQ(style & kDefaults, c.defaults) << c.type;
        EXPECT_EQ(style & kIcons, c.icon) << c.type;
    }
}

TEST(UiMessageBox, ToolkitAnswersBecomeTheFrameworksReturnCodes)
{
    const struct
    {
        UINT type;
        int wxAnswer;
        int expected;
    } cases[] = {
        {MB_OK, wxID_OK, IDOK},
        {MB_OK, wxID_CANCEL, IDOK},
        {MB_OKCANCEL, wxID_OK, IDOK},
        {MB_OKCANCEL, wxID_CANCEL, IDCANCEL},
        {MB_YESNOCANCEL, wxID_YES, IDYES},
        {MB_YESNOCANCEL, wxID_NO, IDNO},
        {MB_YESNOCANCEL, wxID_CANCEL, IDCANCEL},
        {MB_YESNO, wxID_NO, IDNO},
        {MB_YESNO, wxID_CANCEL, IDNO},
        {MB_RETRYCANCEL, wxID_OK, IDRETRY},
        {MB_RETRYCANCEL, wxID_CANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, wxID_YES, IDABORT},
        {MB_ABORTRETRYIGNORE, wxID_NO, IDRETRY},
        {MB_ABORTRETRYIGNORE, wxID_CANCEL, IDIGNORE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TamMessageBoxAnswer(c.type, c.wxAnswer), c.expected) << c.type << " " << c.wxAnswer;
}

// The buttons speak the program's language, whatever the system's is.
TEST(UiMessageBox, ButtonTextsComeFromTheProgramsLanguage)
{
    const struct
    {
        LPCTSTR library;
        UINT type;
        std::vector<std::string> labels;
    } cases[] = {
        {"Sprache", MB_YESNO, {"&Ja", "&Nein"}},
        {"Sprache", MB_YESNOCANCEL, {"&Ja", "&Nein", "Abbrechen"}},
        {"Sprache", MB_OKCANCEL, {"OK", "Abbrechen"}},
        {"Sprache", MB_ABORTRETRYIGNORE, {"&Abbrechen", "&Wiederholen", "&Ignorieren"}},
        {"SpracheI", MB_YESNO, {"&Sì", "&No"}},
        {"SpracheI", MB_RETRYCANCEL, {"&Riprova", "Annulla"}},
        {"SpracheE", MB_OK, {"OK"}},
    };
    for (const auto& c : cases)
    {
        const ScopedLanguageLibrary library(c.library);
        ASSERT_TRUE(library.IsLoaded()) << c.library;
        std::vector<std::string> labels;
        for (const CString& label : TamMessageBoxLabels(c.type))
            labels.emplace_back(static_cast<LPCTSTR>(label));
        EXPECT_EQ(labels, c.labels) << c.library << " " << c.type;
    }
}
