// The measuring tools: they show a distance live, as inverting feedback on the sheet and as a text
// in the status bar, and change nothing. CWZMessenFrei measures from a clicked position to the
// cursor; CWZMessenPunktPunkt between two point objects of the drawing, clicked and hovered. Both
// measure again from each click until Enter or Escape, and leave the click to the sheet as well.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "sheets/tools/WZGOAuswahlBase.h"

#include <optional>

class CGOPunkt;

// The status text "<Projection length>=<value>" with three decimals.
CString MessText(double dLaenge);

class CWZMessenFrei : public CWZBase
{
public:
    CWZMessenFrei(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback);

    // The line from the clicked position to the pointer, its length in drawing units in the status bar.
    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    // A new measurement from the clicked position; the sheet handles the click too.
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;

protected:
    void EntferneRueckmeldung() override { UpdateXOR(nullptr); }

private:
    std::optional<CPunkt2D> m_Start;
};

class CWZMessenPunktPunkt : public CWZGOAuswahlBase
{
public:
    // Takes the points of the area's drawing.
    CWZMessenPunktPunkt(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                        CWZCallback* pCallback);

    // The point graphic whose point lies nearest to p on the sheet, closer than one sheet unit; of
    // equals the first.
    CGraphObj* GetNearest(const CPunkt2D& p) override;
    // With a highlighted hover point: the window saved, markers at both points and the line between;
    // otherwise the saved window restored. Then the status text of the measurement.
    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    // Starts a new measurement at the point under the cursor; the sheet handles the click too.
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;

    // The status text for the points now chosen.
    CString GetMessText() const;

private:
    // Paints a marker of the measurement at the point.
    void Markiere(CObjPunkt* pPunkt, CDC& dc) const;

    CRefPointer<CObjPunkt> m_pErster;
    CRefPointer<CObjPunkt> m_pZweiter;
};
