// Private to the platform layer: thin lines written straight onto a surface, walking its rows
// along the visible steps of the line, dash by dash, each run with one write.
#pragma once

#include "platform/gdi/Raster.h"

// A thin line written straight onto the surface: the pixels of its steps inside the surface and
// the clip, the dashes with the first write and the gaps with the second (none when transparent),
// the pattern continued from the phase.
struct RasterThinPen
{
    RasterWrite dash;
    RasterWrite gap;
    bool bGaps = false;
    RasterDashes dashes;
};

// Writes a thin line's pixels inside the surface and the clip, however far its ends lie; answers
// its steps.
long long RasterThinLine(RasterSurface& surface, const RasterRegion* pClip, POINT from, POINT to,
                         const RasterThinPen& pen, long long phase);
