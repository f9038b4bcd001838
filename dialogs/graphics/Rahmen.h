// The frames that owner-drawn controls draw around their items: a solid frame of a given width, and
// the bevel of buttons and panels in the system's 3D colours. The context's pen and colours stay
// as they were.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/base/Rect.h"

class CDC;

// Kinds of bevel: one pixel, or two (kinds 1 and 2 look alike).
constexpr int k3DRandEinfach = 0;
constexpr int k3DRandDoppelt = 1;
constexpr int k3DRandDoppelt2 = 2;
// States of the bevel.
constexpr int k3DRandVertieft = 0;
constexpr int k3DRandErhaben = 1;
constexpr int k3DRandFlach = 2; // all in the button face: takes a bevel away

// nBreite nested one-pixel outlines in the colour, the first on the rectangle's border, each further
// one a pixel further in; nothing for a width of 0 or less.
void ZeichneRahmen(CDC* pDC, const CRect& rect, COLORREF farbe, int nBreite);
// The bevel, outer top and left / inner top and left / inner bottom and right / outer bottom and right:
// sunken dark shadow / shadow / face / highlight, raised highlight / face / shadow / dark shadow,
// flat all face; a one-pixel bevel has only the outer lines, with the shadow for the dark shadow.
void Zeichne3DRand(CDC* pDC, const CRect& rect, int nArt, int nZustand);
