/*
 * Runs the application object against the English language library to check the registered
 * document templates and the main frame window. Both tests first require the library to be loaded,
 * because the texts they compare come from it.
 */
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolApp.h"
#include "app/tests/PrivateRuntimeFolder.h"
#include "app/tests/TamrolAppTest.h"

#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/ShellIds.h"

#include <gtest/gtest.h>

namespace
{
// The application object of the main program with the English library as its resources.
class StartMainFrame : public TamrolAppTest
{
};

TEST_F(StartMainFrame, EverySheetTemplateIsRegisteredWithTheProjectTypeFirst)
{
    ASSERT_TRUE(m_Library.IsLoaded());
    ASSERT_TRUE(s_pApp->RegisterSheetTemplates());
    // GetNextDocTemplate() returns the template at the position and moves the position on, leaving
    // null after the last one. The first template is taken before the loop, which is why the count
    // starts at 1.
    POSITION pos = s_pApp->GetFirstDocTemplatePosition();
    ASSERT_NE(pos, nullptr);
    CDocTemplate* pFirst = s_pApp->GetNextDocTemplate(pos);
    EXPECT_EQ(pFirst->GetResourceID(), 10u);
    int nCount = 1;
    while (pos)
    {
        CString extension;
        s_pApp->GetNextDocTemplate(pos)->GetDocString(extension, CDocTemplate::filterExt);
        EXPECT_TRUE(extension.IsEmpty()) << "only the first template names the project files";
        ++nCount;
    }
    EXPECT_EQ(nCount, 48);
    CString extension;
    pFirst->GetDocString(extension, CDocTemplate::filterExt);
    EXPECT_EQ(extension, CString(".tam"));
    // The argument is a template's own number and not its place in the list: 59 is found among 48
    // templates, while 49 is unknown.
    EXPECT_NE(s_pApp->GetSheetTemplate(59), nullptr);
    EXPECT_EQ(s_pApp->GetSheetTemplate(49), nullptr);
}

TEST_F(StartMainFrame, TheMainFrameIsTitledFromTheLibraryAndFoundByItsClass)
{
    ASSERT_TRUE(m_Library.IsLoaded());
    const PrivateRuntimeFolder runtimeFolder;
    WNDCLASS windowClass{CS_DBLCLKS, kTamrolWindowClass, nullptr, nullptr};
    // The window class is registered before the frame is loaded, as the frame is later looked up
    // by this class name.
    ASSERT_TRUE(AfxRegisterClass(&windowClass));
    auto* pFrame = new CMainFrame;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_MAINFRAME));
    CString title;
    pFrame->GetWindowText(title);
    // Compares just the twelve characters of the program name, so whatever follows in the title is
    // free to vary.
    EXPECT_EQ(title.Left(12), CString("Kormo Tamrol"));
    ASSERT_NE(pFrame->m_pMenuDefault, nullptr);
    CString menu;
    pFrame->m_pMenuDefault->GetMenuString(0, menu, MF_BYPOSITION);
    EXPECT_EQ(menu, CString("&File"));
    // The null title lets the search match on the class name alone.
    EXPECT_EQ(CWnd::FindWindow(kTamrolWindowClass, nullptr), pFrame);
    // The test has no delete for the frame and ends it through DestroyWindow(), so pFrame must not
    // be used from here on. Pumping afterwards handles messages still queued.
    pFrame->DestroyWindow();
    AfxPumpMessages();
}
} // namespace
