// CWZHolzBearbeitungsInfoWahl: the member information pick. The user picks a member or an opening
// of the sheet's active drawing. With tool id 20111 ("Timber Info..." of the menu Edit) a member
// opens its data dialog and an opening its display dialog, and the pick starts again at once; with
// tool id 3062 (F12 on the 3D member-machining sheet) a member opens its processing list, and only
// members with machinings are offered.
#pragma once

#include "model/members/GOWahlMultiPlane.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CWZHolzBearbeitungsInfoWahl : public CWZGraphObjAuswahl<CGOWahlMultiPlane>, public CWZCallback
{
public:
    // Offers the candidates of the sheet's active area.
    CWZHolzBearbeitungsInfoWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Makes the pick on the sheet's active area and starts it with its prompt; false when it did not
    // start.
    static bool Starte(UINT nToolId, CArbeitsBlatt& blatt);

    // The members of the drawing (each once, with a body or hidden) and its openings; a failure
    // keeps the candidates made so far.
    void FuelleKandidaten();
    void TCB_OnEnd(const CWZBase& tool) override;
};
