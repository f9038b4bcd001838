// The picks of the timber-frame sheet's support commands (BlattHRB.h), each for purlin supports
// (mode 0) or joist/bearer supports (mode 1):
//   - CWZPfettenWandKnotenWahl, CWZBalkenWandKnotenWahl: the crossings of the mode's members with
//     the timber-frame walls, offered by their bearing bodies in pen 24 and drawn as lines of that
//     pen; at the end one support from the support sheet's values at each picked crossing. The
//     tool owns the crossings it found; they go with it.
//   - CWZPfettenAuflagerWahl, CWZBalkenAuflagerWahl: the supports of the mode, offered by their
//     members; the edit command opens the sheet of the first picked, whose values then go to all
//     of them, the delete command deletes them.
// A pick resolves to the crossing or the support its graphic object stands for. The wall filter
// (null: all walls; the supports then of the storey chosen in the storey bar) is the sheet's.
#pragma once

#include "core/RefPointer.h"
#include "model/computation/PfettenAuflager.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CBlattHRB;
class CWand;

// The pick made for the sheet becomes its current tool with the command's prompt; a pick that
// cannot start has the sheet rebuilt, and one without candidates tells the user and does not start.
void StarteAuflagerWahl(CWZGOAuswahlBase& tool, CBlattHRB& blatt);

class CWZWandKnotenWahl : public CWZGraphObjAuswahl<CPfettenWandKnoten>, public CWZCallback
{
public:
    // The pick of the command on the sheet's active area, its candidates found.
    CWZWandKnotenWahl(UINT nBefehl, CWand* pWandFilter, CBlattHRB* pBlatt, int nModus);
    void TCB_OnEnd(const CWZBase& tool) override;
    // The command's selection and the area's lines go, and the sheet is rebuilt.
    int TCB_OnCancel(const CWZBase& tool) override;

private:
    int m_nModus;
    CArrPfettenWandKnoten m_Knoten;
};

// The node tool of a mode: CWZPfettenWandKnotenWahl, CWZBalkenWandKnotenWahl.
template <int nModus> class CWZWandKnotenWahlIn : public CWZWandKnotenWahl
{
public:
    CWZWandKnotenWahlIn(UINT nBefehl, CWand* pWandFilter, CBlattHRB* pBlatt)
        : CWZWandKnotenWahl(nBefehl, pWandFilter, pBlatt, nModus)
    {
    }
};
using CWZPfettenWandKnotenWahl = CWZWandKnotenWahlIn<CPfettenAuflager::kPfette>;
using CWZBalkenWandKnotenWahl = CWZWandKnotenWahlIn<CPfettenAuflager::kBalken>;

class CWZAuflagerWahl : public CWZGraphObjAuswahl<CPfettenAuflager>, public CWZCallback
{
public:
    CWZAuflagerWahl(UINT nBefehl, CWand* pWandFilter, CBlattHRB* pBlatt, int nModus);
    // The candidates anew: the members of every support of the mode on the filter's wall, or on
    // the walls of the storey chosen in the storey bar.
    virtual void AktualisiereAuswahl();
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    int m_nModus;
    CPtr<CWand> m_pWandFilter;
};

// The support tool of a mode: CWZPfettenAuflagerWahl, CWZBalkenAuflagerWahl.
template <int nModus> class CWZAuflagerWahlIn : public CWZAuflagerWahl
{
public:
    CWZAuflagerWahlIn(UINT nBefehl, CWand* pWandFilter, CBlattHRB* pBlatt)
        : CWZAuflagerWahl(nBefehl, pWandFilter, pBlatt, nModus)
    {
    }
};
using CWZPfettenAuflagerWahl = CWZAuflagerWahlIn<CPfettenAuflager::kPfette>;
using CWZBalkenAuflagerWahl = CWZAuflagerWahlIn<CPfettenAuflager::kBalken>;
