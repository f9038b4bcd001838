// The clipboard: text (CF_TEXT, Windows-1252 with CR LF line ends) and pictures (CF_DIB, packed
// device-independent bitmaps), exchanged with other programs through the toolkit's clipboard.
#pragma once

#include "platform/ui/GlobalMemory.h"
#include "platform/ui/Messages.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_DIB = 8;

// One window at a time has the clipboard open.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
// Drops the clipboard's contents; the clipboard must be open.
BOOL EmptyClipboard();
// The clipboard takes the block (and frees it when the contents go); answers the handle, or null
// when the clipboard is not open or the format is not one it carries.
HANDLE SetClipboardData(UINT uFormat, HGLOBAL hMem);
// A block of the clipboard's (the program must not free it); null when the clipboard is not open
// or holds nothing of the format.
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT uFormat);
