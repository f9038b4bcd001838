#include "geometry/booleans/ErgebnisAufbau.h"

#include "core/SwallowExceptions.h"
#include "geometry/Dienste.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/ArbeitsRaum.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/booleans/LochZuordnung.h"
#include "geometry/booleans/MultiKistenParam.h"
#include "geometry/booleans/PunktAbbildung.h"
#include "geometry/booleans/RandKanten.h"
#include "geometry/booleans/Sortieren.h"

#include <algorithm>
#include <cmath>
#include <memory_resource>
#include <optional>
#include <ranges>
#include <span>
#include <unordered_set>

namespace
{
bool PunktGleich(const CPunkt2D& a, const CPunkt2D& b, double dEps)
{
    return std::fabs(a.x - b.x) < dEps && std::fabs(a.y - b.y) < dEps;
}

// The result edges not yet traced, in the order of their start points, named by their place in
// that order. Both end points of every edge are kept in one list sorted by x and then y, indexed by
// its runs of one x, so that the edges meeting a point or nearest to it are found by binary searches
// and short scans; turning an edge round only changes which of its two points is its start. A few
// edges are looked at one by one instead, in the same windows: making the index would cost more
// than the searches it saves.
class CKantenPool
{
public:
    static constexpr size_t Keine = static_cast<size_t>(-1);
    static constexpr size_t Wenige = 16;

    CKantenPool(const CSchnittKante2DPtrArray& kanten, double dEps) : m_dEps(dEps)
    {
        // Sorted by start point, ties in the order given; the keys sit together for speed. The sweep
        // gives the edges strip by strip, nearly in order, unless a point is no number, which orders
        // nothing: then the order is the one the general sort makes.
        std::vector<Schluessel>& schluessel = m_raum->schluessel;
        schluessel.clear();
        bool bZahlen = true;
        for (size_t i = 0; i < kanten.size(); ++i)
        {
            const CPunkt2D& a = kanten[i]->GetAnfang();
            const CPunkt2D& e = kanten[i]->GetEnde();
            bZahlen &= !std::isnan(a.x) & !std::isnan(a.y) & !std::isnan(e.x) & !std::isnan(e.y);
            schluessel.push_back({a, i});
        }
        const auto anfangVor = [](const Schluessel& a, const Schluessel& b)
        {
            if (a.p.x != b.p.x)
                return a.p.x < b.p.x;
            return a.p.y != b.p.y ? a.p.y < b.p.y : a.nVorher < b.nVorher;
        };
        if (bZahlen)
            Nachsortieren(schluessel.begin(), schluessel.end(), anfangVor);
        else
            std::sort(schluessel.begin(), schluessel.end(), anfangVor);
        // The edges are read in the order given, which is the order in memory.
        std::vector<size_t>& platz = m_raum->platz;
        platz.resize(kanten.size());
        m_kanten.clear();
        for (size_t i = 0; i < schluessel.size(); ++i)
        {
            platz[schluessel[i].nVorher] = i;
            m_kanten.push_back(kanten[schluessel[i].nVorher]);
        }
        m_frei.assign(m_kanten.size(), 1);
        m_umgedreht.assign(m_kanten.size(), 0);
        m_nFrei = m_kanten.size();
        m_bIndex = !bZahlen || kanten.size() > Wenige;
        if (!m_bIndex)
        {
            // No runs to search, and no single neighbours known.
            m_laeufe.clear();
            m_einzig.clear();
            return;
        }
        // The starts are in order already: the ends are sorted apart and merged with them. Where points
        // coincide their order is of no account, since every search decides among them by edge: ends
        // of one point are taken by edge, which orders them completely.
        const auto vor = [](const Ende& a, const Ende& b)
        { return a.p.x != b.p.x ? a.p.x < b.p.x : a.p.y < b.p.y; };
        std::vector<Ende>& enden = m_raum->endenSortiert;
        enden.clear();
        for (size_t j = 0; j < kanten.size(); ++j)
            enden.push_back({kanten[j]->GetEnde(), platz[j], true});
        if (bZahlen)
            Nachsortieren(enden.begin(), enden.end(),
                          [&](const Ende& a, const Ende& b)
                          { return vor(a, b) || (!vor(b, a) && a.i < b.i); });
        else
            std::sort(enden.begin(), enden.end(), vor);
        m_enden.resize(2 * kanten.size());
        auto anfaenge = schluessel | std::views::transform(
                                         [&](const Schluessel& s) { return Ende{s.p, platz[s.nVorher], false}; });
        std::ranges::merge(anfaenge, enden, m_enden.begin(), vor);
        m_laeufe.clear();
        for (size_t e = 0; e < m_enden.size(); ++e)
            if (e == 0 || m_enden[e].p.x != m_enden[e - 1].p.x)
                m_laeufe.push_back({m_enden[e].p.x, e});
        EinzigeNachbarnFinden();
    }

