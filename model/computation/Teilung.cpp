#include "model/computation/Teilung.h"

IMPLEMENT_DYNAMIC(CTeilung, CKennungsObject)
IMPLEMENT_DYNAMIC(CZangenTeilung, CTeilung)
IMPLEMENT_DYNAMIC(CKnaggenTeilung, CTeilung)
