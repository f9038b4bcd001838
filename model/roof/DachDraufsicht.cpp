#include "model/roof/DachDraufsicht.h"

#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/solids/MultiPlane.h"
#include "model/roof/DachPruefung.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace draufsicht
{
namespace
{
// Seen from above, the cross product of b - a and c - a.
double Kreuz(const CPunkt& a, const CPunkt& b, const CPunkt& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

bool Endlich(const CPunkt& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool GleichVonOben(const CPunkt& p, const CPunkt& q)
{
    return p.x == q.x && p.y == q.y;
}

// A grid over the box of the points, about as many cells as there are pieces.
CRaster RasterUeber(const std::vector<CPunkt>& punkte, size_t nStuecke)
{
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const CPunkt& p : punkte)
        if (Endlich(p))
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    if (!(x0 <= x1))
        return {};
    return {x0, y0, x1, y1, static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(nStuecke))))};
}

// The margin within which pieces are filed near a place: twice the tolerance, so that what lies
// within the tolerance is found also where the sums round.
double Rand(double tol)
{
    return 2.0 * tol;
}
} // namespace

bool IstGeneigt(const CFlaeche& flaeche)
{
    return flaeche.GetNormale()->z > GeoEps();
}

CRaster::CRaster(double x0, double y0, double x1, double y1, size_t nSeite)
    : m_nSeite(std::max<size_t>(nSeite, 1)), m_x0(x0), m_y0(y0),
      m_dZelleX(std::max((x1 - x0) / static_cast<double>(m_nSeite), GeoEps())),
      m_dZelleY(std::max((y1 - y0) / static_cast<double>(m_nSeite), GeoEps()))
{
}

size_t CRaster::Index(double d, double dAnfang, double dZelle) const
{
    const double k = std::floor((d - dAnfang) / dZelle);
    if (!(k > 0.0))
        return 0;
    return k < static_cast<double>(m_nSeite - 1) ? static_cast<size_t>(k) : m_nSeite - 1;
}

CPunkt CRaster::Mitte(size_t nZeile, size_t nSpalte) const
{
    return {m_x0 + (static_cast<double>(nSpalte) + 0.5) * m_dZelleX,
            m_y0 + (static_cast<double>(nZeile) + 0.5) * m_dZelleY, 0.0};
}

void CRaster::XBereich(const CPunkt& a, const CPunkt& b, double yVon, double yBis, double& x0,
                       double& x1) const
{
    const double dy = b.y - a.y;
    const auto x = [&](double y) { return a.x + std::clamp((y - a.y) / dy, 0.0, 1.0) * (b.x - a.x); };
    const double xVon = x(yVon), xBis = x(yBis);
    // The rounding of the heights' differences, carried over the slope, and of the points' own.
    const double dFehler =
        8.0 * DBL_EPSILON *
        ((std::fabs(a.y) + std::fabs(b.y) + std::fabs(yVon) + std::fabs(yBis)) * std::fabs((b.x - a.x) / dy) +
         std::fabs(a.x) + std::fabs(b.x));
    x0 = std::min(xVon, xBis) - dFehler;
    x1 = std::max(xVon, xBis) + dFehler;
}

template <class F> void CRaster::FuerStrecke(const CPunkt& a, const CPunkt& b, double dRand, F&& f) const
{
    const double yUnten = std::min(a.y, b.y), yOben = std::max(a.y, b.y);
    const size_t nVon = Zeile(yUnten - dRand), nBis = Zeile(yOben + dRand);
    // A stretch within a few rows takes its whole width in each: its slope across a row is not
    // worth the rounding.
    if (yOben - yUnten <= 2.0 * m_dZelleY)
    {
        const size_t nLinks = Spalte(std::min(a.x, b.x) - dRand),
                     nRechts = Spalte(std::max(a.x, b.x) + dRand);
        for (size_t nZeile = nVon; nZeile <= nBis; ++nZeile)
            f(nZeile, nLinks, nRechts);
        return;
    }
    for (size_t nZeile = nVon; nZeile <= nBis; ++nZeile)
    {
        // The row's band widened by the margin; the rows at the border reach on without end.
        const double yVon =
            nZeile == 0 ? yUnten : std::max(yUnten, m_y0 + static_cast<double>(nZeile) * m_dZelleY - dRand);
        const double yBis = nZeile + 1 == m_nSeite
                                ? yOben
                                : std::min(yOben, m_y0 + static_cast<double>(nZeile + 1) * m_dZelleY + dRand);
        double x0 = 0.0, x1 = 0.0;
        XBereich(a, b, std::min(yVon, yBis), yBis, x0, x1);
        f(nZeile, Spalte(x0 - dRand), Spalte(x1 + dRand));
    }
}

