#include "geometry/solids/KoerperAusdehnung.h"

#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/FlaecheAusdehnung.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double dStartMin = 1000000.0;
constexpr double dStartMax = -1000000.0;

// Calls f with the start point of every edge of every curve of every face, each read along its curve.
template <class F> void FuerKantenAnfaenge(const CMultiPlane& koerper, F f)
{
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        FuerJedeEcke(*koerper.GetFlaeche(i), f);
}

// Range of the signed distances of the points to the plane; untouched without a point.
void Abstandsbereich(const CEbene& ebene, const std::vector<CObjPunkt*>& punkte, double& dMin, double& dMax)
{
    bool bErster = true;
    for (const CObjPunkt* p : punkte)
    {
        const double d = ebene.Abstand(*p);
        if (bErster)
            dMin = dMax = d;
        else if (d < dMin)
            dMin = d;
        else if (d > dMax)
            dMax = d;
        bErster = false;
    }
}

bool IstEndlich(const CPunkt& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The face planes of both bodies, in the order the touch test tries them.
template <class F> bool KeineEbeneTrennt(const CMultiPlane& a, const CMultiPlane& b, F trenntNicht)
{
    for (const CMultiPlane* pFlaechen : {&a, &b})
        for (int i = 1; i <= pFlaechen->GetAnzahlFlaechen(); ++i)
            if (const CEbene* ebene = pFlaechen->GetFlaeche(i)->GetEbene())
                if (!trenntNicht(*ebene))
                    return false;
    return true;
}
} // namespace

BOOL GetKoerperAusdehnung(const CMultiPlane& koerper, const CPunkt& richtung, double& dMin, double& dMax)
{
    double dBereichMin = dStartMin;
    double dBereichMax = dStartMax;
    int nPunkte = 0;
    try
    {
        FuerKantenAnfaenge(koerper,
                           [&](const CPunkt& p)
                           {
                               Erweitere(p.Skalarprodukt(richtung), dBereichMin, dBereichMax);
                               ++nPunkte;
                           });
    }
    catch (...)
    {
        // A body that cannot be measured answers FALSE, which its callers test.
        DropCaughtException();
        return FALSE;
    }
    if (nPunkte == 0)
        return FALSE;
    dMin = dBereichMin;
    dMax = dBereichMax;
    return TRUE;
}

void GetKoerperAbstandsbereich(const CMultiPlane& koerper, const CEbene& ebene, double& dMin, double& dMax)
{
    dMin = dStartMin;
    dMax = dStartMax;
    FuerKantenAnfaenge(koerper, [&](const CPunkt& p) { Erweitere(ebene.Abstand(p), dMin, dMax); });
}

void GetPunktmengenAbstandsbereich(const CEbene& ebene, const CTHashSet<CObjPunkt>& punkte, double& dMin,
                                   double& dMax)
{
    Abstandsbereich(ebene, SetElemente(punkte), dMin, dMax);
}

BOOL BereicheUeberlappen(double dMinA, double dMaxA, double dMinB, double dMaxB, double dToleranz)
{
    const double h = dToleranz / 2.0;
    return dMinA - h < dMaxB + h && dMaxA + h > dMinB - h;
}

BOOL PunktmengenUeberlappen(const CEbene& ebene, const CTHashSet<CObjPunkt>* pA,
                            const CTHashSet<CObjPunkt>* pB, double dToleranz)
{
    if (pA == nullptr || pB == nullptr)
        return FALSE;
    double dMinA = 100000.0, dMaxA = -100000.0;
    double dMinB = 100000.0, dMaxB = -100000.0;
    GetPunktmengenAbstandsbereich(ebene, *pA, dMinA, dMaxA);
    GetPunktmengenAbstandsbereich(ebene, *pB, dMinB, dMaxB);
    return BereicheUeberlappen(dMinA, dMaxA, dMinB, dMaxB, dToleranz);
}

