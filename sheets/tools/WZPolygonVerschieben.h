// CWZPolygonVerschieben: moves a whole figure by hand (an angle dimension, the outline of a ground
// plan or floor). The caller hands it the figure's edges; an inverted copy follows the mouse, and a
// click ends the tool. It changes nothing: the callback reads the displacement between the mouse's
// first position and its last one, in sheet coordinates, and moves the model itself.
#pragma once

#include "geometry/Kante.h"
#include "sheets/tools/WZBase.h"

#include <vector>

class CWZPolygonVerschieben : public CWZBase
{
public:
    CWZPolygonVerschieben(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback);

    // One segment of the figure in model points; before the start.
    void AddKante(const CPunkt& anfang, const CPunkt& ende);
    const std::vector<CKante>& GetKanten() const { return m_Kanten; }
    // The last move's cursor minus the first move's; (0, 0) before any move.
    const CPunkt2D& GetVerschiebung() const { return m_Verschiebung; }

    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags, int nErsteBewegung,
                  CDC* pDC) override;
    // Takes the figure away and ends with the displacement of the last move.
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;
    // Every edge shifted by the displacement, inverted: drawing twice removes the figure.
    virtual void ZeichneKanten();

private:
    CPunkt2D m_Start;
    CPunkt2D m_Verschiebung;
    std::vector<CKante> m_Kanten;
    // Whether the figure is on the screen.
    int m_bGezeigt = 0;
};
