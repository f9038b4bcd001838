// The typed angle of an angle display (its double-click): the value dialog "Angle input" with the
// display's angle; on OK the display takes the new angle and hands it to the object that made it.
#pragma once

#include "dialogs/handmade/DlgValue.h"
#include "graphics/objects/GoiWinkel.h"

class CDlgWinkelEingabe : public CDlgValue
{
public:
    CDlgWinkelEingabe(CWnd* pParentWnd, CGoiWinkel& anzeige);

    void OnOK() override;

private:
    CGoiWinkel& m_Anzeige;
    Winkel m_Winkel;
};
