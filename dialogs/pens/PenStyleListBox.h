// CPenStyleListBox: the owner-drawn list of the five line styles in the pen dialog; each entry is a
// line of its style in the pen's colour, the selected one on a red frame of the pen's width.
#pragma once

#include "platform/ui/Controls.h"

struct StiftDaten;

class CPenStyleListBox : public CListBox
{
public:
    static constexpr UINT kBreite = 200;
    static constexpr UINT kHoehe = 15;
    static constexpr int kStile = 5;

    // The pen whose styles are shown; not owned, read at every drawing.
    explicit CPenStyleListBox(const StiftDaten* pStift) : m_pStift(pStift) {}

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // The width a style's line is drawn with: the pen's for solid lines, one pixel for broken ones.
    static int LinienBreite(int nStil, int nStiftbreite) { return nStil == 0 ? nStiftbreite : 1; }

private:
    const StiftDaten* m_pStift;
};
