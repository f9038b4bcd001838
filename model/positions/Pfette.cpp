#include "model/positions/Pfette.h"

IMPLEMENT_DYNAMIC(CPfette, COrthogonalHolz)

void CPfette::SetKippung(BOOL bGekippt)
{
    m_Kippung.m_Value = bGekippt ? 1 : 0;
    m_Kippung.m_Status = CBasisWert::kSet;
}

void CPfette::SetVariante3WennFrei()
{
    if (m_bVarianteFest)
        return;
    m_Variante.m_Value = kVarianteAnlauf;
    m_Variante.m_Status = CBasisWert::kSet;
}

void CPfette::SetLage(double dHoehe, double dObholz, CTraegerFlaeche* pFlaeche)
{
    (void)pFlaeche;
    Eingeben(m_PunktZ, dHoehe);
    Eingeben(m_Obholz, dObholz);
    m_PunktY.m_Status = CBasisWert::kSet;
}
