// The fixture of the generated dialogs' window tests: the dialogs' window environment installed for
// each test, the store host and the main frame the dialogs meet, the German language library (its
// standard page is the dialogs'; a test may put another library over it), and the project store
// cleared before and after. A test that records what the dialogs ask of the frame or of the window
// environment names its own kinds of them.
#pragma once

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "core/tests/StoredObjects.h"
#include "dialogs/generated/DialogUmgebungFenster.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/TestDialogFrame.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

template <class Frame = CInstalledDialogFrame, class Fenster = CDialogUmgebungFenster>
class UiGeneratedDialogTestWith : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        m_Install.emplace(&m_Fenster);
        GetDataBase()->Clear();
    }
    void TearDown() override
    {
        m_Install.reset();
        GetDataBase()->Clear();
    }

    ScopedLanguageLibrary m_German{"Sprache.DLL"};
    CTestStoreHost m_Host;
    CScopedInstall<CStoreHost> m_HostInstall{&m_Host};
    Frame m_Frame;
    Fenster m_Fenster;
    std::optional<CScopedInstall<CDialogUmgebung>> m_Install;
};

using UiGeneratedDialogTest = UiGeneratedDialogTestWith<>;

// The user leaves the value's edit for the OK button: its text is committed.
inline void VerlasseFeld(CGenericDialog& dialog, UINT nValueId, const char* text)
{
    CEingabeFeld* pFeld = dialog.GetFeld(nValueId);
    ASSERT_NE(pFeld, nullptr) << nValueId;
    CWnd* pEdit = pFeld->GetEditWindow();
    pEdit->SetWindowText(text);
    pEdit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(dialog.GetDlgItem(IDOK)->m_hWnd));
}

// The user presses OK: the button takes the focus, then its command arrives.
inline void DrueckeOk(CGenericDialog& dialog)
{
    CWnd* pOk = dialog.GetDlgItem(IDOK);
    ASSERT_NE(pOk, nullptr);
    dialog.GotoDlgCtrl(pOk);
    PumpUntil([&] { return CWnd::GetFocus() == pOk; });
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(pOk->m_hWnd));
}
