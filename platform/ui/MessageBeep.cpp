#include "platform/ui/MessageBeep.h"

#include <wx/utils.h>

BOOL MessageBeep(UINT)
{
    wxBell();
    return TRUE;
}
