/*
 * Supplies the runtime class data with which MFC identifies both bracket classes.
 */
#include "model/roofmembers/Konsole.h"

IMPLEMENT_DYNAMIC(CKonsole, CHolzMuster)
IMPLEMENT_DYNAMIC(CPositionKonsole, CBasePosition)
