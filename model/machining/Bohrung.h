// CBohrung: the drilling, as far as the member update orders it: drillings are applied together
// after the joints. The machining subsystem fills it in.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CBohrung : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CBohrung)
};
DECLARE_RUNTIME_CLASS_OF(CBohrung)
