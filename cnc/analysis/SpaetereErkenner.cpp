// The recognisers of the chain that the machine writers' later stages bring: laps on a side face and
// along a cross edge, end laps, grooves, inclined laps, the valley cut and the hip grinding notch,
// and the treatment of the groups by member kind.
// Until they come each recognises nothing and the treatment keeps every group, so the groups go on
// down the chain and, when nothing takes them, are logged as not handled.
#include "cnc/transfer/MaschinenUebergabe.h"

int CMaschinenUebergabe::ErkenneSeitenBlatt(CESchnittArr*)
{
    return 0;
}

int CMaschinenUebergabe::ErkenneLaengsBlatt(CESchnittArr*)
{
    return 0;
}

BOOL CMaschinenUebergabe::ErkenneStossBlatt2(CESchnittArr*)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::ErkenneStossBlatt3(CESchnittArr*)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::ErkenneNut(CESchnittArr*, BOOL)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::ErkenneGratschleifkerve(CESchnittArr*)
{
    return FALSE;
}

int CMaschinenUebergabe::ErkenneDiagonalBlatt(CESchnittArr*)
{
    return 0;
}

int CMaschinenUebergabe::ErkenneQuerGeneigtesBlatt(CESchnittArr*)
{
    return 0;
}

BOOL CMaschinenUebergabe::ErkenneKehlSchnitt(CESchnittArr*)
{
    return FALSE;
}

void CMaschinenUebergabe::SchnitteNachHolzArt(CESchnittListe&) {}
