#include "model/positions/HolzMuster.h"

IMPLEMENT_SERIAL(CHolzMuster, CDialogTarget, VERSIONABLE_SCHEMA | 8)
IMPLEMENT_SERIAL(CAufPunktHolz, CHolzMuster, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFlaechenHolz, CAufPunktHolz, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(COrthogonalHolz, CFlaechenHolz, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CSparren, CHolzMuster, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNAMIC(CWechsel, CHolzMuster)
IMPLEMENT_DYNAMIC(CFuellHolz, CHolzMuster)
IMPLEMENT_DYNAMIC(CPfosten, CHolzMuster)
IMPLEMENT_DYNAMIC(CFreiesHolz, CHolzMuster)
IMPLEMENT_DYNAMIC(CEckPfosten, CHolzMuster)

CHolzMuster::CHolzMuster()
{
    m_Merkmal.m_Status = CBasisWert::kSet;
}