namespace
{
// The pieces filed in the cells they pass near; pieces of coordinates that are not finite are kept
// apart, to be met with every other piece.
struct SRandRaster
{
    CRaster raster;
    std::vector<std::vector<uint32_t>> zellen;
    std::vector<uint32_t> unendlich;
};

SRandRaster RandRaster(const std::vector<SRand>& raender, double dRand)
{
    SRandRaster ergebnis;
    std::vector<CPunkt> punkte;
    for (const SRand& r : raender)
        punkte.push_back(r.a), punkte.push_back(r.b);
    ergebnis.raster = RasterUeber(punkte, raender.size());
    const size_t nSeite = ergebnis.raster.Seite();
    ergebnis.zellen.resize(nSeite * nSeite);
    for (uint32_t n = 0; n < raender.size(); ++n)
    {
        if (!Endlich(raender[n].a) || !Endlich(raender[n].b))
        {
            ergebnis.unendlich.push_back(n);
            continue;
        }
        ergebnis.raster.FuerStrecke(raender[n].a, raender[n].b, dRand,
                                    [&](size_t nZeile, size_t nVon, size_t nBis)
                                    {
                                        for (size_t nSpalte = nVon; nSpalte <= nBis; ++nSpalte)
                                            ergebnis.zellen[nZeile * nSeite + nSpalte].push_back(n);
                                    });
    }
    return ergebnis;
}

// The distinct ends of the pieces seen from above: per piece the numbers of its two ends, and per
// end a piece ending there and how many ends of pieces lie there.
struct SEnden
{
    std::vector<uint32_t> nummerA, nummerB;
    struct SEnde
    {
        CPunkt punkt;
        uint32_t nAnzahl;
    };
    std::vector<SEnde> enden;

    bool Gemeinsam(uint32_t i, uint32_t j) const
    {
        return nummerA[i] == nummerA[j] || nummerA[i] == nummerB[j] || nummerB[i] == nummerA[j] ||
               nummerB[i] == nummerB[j];
    }
    bool EndetIn(uint32_t i, uint32_t nEnde) const { return nummerA[i] == nEnde || nummerB[i] == nEnde; }
};

SEnden Enden(const std::vector<SRand>& raender)
{
    SEnden ergebnis;
    ergebnis.nummerA.resize(raender.size());
    ergebnis.nummerB.resize(raender.size());
    // Every end as (piece, which end), sorted by place; an end that is not a number is its own.
    std::vector<std::pair<uint32_t, bool>> folge;
    for (uint32_t n = 0; n < raender.size(); ++n)
        folge.emplace_back(n, false), folge.emplace_back(n, true);
    const auto punkt = [&](const std::pair<uint32_t, bool>& e) -> const CPunkt&
    { return e.second ? raender[e.first].b : raender[e.first].a; };
    const auto vor = [&](const std::pair<uint32_t, bool>& e, const std::pair<uint32_t, bool>& f)
    {
        const CPunkt &p = punkt(e), &q = punkt(f);
        const bool bP = Endlich(p), bQ = Endlich(q);
        if (bP != bQ)
            return bP;
        if (!bP)
            return e < f;
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    };
    std::sort(folge.begin(), folge.end(), vor);
    for (size_t k = 0; k < folge.size(); ++k)
    {
        const CPunkt& p = punkt(folge[k]);
        if (k == 0 || !Endlich(p) || !GleichVonOben(p, punkt(folge[k - 1])))
            ergebnis.enden.push_back({p, 0});
        ++ergebnis.enden.back().nAnzahl;
        const auto nNummer = static_cast<uint32_t>(ergebnis.enden.size() - 1);
        (folge[k].second ? ergebnis.nummerB : ergebnis.nummerA)[folge[k].first] = nNummer;
    }
    return ergebnis;
}

// The pairs of a cell's pieces that share no end, each as (smaller, larger). Two pieces that share
// an end neither cross nor end on each other there: the products at the common point are exactly
// zero. The pieces of the point most of them end at are taken apart first, so that the many pieces
// meeting at the top of a round building give no pairs among themselves.
void PaareOhneGemeinsamesEnde(std::vector<uint32_t> feld, const SEnden& enden,
                              std::vector<std::pair<uint32_t, uint32_t>>& paare)
{
    const auto paar = [&](uint32_t i, uint32_t j)
    {
        if (!enden.Gemeinsam(i, j))
            paare.emplace_back(std::min(i, j), std::max(i, j));
    };
    std::vector<uint32_t> nummern;
    while (feld.size() > 8)
    {
        nummern.clear();
        for (uint32_t n : feld)
        {
            nummern.push_back(enden.nummerA[n]);
            if (enden.nummerB[n] != enden.nummerA[n])
                nummern.push_back(enden.nummerB[n]);
        }
        std::sort(nummern.begin(), nummern.end());
        uint32_t nHaeufigste = 0;
        size_t nMeiste = 0;
        for (size_t k = 0, m = 0; k < nummern.size(); k = m)
        {
            for (m = k; m < nummern.size() && nummern[m] == nummern[k]; ++m)
                ;
            if (m - k > nMeiste)
                nMeiste = m - k, nHaeufigste = nummern[k];
        }
        if (2 * nMeiste < feld.size())
            break;
        const auto itRest = std::stable_partition(feld.begin(), feld.end(),
                                                  [&](uint32_t n) { return enden.EndetIn(n, nHaeufigste); });
        for (auto it = feld.begin(); it != itRest; ++it)
            for (auto jt = itRest; jt != feld.end(); ++jt)
                paar(*it, *jt);
        feld.erase(feld.begin(), itRest);
    }
    for (size_t k = 0; k < feld.size(); ++k)
        for (size_t m = k + 1; m < feld.size(); ++m)
            paar(feld[k], feld[m]);
}
} // namespace

