#include "model/groundplan/WandFlaeche.h"

IMPLEMENT_DYNAMIC(CWandFlaeche, CFlaeche)
