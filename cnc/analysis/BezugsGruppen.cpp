// The cut groups of a body part seen from a reference face, in five steps: the faces in front of
// it that look its way, the regions of the reference face they hide, those regions' edges inside
// the raw beam, joined where they turn on, and a small body along each edge.
#include "cnc/analysis/BezugsGruppen.h"

#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/curves/Kurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// A face in front must look the reference face's way by more than this (cosine).
constexpr double kMindestGleichlauf = 0.01;
// The strip stays this much short of the depth asked, off the region's far side.
constexpr double kTiefenAbzug = 0.0001;

// The faces of the body in front of the reference face that look its way: not in its plane, the
// normals' dot product above 0.01, a corner in front of its plane.
CFlaechenListe Kandidaten(const CHolzMultiPlane& koerper, const CHolzFlaeche& bezug)
{
    const CEbene& ebene = *bezug.GetEbene();
    CFlaechenListe kandidaten;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        CHolzFlaeche* pFlaeche = koerper.GetFlaeche(i);
        if (!pFlaeche || !pFlaeche->GetEbene() || pFlaeche->GetEbene()->IsIdentisch(ebene) ||
            pFlaeche->GetNormale()->Skalarprodukt(*bezug.GetNormale()) <= kMindestGleichlauf)
            continue;
        double dMin = 0.0;
        double dMax = 0.0;
        GetFlaechenAbstandsbereich(*pFlaeche, ebene, dMin, dMax);
        if (dMax > GeoEps())
            kandidaten.Add(pFlaeche);
    }
    return kandidaten;
}

// The region's outline edges, curve by curve in their running order.
std::vector<SStrecke> Umriss(const CFlaeche& region)
{
    std::vector<SStrecke> kanten;
    for (int k = 1; k <= region.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = region.GetKurve(k);
        for (int i = 1; pKurve && i <= pKurve->GetAnzahlKanten(); ++i)
            if (const CObjKante* pKante = pKurve->GetKante(i, TRUE))
                kanten.push_back({*pKante->GetAnfangsPunkt(pKurve), *pKante->GetEndPunkt(pKurve)});
    }
    return kanten;
}

// The region's edges, in order, that lie in none of the raw beam's long sides.
std::vector<SStrecke> AeussereKanten(const CFlaeche& region, const std::array<CEbene, 4>& seiten)
{
    std::vector<SStrecke> kanten = Umriss(region);
    std::erase_if(kanten,
                  [&seiten](const SStrecke& strecke)
                  {
                      const CKante gerade(strecke.anfang, strecke.ende);
                      return std::any_of(seiten.begin(), seiten.end(),
                                         [&gerade](const CEbene& seite)
                                         { return seite.EnthaeltKante(gerade); });
                  });
    return kanten;
}

// The parameters s at which the line p + s w crosses the region's outline, in the region's plane.
std::vector<double> Kreuzungen(const CFlaeche& region, const CPunkt& p, const CPunkt& w,
                               const CPunkt& normale)
{
    std::vector<double> s;
    for (const SStrecke& kante : Umriss(region))
    {
        const CPunkt v = kante.ende - kante.anfang;
        const double dNenner = w.Kreuzprodukt(v).Skalarprodukt(normale);
        if (std::fabs(dNenner) < GeoEps() * GeoEps())
            continue;
        const double r = (kante.anfang - p).Kreuzprodukt(w).Skalarprodukt(normale) / dNenner;
        if (r >= -GeoEps() && r <= 1.0 + GeoEps())
            s.push_back((kante.anfang - p).Kreuzprodukt(v).Skalarprodukt(normale) / dNenner);
    }
    return s;
}

