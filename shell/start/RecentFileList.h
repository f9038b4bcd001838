// The recent-file list of a program: the last files opened or saved, newest first, kept in the
// application profile's section "Recent File List" and shown in the File menu in place of the entry
// ID_FILE_MRU_FILE1 of the menu's resource, as "&1 path", "&2 path" ...
#pragma once

#include "platform/base/StringArray.h"

class CMenu;
class CWinApp;

class CRecentFileList
{
public:
    // The entries of the profile, at most nMaxEntries.
    void Load(const CWinApp& app, int nMaxEntries);
    void Save(CWinApp& app) const;
    // The path becomes the first entry; the oldest goes beyond the limit.
    void Add(LPCTSTR lpszPathName);
    void Remove(int nIndex);
    const CStringArray& GetFiles() const { return m_Files; }
    // The path of ID_FILE_MRU_FILE1 + nIndex; empty beyond the list.
    CString GetFile(int nIndex) const;

    // Shows the entries in the popup of the menu that holds ID_FILE_MRU_FILE1 or one of its
    // followers: they replace what stood there; with no entry, ID_FILE_MRU_FILE1 stands with the
    // text it had in the resource (its command-UI handler disables it then).
    void ShowInMenu(CMenu& menu) const;

private:
    CStringArray m_Files;
    int m_nMaxEntries = 0;
    // The placeholder's text, kept when the entries replace it.
    mutable CString m_strPlaceholder;
};
