// CLbHatch: the list of every hatch pattern from which the user drags a hatch; each entry shows the
// pattern in the colour of the chosen pen. Pressing the left button on an entry offers its hatch to
// the parent (WM_SCHRAFFUR_ZIEHEN).
#pragma once

#include "platform/ui/Controls.h"

// To the parent: a hatch is being dragged; wParam its pattern code.
constexpr UINT WM_SCHRAFFUR_ZIEHEN = 4027;

class CLbHatch : public CListBox
{
public:
    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY |
                                    LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
    static constexpr UINT kEntryHeight = 30;

    // Makes the list with an entry per pattern, the first selected.
    BOOL Create(CWnd* pParent, UINT nId, const RECT& rect);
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
