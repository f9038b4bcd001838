/*
 * Finds the members that may be joined to a given one. The search at the heads widens the member's
 * box, walks the members that have a position, drops the member itself and those not square to it,
 * and leaves the rest to the overlap test, which looks for a direction that separates box and
 * body. Nothing is kept between calls; results reach the caller through the function it passes in.
 */
#include "model/machining/PartnerSuche.h"

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/positions/BasePosition.h"
#include "model/services/HolzKoerperDienste.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace
{
// The member's box reaches this far beyond its heads when its partners are sought.
constexpr double kKopfZugabe = 0.002;
// How far a partner must reach into that box.
constexpr double kMindestUeberdeckung = 0.001;
} // namespace

int GetHolzArt(CBearbeitetesHolz& holz)
{
    CHolz* pHolz = holz.AlsHolz();
    const CBasePosition* pPosition = pHolz ? CHolzKoerperDienste::Get().GetPosition(*pHolz) : nullptr;
    return pPosition ? pPosition->GetBenutzerBezeichnungId() : 0;
}

void NimmAuf(std::vector<CBearbeitetesHolz*>& hoelzer, CBearbeitetesHolz& holz)
{
    // Compares addresses, not contents, so the list keeps the order in which members were first
    // taken.
    if (std::find(hoelzer.begin(), hoelzer.end(), &holz) == hoelzer.end())
        hoelzer.push_back(&holz);
}

void FuerHoelzerMitPosition(const std::function<void(CBearbeitetesHolz&)>& tun)
{
    const CHolzKoerperDienste& dienste = CHolzKoerperDienste::Get();
    for (CPositionsHolz* pPositionsHolz : dienste.GetHoelzer())
    {
        auto* pHolz = dynamic_cast<CBearbeitetesHolz*>(pPositionsHolz);
        CHolz* pAlsHolz = pHolz ? pHolz->AlsHolz() : nullptr;
        // A store entry that fails the cast or has no CHolz is skipped here, so the function gets
        // a real member each time.
        if (pAlsHolz && dienste.GetPosition(*pAlsHolz))
            tun(*pHolz);
    }
}

void FuerHoelzerAmKopf(CBearbeitetesHolz& holz,
                       const std::function<void(CBearbeitetesHolz&, const CPunkt&, const CPunkt&)>& tun)
{
    CPunkt x;
    holz.GetRichtungX(x);
    CPunkt bMin, bMax;
    holz.HuellKoerper(bMin, bMax);
    // Only the axis direction grows: with x of length 1 and a box from 0 to 4 along it, the range
    // becomes -0.002 to 4.002.
    bMin = bMin - kKopfZugabe * x;
    bMax = bMax + kKopfZugabe * x;
    FuerHoelzerMitPosition(
        [&](CBearbeitetesHolz& anderes)
        {
            CPunkt xAnderes;
            anderes.GetRichtungX(xAnderes);
            // A partner that just touches the head at 4 overlaps the widened box by 0.002 and is
            // taken; one that starts at 4.0015 overlaps by 0.0005 and is not.
            if (&anderes != &holz && std::fabs(x.Skalarprodukt(xAnderes)) < GeoEps() &&
                KastenUeberschneidetHolz(bMin, bMax, holz, anderes, -kMindestUeberdeckung))
                tun(anderes, bMin, bMax);
        });
}

BOOL KastenUeberschneidetHolz(const CPunkt& pMin, const CPunkt& pMax, const CBearbeitetesHolz& a,
                              const CBearbeitetesHolz& b, double dToleranz)
{
    const CHolzMultiPlane* pKoerper = b.GetKoerper();
    if (!pKoerper)
        return FALSE;
    CPunkt xA, yA, zA, xB, yB, zB;
    a.GetRichtungen(xA, yA, zA);
    b.GetRichtungen(xB, yB, zB);
    // A zero axis would project everything onto 0 and tell nothing about the overlap, so such a
    // member is turned away first.
    for (const CPunkt* pAchse : {&xA, &yA, &zA, &xB, &yB, &zB})
        if (pAchse->Betrag() < GeoEps())
            return FALSE;
    // Parallel axes have a zero cross product, which gives no direction to normalise; A's own axis
    // stands in for it.
    CPunkt quer = xA.IsParallel(xB) ? xA : xA.Kreuzprodukt(xB);
    quer.Normiere();
    CRefObjectArray<CObjPunkt> ecken(1);
    pKoerper->GetPunkte(ecken);
    for (const CPunkt& richtung : std::array<CPunkt, 5>{quer, yA, zA, yB, zB})
    {
        // The direction may run from pMax towards pMin, so the two projections are put in order
        // first.
        const double a1 = std::min(pMin.Skalarprodukt(richtung), pMax.Skalarprodukt(richtung));
        const double a2 = std::max(pMin.Skalarprodukt(richtung), pMax.Skalarprodukt(richtung));
        // A body without corners keeps these inverted bounds and fails at the first direction.
        double b1 = DBL_MAX, b2 = -DBL_MAX;
        for (int i = 1; i <= ecken.GetUpperBound(); ++i)
        {
            const double d = ecken.GetAt(i)->Skalarprodukt(richtung);
            b1 = std::min(b1, d);
            b2 = std::max(b2, d);
        }
        // One separating direction is enough to answer FALSE. With a tolerance of -0.001 an
        // overlap of exactly 0.001 still fails; with +0.001 a gap smaller than 0.001 passes.
        if (std::min(a2, b2) - std::max(a1, b1) <= -dToleranz)
            return FALSE;
    }
    return TRUE;
}
