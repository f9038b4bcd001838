#include "platform/ui/SystemMetrics.h"

int GetSystemMetrics(int)
{
    // The dialog frame is the one size the layer is asked for, and its pop-ups have none.
    return 0;
}
