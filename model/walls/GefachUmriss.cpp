#include "model/walls/GefachUmriss.h"

#include "core/RefObjectArray.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/HuellQuader.h"
#include "geometry/Kante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerGefach.h"
#include "model/carriers/TraegerRahmen.h"

#include <algorithm>
#include <cmath>

SGefachBereich GefachBereich(const CGefach& g)
{
    SGefachBereich b{g.XVon, g.ZVon, g.XBis, g.ZBis};
    const double eps = GeoEps();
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
    if (b.C - b.A <= GeoEps() || b.D - b.B <= GeoEps())
        return FALSE;
    const double zVorher = bSteigend ? b.B : b.D;
    const double zNachher = bSteigend ? b.D : b.B;
    vorher = Ecke(b.A, zVorher, 1.0, bSteigend ? 1.0 : -1.0, pTraeger);
    nachher = Ecke(b.C, zNachher, -1.0, bSteigend ? -1.0 : 1.0, pTraeger);
    return TRUE;
}

CGefach* GetEndGefach(const CGefach& gefach, int nSpalten, int nZeilen)
{
    CRefObjectArray<CGefach>* pGefache = nullptr;
    if (gefach.Traeger == nullptr || gefach.Traeger->GetGefache(pGefache) == 0 || pGefache == nullptr)
        return nullptr;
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
