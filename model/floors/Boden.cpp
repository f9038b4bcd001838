#include "model/floors/Boden.h"

IMPLEMENT_DYNAMIC(CBoden, CHausGrund)
