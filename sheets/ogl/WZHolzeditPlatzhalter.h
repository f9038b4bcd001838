// CWZHolzeditPlatzhalter: the member pick that a machining command of the member-editing sheet makes
// while the family of its tool class has registered no tool. It runs with the command's tool id and
// prompt over the members of the area, so that the command can be tried, and tells the user at its
// end that the machining cannot be made yet; it changes nothing.
#pragma once

#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CHolz;

class CWZHolzeditPlatzhalter : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    CWZHolzeditPlatzhalter(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started; null when the area shows no member (it is gone then).
    static CWZHolzeditPlatzhalter* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    void ReloadObjekte() override;
    void TCB_OnEnd(const CWZBase& tool) override;
};
