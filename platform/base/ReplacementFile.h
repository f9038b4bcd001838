// CReplacementFile: a new file in the folder of a target file, with a name nobody can predict
// (between the given beginning and ending), that takes the target's place in one step once it is
// complete, so that a write that fails never leaves the target half written. The new file is
// removed again unless Commit or Keep was called.
#pragma once

#include "platform/base/String.h"

class CReplacementFile
{
public:
    // Creates the new file empty, with the permissions of the target or those of a new file;
    // raises CFileException when it cannot.
    explicit CReplacementFile(const CString& strTarget, const CString& strBegin = ".tamsave",
                              const CString& strEnd = CString());
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    const CString& GetPath() const { return m_strPath; }
    // Leaves the file under its own name instead of removing it; returns that name.
    CString Keep();
    // Puts the complete file in the target's place; raises CFileException when it cannot.
    void Commit();

private:
    CString m_strTarget;
    CString m_strPath;
};
