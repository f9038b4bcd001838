/*
 * Answers range, height, angle and crossing questions as free functions that pass results through
 * out-parameters and keep nothing between calls. The angle tests work on directions and state
 * their tolerance in degrees or as a dot product. The crossing functions hand the real work to the
 * edge, plane and line functions and turn the answer into one point or FALSE. LotePunktAufEbene
 * changes its point in place through CEbene::Durchstosspunkt.
 */
#include "geometry/GeoFunktionen.h"

#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"

#include <cmath>
#include <memory>

BOOL IntervalleUeberlappen(double& lo, double& hi, double a1, double e1, double a2, double e2)
{
    // Both are set even for ranges that lie apart, with hi then below lo: 0 to 2 and 5 to 7 give
    // lo = 5, hi = 2.
    lo = a1 < a2 ? a2 : a1;
    hi = e1 < e2 ? e1 : e2;
    return hi >= lo;
}

BOOL IntervalleUeberlappenEcht(double& lo, double& hi, double a1, double e1, double a2, double e2)
{
    IntervalleUeberlappen(lo, hi, a1, e1, a2, e2);
    // 0 to 5 and 5 to 9 touch at lo = hi = 5, which counts as overlapping above but not here.
    return hi > lo + GeoEps();
}

BOOL IntervalleUeberlappenEcht(double a1, double e1, double a2, double e2)
{
    double lo = 0.0, hi = 0.0;
    return IntervalleUeberlappenEcht(lo, hi, a1, e1, a2, e2);
}

void DreheVerschiebeXY(CPunkt& p, const CPunkt& zentrum, double dWinkel)
{
    const double c = std::cos(dWinkel), s = std::sin(dWinkel);
    // The new x waits in a local because the line for p.y still needs the old p.x. (1,0) turned by
    // π/2 about the origin and moved by (10,20) becomes (10,21).
    const double x = c * p.x - s * p.y + zentrum.x;
    p.y = s * p.x + c * p.y + zentrum.y;
    p.x = x;
}

void GetTieferenPunkt(CPunkt& out, const CPunkt& p1, const CPunkt& p2, int& nWelcher)
{
    const double eps = GeoEps();
    nWelcher = 1;
    // The first coordinate that differs by more than eps decides: (5,0,3) against (2,9,3) ties in
    // z, then x gives d = 3 and point 2 wins, whatever y says.
    for (const double d : {p1.z - p2.z, p1.x - p2.x, p1.y - p2.y})
        if (d > eps || d < -eps)
        {
            nWelcher = d > eps ? 2 : 1;
            break;
        }
    out = nWelcher == 1 ? p1 : p2;
}

BOOL GetTieferenKantenPunkt(CPunkt& out, const CKante& k, int& nWelcher)
{
    const CPunkt* pAnfang = k.GetAnfangsPunkt();
    const CPunkt* pEnde = k.GetEndPunkt();
    if (pAnfang == nullptr || pEnde == nullptr)
        return FALSE;
    GetTieferenPunkt(out, *pAnfang, *pEnde, nWelcher);
    return TRUE;
}

BOOL IstNichtGleichgerichtet(const CPunkt& a, const CPunkt& b)
{
    return a.Skalarprodukt(b) < 10.0 * GeoEps();
}

BOOL IstRechtwinklig(const CPunkt& a, const CPunkt& b)
{
    // About 0.001745, worked out once on the first call.
    static const double dGrenze = std::cos(kPi / 2 - DegToRad(0.1));
    CPunkt u = a;
    CPunkt v = b;
    if (!u.Normiere() || !v.Normiere())
        return FALSE;
    const double dCos = u.Skalarprodukt(v);
    return dCos > -dGrenze && dCos < dGrenze;
}

BOOL IstSenkrechtWinkel(const CPunkt& a, const CPunkt& b, double dGrad)
{
    return std::fabs(a.GetWinkel(b) - kPi / 2) < DegToRad(dGrad);
}

CPunkt Einheitsrichtung(CPunkt v)
{
    v.SetPosition(FALSE);
    return v.Normiere() ? v : CPunkt(0.0, 0.0, 0.0, FALSE, FALSE);
}

