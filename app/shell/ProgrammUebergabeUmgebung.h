// CProgrammUebergabeUmgebung: the running program's answers to a machine transfer: the title of the
// active document's file, the test switch of the command line and the members selected on the
// active sheet. The main frame installs it for its life, and with it the numbering's identical-part
// analysis through the machine data.
#pragma once

#include "cnc/transfer/MaschinenGleichteile.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "core/ScopedInstall.h"

class CMainFrame;

class CProgrammUebergabeUmgebung : public CUebergabeUmgebung
{
public:
    explicit CProgrammUebergabeUmgebung(const CMainFrame& frame) : m_Frame(frame) {}

    CString GetProjektTitel() const override;
    CString GetTestSchalter() const override;
    // The members of the active sheet's selection sets, through their owners, each once.
    std::vector<CHolz*> GetAusgewaehlteHoelzer() const override;

private:
    const CMainFrame& m_Frame;
    CScopedInstall<CUebergabeUmgebung> m_Install{this};
    CMaschinenGleichteilDienste m_Gleichteile;
};