    bool IsLeer() const { return m_nFrei == 0; }
    CSchnittKante2D* Kante(size_t i) const { return m_kanten[i]; }
    // Room for the candidates of one step of a loop.
    std::vector<size_t>& Kandidaten() { return m_kandidaten; }

    // The first edge that has a model edge, else the first edge.
    size_t ErsteKante()
    {
        while (m_nErste < m_kanten.size() && !m_frei[m_nErste])
            ++m_nErste;
        for (size_t i = m_nErste; i < m_kanten.size(); ++i)
            if (m_frei[i] && m_kanten[i]->GetQuellKante() != nullptr)
                return i;
        return m_nErste < m_kanten.size() ? m_nErste : Keine;
    }

    // The edge that the search at the end q of edge i would find as the only one starting there,
    // known without a search where exactly one other end point lies near; Keine where the search
    // must decide.
    size_t EinzigerNachfolger(size_t i, const CPunkt2D& q) const
    {
        if (m_einzig.empty())
            return Keine;
        // Edges turned round outside the pool end where they started: the point itself is looked up.
        const size_t nAnfang = m_stellen[i].first, nEnde = m_stellen[i].second;
        const auto genau = [&](size_t e) { return m_enden[e].p.x == q.x && m_enden[e].p.y == q.y; };
        const bool bAnfang = genau(nAnfang), bEnde = genau(nEnde);
        if (bAnfang == bEnde)
            return Keine;
        const size_t f = m_einzig[bEnde ? nEnde : nAnfang];
        if (f == Keine)
            return Keine;
        const Ende& e = m_enden[f];
        return m_frei[e.i] && !IsEnde(e) && PunktGleich(e.p, q, m_dEps) ? e.i : Keine;
    }

    // The edges starting (or with bEnde ending) at the point, in pool order, into treffer.
    void Bei(const CPunkt2D& q, bool bEnde, std::vector<size_t>& treffer) const
    {
        treffer.clear();
        if (!m_bIndex)
        {
            for (size_t i = 0; i < m_kanten.size(); ++i)
                if (const CPunkt2D& p = bEnde ? m_kanten[i]->GetEnde() : m_kanten[i]->GetAnfang();
                    m_frei[i] && p.x >= q.x - m_dEps && p.x < q.x + m_dEps && p.y >= q.y - 2.0 * m_dEps &&
                    p.y < q.y + 2.0 * m_dEps && PunktGleich(p, q, m_dEps))
                    treffer.push_back(i);
            return;
        }
        // The end points lie on the strip borders, so a whole border shares one x: each run of one
        // x is searched by y in a window wider than the tolerance, the point test deciding.
        for (auto r = std::lower_bound(m_laeufe.begin(), m_laeufe.end(), q.x - m_dEps,
                                       [](const Lauf&l, double x) { return l.x < x; });
             r != m_laeufe.end() && r->x < q.x + m_dEps; ++r)
        {
            const auto [anfang, ende] = Bereich(static_cast<size_t>(r - m_laeufe.begin()));
            for (auto it = std::lower_bound(anfang, ende, q.y - 2.0 * m_dEps,
                                            [](const Ende&e, double y) { return e.p.y < y; });
                 it != ende && it->p.y < q.y + 2.0 * m_dEps; ++it)
                if (m_frei[it->i] && IsEnde(*it) == bEnde && PunktGleich(it->p, q, m_dEps))
                    treffer.push_back(it->i);
        }
        std::sort(treffer.begin(), treffer.end());
    }

