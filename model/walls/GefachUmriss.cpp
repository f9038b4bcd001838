/*
 * Turns the ranges of a bay into a rectangle in its carrier plane's frame and that into points in
 * the model, on which the bay members are laid and cut. The ranges come first, with missing ones
 * filled in, then the outline, from which the bay's area, the cut of a line with its edge and the
 * search for neighbours start. Nothing is kept between calls, so a changed bay shows at the next
 * one. A bay without a carrier plane or with an empty range has an empty outline, which callers
 * must expect.
 */
#include "model/walls/GefachUmriss.h"

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/HuellQuader.h"
#include "geometry/Kante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerGefach.h"
#include "model/carriers/TraegerRahmen.h"

#include <algorithm>
#include <cmath>

SGefachBereich GefachBereich(const CGefach& g)
{
    // A and C are the range along the wall, B and D the range in height.
    SGefachBereich b{g.XVon, g.ZVon, g.XBis, g.ZBis};
    const double eps = GeoEps();
    // A top not above the bottom by more than the tolerance counts as missing: 100 to 0 becomes
    // 100 to the face's highest z. Without a face the value is 0, and the range may stay empty,
    // which the callers test for.
    if (b.B + eps > b.D)
        b.D = g.Flaeche ? CHuellQuader(*g.Flaeche).Maximum.z : 0.0;
    if (b.A + eps > b.C)
        b.A = g.Flaeche ? CHuellQuader(*g.Flaeche).Minimum.x : 0.0;
    return b;
}

namespace
{
CPunkt InsModell(double x, double z, const CTraegerFlaeche* pTraeger)
{
    CPunkt p(x, 0.0, z);
    TransformiereZwischenObjekten(p, pTraeger, nullptr);
    return p;
}

// The corner at (x, z) whose edges run towards (x + dx, z) and (x, z + dz).
SGefachEcke Ecke(double x, double z, double dx, double dz, const CTraegerFlaeche* pTraeger)
{
    const CPunkt punkt = InsModell(x, z, pTraeger);
    const auto richtung = [&](double qx, double qz)
    {
        // The difference of two transformed points carries the plane's rotation but not its shift.
        // Only the sign of the step matters, since the length is normalised away.
        CPunkt d = InsModell(qx, qz, pTraeger) - punkt;
        d.Normiere();
        return d;
    };
    return {punkt, {punkt, richtung(x + dx, z)}, {punkt, richtung(x, z + dz)}};
}
} // namespace

BOOL GetGefachEcken(const CGefach& gefach, BOOL bSteigend, SGefachEcke& vorher, SGefachEcke& nachher)
{
    const CTraegerFlaeche* pTraeger = gefach.Traeger;
    if (pTraeger == nullptr)
        return FALSE;
    const SGefachBereich b = GefachBereich(gefach);
    // The corners are written only after this test, so on FALSE the caller's values stay as they
    // were.
    if (b.C - b.A <= GeoEps() || b.D - b.B <= GeoEps())
        return FALSE;
    const double zVorher = bSteigend ? b.B : b.D;
    const double zNachher = bSteigend ? b.D : b.B;
    // For ranges 0 to 1000 along the wall and 0 to 2500 in height, a rising member gets (0, 0) and
    // (1000, 2500), a falling one (0, 2500) and (1000, 0). The signs of the steps make both edges
    // at each corner point into the bay.
    vorher = Ecke(b.A, zVorher, 1.0, bSteigend ? 1.0 : -1.0, pTraeger);
    nachher = Ecke(b.C, zNachher, -1.0, bSteigend ? -1.0 : 1.0, pTraeger);
    return TRUE;
}

CGefach* GetEndGefach(const CGefach& gefach, int nSpalten, int nZeilen)
{
    CRefObjectArray<CGefach>* pGefache = nullptr;
    if (gefach.Traeger == nullptr || gefach.Traeger->GetGefache(pGefache) == 0 || pGefache == nullptr)
        return nullptr;
    // The array's lower bound is its own m_nBase, so the loop does not assume 0. Negative steps
    // look back along the wall or down the rows, and the first bay that matches is taken.
    for (int i = pGefache->m_nBase; i <= pGefache->GetUpperBound(); ++i)
        if (CGefach* pGefach = pGefache->GetAt(i); pGefach && pGefach->Spalte == gefach.Spalte + nSpalten &&
                                                   pGefach->Zeile == gefach.Zeile + nZeilen)
            return pGefach;
    return nullptr;
}

