// Ids of the framework's own texts in the language library's string table. Each text has a
// fallback for a library that lacks it.
#pragma once

#include "platform/base/String.h"

constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001; // the status bar's text when nothing else is shown
// The captions of the file dialogs when the caller gives none.
constexpr UINT AFX_IDS_OPENFILE = 0xF000;
constexpr UINT AFX_IDS_SAVEFILE = 0xF001;
constexpr UINT AFX_IDS_UNTITLED = 0xF003; // the name of a new document before it is saved
// The buttons of property sheets.
constexpr UINT AFX_IDS_PS_OK = 0xF120;
constexpr UINT AFX_IDS_PS_CANCEL = 0xF121;
constexpr UINT AFX_IDS_PS_APPLY_NOW = 0xF122;
constexpr UINT AFX_IDS_PS_HELP = 0xF123;
constexpr UINT AFX_IDS_PS_CLOSE = 0xF124;
// The buttons of message boxes besides OK and Cancel, which are the property sheets'.
constexpr UINT AFX_IDS_MB_YES = 0xF125;
constexpr UINT AFX_IDS_MB_NO = 0xF126;
constexpr UINT AFX_IDS_MB_RETRY = 0xF127;
constexpr UINT AFX_IDS_MB_ABORT = 0xF12C;
constexpr UINT AFX_IDS_MB_IGNORE = 0xF12D;
// The font dialog's caption and effects.
constexpr UINT AFX_IDS_FONT = 0xF128;
constexpr UINT AFX_IDS_FONT_UNDERLINE = 0xF129;
constexpr UINT AFX_IDS_FONT_STRIKEOUT = 0xF12A;
constexpr UINT AFX_IDS_FONT_COLOR = 0xF12B;
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF103; // "%1" is the document's title
// The file dialog's checks of a name; "%1" is the file's name.
constexpr UINT AFX_IDP_FILE_NOT_FOUND = 0xF130;
constexpr UINT AFX_IDP_REPLACE_FILE = 0xF131;

// The text of that id, or the fallback when the library has none.
CString AfxLoadFrameworkString(UINT nID, LPCTSTR lpszFallback);
