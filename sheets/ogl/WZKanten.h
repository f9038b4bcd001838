// CWZ_Kanten_HolzWahl: the pick of "Cant" (command 20121) on the member-editing sheet. Every picked
// member is turned onto its next edge by an edge machining; the computation then builds the turned
// members anew at once.
#pragma once

#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CHolz;

class CWZ_Kanten_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZ_Kanten_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The members of the area with a body.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
