#include "model/roof/DachflaechenDialogTyp.h"

IMPLEMENT_DYNAMIC(CDachflaechenDialogTyp, CWand)
