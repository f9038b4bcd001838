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
IMPLEMENT_DYNCREATE(CZange, CHolzMuster)

CHolzMuster::CHolzMuster()
{
    m_Merkmal.m_Status = CBasisWert::kSet;
}

CHolzMuster* CHolzMuster::ErzeugeKopie() const
{
    // The nearest class up the hierarchy that can be made; CHolzMuster itself can.
    const CRuntimeClass* pKlasse = GetRuntimeClass();
    while (!pKlasse->m_pfnCreateObject)
        pKlasse = pKlasse->m_pBaseClass;
    auto* pKopie = static_cast<CHolzMuster*>(pKlasse->CreateObject());
    pKopie->m_Variante = m_Variante;
    pKopie->m_Merkmal = m_Merkmal;
    pKopie->m_ZusatzAngabe = m_ZusatzAngabe;
    pKopie->m_ZusatzTyp = m_ZusatzTyp;
    pKopie->m_pKopfMusterAnfang = m_pKopfMusterAnfang;
    pKopie->m_pKopfMusterEnde = m_pKopfMusterEnde;
    pKopie->m_Winkel = m_Winkel;
    pKopie->m_Winkel2 = m_Winkel2;
    pKopie->m_Winkel3 = m_Winkel3;
    pKopie->m_nKopfCode = m_nKopfCode;
    pKopie->m_bBreiteHoeheGetauscht = m_bBreiteHoeheGetauscht;
    pKopie->m_bGeschossPosition = m_bGeschossPosition;
    if (m_pDimension)
        pKopie->m_pDimension = new Dimension(*m_pDimension);
    return pKopie;
}
