// CWZ_Blatt_wenden_Bearbeitungswahl: the pick of "Change work side" (34383) on the member-editing
// sheet. It offers the pick body of every machining of the members the area shows (a machining of
// two members once through each); at its end each pick is turned once, so that a machining picked
// twice turns twice, and the command starts again.
#pragma once

#include "model/machining/BaseBearbeitung.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CGraphObjArray;

class CWZ_Blatt_wenden_Bearbeitungswahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CBaseBearbeitung>>
{
public:
    CWZ_Blatt_wenden_Bearbeitungswahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Made and started with its prompt; null when it did not start (it is gone then).
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};
