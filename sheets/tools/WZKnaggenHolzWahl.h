// CWZ_Knaggen_HolzWahl: the purlin pick of the command "cleats for the selected purlin" (36246) on
// the roof-timber sheet. It offers the purlins of the sheet's drawing; the picked purlin's cleat
// division (made when its plane has none for it) opens its dialog.
#pragma once

#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CHolz;

class CWZ_Knaggen_HolzWahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    CWZ_Knaggen_HolzWahl(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made on the sheet's active area and started with its prompt; false when it did not start.
    static bool Starte(CArbeitsBlatt& blatt);

    // The purlins of the drawing that have a body.
    void AktualisiereAuswahl();
    void ReloadObjekte() override { AktualisiereAuswahl(); }
    void TCB_OnEnd(const CWZBase& tool) override;
};
