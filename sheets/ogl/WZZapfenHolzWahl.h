// CWZZapfenHolzWahl: the pick of "Attach tenon" (33656) on the member-editing sheet. It offers every
// member the area shows; at its end each picked member, in pick order, gets a tenon at its start and
// one at its end with the settings' sizes and is computed anew, and the command starts again, so
// that the user can go on picking. An end that no member meets keeps no tenon; the user is told
// how many ends were left without one.
#pragma once

#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CHolz;

class CWZZapfenHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZZapfenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // Every member the area shows; those picked so far stay picked.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
