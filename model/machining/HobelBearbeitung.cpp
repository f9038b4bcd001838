#include "model/machining/HobelBearbeitung.h"

IMPLEMENT_DYNAMIC(CHobel_Bearbeitung, CBaseBearbeitung)
