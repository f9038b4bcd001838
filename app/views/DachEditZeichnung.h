// CDachEditZeichnung: the drawing of the roof-plane edit sheet, built afresh for every view and never
// stored: the outline and wall band of every ground plan of the roof-ground storey (dormers left out),
// each side labelled with its roof-plane definition, and the roof body the sheet shows.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"

class CDachEditBlatt;

class CDachEditZeichnung : public CArbeitsZeichnung
{
public:
    // The pens and layers of the sides and of the roof.
    static constexpr WORD kSeitenStift = 6;
    static constexpr WORD kSeitenLayer = 9;
    static constexpr WORD kDachStift = 5;
    static constexpr WORD kDachLayer = 10;

    // The sheet whose storey and roof body are drawn; it outlives the drawing.
    explicit CDachEditZeichnung(CDachEditBlatt& blatt) : m_Blatt(blatt) {}

    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;

private:
    CDachEditBlatt& m_Blatt;
};
