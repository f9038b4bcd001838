#include "geometry/areas/TFlaeche.h"

// Registered at program start, so that stored areas of plain model edges are read by name.
template class CTFlaeche<CObjKante>;
