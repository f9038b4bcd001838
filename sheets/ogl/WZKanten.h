// CWZ_Kanten_HolzWahl: the pick of "Cant" (command 20121) on the member-editing sheet. Every picked
// member is turned onto its next edge by an edge machining; the computation then builds the turned
// members anew at once.
#pragma once

#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CHolz;

class CWZ_Kanten_HolzWahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    CWZ_Kanten_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The members of the area with a body.
    void ReloadObjekte() override;
    void TCB_OnEnd(const CWZBase& tool) override;
};
