#include "model/openings/Gaupe.h"

#include "model/roof/3DProfil.h"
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

int CGaupe::ErzeugeProfil(CDachflaechenDialogTyp& ebene, C3DProfil& profil)
{
    (void)ebene;
    profil.GetKurve()->Leeren(nullptr);
    return 0;
}
