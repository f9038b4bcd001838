// CDialogUmgebungFenster: the environment of the dialog targets with windows: the generated dialog
// that shows their descriptions, the main frame's open generated dialog and active sheet (through
// CDialogFrame), the screen and the program's message boxes. The program installs it at start.
#pragma once

#include "values/target/DialogUmgebung.h"

class CDialogUmgebungFenster : public CDialogUmgebung
{
public:
    CGenericDialogLink* CreateGenericDialog(CDialogMapper5& mapper, BOOL bModal, UINT nCBID, void* uData,
                                            CEditCallback* pCallback) override;
    void RunGenericDialog(CGenericDialogLink* pDialog, BOOL bModal) override;
    CGenericDialogLink* GetGenericDialog() const override;
    void SignalAktivesBlatt(int nCode) override;
    int GetScreenWidth() const override;
    void ReportFault(LPCTSTR lpszText) override;
    void ShowWarning(LPCTSTR lpszText, LPCTSTR lpszCaption) override;
    void ShowTaskWarning(LPCTSTR lpszText, LPCTSTR lpszCaption) override;
    int ShowMessage(LPCTSTR lpszText, UINT nType, UINT nHelp) override;
    void ShowErrorText(UINT nTextId, LPCTSTR lpszText) override;
    BOOL GetInputDefaults(UINT nValueId, SInputDefaults& defaults) const override;
};
