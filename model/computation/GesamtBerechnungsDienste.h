// What the building model tells the building computation and asks of it: walls and other objects
// made, changed or going, storeys going or needing their floor carriers again, whether the
// computation is switched on, chimneys made by an import, running the computation, and the cut of a
// wall's carrier planes by the roofs. The building
// computation installs itself; until then nobody listens, the computation counts as switched off
// and there are no roofs to cut by.
#pragma once

#include "core/ScopedInstall.h"
#include "model/roof/DachKoerper.h"
#include "platform/base/Object.h"

#include <vector>

class CGeschoss;
class CKamin;
class CKennungsObject;
class CTraegerFlaeche;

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
    virtual void MeldeAenderung(CObject* pObjekt, int nEreignis)
    {
        (void)pObjekt, (void)nEreignis;
    }
    // A storey goes (kGeloescht) or its floor-plate carriers are to be computed again (kGeaendert).
    virtual void MeldeGeschoss(CGeschoss* pGeschoss, int nEreignis)
    {
        (void)pGeschoss, (void)nEreignis;
    }
    // Chimneys made together (by an import) join the computation.
    virtual void KamineUebernehmen(const std::vector<CKamin>& kamine) { (void)kamine; }
    // The whole building computation with its default switches, then its queued members worked off.
    virtual void Berechnen() {}
    // Cuts every face by the roof bodies and puts the pieces into teile (emptied first). The layer
    // code picks the owner's layer whose thickness enters the cut: -99 to 99 that layer in the
    // first mode, 901 to 1099 layer code - 1000 in the second, 1901 to 2099 layer code - 2000 in
    // the third, -999 with bBesitzerSchicht the owner's load-bearing layer. The plain answer: the
    // faces themselves, whole.
    virtual void SchneideMitDaechern(typeDachArr& dach, const CRefObjectArray<CTraegerFlaeche>& flaechen,
                                     CRefObjectArray<CTraegerFlaeche>& teile, CKennungsObject* pBesitzer,
                                     BOOL bBesitzerSchicht, int nSchichtCode) const;
};

// Joins the faces of the second array onto the end of the first.
void VereinigeTraegerArrays(CRefObjectArray<CTraegerFlaeche>& flaechen, const CRefObjectArray<CTraegerFlaeche>& dazu);
