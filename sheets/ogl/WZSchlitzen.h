// CWZ_Schlitzen_HolzWahl: the pick of "Slot" (command 34033, prompt 34033) on the member-editing
// sheet. Every member with a body offers its start head and its end head; at its end one dialog
// opens for all the picked heads, whose OK gives every head its slot.
#pragma once

#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZ_Schlitzen_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZ_Schlitzen_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // Both heads of every member with a body; those picked so far stay picked.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
