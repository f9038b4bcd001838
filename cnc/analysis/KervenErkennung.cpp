// Notch recognition: two perpendicular faces cut into one long side of the member.
#include "cnc/transfer/MaschinenUebergabe.h"

BOOL CMaschinenUebergabe::ErkenneKerve(CESchnittArr*)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::ErkenneDoppelKerve(CESchnittArr*)
{
    return FALSE;
}
