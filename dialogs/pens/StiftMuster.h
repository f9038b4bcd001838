// Samples of pens and colours in dialog items: a field filled with a colour, and a pen's line
// across a field, drawn straight into the item.
#pragma once

#include "platform/base/ColorRef.h"

class CWnd;
struct StiftDaten;

// Fills the item, less a margin of nRand pixels, with the colour; nothing without the item.
void FuelleFeld(CWnd* pDialog, int nId, COLORREF farbe, int nRand);
// Fills the item with the window colour and draws a line of the pen across it at half its height.
void ZeichneStiftMuster(CWnd* pDialog, int nId, const StiftDaten& stift);
