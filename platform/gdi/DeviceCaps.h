// Private to the platform layer: what a device answers through GetDeviceCaps, and the screen as a
// device. The user-interface layer installs the display's answers when it starts; until then the
// screen has no pixels and 96 of them per inch, and memory contexts answer so.
#pragma once

#include "platform/gdi/DC.h"
#include "platform/gdi/InstalledService.h"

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

class ScreenDevice : public InstalledService<ScreenDevice>
{
public:
    virtual ~ScreenDevice() = default;
    virtual DeviceCaps Caps() const { return {}; }
};
