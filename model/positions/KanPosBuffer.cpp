/*
 * Records edge positions under a key of plane, curve and straight run, then rebinds them to edges
 * found by their end points. The constructor runs Erfasse, which reduces each plane to sorted
 * curves and their runs, looks up the run holding a position's edge, and files the position in a
 * knot through Fuege. After the edges have been rebuilt, one of the two BindeNeu methods passes
 * its own edge search to Binde, which sets the edge found on the knot's positions. The key serves
 * only to group positions: the rebinding compares the two stored points, so it depends on the
 * vertices staying in place.
 */
#include "model/positions/KanPosBuffer.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/positions/KantenPosition.h"

#include <algorithm>
#include <limits>

namespace
{
// The signed distance, the largest for an empty plane and 0 for the whole space.
double Abstand(const CEbene& ebene, const CPunkt& p)
{
    // A plane that is both empty and not valid must count as farthest, not as 0, so this test
    // comes first. Either constant makes all vertices tie on that plane, and in CKurvenInfo the
    // other plane then decides.
    if (ebene.IsEmpty())
        return std::numeric_limits<double>::max();
    return ebene.IsValid() ? ebene.Abstand(p) : 0.0;
}

// Builds a new point from the coordinates alone; an edge without a start point gives a default
// point instead of a null to check.
CPunkt Anfang(const CObjKante& kante, const CKurve* pKurve)
{
    const CPunkt* p = kante.GetAnfangsPunkt(pKurve);
    return p ? CPunkt(p->x, p->y, p->z) : CPunkt();
}

CPunkt Ende(const CObjKante& kante, const CKurve* pKurve)
{
    const CPunkt* p = kante.GetEndPunkt(pKurve);
    return p ? CPunkt(p->x, p->y, p->z) : CPunkt();
}

// Whether the edge runs between the two points, either way.
bool LaeuftZwischen(const CObjKante& kante, const CPunkt& a, const CPunkt& b)
{
    // A rebuilt edge may run the other way round, so both pairings of the ends count. Squared
    // lengths are compared with GeoEps2, not GeoEps.
    const CPunkt s = Anfang(kante, nullptr);
    const CPunkt t = Ende(kante, nullptr);
    const double eps2 = GeoEps2();
    return ((s - a).BetragQuadrat() < eps2 && (t - b).BetragQuadrat() < eps2) ||
           ((s - b).BetragQuadrat() < eps2 && (t - a).BetragQuadrat() < eps2);
}

// The carrier edge of the area between the two points, or null.
CTraegerKante* KanteZwischen(const CFlaeche& flaeche, const CPunkt& a, const CPunkt& b)
{
    // The lookup's hit is only a candidate: it must be a carrier edge and have its ends at both
    // points, so a longer or shorter edge on the same line is refused. The value written to dWert
    // is not used.
    double dWert = 0.0;
    auto* pKante = dynamic_cast<CTraegerKante*>(flaeche.FindeKanteBeidseitig(a, b, &dWert));
    return pKante && LaeuftZwischen(*pKante, a, b) ? pKante : nullptr;
}
} // namespace

// A null curve counts as one without edges: the starting edge stays 0, and the other methods
// return on that before they touch the curve.
CKurvenInfo::CKurvenInfo(CKurve* pKurve, const CEbene& e1, const CEbene& e2) : m_pKurve(pKurve)
{
    const int n = pKurve ? pKurve->GetAnzahlKanten() : 0;
    double dBest1 = 0.0;
    double dBest2 = 0.0;
    for (int i = 1; i <= n; ++i)
    {
        const CObjKante* pKante = pKurve->GetKante(i, TRUE);
        if (!pKante)
            continue;
        const CPunkt p = Anfang(*pKante, pKurve);
        const double d1 = Abstand(e1, p);
        const double d2 = Abstand(e2, p);
        const bool bGleich = std::abs(d1 - dBest1) < GeoEps();
        // The first usable edge is taken unconditionally, since the best values mean nothing
        // before it. With starts at (d1, d2) = (0, 3), (4, 3), (4, 0), (0, 0), edge 1 is taken
        // first, 2 and 3 lie farther along, and 4 ties on d1 and wins with 0 < 3.
        if (m_nStartKante == 0 || (!bGleich && d1 < dBest1) || (bGleich && d2 < dBest2))
        {
            m_nStartKante = i;
            dBest1 = d1;
            dBest2 = d2;
        }
    }
}

