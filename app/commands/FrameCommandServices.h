// What the main frame's commands need of the subsystems behind them: the transfers to the joinery
// machines, the file exports and the insertion of another project. The plain services transfer to
// the machines; the exports and the insertion are built later: until a subsystem installs its
// services, the plain ones have nothing to offer and the frame disables their commands.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

class CObject;

// The machine kind of a "Send to machine" command for the transfer factory; -1 for another command.
int MachineKindOfCommand(UINT nCommand);

// An export of the File > Export menu: its command, the default file name and the file type.
struct FrameExport
{
    UINT nCommand;
    const char* lpszDefaultName;
    UINT nFileType;
};
// The export of the command; null for another command.
const FrameExport* FindFrameExport(UINT nCommand);

class CFrameCommandServices : public CInstallierbar<CFrameCommandServices>
{
public:
    virtual ~CFrameCommandServices() = default;

    // The transfer of the machine kind after numbering pass 8, for the member given (null: the
    // selection or the whole project, as the machine's settings say); offered for the machines
    // whose writers write their file (the K1 family) while the project has members.
    virtual BOOL CanTransferToMachine(int nKind) const;
    virtual void TransferToMachine(int nKind, CObject* pSelection);
    // The export of the command into the chosen file.
    virtual BOOL CanExport(UINT /*nCommand*/) const { return FALSE; }
    virtual void Export(UINT /*nCommand*/, const CString& /*strPath*/) {}
    // The insertion of a checked project file into the open project: the insertion point, the
    // offsets and storeys asked for, the merge.
    virtual BOOL CanInsertProject() const { return FALSE; }
    virtual void InsertProject(const CString& /*strPath*/) {}
};
