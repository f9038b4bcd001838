// CWZ_Material_aendern_HolzWahl: the pick of "Change material" (36150) on the member-editing sheet.
// It offers the members the area shows that have a position; at its end the user chooses one
// cross-section record from the material database for all picked members, each of which gets a
// material change. Without a database, or when the choice is cancelled, nothing changes.
#pragma once

#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CHolz;

class CWZ_Material_aendern_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZ_Material_aendern_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