std::vector<CPunkt> GetGefachUmriss(const CGefach& gefach)
{
    const CTraegerFlaeche* pTraeger = gefach.Traeger;
    const SGefachBereich b = GefachBereich(gefach);
    if (pTraeger == nullptr || b.C - b.A <= GeoEps() || b.D - b.B <= GeoEps())
        return {};
    std::vector<CPunkt> ecken = {InsModell(b.A, b.B, pTraeger), InsModell(b.C, b.B, pTraeger),
                                 InsModell(b.C, b.D, pTraeger), InsModell(b.A, b.D, pTraeger)};
    // A negative product means that the corners run against the plane's normal. Reversing from the
    // second on keeps corner 0 and turns 0, 1, 2, 3 into 0, 3, 2, 1; edge 1 is then the upright
    // one at A and no longer the bottom edge. GetKontur1 relies on this sense for its walks round
    // the outside.
    if (const CPunkt* pNormale = pTraeger->GetNormale();
        pNormale && (ecken[1] - ecken[0]).Kreuzprodukt(ecken[3] - ecken[0]).Skalarprodukt(*pNormale) < 0.0)
        std::reverse(ecken.begin() + 1, ecken.end());
    return ecken;
}

CRefPointer<CTraegerFlaeche> GefachFlaeche(const CGefach& gefach)
{
    const std::vector<CPunkt> ecken = GetGefachUmriss(gefach);
    if (ecken.empty())
        return nullptr;
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& ecke : ecken)
        punkte.Add(new CObjPunkt(ecke));
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    pFlaeche->SetPunkteBereinigt(punkte, TRUE);
    // A filled outline proves that the bay has a carrier plane, so Traeger is used here without a
    // test.
    pFlaeche->SetArt(gefach.Traeger->GetUnterArt(), gefach.Traeger->GetArt());
    pFlaeche->SetBezugspunkt(gefach.Traeger->GetBezugspunkt());
    return pFlaeche;
}

BOOL SchneideGefachRand(const CGefach& gefach, const CPunkt& p, const CPunkt& d, BOOL bKleineres,
                        BOOL bUnteres, CPunkt& punkt, int& nKante)
{
    const std::vector<CPunkt> ecken = GetGefachUmriss(gefach);
    if (ecken.empty())
        return FALSE;
    const double dRichtung = gefach.Traeger->GetRichtung();
    // The horizontal unit vector along the wall, from the plane's direction as an angle in
    // radians.
    const CPunkt laengs(std::cos(dRichtung), std::sin(dRichtung), 0.0, FALSE, FALSE);
    const CKante linie(p, d, FALSE);
    const double eps = GeoEps();
    BOOL bGefunden = FALSE;
    double dBeste = 0.0;
    const int n = static_cast<int>(ecken.size());
    for (int i = 1; i <= n; ++i)
    {
        CPunkt x;
        if (!SchnittpunktKanten(x, CKante(ecken[i - 1], ecken[i % n]), linie))
            continue;
        const double s = laengs.Skalarprodukt(x);
        // The first hit is taken unconditionally, so punkt is not read before it is set. A later
        // one must be better by more than the tolerance, or equally far along and better in
        // height: with bKleineres and bUnteres, a hit at s 0 and z 0 replaces one at s 0 and z
        // 2500. A line through a corner meets two edges at one point, and the earlier edge stays.
        const BOOL bNehmen =
            !bGefunden || (bKleineres ? s < dBeste - eps : s > dBeste + eps) ||
            (std::fabs(s - dBeste) <= eps && (bUnteres ? x.z < punkt.z - eps : x.z > punkt.z + eps));
        if (!bNehmen)
            continue;
        bGefunden = TRUE;
        dBeste = s;
        punkt = x;
        nKante = i;
    }
    return bGefunden;
}

