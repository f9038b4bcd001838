#include "model/groundplan/HausGrund.h"

IMPLEMENT_DYNAMIC(CHausGrund, CKennungsObject)
