/*
 * Tries several greedy ways of cutting pieces from stock bars and keeps the best. Optimiere fills
 * the pieces and stock lengths, then for each strategy resets the working state, places the pieces
 * and scores the outcome. Only the winning strategy's numbers are kept, so it is run once more
 * before its bars are turned into stock records. The helpers share the member vectors and count on
 * that order of calls.
 */
#include "timberlist/optimisation/VerschnittOptimierung.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <tuple>

namespace
{
// Lengths from here on are never chosen.
constexpr int kNieGewaehlt = 1000000;
// The highest strategy number, not their count: strategies run from 0 to 6.
constexpr int kStrategien = 6;

bool KuerzesteZuerst(int nStrategie)
{
    return nStrategie == 2 || nStrategie == 3;
}

bool MeisterRest(int nStrategie)
{
    return nStrategie == 1 || nStrategie == 3;
}
} // namespace

int CVerschnittOptimierung::InMillimeter(double dMeter, double dSchnitt)
{
    // Adding the kerf to the bar as well makes up for the last piece, which needs no cut after it.
    // With a kerf of 0.004, a 5 m bar counts 5004 and a 2.498 m piece 2502, so two pieces fill it
    // exactly. The small extra keeps a value just under a whole millimetre from being cut down by
    // one.
    const double dMillimeter = std::trunc((dMeter + dSchnitt + 0.00015) * 1000.0);
    // Beyond the sentinel every length is alike: never chosen, never held.
    if (!(dMillimeter < kNieGewaehlt))
        return kNieGewaehlt;
    return std::max(static_cast<int>(dMillimeter), -kNieGewaehlt);
}

void CVerschnittOptimierung::Zuruecksetzen()
{
    // The sorting is done on a copy, because Optimiere finds a bar's stock record by its position
    // in m_Stangen.
    m_Sortiert = m_Stangen;
    std::sort(m_Sortiert.begin(), m_Sortiert.end());
    m_Plaene.clear();
    m_Platziert.assign(m_Stuecke.size(), false);
}

int CVerschnittOptimierung::NaechstLaengereStange(int p) const
{
    // upper_bound passes over an equal length: with 4004, 5004 and 6004, a piece of 5004 gets
    // 6004. A piece as long as the longest stock gets -1 here, and only the direct choices of
    // strategies 4 to 6 can place it.
    const auto it = std::upper_bound(m_Sortiert.begin(), m_Sortiert.end(), p);
    return it != m_Sortiert.end() && *it < kNieGewaehlt ? *it : -1;
}

int CVerschnittOptimierung::WaehleStange(int p, int nStrategie, int i, int j) const
{
    // The stock must not be empty, or the remainders below would divide by zero; Optimiere sees to
    // that before any run.
    const int d = static_cast<int>(m_Sortiert.size());
    int e = -1;
    // Here i is the piece's place in the order, not a count of bars opened. With three stock
    // lengths, pieces 0 to 3 point at entries 0, 1, 2, 0 under strategy 4 and 2, 0, 1, 2 under
    // strategy 5; strategy 6 points at 2, 1 or 0 for j of 1, 2 or 3.
    if (nStrategie == 4)
        e = m_Sortiert[static_cast<std::size_t>(i % d)];
    else if (nStrategie == 5)
        e = m_Sortiert[static_cast<std::size_t>((d + i - 1) % d)];
    else if (nStrategie == 6)
        e = m_Sortiert[static_cast<std::size_t>(((d - j) % d + d) % d)];
    if (e < p || e >= kNieGewaehlt)
        e = NaechstLaengereStange(p);
    return e;
}

