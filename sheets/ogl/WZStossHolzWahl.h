// CWZStossHolzWahl: the pick of the member a butt joint divides, on the member-editing sheet. Its
// tool id names the joint kind and its prompt: 661 the straight halved joint, 667 the hooklike
// halving, 665 the hooked scarf joint, 668 and 669 the blunt joints with the first or the second part
// shifted, 36261 the tenon, any other the blunt joint. The picked member gets the joint, whose
// dialog opens; its OK starts the pick again. CWZTrennen_StossHolzWahl (674) picks the member a
// separating butt joint divides into members; a single member is picked at once.
#pragma once

#include "core/RefPointer.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"

class CHolz;
class CStossBearbeitung;

class CWZStossHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZStossHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The joint kind of the tool id.
    static int ArtDesWerkzeugs(UINT nToolId);

    // The members of the area with a body, those picked so far first.
    void BildeKandidaten() override;

protected:
    // With the pick's option word.
    CWZStossHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, WORD wOptionen);
    // The joint on the picked member, entered in the project store, and the key of the selection
    // set that keeps the member highlighted while its dialog is open.
    virtual CRefPointer<CStossBearbeitung> ErzeugeStoss(CHolz& holz) const;
    virtual UINT GetSelektion() const;

private:
    void BeendeSchritt() override;
};

class CWZTrennen_StossHolzWahl : public CWZStossHolzWahl
{
public:
    CWZTrennen_StossHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

protected:
    CRefPointer<CStossBearbeitung> ErzeugeStoss(CHolz& holz) const override;
    UINT GetSelektion() const override;
};
