// CUebergabeUmgebung: what a machine transfer needs of the running program: the project's file
// title for the error file, the developer switch of the analysis's test mode, the members selected
// on the active sheet and the machine settings file. The program installs its answer; the plain one is a
// program without a document, switches or sheets.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

#include <vector>

class CGraphObj;
class CHolz;

// The member a selected graphic object stands for: the member itself or the one that owns it, for
// an edge of the hidden-line view the member its face came from; null for anything else. Throws
// when an owner cannot be followed.
CHolz* HolzDerAuswahl(const CGraphObj& objekt);

class CUebergabeUmgebung : public CInstallierbar<CUebergabeUmgebung>
{
public:
    virtual ~CUebergabeUmgebung() = default;
    // The project file's name without folder and extension; empty while it has none.
    virtual CString GetProjektTitel() const { return CString(); }
    // The command-line text of the test switch when the program was started with it, else empty.
    virtual CString GetTestSchalter() const { return CString(); }
    // The members selected on the active sheet, in their selection order, each once.
    virtual std::vector<CHolz*> GetAusgewaehlteHoelzer() const { return {}; }
    // The machine settings file: MASCH.INI in the settings folder; without one, in the installation's
    // INITS folder, which writing the file makes.
    virtual CString GetMaschIni() const;
};
