#include "model/openings/Auswechslung.h"

IMPLEMENT_DYNAMIC(CAuswechslung, CDialogTarget)
IMPLEMENT_DYNAMIC(CZangenWechsel, CAuswechslung)
