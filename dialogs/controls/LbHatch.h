// CLbHatch: the list of every hatch pattern from which the user drags a hatch; each entry shows the
// pattern in the colour of the chosen pen. Pressing the left button on an entry offers its hatch to
// the parent (WM_SCHRAFFUR_ZIEHEN).
#pragma once

#include "platform/ui/Controls.h"

#include <array>

// To the parent: a hatch is being dragged; wParam its pattern code.
constexpr UINT WM_SCHRAFFUR_ZIEHEN = 4027;

class CLbHatch : public CListBox
{
public:
    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY |
                                    LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
    static constexpr UINT kEntryHeight = 30;
    // The patterns offered, in entry order: none, the solid fill, then the hatches.
    static constexpr std::array<int, 26> kCodes = {0,  100, 1,  2,  3,  4,  5,  9,  11, 12, 13, 15, 16,
                                                   17, 18,  19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

    // Makes the list with an entry per pattern, the one of nCode selected (the first when no entry
    // has it).
    BOOL Create(CWnd* pParent, UINT nId, const RECT& rect, int nCode = 0);
    // The patterns are drawn in the pen's colour from now on.
    void SetStift(int nStift);
    // The code of the selected entry; 0 without one.
    int GetSelCode() const;

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    int m_nStift = 0;
};