    void Entfernen(size_t i)
    {
        if (i < m_kanten.size() && m_frei[i])
        {
            m_frei[i] = 0;
            --m_nFrei;
        }
    }

    void Umdrehen(size_t i)
    {
        m_umgedreht[i] ^= 1;
        m_kanten[i]->Umdrehen();
    }

    // The edge with an end nearest to q, turned to start there; Keine when none is nearer than 1000.
    // Of equal distances the first edge in pool order wins, and of one edge its start.
    size_t NaechstesEnde(const CPunkt2D& q, double& dBeste)
    {
        dBeste = 1000.0;
        size_t nBeste = Keine;
        bool bUmdrehen = false;
        const auto pruefen = [&](const Ende& e)
        {
            if (!m_frei[e.i])
                return;
            const double d = q.Abstand(e.p);
            const bool bIstEnde = IsEnde(e);
            if (d < dBeste || (d == dBeste && nBeste != Keine &&
                               (e.i < nBeste || (e.i == nBeste && bUmdrehen && !bIstEnde))))
            {
                dBeste = d;
                nBeste = e.i;
                bUmdrehen = bIstEnde;
            }
        };
        if (!m_bIndex)
            // Each edge's start, then its end, as the edge now runs: the order decides nothing. No
            // runs are searched below.
            for (size_t i = 0; i < m_kanten.size(); ++i)
            {
                pruefen(Ende{m_kanten[i]->GetAnfang(), i, m_umgedreht[i] != 0});
                pruefen(Ende{m_kanten[i]->GetEnde(), i, m_umgedreht[i] == 0});
            }
        // Runs of one x outwards from q.x, within each the points outwards from q.y, as long as the
        // distance along an axis alone does not exceed the best distance.
        size_t nRechts =
            static_cast<size_t>(std::lower_bound(m_laeufe.begin(), m_laeufe.end(), q.x,
                                                 [](const Lauf& l, double x) { return l.x < x; }) -
                                m_laeufe.begin());
        size_t nLinks = nRechts;
        for (;;)
        {
            const double dRechts =
                nRechts < m_laeufe.size() ? std::fabs(q.x - m_laeufe[nRechts].x) : dBeste + 1.0;
            const double dLinks = nLinks > 0 ? std::fabs(q.x - m_laeufe[nLinks - 1].x) : dBeste + 1.0;
            if (!(std::min(dRechts, dLinks) <= dBeste))
                break;
            const auto [anfang, ende] = Bereich(dRechts <= dLinks ? nRechts++ : --nLinks);
            const auto oben =
                std::lower_bound(anfang, ende, q.y, [](const Ende& e, double y) { return e.p.y < y; });
            for (auto it = oben; it != ende && std::fabs(q.y - it->p.y) <= dBeste; ++it)
                pruefen(*it);
            for (auto it = oben; it != anfang && std::fabs(q.y - std::prev(it)->p.y) <= dBeste; --it)
                pruefen(*std::prev(it));
        }
        if (nBeste != Keine && bUmdrehen)
            Umdrehen(nBeste);
        return nBeste;
    }

private:
    // One end point of an edge as it was loaded: its start, or with bZweites its end.
    struct Ende
    {
        CPunkt2D p;
        size_t i;
        bool bZweites;
    };
    struct Schluessel
    {
        CPunkt2D p;
        size_t nVorher;
    };
    using EndeIt = std::vector<Ende>::const_iterator;
    // A run of end points sharing one x, by its first place in the list.
    struct Lauf
    {
        double x;
        size_t nAnfang;
    };

