// A window test with the main program's application object, made once for each test suite, and the
// English language library as the resources.
#pragma once

#include "app/frame/GeschossBar.h"
#include "app/shell/BlattFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolApp.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/ShellIds.h"

class TamrolAppTest : public UiTest
{
protected:
    static void SetUpTestSuite()
    {
        s_pApp = new CTamrolApp;
        UiTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        delete s_pApp;
        s_pApp = nullptr;
    }
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_Library.IsLoaded());
    }

    inline static CTamrolApp* s_pApp = nullptr;
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
};

// Whether the main menu's entry shows enabled when the user opens the pop-up that holds it; false
// when the menu has no such entry.
inline bool IsMenuEntryEnabled(CMainFrame& frame, UINT nId)
{
    auto popupWith = [nId](CMenu* pMenu, auto& self) -> CMenu*
    {
        for (int i = 0; pMenu && i < pMenu->GetMenuItemCount(); ++i)
            if (pMenu->GetMenuItemID(i) == nId)
                return pMenu;
            else if (CMenu* pFound = self(pMenu->GetSubMenu(i), self))
                return pFound;
        return nullptr;
    };
    CMenu* pPopup = popupWith(frame.GetMenu(), popupWith);
    if (!pPopup)
        return false;
    frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopup->GetSafeHmenu()), 0);
    return !(pPopup->GetMenuState(nId, MF_BYCOMMAND) & MF_GRAYED);
}

// The user chooses the storey of that name in the storey bar's Edit list, as a click does; false when
// the list holds no such storey.
inline bool WaehleBearbeitetesGeschoss(CMainFrame& frame, const CString& name)
{
    CGeschossBar* pBar = frame.GetGeschossBar();
    CListBox* pEdit = pBar ? pBar->GetEditList() : nullptr;
    const int nIndex = pEdit ? pEdit->FindStringExact(-1, name) : -1;
    if (nIndex < 0)
        return false;
    pEdit->SetCurSel(nIndex);
    pBar->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GESCHOSS_EDIT, LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(pEdit->m_hWnd));
    AfxPumpMessages();
    return true;
}

// The user ticks or unticks the storey of that name under "Show" in the storey bar, as a click does;
// false when the list holds no such storey.
inline bool ZeigeGeschoss(CMainFrame& frame, const CString& name, bool bZeigen)
{
    CGeschossBar* pBar = frame.GetGeschossBar();
    CListBox* pShow = pBar ? pBar->GetShowList() : nullptr;
    const int nIndex = pShow ? pShow->FindStringExact(-1, name) : -1;
    if (nIndex < 0)
        return false;
    pShow->SetSel(nIndex, bZeigen ? TRUE : FALSE);
    pBar->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GESCHOSS_SHOW, LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(pShow->m_hWnd));
    AfxPumpMessages();
    return true;
}

// The main frame of the program, made from its resources, with the sheet templates registered.
class TamrolFrameTest : public TamrolAppTest
{
protected:
    void SetUp() override
    {
        TamrolAppTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!s_pApp->GetSheetTemplate(10))
        {
            ASSERT_TRUE(s_pApp->RegisterSheetTemplates());
        }
        WNDCLASS windowClass{CS_DBLCLKS, kTamrolWindowClass, nullptr, nullptr};
        AfxRegisterClass(&windowClass);
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME));
        s_pApp->m_pMainWnd = m_pFrame;
    }

    CMainFrame* m_pFrame = nullptr;
};

// The main frame with a new project, whose 3D view is the open sheet.
class TamrolSheetTest : public TamrolFrameTest
{
protected:
    void SetUp() override
    {
        TamrolFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pDoc = s_pApp->GetSheetTemplate(10)->OpenDocumentFile(nullptr);
        ASSERT_NE(m_pDoc, nullptr);
    }
    void TearDown() override
    {
        if (m_pFrame)
        {
            m_pDoc->SetModifiedFlag(FALSE);
            m_pFrame->SendMessage(WM_CLOSE);
            AfxPumpMessages();
            s_pApp->m_pMainWnd = nullptr;
        }
    }

    CDocument* m_pDoc = nullptr;
};

// The open sheet of a new project, its 3D view, in a main frame large enough to scroll in, laid out.
class TamrolShownSheetTest : public TamrolSheetTest
{
protected:
    void SetUp() override
    {
        TamrolSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pFrame->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
        m_pFrame->ShowWindow(SW_SHOW);
        m_pBlatt = dynamic_cast<CArbeitsBlatt*>(m_pFrame->GetAktivesBlatt());
        ASSERT_NE(m_pBlatt, nullptr);
        m_pChild = dynamic_cast<CBlattFrame*>(m_pBlatt->GetParentFrame());
        ASSERT_NE(m_pChild, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return m_pBlatt->GetSeitenPixel().cx > 100; }));
    }
    // The sheet that the frame's command opens, painted; null when the active sheet is no T.
    template <class T> T* OeffneBlatt(UINT nBefehl)
    {
        m_pFrame->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
        auto* pBlatt = dynamic_cast<T*>(m_pFrame->GetAktivesBlatt());
        if (pBlatt)
            pBlatt->UpdateWindow();
        return pBlatt;
    }

    CArbeitsBlatt* m_pBlatt = nullptr;
    CBlattFrame* m_pChild = nullptr;
};
