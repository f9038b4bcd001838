// CWzBox: a box the mouse draws on the sheet. Before the first press a crosshair follows the
// pointer; the press fixes the first corner, the box follows the pointer, and the release ends the
// tool. The sheet zooms into the box it ends with ("Zooms into selected frame").
#pragma once

#include "geometry/Punkt2D.h"
#include "sheets/tools/WZBase.h"

#include <optional>

class CWzBox : public CWZBase
{
public:
    // On the sheet's active area.
    CWzBox(UINT nToolId, CArbeitsBlatt* pBlatt, CWZCallback* pCallback);

    // The box's smaller and larger corners in sheet points, or in device pixels of the sheet's
    // window; false (the outputs untouched) until both corners are set.
    BOOL GetRechteck(CPunkt2D& minimum, CPunkt2D& maximum) const;
    BOOL GetGeraeteRechteck(POINT& minimum, POINT& maximum) const;
    // The pixel length of the box's diagonal; 0 until both corners are set.
    double GetPixelDiagonale() const;

    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;
    int OnPktLUp(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;

protected:
    void EntferneRueckmeldung() override { UpdateXOR(nullptr); }

private:
    std::optional<CPunkt2D> m_Zeiger;
    std::optional<CPunkt2D> m_Ecke1;
    std::optional<CPunkt2D> m_Ecke2;
};
