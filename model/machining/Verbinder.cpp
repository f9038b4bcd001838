#include "model/machining/Verbinder.h"

IMPLEMENT_DYNAMIC(CKopfplatte, CBaseBearbeitung)
IMPLEMENT_DYNAMIC(CSparrenpfettenanker, CBaseBearbeitung)
