// The new files that saves write beside the file they replace, and what a save that was killed
// leaves of them. A save writes ".tamsave" and six random characters in the target's folder; once
// the file is complete on the disk it is named ".tamsave-" and the target's name, then takes the
// target's place; the folder is synchronised after every rename. While its save runs, the file
// is locked. A file of either kind that nobody locks is a leftover: the next open or save in the
// folder removes an incomplete one and puts a complete one that is newer than its target in the
// target's place.
#pragma once

#include "platform/base/String.h"

#include <functional>
#include <vector>

class CReplacementFile
{
public:
    // A new, locked file in the folder of the target, with a name nobody can predict (between the
    // given beginning and ending); removed again unless Commit or Keep is called. Raises the file
    // exception when it cannot be made.
    explicit CReplacementFile(const CString& strTarget, const CString& strBegin = ".tamsave",
                              const CString& strEnd = CString());
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    const CString& GetPath() const { return m_strPath; }
    // The file is complete on the disk: it is named after its target, so that a save killed from
    // here on leaves it to be put in the target's place.
    void MarkComplete();
    // Leaves the file under its own name instead of removing it; returns that name.
    CString Keep();
    // Puts the file in the target's place in one step and synchronises the folder. Raises the file
    // exception when it cannot.
    void Commit();

private:
    CString m_strTarget;
    CString m_strPath;
    int m_nLock = -1;
};

// Writes a file in one step: write fills the new file at the path it is given, which then takes
// the target's place. False, with the target as it was, when write or the replacement raise a
// CException; other exceptions pass through, the target again untouched.
bool WriteReplacing(const CString& strTarget, const std::function<void(const CString& strPath)>& write);

// Synchronises a folder, so that the renames in it last when the system stops.
void SyncFolder(const CString& strFolder);

// The backup name of a project file: the part from its last "." replaced by ".bak".
CString BackupNameOf(const CString& strName);

// Removes the leftovers of killed saves in the folder and puts each complete one in its target's
// place when it is newer than the target (the target, if any, becomes its backup); the leftovers
// of strSaving, which a save is about to replace, are only removed. Answers the files put in
// place. Files that a running save holds, files of other users and names under which something
// else than a file stands are left alone.
std::vector<CString> RecoverKilledSaves(const CString& strFolder, const CString& strSaving = CString());