std::optional<double> TeilungDurch(const SRand& rand, const CPunkt& p, double tol)
{
    const CPunkt& a = rand.a;
    const CPunkt& b = rand.b;
    const double dx = b.x - a.x, dy = b.y - a.y, dLaenge2 = dx * dx + dy * dy;
    if (dLaenge2 <= tol * tol)
        return std::nullopt;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / dLaenge2;
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    if (t > 0.0 && t < 1.0 && ex * ex + ey * ey < tol * tol)
        return t;
    return std::nullopt;
}

std::vector<std::vector<double>> Teilungen(const std::vector<SRand>& raender, double tol)
{
    std::vector<std::vector<double>> teilungen(raender.size(), std::vector<double>{0.0, 1.0});
    auto teile = [&](uint32_t n, const CPunkt& p, uint32_t nMal)
    {
        if (const std::optional<double> t = TeilungDurch(raender[n], p, tol))
            teilungen[n].insert(teilungen[n].end(), nMal, *t);
    };
    // A crossing inside both: the cross products of each one's ends about the other change sign.
    auto kreuze = [&](uint32_t i, uint32_t j)
    {
        const SRand &r = raender[i], &s = raender[j];
        const double dSa = Kreuz(r.a, r.b, s.a), dSb = Kreuz(r.a, r.b, s.b);
        const double dRa = Kreuz(s.a, s.b, r.a), dRb = Kreuz(s.a, s.b, r.b);
        if (dSa * dSb < 0.0 && dRa * dRb < 0.0)
        {
            teilungen[i].push_back(dRa / (dRa - dRb));
            teilungen[j].push_back(dSa / (dSa - dSb));
        }
    };
    const SRandRaster raster = RandRaster(raender, Rand(tol));
    const SEnden enden = Enden(raender);
    // Each distinct end on the pieces that pass near it and do not end there, once for every piece
    // ending there. A piece or a point that is not finite never gives a parameter inside (0, 1).
    for (uint32_t nEnde = 0; nEnde < enden.enden.size(); ++nEnde)
    {
        const SEnden::SEnde& ende = enden.enden[nEnde];
        if (!Endlich(ende.punkt))
            continue;
        for (uint32_t n : raster.zellen[raster.raster.Zelle(ende.punkt)])
            if (!enden.EndetIn(n, nEnde))
                teile(n, ende.punkt, ende.nAnzahl);
    }
    // The crossings: pieces meeting in a cell, each pair once; those kept apart with every other.
    std::vector<std::pair<uint32_t, uint32_t>> paare;
    for (const std::vector<uint32_t>& feld : raster.zellen)
        PaareOhneGemeinsamesEnde(feld, enden, paare);
    for (uint32_t i : raster.unendlich)
        for (uint32_t j = 0; j < raender.size(); ++j)
            if (j != i)
                paare.emplace_back(std::min(i, j), std::max(i, j));
    std::sort(paare.begin(), paare.end());
    paare.erase(std::unique(paare.begin(), paare.end()), paare.end());
    for (const auto& [i, j] : paare)
        kreuze(i, j);
    for (std::vector<double>& t : teilungen)
        std::sort(t.begin(), t.end());
    return teilungen;
}

