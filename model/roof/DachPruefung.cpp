#include "model/roof/DachPruefung.h"

#include "core/Assertion.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/MultiPlane.h"
#include "model/roof/Ausmittlung.h"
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

// The plan seen from above, its sides sorted into horizontal bands as high as the plan's height
// over its number of sides, so that a point meets only the sides that reach its band.
class CGrundrissBaender
{
public:
    CGrundrissBaender(const std::vector<CPunkt>& ecken, double tol) : m_ecken(ecken), m_tol(tol)
    {
        TAM_ASSERT(ecken.size() >= 3, "a plan has three corners at least");
        const auto [pUnten, pOben] = std::minmax_element(
            ecken.begin(), ecken.end(), [](const CPunkt& a, const CPunkt& b) { return a.y < b.y; });
        m_dUnten = pUnten->y;
        m_dHoehe = std::max((pOben->y - m_dUnten) / static_cast<double>(ecken.size()), tol);
        m_baender.resize(ecken.size());
        for (size_t i = 0; i < ecken.size(); ++i)
        {
            const CPunkt& a = ecken[i];
            const CPunkt& b = ecken[(i + 1) % ecken.size()];
            for (size_t k = Band(std::min(a.y, b.y) - tol), kBis = Band(std::max(a.y, b.y) + tol); k <= kBis;
                 ++k)
                m_baender[k].push_back(i);
        }
    }

