// CCbPens: the drop-down list of a window that picks one of a given list of pens; each entry is a
// bar in the pen's colour, the open list marks the selected entry with a raised frame.
#pragma once

#include "platform/ui/Controls.h"

#include <vector>

class CCbPens : public CComboBox
{
public:
    // Child, visible, vertical scroll bar, drop-down list, owner-drawn entries of one height.
    static constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;
    static constexpr UINT kEntryHeight = 20;

    // Makes the list of the pens (an entry per pen, named by it) with entry nSelected selected; a
    // selection outside the pens selects the first.
    BOOL Create(CWnd* pParent, UINT nId, const std::vector<int>& pens, const RECT& rect, int nSelected);
    // The pen number of the selected entry; -1 without one.
    int GetSelPen() const;

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // The pen of an entry: the low 16 bits of its number.
    static int PenOf(int nEntry) { return nEntry & 0xFFFF; }

private:
    std::vector<int> m_Pens;
};