    // For each end point the only other one within twice the tolerance on both axes, which holds
    // every point the searches take for it; Keine for none or several. Runs of one x closer to
    // each other than that are left to the searches, and so is everything when a point is no
    // finite number, which does not sort.
    void EinzigeNachbarnFinden()
    {
        const double dNahe = 2.0 * m_dEps;
        m_einzig.clear();
        for (const Ende& e : m_enden)
            if (!std::isfinite(e.p.x) || !std::isfinite(e.p.y))
                return;
        m_einzig.assign(m_enden.size(), Keine);
        m_stellen.resize(m_kanten.size());
        for (size_t e = 0; e < m_enden.size(); ++e)
            (m_enden[e].bZweites ? m_stellen[m_enden[e].i].second : m_stellen[m_enden[e].i].first) = e;
        for (size_t r = 0; r < m_laeufe.size(); ++r)
        {
            if ((r > 0 && m_laeufe[r].x - m_laeufe[r - 1].x <= dNahe) ||
                (r + 1 < m_laeufe.size() && m_laeufe[r + 1].x - m_laeufe[r].x <= dNahe))
                continue;
            const auto [anfang, ende] = Bereich(r);
            const auto nAnfang = static_cast<size_t>(anfang - m_enden.begin());
            const auto nEnde = static_cast<size_t>(ende - m_enden.begin());
            for (size_t e = nAnfang; e < nEnde; ++e)
            {
                const bool bUnten = e > nAnfang && m_enden[e].p.y - m_enden[e - 1].p.y <= dNahe;
                const bool bOben = e + 1 < nEnde && m_enden[e + 1].p.y - m_enden[e].p.y <= dNahe;
                if (bUnten == bOben)
                    continue;
                // The one neighbour must be the only one on its side too.
                if (bUnten && !(e - 1 > nAnfang && m_enden[e].p.y - m_enden[e - 2].p.y <= dNahe))
                    m_einzig[e] = e - 1;
                else if (bOben && !(e + 2 < nEnde && m_enden[e + 2].p.y - m_enden[e].p.y <= dNahe))
                    m_einzig[e] = e + 1;
            }
        }
    }

    // Whether the point is the edge's end as the edge now runs.
    bool IsEnde(const Ende& e) const { return e.bZweites != (m_umgedreht[e.i] != 0); }
    // The points of the run r.
    std::pair<EndeIt, EndeIt> Bereich(size_t r) const
    {
        const size_t nEnde = r + 1 < m_laeufe.size() ? m_laeufe[r + 1].nAnfang : m_enden.size();
        return {m_enden.begin() + static_cast<std::ptrdiff_t>(m_laeufe[r].nAnfang),
                m_enden.begin() + static_cast<std::ptrdiff_t>(nEnde)};
    }

    // The pool's arrays, and the construction's.
    struct CRaum
    {
        std::size_t Bytes() const
        {
            return RaumBytes(kanten, frei, umgedreht, enden, laeufe, einzig, stellen, kandidaten, schluessel,
                             platz, endenSortiert);
        }

        CSchnittKante2DPtrArray kanten;
        std::vector<unsigned char> frei, umgedreht;
        std::vector<Ende> enden, endenSortiert;
        std::vector<Lauf> laeufe;
        std::vector<size_t> einzig, kandidaten, platz;
        std::vector<std::pair<size_t, size_t>> stellen;
        std::vector<Schluessel> schluessel;
    };
    const CGeliehenerRaum<CRaum> m_raum;

