// CWandFlaeche: a wall face, the planar outline in the plan that walls of a storey cover. The
// project keeps the building's wall faces; the wall-face computation fills the class in with its
// edges, its storey and its stored form.
#pragma once

#include "geometry/areas/Flaeche.h"

class CWandFlaeche : public CFlaeche
{
    DECLARE_DYNAMIC(CWandFlaeche)
};
DECLARE_RUNTIME_CLASS_OF(CWandFlaeche)
