// CDachBerechnungsDienste: what the geometry phase and the roof member phase ask of the subsystems
// built on the roof carrier planes (curved dormers, layer build-ups, default roof
// timber, dormers) and of the main frame. Each subsystem installs its part; until then
// each step does nothing and the main frame has no command in progress.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CGaupe;

class CDachBerechnungsDienste : public CInstallierbar<CDachBerechnungsDienste>
{
public:
    virtual ~CDachBerechnungsDienste() = default;

    // ---- after the roof carrier planes were recomputed
    // The layer build-up of every roof-plane definition of the current storey.
    virtual void AktualisiereDachSchichten() {}

    // ---- roofs in scope
    // The default rafters, purlins, ridge purlins, hip rafters and collar ties of the global
    // settings on the roof carrier planes, marked for the computation.
    virtual void ErzeugeDachStandardHoelzer(BOOL bArt2) { (void)bArt2; }

    // The command of the main frame in progress, 0 for none.
    virtual UINT GetAktuellerBefehl() const { return 0; }
};
