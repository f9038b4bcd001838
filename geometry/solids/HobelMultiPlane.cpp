#include "geometry/solids/HobelMultiPlane.h"

IMPLEMENT_SERIAL(CHobelMultiPlane, CHolzMultiPlane, VERSIONABLE_SCHEMA | 3)
