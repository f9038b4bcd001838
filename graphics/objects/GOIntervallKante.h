// CGO_Intervallkante: an edge that the hidden-line removal cut into parameter ranges, drawn range
// by range: solid while the edge's ranges are its visible parts, as a sparse grey dotted line while
// they are its hidden parts. Not stored.
#pragma once

#include "core/GraphObj.h"
#include "geometry/GitterObj.h"
#include "geometry/IntervallKante.h"

#include <functional>
#include <utility>

class CGO_Intervallkante : public CGraphObj, public CKantenGitterObj
{
public:
    CGO_Intervallkante(CIntervallKante* pKante, DWORD dwStatus);

    // A new segment from the first range's start to the last range's end, which the caller keeps
    // (unlike an edge graphic object's answer, a part of a live model edge); null without ranges.
    CKante* GetMathSet() override;

    // Nothing, and TRUE, without an edge; FALSE on a failure.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // From the first range's start to the last range's end.
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // Never in a rectangle.
    BOOL IstImRechteck(const CZeichenBereich*, const CRect2D*, int) override { return FALSE; }
    // The first range whose segment on the sheet has the pick point's foot and lies within reach.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    // Start and end of every range, also of ranges too short to draw.
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // A model edge for every range long enough to draw, hidden ones marked 0x1000.
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    BOOL IstImGeschoss(BOOL bAktivesGeschoss) const override;
    std::optional<int> GetEigenerLinienStil() const override;

    CIntervallKante* GetIntervallKante() const { return m_pKante; }

private:
    using Enden = std::pair<CPunkt, CPunkt>;
    // Hands the model points of every range in order to the step until it answers false; none
    // without an edge.
    void FuerJedesIntervall(const std::function<bool(const Enden&)>& schritt) const;
    // Whether the range is long enough to draw.
    static BOOL IstZeichenbar(const Enden& enden);

    CRefPointer<CIntervallKante> m_pKante;
};