void SammleNachbarGefache(const CHolzMultiPlane* pKoerper, CRefObjectArray<CGefach>& links,
                          CRefObjectArray<CGefach>& rechts, const CTraegerFlaeche& traeger,
                          const CRefObjectArray<CGefach>& gefache)
{
    const CEbene* pEbene = traeger.GetEbene();
    if (pKoerper == nullptr || pEbene == nullptr || gefache.GetSize() == 0)
        return;
    const double eps = GeoEps();
    const double dRichtung = traeger.GetRichtung();
    const CPunkt laengs(std::cos(dRichtung), std::sin(dRichtung), 0.0, FALSE, FALSE);
    const CPunkt& bezug = traeger.GetBezugspunkt();
    const auto entlang = [&](const CPunkt& p) { return (p - bezug).Skalarprodukt(laengs); };
    CPunkt normale = pEbene->GetNormale();
    normale.Normiere();
    // The ranges start inside out, so that the first corner sets both ends; x0 still above x1
    // after the loop means that no face counted.
    double x0 = 1e300, x1 = -1e300, z0 = 1e300, z1 = -1e300;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *pKoerper->GetFlaeche(i);
        const CEbene* pEigene = flaeche.GetEbene();
        if (pEigene == nullptr)
            continue;
        CPunkt eigene = pEigene->GetNormale();
        eigene.Normiere();
        // A face counts in the plane itself or when its unit normal equals the plane's, so one set
        // back behind the plane counts too. A face turned the opposite way, off the plane, is left
        // out, its normals being 2 apart.
        if (!pEigene->IsIdentisch(*pEbene) && (eigene - normale).Betrag() > eps)
            continue;
        FuerJedeEcke(flaeche,
                     [&](const CPunkt& p)
                     {
                         Erweitere(entlang(p), x0, x1);
                         Erweitere(p.z, z0, z1);
                     });
    }
    if (x0 > x1)
        return;
    // Entries the caller's lists already hold stay in front and unsorted; the ordering below
    // begins after them.
    const int nLinks = static_cast<int>(links.GetSize());
    const int nRechts = static_cast<int>(rechts.GetSize());
    for (int i = gefache.m_nBase; i <= gefache.GetUpperBound(); ++i)
    {
        CGefach* pGefach = gefache.GetAt(i);
        if (pGefach == nullptr)
            continue;
        const SGefachBereich b = GefachBereich(*pGefach);
        // A bay that merely meets the member's end in height is skipped: a member from 0 to 2500
        // has no neighbour in a bay from 2500 to 3000.
        if (!IntervalleUeberlappenEcht(b.B, b.D, z0, z1))
            continue;
        BOOL bBeruehrt = FALSE, bLinks = FALSE, bRechts = FALSE;
        for (const CPunkt& ecke : GetGefachUmriss(*pGefach))
        {
            const double x = entlang(ecke);
            // The tolerance is tested first, so a corner at the member's end is not also taken as
            // before or after it. For a member from 1000 to 1100, a bay from 0 to 1000 touches and
            // reaches left, one from 1100 to 2000 touches and reaches right.
            if (std::fabs(x - x0) < eps || std::fabs(x - x1) < eps)
                bBeruehrt = TRUE;
            else if (x < x0)
                bLinks = TRUE;
            else if (x > x1)
                bRechts = TRUE;
        }
        if (bBeruehrt && bLinks)
            links.Add(pGefach);
        if (bBeruehrt && bRechts)
            rechts.Add(pGefach);
    }
    // Each list's new entries by rising bottom, exchanging a later lower one into each place.
    const auto ordne = [](CRefObjectArray<CGefach>& liste, int nAb)
    {
        const auto unten = [&](int n) { return GefachBereich(*liste.GetAt(n)).B; };
        for (int a = liste.m_nBase + nAb; a < liste.GetUpperBound(); ++a)
            for (int n = a + 1; n <= liste.GetUpperBound(); ++n)
                if (unten(n) < unten(a))
                {
                    // The counted reference keeps the bay held while its place in the list is
                    // overwritten.
                    const CRefPointer<CGefach> pTausch(liste.GetAt(a));
                    liste.SetAt(a, liste.GetAt(n));
                    liste.SetAt(n, pTausch);
                }
    };
    ordne(links, nLinks);
    ordne(rechts, nRechts);
}
