// CWZPktWahlExt: the point pick of the sheet commands that enter model points (CAD lines,
// rectangles, circles, arcs, measures, the grid origin, reference points). Beside the point pick base
// it takes any callback and keeps that callback's owner alive, constructs further points with the
// commands "Intersection" (of two picked edges) and "Perpendicular point" (the foot from the first
// picked point onto a picked edge) through edge sub-picks of which it is the callback, and hands its
// picked points out as model point objects.
#pragma once

#include "core/RefObjectArray.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZPunktAuswahlBase.h"
#include "sprache/common/ids/SheetIds.h"

class CObjPunkt;

class CWZPktWahlExt : public CWZPunktAuswahlBase, public CWZCallback
{
public:
    // Does not start itself.
    CWZPktWahlExt(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                  WORD wAuswahlFlags, WORD wAnzahl, int nRueckmeldung, const WORD* pPrompts,
                  const WORD* pCursor, int nAnzahl, WORD wOptionen);
    // Repaints the sheet.
    ~CWZPktWahlExt() override;

    // The model point of the picked entry into pPunkt (cleared first); FALSE when there is none.
    BOOL GetPunktNr(int nIndex, CObjPunkt* pPunkt) const;
    // The model points of the picked entries, in pick order.
    CRefObjectArray<CObjPunkt> GetPunkte() const;
    // A candidate marker on the point, not selected.
    CGraphObj* AddPunkt(CObjPunkt* pPunkt);
    // Keeps the array; each of its point markers gives a candidate on the same model point.
    void SetStartPunkte(CGraphObjArray* pPunkte);

    int GetContextMenu(const CPunkt2D& p, WORD& nMenuId) override;
    // Starts the sub-pick of a point construction; answers 0 in every case.
    int OnCommand(UINT nId) override;
    // The ends of the construction sub-picks.
    void TCB_OnEnd(const CWZBase& tool) override;

protected:
    // A new candidate at the model point, picked as if clicked: the answer of SelectCurrent.
    int WaehlePunkt(const CPunkt& p);
    // The same for a constructed point in drawing coordinates of the tool's area, then a repaint.
    int WaehleKonstruiertenPunkt(const CPunkt2D& w);
    // The picked entry's point in drawing coordinates of the tool's area; false for no point.
    bool WeltPunkt(int nIndex, CPunkt2D& w) const;

    WORD m_wKontextMenue = 0;

private:
    void SchnittpunktGewaehlt(CWZBase& teilWahl);
    void LotpunktGewaehlt(CWZBase& teilWahl);
};
