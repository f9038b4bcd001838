#include "geometry/solids/HolzMultiPlane.h"

TAM_IMPLEMENT_KOERPER(CHolzMultiPlane, CTMultiPlane<CHolzFlaeche>, VERSIONABLE_SCHEMA | 1)
