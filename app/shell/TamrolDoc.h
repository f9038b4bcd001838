// CTamrolDoc: the one project document of the main program.
#pragma once

#include "platform/ui/Document.h"

class CTamrolDoc : public CDocument
{
    DECLARE_DYNCREATE(CTamrolDoc)
public:
    // Reading projects is not part of this version: says so and keeps the current project.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
};

// Tells the user that this version cannot open the file yet.
void ShowCannotOpenYet(const CString& path);