    CSchnittKante2DPtrArray& m_kanten = m_raum->kanten;
    std::vector<unsigned char>& m_frei = m_raum->frei;
    std::vector<unsigned char>& m_umgedreht = m_raum->umgedreht;
    size_t m_nFrei = 0;
    size_t m_nErste = 0;
    // Whether the end points are indexed, or looked at one by one.
    bool m_bIndex = true;
    double m_dEps;
    std::vector<Ende>& m_enden = m_raum->enden;
    std::vector<Lauf>& m_laeufe = m_raum->laeufe;
    // Per end point, the only other one near it; per edge, the places of its start and end.
    std::vector<size_t>& m_einzig = m_raum->einzig;
    std::vector<std::pair<size_t, size_t>>& m_stellen = m_raum->stellen;
    std::vector<size_t>& m_kandidaten = m_raum->kandidaten;
};

CPunkt2D Einheit(const CPunkt2D& v)
{
    const double d = v.Betrag();
    return d > 0.0 ? v * (1.0 / d) : v;
}

// Among several continuations: the sharpest left turn for intersection and difference, the
// sharpest right turn for union; the first wins ties.
size_t KanteNachWinkelWaehlen(const std::vector<size_t>& kandidaten, const CKantenPool& pool,
                              const MultiKistenParam& block, const CSchnittKante2D& aktuell)
{
    const CPunkt2D d0 = Einheit(aktuell.GetRichtung());
    const CPunkt2D links(-d0.y, d0.x);
    size_t nBeste = CKantenPool::Keine;
    double dBester = 0.0;
    for (const size_t k : kandidaten)
    {
        const CPunkt2D d = Einheit(pool.Kante(k)->GetRichtung());
        const double c = d0.Skalarprodukt(d);
        double dWinkel = c <= -1.0 ? GeoDienste::dPi : (c >= 1.0 ? 0.0 : std::acos(c));
        if (links.Skalarprodukt(d) < 0.0)
            dWinkel = -dWinkel;
        const bool bBesser =
            block.m_nArt == MultiKistenParam::Vereinigung ? dWinkel < dBester : dWinkel > dBester;
        if (nBeste == CKantenPool::Keine || bBesser)
        {
            nBeste = k;
            dBester = dWinkel;
        }
    }
    return nBeste;
}

size_t NaechsteKanteSuchen(const MultiKistenParam& block, CKantenPool& pool, size_t nAktuell)
{
    if (pool.IsLeer())
        return CKantenPool::Keine;
    const CSchnittKante2D& aktuell = *pool.Kante(nAktuell);
    const CPunkt2D q = aktuell.GetEnde();
    if (const size_t nEinzig = pool.EinzigerNachfolger(nAktuell, q); nEinzig != CKantenPool::Keine)
        return nEinzig;
    std::vector<size_t>& kandidaten = pool.Kandidaten();
    pool.Bei(q, false, kandidaten);
    if (kandidaten.empty())
    {
        // Edges that end here continue the loop turned round.
        pool.Bei(q, true, kandidaten);
        for (const size_t k : kandidaten)
            pool.Umdrehen(k);
    }
    if (kandidaten.size() <= 1)
        return kandidaten.empty() ? CKantenPool::Keine : kandidaten.front();
    return KanteNachWinkelWaehlen(kandidaten, pool, block, aktuell);
}

// Orients the first two edges of a loop to each other.
void ErsteKanteAusrichten(CSchnittKante2D& erste, CSchnittKante2D& zweite)
{
    const double a = erste.GetEnde().Abstand(zweite.GetAnfang());
    const double b = erste.GetEnde().Abstand(zweite.GetEnde());
    const double c = erste.GetAnfang().Abstand(zweite.GetAnfang());
    const double d = erste.GetAnfang().Abstand(zweite.GetEnde());
    const double m = std::min(a, b);
    if (d < std::min(c, m))
    {
        erste.Umdrehen();
        zweite.Umdrehen();
    }
    else if (c < m)
        erste.Umdrehen();
    else if (a > b)
        zweite.Umdrehen();
}

// Closes a loop that found no continuation, along a vertical input edge when the gap is one.
bool KurveSchliessen(MultiKistenParam& block, CSchnittKante2DPtrArray& schleife,
                     const CSchnittKante2D& aktuell)
{
    const CPunkt2D& start = schleife.front()->GetAnfang();
    if (aktuell.GetEnde().Abstand(start) < 2.0 * GeoEps())
        return true;
    CSchnittKante2D kante(aktuell.GetEnde(), start, -1, -1);
    SenkrechteZuordnen(kante, block);
    if (kante.GetDeckungsgleiche().empty())
        return false;
    schleife.push_back(block.Erzeuge(kante));
    return true;
}

// Traces one loop from the pool's first edge; false when it cannot be closed.
bool SchleifeVerfolgen(MultiKistenParam& block, CKantenPool& pool, CSchnittKante2DPtrArray& schleife)
{
    const double dEps = GeoEps();
    size_t nAktuell = pool.ErsteKante();
    pool.Entfernen(nAktuell);
    CSchnittKante2D* pAktuell = pool.Kante(nAktuell);
    schleife.push_back(pAktuell);
    for (;;)
    {
        size_t nNaechste = NaechsteKanteSuchen(block, pool, nAktuell);
        if (nNaechste == CKantenPool::Keine)
        {
            double dAbstand = 0.0;
            nNaechste = pool.NaechstesEnde(pAktuell->GetEnde(), dAbstand);
            if (nNaechste == CKantenPool::Keine || dAbstand > 2.0 * dEps)
                return KurveSchliessen(block, schleife, *pAktuell);
        }
        pool.Entfernen(nNaechste);
        nAktuell = nNaechste;
        pAktuell = pool.Kante(nNaechste);
        schleife.push_back(pAktuell);
        if (schleife.size() == 2)
            ErsteKanteAusrichten(*schleife[0], *pAktuell);
        if (PunktGleich(pAktuell->GetEnde(), schleife.front()->GetAnfang(), dEps))
            return true;
        if (pool.IsLeer())
            return KurveSchliessen(block, schleife, *pAktuell);
    }
}

bool Verbindbar(const CSchnittKante2D& a, const CSchnittKante2D& b)
{
    double dAbstand = 0.0, dParameter = 0.0;
    const double dEps = GeoEps();
    const CStrecke2D strecke(a.GetAnfang(), b.GetEnde());
    return strecke.LotAbstand(a.GetEnde(), dAbstand, dParameter) && dAbstand < dEps && dParameter >= -dEps &&
           dParameter <= 1.0 + dEps && a.GetQuellKante() != nullptr && b.GetQuellKante() != nullptr &&
           a.GetQuellKante()->KannVereinigen(b.GetQuellKante());
}

// Edge a swallows its successor b: a takes b's end, and b and its coinciding edges join a's
// coinciding edges unless they are there. The lists hold input edges and the pieces swallowed here,
// each piece once, so b itself is never there yet: only b's coinciding edges are looked up, in a set
// of what a lists, made when a first needs it and kept while a swallows on, since an edge cut into
// many strips swallows many pieces in a row; the set's nodes come from one growing block.
class CAnhaenger
{
public:
    void operator()(CSchnittKante2D& a, CSchnittKante2D& b)
    {
        if (&a != m_pSchluckende)
        {
            m_pSchluckende = &a;
            m_bBekannt = false;
            // An edge swallows the pieces of the strips it crosses: room for a few at once.
            a.GetDeckungsgleiche().reserve(a.GetDeckungsgleiche().size() + 8);
        }
        a.SetEnde(b.GetEnde());
        if (!b.GetDeckungsgleiche().empty() && !m_bBekannt)
        {
            m_bekannt.clear();
            m_bekannt.insert(a.GetDeckungsgleiche().begin(), a.GetDeckungsgleiche().end());
            m_bBekannt = true;
        }
        a.GetDeckungsgleiche().push_back(&b);
        if (m_bBekannt)
            m_bekannt.insert(&b);
        for (CSchnittKante2D* p : b.GetDeckungsgleiche())
            if (m_bekannt.insert(p).second)
                a.GetDeckungsgleiche().push_back(p);
    }

private:
    const CSchnittKante2D* m_pSchluckende = nullptr;
    // Whether m_bekannt holds what the swallowing edge lists.
    bool m_bBekannt = false;
    std::pmr::monotonic_buffer_resource m_knoten;
    std::pmr::unordered_set<const CSchnittKante2D*> m_bekannt{&m_knoten};
};

// Merges collinear neighbours in one pass; the merged edge lists the ones it swallowed among its
// coinciding edges. The last edge may swallow the first ones as the loop closes. vereinigt is room
// kept across the loops.
void KollineareVereinigen(CSchnittKante2DPtrArray& schleife, CAnhaenger& anhaengen,
                          CSchnittKante2DPtrArray& vereinigt)
{
    vereinigt.clear();
    for (CSchnittKante2D* k : schleife)
        if (!vereinigt.empty() && Verbindbar(*vereinigt.back(), *k))
            anhaengen(*vereinigt.back(), *k);
        else
            vereinigt.push_back(k);
    size_t nErste = 0;
    while (vereinigt.size() - nErste > 2 && Verbindbar(*vereinigt.back(), *vereinigt[nErste]))
        anhaengen(*vereinigt.back(), *vereinigt[nErste++]);
    schleife.assign(vereinigt.begin() + static_cast<std::ptrdiff_t>(nErste), vereinigt.end());
}

// The inverse of a frame map, null for a singular one. The inverse of the last map inverted on this
// thread is kept with that map: the operations that follow each other on one plane share their
// frame map, and a singular map is inverted, and reported, each time.
const CAffineAbbildung* Umkehrung(const CAffineAbbildung& abbildung)
{
    struct CLetzte
    {
        CAffineAbbildung abbildung;
        std::unique_ptr<CAffineAbbildung> pUmkehrung;
    };
    __attribute__((tls_model("initial-exec"))) thread_local CLetzte letzte;
    if (!letzte.pUmkehrung || !letzte.abbildung.IsBitGleich(abbildung))
    {
        letzte.pUmkehrung = abbildung.CreateInverse();
        letzte.abbildung.Zuweisen(abbildung);
    }
    return letzte.pUmkehrung.get();
}

// The way from the working frame back onto the plane: a point is lifted to the plane's height and
// mapped by the inverse frame map, where there is one.
class CRueckweg
{
public:
    explicit CRueckweg(const MultiKistenParam& block) : m_dHoehe(block.m_dEbenenHoehe)
    {
        if (const CAffineAbbildung* pUmkehrung = Umkehrung(block.m_systemAbbildung))
            m_umkehrung.emplace(*pUmkehrung);
    }

