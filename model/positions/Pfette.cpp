#include "model/positions/Pfette.h"

#include "core/VersionWord.h"
#include "geometry/Punkt.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CPfette, COrthogonalHolz, VERSIONABLE_SCHEMA | 5)

CPfette::CPfette(int nPfettenArt) : m_nPfettenArt(nPfettenArt)
{
    m_EinzelRechtecke.m_Status = CBasisWert::kSet;
    m_ZusatzAngabe = Int(1);
    m_wVariante = 1;
}

void CPfette::Serialize(CArchive& ar)
{
    COrthogonalHolz::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 5, 1);
    LONG nVarianteFest = m_bVarianteFest;
    switch (wVersion)
    {
    case 5:
        SerializeItems(ar, m_dKippwinkel, m_nPfettenArt, m_ZusatzMass, m_Kippung, nVarianteFest);
        break;
    case 4:
        ar >> m_dKippwinkel;
        CPunkt().Serialize(ar);
        [[fallthrough]];
    case 3:
        ar >> m_nPfettenArt >> m_ZusatzMass;
        [[fallthrough]];
    case 2:
        ar >> nVarianteFest;
        [[fallthrough]];
    default:
        ar >> m_Kippung;
    }
    m_bVarianteFest = nVarianteFest;
}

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

void CPfette::UebernehmeWerte(double dHoehe, double dAbstand, CTraegerFlaeche* pFlaeche)
{
    (void)pFlaeche;
    Eingeben(m_PunktZ, dHoehe);
    Eingeben(m_PunktY, dAbstand);
}

void CPfette::SetLage(double dHoehe, double dObholz, CTraegerFlaeche* pFlaeche)
{
    (void)pFlaeche;
    Eingeben(m_PunktZ, dHoehe);
    Eingeben(m_Obholz, dObholz);
    m_PunktY.m_Status = CBasisWert::kSet;
}
