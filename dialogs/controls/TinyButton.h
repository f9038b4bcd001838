// CTinyButton: a tiny push button with a one-letter caption that sheets place beside their drawings
// (the free-timber sheet's "a", "b", "c" … of 15 × 15 pixels). It is made hidden at (0, 0); the sheet
// moves and shows it.
#pragma once

#include "platform/ui/Controls.h"

class CTinyButton : public CButton
{
public:
    CTinyButton(LPCTSTR pszCaption, int nBreite, int nHoehe, CWnd* pParent, UINT nId);
    // Moves the button without resizing it.
    void MoveTo(int x, int y);
};
