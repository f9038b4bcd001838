// CWZMessenExt: measures with the extended point pick, all its snapping and point constructions. It
// never collects points: a click takes the point under the cursor as the new start point, and each
// hover change shows the distance from there in the status bar. Enter ends it, Escape cancels it.
#pragma once

#include "sheets/tools/WZPktWahlExt.h"

#include <optional>

class CWZMessenExt : public CWZPktWahlExt
{
public:

    // Made and started; null when it does not start.
    static CRefPointer<CWZMessenExt> Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The base's hover, then "<Projection length>=<value>" from the start point to a hovered point,
    // 0 without either.
    void SetHover(CGraphObj* pObjekt) override;
    // Takes the hovered point as the new start point; in the construction modes the first click
    // fixes the first object. Never ends the tool.
    int SelectCurrent(CDC* pDC, int nExtra) override;

private:
    CWZMessenExt(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The hovered point graphic becomes the only selected one and the start point.
    void NimmHover(int nExtra);

    // Sheet coordinates.
    std::optional<CPunkt2D> m_Start;
};
