#include "geometry/solids/KoerperAusdehnung.h"

#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/FlaecheAusdehnung.h"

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
    bool bErster = true;
    for (const CObjPunkt* p : SetElemente(punkte))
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
    for (const CMultiPlane* pFlaechen : {pA, pB})
        for (int i = 1; i <= pFlaechen->GetAnzahlFlaechen(); ++i)
            if (const CEbene* ebene = pFlaechen->GetFlaeche(i)->GetEbene())
                if (!PunktmengenUeberlappen(*ebene, &a, &b, dToleranz))
                    return FALSE;
    return TRUE;
}

void SammleEckpunkte(CRefObjectArray<CObjPunkt>& punkte, const CMultiPlane& koerper)
{
    for (CObjPunkt* p : SetElemente(koerper.GetPunktSet()))
        if (p->IsKantenEnde())
            punkte.AddUnique(p);
}
