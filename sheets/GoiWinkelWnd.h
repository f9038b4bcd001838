// CGoiWinkel_Wnd: the invisible child of a sheet's window through which the user turns an angle
// display. While the needle is dragged it holds the mouse capture and follows the cursor with the
// inverted drag figure; the release hands the angle on and refreshes the sheet. A double-click opens
// the typed angle input.
#pragma once

#include "platform/ui/Wnd.h"

class CArbeitsBereich;
class CArbeitsBlatt;
class CDlgWinkelEingabe;
class CGoiWinkel;

class CGoiWinkel_Wnd : public CWnd
{
public:
    // The sheet, the area that places the display's point and the display; none is owned.
    CGoiWinkel_Wnd(CArbeitsBlatt& blatt, CArbeitsBereich& bereich, CGoiWinkel& anzeige);
    ~CGoiWinkel_Wnd() override;

    // Makes the window, without extent, as a child of the sheet's window, of a class with double-clicks.
    BOOL Create();
    // Takes the mouse capture, remembering who held it, and draws the drag figure.
    void Start();

protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    // Runs the angle input and answers how it ended (modal; a test answers it itself).
    virtual INT_PTR FrageWinkel(CDlgWinkelEingabe& dialog);
    DECLARE_MESSAGE_MAP()

private:
    void ZeichneZiehFigur();

    CArbeitsBlatt& m_Blatt;
    CArbeitsBereich& m_Bereich;
    CGoiWinkel& m_Anzeige;
    CWnd* m_pVorherigeCapture = nullptr;
};
