#include "model/roof/DachPruefung.h"

#include "core/Assertion.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/MultiPlane.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachDraufsicht.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenProfil.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace
{
// Seen from above, the distance of p from the stretch from a to b.
double AbstandVonOben(const CPunkt& a, const CPunkt& b, const CPunkt& p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double dLaenge2 = dx * dx + dy * dy;
    const double t =
        dLaenge2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / dLaenge2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The distance of p from the stretch from a to b.
double Abstand(const CPunkt& a, const CPunkt& b, const CPunkt& p)
{
    const CPunkt d = b - a;
    const double dLaenge2 = d.Skalarprodukt(d);
    const double t = dLaenge2 > 0.0 ? std::clamp((p - a).Skalarprodukt(d) / dLaenge2, 0.0, 1.0) : 0.0;
    return p.Abstand(a + t * d);
}

// Whether p lies within tol of the box of the stretch from a to b seen from above: only then can it
// lie that near the stretch.
bool InDerNaehe(const CPunkt& a, const CPunkt& b, const CPunkt& p, double tol)
{
    return p.x >= std::min(a.x, b.x) - tol && p.x <= std::max(a.x, b.x) + tol &&
           p.y >= std::min(a.y, b.y) - tol && p.y <= std::max(a.y, b.y) + tol;
}

// Stretches seen from above, sorted into horizontal bands as high as their height over their
// number, so that a point meets only the stretches whose box, widened by tol, reaches its band.
class CStreckenBaender
{
public:
    // The stretch of each index: strecke(i) answers its two ends.
    template <class Strecke> CStreckenBaender(size_t nStrecken, Strecke&& strecke, double tol) : m_tol(tol)
    {
        if (nStrecken == 0)
            return;
        double dOben = strecke(0).first.y;
        m_dUnten = dOben;
        for (size_t i = 0; i < nStrecken; ++i)
            for (const CPunkt* p : {&strecke(i).first, &strecke(i).second})
            {
                m_dUnten = std::min(m_dUnten, p->y);
                dOben = std::max(dOben, p->y);
            }
        m_dHoehe = std::max((dOben - m_dUnten) / static_cast<double>(nStrecken), tol);
        m_baender.resize(nStrecken);
        for (size_t i = 0; i < nStrecken; ++i)
        {
            const auto& [a, b] = strecke(i);
            for (size_t k = Band(std::min(a.y, b.y) - tol), kBis = Band(std::max(a.y, b.y) + tol); k <= kBis;
                 ++k)
                m_baender[k].push_back(i);
        }
    }

    // In increasing order, the stretches that may come within tol of a point at the height y.
    const std::vector<size_t>& Bei(double y) const
    {
        static const std::vector<size_t> s_keine;
        if (m_baender.empty() || y < m_dUnten - m_tol ||
            y > m_dUnten + m_dHoehe * static_cast<double>(m_baender.size()) + m_tol)
            return s_keine;
        return m_baender[Band(y)];
    }

private:
    size_t Band(double y) const
    {
        const double k = std::floor((y - m_dUnten) / m_dHoehe);
        return static_cast<size_t>(std::clamp(k, 0.0, static_cast<double>(m_baender.size() - 1)));
    }

    double m_tol;
    double m_dUnten = 0.0;
    double m_dHoehe = 0.0;
    std::vector<std::vector<size_t>> m_baender;
};

// The plan seen from above, its sides in bands.
class CGrundrissBaender
{
public:
    CGrundrissBaender(const std::vector<CPunkt>& ecken, double tol)
        : m_ecken(ecken), m_tol(tol),
          m_baender(
              ecken.size(),
              [&ecken](size_t i)
              { return std::pair<const CPunkt&, const CPunkt&>(ecken[i], ecken[(i + 1) % ecken.size()]); },
              tol)
    {
        TAM_ASSERT(ecken.size() >= 3, "a plan has three corners at least");
    }

    // Whether p lies inside the plan or within tol of its outline. The crossings decide first; only
    // a point they put outside is measured against the outline.
    bool Enthaelt(const CPunkt& p) const
    {
        const std::vector<size_t>& band = m_baender.Bei(p.y);
        bool bInnen = false;
        for (size_t i : band)
        {
            const CPunkt& a = m_ecken[i];
            const CPunkt& b = m_ecken[(i + 1) % m_ecken.size()];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                bInnen = !bInnen;
        }
        for (auto it = band.begin(); it != band.end() && !bInnen; ++it)
        {
            const CPunkt& a = m_ecken[*it];
            const CPunkt& b = m_ecken[(*it + 1) % m_ecken.size()];
            bInnen = InDerNaehe(a, b, p, m_tol) && AbstandVonOben(a, b, p) <= m_tol;
        }
        return bInnen;
    }

private:
    const std::vector<CPunkt>& m_ecken;
    double m_tol;
    CStreckenBaender m_baender;
};

// Seen from above, the plan's area and the length of its outline.
std::pair<double, double> FlaecheUndUmfang(const std::vector<CPunkt>& ecken)
{
    double dFlaeche = 0.0, dUmfang = 0.0;
    for (size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& a = ecken[i];
        const CPunkt& b = ecken[(i + 1) % ecken.size()];
        dFlaeche += a.x * b.y - b.x * a.y;
        dUmfang += std::hypot(b.x - a.x, b.y - a.y);
    }
    return {std::fabs(dFlaeche) / 2, dUmfang};
}

bool IstBoden(const CFlaeche& flaeche)
{
    return flaeche.GetNormale()->z < GeoEps() - 1.0;
}

// A face facing down in a plane that leans out over its wall: the roof seen from below where it
// reaches beyond the plan.
bool IstUnterseite(const CFlaeche& flaeche, const SDachGrundriss& grundriss)
{
    const CPunkt& n = *flaeche.GetNormale();
    const CEbene* pEbene = flaeche.GetEbene();
    if (pEbene == nullptr || n.z >= -GeoEps() || IstBoden(flaeche))
        return false;
    return std::any_of(grundriss.ueberhaenge.begin(), grundriss.ueberhaenge.end(),
                       [&](const SDachGrundriss::SUeberhang& u) {
                           return n.Skalarprodukt(u.normale) > 1.0 - GeoEps2() &&
                                  std::fabs(pEbene->GetD() - u.d) < GeoEps();
                       });
}

// Seen from above, the corners of the face's outer boundary.
std::vector<CPunkt> AussenEcken(const CFlaeche& flaeche)
{
    CPunkt* pPunkte = nullptr;
    const int n = flaeche.GetAnzahlKurven() > 0 ? flaeche.GetKurve(0)->GetPunkte(pPunkte, nullptr) : 0;
    const std::unique_ptr<CPunkt[]> punkte(pPunkte);
    return std::vector<CPunkt>(punkte.get(), punkte.get() + std::max(n, 0));
}

// Seen from above, a piece of the plan under two sloped faces, or twice under one. Each region into
// which the faces' boundaries cut the plan has a boundary piece between two of its neighbouring
// division points, so a point just off each such piece, on either side, meets every region; regions
// narrower than that distance, a hundred times the tolerance, are taken as the tolerance's. A point
// off the plan lies under no face of a roof that stays within it, which PruefeFlaechen asks.
void PruefeLagen(const CMultiPlane& koerper, SDachBefund& befund)
{
    const double tol = GeoEps();
    const double dAbseits = 100.0 * tol;
    const draufsicht::CDachUmrisse umrisse(koerper);
    const std::vector<draufsicht::SRand>& raender = umrisse.Raender();
    const std::vector<std::vector<double>> teilungen = draufsicht::Teilungen(raender, tol);
    for (size_t n = 0; n < raender.size(); ++n)
    {
        const CPunkt& a = raender[n].a;
        const CPunkt& b = raender[n].b;
        const double dx = b.x - a.x, dy = b.y - a.y, dLaenge = std::hypot(dx, dy);
        const std::vector<double>& t = teilungen[n];
        for (size_t k = 0; k + 1 < t.size(); ++k)
        {
            if ((t[k + 1] - t[k]) * dLaenge < 4.0 * dAbseits)
                continue;
            const double dMitte = 0.5 * (t[k] + t[k + 1]);
            for (const double dSeite : {dAbseits, -dAbseits})
            {
                const CPunkt p(a.x + dMitte * dx - dSeite * dy / dLaenge,
                               a.y + dMitte * dy + dSeite * dx / dLaenge, 0.0);
                if (const int nLagen = umrisse.Lagen(p); nLagen > 1)
                {
                    befund.nMangel = SDachBefund::Doppelt;
                    befund.nFlaeche = raender[n].nFlaeche;
                    befund.nFlaechen = nLagen;
                    befund.punkt = p;
                    return;
                }
            }
        }
    }
}

// The point of the sloped plane above or below p.
CPunkt HoeheUeber(const CEbene& ebene, const CPunkt& p)
{
    const CPunkt& n = ebene.GetNormale();
    return CPunkt(p.x, p.y, (ebene.GetD() - n.x * p.x - n.y * p.y) / n.z);
}

// Whether the fault names what it is about: a face of the body, an eaves stretch of the plan.
bool NenntSeinenOrt(const SDachBefund& befund, const CMultiPlane& koerper, const SDachGrundriss& grundriss)
{
    switch (befund.nMangel)
    {
    case SDachBefund::Doppelt:
    case SDachBefund::Verkehrt:
    case SDachBefund::Ausserhalb:
        return befund.nFlaeche >= 1 && befund.nFlaeche <= koerper.GetAnzahlFlaechen();
    case SDachBefund::Traufe:
        return befund.nTraufe >= 0 && static_cast<size_t>(befund.nTraufe) < grundriss.traufen.size();
    default:
        return true;
    }
}
} // namespace

SDachBefund PruefeDeckung(const CMultiPlane& koerper, const SDachGrundriss& grundriss, bool bBoden)
{
    SDachBefund befund;
    if (grundriss.ecken.size() < 3)
    {
        befund.nMangel = SDachBefund::KeinGrundriss;
        return befund;
    }
    const auto [dSoll, dUmfang] = FlaecheUndUmfang(grundriss.ecken);
    double dDach = 0.0, dBoden = 0.0;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *koerper.GetFlaeche(i);
        // An underside's area seen from above, negative, takes off that of the faces over it.
        if (draufsicht::IstGeneigt(flaeche) || IstUnterseite(flaeche, grundriss))
            dDach += flaeche.GetInhalt() * flaeche.GetNormale()->z;
        else if (IstBoden(flaeche))
            dBoden += flaeche.GetInhalt();
    }
    const double dToleranz = GeoEps() * dUmfang;
    befund.dSoll = dSoll;
    if (std::fabs(dDach - dSoll) > dToleranz)
    {
        befund.nMangel = SDachBefund::Deckung;
        befund.dIst = dDach;
    }
    else if (bBoden && std::fabs(dBoden - dSoll) > dToleranz)
    {
        befund.nMangel = SDachBefund::Boden;
        befund.dIst = dBoden;
    }
    else
        PruefeLagen(koerper, befund);
    return befund;
}

