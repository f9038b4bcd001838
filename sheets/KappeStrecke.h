// Clipping of a device segment to the device rectangle 0 <= x <= nBreite, 0 <= y <= nHoehe (both
// limits inside), in integers: at high zoom the device coordinates of far objects leave what a
// device draws. The products of the interpolation are formed in 64 bits.
#pragma once

#include "platform/base/Rect.h"

// FALSE when nothing of the segment remains; otherwise the ends are clipped, a staying the end
// nearer to the former a.
BOOL KappeStrecke(int nBreite, int nHoehe, POINT& a, POINT& b);
