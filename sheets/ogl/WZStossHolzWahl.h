// CWZStossHolzWahl: the pick of the member a butt joint divides, on the member-editing sheet. Its
// tool id names the joint kind and its prompt: 661 the straight halved joint, 667 the hooklike
// halving, 665 the hooked scarf joint, 668 and 669 the blunt joints with the first or the second part
// shifted, 36261 the tenon, any other the blunt joint. The picked member gets the joint, whose
// dialog opens; its OK starts the pick again.
#pragma once

#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CHolz;

class CWZStossHolzWahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    CWZStossHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The joint kind of the tool id.
    static int ArtDesWerkzeugs(UINT nToolId);

    // The members of the area with a body, those picked so far first.
    void ReloadObjekte() override;
    void TCB_OnEnd(const CWZBase& tool) override;
};
