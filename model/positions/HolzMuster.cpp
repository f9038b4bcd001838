#include "model/positions/HolzMuster.h"

IMPLEMENT_DYNAMIC(CHolzMuster, CDialogTarget)
IMPLEMENT_DYNAMIC(CAufPunktHolz, CHolzMuster)
IMPLEMENT_DYNAMIC(COrthogonalHolz, CAufPunktHolz)
IMPLEMENT_DYNAMIC(CFlugSparren, CHolzMuster)
IMPLEMENT_DYNAMIC(CSparren, CHolzMuster)
IMPLEMENT_DYNAMIC(CWechsel, CHolzMuster)
IMPLEMENT_DYNAMIC(CFuellHolz, CHolzMuster)