BOOL IstParallelGrad(const CPunkt& a, const CPunkt& b, double dGrad)
{
    const double dWinkel = a.GetWinkel(b);
    const double dToleranz = DegToRad(dGrad);
    // The second test catches opposite directions: with 1° allowed, 179.5° leaves 0.5° and counts
    // as parallel. A vector shorter than eps has angle 0 and so is parallel to everything.
    return dWinkel < dToleranz || kPi - dWinkel < dToleranz;
}

BOOL IstKonkav(const CObjKante& kante)
{
    const CFlaeche* pVorwaerts = kante.GetFlaecheVorwaerts(TRUE);
    const CFlaeche* pRueckwaerts = kante.GetFlaecheRueckwaerts(TRUE);
    if (!pVorwaerts || !pRueckwaerts)
        return FALSE;
    // The unit direction: the fold, not the edge's length, decides.
    CPunkt d;
    kante.GetRichtung(d);
    if (!d.Normiere())
        return FALSE;
    // For unit normals square to the edge this is the signed sine of the angle between them, so a
    // fold flatter than about 5.7° is not concave. d = (1,0,0), n_f = (0,0,1) and n_b = (0,1,0)
    // give (0,−1,0)·n_b = −1, a concave fold.
    return d.Kreuzprodukt(*pVorwaerts->GetNormale()).Skalarprodukt(*pRueckwaerts->GetNormale()) <= -0.1;
}

BOOL SchnittpunktKantenXY(CPunkt& out, const CKante& k1, const CKante& k2)
{
    const CPunkt* a = k1.GetAnfangsPunkt();
    const CPunkt* b = k1.GetEndPunkt();
    const CPunkt* c = k2.GetAnfangsPunkt();
    const CPunkt* d = k2.GetEndPunkt();
    if (a == nullptr || b == nullptr || c == nullptr || d == nullptr)
        return FALSE;
    out.z = a->z;
    double x = 0.0, y = 0.0;
    // x and y are locals so that out keeps its plan position on failure; nearly parallel lines can
    // yield values that are not finite, and these are refused too.
    if (!SchnittpunktGeradenXY(a->x, a->y, b->x, b->y, c->x, c->y, d->x, d->y, x, y) || !std::isfinite(x) ||
        !std::isfinite(y))
        return FALSE;
    out.x = x;
    out.y = y;
    return TRUE;
}

namespace
{
BOOL SchnittpunktBegrenzt(CPunkt& out, const CKante& k1, const CKante& k2, int nBegrenzt)
{
    CMathSet* pMenge = nullptr;
    k1.SchneideKante(pMenge, k2, nBegrenzt);
    // Owns the set from here on, so each return frees it; the point is copied into out before
    // that.
    const std::unique_ptr<CMathSet> menge(pMenge);
    const auto* pPunkt = dynamic_cast<const CPunkt*>(pMenge);
    if (pPunkt == nullptr)
        return FALSE;
    out = *pPunkt;
    return TRUE;
}
} // namespace

BOOL SchnittpunktGeraden(CPunkt& out, const CKante& k1, const CKante& k2)
{
    return SchnittpunktBegrenzt(out, k1, k2, 0);
}

BOOL SchnittpunktKanten(CPunkt& out, const CKante& k1, const CKante& k2)
{
    return SchnittpunktBegrenzt(out, k1, k2, 1);
}

BOOL SchnittpunktDreiEbenen(CPunkt& out, const CEbene* e1, const CEbene* e2, const CEbene* e3)
{
    if (e1 == nullptr || e2 == nullptr || e3 == nullptr || !e1->IsValid() || !e2->IsValid() || !e3->IsValid())
        return FALSE;
    return SchnittpunktDreiEbenen(out, *e1, *e2, *e3);
}

void LotePunktAufEbene(CPunkt& p, const CEbene& ebene)
{
    if (!ebene.IsValid())
        return;
    const CPunkt& n = ebene.GetNormale();
    // A vertical line would run alongside a vertical plane without meeting it, hence the normal
    // there. Otherwise the point keeps its x and y: the origin dropped on n = (0.6,0,0.8), d = 4
    // lands at z = 5.
    CPunkt richtung = std::fabs(n.z) < GeoEps() ? n : CPunkt(0, 0, 1);
    richtung.SetPosition(FALSE);
    CPunkt treffer;
    if (ebene.Durchstosspunkt(p, treffer, &richtung))
    {
        // Only the coordinates are taken over, so the point keeps its own flags.
        p.x = treffer.x;
        p.y = treffer.y;
        p.z = treffer.z;
    }
}
