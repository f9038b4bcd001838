// CDachEditZeichnung: the drawing of the roof-plane edit sheet, built afresh for every view and never
// stored: the outline and wall band of every ground plan of the roof-ground storey (dormers left out),
// each side labelled with its roof-plane definition, and the roof body the sheet's editor shows.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"

class CDachEdit;

class CDachEditZeichnung : public CArbeitsZeichnung
{
public:
    // The pens and layers of the sides and of the roof.
    static constexpr WORD kSeitenStift = 6;
    static constexpr WORD kSeitenLayer = 9;
    static constexpr WORD kDachStift = 5;
    static constexpr WORD kDachLayer = 10;

    // The editor whose roof body is drawn; it outlives the drawing.
    explicit CDachEditZeichnung(const CDachEdit& editor) : m_Editor(editor) {}

    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;

private:
    const CDachEdit& m_Editor;
};
