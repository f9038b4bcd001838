#include "model/openings/Gaupe.h"

#include "model/carriers/TraegerMultiPlane.h"
#include "model/roof/3DProfil.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "sprache/common/ids/RoofIds.h"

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

int CGaupe::VerschiebeSeitenHoehe(int nSeite, double dz)
{
    const int nArt = m_Art.m_Value;
    const bool bFront = nSeite == 1 && nArt >= 0 && nArt <= 6;
    const bool bBacke = (nSeite == 4 || nSeite == 2) && (nArt == 0 || nArt == 1 || nArt == 2 || nArt == 6);
    Double* pHoehe = bFront || bBacke ? GetSeitenHoehe(nSeite) : nullptr;
    if (!pHoehe)
        return 0;
    pHoehe->m_Value += dz;
    pHoehe->m_Status = CBasisWert::kEntered;
    EndData(ID_GAUPE_ANWENDEN, nullptr);
    return 1;
}

int CGaupe::ErzeugeProfil(CDachflaechenDialogTyp& ebene, C3DProfil& profil)
{
    (void)ebene;
    profil.GetKurve()->Leeren(nullptr);
    return 0;
}
