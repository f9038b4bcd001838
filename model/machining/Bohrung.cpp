#include "model/machining/Bohrung.h"

IMPLEMENT_DYNAMIC(CBohrung, CBaseBearbeitung)
