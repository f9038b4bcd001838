// CDynaBtn: a button of a pop-up tool group, drawn as its picture with a 3D frame while the mouse
// is over it (raised) or while it stands for the chosen command (sunken).
#pragma once

#include "platform/ui/BitmapButton.h"

class CDynaBtn : public CBitmapButton
{
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    int m_nHot = 0;     // the mouse is over it
    int m_nPressed = 0; // its command is checked or is the one on the tool-bar button
    int m_nNewRow = 0;  // it begins a new row of the pop-up
};
