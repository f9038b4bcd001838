// Pictures of a dialog in the three languages: the dialog opened under each language library and
// saved as ui-<name>-<D|E|I>.png in the test's working folder.
#pragma once

#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline void PictureInEveryLanguage(const char* name, const std::function<std::unique_ptr<CDialog>()>& open)
{
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        std::unique_ptr<CDialog> pDialog = open();
        ASSERT_TRUE(pDialog && pDialog->m_hWnd) << name << " " << language;
        pDialog->ShowWindow(SW_SHOW);
        AfxPumpMessages();
        const CString file = CString("ui-") + name + "-" + (*language ? language : "D") + ".png";
        EXPECT_TRUE(SaveWindowPicture(pDialog.get(), file)) << static_cast<LPCTSTR>(file);
        pDialog->DestroyWindow();
    }
}

// The same for a dialog that shows itself (a generated dialog): open answers the shown window, which
// Cancel closes.
inline void ShownDialogPictureInEveryLanguage(const char* name, const std::function<CWnd*()>& open)
{
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        CWnd* pDialog = open();
        ASSERT_NE(pDialog, nullptr) << name << " " << language;
        AfxPumpMessages();
        const CString file = CString("ui-") + name + "-" + (*language ? language : "D") + ".png";
        EXPECT_TRUE(SaveWindowPicture(pDialog, file)) << static_cast<LPCTSTR>(file);
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    }
}
