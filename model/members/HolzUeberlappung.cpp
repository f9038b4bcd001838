/*
 * Decides whether bodies, segments and hole contours meet, by comparing their extents along a few
 * directions taken from the members. Both sides are reduced to point arrays, and the first plane
 * along which their ranges are apart ends the test with FALSE. TRUE therefore means only that none
 * of the tested directions separates them, which is not a proof of contact. The test of two bodies
 * is handed on to the geometry kernel instead.
 */
#include "model/members/HolzUeberlappung.h"

#include "geometry/solids/KoerperAusdehnung.h"
#include "model/members/Holz.h"
#include "model/openings/Stoerung.h"

#include <vector>

namespace
{
// The pointers refer to points held by the array, which must outlive the result. Running from
// m_nBase to the upper bound suits arrays of any base.
std::vector<const CPunkt*> Zeiger(const CRefObjectArray<CObjPunkt>& punkte)
{
    std::vector<const CPunkt*> z;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        z.push_back(punkte.GetAt(i));
    return z;
}

// The plane through the origin whose normal is the axis.
CEbene AchsenEbene(const CPunkt& achse)
{
    // Both point sets are measured from the same plane, so its place does not matter, only its
    // normal.
    return CEbene(achse, 0.0);
}

// Whether the two point arrays overlap along every plane in turn.
BOOL UeberlappenAuf(const std::vector<CEbene>& ebenen, const CRefObjectArray<CObjPunkt>& a,
                    const CRefObjectArray<CObjPunkt>& b, double dToleranz)
{
    const std::vector<const CPunkt*> za = Zeiger(a), zb = Zeiger(b);
    for (const CEbene& e : ebenen)
        if (!PunktfelderUeberlappen(e, za, zb, dToleranz))
            return FALSE;
    return TRUE;
}
} // namespace

BOOL KoerperUeberschneidenSich(const CHolz* pA, const CHolz* pB, const CMultiPlane* pKoerperA,
                               const CMultiPlane* pKoerperB, double dToleranz)
{
    if (pKoerperA == nullptr && pA != nullptr)
        pKoerperA = pA->GetKoerper();
    if (pKoerperB == nullptr && pB != nullptr)
        pKoerperB = pB->GetKoerper();
    return KoerperUeberschneidenSich(pKoerperA, pKoerperB, dToleranz);
}

void BildeAchsenEbene(CEbene& ebene, const CHolz& holz1, const CHolz& holz2)
{
    CPunkt x1, x2;
    holz1.GetRichtungX(x1);
    holz2.GetRichtungX(x2);
    const CPunkt ursprung(0.0, 0.0, 0.0);
    // Parallel axes span no plane, so the case must be split off. Axes along (1,0,0) and (0,1,0)
    // give a plane with its normal along z, the direction in which two crossing members can lie
    // apart.
    ebene = x1.IsParallel(x2) ? CEbene(ursprung, x1) : CEbene(ursprung, x1, x2);
}

BOOL StreckeSchneidetKoerper(const CPunkt& P, const CPunkt& Q, const CHolz& holz1, const CHolz& holz2,
                             const CMultiPlane* pKoerper, double dToleranz)
{
    if (pKoerper == nullptr)
        pKoerper = holz2.GetKoerper();
    // A segment without length has no direction to test, and a body without a geometry set has no
    // corners to offer.
    if (!(P != Q) || pKoerper == nullptr || pKoerper->GetGeoSet() == nullptr)
        return FALSE;
    CEbene achsenEbene;
    BildeAchsenEbene(achsenEbene, holz1, holz2);
    if (!achsenEbene.IsValid())
        return FALSE;
    CRefObjectArray<CObjPunkt> strecke, koerper;
    strecke.Add(new CObjPunkt(P));
    strecke.Add(new CObjPunkt(Q));
    SammleEckpunkte(koerper, *pKoerper);
    CPunkt y1, z1, y2, z2;
    holz1.GetRichtungY(y1);
    holz1.GetRichtungZ(z1);
    holz2.GetRichtungY(y2);
    holz2.GetRichtungZ(z2);
    // One separating direction is enough: a segment at 50 along z1 and a body from 0 to 40 there
    // are apart at tolerance 0, whatever the other four planes say.
    return UeberlappenAuf({achsenEbene, AchsenEbene(y1), AchsenEbene(z1), AchsenEbene(y2), AchsenEbene(z2)},
                          strecke, koerper, dToleranz);
}

BOOL KoerperSchneidetStoerung(const CHolz& holz, const CStoerung& stoerung, double dToleranz)
{
    const CMultiPlane* pKoerper = holz.GetKoerper();
    if (pKoerper == nullptr || pKoerper->GetGeoSet() == nullptr)
        return FALSE;
    CRefObjectArray<CObjPunkt> kontur, koerper;
    SammleEckpunkte(koerper, *pKoerper);
    stoerung.BildeLochPunkte(kontur, nullptr);
    CPunkt x, y, z;
    holz.GetRichtungX(x);
    holz.GetRichtungY(y);
    holz.GetRichtungZ(z);
    // All three directions are the member's own, so a contour lying askew past a corner of the
    // body can still count as overlapping.
    return UeberlappenAuf({AchsenEbene(y), AchsenEbene(z), AchsenEbene(x)}, kontur, koerper, dToleranz);
}
