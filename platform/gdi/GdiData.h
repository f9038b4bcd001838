// Private to the platform layer: what a drawing object's handle stands for.
#pragma once

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Raster.h"

enum class GdiKind
{
    Pen,
    Brush,
    Font,
    Bitmap,
    Region
};

struct GdiData
{
    explicit GdiData(GdiKind k) : kind(k) {}

    GdiKind kind;
    LOGPEN pen{};
    LOGBRUSH brush{};
    LOGFONT font{};
    std::shared_ptr<RasterSurface> bitmap;
    RasterRegion region;
    // The object that made the handle; null for stock objects and after that object went.
    CGdiObject* owner = nullptr;
    int stockIndex = -1;
};
