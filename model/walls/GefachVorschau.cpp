#include "model/walls/GefachVorschau.h"

#include "geometry/HuellQuader.h"
#include "geometry/Vorschau.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/positions/PositionsHolz.h"
#include "model/walls/Gefach.h"

#include <array>
#include <vector>

namespace
{
// A bay's ranges; a missing height range reaches to the face's highest corner, a missing width
// starts at its least x.
struct Bereich
{
    double A, B, C, D;
};

Bereich GefachBereich(const CGefach& g)
{
    Bereich b{g.XVon, g.ZVon, g.XBis, g.ZBis};
    const double eps = GeoEps();
    if (b.B + eps > b.D)
        b.D = g.Flaeche ? CHuellQuader(*g.Flaeche).Maximum.z : 0.0;
    if (b.A + eps > b.C)
        b.A = g.Flaeche ? CHuellQuader(*g.Flaeche).Minimum.x : 0.0;
    return b;
}

// Carries the corners from the carrier plane's frame into the model and shows them.
void Zeige(CZeichenBereich& bereich, const CTraegerFlaeche* pTraeger, std::array<CPunkt, 4> ecken)
{
    for (CPunkt& p : ecken)
        TransformiereZwischenObjekten(p, pTraeger, nullptr);
    SetzeVorschau(bereich, ecken[0], ecken[1], ecken[2], ecken[3]);
}
} // namespace

void RiegelVorschau(CZeichenBereich& bereich, const CGefach& gefach, int nArt)
{
    const CTraegerFlaeche* pTraeger = gefach.Traeger;
    if (pTraeger == nullptr)
        return;
    const Bereich b = GefachBereich(gefach);
    const double m = (b.B + b.D) / 2.0;
    CPunkt P(b.A, 0.0, b.B), Q(b.C, 0.0, b.D);
    if (nArt == kRiegelFallend)
    {
        P.z = b.D;
        Q.z = b.B;
    }
    else if (nArt == kRiegelWaagerecht)
        P.z = Q.z = m;
    Zeige(bereich, pTraeger, {Q, Q, P, P});
}

void BandVorschau(const CBand& band, const CPositionsHolz& holz, CZeichenBereich& bereich)
{
    const CTraegerFlaeche* pTraeger = holz.GetTraegerFlaeche();
    if (pTraeger == nullptr)
        return;
    CRefObjectArray<CGefach> links, rechts;
    holz.GetNachbarGefache(links, rechts, pTraeger);
    const BOOL bOben = band.IsOben();
    // Braces at the top take the uppermost bay on each side, braces at the bottom the lowest.
    const auto waehle = [bOben](const CRefObjectArray<CGefach>& gefache) -> const CGefach*
    {
        if (gefache.GetSize() == 0)
            return nullptr;
        return gefache.GetAt(bOben ? static_cast<int>(gefache.GetUpperBound()) : gefache.m_nBase);
    };
    const int nSeite = band.GetSeitenwahl();
    std::vector<CPunkt> punkte;
    if (const CGefach* L = waehle(links); L && (nSeite == 0 || nSeite == 1))
    {
        const Bereich b = GefachBereich(*L);
        punkte.emplace_back(b.A, 0.0, bOben ? b.D : b.B);
        punkte.emplace_back(b.C, 0.0, (b.B + b.D) / 2.0);
    }
    if (const CGefach* R = waehle(rechts); R && (nSeite == 0 || nSeite == 2))
    {
        const Bereich b = GefachBereich(*R);
        punkte.emplace_back(b.A, 0.0, (b.B + b.D) / 2.0);
        punkte.emplace_back(b.C, 0.0, bOben ? b.D : b.B);
    }
    std::array<CPunkt, 4> ecken;
    if (punkte.size() == 2)
        ecken = {punkte[0], punkte[1], punkte[1], punkte[1]};
    else if (punkte.size() == 4)
        ecken = {punkte[0], punkte[1], punkte[2], punkte[3]};
    Zeige(bereich, pTraeger, ecken);
}

void RiegelVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich)
{
    const auto* pMuster = dynamic_cast<const CGefachHolz*>(position.GetMuster());
    const CGefach* pGefach = position.GetGefach();
    if (pMuster == nullptr || pGefach == nullptr)
        return;
    const int nArt = pMuster->IsWaagerecht() ? kRiegelWaagerecht
                     : pMuster->IsFallend()  ? kRiegelFallend
                                             : kRiegelSteigend;
    RiegelVorschau(bereich, *pGefach, nArt);
}

void BandVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich)
{
    const auto* pBand = dynamic_cast<const CBand*>(position.GetMuster());
    if (const CPositionsHolz* pHolz = position.GetHolz(); pBand != nullptr && pHolz != nullptr)
        BandVorschau(*pBand, *pHolz, bereich);
}

void BandVorschauLage(const CBandLage& lage, CZeichenBereich& bereich)
{
    const CBand* pBand = lage.GetBand();
    if (const CPositionsHolz* pHolz = lage.GetHolz(); pBand != nullptr && pHolz != nullptr)
        BandVorschau(*pBand, *pHolz, bereich);
}