CPunkt CKurvenInfo::GetStartPunkt() const
{
    if (m_nStartKante == 0 || m_nStartKante > m_pKurve->GetAnzahlKanten())
        return CPunkt();
    const CObjKante* pKante = m_pKurve->GetKante(m_nStartKante, TRUE);
    return pKante ? Anfang(*pKante, m_pKurve) : CPunkt();
}

std::vector<std::pair<CPunkt, CPunkt>> CKurvenInfo::GetGeradeStuecke() const
{
    std::vector<std::pair<CPunkt, CPunkt>> stuecke;
    if (m_nStartKante == 0)
        return stuecke;
    const int n = m_pKurve->GetAnzahlKanten();
    CPunkt letzteRichtung;
    for (int k = 0; k < n; ++k)
    {
        // Walks once round the curve with numbers from 1: with four edges and starting edge 3 the
        // order is 3, 4, 1, 2.
        const CObjKante* pKante = m_pKurve->GetKante((m_nStartKante - 1 + k) % n + 1, TRUE);
        if (!pKante)
            continue;
        const CPunkt a = Anfang(*pKante, m_pKurve);
        const CPunkt b = Ende(*pKante, m_pKurve);
        CPunkt richtung = b - a;
        richtung.Normiere();
        // Normed directions are compared, so length plays no part and an edge doubling back starts
        // a new run. The last run is not compared with the first.
        if (!stuecke.empty() && (richtung - letzteRichtung).BetragQuadrat() < GeoEps2())
            stuecke.back().second = b;
        else
            stuecke.emplace_back(a, b);
        letzteRichtung = richtung;
    }
    return stuecke;
}

CFlaechenInfo::CFlaechenInfo(CTraegerFlaeche* pFlaeche) : m_pFlaeche(pFlaeche)
{
    // Both planes pass through the origin, so a distance from them is a vertex's coordinate along
    // the direction or the slope.
    const CEbene e1(CPunkt(0, 0, 0), pFlaeche->GetRichtungsvektor());
    const CEbene e2(CPunkt(0, 0, 0), pFlaeche->GetSteigungsvektor());
    for (int i = 1; i <= pFlaeche->GetAnzahlKurven(); ++i)
        m_kurven.push_back(std::make_unique<CKurvenInfo>(pFlaeche->GetKurve(i), e1, e2));
    // With at most one hole there is nothing to order.
    if (m_kurven.size() < 3)
        return;
    // The outer boundary stays first; the holes by the x, then the y, of their starting vertex.
    const auto vor = [](const std::unique_ptr<CKurvenInfo>& a, const std::unique_ptr<CKurvenInfo>& b)
    {
        const CPunkt pa = a->GetStartPunkt();
        const CPunkt pb = b->GetStartPunkt();
        if (std::abs(pa.x - pb.x) < GeoEps())
            return pa.y < pb.y;
        return pa.x < pb.x;
    };
    std::stable_sort(m_kurven.begin() + 1, m_kurven.end(), vor);
}

// The first run holding both ends wins, so holes are tried before the outer boundary at index 0.
// Both results count from 0 and are written only on success. The edge may be shorter than the run,
// so several edges can share one result.
BOOL CFlaechenInfo::FindeKante(int& nKurve, int& nStueck, const CTraegerKante& kante) const
{
    const CPunkt s = Anfang(kante, nullptr);
    const CPunkt t = Ende(kante, nullptr);
    for (int i = static_cast<int>(m_kurven.size()) - 1; i >= 0; --i)
    {
        const auto stuecke = m_kurven[static_cast<std::size_t>(i)]->GetGeradeStuecke();
        for (std::size_t j = 0; j < stuecke.size(); ++j)
        {
            const CKante lauf(stuecke[j].first, stuecke[j].second);
            if (lauf.EnthaeltPunkt(s, 1) && lauf.EnthaeltPunkt(t, 1))
            {
                nKurve = i;
                nStueck = static_cast<int>(j);
                return TRUE;
            }
        }
    }
    return FALSE;
}

CFlaechenInfo& HoleFlaechenInfo(CTraegerFlaeche* pFlaeche, std::vector<std::unique_ptr<CFlaechenInfo>>& cache)
{
    for (auto it = cache.rbegin(); it != cache.rend(); ++it)
        if ((*it)->GetFlaeche() == pFlaeche)
            return **it;
    // The entries are held by pointer, so references handed out earlier stay valid when the cache
    // grows.
    cache.push_back(std::make_unique<CFlaechenInfo>(pFlaeche));
    return *cache.back();
}

CKanPosBuffer::CKanPosBuffer(UINT nBezeichnungsId) : m_ids{nBezeichnungsId}
{
    Erfasse();
}

