// The 3D frame of buttons and panels, drawn along a rectangle's edges in the system colours.
#pragma once

#include "platform/base/Rect.h"

class CDC;

// Kinds of frame.
constexpr int k3DFrameThin = 0;   // one-pixel lines
constexpr int k3DFrameDouble = 2; // two pixels wide
// States of the frame.
constexpr int k3DFrameSunken = 0;
constexpr int k3DFrameRaised = 1;
constexpr int k3DFrameErased = 2; // all in the button face: takes a frame away

// Thin frames: raised has top and left in the highlight colour, bottom and right in the shadow
// colour; sunken the reverse; erased all in the button face. The double frame is drawn raised:
// outer top and left in the highlight, inner top and left in the face, inner bottom and right in the
// shadow, outer bottom and right in the dark shadow. The context's pen and colours stay as they were.
void Draw3DFrame(CDC* pDC, const CRect& rect, int nKind, int nState);
