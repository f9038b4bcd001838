#include "app/commands/FrameCommandServices.h"


namespace
{
struct MachineCommand
{
    UINT nCommand;
    int nKind;
};
constexpr MachineCommand kMachineCommands[] = {{34220, 4}, {34221, 5}, {34076, 1}, {675, 10},
                                               {572, 6},   {34086, 6}, {34077, 2}, {34362, 3}};

constexpr FrameExport kExports[] = {{34035, "ROPL4711", 267}, {34272, "", 273}, {13240, "ROOFCON", 308}};
} // namespace

int MachineKindOfCommand(UINT nCommand)
{
    for (const MachineCommand& entry : kMachineCommands)
        if (entry.nCommand == nCommand)
            return entry.nKind;
    return -1;
}

UINT WebPageOfCommand(UINT nCommand)
{
    switch (nCommand)
    {
    case 88:
        return 171;
    case 556:
        return 172;
    default:
        return 0;
    }
}

const FrameExport* FindFrameExport(UINT nCommand)
{
    for (const FrameExport& entry : kExports)
        if (entry.nCommand == nCommand)
            return &entry;
    return nullptr;
}
