// CWZ_Material_aendern_HolzWahl: the pick of "Change material" (36150) on the member-editing sheet.
// It offers the members the area shows that have a position. The material database, whose record
// tree would give the new cross-section, is not part of this version: at its end the pick says so
// and changes nothing.
#pragma once

#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CHolz;

class CWZ_Material_aendern_HolzWahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    CWZ_Material_aendern_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    void ReloadObjekte() override;
    void TCB_OnEnd(const CWZBase& tool) override;
};
