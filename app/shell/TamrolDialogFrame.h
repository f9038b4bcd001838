// CTamrolDialogFrame: the main program's frame and tables as the dialogs meet them (CDialogFrame):
// the main frame's idle text, its one generated dialog, its sheets and dialog bar, the pens of the
// application and the item table a.bdf, whose records give an input its label and where its last
// entry is remembered (key: the input's control id; remembered: the last-entry flag; further: the
// default flag). The application installs it while it runs.
#pragma once

#include "core/ScopedInstall.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/DialogUmgebungFenster.h"

class CMainFrame;

class CTamrolDialogFrame : public CDialogFrame
{
public:
    CString GetIdleText() const override;
    void SetIdleText(const CString& text) override;
    CGenericDialogLink* GetGenericDialog() const override;
    void SetGenericDialog(CGenericDialogLink* pDialog) override;
    void NotifyBlaetter(int nCode, int nArgument) override;
    void SignalAktivesBlatt(int nCode) override;
    void UpdateBars() override;
    void UpdateAktivesBlatt(LPARAM lHint, CObject* pHint) override;
    CBauvorhaben* GetBauvorhaben() const override;
    CString GetPfad(int nKind, BOOL bSeparator) const override;
    CWnd* GetAktivesBlattFenster() const override;
    const CZeichenBereich* GetAktiverZeichenBereich() const override;
    CWnd* GetArchitekturBlattFenster() const override;
    void VerwirfSchalungen() override;
    void ShowDialogOverDialogBar(CWnd* pDialog, BOOL bRemember) override;
    void HideDialogBar() override;
    DWORD GetPenColor(int nPen) const override;
    int GetPenWidth(int nPen) const override;
    CString GetPenName(int nPen) const override;
    BOOL GetInputDefaults(UINT nValueId, SInputDefaults& defaults) const override;
    CString GetInputText(UINT nValueId) const override;
    EDataTab* GetDataTab() const override;
    void ShowHelp(UINT nContextId) override;
    BOOL IsTranslateMode() const override;

private:
    // The main frame; null before it is made and after it has gone.
    static CMainFrame* MainFrame();
};

// The frame and the windows the dialogs reach, installed for as long as this lives: by the
// application while it runs, and by window tests that open the program's dialogs without its start.
struct CInstalledTamrolDialogFrame
{
    CTamrolDialogFrame frame;
    CDialogUmgebungFenster fenster;
    CScopedInstall<CDialogFrame> frameInstall{&frame};
    CScopedInstall<CDialogUmgebung> fensterInstall{&fenster};
};
