#include "model/openings/Gaupe.h"

#include "model/carriers/TraegerMultiPlane.h"
#include "model/roof/3DProfil.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"

IMPLEMENT_DYNAMIC(CGaupe, CHausGrund)

// The bodies are made with the dormer, empty until its roof and walls are computed.
CGaupe::CGaupe()
    : m_pDachKoerper(new CDachKoerper), m_pAbschlussKoerper(new CDachKoerper),
      m_pTraegerKoerper(new CTraegerMultiPlane)
{
}
CGaupe::~CGaupe() = default;

CDachflaechenDialogTyp* CGaupe::GetDachflaechenPtr() const
{
    return m_pDachflaeche;
}

void CGaupe::SetDachflaechenPtr(CDachflaechenDialogTyp* pDachflaeche)
{
    m_pDachflaeche = pDachflaeche;
}

Double* CGaupe::GetSeitenHoehe(int nSeite)
{
    switch (nSeite)
    {
    case 1:
        return &m_HoeheSeite1;
    case 4:
        return &m_HoeheSeite4;
    case 2:
        return &m_HoeheSeite2;
    default:
        return nullptr;
    }
}

int CGaupe::ErzeugeProfil(CDachflaechenDialogTyp& ebene, C3DProfil& profil)
{
    (void)ebene;
    profil.GetKurve()->Leeren(nullptr);
    return 0;
}
