// The ridge lines: gathered from the shared edges of the carrier body, and found again by edge.
#include "model/computation/object/FirstLinie.h"

#include "geometry/GeoFunktionen.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerMultiPlane.h"

#include <algorithm>

BOOL sFirstKante::Enthaelt(const CTraegerKante* pKante) const
{
    return std::find(kanten.begin(), kanten.end(), pKante) != kanten.end();
}

namespace
{
constexpr double kSondenAbstand = 0.05;

// Signed distances along the ridge: from the plane through the seed's start square to it.
struct sFirstAchse
{
    CPunkt start;
    CPunkt richtung;

    double Abstand(const CPunkt& p) const { return (p - start).Skalarprodukt(richtung); }
};

// Widens [lo, hi] by e the way the ridge's extent is measured: a new low end, else a new high end.
void Erweitere(double& lo, double& hi, double e)
{
    if (e < lo)
        lo = e;
    else if (e > hi)
        hi = e;
}

// How far the area reaches along the ridge on a probe line parallel to it, kSondenAbstand inside
// the area; bGegen takes the ridge direction reversed (the second area lies on its other side).
void ErweitereUmReichweite(double& lo, double& hi, const CFlaeche& flaeche, const sFirstAchse& achse,
                           bool bGegen)
{
    const CPunkt* pNormale = flaeche.GetNormale();
    const CKurve* pAussen = flaeche.GetAussenKurve();
    if (!pNormale || !pAussen)
        return;
    CPunkt quer = Einheitsrichtung(*pNormale).Kreuzprodukt(bGegen ? -achse.richtung : achse.richtung);
    quer.Normiere();
    const CPunkt sondenStart = achse.start + kSondenAbstand * quer;
    const CKante sonde(sondenStart, sondenStart + achse.richtung, FALSE);
    // Read raw: turning the edges to run along the curve would change the stored model.
    for (int j = 1; j <= pAussen->GetAnzahlKanten(); ++j)
    {
        const CObjKante* pRand = pAussen->GetKante(j, TRUE);
        CPunkt treffer;
        if (pRand && SchnittpunktKanten(treffer, sonde, *pRand))
            Erweitere(lo, hi, achse.Abstand(treffer));
    }
}

// The line started at the seed, with the later candidates that join it taken; null when the seed
// makes no line.
std::unique_ptr<sFirstKante> BildeLinie(CTraegerKante& saat, std::vector<CTraegerKante*>& kandidaten,
                                        size_t nSaat, std::vector<bool>& genommen)
{
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    if (!GetNachbarFlaechen(pErste, pZweite, saat) || !pErste || !pZweite)
        return nullptr;
    const sFirstAchse achse{*saat.GetAnfangsPunkt(), Einheitsrichtung(saat.GetRichtung())};
    double lo = 0.0;
    double hi = achse.Abstand(*saat.GetEndPunkt());
    ErweitereUmReichweite(lo, hi, *pErste, achse, false);
    ErweitereUmReichweite(lo, hi, *pZweite, achse, true);

    auto pLinie = std::make_unique<sFirstKante>();
    pLinie->kanten.emplace_back(&saat);
    const double dEps = GeoEps();
    for (size_t m = nSaat + 1; m < kandidaten.size(); ++m)
    {
        CTraegerKante& kandidat = *kandidaten[m];
        if (genommen[m] || !saat.IsKollinear(kandidat) ||
            !(std::fabs(kandidat.GetAnfangsPunkt()->z - achse.start.z) < dEps))
            continue;
        const double a = achse.Abstand(*kandidat.GetAnfangsPunkt());
        const double e = achse.Abstand(*kandidat.GetEndPunkt());
        double dUeberLo = 0.0;
        double dUeberHi = 0.0;
        if (!IntervalleUeberlappen(dUeberLo, dUeberHi, std::min(a, e), std::max(a, e), lo, hi))
            continue;
        genommen[m] = true;
        pLinie->kanten.emplace_back(&kandidat);
    }

    double dVon = 0.0;
    double dBis = 0.0;
    for (CTraegerKante* pKante : pLinie->kanten)
    {
        Erweitere(dVon, dBis, achse.Abstand(*pKante->GetAnfangsPunkt()));
        Erweitere(dVon, dBis, achse.Abstand(*pKante->GetEndPunkt()));
    }
    if (!(dVon + dEps < dBis))
        return nullptr;
    pLinie->pGesamt = new CTraegerKante(achse.start + dVon * achse.richtung,
                                        achse.start + dBis * achse.richtung, CTraegerKante::kNachbar);
    return pLinie;
}
} // namespace

void LoescheFirstKanten(CFirstLinien& linien)
{
    linien.clear();
}

int BildeFirstKanten(CFirstLinien& linien, const CTraegerMultiPlane* pKoerper)
{
    LoescheFirstKanten(linien);
    if (!pKoerper)
        return 0;
    std::vector<CTraegerKante*> kandidaten;
    for (CObjKante* pKante : SetElemente(pKoerper->GetKantenSet()))
        if (auto* pTraeger = dynamic_cast<CTraegerKante*>(pKante);
            pTraeger && pTraeger->IsNachbarKante() && pTraeger->GetAnfangsPunkt() && pTraeger->GetEndPunkt())
            kandidaten.push_back(pTraeger);
    std::vector<bool> genommen(kandidaten.size(), false);
    for (size_t t = 0; t < kandidaten.size(); ++t)
    {
        if (genommen[t])
            continue;
        genommen[t] = true;
        if (std::unique_ptr<sFirstKante> pLinie = BildeLinie(*kandidaten[t], kandidaten, t, genommen))
            linien.push_back(std::move(pLinie));
    }
    return static_cast<int>(linien.size());
}

const sFirstKante* FindeFirstLinie(const CFirstLinien& linien, const CTraegerKante* pKante)
{
    for (const std::unique_ptr<sFirstKante>& pLinie : linien)
        if (pLinie && pLinie->Enthaelt(pKante))
            return pLinie.get();
    return nullptr;
}

int GetZugehoerigeFirste(std::vector<CTraegerKante*>& firste, const CTraegerKante* pKante,
                         const CFirstLinien& linien)
{
    if (const sFirstKante* pLinie = FindeFirstLinie(linien, pKante))
        for (CTraegerKante* pGlied : pLinie->kanten)
            if (pGlied)
                firste.push_back(pGlied);
    return static_cast<int>(firste.size());
}

CTraegerKante* FindeErsteFirstKante(const CTraegerKante* pGesamt, const CFirstLinien& linien)
{
    for (const std::unique_ptr<sFirstKante>& pLinie : linien)
        if (pLinie && pLinie->pGesamt == pGesamt && !pLinie->kanten.empty())
            return pLinie->kanten.front();
    return nullptr;
}
