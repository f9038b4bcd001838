// The unit names of the quantity outputs by unit index (pieces, length, area, volume, two without a
// quantity, text), as the input format shows them: in metres "rn.m", "m²", "m³", the fifth the
// volume in metres too; in centimetres, millimetres and feet their running length, area and volume.
#pragma once

#include "platform/base/StringArray.h"

CStringArray MEXEinheiten();
