// Tool tips of a window's child controls: each child is a tool identified by its window handle,
// whose text the window gives when asked with WM_NOTIFY and TTN_NEEDTEXTA.
#pragma once

#include "platform/ui/CommonControls.h"

constexpr UINT TTN_NEEDTEXTA = static_cast<UINT>(-520);
// The tool is identified by its window handle, which idFrom carries.
constexpr UINT TTF_IDISHWND = 0x0001;

struct TOOLTIPTEXTA
{
    NMHDR hdr;
    LPSTR lpszText; // at first szText; the answer may point it at a text of its own
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};

// Asks pOwner for the tip of every child window it has now and shows it while the mouse rests on
// the child; a child without an answer shows none. Disabling takes the tips away.
void TamEnableChildToolTips(CWnd* pOwner, BOOL bEnable = TRUE);

// WM_NOTIFY entries for a range of ids: BOOL handler(UINT id, NMHDR*, LRESULT*), answering whether
// it handled the notification.
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                                               \
    {                                                                                                        \
        WM_NOTIFY, (int)(wNotifyCode), (UINT)(id), (UINT)(idLast),                                           \
            TAM_MSG_THUNK(LRESULT result = 0;                                                                \
                          return (self->*(memberFxn))(nID, reinterpret_cast<NMHDR*>(lParam), &result);)      \
    }                                                                                                        \
    ,
