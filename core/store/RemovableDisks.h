// The removable drives over which a project may be spread as a set of disks. Which paths lie on
// such a drive, how much room a disk has and how the user is asked for the next disk are answered
// here, so that the spanning itself can be run without hardware. The plain answer knows no
// removable drive: every path is an ordinary file.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

class CRemovableDisks : public CInstallierbar<CRemovableDisks>
{
public:
    virtual ~CRemovableDisks() = default;

    // The root of the removable drive that holds the path, ending with a separator; empty for a
    // path on an ordinary drive.
    virtual CString GetDiskRoot(const CString& /*strPath*/) const { return CString(); }
    // The free bytes on the disk in the drive of that root; 0 when unknown.
    virtual DWORD GetDiskFree(const CString& /*strRoot*/) const { return 0; }
    // Asks for the next disk: IDOK when it is in the drive, IDCANCEL when the user gives up.
    virtual int PromptForDisk(const CString& strText, const CString& strTitle);
};
