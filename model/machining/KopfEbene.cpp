/*
 * Compares a member's body with a plane by measuring the body's vertices along the plane's normal.
 * Both public functions first turn the plane along the member's axis and then take the two extreme
 * vertices; one turns the extreme of the given head into a distance along the axis, the other
 * picks the head whose extreme is nearer. The caller's plane stays turned afterwards.
 */
#include "model/machining/KopfEbene.h"

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/machining/BearbeitetesHolz.h"

#include <cmath>

namespace
{
// The member's axis, with the plane turned to face along it.
CPunkt RichteAus(const CBearbeitetesHolz& holz, CEbene& ebene)
{
    CPunkt x;
    holz.GetRichtungX(x);
    if (x.Skalarprodukt(ebene.GetNormale()) < 0.0)
        ebene.Umdrehen();
    return x;
}

// The body's vertices nearest to and farthest from the plane along its normal, with their signed
// distances; the start values stand when the body has no vertex.
struct SExtreme
{
    double dMin = 100000.0, dMax = -100000.0;
    CPunkt min, max;
};

SExtreme Extreme(const CHolzMultiPlane& koerper, const CEbene& ebene)
{
    SExtreme extreme;
    CRefObjectArray<CObjPunkt> ecken(1);
    koerper.GetPunkte(ecken);
    for (int i = 1; i <= ecken.GetUpperBound(); ++i)
    {
        const CPunkt& p = *ecken.GetAt(i);
        const double s = ebene.Abstand(p);
        if (s < extreme.dMin)
            extreme.dMin = s, extreme.min = p;
        if (s > extreme.dMax)
            extreme.dMax = s, extreme.max = p;
    }
    return extreme;
}
} // namespace

double AbstandKopfEbene(const CBearbeitetesHolz& holz, CEbene& ebene, int nKopfSeite)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return 0.0;
    const CPunkt x = RichteAus(holz, ebene);
    const SExtreme extreme = Extreme(*pKoerper, ebene);
    const bool bEnde = nKopfSeite == CHolzFlaeche::kEndKopf;
    const CPunkt& p = bEnde ? extreme.max : extreme.min;
    const double r = bEnde ? extreme.dMax : extreme.dMin;
    CPunkt q;
    // The line through the vertex along X misses a plane parallel to it, so the plain distance has
    // to serve.
    if (!ebene.Durchstosspunkt(p, q, &x))
        return r;
    const double d = (q - p).Betrag();
    // The vertex's side of the plane gives the sign. An end vertex at X = 5000 and a plane at 4900
    // give r = 100 and the answer −100; a plane at 5050 gives r = −50 and +50.
    return r < 0.0 ? d : -d;
}

int ErmittleKopfSeiteZurEbene(const CBearbeitetesHolz& holz, CEbene& ebene)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return CHolzFlaeche::kAnfangsKopf;
    RichteAus(holz, ebene);
    const SExtreme extreme = Extreme(*pKoerper, ebene);
    // For a body from 0 to 5000 and a plane at 4900, dMax is 100 and dMin −4900, so the end head
    // is answered. Equal distances give the start head.
    return std::fabs(extreme.dMax) < std::fabs(extreme.dMin) ? CHolzFlaeche::kEndKopf : CHolzFlaeche::kAnfangsKopf;
}