CDachUmrisse::CDachUmrisse(const CMultiPlane& koerper)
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
    std::vector<CPunkt> punkte;
    for (const SRand& r : m_raender)
        punkte.push_back(r.a), punkte.push_back(r.b);
    m_raster = RasterUeber(punkte, m_raender.size());
    m_zellen.resize(m_raster.Seite() * m_raster.Seite());
    for (uint32_t i = 0; i < m_umrisse.size(); ++i)
        Einordnen(i, Rand(GeoEps()));
}

int CDachUmrisse::Umlauf(const SUmriss& umriss, const CPunkt& p) const
{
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
    return nUmlauf;
}

void CDachUmrisse::Einordnen(uint32_t i, double dRand)
{
    const SUmriss& umriss = m_umrisse[i];
    const size_t nSeite = m_raster.Seite();
    const bool bEndlich = std::all_of(m_raender.begin() + static_cast<std::ptrdiff_t>(umriss.nVon),
                                      m_raender.begin() + static_cast<std::ptrdiff_t>(umriss.nBis),
                                      [](const SRand& r) { return Endlich(r.a) && Endlich(r.b); });
    // A face that is not finite cannot be placed: it is met everywhere.
    if (!bEndlich)
    {
        for (std::vector<uint32_t>& zelle : m_zellen)
            zelle.push_back(i);
        return;
    }
    // Per row the columns the boundary passes near. A run of cells between them that no piece
    // passes near lies wholly inside the face or wholly outside, and so far from its boundary that
    // the winding at any of its points is the winding at all of them.
    const size_t nErste = m_raster.Zeile(umriss.y0 - dRand);
    std::vector<std::vector<std::pair<size_t, size_t>>> zeilen(m_raster.Zeile(umriss.y1 + dRand) - nErste +
                                                               1);
    for (size_t k = umriss.nVon; k < umriss.nBis; ++k)
        m_raster.FuerStrecke(m_raender[k].a, m_raender[k].b, dRand,
                             [&](size_t nZeile, size_t nVon, size_t nBis)
                             { zeilen[nZeile - nErste].emplace_back(nVon, nBis); });
    for (size_t z = 0; z < zeilen.size(); ++z)
    {
        std::vector<std::pair<size_t, size_t>>& spalten = zeilen[z];
        std::sort(spalten.begin(), spalten.end());
        const size_t nZeile = nErste + z;
        size_t nNaechste = 0;
        for (size_t k = 0; k < spalten.size();)
        {
            size_t nBis = spalten[k].second;
            const size_t nVon = spalten[k].first;
            for (++k; k < spalten.size() && spalten[k].first <= nBis + 1; ++k)
                nBis = std::max(nBis, spalten[k].second);
            if (nNaechste > 0 && nVon > nNaechste && Umlauf(umriss, m_raster.Mitte(nZeile, nNaechste)) != 0)
                for (size_t nSpalte = nNaechste; nSpalte < nVon; ++nSpalte)
                    m_zellen[nZeile * nSeite + nSpalte].push_back(i);
            for (size_t nSpalte = nVon; nSpalte <= nBis; ++nSpalte)
                m_zellen[nZeile * nSeite + nSpalte].push_back(i);
            nNaechste = nBis + 1;
        }
    }
}

int CDachUmrisse::Lagen(const CPunkt& p) const
{
    if (m_zellen.empty())
        return 0;
    int nLagen = 0;
    for (const uint32_t i : m_zellen[m_raster.Zelle(p)])
    {
        const SUmriss& umriss = m_umrisse[i];
        if (p.x < umriss.x0 || p.x > umriss.x1 || p.y < umriss.y0 || p.y > umriss.y1)
            continue;
        const int nUmlauf = Umlauf(umriss, p);
        nLagen += nUmlauf < 0 ? -2 * nUmlauf : nUmlauf;
    }
    return nLagen;
}
} // namespace draufsicht
