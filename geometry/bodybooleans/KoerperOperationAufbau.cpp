// The result body: side pieces of the slabs, caps at the event heights, the optional merging of
// coplanar faces, and the body built from them with every corner shared, so that it is closed.
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/bodybooleans/Schicht.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
const CPunkt s_z(0.0, 0.0, 1.0);

bool Gleich(const CPunkt& a, const CPunkt& b)
{
    // Compares squared distances, which is why the bound is GeoEps2 and no root is needed.
    return a.AbstandQuadrat(b) < GeoEps2();
}

// Consecutive corners closer than the tolerance become one.
void Bereinigen(Polygon& p)
{
    Polygon q;
    // Each corner is compared with the last one kept, not with its direct predecessor, so a run of
    // tiny steps cannot carry the loop along unnoticed.
    for (const CPunkt& e : p)
        if (q.empty() || !Gleich(q.back(), e))
            q.push_back(e);
    // The loop is closed without repeating its first corner, so the end is checked against the
    // start too. One or two corners may remain; HatFlaeche then rejects the loop.
    while (q.size() > 1 && Gleich(q.front(), q.back()))
        q.pop_back();
    p.swap(q);
}

CPunkt NewellNormale(const Polygon& p)
{
    // Sums over all edges, so collinear corners do no harm and the loop need not be convex. The
    // vector points to the side from which the loop runs counter-clockwise and is twice the area
    // long: the unit square (0,0), (1,0), (1,1), (0,1) gives (0,0,2).
    CPunkt n(0.0, 0.0, 0.0);
    for (size_t i = 0; i < p.size(); ++i)
    {
        const CPunkt& a = p[i];
        const CPunkt& b = p[(i + 1) % p.size()];
        n = n + CPunkt((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    return n;
}

bool HatFlaeche(const Polygon& p)
{
    // The length compared is twice the enclosed area; loops collapsed to a point or a line fail
    // here.
    return p.size() > 2 && NewellNormale(p).Betrag() > GeoEps2();
}

void Anhaengen(FlaechenListe& liste, const FlaechenListe& dazu)
{
    // Keeps the order of first appearance and enters each face once, also when several merged
    // pieces share a source.
    for (CFlaeche* f : dazu)
        if (std::find(liste.begin(), liste.end(), f) == liste.end())
            liste.push_back(f);
}

// A piece of a source face between two heights, the quad A0 B0 B1 A1 (bottom edge A0→B0).
struct Stueck
{
    // May be null; such a piece still becomes a face but brings no source.
    CFlaeche* pFlaeche;
    CPunkt a0, b0, a1, b1;
    // Directions of the two side lines, kept so that Setzt can tell whether a piece above runs on
    // without a bend.
    CPunkt va, vb;
};

// The corners of a piece over one slab; a piece whose side lines cross inside the slab becomes a
// triangle with the crossing at its nearer end.
Stueck BaueStueck(const SchichtEcke& a, const SchichtEcke& b, double zUnten, double zOben)
{
    Stueck s{a.pFlaeche,         a.linie.Bei(zUnten), b.linie.Bei(zUnten),
             a.linie.Bei(zOben), b.linie.Bei(zOben),  a.linie.v,
             b.linie.v};
    CPunkt d = b.linie.p - a.linie.p;
    d.Normiere();
    // Signed lengths of the bottom and top edge, measured along the direction from line a to line
    // b. Opposite signs mean the side lines have changed places on the way up.
    const double lUnten = (s.b0 - s.a0).Skalarprodukt(d), lOben = (s.b1 - s.a1).Skalarprodukt(d);
    if (lUnten * lOben < 0.0)
    {
        // The length changes linearly with height, so its zero is found by proportion. Between
        // heights 0 and 4, with lengths 1 below and -3 above, t is 4 * 1 / 4 = 1. That is nearer
        // the bottom, so a0 and b0 both move to the crossing and a triangle is left.
        const double t = zUnten + (zOben - zUnten) * lUnten / (lUnten - lOben);
        const CPunkt kreuz = a.linie.Bei(t);
        if (t - zUnten <= zOben - t)
            s.a0 = s.b0 = kreuz;
        else
            s.a1 = s.b1 = kreuz;
    }
    return s;
}

// A piece continues the one below when it stands on its top edge and its sides run on.
bool Setzt(const Stueck& unten, const Stueck& oben)
{
    // Both ends of the shared edge must coincide and both side directions must agree, otherwise
    // the joined quad would have a bend. A piece that ends in a tip has no top edge to stand on
    // and is not continued.
    return unten.pFlaeche == oben.pFlaeche && Gleich(unten.a1, oben.a0) && Gleich(unten.b1, oben.b0) &&
           !Gleich(unten.a1, unten.b1) && Gleich(unten.va, oben.va) && Gleich(unten.vb, oben.vb);
}

// Loops of a planar result as point polygons: the outer loop along the normal, holes against it.
void AlsPolygone(const KantenFlaechenArray& ergebnis, const CPunkt& normale,
                 std::vector<std::vector<Polygon>>& out)
{
    for (int i = 0; i < ergebnis.GetSize(); ++i)
    {
        const KantenFlaeche& kf = *ergebnis.GetAt(i);
        std::vector<Polygon> schleifen;
        for (int l = 0; l < kf.GetSize(); ++l)
        {
            Polygon p;
            for (int k = 0; k < kf.GetAt(l)->GetSize(); ++k)
                p.push_back(CPunkt(*kf.GetAt(l)->GetAt(k)->GetAnfangsPunkt()));
            Bereinigen(p);
            // Loop 0 is the outer one. Without area it takes the whole face with it, holes
            // included, whereas a hole without area is merely left out.
            if (!HatFlaeche(p))
            {
                if (l == 0)
                    break;
                continue;
            }
            // True when the loop runs the wrong way: an outer loop against the normal or a hole
            // along it. Later steps read a face's direction from its corner order, so it is fixed
            // here.
            if ((NewellNormale(p).Skalarprodukt(normale) > 0.0) != (l == 0))
                std::reverse(p.begin(), p.end());
            schleifen.push_back(std::move(p));
        }
        if (!schleifen.empty())
            out.push_back(std::move(schleifen));
    }
}

// A stand-alone area of the loops (outer loop first); null when the outer loop has no area.
CRefPointer<CFlaeche> AlsFlaeche(const std::vector<Polygon>& schleifen)
{
    const CRefPointer<CFlaeche> flaeche(new CFlaeche);
    for (size_t l = 0; l < schleifen.size(); ++l)
    {
        CRefObjectArray<CObjPunkt> punkte(1);
        for (const CPunkt& p : schleifen[l])
            punkte.Add(flaeche->GetGeoSet()->InsertPunkt(p));
        // Only the outer loop decides whether there is an area at all; the holes are added to it
        // afterwards.
        if (l == 0 && !flaeche->SetPunkte(punkte))
            return CRefPointer<CFlaeche>();
        if (l > 0)
            flaeche->AddLochAusPunkten(punkte);
    }
    return flaeche;
}

// The cross-section faces of a slab at height z as stand-alone areas.
CRefObjectArray<CFlaeche> Querschnitt(const std::vector<SchichtFlaeche>& flaechen, double z)
{
    CRefObjectArray<CFlaeche> ergebnis(1);
    for (const SchichtFlaeche& f : flaechen)
    {
        std::vector<Polygon> schleifen;
        // The slab's side lines are evaluated at one of its end heights, where a loop may have
        // shrunk. The section of a pyramid is a point at its apex, so it has no area there and
        // yields no cross-section.
        for (Polygon& p : SchleifenBei(f, z))
        {
            Bereinigen(p);
            if (HatFlaeche(p))
                schleifen.push_back(std::move(p));
            else if (schleifen.empty())
                break;
        }
        if (!schleifen.empty())
            if (const CRefPointer<CFlaeche> flaeche = AlsFlaeche(schleifen); flaeche != nullptr)
                ergebnis.Add(flaeche);
    }
    return ergebnis;
}

// The loops of the areas as polygons, outer loops along the normal.
std::vector<std::vector<Polygon>> Polygone(const CRefObjectArray<CFlaeche>& flaechen, const CPunkt& normale)
{
    std::vector<std::vector<Polygon>> out;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        const CFlaeche& f = *flaechen.GetAt(i);
        std::vector<Polygon> schleifen;
        for (int k = 1; k <= f.GetAnzahlKurven(); ++k)
        {
            Polygon p;
            for (int j = 1; j <= f.GetKurve(k)->GetAnzahlKanten(); ++j)
                p.push_back(CPunkt(*f.GetKurve(k)->GetKante(j, FALSE)->GetAnfangsPunkt()));
            // Curve 1 is the outer loop and the others are holes; the corner order is adjusted to
            // the requested normal as in AlsPolygone.
            if ((NewellNormale(p).Skalarprodukt(normale) > 0.0) != (k == 1))
                std::reverse(p.begin(), p.end());
            schleifen.push_back(std::move(p));
        }
        out.push_back(std::move(schleifen));
    }
    return out;
}

// The part of a that lies outside b, with its outer loops along the normal.
std::vector<std::vector<Polygon>> Rest(CRefObjectArray<CFlaeche>& a, CRefObjectArray<CFlaeche>& b, double z,
                                       const CPunkt& normale)
{
    // With a empty this gives nothing, with b empty all of a, and the planar boolean is not needed
    // in either case.
    if (a.GetSize() == 0 || b.GetSize() == 0)
        return Polygone(a, normale);
    std::vector<std::vector<Polygon>> out;
    KantenFlaechenArray ergebnis;
    const CEbene ebene(s_z, z);
    if (FlaechenDifferenz(ergebnis, &a, nullptr, &b, nullptr, &ebene, nullptr))
        AlsPolygone(ergebnis, normale, out);
    return out;
}

// Shared corners of the result: one per place within the tolerance.
class EckenPool
{
public:
    // The first corner within the tolerance wins and corners are never removed, so an index stays
    // valid for the life of the pool.
    size_t Index(const CPunkt& p)
    {
        for (size_t i = 0; i < m_punkte.size(); ++i)
            if (Gleich(m_punkte[i], p))
                return i;
        m_punkte.push_back(p);
        return m_punkte.size() - 1;
    }
    const CPunkt& operator[](size_t i) const { return m_punkte[i]; }
    size_t GetSize() const { return m_punkte.size(); }

    // The loop with every corner of the pool that lies inside one of its edges put in, so that a
    // neighbouring face that has a corner there shares the edge pieces on both sides of it.
    std::vector<size_t> MitZwischenecken(const std::vector<size_t>& schleife) const
    {
        // The pool must already hold the corners of all faces; one added later would be missing
        // from loops treated before it.
        std::vector<size_t> out;
        for (size_t i = 0; i < schleife.size(); ++i)
        {
            const size_t a = schleife[i], b = schleife[(i + 1) % schleife.size()];
            out.push_back(a);
            const CPunkt d = m_punkte[b] - m_punkte[a];
            const double dd = d.BetragQuadrat();
            std::vector<std::pair<double, size_t>> innen;
            for (size_t k = 0; k < m_punkte.size(); ++k)
            {
                if (k == a || k == b)
                    continue;
                // Position of corner k along the edge, 0 at a and 1 at b. For an edge from (0,0,0)
                // to (4,0,0) the corner (1,0,0) gives 4 / 16 = 0.25 and is put in. Neighbouring
                // corners of the loop must differ, since dd is the divisor.
                const double t = (m_punkte[k] - m_punkte[a]).Skalarprodukt(d) / dd;
                if (t > 0.0 && t < 1.0 && (m_punkte[a] + t * d).AbstandQuadrat(m_punkte[k]) < GeoEps2())
                    innen.emplace_back(t, k);
            }
            // Sorted by position, so the inserted corners follow the edge from a to b instead of
            // the order in which they entered the pool.
            std::sort(innen.begin(), innen.end());
            for (const auto& [t, k] : innen)
                out.push_back(k);
        }
        return out;
    }

private:
    std::vector<CPunkt> m_punkte;
};
} // namespace

void CKoerperOperation::ErzeugeSeitenflaechen(std::vector<PolygonFlaeche>& flaechen) const
{
    // Works upwards slab by slab. offen holds the pieces that reach the current height and may
    // still grow, fertig those that nothing can continue any more.
    std::vector<Stueck> fertig, offen;
    for (size_t s = 0; s < m_schichten.size(); ++s)
    {
        const double zUnten = m_hoehen[s], zOben = m_hoehen[s + 1];
        std::vector<Stueck> neu;
        for (const SchichtFlaeche& flaeche : m_schichten[s].flaechen)
            for (const SchichtSchleife& schleife : flaeche)
                for (size_t i = 0; i < schleife.size(); ++i)
                {
                    Stueck stueck =
                        BaueStueck(schleife[i], schleife[(i + 1) % schleife.size()], zUnten, zOben);
                    const auto unten = std::find_if(offen.begin(), offen.end(),
                                                    [&](const Stueck& u) { return Setzt(u, stueck); });
                    if (unten != offen.end())
                    {
                        // Only the bottom corners are taken over, so the new piece stretches down
                        // to where the lower one began. A wall through heights 0, 2 and 5 becomes
                        // one quad from 0 to 5 instead of two.
                        stueck.a0 = unten->a0;
                        stueck.b0 = unten->b0;
                        // Taken out so that no second piece can stand on the same edge, and so
                        // that what is left in offen is exactly what was not continued.
                        offen.erase(unten);
                    }
                    neu.push_back(stueck);
                }
        // The next slab starts at a higher level, so pieces not continued by now are finished.
        fertig.insert(fertig.end(), offen.begin(), offen.end());
        offen.swap(neu);
    }
    fertig.insert(fertig.end(), offen.begin(), offen.end());
    for (const Stueck& s : fertig)
    {
        // For a triangle two neighbouring corners coincide, and Bereinigen reduces them to one.
        Polygon p{s.a0, s.b0, s.b1, s.a1};
        Bereinigen(p);
        if (!HatFlaeche(p))
            continue;
        PolygonFlaeche f{{std::move(p)}, {}};
        if (s.pFlaeche != nullptr)
            f.quellen.push_back(s.pFlaeche);
        flaechen.push_back(std::move(f));
    }
}

FlaechenListe CKoerperOperation::FlaechenInEbene(const CEbene& ebene) const
{
    // Searches the sets as pruning left them; faces without a plane are passed over.
    FlaechenListe liste;
    for (const auto& set : m_sets)
        for (int i = set->m_nBase; i <= set->GetUpperBound(); ++i)
        {
            const CMultiPlane& koerper = *set->GetAt(i);
            for (int f = 1; f <= koerper.GetAnzahlFlaechen(); ++f)
                if (const CEbene* e = koerper.GetFlaeche(f)->GetEbene();
                    e != nullptr && e->IsIdentisch(ebene))
                    liste.push_back(koerper.GetFlaeche(f));
        }
    return liste;
}

void CKoerperOperation::ErzeugeDeckflaechen(std::vector<PolygonFlaeche>& flaechen) const
{
    const CPunkt oben(0.0, 0.0, 1.0), unten(0.0, 0.0, -1.0);
    for (size_t j = 0; j < m_hoehen.size(); ++j)
    {
        // A cap is needed where material lies on just one side of the height. If a 2 by 2 section
        // below meets a centred 1 by 1 section above, the upward cap is the square with a hole and
        // no downward cap arises.
        const double z = m_hoehen[j];
        CRefObjectArray<CFlaeche> darunter(1), darueber(1);
        // There is one more height than slabs. With heights 0, 2 and 5 the lowest has only slab 0
        // above it, the highest only slab 1 below it, and the height 2 has both.
        if (j > 0 && j - 1 < m_schichten.size())
            darunter = Querschnitt(m_schichten[j - 1].flaechen, z);
        if (j < m_schichten.size())
            darueber = Querschnitt(m_schichten[j].flaechen, z);
        if (darunter.GetSize() == 0 && darueber.GetSize() == 0)
            continue;
        // All caps at this height share the same sources: every input face in the plane, whether
        // or not it lies under the particular cap.
        const FlaechenListe quellen = FlaechenInEbene(CEbene(oben, z));
        for (auto& schleifen : Rest(darunter, darueber, z, oben))
            flaechen.push_back({std::move(schleifen), quellen});
        for (auto& schleifen : Rest(darueber, darunter, z, unten))
            flaechen.push_back({std::move(schleifen), quellen});
    }
}

void CKoerperOperation::VereinigeKoplanareFlaechen(std::vector<PolygonFlaeche>& flaechen) const
{
    std::vector<PolygonFlaeche> ergebnis;
    std::vector<bool> erledigt(flaechen.size(), false);
    for (size_t n = 0; n < flaechen.size(); ++n)
    {
        if (erledigt[n])
            continue;
        // The first face of a group sets the reference direction for all its members.
        CPunkt normale = NewellNormale(flaechen[n].schleifen.front());
        normale.Normiere();
        const CEbene ebene(flaechen[n].schleifen.front().front(), normale);
        std::vector<size_t> gruppe{n};
        // The search starts behind n, so entries already moved into ergebnis are not read again.
        for (size_t m = n + 1; m < flaechen.size(); ++m)
        {
            CPunkt nm = NewellNormale(flaechen[m].schleifen.front());
            nm.Normiere();
            if (!erledigt[m] && ebene.IsIdentisch(CEbene(flaechen[m].schleifen.front().front(), nm)))
                gruppe.push_back(m);
        }
        if (gruppe.size() < 2)
        {
            ergebnis.push_back(std::move(flaechen[n]));
            continue;
        }
        // Faces along the plane's normal are united; faces against it are taken away from them.
        CRefObjectArray<CFlaeche> mit(1), gegen(1);
        // Leads from an edge handed to the planar boolean back to the face it came from, so that
        // the merged areas can be given their sources.
        std::map<const CObjKante*, size_t> kantenFlaeche;
        bool bGebaut = true;
        for (size_t g : gruppe)
        {
            const CRefPointer<CFlaeche> f = AlsFlaeche(flaechen[g].schleifen);
            if (f == nullptr)
            {
                bGebaut = false;
                break;
            }
            for (int k = 1; k <= f->GetAnzahlKurven(); ++k)
                for (int j = 1; j <= f->GetKurve(k)->GetAnzahlKanten(); ++j)
                    kantenFlaeche[f->GetKurve(k)->GetKante(j, TRUE)] = g;
            (NewellNormale(flaechen[g].schleifen.front()).Skalarprodukt(normale) > 0.0 ? mit : gegen).Add(f);
        }
        KantenFlaechenArray vereinigt;
        if (!bGebaut || !FlaechenDifferenz(vereinigt, &mit, nullptr, gegen.GetSize() ? &gegen : nullptr,
                                           nullptr, &ebene, nullptr))
        {
            // Faces that cannot be merged stay as they are.
            ergebnis.push_back(std::move(flaechen[n]));
            // Only this face is passed on. The others of the group are not marked as done and get
            // their own attempt when their turn comes.
            continue;
        }
        for (size_t g : gruppe)
            erledigt[g] = true;
        for (int i = 0; i < vereinigt.GetSize(); ++i)
        {
            std::vector<std::vector<Polygon>> polygone;
            KantenFlaechenArray eine;
            // Converted one area at a time, so that the polygon belongs to the area whose edges
            // are searched for sources below.
            eine.Add(*vereinigt.GetAt(i));
            AlsPolygone(eine, normale, polygone);
            if (polygone.empty())
                continue;
            PolygonFlaeche neu{std::move(polygone.front()), {}};
            const KantenFlaeche& kf = *vereinigt.GetAt(i);
            for (int l = 0; l < kf.GetSize(); ++l)
                for (int k = 0; k < kf.GetAt(l)->GetSize(); ++k)
                    for (const CObjKante* q : kf.GetAt(l)->GetAt(k)->GetQuellKanten())
                        if (auto it = kantenFlaeche.find(q); it != kantenFlaeche.end())
                            Anhaengen(neu.quellen, flaechen[it->second].quellen);
            ergebnis.push_back(std::move(neu));
        }
    }
    flaechen.swap(ergebnis);
}

void CKoerperOperation::BaueKoerper(CMultiPlane& koerper, const std::vector<PolygonFlaeche>& flaechen)
{
    // The first pass collects the corners of all faces, the second builds the faces.
    // MitZwischenecken needs the complete pool, so the two cannot be joined.
    EckenPool pool;
    std::vector<std::vector<std::vector<size_t>>> indizes;
    for (const PolygonFlaeche& f : flaechen)
    {
        std::vector<std::vector<size_t>> schleifen;
        for (const Polygon& p : f.schleifen)
        {
            std::vector<size_t> s;
            // Corners that were distinct in the polygon can fall on the same pool entry, so
            // repeats are removed again, this time by index.
            for (const CPunkt& e : p)
                if (const size_t i = pool.Index(e); s.empty() || s.back() != i)
                    s.push_back(i);
            while (s.size() > 1 && s.front() == s.back())
                s.pop_back();
            schleifen.push_back(std::move(s));
        }
        indizes.push_back(std::move(schleifen));
    }
    std::vector<CObjPunkt*> ecken(pool.GetSize(), nullptr);
    const auto ecke = [&](size_t i)
    {
        // Points are created on first use, one per pool index. Faces that meet at a corner
        // therefore get the same point object, and corners of dropped loops leave none behind.
        if (ecken[i] == nullptr)
            ecken[i] = koerper.GetGeoSet()->InsertPunkt(pool[i]);
        return ecken[i];
    };
    for (size_t n = 0; n < flaechen.size(); ++n)
    {
        CFlaeche* pFlaeche = nullptr;
        for (size_t l = 0; l < indizes[n].size(); ++l)
        {
            // Sharing corners may leave a loop with fewer than three. An outer loop like that
            // drops the face, a hole is skipped.
            if (indizes[n][l].size() < 3)
            {
                if (l == 0)
                    break;
                continue;
            }
            CRefObjectArray<CObjPunkt> punkte(1);
            // A wall from height 0 to 5 beside a piece with a corner at 2 gets that corner as
            // well, so both sides have the edges 0 to 2 and 2 to 5 in common.
            for (size_t i : pool.MitZwischenecken(indizes[n][l]))
                punkte.Add(ecke(i));
            if (l == 0)
                pFlaeche = koerper.AddFlaecheAusPunkten(punkte, TRUE);
            else
                pFlaeche->AddLochAusPunkten(punkte);
            // Without a face from the outer loop there is nothing to add holes to, and no sources
            // are entered.
            if (pFlaeche == nullptr)
                break;
        }
        if (pFlaeche != nullptr)
            m_dictFlaechenZuordnung.Eintragen(pFlaeche, flaechen[n].quellen);
    }
}

void CKoerperOperation::Abschliessen(CMultiPlane* pKoerper)
{
    // Closes what the building left open; faces it adds lie in no input face.
    pKoerper->IsGeschlossen();
    // Runs after closing so that the added faces are covered too; GetErgebnis and GetSchnittmenge
    // assert that every result face has a list.
    for (int f = 1; f <= pKoerper->GetAnzahlFlaechen(); ++f)
        m_dictFlaechenZuordnung.Eintragen(pKoerper->GetFlaeche(f), {});
    m_ergebnis.Add(pKoerper);
}
