// CWZBlattenHolzWahl: the two picks of a lap on the member-editing sheet. Each step is one tool,
// whose tool id is also its prompt: 659 then 33757 pick the heads of a corner lap, 1767 then 1886
// the whole members of a cross lap, 34375 the comb member and then 34374 the joint member's head of
// a lap with step. The first step starts the second and hands it its picks; the member picked first
// is not offered again. The second makes the lap (two members in line get the lengthwise lap
// instead), has both members computed anew and starts the command again.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZBlattenHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZBlattenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                       const CRefPointer<CGraphObjArray>& vorher);
    // The step of the tool id, started with its prompt; null when it did not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorher, int nStart);

    // Every member with a body that was not picked before: the whole member (1767, 1886, 34375) or
    // both its heads.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    // The second step's lap between the first pick's member and this step's.
    void ErzeugeBlatt(const CGOWahlMultiPlane& erste, const CGOWahlMultiPlane& zweite);

    CRefPointer<CGraphObjArray> m_pVorher;
};
