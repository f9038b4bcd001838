// The page shortcut of dialogs with pages: Page Down and Page Up in a control move the dialog to
// its next or previous page when it has an enabled ">" button (control 5008).
#pragma once

#include "platform/base/Types.h"
#include "sprache/common/ids/DialogIds.h"

class CEditCallback;
class CWnd;

// The ">" and "<" buttons of a paged dialog.
inline constexpr int kNextPageButton = IDC_PAGE_NEXT;
inline constexpr int kPrevPageButton = IDC_PAGE_PREV;

// For Page Down (0x22) or Page Up (0x21) in a control whose parent has an enabled control 5008:
// the focus goes to 5008 and the command 5008 or 5009 is posted to the parent with the control's
// window; answers 1 (the key is consumed). Any other key, or no enabled 5008, answers 0.
int HandlePageKey(CWnd* pControl, UINT nKey);
// A key pressed in a control of the program's dialogs: the page shortcut consumes it (answers 1);
// any other key the control's callback hears, when it has one, before the control handles it as
// usual (answers 0).
int HandleControlKey(CWnd* pControl, CEditCallback* pCallback, WPARAM wParam, LPARAM lParam);
