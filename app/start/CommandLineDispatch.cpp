/*
 * Turns the file argument into exactly one call on the actions, chosen by GetFileKind.
 */
#include "app/start/CommandLineDispatch.h"

#include "shell/start/FileHelpers.h"

void DispatchCommandLine(const CString& fileArgument, ICommandLineActions& actions)
{
    CString path = fileArgument;
    // Only spaces are trimmed, so an argument of nothing but spaces starts a new project.
    path.TrimLeft(' ');
    if (path.IsEmpty())
    {
        actions.NewProject();
        return;
    }
    switch (GetFileKind(path))
    {
    case FILEKIND_DXF:
        actions.ImportDXF(path);
        break;
    case FILEKIND_RIF:
        actions.ImportDDSRoof(path);
        break;
    case FILEKIND_AFM:
        actions.ImportASCIIGrundriss(path);
        break;
    default:
        actions.OpenProject(path);
        break;
    }
}
