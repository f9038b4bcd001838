// CMainFrame: the main window of Tamrol, a multiple-document frame of the registered window class
// "TamrolClass" with the menu, accelerators and title of resource 8.
#pragma once

#include "platform/ui/MDIWnd.h"

#include <vector>

class CArbeitsBlatt;
class CCmdUI;

inline constexpr const char* kTamrolWindowClass = "TamrolClass";

class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // ---- Sheets, view commands and their command-UI update (MainFrameSheets.cpp,
    // MainFrameCommands.cpp, MainFrameCommandUi.cpp) ----
public:
    // The one open sheet, null when none is open.
    CArbeitsBlatt* GetAktivesBlatt() const;
    CArbeitsBlatt* FindBlatt(const CString& className) const;
    // A new sheet closes the open one first; false when a sheet of its class is still registered.
    BOOL RegisterBlatt(CArbeitsBlatt* pBlatt);
    void UnregisterBlatt(CArbeitsBlatt* pBlatt);
    // The way every command opens a sheet: the template's sheet, or the open one of the view class;
    // null when the active sheet refuses to be left, the user cancels or the sheet cannot be made.
    CView* OpenBlatt(UINT nTemplate, CRuntimeClass* pViewClass, BOOL bVisible = TRUE, BOOL bAsk = FALSE,
                     BOOL bForceNew = FALSE);
    BOOL IsLayoutInsertMode() const { return m_bLayoutInsert; }
    void SetLayoutInsertMode(BOOL bInsert) { m_bLayoutInsert = bInsert; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnViewCommand(UINT nID);
    void OnListCommand(UINT nID);
    void OnUpdateViewCommand(CCmdUI* pCmdUI);

private:
    // The sheet of a view command: the active one when it is of the class, else OpenBlatt.
    CArbeitsBlatt* VerwendenOderOeffnen(UINT nTemplate, CRuntimeClass* pViewClass);
    void OnInsertCommand(UINT nInsertID, UINT nViewID);
    void OnConstructionSheet(UINT nTemplate, CRuntimeClass* pViewClass);
    void OnPlattenplan(BOOL bMaschine);
    LRESULT OnShowMember(WPARAM wParam, LPARAM lParam);
    LRESULT OnSendToMachine(WPARAM wParam, LPARAM lParam);

    // The registered sheets with their class names, the active one first.
    std::vector<CArbeitsBlatt*> m_Blaetter;
    std::vector<CString> m_BlattKlassen;
    BOOL m_bLayoutInsert = FALSE;
    // ---- end of sheets and view commands ----
};
