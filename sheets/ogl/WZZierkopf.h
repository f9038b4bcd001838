// CWZZierkopfHolzWahl: the pick of "3D - CAM > Profiling" on the member-editing sheet, one tool for
// its five commands, told apart by the tool id: 34282 concave, 34283 convex, 34285 curved, 34284
// arch, 34363 straight sections. Every member with a body offers both ends; each click adds an end,
// Enter ends the pick. The last picked end gets the profile with its defaults and dialog, the
// member shown as the sheet's current one; OK gives every further picked end its own copy.
#pragma once

#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZZierkopfHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZZierkopfHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // Both ends of every member with a body; those picked so far stay picked.
    void BildeKandidaten() override;
    // The sheet's current member is forgotten with the pick.
    int TCB_OnCancel(const CWZBase& tool) override;

private:
    void BeendeSchritt() override;
};
