// CWZ_Hobeln_HolzWahl: the pick of "Plane (machine)" (command 36214, prompt 36215) on the
// member-editing sheet. Every member with a body offers its start head and its end head; at its end
// one planing is made of all the picked heads, which opens its dialog for the first one and gives
// every further head its own planing on OK.
#pragma once

#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZ_Hobeln_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZ_Hobeln_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // Both heads of every member with a body; those picked so far stay picked.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
