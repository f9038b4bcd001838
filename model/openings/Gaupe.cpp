#include "model/openings/Gaupe.h"

IMPLEMENT_DYNAMIC(CGaupe, CHausGrund)
