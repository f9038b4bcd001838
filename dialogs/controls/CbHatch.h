// CCbHatch: the drop-down list of a settings page that picks a hatch pattern; each entry shows a
// small preview of the pattern, drawn by the hatch computation of the drawings.
#pragma once

#include "platform/ui/Controls.h"

#include <array>

class CCbHatch : public CComboBox
{
public:
    // The pattern codes offered, in entry order (6, 7, 8, 10, 14 and 20 are not).
    static constexpr std::array<int, 25> kCodes = {0,  1,  2,  3,  4,  5,  9,  11, 12, 13, 15, 16, 17,
                                                   18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    // The pen the preview lines are computed with.
    static constexpr int kPreviewPen = 17;
    static constexpr UINT kEntryHeight = 30;

    // Appends the 25 entries and selects the one of the code; none when no entry has it.
    void Fill(int nCode);
    // The code of the selected entry; 0 without one.
    int GetSelCode() const;

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    // Even entries on white, odd ones on light grey, the selected one on the highlight colour; the
    // pattern over a preview area of five units wide, framed, when the active sheet has a work area.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

// The lists of hatch patterns keep a pattern's index in their code table as each entry's item data.
// The code at a table index; nOhne for an index outside the table.
template <std::size_t N> int HatchCodeAt(const std::array<int, N>& codes, DWORD_PTR nIndex, int nOhne)
{
    return nIndex < N ? codes[nIndex] : nOhne;
}
// Appends an entry per code of the table; the entry that shows nCode, -1 without one.
template <class TListe, std::size_t N>
int AddHatchEntries(TListe& liste, const std::array<int, N>& codes, int nCode)
{
    int nEntry = -1;
    for (std::size_t i = 0; i < N; ++i)
    {
        const int nIndex = liste.AddString("");
        liste.SetItemData(nIndex, i);
        if (codes[i] == nCode)
            nEntry = nIndex;
    }
    return nEntry;
}
// The code of the selected entry; 0 without one.
template <class TListe, std::size_t N>
int SelectedHatchCode(const TListe& liste, const std::array<int, N>& codes)
{
    const int nSelected = liste.GetCurSel();
    return nSelected < 0 ? 0 : HatchCodeAt(codes, liste.GetItemData(nSelected), 0);
}

// An entry of a list of hatch patterns showing the pattern nCode: in the line colour on white or
// light grey by turns of its item data, in white on the highlight colour when selected; the solid
// fill (100) as a block of the line colour.
void DrawHatchEntry(LPDRAWITEMSTRUCT lpDrawItemStruct, int nCode, COLORREF lineColour);