SDachBefund PruefeFlaechen(const CMultiPlane& koerper, const SDachGrundriss& grundriss)
{
    const double tol = GeoEps();
    SDachBefund befund;
    if (grundriss.ecken.size() < 3)
    {
        befund.nMangel = SDachBefund::KeinGrundriss;
        return befund;
    }
    const CGrundrissBaender baender(grundriss.ecken, tol);
    const CStreckenBaender traufBaender(
        grundriss.traufen.size(),
        [&grundriss](size_t i) -> const std::pair<CPunkt, CPunkt>& { return grundriss.traufen[i]; }, tol);
    // Seen from above, the undersides, over which a face may reach out of the plan.
    std::vector<std::vector<CPunkt>> unterseiten;
    for (int nFlaeche = 1; nFlaeche <= koerper.GetAnzahlFlaechen(); ++nFlaeche)
        if (IstUnterseite(*koerper.GetFlaeche(nFlaeche), grundriss))
            if (std::vector<CPunkt> ecken = AussenEcken(*koerper.GetFlaeche(nFlaeche)); ecken.size() >= 3)
                unterseiten.push_back(std::move(ecken));
    std::vector<CGrundrissBaender> unterseitenBaender;
    unterseitenBaender.reserve(unterseiten.size());
    for (const std::vector<CPunkt>& ecken : unterseiten)
        unterseitenBaender.emplace_back(ecken, tol);
    const auto imUmriss = [&](const CPunkt& p)
    {
        return baender.Enthaelt(p) || std::any_of(unterseitenBaender.begin(), unterseitenBaender.end(),
                                                  [&](const CGrundrissBaender& u) { return u.Enthaelt(p); });
    };
    // Per eaves stretch, the length of it each sloped face runs along.
    std::vector<std::map<int, double>> laengen(grundriss.traufen.size());
    for (int nFlaeche = 1; nFlaeche <= koerper.GetAnzahlFlaechen() && befund; ++nFlaeche)
    {
        const CFlaeche& flaeche = *koerper.GetFlaeche(nFlaeche);
        const bool bUnterseite = IstUnterseite(flaeche, grundriss);
        if (flaeche.GetNormale()->z < -GeoEps() && !IstBoden(flaeche) && !bUnterseite)
        {
            befund.nMangel = SDachBefund::Verkehrt;
            befund.nFlaeche = nFlaeche;
        }
        if (!draufsicht::IstGeneigt(flaeche) && !bUnterseite)
            continue;
        FuerJedenRand(flaeche,
                      [&](const CPunkt& a, const CPunkt& b)
                      {
                          const CPunkt mitte = 0.5 * (a + b);
                          for (const CPunkt* p : {&a, &mitte})
                              if (befund && !bUnterseite && !imUmriss(*p))
                              {
                                  befund.nMangel = SDachBefund::Ausserhalb;
                                  befund.nFlaeche = nFlaeche;
                                  befund.punkt = *p;
                              }
                          // Eaves are level: only a level piece at their height can run along them.
                          if (std::fabs(a.z - b.z) >= tol)
                              return;
                          for (const size_t i : traufBaender.Bei(a.y))
                          {
                              const auto& [s, e] = grundriss.traufen[i];
                              if (std::fabs(a.z - s.z) < tol && InDerNaehe(s, e, a, tol) &&
                                  InDerNaehe(s, e, b, tol) && Abstand(s, e, a) < tol &&
                                  Abstand(s, e, b) < tol)
                                  laengen[i][nFlaeche] += a.Abstand(b);
                          }
                      });
    }
    for (size_t i = 0; i < grundriss.traufen.size() && befund; ++i)
    {
        const auto& [s, e] = grundriss.traufen[i];
        if (laengen[i].size() != 1 || std::fabs(laengen[i].begin()->second - s.Abstand(e)) > tol)
        {
            befund.nMangel = SDachBefund::Traufe;
            befund.nTraufe = static_cast<int>(i);
            befund.nFlaechen = static_cast<int>(laengen[i].size());
        }
    }
    return befund;
}

