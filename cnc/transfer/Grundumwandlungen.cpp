// The base conversions of the end joints every writer inherits: tenons, dovetails and their
// housings, step joints and the five-axis dovetail of the base.
#include "cnc/transfer/MaschinenUebergabe.h"

BOOL CMaschinenUebergabe::ZapfenUmwandeln(CBaseBearbeitung&)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::SchwalbeUmwandeln(CBaseBearbeitung&, BOOL)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::VersatzUmwandeln(CBaseBearbeitung&, BOOL)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::Schwalbe5AchsenUmwandeln(CBaseBearbeitung&)
{
    return FALSE;
}
