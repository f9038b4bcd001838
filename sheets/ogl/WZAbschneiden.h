// The picks of the cut-offs on the member-editing sheet. CWZAbschneidenHolzWahl picks member heads
// (tool id 34038, "At edge"), whole members for a circle (561), the soft members (34039) and then
// the hard member (34040) of a cut at members; CWZAbschneidenKantenWahl the edge whose plane along
// the view cuts the picked heads (33951); CWZAbschneidenKreisWahl the drawn circle whose cylinder
// along the view is cut out of the picked members (562). Each step hands its picks to the next, last
// picked first; the last step makes the cut-offs and has their members computed anew.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "model/cad/CadKreis.h"
#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CWZAbschneidenHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZAbschneidenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           const CRefPointer<CGraphObjArray>& vorwahl);
    // The step of the tool id, started with its prompt; null when it did not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member with a body offers both heads (34038) or itself; those picked so far stay picked.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    // The hard member's step: a cut at members for every soft member of the first step.
    void SchneideAnHoelzern(const std::vector<CGOWahlMultiPlane*>& harte);

    CRefPointer<CGraphObjArray> m_pVorwahl;
};

class CWZAbschneidenKantenWahl : public CWZHolzeditSchritt<CWZKantenAuswahl<CKante>>
{
public:
    CWZAbschneidenKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                             const CRefPointer<CGraphObjArray>& koepfe);

    // The edges of the area's objects, when the area offers them.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    CRefPointer<CGraphObjArray> m_pKoepfe;
};

class CWZAbschneidenKreisWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOCadCircle>>
{
public:
    CWZAbschneidenKreisWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                            const CRefPointer<CGraphObjArray>& hoelzer);

    // The drawn circles among the area's objects, when the area offers them.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    CRefPointer<CGraphObjArray> m_pHoelzer;
};

// The picks of a step, last picked first, for the next step.
template <class T> CRefPointer<CGraphObjArray> RueckwaertsGesammelt(const std::vector<T*>& gewaehlt)
{
    CRefPointer<CGraphObjArray> pArray(new CGraphObjArray);
    for (auto it = gewaehlt.rbegin(); it != gewaehlt.rend(); ++it)
        pArray->Add(*it);
    return pArray;
}
