// CGeschossBoeden: the floor part of a storey, its floors, its floor layer set and its floor-plate
// carrier arrays. The storey holds it so that the ground plan can own floors without knowing
// them: making and destroying the part, which needs the complete floor classes, is defined with
// the floors (model/floors/GeschossBoeden.cpp), as are the storey's member functions that reach
// into it.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"

class CBoden;
class CBodenplatten_Traegerflaeche_Array;
class CBodenschichten;

struct CGeschossBoeden
{
    CGeschossBoeden();
    ~CGeschossBoeden();
    CGeschossBoeden(const CGeschossBoeden&) = delete;
    CGeschossBoeden& operator=(const CGeschossBoeden&) = delete;

    // Made on first use (CGeschoss::GetBodenschichten).
    CRefPointer<CBodenschichten> m_pBodenschichten;
    CRefObjectArray<CBoden> m_Boeden;
    CRefObjectArray<CBodenplatten_Traegerflaeche_Array> m_BodenplattenTraeger;
};
