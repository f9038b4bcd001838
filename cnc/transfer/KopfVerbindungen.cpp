// The machining dispatch of a member piece and the end joints it builds itself: mortises, mitre
// dovetails, decorative end profiles and the pockets of concealed hangers.
#include "cnc/transfer/MaschinenUebergabe.h"

BOOL CMaschinenUebergabe::ErzeugeZapfenloch(CZapfen&)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::ErzeugeGehrungsSchwalbe(const CGehrungsSchwalbeAngaben&, BOOL)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::ErzeugeZierkopf(const CZierkopfAngaben&)
{
    return FALSE;
}

void CMaschinenUebergabe::ErzeugeSchwalbe(const CPunkt&, BOOL, int, double, double, const double (&)[5], int,
                                          BOOL, BOOL)
{
}

BOOL CMaschinenUebergabe::ErzeugeBalkenschuhTasche(const CBalkenschuh&)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::KonvertiereTasche(const CEbene* const (&)[6])
{
    return FALSE;
}

BOOL CMaschinenUebergabe::DoppelterKopfErlaubt()
{
    return TRUE;
}
