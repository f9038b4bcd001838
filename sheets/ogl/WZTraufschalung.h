// CWZ_Traufschalung_HolzWahl: the pick of "3D - CAM > Straight Halved Notch" (command 36217, prompt
// 36216) on the member-editing sheet. Every member with a body offers its start head and its end
// head, save hip and valley rafters, whose seat the roof's boarding cuts; at its end one eaves
// boarding is made of the picked ends, which opens its dialog for the first one and gives every
// further end its own on OK.
#pragma once

#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZ_Traufschalung_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZ_Traufschalung_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // Both heads of every member with a body but the hip and valley rafters; those picked so far
    // stay picked.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
