// The new files that saves write beside the file they replace, and what a save that was killed
// leaves of them. A save writes ".tamsave", six random characters, "-" and the target's name in the
// target's folder; once the file is complete on the disk it is named ".tamsave-" and the target's
// name, then takes the target's place; the folder is synchronised after every rename. While its save
// runs, the file is locked. A file of either kind that nobody locks is a leftover of that target:
// the next open or save of the target removes an incomplete one and puts a complete one that is
// newer than the target in its place. Files of other targets stay as they are.
#pragma once

#include "platform/base/String.h"

#include <functional>

class CReplacementFile
{
public:
    // A new, locked file in the folder of the target, with a name nobody can predict that tells whose
    // save left it (see above); removed again unless Commit or Keep is called. Raises the file
    // exception when it cannot be made.
    explicit CReplacementFile(const CString& strTarget);
    // The same, named between the given beginning and ending.
    CReplacementFile(const CString& strTarget, const CString& strBegin, const CString& strEnd = CString());
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    const CString& GetPath() const { return m_strPath; }
    // The file is complete on the disk: it is named after its target, so that a save killed from
    // here on leaves it to be put in the target's place. A file that already stands under that name
    // is not replaced: the new one then keeps its first name.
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

// Finishes what killed saves of the target left: its complete leftover, when isComplete finds the
// whole new version in it, takes the target's place when it is newer (the target, if any, becomes
// its backup) and true is answered; an older one, or one that the save about to replace the target
// (bSaving) outdates, goes, and so do the target's incomplete leftovers. Everything else stays as
// it is: leftovers of other targets, a file under the complete leftover's name that is no whole
// version, files that a running save holds, files of other users, and names under which something
// else than a file stands.
bool RecoverKilledSave(const CString& strTarget,
                       const std::function<bool(const CString& strPath)>& isComplete, bool bSaving);
