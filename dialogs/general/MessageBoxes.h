// The program's message boxes. The program's own boxes go through TamrolMessageBoxEx, which makes
// the main window their owner and adds the task-modal bit, the help button on request and an icon
// chosen by the buttons when none is given; a dialog's box names its owner itself (ShowMessageIds).
#pragma once

#include "platform/base/MessageBox.h"
#include "platform/base/String.h"

class CWnd;

// The help button of a message box.
inline constexpr UINT kMessageBoxHelp = 0x4000;

int TamrolMessageBoxEx(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nHelp);
// Captioned with the running program's name (AfxGetAppName).
int TamrolMessageBox(LPCTSTR lpszText, UINT nType, UINT nHelp);
int TamrolMessageBoxId(UINT nStringId, UINT nType, UINT nHelp);
int TamrolMessageBoxIds(UINT nTextId, UINT nCaptionId, UINT nType, UINT nHelp);
// A box of two language strings (each empty when missing) owned by the window (or by none).
int ShowMessageIds(CWnd* pParent, UINT nTextId, UINT nCaptionId, UINT nType);
// The numbered error box: the text of string nId (with lpszExtra appended), the caption
// "<program> E:<nId>", the exclamation icon and a help button for topic nId.
int ShowLanguageError(UINT nId);
int ShowLanguageErrorEx(UINT nId, LPCTSTR lpszExtra);
// The same box with a text composed by the caller.
int ShowNumberedError(UINT nId, LPCTSTR lpszText);