    void Abbilden(CPunkt& p) const
    {
        p.z = m_dHoehe;
        if (m_umkehrung)
            m_umkehrung->Abbilden(p);
    }

private:
    double m_dHoehe;
    std::optional<CPunktAbbildung> m_umkehrung;
};

// The loop as cut edges, in the working frame or, with pRueckweg, on the plane; false when an edge
// names no model edge. A merged edge swallowed one piece per strip of each model edge under it, so
// each model edge is named once, where it was first met; the model edges under one edge are few.
bool SchleifeAusgeben(const CSchnittKante2DPtrArray& schleife, KantenArray& kurve, const CRueckweg* pRueckweg)
{
    const auto punkt = [&](const CPunkt2D& p)
    {
        CPunkt q(p.x, p.y, 0.0);
        if (pRueckweg != nullptr)
            pRueckweg->Abbilden(q);
        return q;
    };
    for (const CSchnittKante2D* u : schleife)
    {
        CSchnittKante& kante = kurve.AddNeu(punkt(u->GetAnfang()), punkt(u->GetEnde()), u->GetSetNr());
        const auto nennen = [&](CObjKante* pQuelle)
        {
            if (const CQuellKanten quellen = kante.GetQuellKanten();
                pQuelle != nullptr && std::ranges::find(quellen, pQuelle) == quellen.end())
                kante.AddQuellKante(pQuelle);
        };
        for (const CSchnittKante2D* d : u->GetDeckungsgleiche())
            nennen(d->GetQuellKante());
        nennen(u->GetQuellKante());
        if (kante.GetQuellKanten().empty())
            return false;
    }
    return true;
}

// Every end point of every edge from the working frame back onto the plane.
void AufEbeneAbbilden(const CRueckweg& rueckweg, KantenFlaechenArray& ergebnis)
{
    for (int f = 0; f < ergebnis.GetSize(); ++f)
        for (int l = 0; l < ergebnis.GetAt(f)->GetSize(); ++l)
        {
            const KantenArray& kurve = *ergebnis.GetAt(f)->GetAt(l);
            for (int k = 0; k < kurve.GetSize(); ++k)
                for (CObjPunkt* p : {kurve.GetAt(k)->GetAnfangsPunkt(), kurve.GetAt(k)->GetZweitesObjekt()})
                    if (p != nullptr)
                        rueckweg.Abbilden(*p);
        }
}

// The working arrays of tracing the loops and merging their edges.
struct CSchleifenRaum
{
    std::size_t Bytes() const
    {
        std::size_t nBytes = RaumBytes(schleifen, vereinigt);
        for (const CSchnittKante2DPtrArray& schleife : schleifen)
            nBytes += RaumBytes(schleife);
        return nBytes;
    }

