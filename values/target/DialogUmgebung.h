// CDialogUmgebung: what dialog targets and their descriptions need of the windows above them: the
// generated dialog that shows a description, the one generated dialog the main frame keeps open,
// the active sheet, the screen, the user's messages and the per-input defaults of the item table.
// The dialog framework installs its windows here and the application adds the main frame and the
// table; without them nothing is shown, no box appears and no input has defaults.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

class CDialogMapper5;
class CEditCallback;
class CGenericDialogLink;

// The per-input defaults of a value id: where its last entry is remembered and whether it is.
struct SInputDefaults
{
    int nKeyNumber = 0;
    int nRemember = 0;
    int nFurther = 0;
};

class CDialogUmgebung : public CInstallierbar<CDialogUmgebung>
{
public:
    virtual ~CDialogUmgebung() = default;

    // Makes the generated dialog of the description, reporting to the callback; null when it
    // cannot be made.
    virtual CGenericDialogLink* CreateGenericDialog(CDialogMapper5& /*mapper*/, BOOL /*bModal*/,
                                                    UINT /*nCBID*/, void* /*uData*/,
                                                    CEditCallback* /*pCallback*/)
    {
        return nullptr;
    }
    // Starts a dialog made above. A modal one has run and is gone when this returns, and so may be
    // its description; a modeless one stays open, or is gone when it may not open now.
    virtual void RunGenericDialog(CGenericDialogLink* /*pDialog*/, BOOL /*bModal*/) {}
    // The generated dialog the main frame keeps open; null when none.
    virtual CGenericDialogLink* GetGenericDialog() const { return nullptr; }
    // The codes of SignalAktivesBlatt: a model object was made, or went.
    static constexpr int kBlattNeu = 2;
    static constexpr int kBlattWeg = 1;
    // Signals the active sheet (the main frame's SignalAktivesBlatt).
    virtual void SignalAktivesBlatt(int /*nCode*/) {}
    // The width of the primary screen in pixels.
    virtual int GetScreenWidth() const { return 1024; }
    // A box with the program's caption and an OK button.
    virtual void ReportFault(LPCTSTR /*lpszText*/) {}
    // A box with the caption, an OK button and the error icon.
    virtual void ShowWarning(LPCTSTR /*lpszText*/, LPCTSTR /*lpszCaption*/) {}
    // A task-modal box with the caption, an OK button and the warning icon.
    virtual void ShowTaskWarning(LPCTSTR /*lpszText*/, LPCTSTR /*lpszCaption*/) {}
    // The program's message box of that type and help topic; answers the button.
    virtual int ShowMessage(LPCTSTR /*lpszText*/, UINT /*nType*/, UINT /*nHelp*/) { return 1; }
    // The numbered error box of a language text: the text of the id, then the given text; the
    // caption names the program and the id.
    virtual void ShowErrorText(UINT /*nTextId*/, LPCTSTR /*lpszText*/) {}
    // The defaults of the value id; FALSE, leaving them untouched, when the table has none.
    virtual BOOL GetInputDefaults(UINT /*nValueId*/, SInputDefaults& /*defaults*/) const { return FALSE; }
};