// The edge's strip: the edge, and the line the depth (less 0.1 mm) away along the direction cut
// by the region's outline, span its floor; a wall stands on each long side along the reference
// face's normal. Every face not at the reference face's centre is turned towards it. Null when
// the line misses the region.
CRefPointer<CESchnittArr> KantenKoerper(const SStrecke& kante, double dTiefe, const CPunkt& richtung,
                                        const CFlaeche& region, const CHolzFlaeche& bezug)
{
    const CPunkt u = Einheitsrichtung(richtung);
    const double t = dTiefe - kTiefenAbzug;
    const CPunkt n = Einheitsrichtung(*bezug.GetNormale());
    if (u.Betrag() == 0.0 || !(t > 0.0))
        return nullptr;
    const CPunkt w = kante.ende - kante.anfang;
    const std::vector<double> s = Kreuzungen(region, kante.anfang + t * u, w, n);
    if (s.size() < 2)
        return nullptr;
    const auto [pMin, pMax] = std::minmax_element(s.begin(), s.end());
    const CPunkt p1 = kante.anfang;
    const CPunkt p2 = kante.ende;
    const CPunkt p3 = kante.anfang + t * u + *pMax * w;
    const CPunkt p4 = kante.anfang + t * u + *pMin * w;

    CPunkt mitte;
    if (!bezug.GetSchwerpunkt(mitte))
        return nullptr;
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    CRefPointer<CESchnittArr> pGruppe(new CESchnittArr(pKoerper));
    for (std::vector<CPunkt> ecken :
         {std::vector<CPunkt>{p1, p2, p3, p4}, std::vector<CPunkt>{p1, p2, p2 + n, p1 + n},
          std::vector<CPunkt>{p4 + n, p3 + n, p3, p4}})
    {
        CPunkt schwerpunkt(0.0, 0.0, 0.0);
        CPunkt normale(0.0, 0.0, 0.0, FALSE, FALSE);
        for (std::size_t i = 0; i < ecken.size(); ++i)
        {
            schwerpunkt = schwerpunkt + 0.25 * ecken[i];
            normale = normale + ecken[i].Kreuzprodukt(ecken[(i + 1) % ecken.size()]);
        }
        if (schwerpunkt.Abstand(mitte) > GeoEps() && normale.Skalarprodukt(mitte - schwerpunkt) < -GeoEps())
            std::reverse(ecken.begin(), ecken.end());
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& ecke : ecken)
            punkte.Add(new CObjPunkt(ecke));
        auto* pFlaeche = KindCast<CHolzFlaeche>(pKoerper->AddFlaecheAusPunkten(punkte, TRUE));
        if (!pFlaeche)
            return nullptr;
        pGruppe->m_Flaechen.Add(pFlaeche);
    }
    return pGruppe;
}
} // namespace

std::vector<SStrecke> VerbindeKanten(const std::vector<SStrecke>& kanten, const CPunkt& normale)
{
    std::vector<SStrecke> verbunden;
    for (std::size_t i = 0; i < kanten.size();)
    {
        const CPunkt d = kanten[i].ende - kanten[i].anfang;
        std::size_t j = i + 1;
        while (j < kanten.size() && kanten[j].anfang == kanten[j - 1].ende &&
               d.Kreuzprodukt(kanten[j].ende - kanten[j].anfang).Skalarprodukt(normale) > 0.0)
            ++j;
        verbunden.push_back({kanten[i].anfang, kanten[j - 1].ende});
        i = j;
    }
    return verbunden;
}

BOOL CMaschinenUebergabe::SchnittGruppen(CESchnittListe& gruppen, const CHolzFlaeche& bezug,
                                         const CPunkt& richtung, double dTiefe) const
{
    if (!m_pAktuellerKoerper || !bezug.GetEbene())
        return FALSE;
    CFlaechenListe kandidaten = Kandidaten(*m_pAktuellerKoerper, bezug);
    if (kandidaten.GetSize() == 0)
        return TRUE;
    CFlaechenListe bezugsListe;
    bezugsListe.Add(const_cast<CHolzFlaeche*>(&bezug));
    KantenFlaechenArray regionen;
    if (!FlaechenSchnitt(regionen, &bezugsListe, nullptr, &kandidaten, nullptr, bezug.GetEbene(), nullptr))
        return FALSE;
    const std::array<CEbene, 4> seiten = {SeitenEbeneImModell(1), SeitenEbeneImModell(2),
                                          SeitenEbeneImModell(3), SeitenEbeneImModell(4)};
    for (int r = 0; r < regionen.GetSize(); ++r)
    {
        CRefPointer<CFlaeche> pRegion(new CTFlaeche<CObjKante>);
        if (!pRegion->SetAusFlaeche(*regionen.GetAt(r), 0))
            return FALSE;
        for (const SStrecke& kante : VerbindeKanten(AeussereKanten(*pRegion, seiten), *pRegion->GetNormale()))
            if (CRefPointer<CESchnittArr> pGruppe = KantenKoerper(kante, dTiefe, richtung, *pRegion, bezug))
                gruppen.Add(pGruppe);
    }
    return TRUE;
}
