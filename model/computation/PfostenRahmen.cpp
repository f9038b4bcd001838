// The frame and contour of a post at its division position.
//
// The post's frame is the carrier plane's own rotation (its plan direction, no elevation, its pitch)
// followed by the pattern's three angles: with the default Winkel1 of pi/2 a post on a level plane of
// direction 0 runs along y, its width across x. Its reference point lies on the division's axis at
// the position's place: the wall's stud division for a wall's plane, else the position's division.
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/PfettenAuflager.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsRahmen.h"
#include "model/groundplan/Wand.h"
#include "model/positions/Pfosten.h"
#include "model/trusses/StrebenBock.h"

#include <cmath>

namespace
{
// The division point kinds 2, 3 and 4 are the post's fixed-point kinds 0, 1 and 2.
constexpr int kErsteFestpunktTyp = CTeilungsPunkt::kRestAmAnfang;
constexpr int kLetzteFestpunktTyp = CTeilungsPunkt::kRestBeidseits;

// The last purlin support of the store standing on the position's wall that holds the position.
const CPfettenAuflager* AuflagerAufPosition(const CTeilungsPosition& position)
{
    const CWand* pWand = position.GetWand();
    if (!pWand)
        return nullptr;
    const CPfettenAuflager* pGefunden = nullptr;
    for (const CPfettenAuflager* pAuflager : CPfettenAuflager::FindeAuflagerAnWand(*pWand))
        if (pAuflager->IstEigenePosition(&position))
            pGefunden = pAuflager;
    return pGefunden;
}
} // namespace

BOOL CPfosten::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    const CTeilungsPosition* pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    const CWand* pWand = pTF ? pTF->GetWand() : nullptr;
    const CTeilung* pTeilung = pWand ? pWand->GetPfostenTeilung() : nullptr;
    if (!pWand && pPosition)
        pTeilung = pPosition->GetTeilung();
    if (!pTF || !pPosition || !pTeilung)
        return FALSE;
    BerechneTeilungsRahmen(x, y, z, bezug, *pTF, *pTeilung, pPosition->GetPosition(), *this);
    return TRUE;
}

void CPfosten::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
{
    if (const CTeilungsPosition* pPosition = position.AlsTeilungsPosition())
    {
        if (const CPfettenAuflager* pAuflager = AuflagerAufPosition(*pPosition))
            pAuflager->FiltereKontur(konturFlaechen, position);
        const CTeilung* pTeilung = pPosition->GetTeilung();
        if (const auto* pBock =
                pTeilung ? dynamic_cast<const CStrebenBock*>(pTeilung->GetBesitzer()) : nullptr)
            pBock->ErgaenzePfostenKontur(konturFlaechen);
    }
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (std::fabs(m_Versatz.m_Value) <= GeoEps() || !pTF || !dynamic_cast<CWand*>(pTF->GetKennungsObjekt()))
        return;
    const CEbene* pEbene = pTF->GetEbene();
    if (!pEbene)
        return;
    CPunkt normale = pEbene->GetNormale();
    normale.Normiere();
    VerschiebeKonturFlaechen(konturFlaechen, -m_Versatz.m_Value * normale);
}

void CPfosten::TeileFestpunkteZu(CTeilungsPosition& position)
{
    auto* pPfosten = dynamic_cast<CPfosten*>(position.GetMuster());
    const CTeilung* pTeilung = position.GetTeilung();
    if (!pPfosten || (pTeilung && pTeilung->GetMuster() == pPfosten))
        return;
    const CTeilungsPunkt* pPunkt = position.GetTeilungsPunkt();
    pPfosten->SetFestpunkt(pPunkt);
    const int nTyp = pPunkt ? pPunkt->GetTyp() : kErsteFestpunktTyp + 1;
    if (nTyp >= kErsteFestpunktTyp && nTyp <= kLetzteFestpunktTyp)
        SetzeGesetzt(pPfosten->m_FestpunktArt, nTyp - kErsteFestpunktTyp);
}