SDachBefund PruefeDach(CMultiPlane& koerper, const SDachGrundriss& grundriss, bool bGeschlossen)
{
    SDachBefund befund = PruefeDeckung(koerper, grundriss, bGeschlossen);
    if (befund && bGeschlossen && !koerper.IsGeschlossen())
        befund.nMangel = SDachBefund::Offen;
    if (befund)
        befund = PruefeFlaechen(koerper, grundriss);
    TAM_ASSERT(NenntSeinenOrt(befund, koerper, grundriss),
               "a roof's fault names the face or eaves it is about");
    return befund;
}

SDachGrundriss TraufGrundriss(const CAusmittlung& ausmittlung)
{
    SDachGrundriss grundriss;
    const double tol = GeoEps();
    std::vector<const CEbenenProfil*> profile;
    ausmittlung.SucheProfil(
        [&](CEbenenProfil& profil)
        {
            if (profil.GetArt() != CEbenenProfil::Einsatz)
                profile.push_back(&profil);
            return false;
        });
    // The plan: the eaves ring seen from above, from the first profile's start node round to it.
    const CDachKnoten* pStart = profile.empty() ? nullptr : profile.front()->GetStartKnoten();
    std::set<const CDachKnoten*> gesehen;
    for (const CDachKnoten* p = pStart; p; p = p->GetLinkB() == pStart ? nullptr : p->GetLinkB())
    {
        if (!gesehen.insert(p).second || p->GetLinkB() == nullptr)
            return SDachGrundriss();
        const CPunkt a = p->GetPunkt();
        if (grundriss.ecken.empty() ||
            AbstandVonOben(grundriss.ecken.back(), grundriss.ecken.back(), a) >= tol)
            grundriss.ecken.push_back(a);
    }
    if (grundriss.ecken.size() > 1 &&
        AbstandVonOben(grundriss.ecken.front(), grundriss.ecken.front(), grundriss.ecken.back()) < tol)
        grundriss.ecken.pop_back();
    if (grundriss.ecken.size() < 3)
        return SDachGrundriss();
    for (const CEbenenProfil* pProfil : profile)
        for (const CEbenenKnoten* pEbene = pProfil->GetAeltestes(); pEbene; pEbene = pEbene->GetVorheriges())
            if (const CEbene* pFlaeche = pEbene->GetEbene();
                pFlaeche && pFlaeche->GetNormale().z < -GeoEps2())
                grundriss.ueberhaenge.push_back({pFlaeche->GetNormale(), pFlaeche->GetD()});
    // The eaves of each side along its lowest sloped plane, when they are level and above the floor
    // level.
    for (size_t i = 0; i < profile.size(); ++i)
    {
        const CEbenenProfil& profil = *profile[i];
        const CEbenenKnoten* pDach =
            profil.GetArt() == CEbenenProfil::Giebel ? nullptr : profil.GetErsteDachebene();
        const CDachKnoten* pNaechster = profile[(i + 1) % profile.size()]->GetStartKnoten();
        if (pDach == nullptr || profil.GetStartKnoten() == nullptr || pNaechster == nullptr)
            continue;
        const CEbene& ebene = *pDach->GetEbene();
        CPunkt a, b;
        if (profil.GetArt() == CEbenenProfil::Traufe)
        {
            // A side's own roof plane rises from its wall: its eaves run along the side, at the
            // height where the plane stands over the side's corners. Where a neighbour's eaves lie
            // lower, the side's wall rises over its plane as a gable, and the eaves begin where the
            // corner's line reaches the plane over the wall.
            const CPunkt s = HoeheUeber(ebene, profil.GetStartKnoten()->GetPunkt());
            const CPunkt e = HoeheUeber(ebene, pNaechster->GetPunkt());
            const auto ueberWand =
                [&](const CDachKnoten& knoten, const CPunkt& ecke, const CEbenenProfil& nachbar)
            {
                const CEbenenKnoten* pNachbar =
                    nachbar.GetArt() == CEbenenProfil::Giebel ? nullptr : nachbar.GetErsteDachebene();
                if (!pNachbar || HoeheUeber(*pNachbar->GetEbene(), ecke).z >= ecke.z - tol)
                    return ecke;
                const CDachKnoten* pEcke = TraufEcke(&knoten, ebene);
                return pEcke && Abstand(s, e, pEcke->GetPunkt()) < tol ? pEcke->GetPunkt() : ecke;
            };
            a = ueberWand(*profil.GetStartKnoten(), s, *profile[(i + profile.size() - 1) % profile.size()]);
            b = ueberWand(*pNaechster, e, *profile[(i + 1) % profile.size()]);
        }
        else
        {
            // A compound's plane may come down to its wall, or rise over it while its wall rises as
            // a gable: the eaves run between where the lines at the side's corners reach the plane.
            const CDachKnoten* pA = TraufEcke(profil.GetStartKnoten(), ebene);
            const CDachKnoten* pB = TraufEcke(pNaechster, ebene);
            if (pA == nullptr || pB == nullptr)
                continue;
            a = pA->GetPunkt();
            b = pB->GetPunkt();
        }
        if (std::fabs(a.z - b.z) < tol && a.z > kHoeheUnten + tol && AbstandVonOben(a, a, b) >= tol)
        {
            grundriss.traufen.emplace_back(a, b);
            grundriss.kennungen.push_back(profil.GetErsteKennung());
        }
    }
    return grundriss;
}
