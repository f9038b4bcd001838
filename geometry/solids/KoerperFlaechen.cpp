#include "geometry/solids/KoerperFlaechen.h"

TAM_IMPLEMENT_KOERPER(CHolzFlaeche, CTFlaeche<CHolzKante>, VERSIONABLE_SCHEMA | 1)
