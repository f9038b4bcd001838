#include "model/walls/GefachUmriss.h"

#include "core/RefObjectArray.h"
#include "geometry/HuellQuader.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerGefach.h"
#include "model/carriers/TraegerRahmen.h"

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
