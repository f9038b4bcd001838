// What the main program does with the file argument of its command line: a new project when there
// is none, an import for the exchange formats, and opening as a project for everything else.
#pragma once

#include "platform/base/String.h"

class ICommandLineActions
{
public:
    virtual ~ICommandLineActions() = default;
    virtual void NewProject() = 0;
    virtual void ImportDXF(const CString& path) = 0;
    virtual void ImportDDSRoof(const CString& path) = 0;
    virtual void ImportASCIIGrundriss(const CString& path) = 0;
    virtual void OpenProject(const CString& path) = 0;
};

// The argument loses its leading blanks; the rest of it, blanks and letter case included, is the
// path.
void DispatchCommandLine(const CString& fileArgument, ICommandLineActions& actions);
