#include "model/walls/WandPlatten.h"

IMPLEMENT_DYNAMIC(CWandPlatten, CKennungsObject)
