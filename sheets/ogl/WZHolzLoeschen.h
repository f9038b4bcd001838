// CWZLoeschenHolzWahl: the pick of "Delete" (34082) on the member-editing sheet. It offers every
// member the area shows; at its end one member deletion takes all picked members, and the command
// starts again, so that the user can go on deleting.
#pragma once

#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CGraphObjArray;
class CHolz;

class CWZLoeschenHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZLoeschenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
