// CWZAbschnittHolzWahl: the pick of the rafters whose head sections the user edits (tool id 34087).
// Any number of rafters is picked; at the end one head section is made for all of them, its dialog
// opens, and the rafters are computed anew.
#pragma once

#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CHolz;

class CWZAbschnittHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZAbschnittHolzWahl(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // The pick on the sheet's area, started with its prompt; null when it did not start.
    static CWZBase* Starte(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The members of the area whose pattern is a rafter pattern.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
