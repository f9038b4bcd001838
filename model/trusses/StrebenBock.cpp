#include "model/trusses/StrebenBock.h"

IMPLEMENT_DYNAMIC(CStrebenBock, CDialogTarget)