int CKanPosBuffer::Erfasse()
{
    // The cache lives for this call only, so the runs are read from the planes as they are now.
    // The knots are not cleared: a further call adds to those already there.
    std::vector<std::unique_ptr<CFlaechenInfo>> infos;
    int nAnzahl = 0;
    CTypIter<CKantenPosition> iter;
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        if (std::find(m_ids.begin(), m_ids.end(), pPosition->GetNameID()) == m_ids.end())
            continue;
        const CTraegerKante* pKante = pPosition->GetTraegerKante();
        // Without a stored plane, the area along the edge, else the one against it.
        CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
        if (!pKante || !pFlaeche)
            continue;
        int nKurve = 0;
        int nStueck = 0;
        if (HoleFlaechenInfo(pFlaeche, infos).FindeKante(nKurve, nStueck, *pKante))
        {
            Fuege(pFlaeche, nKurve, nStueck, pPosition);
            ++nAnzahl;
        }
    }
    return nAnzahl;
}

CKanPosKnoten* CKanPosBuffer::FindeKnoten(const CTraegerFlaeche* pFlaeche, int nKurve, int nStueck) const
{
    for (const std::unique_ptr<CKanPosKnoten>& pKnoten : m_knoten)
        if (pKnoten->m_pFlaeche == pFlaeche && pKnoten->m_nKurve == nKurve && pKnoten->m_nStueck == nStueck)
            return pKnoten.get();
    return nullptr;
}

void CKanPosBuffer::Fuege(CTraegerFlaeche* pFlaeche, int nKurve, int nStueck, CKantenPosition* pPosition)
{
    CKanPosKnoten* pKnoten = FindeKnoten(pFlaeche, nKurve, nStueck);
    if (!pKnoten)
    {
        m_knoten.push_back(std::make_unique<CKanPosKnoten>());
        pKnoten = m_knoten.back().get();
        pKnoten->m_pFlaeche = pFlaeche;
        pKnoten->m_nKurve = nKurve;
        pKnoten->m_nStueck = nStueck;
        // Only the position that creates the knot sets its two points; later ones on the same run
        // join without changing them.
        pPosition->GetPunkte(pKnoten->m_Anfang, pKnoten->m_Ende);
    }
    pKnoten->m_Positionen.Add(pPosition);
}

// The search gets a knot and returns its new edge, or null to leave that knot's positions alone.
template <class Suche> void CKanPosBuffer::Binde(Suche&& suche)
{
    for (const std::unique_ptr<CKanPosKnoten>& pKnoten : m_knoten)
    {
        CTraegerKante* pKante = suche(*pKnoten);
        if (!pKante)
            continue;
        const Feld_Ptr<CKantenPosition>& positionen = pKnoten->m_Positionen;
        for (int i = positionen.GetUpperBound(); i >= positionen.m_nBase; --i)
            if (CKantenPosition* pPosition = positionen.GetAt(i))
                pPosition->SetKante(pKante);
    }
}

void CKanPosBuffer::BindeNeu()
{
    // Dropped: knots not reached keep their positions where they were; the computation goes on.
    SwallowExceptions(
        [&]
        {
            // Searches the plane object recorded in the knot, so it finds an edge only if that
            // same object carries it.
            Binde(
                [](const CKanPosKnoten& knoten) -> CTraegerKante* {
                    return knoten.m_pFlaeche
                               ? KanteZwischen(*knoten.m_pFlaeche, knoten.m_Anfang, knoten.m_Ende)
                               : nullptr;
                });
        });
}

void CKanPosBuffer::BindeNeuImTraegerKoerper(const CTraegerMultiPlane& koerper)
{
    const CTraegerMultiPlane* pKoerper = &koerper;
    // Dropped: knots not reached keep their positions where they were; the computation goes on.
    SwallowExceptions(
        [&]
        {
            // The recorded plane is ignored here, which suits planes replaced by new objects.
            // Where two planes have a matching edge, the one with the lower number wins.
            Binde(
                [pKoerper](const CKanPosKnoten& knoten) -> CTraegerKante*
                {
                    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
                        if (const CFlaeche* pFlaeche = pKoerper->GetFlaeche(i))
                            if (CTraegerKante* pKante =
                                    KanteZwischen(*pFlaeche, knoten.m_Anfang, knoten.m_Ende))
                                return pKante;
                    return nullptr;
                });
        });
}

void EntfernePosition(CBasePosition* pPosition)
{
    if (!pPosition)
        return;
    // The members are let go before the position leaves the store; a position not in the store
    // only loses its list.
    pPosition->LoescheHolzListe();
    if (pPosition->IsInDataBase())
        pPosition->RemoveFromDataBase();
}
