/*
 * Links the frame's menu commands to machine kinds and file exports through two fixed tables, and
 * runs the transfer to a machine. A command is first turned into a kind by MachineKindOfCommand;
 * CanTransferToMachine then says whether that kind can be served, and TransferToMachine does the
 * work.
 */
#include "app/commands/FrameCommandServices.h"

#include "app/views/ProjektModell.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/transfer/UebergabeFabrik.h"
#include "model/members/Holz.h"

#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FileDialogIds.h"

namespace
{
struct MachineCommand
{
    UINT nCommand;
    int nKind;
};
// Two commands may share a kind, as the two for kind 6 do, because the search goes only from
// command to kind.
constexpr MachineCommand kMachineCommands[] = {
    {ID_SEND_MACHINE_4, 4}, {ID_SEND_MACHINE_5, 5},   {ID_SEND_MACHINE_1, 1}, {ID_SEND_MACHINE_10, 10},
    {ID_SEND_MACHINE_6, 6}, {ID_SEND_MACHINE_6_B, 6}, {ID_SEND_MACHINE_2, 2}, {ID_SEND_MACHINE_3, 3}};

constexpr FrameExport kExports[] = {{ID_EXPORT_DDS, "ROPL4711", IDS_TYPE_DDS_TRANSFER},
                                    {ID_EXPORT_ISB, "", IDS_TYPE_ISB_TRANSFER},
                                    {ID_EXPORT_DACHKONSTRUKTION, "ROOFCON", IDS_TYPE_DACHKONSTRUKTION}};
} // namespace

int MachineKindOfCommand(UINT nCommand)
{
    for (const MachineCommand& entry : kMachineCommands)
        if (entry.nCommand == nCommand)
            return entry.nKind;
    return -1;
}

// The answer points into the constant table, so it stays valid for the whole run and is not to be
// deleted.
const FrameExport* FindFrameExport(UINT nCommand)
{
    for (const FrameExport& entry : kExports)
        if (entry.nCommand == nCommand)
            return &entry;
    return nullptr;
}

// The lower bound also turns away the -1 that MachineKindOfCommand gives for a foreign command.
BOOL CFrameCommandServices::CanTransferToMachine(int nKind) const
{
    // Every machine's writer makes its files once the project has timber.
    return nKind >= 0 && nKind <= 10 && GetProjektModell().IsHolzVorhanden();
}

void CFrameCommandServices::TransferToMachine(int nKind, CObject* pSelection)
{
    const CRefPointer<CMaschinenUebergabe> pUebergabe = CreateMaschinenUebergabe(nKind);
    GetProjektModell().Nummerieren(4);
    GetProjektModell().Nummerieren(5);
    // The cast gives null for no selection and also for a selected object that is not a CHolz, so
    // both are handed over alike.
    pUebergabe->Uebergeben(dynamic_cast<CHolz*>(pSelection));
}
