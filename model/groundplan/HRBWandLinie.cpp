/*
 * Hands out a wall's start and end points unchanged.
 */
#include "model/groundplan/HRBWandLinie.h"

#include "model/groundplan/Wand.h"

void GetHRBWandLinie(CWand& wand, CPunkt& anfang, CPunkt& ende)
{
    anfang = wand.GetStartPunkt();
    ende = wand.GetEndPunkt();
}
