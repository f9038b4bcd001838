/*
 * Supplies the serialization code of the two storable fakes, schema 1.
 */
#include "model/tests/ModellAttrappen.h"

IMPLEMENT_SERIAL(FGeschoss, CGeschoss, 1)
IMPLEMENT_SERIAL(FHolz, CHolz, 1)
