// CTraufAbschnitte: the eaves sections of a rafter, which the building computation makes anew for
// every cut of the member's body; the member update deletes the old one first. The roof layers fill
// it in.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CTraufAbschnitte : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CTraufAbschnitte)
};
DECLARE_RUNTIME_CLASS_OF(CTraufAbschnitte)
