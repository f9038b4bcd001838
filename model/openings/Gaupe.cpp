#include "model/openings/Gaupe.h"

#include "model/roof/DachflaechenDialogTyp.h"

IMPLEMENT_DYNAMIC(CGaupe, CHausGrund)

CDachflaechenDialogTyp* CGaupe::GetDachflaechenPtr() const
{
    return m_pDachflaeche;
}

void CGaupe::SetDachflaechenPtr(CDachflaechenDialogTyp* pDachflaeche)
{
    m_pDachflaeche = pDachflaeche;
}
