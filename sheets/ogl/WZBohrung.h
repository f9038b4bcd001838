// The picks of the drillings on the member-editing sheet. CWZBohrungHolzWahl picks the members to
// drill (tool id 34058) and hands them, last picked first, to CWZBohrungPunktWahl, which offers the
// corners of the first member's body (34060); the picked corner makes the drilling, whose dialog
// opens. The first member is the sheet's current member while the corner is picked. For a drilled
// connection it picks the first member (34274, one pick), then the members crossing it (34275,
// members parallel to the first are not offered), which make the connection.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZPunktAuswahlBase.h"

class CWZBohrungHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZBohrungHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                       const CRefPointer<CGraphObjArray>& vorwahl);
    // The step of the tool id, started with its prompt; null when it did not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member with a body, but those parallel to the earlier step's last member; those picked
    // so far stay picked.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    CRefPointer<CGraphObjArray> m_pVorwahl;
};

class CWZBohrungPunktWahl : public CWZHolzeditSchritt<CWZPunktAuswahlBase>
{
public:
    CWZBohrungPunktWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                        const CRefPointer<CGraphObjArray>& hoelzer);

    // The corners of the first member's body, each once.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    CRefPointer<CGraphObjArray> m_pHoelzer;
};
