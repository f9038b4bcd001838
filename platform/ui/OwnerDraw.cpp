#include "platform/ui/OwnerDraw.h"

#include "platform/ui/WxBridge.h"

#include <wx/settings.h>

COLORREF GetSysColor(int nIndex)
{
    wxSystemColour which = wxSYS_COLOUR_WINDOW;
    switch (nIndex)
    {
    case COLOR_WINDOWTEXT:
        which = wxSYS_COLOUR_WINDOWTEXT;
        break;
    case COLOR_HIGHLIGHT:
        which = wxSYS_COLOUR_HIGHLIGHT;
        break;
    case COLOR_HIGHLIGHTTEXT:
        which = wxSYS_COLOUR_HIGHLIGHTTEXT;
        break;
    case COLOR_BTNFACE:
        which = wxSYS_COLOUR_BTNFACE;
        break;
    case COLOR_BTNSHADOW:
        which = wxSYS_COLOUR_BTNSHADOW;
        break;
    case COLOR_BTNHIGHLIGHT:
        which = wxSYS_COLOUR_BTNHIGHLIGHT;
        break;
    case COLOR_3DDKSHADOW:
        which = wxSYS_COLOUR_3DDKSHADOW;
        break;
    default:
        break;
    }
    if (!TamToolkitReady())
        return nIndex == COLOR_WINDOWTEXT ? RGB(0, 0, 0) : RGB(255, 255, 255);
    const wxColour colour = wxSystemSettings::GetColour(which);
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}
