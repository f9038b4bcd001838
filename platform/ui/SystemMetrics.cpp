#include "platform/ui/SystemMetrics.h"

#include <wx/settings.h>

int GetSystemMetrics(int nIndex)
{
    switch (nIndex)
    {
    case SM_CXSCREEN:
        return wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    case SM_CYSCREEN:
        return wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    default:
        // The dialog frame is the other size the layer is asked for, and its pop-ups have none.
        return 0;
    }
}
