/*
 * Gives record kinds without a turning of their own an unchanged record.
 */
#include "model/machining/MaschinenBearbeitung.h"

BOOL CMaschinenBearbeitung::Wenden(CMaschinenUebergabe&, int, BOOL)
{
    return FALSE;
}
