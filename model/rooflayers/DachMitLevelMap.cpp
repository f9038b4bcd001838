/*
 * Feeds a level map to the roof solver through the CSchichtQuelle interface.
 * BerechneDachMitLevelMap wraps the map in a temporary adapter that lives just for the solver call
 * and refers to the map without copying it.
 */
#include "model/rooflayers/DachMitLevelMap.h"

#include "model/roof/Dach.h"
#include "model/rooflayers/LevelMap.h"

namespace
{
constexpr unsigned kOptionsBits =
    CSchichtQuelle::OptionBereinigung | CSchichtQuelle::OptionFehlerMelden | CSchichtQuelle::OptionVerbund;
} // namespace

BOOL CLevelMapSchichten::HatSchichten() const
{
    return m_Ebenen.HatVersatz(nullptr);
}

BOOL CLevelMapSchichten::Schichten(const CKennungsObject* pEbene, const CPunkt& normale, double& dDicke,
                                   CPunkt& verschiebung) const
{
    double dLevel = 0.0;
    CPunkt v(0.0, 0.0, 0.0);
    v.SetPosition(FALSE);
    if (!m_Ebenen.Summe(pEbene, normale, dLevel, v))
        return FALSE;
    // Both values are added to what the caller passed in, and they stay untouched when the map has
    // no sum for the plane.
    dDicke += dLevel;
    verschiebung = verschiebung + v;
    return TRUE;
}

unsigned CLevelMapSchichten::GetOptionen() const
{
    return m_Ebenen.GetEinstellung() & kOptionsBits;
}

int BerechneDachMitLevelMap(CDachKoerper& ziel, const CLevelMap& ebenen)
{
    CDach* pDach = GetDachObjekt();
    return pDach ? pDach->BerechneDachKoerper(CLevelMapSchichten(ebenen), ziel, TRUE) : 0;
}
