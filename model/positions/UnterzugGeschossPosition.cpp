/*
 * Supplies the runtime class information; the methods are inline in the class.
 */
#include "model/positions/UnterzugGeschossPosition.h"

IMPLEMENT_DYNAMIC(CUnterzug_Geschoss_Position, CBasePosition)
