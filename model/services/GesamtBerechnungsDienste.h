// What the building model tells the building computation and asks of it: walls and other objects
// made, changed or going, storeys going or needing their floor carriers again, whether the
// computation is switched on, chimneys made by an import, and running the computation. The
// building computation installs itself; until then nobody listens and the computation counts as
// switched off.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Object.h"

#include <vector>

class CGeschoss;
class CKamin;

class CGesamtBerechnungsDienste : public CInstallierbar<CGesamtBerechnungsDienste>
{
public:
    enum Ereignis
    {
        kErzeugt = 1,
        kGeaendert = 2,
        kGeloescht = 3
    };

    virtual ~CGesamtBerechnungsDienste() = default;

    virtual BOOL IsAktiv() const { return FALSE; }
    // An object of the model was made, changed or goes.
    virtual void MeldeAenderung(CObject* pObjekt, int nEreignis) { (void)pObjekt, (void)nEreignis; }
    // A storey goes (kGeloescht) or its floor-plate carriers are to be computed again (kGeaendert).
    virtual void MeldeGeschoss(CGeschoss* pGeschoss, int nEreignis) { (void)pGeschoss, (void)nEreignis; }
    // Chimneys made together (by an import) join the computation.
    virtual void KamineUebernehmen(const std::vector<CKamin>& kamine) { (void)kamine; }
    // The whole building computation with its default switches, then its queued members worked off.
    virtual void Berechnen() {}
};
