// CHolzLoeschen: the machining that takes a member out of the building; the member update applies it
// alone and nothing after it. The machining subsystem fills it in.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CHolzLoeschen : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CHolzLoeschen)
};
DECLARE_RUNTIME_CLASS_OF(CHolzLoeschen)
