// The tools of the dimension entry and editing. CWZMassPos chooses the offset of a new or moved
// dimension line by mouse movement, in whole steps of one text extent on either side of the
// measured line; CWZBezug picks one item of a dimension, to delete it (20006) or to make it the
// reference item (33623). Both end with the first click.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt2D.h"
#include "model/annotations/GOMass.h"
#include "sheets/tools/WZBase.h"

#include <optional>

class CWZMassPos : public CWZBase
{
public:
    // The end points of the measured distance in drawing coordinates; the step in drawing units.
    CWZMassPos(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
               double dSchritt, const CPunkt2D& punkt1, const CPunkt2D& punkt2);

    // The dimension line for the sheet point, inverting: the signed distance of the point from the
    // measured line (positive on its left) in whole steps becomes the offset, and the line is drawn
    // that many steps off the measured line. Drawing the same point twice removes the line.
    virtual void Zeichne(const CPunkt2D& p, CDC* pDC = nullptr);

    // The line drawn again on the repainted window.
    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    // Takes the offset of the clicked position and ends.
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;

    const CPunkt2D& GetPunkt1() const { return m_Punkt1; }
    const CPunkt2D& GetPunkt2() const { return m_Punkt2; }
    // The signed number of steps, not a length.
    double GetVersatz() const { return m_dVersatz; }

protected:
    // Escape takes the line away; a click leaves it for the sheet's repaint.
    void EntferneRueckmeldung() override;

private:
    CPunkt2D m_Punkt1;
    CPunkt2D m_Punkt2;
    double m_dSchritt;
    double m_dVersatz = 0.0;
    // Where the line now on the window was drawn for, none before the first move.
    std::optional<CPunkt2D> m_Gezeigt;
};

class CWZBezug : public CWZBase
{
public:
    // The dimension is held weakly: it may leave the store while the tool runs.
    CWZBezug(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
             CGOMass* pMass);

    // The item nearest to the pointer along the dimension is highlighted.
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    int OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*) override { return End(); }
    // Deletes (hides, in a generated dimension) the highlighted item, or makes it the reference item.
    int End() override;
    // Clears the highlight and the sheet's hover object.
    int Cancel() override;

    CGOMass* GetMass() const { return m_pMass; }

private:
    // Highlights the item nearest to the drawing point's foot on the dimension line.
    void WaehleItem(const CPunkt2D& welt);

    CPtr<CGOMass> m_pMass;
};
