// The program's message boxes. Every box goes through TamrolMessageBoxEx, which adds the
// task-modal bit, the help button on request and an icon chosen by the buttons when none is given.
#pragma once

#include "platform/base/MessageBox.h"
#include "platform/base/String.h"

// The help button of a message box.
inline constexpr UINT kMessageBoxHelp = 0x4000;

int TamrolMessageBoxEx(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nHelp);
// Caption "Tamrol".
int TamrolMessageBox(LPCTSTR lpszText, UINT nType, UINT nHelp);
int TamrolMessageBoxId(UINT nStringId, UINT nType, UINT nHelp);
int TamrolMessageBoxIds(UINT nTextId, UINT nCaptionId, UINT nType, UINT nHelp);
// The numbered error box: the text of string nId (with lpszExtra appended), the caption
// "Tamrol E:<nId>", the exclamation icon and a help button for topic nId.
int ShowLanguageError(UINT nId);
int ShowLanguageErrorEx(UINT nId, LPCTSTR lpszExtra);
