/*
 * Finds where two members cross, seen in the plane spanned by their length directions.
 * UmrissPunkte reduces a body to two opposite corners of its outline, and OrdneUmrissPunkte puts
 * such a pair into the plane and in a fixed order. KreuzungsPunkte draws side lines through the
 * ordered points and intersects them, and BolzenPunkt takes the middle of the result.
 */
#include "model/machining/UmrissPunkte.h"

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/BearbeitetesHolz.h"

#include <algorithm>
#include <cfloat>
#include <utility>

BOOL UmrissPunkte(CPunkt& erster, CPunkt& zweiter, const CBearbeitetesHolz& holz, const CMultiPlane* pKoerper,
                  const CEbene& ebene)
{
    if (!pKoerper)
        pKoerper = holz.GetKoerper();
    CRefObjectArray<CObjPunkt> ecken(1);
    if (!pKoerper || pKoerper->GetPunkte(ecken) == 0 || !ebene.IsValid())
        return FALSE;
    CPunkt x;
    holz.GetRichtungX(x);
    const CPunkt q0 = *ecken.GetAt(1);
    const CEbene quer(q0, ebene.GetNormale(), x);
    // Length direction and plane normal running parallel span no plane, so there is no width to
    // measure.
    if (!quer.IsValid())
        return FALSE;
    const CEbene laengs(q0, x);
    // The first corner is itself measured with distance 0, so each minimum ends at or below 0 and
    // each maximum at or above it.
    double dMinX = DBL_MAX, dMaxX = -DBL_MAX, dMinC = DBL_MAX, dMaxC = -DBL_MAX;
    for (int i = 1; i <= ecken.GetUpperBound(); ++i)
    {
        const CPunkt& ecke = *ecken.GetAt(i);
        dMinX = std::min(dMinX, laengs.Abstand(ecke));
        dMaxX = std::max(dMaxX, laengs.Abstand(ecke));
        dMinC = std::min(dMinC, quer.Abstand(ecke));
        dMaxC = std::max(dMaxC, quer.Abstand(ecke));
    }
    const CPunkt& c = quer.GetNormale();
    const CPunkt& xn = laengs.GetNormale();
    // For a body 4 long and 0.1 wide whose first corner has the least x and the greatest c, the
    // ranges are 0 to 4 and −0.1 to 0: the points are q0 − 0.1·c and q0 + 4·xn, a diagonal of the
    // outline.
    erster = q0 + dMinX * xn + dMinC * c;
    zweiter = q0 + dMaxX * xn + dMaxC * c;
    return TRUE;
}

void OrdneUmrissPunkte(CPunkt& erster, CPunkt& zweiter, const CEbene& ebene, const CPunkt& punkt,
                       const CPunkt& richtung)
{
    // Taking away the distance along the normal drops the point into the plane: one lying 0.3
    // above it moves down by 0.3.
    erster -= ebene.Abstand(erster) * ebene.GetNormale();
    zweiter -= ebene.Abstand(zweiter) * ebene.GetNormale();
    const CEbene ordnung(punkt, richtung, ebene.GetNormale());
    if (ordnung.Abstand(erster) > ordnung.Abstand(zweiter))
        std::swap(erster, zweiter);
}

BOOL KreuzungsPunkte(const CBearbeitetesHolz& holz1, const CBearbeitetesHolz& holz2, CEbene& ebene, CPunkt& p,
                     CPunkt& q, CPunkt& x1, CPunkt& x2)
{
    holz1.GetRichtungX(x1);
    holz2.GetRichtungX(x2);
    const CMultiPlane* pKoerper = holz1.GetKoerper();
    CRefObjectArray<CObjPunkt> ecken(1);
    if (!pKoerper || pKoerper->GetPunkte(ecken) == 0)
        return FALSE;
    const CPunkt ursprung = *ecken.GetAt(1);
    ebene = CEbene(ursprung, x1, x2);
    if (!ebene.IsValid())
        return FALSE;
    // Turned before the points are ordered, because reversing a direction also reverses which side
    // line counts as the first.
    if (LiegtAmAnfang(&holz1, &holz2))
        x1 = -x1;
    if (LiegtAmAnfang(&holz2, &holz1))
        x2 = -x2;
    CPunkt a1, b1, a2, b2;
    if (!UmrissPunkte(a1, b1, holz1, nullptr, ebene) || !UmrissPunkte(a2, b2, holz2, nullptr, ebene))
        return FALSE;
    OrdneUmrissPunkte(a1, b1, ebene, ursprung, x1);
    OrdneUmrissPunkte(a2, b2, ebene, ursprung, x2);
    CPunkt erster, zweiter;
    if (!SchnittpunktGeraden(erster, CKante(a1, a1 + x1), CKante(a2, a2 + x2)) ||
        !SchnittpunktGeraden(zweiter, CKante(b1, b1 + x1), CKante(b2, b2 + x2)))
        return FALSE;
    // Written once both intersections exist, so a failure leaves the caller's p and q untouched.
    p = erster;
    q = zweiter;
    // With p at 1.0 and q at 1.2 along x1 the distance is 0.2, and the two are exchanged.
    if (CEbene(p, x1).Abstand(q) > 0.0)
        std::swap(p, q);
    return TRUE;
}

BOOL BolzenPunkt(const CBearbeitetesHolz& holz1, const CBearbeitetesHolz& holz2, CPunkt& punkt, int& nQuer)
{
    CEbene ebene;
    CPunkt p, q, x1, x2;
    if (!KreuzungsPunkte(holz1, holz2, ebene, p, q, x1, x2))
        return FALSE;
    // p and q are opposite corners of the parallelogram formed by the four side lines, so their
    // middle is its centre.
    punkt = 0.5 * (p + q);
    CPunkt y1;
    holz1.GetRichtungY(y1);
    nQuer = IsZero(y1.Skalarprodukt(ebene.GetNormale())) ? 0 : 1;
    return TRUE;
}
