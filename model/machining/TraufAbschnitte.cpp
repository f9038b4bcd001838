#include "model/machining/TraufAbschnitte.h"

IMPLEMENT_DYNAMIC(CTraufAbschnitte, CBaseBearbeitung)
