#include "model/machining/HolzLoeschen.h"

IMPLEMENT_DYNAMIC(CHolzLoeschen, CBaseBearbeitung)
