// The program's file dialog for one file to write or to read.
#pragma once

#include "platform/base/String.h"

class CWnd;

// The default extension, the filter (a language text, "description\n*.ext" or with bars), the title
// text (0: none) and the path kind of the folder it starts in (-1: none); true with the chosen path.
bool WaehleDatei(CWnd* pParent, bool bSpeichern, const char* pEndung, CString filter, UINT nTitel,
                 int nPfadArt, CString& strPfad);
