// The pick of the marking lines on the member-editing sheet: the member to be marked (tool id 36326),
// then any number of members that cross it or rest on it (36327), each of which gets its own marking
// on the first member. The command then starts again.
#pragma once

#include "core/RefObjectArray.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CHolz;

class CWZMarkerHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    // The second step carries the member picked in the first.
    CWZMarkerHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                      const CRefObjectArray<CHolz>& markiert);
    // The first step, started with its prompt; null when it did not start.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member of the area; in the second step none that runs parallel to the marked member,
    // though the marked member itself stays offered.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    CRefObjectArray<CHolz> m_Markiert{1};
};
