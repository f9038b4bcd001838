// The view-direction picks of the view keys: X and Y pick a face, then one of its edges, and turn
// the area so that the view looks along the edge (X) or onto the face's side (Y); Z picks a member
// and turns the area into the member's own axes.
#pragma once

#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CHolz;

// Starts the view pick (a new one, taken over) with its prompt, the text of its tool id unless
// another is given; false when it cannot start, and then it is gone.
bool StarteAnsichtsWahl(CWZBase* pTool, BOOL bAktuellBehalten, UINT nPrompt = 0);

class CWZAnsichtFlaechenNormaleWahl : public CWZFlaechenAuswahl<CFlaeche>, public CWZCallback
{
public:
    CWZAnsichtFlaechenNormaleWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The faces that the drawing's shown objects yield for the area.
    void ReloadObjekte() override;
    // Hands the picked face on to the edge pick.
    void TCB_OnEnd(const CWZBase& tool) override;
};

class CWZAnsichtFlaechenNormaleKantenWahl : public CWZGraphObjAuswahl<CObjKante>, public CWZCallback
{
public:
    // The tool id says the key: 1088 after X, 1087 after Y.
    enum : UINT
    {
        kNachX = 1088,
        kNachY = 1087
    };

    CWZAnsichtFlaechenNormaleKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                        CFlaeche* pFlaeche);

    // The edges of the kept face; nothing without one.
    void ReloadObjekte() override;
    // Turns the area's view; only where the view direction keeps the axes in order.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CRefPointer<CFlaeche> m_pFlaeche;
};

class CWZAnsichtHolzLaengsWahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    CWZAnsichtHolzLaengsWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The members with a body behind the objects the drawing shows.
    void ReloadObjekte() override;
    // Turns the area's view so that it looks along the member's height onto its length; only where
    // the view direction keeps the axes in order.
    void TCB_OnEnd(const CWZBase& tool) override;
};