    // The loops of the operation at the front, each in room kept from one operation to the next.
    std::vector<CSchnittKante2DPtrArray> schleifen;
    CSchnittKante2DPtrArray vereinigt;
};
} // namespace

int ErgebnisAufbauen(MultiKistenParam& block, KantenFlaechenArray& ergebnis)
{
    ergebnis.RemoveAndDeleteAll();
    CKantenPool pool(block.m_pool, GeoEps());
    block.m_pool.clear();
    const CGeliehenerRaum<CSchleifenRaum> raum;
    size_t nSchleifen = 0;
    while (!pool.IsLeer())
    {
        if (nSchleifen == raum->schleifen.size())
            raum->schleifen.emplace_back();
        CSchnittKante2DPtrArray& schleife = raum->schleifen[nSchleifen++];
        schleife.clear();
        if (!SchleifeVerfolgen(block, pool, schleife))
            return 0;
    }
    const std::span<CSchnittKante2DPtrArray> schleifen(raum->schleifen.data(), nSchleifen);
    CAnhaenger anhaengen;
    CSchnittKante2DPtrArray& vereinigt = raum->vereinigt;
    for (CSchnittKante2DPtrArray& schleife : schleifen)
        KollineareVereinigen(schleife, anhaengen, vereinigt);
    // Each loop is written straight into its face. A single loop is no hole of another, and is written
    // onto the plane at once; holes are found in the working frame.
    const CRueckweg rueckweg(block);
    const bool bEinzeln = schleifen.size() == 1;
    ergebnis.SetSize(static_cast<int>(schleifen.size()));
    for (size_t l = 0; l < schleifen.size(); ++l)
    {
        KantenFlaeche& flaeche = *ergebnis.GetAt(static_cast<int>(l));
        flaeche.SetSize(1);
        flaeche.GetAt(0)->Reserve(static_cast<int>(schleifen[l].size()));
        if (!SchleifeAusgeben(schleifen[l], *flaeche.GetAt(0), bEinzeln ? &rueckweg : nullptr))
            return 0;
    }
    if (bEinzeln)
        return 1;
    if (!FehlkurvenZuordnen(block, ergebnis))
        return 0;
    AufEbeneAbbilden(rueckweg, ergebnis);
    return 1;
}
