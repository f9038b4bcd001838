#include "model/machining/HobelBearbeitung.h"

IMPLEMENT_DYNAMIC(CHobel_Bearbeitung, CBaseBearbeitung)
IMPLEMENT_DYNAMIC(CHobel_AutoBearbeitung, CHobel_Bearbeitung)
