// CWZ_Scherzapfen_HolzWahl: the two picks of "Shear Corner" (34377) on the member-editing sheet:
// the head of the member that gets the fork (34381), then the head of the member that gets the
// tenon (34382). The second step offers no member picked before, none in line with the first and
// none turned against it (no axis across it parallel to one of the first's). It makes the bridle
// joint, has both members computed anew and starts the command again.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZ_Scherzapfen_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZ_Scherzapfen_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                             const CRefPointer<CGraphObjArray>& vorher);
    // The step of the tool id (the command starts 34381), started with its prompt; null when it did
    // not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorher, int nStart);

    // Both heads of every member with a body the step may offer.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;

    CRefPointer<CGraphObjArray> m_pVorher;
};
