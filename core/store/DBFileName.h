// CDBFileName: the name of a project file as the store keeps it, a resolved full path with flags
// for how it came about.
#pragma once

#include "platform/base/String.h"

class CDBFileName
{
public:
    enum : WORD
    {
        flagDefaulted = 0x0001, // no name was given: the document's default name, no file yet
        flagRemovable = 0x0002, // on a removable disk, where a project may span several disks
        flagNetwork = 0x0004    // a network (UNC) path
    };

    CDBFileName() = default;
    explicit CDBFileName(LPCTSTR lpszName) { Set(lpszName); }

    // Resolves a name (null or empty: the document's default name); TRUE when the path is not
    // empty.
    BOOL Set(LPCTSTR lpszName);
    // Whether the name resolves to this path, ignoring case.
    BOOL IsSame(LPCTSTR lpszName) const;
    // The file name without folder and extension; FALSE (and empty) without a folder.
    BOOL GetTitle(CString& strTitle) const;
    void Clear();

    const CString& GetPath() const { return m_strPath; }
    BOOL IsEmpty() const { return m_strPath.IsEmpty(); }
    BOOL IsDefaulted() const { return (m_wFlags & flagDefaulted) != 0; }
    WORD GetFlags() const { return m_wFlags; }

private:
    CString m_strPath;
    WORD m_wFlags = 0;
};

// The full path of a project file name: 0 when it names no project file (another extension, or no
// name and no document), 1 for a local path, 2 for a network path.
int ResolveProjectPath(LPCTSTR lpszName, CString& strPath);
