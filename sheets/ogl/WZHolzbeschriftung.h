// CWZHolzbeschriftungHolzWahl: the pick of "Timber Text K1/K2" (command 36166, prompt 36167 "Please
// select timber side") on the member-editing sheet. Every member with a body offers its start head
// and its end head; one pick ends the step, and the picked head gets an inscription "neuer text" on
// the member's top face, whose dialog opens without waiting and shows every change at once.
#pragma once

#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZHolzbeschriftungHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZHolzbeschriftungHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
