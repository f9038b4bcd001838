#include "model/computation/sets/BezugsKanten.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/MultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/walls/Gefach.h"

#include <cmath>
#include <vector>

namespace
{
CPunkt Waagerecht(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0);
}

// The first joist layer of the plane's carrier body that holds a bay of this plane.
const CTraegerFlaeche* FindeBalkenlage(const CTraegerFlaeche& flaeche)
{
    const auto* pKoerper = dynamic_cast<const CMultiPlane*>(flaeche.GetMultiPlane());
    if (!pKoerper)
        return nullptr;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const auto* pLage = dynamic_cast<const CTraegerFlaeche*>(pKoerper->GetFlaeche(i));
        if (!pLage || pLage->GetArt() != CTraegerFlaeche::kArtBalkenlage)
            continue;
        for (int j = 0; j < pLage->GetGefachAnzahl(); ++j)
            if (const CGefach* pGefach = pLage->GetGefach(j); pGefach && pGefach->Traeger == &flaeche)
                return pLage;
    }
    return nullptr;
}

// An edge's start measured along the wall (position) and upwards (height).
struct SMass
{
    double p = 0.0;
    double h = 0.0;
};

// Whether a is ahead of b: by more than eps in the first criterion, or equal in it and ahead by
// more than eps in the second. Each criterion's sign says whether smaller (-1) or larger (+1) wins.
bool IstBesser(double a1, double a2, double b1, double b2, int nErstes, int nZweites)
{
    const double eps = GeoEps();
    const double d1 = nErstes * (a1 - b1);
    if (d1 > eps)
        return true;
    return std::fabs(a1 - b1) <= eps && nZweites * (a2 - b2) > eps;
}
} // namespace

bool FindeBezugsKanten(const CTraegerFlaeche& flaeche, CTraegerKante*& pVorF, CTraegerKante*& pF,
                       CTraegerKante*& pVorS, CTraegerKante*& pS, BOOL bUntenZuerst)
{
    pVorF = pF = pVorS = pS = nullptr;

    CEbene lage(flaeche.GetBezugspunkt(), Waagerecht(flaeche.GetRichtung()));
    CEbene hoehe(CPunkt(0, 0, 0), CPunkt(0, 0, 1));
    const CPunkt oben(0, 0, 1);
    const bool bWaagerecht = flaeche.GetNormale()->AbstandQuadrat(oben) < GeoEps2();
    if (bWaagerecht)
    {
        if (const CTraegerFlaeche* pLage = FindeBalkenlage(flaeche))
        {
            const double dWinkel = pLage->GetRichtung();
            lage = CEbene(CPunkt(0, 0, 0), Waagerecht(dWinkel));
            hoehe = CEbene(CPunkt(0, 0, 0), Waagerecht(dWinkel + kPi * 0.5));
        }
        else
            lage = CEbene(CPunkt(0, 0, 0), oben);
    }

    const CKurve* pKurve = flaeche.GetAussenKurve();
    const int n = pKurve ? pKurve->GetAnzahlKanten() : 0;
    if (n == 0)
        return false;
    std::vector<SMass> masse(n + 1);
    for (int i = 1; i <= n; ++i)
    {
        const CObjKante* pKante = pKurve->GetKante(i, TRUE);
        const CObjPunkt* pAnfang = pKante ? pKante->GetAnfangsPunkt(pKurve) : nullptr;
        if (!pAnfang)
            return false;
        masse[i] = {lage.Abstand(*pAnfang), hoehe.Abstand(*pAnfang)};
    }

    int f = 1, s = 1;
    const double eps = GeoEps();
    for (int i = 2; i <= n; ++i)
    {
        const SMass& m = masse[i];
        const auto nimmF = [&]
        {
            const SMass& a = masse[f];
            // Sloped with the bottom first: lowest, then leftmost; else leftmost, then per table.
            const bool b = !bWaagerecht && bUntenZuerst
                               ? IstBesser(m.h, m.p, a.h, a.p, -1, -1)
                               : IstBesser(m.p, m.h, a.p, a.h, -1, bWaagerecht && bUntenZuerst ? -1 : 1);
            if (b)
                f = i;
            return b;
        };
        const auto nimmS = [&]
        {
            const SMass& a = masse[s];
            bool b = false;
            if (!bWaagerecht && !bUntenZuerst)
                b = IstBesser(m.h, m.p, a.h, a.p, -1, 1);
            else if (bWaagerecht && !bUntenZuerst)
                // Among equal positions one not higher wins, so the later of equal edges does.
                b = m.p - a.p > eps || (std::fabs(m.p - a.p) <= eps && m.h < a.h + eps);
            else
                b = IstBesser(m.p, m.h, a.p, a.h, 1, 1);
            if (b)
                s = i;
            return b;
        };
        if (bUntenZuerst)
        {
            if (!nimmF())
                nimmS();
        }
        else if (!nimmS())
            nimmF();
    }

    const auto traeger = [pKurve](int i) { return dynamic_cast<CTraegerKante*>(pKurve->GetKante(i, TRUE)); };
    const auto vorher = [n](int i) { return i == 1 ? n : i - 1; };
    pF = traeger(f);
    pS = traeger(s);
    pVorF = traeger(vorher(f));
    pVorS = traeger(vorher(s));
    return pF && pS && pVorF && pVorS;
}

int GetBezugsPunkte(const CTraegerFlaeche& flaeche, CPunkt& p1, CPunkt& p2, BOOL bUntenZuerst)
{
    CTraegerKante *pVorF = nullptr, *pF = nullptr, *pVorS = nullptr, *pS = nullptr;
    if (!FindeBezugsKanten(flaeche, pVorF, pF, pVorS, pS, bUntenZuerst))
        return 0;
    // Read along the boundary, the edge before ends where F (or S) starts.
    const CKurve* pKurve = flaeche.GetAussenKurve();
    const CObjPunkt* pEnde1 = pVorF->GetEndPunkt(pKurve);
    const CObjPunkt* pEnde2 = pVorS->GetEndPunkt(pKurve);
    if (!pEnde1 || !pEnde2)
        return 0;
    p1 = *pEnde1;
    p2 = *pEnde2;
    return 1;
}