int CVerschnittOptimierung::SuchePlan(int p, int nStrategie) const
{
    int nGefunden = -1;
    for (int b = 0; b < static_cast<int>(m_Plaene.size()); ++b)
    {
        const int nRest = m_Plaene[static_cast<std::size_t>(b)].nRest;
        if (nRest < p || nRest >= kNieGewaehlt)
            continue;
        if (nGefunden < 0)
        {
            nGefunden = b;
            continue;
        }
        const int nBester = m_Plaene[static_cast<std::size_t>(nGefunden)].nRest;
        // Strict comparisons keep the earlier bar on a tie. For a piece of 700 and remainders
        // 1200, 800 and 800, the least remainder picks the second bar and the most picks the
        // first.
        if (MeisterRest(nStrategie) ? nRest > nBester : nRest < nBester)
            nGefunden = b;
    }
    return nGefunden;
}

void CVerschnittOptimierung::Verteile(int nStrategie, int j)
{
    m_Reihenfolge.resize(m_Stuecke.size());
    std::iota(m_Reihenfolge.begin(), m_Reihenfolge.end(), 0);
    const bool bKuerzeste = KuerzesteZuerst(nStrategie);
    // A stable sort keeps equal pieces in row order, so that repeating a strategy gives the same
    // bars again.
    std::stable_sort(m_Reihenfolge.begin(), m_Reihenfolge.end(),
                     [&](int a, int b)
                     {
                         const int la = m_Stuecke[static_cast<std::size_t>(a)].nLaenge;
                         const int lb = m_Stuecke[static_cast<std::size_t>(b)].nLaenge;
                         return bKuerzeste ? la < lb : la > lb;
                     });
    for (int i = 0; i < static_cast<int>(m_Reihenfolge.size()); ++i)
    {
        const int nStueck = m_Reihenfolge[static_cast<std::size_t>(i)];
        const int p = m_Stuecke[static_cast<std::size_t>(nStueck)].nLaenge;
        int b = SuchePlan(p, nStrategie);
        if (b < 0)
        {
            const int e = WaehleStange(p, nStrategie, i, j);
            // The piece stays marked as not placed and the run goes on, as a shorter one may still
            // fit.
            if (e <= 0)
                continue;
            SSchnittplan plan{{}, e, e};
            plan.stuecke.reserve(10);
            m_Plaene.push_back(std::move(plan));
            b = static_cast<int>(m_Plaene.size()) - 1;
        }
        // The reference is taken only after a new bar was appended, since appending can move the
        // bars in memory.
        SSchnittplan& plan = m_Plaene[static_cast<std::size_t>(b)];
        plan.stuecke.push_back(nStueck);
        plan.nRest -= p;
        m_Platziert[static_cast<std::size_t>(nStueck)] = true;
    }
}

long long CVerschnittOptimierung::VerbrauchteLaenge() const
{
    // The sum is wider than int because some 2,150 bars of nearly 1,000,000 mm would already
    // overflow it.
    long long nSumme = 0;
    for (const SSchnittplan& plan : m_Plaene)
        if (!plan.stuecke.empty())
            nSumme += plan.nLaenge;
    return nSumme;
}

int CVerschnittOptimierung::AusgelasseneStuecke() const
{
    return static_cast<int>(std::count(m_Platziert.begin(), m_Platziert.end(), false));
}

