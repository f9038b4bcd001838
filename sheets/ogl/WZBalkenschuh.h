// The pick of the joist hangers on the member-editing sheet: the carrier (tool id 34388), then any
// number of joist ends (34389), then the hanger in the material database's record tree; each joist
// end gets its hanger on the carrier. The command then starts again. Without a material database
// the command says so and places nothing.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZBalkenschuhHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    // The joists' step carries the carrier picked before.
    CWZBalkenschuhHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           const CRefPointer<CGraphObjArray>& traeger);
    // The first step, started with its prompt; null when it did not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member with a body: as a whole for the carrier, both heads for the joists.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    // The hanger the user chooses for every picked joist end.
    void SetzeBalkenschuhe(const std::vector<CGOWahlMultiPlane*>& enden);

    CRefPointer<CGraphObjArray> m_pTraeger;
};
