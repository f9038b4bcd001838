// The file-dialog hook of the language libraries. It watches the file-name field of a file dialog:
// choosing a shortcut (".lnk") puts the last real file name back, and a name typed by hand is
// announced to the dialog as a selection when the field loses focus.
//
// The hook reaches windows only through CIOHookWindowServices, which the user-interface layer
// installs; without them a hook lives but watches nothing.
#pragma once

#include "platform/base/String.h"
#include "platform/base/Types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using HHOOK = struct HHOOK__*;
struct OPENFILENAMEA;

struct CIOHookWindowServices
{
    HWND (*GetParent)(HWND hWnd);
    HWND (*GetDlgItem)(HWND hDlg, int nID);
    CString (*GetWindowText)(HWND hWnd);
    void (*SetWindowText)(HWND hWnd, LPCTSTR lpszText);
    // Installs a new window procedure and answers the previous one; null when that fails.
    WNDPROC (*SetWindowProc)(HWND hWnd, WNDPROC proc);
    LRESULT (*CallWindowProc)(WNDPROC proc, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // Sends hTo the file dialog's notification nCode from hFrom (sender id 0, no file name).
    void (*SendFileNotification)(HWND hTo, HWND hFrom, int nCode, OPENFILENAMEA* pOfn);
    LRESULT (*CallNextHook)(HHOOK hHook, int nCode, WPARAM wParam, LPARAM lParam);
    LRESULT (*SendMessage)(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

class CIODialogHook
{
public:
    CIODialogHook(HWND hHookWnd, OPENFILENAMEA* pOfn);
    ~CIODialogHook();
    CIODialogHook& operator=(const CIODialogHook& other);

    // Re-reads the file-name field: 0 when it watches nothing or was told to skip, else 1.
    int UpdateHook();

    static LRESULT IOFileSubWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT IOFileHookProc(int nCode, WPARAM wParam, LPARAM lParam);

    static CIODialogHook* pHookList;
    static UINT nUserMsg;
    static HHOOK hOldMsgHook;

    // Installed by the user-interface layer; null until then.
    static void SetWindowServices(const CIOHookWindowServices* pServices);

    CIODialogHook* next;
    char m_szLastName[260];
    OPENFILENAMEA* m_pOfn;
    WNDPROC m_pOldWndProc;
    HWND m_hHookWnd;
    HWND m_hDialog;
    HWND m_hFileName;
    int m_bSkip;

private:
    void StoreLastName(const CString& name);
    void Unlink();
};

extern "C"
{
    CIODialogHook* IOHOOK_Construct(HWND hHookWnd, OPENFILENAMEA* pOfn);
    void IOHOOK_Destroy(CIODialogHook** ppHook);
    int IOHOOK_Update(CIODialogHook* pHook);
}

// Control ids of the program's file dialog that the hook knows.
inline constexpr int kIdFileNameField = 1152;
inline constexpr int kIdFavouritesSearch = 1008;
inline constexpr int kIdFavouritesAdd = 1009;
inline constexpr int kFileNotifySelectionChange = -602;