std::vector<CRowHolz*> CVerschnittOptimierung::Optimiere(const std::vector<CRowHolz*>& zeilen,
                                                         const std::vector<CLagerholz>& lager,
                                                         double dSchnitt, std::vector<CLagerholz>& ergebnis,
                                                         CRowHolz::SaegeListe zuordnung, double dGrenze)
{
    m_Stuecke.clear();
    for (int z = 0; z < static_cast<int>(zeilen.size()); ++z)
    {
        const double dLaenge = zeilen[static_cast<std::size_t>(z)]->GetEffectiveLength();
        // The same test, turned round, picks the long pieces at the end, so with a limit above 0
        // no piece is handled twice. A piece exactly at the limit counts as long.
        if (dGrenze >= 0 && !(dLaenge < dGrenze))
            continue;
        const int nLaenge = InMillimeter(dLaenge, dSchnitt);
        for (int n = 0; n < zeilen[static_cast<std::size_t>(z)]->m_nStueck; ++n)
            m_Stuecke.push_back({nLaenge, z});
    }
    // One stock item per length given, in record order.
    std::vector<CLagerholz> posten;
    m_Stangen.clear();
    for (const CLagerholz& holz : lager)
        for (const double dLaenge : holz.m_Laengen)
            if (dLaenge > 0)
            {
                posten.push_back(holz);
                posten.back().m_Zeilen.clear();
                posten.back().SetLaenge(dLaenge);
                // The records and m_Stangen grow together, so one index serves both.
                m_Stangen.push_back(InMillimeter(dLaenge, dSchnitt));
            }

    std::vector<CRowHolz*> ausgelassen;
    if (!m_Stuecke.empty() && !m_Stangen.empty())
    {
        // Fewer pieces left out first, then less stock used.
        std::tuple<int, long long> bestes(static_cast<int>(m_Stuecke.size()) + 1, 0);
        const int d = static_cast<int>(m_Stangen.size());
        for (int s = 0; s <= kStrategien; ++s)
            for (int j = s == kStrategien ? 1 : 0; j <= (s == kStrategien ? d : 0); ++j)
            {
                Zuruecksetzen();
                Verteile(s, j);
                const std::tuple<int, long long> lauf(AusgelasseneStuecke(), VerbrauchteLaenge());
                // The pair compares its first value first: nothing left out with 12000 mm used
                // beats one piece left out with 6000 mm.
                if (lauf < bestes)
                {
                    bestes = lauf;
                    m_nBesteStrategie = s;
                    m_nBestesJ = j;
                }
            }
        // The members still hold the last run tried, which need not be the best.
        Zuruecksetzen();
        Verteile(m_nBesteStrategie, m_nBestesJ);
        std::stable_sort(m_Plaene.begin(), m_Plaene.end(),
                         [](const SSchnittplan& a, const SSchnittplan& b)
                         {
                             if (a.stuecke.empty() != b.stuecke.empty())
                                 return b.stuecke.empty();
                             if (a.nLaenge != b.nLaenge)
                                 return a.nLaenge > b.nLaenge;
                             return a.nRest > b.nRest;
                         });
        for (const SSchnittplan& plan : m_Plaene)
        {
            if (plan.stuecke.empty())
                continue;
            // When several records share a counted length, the first one supplies all bars of that
            // length.
            const auto stange = std::find(m_Stangen.begin(), m_Stangen.end(), plan.nLaenge);
            CLagerholz holz = posten[static_cast<std::size_t>(stange - m_Stangen.begin())];
            for (const int nStueck : plan.stuecke)
                holz.AddRow(
                    zeilen[static_cast<std::size_t>(m_Stuecke[static_cast<std::size_t>(nStueck)].nZeile)],
                    zuordnung);
            ergebnis.push_back(std::move(holz));
        }
    }
    // The set names a row once however many of its pieces are left out, and its ascending indexes
    // give row order.
    std::set<int> ohneStange;
    for (std::size_t n = 0; n < m_Stuecke.size(); ++n)
        if (m_Stangen.empty() || !m_Platziert[n])
            ohneStange.insert(m_Stuecke[n].nZeile);
    for (const int z : ohneStange)
        ausgelassen.push_back(zeilen[static_cast<std::size_t>(z)]);

    // These bars follow the cut ones and need no stock, so they are made even when no stock length
    // was given.
    if (dGrenze > 0)
        for (CRowHolz* pHolz : zeilen)
            if (!(pHolz->GetEffectiveLength() < dGrenze))
                for (int n = 0; n < pHolz->m_nStueck; ++n)
                {
                    CLagerholz holz(*pHolz);
                    holz.AddRow(pHolz, zuordnung);
                    ergebnis.push_back(std::move(holz));
                }
    return ausgelassen;
}
