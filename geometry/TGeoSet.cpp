#include "geometry/TGeoSet.h"

// Registered at program start, so that stored sets of plain model edges are read by name.
template class CTGeoSet<CObjKante>;
