#include "model/positions/HolzMuster.h"

#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"

IMPLEMENT_SERIAL(CHolzMuster, CDialogTarget, VERSIONABLE_SCHEMA | 8)
IMPLEMENT_SERIAL(CAufPunktHolz, CHolzMuster, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFlaechenHolz, CAufPunktHolz, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(COrthogonalHolz, CFlaechenHolz, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CSparren, CHolzMuster, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNAMIC(CWechsel, CHolzMuster)
IMPLEMENT_DYNAMIC(CFuellHolz, CHolzMuster)
IMPLEMENT_DYNAMIC(CFreiesHolz, CHolzMuster)
IMPLEMENT_DYNAMIC(CEckPfosten, CHolzMuster)
IMPLEMENT_SERIAL(CZange, CHolzMuster, VERSIONABLE_SCHEMA | 3)

CHolzMuster::CHolzMuster()
{
    m_Merkmal.m_Status = CBasisWert::kSet;
}

namespace
{
template <class T> T* EigeneKopie(const CRefPointer<T>& pVorlage)
{
    return pVorlage ? new T(*pVorlage) : nullptr;
}
} // namespace

CHolzMuster::CHolzMuster(const CHolzMuster& andere) : CDialogTarget()
{
    UebernimmWerte(andere);
}

BOOL CHolzMuster::IstQuerschnittGueltig() const
{
    return GetBreite() > GeoEps() && GetStaerke() > GeoEps();
}

LONG CHolzMuster::GetQuerschnittFlag() const
{
    const Datensatz_Querschnitt* pRecord = GetQuerschnitt().Querschnitt;
    if (!pRecord)
        ThrowNullPointer();
    return pRecord->m_nFlag1;
}

CHolzMuster* CHolzMuster::ErzeugeKopie() const
{
    // The nearest class up the hierarchy that can be made; CHolzMuster itself can.
    const CRuntimeClass* pKlasse = GetRuntimeClass();
    while (!pKlasse->m_pfnCreateObject)
        pKlasse = pKlasse->m_pBaseClass;
    auto* pKopie = static_cast<CHolzMuster*>(pKlasse->CreateObject());
    pKopie->UebernimmWerte(*this);
    return pKopie;
}

void CHolzMuster::UebernimmWerte(const CHolzMuster& andere)
{
    m_Variante = andere.m_Variante;
    m_Merkmal = andere.m_Merkmal;
    m_ZusatzAngabe = andere.m_ZusatzAngabe;
    m_ZusatzTyp = andere.m_ZusatzTyp;
    m_pKopfMusterAnfang = EigeneKopie(andere.m_pKopfMusterAnfang);
    m_pKopfMusterEnde = EigeneKopie(andere.m_pKopfMusterEnde);
    m_Winkel = andere.m_Winkel;
    m_Winkel2 = andere.m_Winkel2;
    m_Winkel3 = andere.m_Winkel3;
    m_nKopfCode = andere.m_nKopfCode;
    m_bBreiteHoeheGetauscht = andere.m_bBreiteHoeheGetauscht;
    m_bGeschossPosition = andere.m_bGeschossPosition;
    m_pDimension = EigeneKopie(andere.m_pDimension);
}
