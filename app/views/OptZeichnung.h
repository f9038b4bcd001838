// COptZeichnung: the drawing of the roof-plane optimisation sheet, built afresh for every view and
// never stored: the roof body the sheet's editor shows.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"

class CDachEdit;

class COptZeichnung : public CArbeitsZeichnung
{
public:
    static constexpr WORD kDachStift = 5;
    static constexpr WORD kDachLayer = 10;

    // The editor whose body is drawn; it outlives the drawing.
    explicit COptZeichnung(CDachEdit& editor) : m_Editor(editor) {}

    // Nothing, answering 0, without a body.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // Without a body the drawing covers (-1, -1) to (10, 10).
    void GetStandardRect(CRect2D& rect) const override;

private:
    CDachEdit& m_Editor;
};