    // Whether p lies inside the plan or within tol of its outline. The crossings decide first; only
    // a point they put outside is measured against the outline.
    bool Enthaelt(const CPunkt& p) const
    {
        if (p.y < m_dUnten - m_tol ||
            p.y > m_dUnten + m_dHoehe * static_cast<double>(m_baender.size()) + m_tol)
            return false;
        const std::vector<size_t>& band = m_baender[Band(p.y)];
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
    size_t Band(double y) const
    {
        const double k = std::floor((y - m_dUnten) / m_dHoehe);
        return static_cast<size_t>(std::clamp(k, 0.0, static_cast<double>(m_baender.size() - 1)));
    }

    const std::vector<CPunkt>& m_ecken;
    double m_tol;
    double m_dUnten = 0.0;
    double m_dHoehe = 0.0;
    std::vector<std::vector<size_t>> m_baender;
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

// A face that faces up: a roof face seen from above.
bool IstGeneigt(const CFlaeche& flaeche)
{
    return flaeche.GetNormale()->z > GeoEps();
}

bool IstBoden(const CFlaeche& flaeche)
{
    return flaeche.GetNormale()->z < GeoEps() - 1.0;
}

// Seen from above, the cross product of b - a and c - a.
double Kreuz(const CPunkt& a, const CPunkt& b, const CPunkt& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// The boundaries of a body's sloped faces seen from above, to tell how often a point lies under
// them. The faces are sorted into a grid of cells by their boxes, so that a point meets only the
// faces whose box reaches its cell.
class CDachUmrisse
{
public:
    // A straight piece of a face's boundary.
    struct SRand
    {
        CPunkt a, b;
        int nFlaeche;
    };

    explicit CDachUmrisse(const CMultiPlane& koerper)
    {
        for (int nFlaeche = 1; nFlaeche <= koerper.GetAnzahlFlaechen(); ++nFlaeche)
        {
            const CFlaeche& flaeche = *koerper.GetFlaeche(nFlaeche);
            if (!IstGeneigt(flaeche))
                continue;
            SUmriss umriss{m_raender.size(), 0, HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
            FuerJedenRand(flaeche,
                          [&](const CPunkt& a, const CPunkt& b)
                          {
                              m_raender.push_back({a, b, nFlaeche});
                              umriss.x0 = std::min({umriss.x0, a.x, b.x});
                              umriss.y0 = std::min({umriss.y0, a.y, b.y});
                              umriss.x1 = std::max({umriss.x1, a.x, b.x});
                              umriss.y1 = std::max({umriss.y1, a.y, b.y});
                          });
            umriss.nBis = m_raender.size();
            m_umrisse.push_back(umriss);
        }
        if (m_umrisse.empty())
            return;
        m_x0 = m_y0 = HUGE_VAL;
        double x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (const SUmriss& u : m_umrisse)
            m_x0 = std::min(m_x0, u.x0), m_y0 = std::min(m_y0, u.y0), x1 = std::max(x1, u.x1),
            y1 = std::max(y1, u.y1);
        m_nSeite = static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(m_umrisse.size()))));
        m_dZelleX = std::max((x1 - m_x0) / static_cast<double>(m_nSeite), GeoEps());
        m_dZelleY = std::max((y1 - m_y0) / static_cast<double>(m_nSeite), GeoEps());
        m_zellen.resize(m_nSeite * m_nSeite);
        for (size_t i = 0; i < m_umrisse.size(); ++i)
        {
            const SUmriss& u = m_umrisse[i];
            for (size_t zy = Zelle(u.y0, m_y0, m_dZelleY), zyBis = Zelle(u.y1, m_y0, m_dZelleY); zy <= zyBis;
                 ++zy)
                for (size_t zx = Zelle(u.x0, m_x0, m_dZelleX), zxBis = Zelle(u.x1, m_x0, m_dZelleX);
                     zx <= zxBis; ++zx)
                    m_zellen[zy * m_nSeite + zx].push_back(i);
        }
    }

    const std::vector<SRand>& Raender() const { return m_raender; }

    // How many times p lies under the sloped faces: per face, how often its boundary winds round p,
    // either way; a face turned over there, whose boundary winds round p the wrong way, counts as two,
    // since no sound roof has it.
    int Lagen(const CPunkt& p) const
    {
        if (m_zellen.empty())
            return 0;
        int nLagen = 0;
        for (const size_t i : m_zellen[Zelle(p.y, m_y0, m_dZelleY) * m_nSeite + Zelle(p.x, m_x0, m_dZelleX)])
        {
            const SUmriss& umriss = m_umrisse[i];
            if (p.x < umriss.x0 || p.x > umriss.x1 || p.y < umriss.y0 || p.y > umriss.y1)
                continue;
            int nUmlauf = 0;
            for (size_t k = umriss.nVon; k < umriss.nBis; ++k)
            {
                const CPunkt& a = m_raender[k].a;
                const CPunkt& b = m_raender[k].b;
                if (a.y <= p.y)
                    nUmlauf += b.y > p.y && Kreuz(a, b, p) > 0.0;
                else
                    nUmlauf -= b.y <= p.y && Kreuz(a, b, p) < 0.0;
            }
            nLagen += nUmlauf < 0 ? -2 * nUmlauf : nUmlauf;
        }
        return nLagen;
    }

private:
    // A face's boundary pieces [nVon, nBis) and their box.
    struct SUmriss
    {
        size_t nVon, nBis;
        double x0, y0, x1, y1;
    };

    size_t Zelle(double d, double dAnfang, double dZelle) const
    {
        const double k = std::floor((d - dAnfang) / dZelle);
        // Also a coordinate that is not a number goes to the first cell, never to a wild index.
        if (!(k > 0.0))
            return 0;
        return k < static_cast<double>(m_nSeite - 1) ? static_cast<size_t>(k) : m_nSeite - 1;
    }

    std::vector<SRand> m_raender;
    std::vector<SUmriss> m_umrisse;
    // The grid: m_nSeite cells a side from (m_x0, m_y0), each with the faces whose box reaches it.
    size_t m_nSeite = 0;
    double m_x0 = 0.0, m_y0 = 0.0, m_dZelleX = 0.0, m_dZelleY = 0.0;
    std::vector<std::vector<size_t>> m_zellen;
};

// Per boundary piece, the parameters along it, 0 and 1 among them, where seen from above another
// piece crosses it or ends on it: between two neighbouring ones, the same faces lie on either side.
std::vector<std::vector<double>> Teilungen(const std::vector<CDachUmrisse::SRand>& raender, double tol)
{
    std::vector<std::vector<double>> teilungen(raender.size(), std::vector<double>{0.0, 1.0});
    // Where p lies on piece n short of its ends, seen from above.
    auto teile = [&](size_t n, const CPunkt& p)
    {
        const CPunkt& a = raender[n].a;
        const CPunkt& b = raender[n].b;
        const double dx = b.x - a.x, dy = b.y - a.y, dLaenge2 = dx * dx + dy * dy;
        if (dLaenge2 <= tol * tol)
            return;
        const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / dLaenge2;
        const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        if (t > 0.0 && t < 1.0 && ex * ex + ey * ey < tol * tol)
            teilungen[n].push_back(t);
    };
    // Only pieces whose ranges along x overlap can meet: sorted by where they start, each meets the
    // ones after it until those start beyond its end.
    std::vector<size_t> folge(raender.size());
    for (size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    auto links = [&](size_t n) { return std::min(raender[n].a.x, raender[n].b.x); };
    std::sort(folge.begin(), folge.end(), [&](size_t i, size_t j) { return links(i) < links(j); });
    for (size_t k = 0; k < folge.size(); ++k)
    {
        const CDachUmrisse::SRand& r = raender[folge[k]];
        const double dRechts = std::max(r.a.x, r.b.x) + tol;
        for (size_t m = k + 1; m < folge.size() && links(folge[m]) <= dRechts; ++m)
        {
            const CDachUmrisse::SRand& s = raender[folge[m]];
            if (std::max(s.a.y, s.b.y) < std::min(r.a.y, r.b.y) - tol ||
                std::min(s.a.y, s.b.y) > std::max(r.a.y, r.b.y) + tol)
                continue;
            teile(folge[k], s.a), teile(folge[k], s.b), teile(folge[m], r.a), teile(folge[m], r.b);
            // A crossing inside both: the cross products of each one's ends about the other change sign.
            const double dSa = Kreuz(r.a, r.b, s.a), dSb = Kreuz(r.a, r.b, s.b);
            const double dRa = Kreuz(s.a, s.b, r.a), dRb = Kreuz(s.a, s.b, r.b);
            if (dSa * dSb < 0.0 && dRa * dRb < 0.0)
            {
                teilungen[folge[k]].push_back(dRa / (dRa - dRb));
                teilungen[folge[m]].push_back(dSa / (dSa - dSb));
            }
        }
    }
    for (std::vector<double>& t : teilungen)
        std::sort(t.begin(), t.end());
    return teilungen;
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
    const CDachUmrisse umrisse(koerper);
    const std::vector<CDachUmrisse::SRand>& raender = umrisse.Raender();
    const std::vector<std::vector<double>> teilungen = Teilungen(raender, tol);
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

// The lowest sloped plane of the profile, the plane whose eaves run along its wall; null for none.
const CEbenenKnoten* ErsteDachebene(const CEbenenProfil& profil)
{
    for (const CEbenenKnoten* pEbene = profil.GetAeltestes(); pEbene; pEbene = pEbene->GetVorheriges())
        if (pEbene->GetEbene() && std::fabs(pEbene->GetNormale().z) >= GeoEps2())
            return pEbene;
    return nullptr;
}

// The point of the sloped plane above or below p.
CPunkt HoeheUeber(const CEbene& ebene, const CPunkt& p)
{
    const CPunkt& n = ebene.GetNormale();
    return CPunkt(p.x, p.y, (ebene.GetD() - n.x * p.x - n.y * p.y) / n.z);
}

// The first node up the corner line from the start node that lies in the plane: where the line
// reaches the plane's eaves.
const CDachKnoten* TraufEcke(const CDachKnoten* pStart, const CEbene& ebene)
{
    std::set<const CDachKnoten*> gesehen;
    for (const CDachKnoten* p = pStart; p && gesehen.insert(p).second; p = p->GetOben())
        if (p->GetPunktObjekt() && ebene.Enthaelt(p->GetPunkt()))
            return p;
    return nullptr;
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
        if (IstGeneigt(flaeche))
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
    // Per eaves stretch, the length of it each sloped face runs along.
    std::vector<std::map<int, double>> laengen(grundriss.traufen.size());
    for (int nFlaeche = 1; nFlaeche <= koerper.GetAnzahlFlaechen() && befund; ++nFlaeche)
    {
        const CFlaeche& flaeche = *koerper.GetFlaeche(nFlaeche);
        if (flaeche.GetNormale()->z < -GeoEps() && !IstBoden(flaeche))
        {
            befund.nMangel = SDachBefund::Verkehrt;
            befund.nFlaeche = nFlaeche;
        }
        if (!IstGeneigt(flaeche))
            continue;
        FuerJedenRand(flaeche,
                      [&](const CPunkt& a, const CPunkt& b)
                      {
                          const CPunkt mitte = 0.5 * (a + b);
                          for (const CPunkt* p : {&a, &mitte})
                              if (befund && !baender.Enthaelt(*p))
                              {
                                  befund.nMangel = SDachBefund::Ausserhalb;
                                  befund.nFlaeche = nFlaeche;
                                  befund.punkt = *p;
                              }
                          // Eaves are level: only a level piece at their height can run along them.
                          if (std::fabs(a.z - b.z) >= tol)
                              return;
                          for (size_t i = 0; i < grundriss.traufen.size(); ++i)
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
    // The eaves of each side along its lowest sloped plane, when they are level and above the floor
    // level.
    for (size_t i = 0; i < profile.size(); ++i)
    {
        const CEbenenProfil& profil = *profile[i];
        const CEbenenKnoten* pDach =
            profil.GetArt() == CEbenenProfil::Giebel ? nullptr : ErsteDachebene(profil);
        const CDachKnoten* pNaechster = profile[(i + 1) % profile.size()]->GetStartKnoten();
        if (pDach == nullptr || profil.GetStartKnoten() == nullptr || pNaechster == nullptr)
            continue;
        const CEbene& ebene = *pDach->GetEbene();
        CPunkt a, b;
        if (profil.GetArt() == CEbenenProfil::Traufe)
        {
            // A side's own roof plane rises from its wall: its eaves run along the whole side, at
            // the height where the plane stands over the side's corners.
            a = HoeheUeber(ebene, profil.GetStartKnoten()->GetPunkt());
            b = HoeheUeber(ebene, pNaechster->GetPunkt());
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