BOOL PunktfelderUeberlappen(const CEbene& ebene, const std::vector<const CPunkt*>& a,
                            const std::vector<const CPunkt*>& b, double dToleranz)
{
    // An entry left null by a failed allocation counts as no point.
    const auto bereich = [&ebene](const std::vector<const CPunkt*>& feld, double& dMin, double& dMax)
    {
        bool bErster = true;
        for (const CPunkt* p : feld)
            if (p != nullptr)
            {
                const double d = ebene.Abstand(*p);
                if (bErster || d < dMin)
                    dMin = d;
                if (bErster || d > dMax)
                    dMax = d;
                bErster = false;
            }
        return !bErster;
    };
    double dMinA = 0.0, dMaxA = 0.0, dMinB = 0.0, dMaxB = 0.0;
    if (!bereich(a, dMinA, dMaxA) || !bereich(b, dMinB, dMaxB))
        return FALSE;
    return BereicheUeberlappen(dMinA, dMaxA, dMinB, dMaxB, dToleranz);
}

BOOL KoerperUeberschneidenSich(const CMultiPlane* pA, const CMultiPlane* pB, double dToleranz)
{
    if (pA == nullptr || pB == nullptr || pA->GetGeoSet() == nullptr || pB->GetGeoSet() == nullptr)
        return FALSE;
    const CTHashSet<CObjPunkt>& a = pA->GetPunktSet();
    const CTHashSet<CObjPunkt>& b = pB->GetPunktSet();
    const std::vector<CObjPunkt*> punkteA = SetElemente(a);
    const std::vector<CObjPunkt*> punkteB = SetElemente(b);
    const auto endlich = [](const std::vector<CObjPunkt*>& punkte)
    { return std::all_of(punkte.begin(), punkte.end(), [](const CObjPunkt* p) { return IstEndlich(*p); }); };
    // An empty set or a point off the finite ranges takes the plain ranges of both sets, whose
    // answers for them the shortcut below would not repeat.
    if (punkteA.empty() || punkteB.empty() || !endlich(punkteA) || !endlich(punkteB))
        return KeineEbeneTrennt(*pA, *pB,
                                [&](const CEbene& ebene)
                                { return PunktmengenUeberlappen(ebene, &a, &b, dToleranz) != FALSE; });
    // Most planes of two touching bodies separate nothing, and one point of a set inside the other
    // set's range, widened as the overlap test widens it, proves that without the set's own range:
    // that point's distance already lies between the set's least and greatest. So only the smaller
    // set is ranged on every plane; the larger one is searched for such a point, from the one that
    // settled the last plane, and ranged whole only when none is found. The answers are those of
    // the two ranges, bit for bit.
    const bool bAKleiner = punkteA.size() <= punkteB.size();
    const std::vector<CObjPunkt*>& kleinere = bAKleiner ? punkteA : punkteB;
    const std::vector<CObjPunkt*>& groessere = bAKleiner ? punkteB : punkteA;
    size_t nZeuge = 0;
    return KeineEbeneTrennt(*pA, *pB,
                            [&](const CEbene& ebene)
                            {
                                double dMinK = 0.0, dMaxK = 0.0;
                                Abstandsbereich(ebene, kleinere, dMinK, dMaxK);
                                double dMinG = 0.0, dMaxG = 0.0;
                                for (size_t n = 0; n < groessere.size(); ++n)
                                {
                                    const size_t i = (nZeuge + n) % groessere.size();
                                    const double d = ebene.Abstand(*groessere[i]);
                                    if (BereicheUeberlappen(dMinK, dMaxK, d, d, dToleranz))
                                    {
                                        nZeuge = i;
                                        return true;
                                    }
                                    if (n == 0 || d < dMinG)
                                        dMinG = d;
                                    if (n == 0 || d > dMaxG)
                                        dMaxG = d;
                                }
                                return BereicheUeberlappen(dMinK, dMaxK, dMinG, dMaxG, dToleranz) != FALSE;
                            })
               ? TRUE
               : FALSE;
}

void SammleEckpunkte(CRefObjectArray<CObjPunkt>& punkte, const CMultiPlane& koerper)
{
    for (CObjPunkt* p : SetElemente(koerper.GetPunktSet()))
        if (p->IsKantenEnde())
            punkte.AddUnique(p);
}
