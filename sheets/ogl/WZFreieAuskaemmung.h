// The picks of the free notching on the member-editing sheet: CWZFreie_AuskaemmungHolzWahl picks the
// member (tool id 482) and hands it to CWZFreie_AuskaemmungPunktWahl, which offers the corners of its
// body (483); the picked corner makes the notching, whose dialog opens. The member is the sheet's
// current member while the corner is picked; a cancel of either step forgets it.
#pragma once

#include "core/RefObjectArray.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZPunktAuswahlBase.h"

class CGraphObjArray;
class CHolz;

class CWZFreie_AuskaemmungHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZFreie_AuskaemmungHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    // Started with its prompt; null when it did not start. The sheet hands no preset.
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member of the area.
    void BildeKandidaten() override;
    int TCB_OnCancel(const CWZBase& tool) override;

private:
    void BeendeSchritt() override;
};

class CWZFreie_AuskaemmungPunktWahl : public CWZHolzeditSchritt<CWZPunktAuswahlBase>
{
public:
    CWZFreie_AuskaemmungPunktWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                  const CRefObjectArray<CHolz>& hoelzer);

    // The ends of the body edges of the first member, each once.
    void BildeKandidaten() override;
    int TCB_OnCancel(const CWZBase& tool) override;

private:
    void BeendeSchritt() override;
    CRefObjectArray<CHolz> m_Hoelzer{1};
};
