// The picks of the Lengthen/Shorten commands of the member-editing sheet. CWZTrimmenHolzWahl picks
// member heads (34042 "At edge", 34043 "At timber", 34199 "Acute, 2 edges", 34200 "Obtuse, 2
// edges") or, after the heads of "At timber", the member they are cut at (34040).
// CWZTrimmenKantenWahl picks the edge whose plane along the view trims the heads: the plane of a cut
// (36376), or the first (34203, 34204) and second (34202, 34201) plane of a double cut, or the edge
// the trim plane is drawn parallel to (34328). CWZTrimmenKantenVerschieben moves a line across the
// view to where the heads are to end: a trim square to the first member as seen (33964), or a cut
// parallel to the picked edge at the distance the user confirms (34329). Each step
// hands its picks to the next, last picked first; the last step makes one machining per head, has
// its member computed anew and starts the command again.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "model/members/GOWahlMultiPlane.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZKanteVerschieben.h"

class CWZTrimmenHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOWahlMultiPlane>>
{
public:
    CWZTrimmenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                       const CRefPointer<CGraphObjArray>& vorwahl);
    // The step of the tool id, started with its prompt; null when it did not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member with a body offers both heads, or itself in step 34040.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    // Step 34040: every head of the first step is cut at the member picked last.
    void SchneideAnHolz(const std::vector<CGOWahlMultiPlane*>& gewaehlt);

    CRefPointer<CGraphObjArray> m_pVorwahl;
};

class CWZTrimmenKantenWahl : public CWZHolzeditSchritt<CWZKantenAuswahl<CKante>>
{
public:
    // The first plane is the double cut's plane of its first edge (steps 34202 and 34201).
    CWZTrimmenKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                         const CRefPointer<CGraphObjArray>& koepfe, const CEbene& ersteEbene = CEbene());

    // The edges of the area's objects, when the area offers them.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    // The cut of every head not along the plane, unless the first head's member runs along it.
    void SchneideAnEbene(const CEbene& ebene);
    // The double cut of every head by the first plane and this one.
    void SchneideDoppelt(const CEbene& ebene, bool bStumpf);

    CRefPointer<CGraphObjArray> m_pKoepfe;
    CEbene m_ErsteEbene;
};

class CWZTrimmenKantenVerschieben : public CWZKanteVerschieben, public CWZCallback
{
public:
    // The line runs along the direction; the start point is the picked edge's (step 34329).
    CWZTrimmenKantenVerschieben(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                const CPunkt& richtung, const CRefPointer<CGraphObjArray>& koepfe,
                                const CPunkt& kantenStart = CPunkt());

    void TCB_OnEnd(const CWZBase& tool) override;

private:
    // Step 33964: every head trimmed at the plane through the point that stands across the first
    // member as seen.
    void TrimmeAnPunkt(const CPunkt& p);
    // Step 34329: the distance of the edge from the line's plane is shown; the plane moved to the
    // distance confirmed cuts every head not along it.
    void SchneideParallel(const CPunkt& p);

    CPunkt m_Richtung;
    CRefPointer<CGraphObjArray> m_pKoepfe;
    CPunkt m_KantenStart;
};
