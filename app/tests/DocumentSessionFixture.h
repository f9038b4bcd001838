// The main program's application object with its sheet templates and main frame, a scratch folder
// and a user who answers the file dialogs from a script; each test's projects and frame are closed
// after it.
#pragma once

#include "app/tests/DocumentTestSupport.h"
#include "app/tests/TamrolAppTest.h"
#include "platform/tests/ScratchFolder.h"

class DocumentSessionFixture : public TamrolFrameTest
{
protected:
    void TearDown() override
    {
        if (!m_pFrame)
            return;
        s_pApp->CloseAllDocuments(FALSE);
        m_pFrame->DestroyWindow();
        s_pApp->m_pMainWnd = nullptr;
        AfxPumpMessages();
    }

    // The command as the menu sends it to the main frame.
    void Command(UINT nId) { m_pFrame->SendMessage(WM_COMMAND, nId); }
    CString File(const char* name) const { return m_Folder / name; }

    ScratchFolder m_Folder;
    ScriptedUser m_User;
};
