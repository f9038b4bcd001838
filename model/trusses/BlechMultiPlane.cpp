#include "model/trusses/BlechMultiPlane.h"

IMPLEMENT_DYNAMIC(CBlechMultiPlane, CHolzMultiPlane)
