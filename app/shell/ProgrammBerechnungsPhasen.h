// The program's own answers to the building computation's phases: the current storey is the
// document's roof-ground storey, the storeys marked for it are recomputed before each run. The
// phases the member, floor and opening subsystems fill keep the computation's plain behaviour until
// those subsystems install theirs. The application installs it for its lifetime.
#pragma once

#include "model/computation/object/GesamtBerechnung.h"

class CProgrammBerechnungsPhasen : public CBerechnungsPhasen
{
public:
    // Every storey of the document's project, height sections included, that is marked for
    // recomputation recomputes its floor-panel carrier faces (mode 2); a storey that fails ends
    // only this step, as a storey's preparation may not stop the run.
    void AktualisiereGeschosse() override;
    CGeschoss* GetAktuellesGeschoss() override;

private:
    CScopedInstall<CBerechnungsPhasen> m_Install{this};
};
