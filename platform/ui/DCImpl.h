// Private to the platform layer: the state of a device context.
#pragma once

#include "platform/ui/DC.h"
#include "platform/ui/GdiData.h"

#include <optional>

// What the device answers through GetDeviceCaps.
struct DeviceCaps
{
    int technology = DT_RASDISPLAY;
    int horzRes = 0;
    int vertRes = 0;
    int logPixelsX = 96;
    int logPixelsY = 96;
    // The whole paper and the offset of the printable part, for printers.
    int physicalWidth = 0;
    int physicalHeight = 0;
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;
};

struct SelectedObject
{
    std::shared_ptr<GdiData> data;
    CGdiObject* object = nullptr;
};

struct DCImpl
{
    std::shared_ptr<RasterSurface> surface;
    CWnd* window = nullptr;
    bool memory = false;
    bool printing = false;
    DeviceCaps caps;

    SelectedObject pen;
    SelectedObject brush;
    SelectedObject font;
    SelectedObject bitmap;

    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    int polyFillMode = ALTERNATE;
    int mapMode = MM_TEXT;
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    POINT position{0, 0}; // logical
    int dashPhase = 0;

    // The selected clip region and the part being painted, in device pixels, and their meet.
    std::optional<RasterRegion> clip;
    std::optional<RasterRegion> paintClip;
    std::optional<RasterRegion> effectiveClip;
    void UpdateClip();
};
