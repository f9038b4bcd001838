#include "geometry/solids/KoerperFlaechen.h"

TAM_IMPLEMENT_KOERPER(CHolzFlaeche, CTFlaeche<CHolzKante>, VERSIONABLE_SCHEMA | 1)
TAM_IMPLEMENT_KOERPER(CDachFlaeche, CTFlaeche<CObjKante>, VERSIONABLE_SCHEMA | 1)
