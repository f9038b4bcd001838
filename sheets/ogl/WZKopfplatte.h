// CWZ_Kopfplatte_HolzWahl: the pick of "Metal > Steel Head Plate" (command 36261, prompt 36262) on
// the member-editing sheet. Every member with a body whose cross-section record has material code 2
// offers its start head and its end head; the first head picked opens the dialog of the head plate
// there, or of a new plate when it has none.
#pragma once

#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZ_Kopfplatte_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZ_Kopfplatte_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // Both heads of every member with a body of material code 2; those picked so far stay picked.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
