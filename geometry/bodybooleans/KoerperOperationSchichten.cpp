// The slab sweep: event heights, the cut of every face in the middle of every slab, and the planar
// boolean of each slab's segments into cross-section loops that know their faces.
#include "core/ScopedInstall.h"
#include "core/SwallowExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/bodybooleans/Schicht.h"
#include "geometry/booleans/ErgebnisAufbau.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/booleans/MultiKistenParam.h"
#include "geometry/booleans/RandKanten.h"
#include "geometry/booleans/StreifenZerlegung.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>

namespace
{
const CPunkt s_z(0.0, 0.0, 1.0);

// The one hook of the process sits in a function-local static, built on first use; the reference
// serves both to set it and to call it.
std::function<void(int, int)>& VersuchsHaken()
{
    static std::function<void(int, int)> haken;
    return haken;
}

// Also true for a face without a valid plane. Callers leave out every face this accepts, which is
// why they may use GetEbene() afterwards without a null test.
bool IsHorizontal(const CFlaeche& f)
{
    const CEbene* pEbene = f.GetEbene();
    return pEbene == nullptr || !pEbene->IsValid() || IsZero(std::fabs(pEbene->GetNormale().z) - 1.0);
}

// Calls fn with copies of the start and end point of each edge; curves and edges count from 1.
// Callers that need only the vertices of closed outlines read just the first point.
template <class F> void FuerJedeKante(const CFlaeche& f, F fn)
{
    for (int k = 1; k <= f.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = f.GetKurve(k);
        for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
            if (const CObjKante* e = pKurve->GetKante(j, FALSE);
                e != nullptr && e->GetAnfangsPunkt() != nullptr)
                fn(CPunkt(*e->GetAnfangsPunkt()), CPunkt(*e->GetEndPunkt()));
    }
}

// Where the segments a–b and c–d of one plane meet; false when they do not.
bool SegmentSchnitt(const CPunkt& a, const CPunkt& b, const CPunkt& c, const CPunkt& d, CPunkt& out)
{
    // Solves for the nearest points of the two lines, a + s·u and c + t·v. For (0,0,0)–(2,0,0) and
    // (1,-1,0)–(1,1,0), nenner is 16 and s = t = 0.5, so out is (1,0,0).
    const CPunkt u = b - a, v = d - c, w = a - c;
    const double uu = u.Skalarprodukt(u), uv = u.Skalarprodukt(v), vv = v.Skalarprodukt(v);
    const double uw = u.Skalarprodukt(w), vw = v.Skalarprodukt(w);
    const double nenner = uu * vv - uv * uv;
    // nenner is uu·vv times the squared sine of the angle, so the test does not depend on the
    // lengths. It also stops a segment of no length, where both sides are 0, before the division.
    if (nenner <= GeoEps2() * uu * vv)
        return false;
    const double s = (uv * vw - vv * uw) / nenner, t = (uu * vw - uv * uw) / nenner;
    // The ends belong to the segments, so a touch at an end point counts as a meeting.
    if (s < 0.0 || s > 1.0 || t < 0.0 || t > 1.0)
        return false;
    // The nearest points of two lines need not coincide in space; only when they do within the
    // tolerance is this a meeting. out is written even when the answer is false.
    out = a + s * u;
    return out.AbstandQuadrat(c + t * v) < GeoEps2();
}

// The pieces of the face at height h, each running with the face's material on its left seen from
// above, with the input edges that give its ends.
std::vector<SchichtSegment> SchneideFlaeche(CFlaeche& f, double h, int nKoerper)
{
    std::vector<SchichtSegment> segmente;
    if (IsHorizontal(f))
        return segmente;
    // The horizontal direction within the face. A normal (1,0,0) gives (0,1,0), whose left side is
    // -x, the side behind the face. Horizontal faces are gone by now, so it has a length to
    // normalise.
    CPunkt d = s_z.Kreuzprodukt(f.GetEbene()->GetNormale());
    d.Normiere();
    std::vector<Ecklinie> punkte;
    FuerJedeKante(f,
                  [&](const CPunkt& s, const CPunkt& e)
                  {
                      // Strict on both sides: an edge that only touches h gives no point, and a
                      // horizontal edge never reaches the division by e.z - s.z.
                      if ((s.z < h && h < e.z) || (e.z < h && h < s.z))
                      {
                          // v is scaled to a rise of 1. The edge (0,0,0)–(2,0,4) cut at h = 1 has
                          // v = (0.5,0,1) and the point (0.5,0,1).
                          const CPunkt v = (1.0 / (e.z - s.z)) * (e - s);
                          punkte.push_back({s + (h - s.z) * v, v, h});
                      }
                  });
    // Along d the crossings of a closed outline alternate between entering and leaving the face,
    // so after sorting the points 0–1, 2–3 and so on bound its pieces. A concave face or one with
    // holes gives several.
    std::sort(punkte.begin(), punkte.end(),
              [&d](const Ecklinie& a, const Ecklinie& b)
              { return a.p.Skalarprodukt(d) < b.p.Skalarprodukt(d); });
    // Written as i + 1 < size so that an empty list does not underflow and an odd last point stays
    // without a segment.
    for (size_t i = 0; i + 1 < punkte.size(); i += 2)
    {
        const CPunktRef a(new CObjPunkt(punkte[i].p));
        const CPunktRef b(new CObjPunkt(punkte[i + 1].p));
        // The edge keeps the face as its origin; the way from the planar result back to the input
        // faces runs through it.
        CRefPointer<CInfoKante> kante(new CInfoKante(a, b, &f));
        kante->SetKoerperIndex(nKoerper);
        segmente.push_back({kante, punkte[i], punkte[i + 1]});
    }
    return segmente;
}

// The line through p along which the planes of f and g meet, when it rises.
std::optional<Ecklinie> Schnittlinie(const CPunkt& p, double h, const CFlaeche* f, const CFlaeche* g)
{
    // Without both planes there is no meeting line; EckeBestimmen passes null for an edge with no
    // known face.
    if (f == nullptr || g == nullptr || f->GetEbene() == nullptr || g->GetEbene() == nullptr)
        return std::nullopt;
    const CPunkt d = f->GetEbene()->GetNormale().Kreuzprodukt(g->GetEbene()->GetNormale());
    // A cross product with almost no z comes from parallel planes or from a meeting line that runs
    // level. Neither can carry a corner through the slab, and the division below would blow up.
    if (std::fabs(d.z) <= GeoEps() * std::max(1.0, d.Betrag()))
        return std::nullopt;
    // Dividing by d.z gives the same unit rise as the cut edges have. Normals (1,0,0) and
    // (0,1,0.5) give d = (0,-0.5,1), so y falls by 0.5 per unit of height.
    return Ecklinie{p, (1.0 / d.z) * d, h};
}

// The slab's segments, each findable by its edge, in the order of their sets.
struct SegmentIndex
{
    // Both members point into the caller's segment lists, so those vectors must not grow or move
    // while the index is in use.
    std::unordered_map<const CObjKante*, const SchichtSegment*> nachKante;
    std::vector<const SchichtSegment*> alle;
};

// Measures the distance to the nearest point of the segment, ends included; a segment shorter than
// the tolerance holds no point.
bool LiegtAufSegment(const CPunkt& p, const SchichtSegment& seg)
{
    const CPunkt a(*seg.kante->GetAnfangsPunkt()), b(*seg.kante->GetEndPunkt());
    const CPunkt d = b - a;
    const double dd = d.BetragQuadrat();
    if (dd < GeoEps2())
        return false;
    // Clamping to 0..1 keeps the nearest point within the segment, so a point beyond an end is
    // measured against that end.
    const double t = std::clamp((p - a).Skalarprodukt(d) / dd, 0.0, 1.0);
    return (a + t * d).AbstandQuadrat(p) < GeoEps2();
}

// The line of a corner: the input edge whose cut gave it, else the meeting line of its two faces.
// Where one face runs on through the corner (the planar boolean split its edge where the boundary
// of another body touches it), that body's face through the corner gives the line.
Ecklinie EckeBestimmen(const CPunkt& p, double h, const std::vector<CObjKante*>& quellen,
                       const std::vector<CObjKante*>& vorherQuellen, const SegmentIndex& index,
                       const CFlaeche* pVorher, const CFlaeche* pFlaeche)
{
    // The corner's own edge is asked before the one that arrives there. The planar boolean may
    // have cut a source edge short, so an end of the segment counts only if it lies at p.
    for (const auto* pListe : {&quellen, &vorherQuellen})
        for (const CObjKante* q : *pListe)
            if (auto it = index.nachKante.find(q); it != index.nachKante.end())
            {
                if (it->second->anfang.p.AbstandQuadrat(p) < GeoEps2())
                    return it->second->anfang;
                if (it->second->ende.p.AbstandQuadrat(p) < GeoEps2())
                    return it->second->ende;
            }
    if (const auto linie = Schnittlinie(p, h, pVorher, pFlaeche))
        return *linie;
    // Reached when the two faces give no rising line, for instance because both edges lie in the
    // same plane. Segments of that same plane drop out again in Schnittlinie.
    const CFlaeche* pHier = pFlaeche != nullptr ? pFlaeche : pVorher;
    for (const SchichtSegment* seg : index.alle)
        if (LiegtAufSegment(p, *seg))
            if (const auto linie = Schnittlinie(p, h, pHier, seg->kante->GetUrsprung()))
                return *linie;
    return Ecklinie{p, CPunkt(0.0, 0.0, 0.0), h};
}

// One loop of the planar result as corners, run the given way round (anticlockwise when bAussen).
SchichtSchleife SchleifeUebernehmen(const KantenArray& kurve, double h, const SegmentIndex& index,
                                    bool bAussen)
{
    // An edge of the loop with the corner it starts from, the input edges behind it and their
    // faces.
    struct Kante
    {
        CPunkt a;
        std::vector<CObjKante*> quellen;
        FlaechenListe flaechen;
    };
    std::vector<Kante> kanten;
    for (int k = 0; k < kurve.GetSize(); ++k)
    {
        const CSchnittKante& s = *kurve.GetAt(k);
        Kante kante{CPunkt(*s.GetAnfangsPunkt()), s.GetQuellKanten(), {}};
        // Gathers the faces of all source edges, each once and in order of appearance. The first
        // one later becomes the face of the corner, so the order matters.
        for (CObjKante* q : kante.quellen)
            if (const auto* pInfo = KindCast<const CInfoKante>(q))
                for (int i = pInfo->GetFlaechen().m_nBase; i <= pInfo->GetFlaechen().GetUpperBound(); ++i)
                    if (CFlaeche* f = pInfo->GetFlaechen().GetAt(i);
                        std::find(kante.flaechen.begin(), kante.flaechen.end(), f) == kante.flaechen.end())
                        kante.flaechen.push_back(f);
        kanten.push_back(std::move(kante));
    }
    Polygon polygon;
    for (const Kante& k : kanten)
        polygon.push_back(k.a);
    // The area is positive for an anticlockwise loop; the loop is turned when its sense differs
    // from the one asked for.
    if ((FlaechenInhaltXY(polygon) > 0.0) != bAussen)
    {
        // Each edge runs backwards: its start is the next edge's start.
        std::vector<Kante> gedreht;
        for (size_t i = kanten.size(); i-- > 0;)
        {
            // For corners A, B, C with edges AB, BC, CA this yields A, C, B: edge CA now starts at
            // A, BC at C and AB at B. Each edge keeps its own sources and faces; only the start
            // changes.
            Kante k = kanten[i];
            k.a = kanten[(i + 1) % kanten.size()].a;
            gedreht.push_back(std::move(k));
        }
        kanten.swap(gedreht);
    }
    SchichtSchleife schleife;
    const size_t n = kanten.size();
    for (size_t i = 0; i < n; ++i)
    {
        // Corner i lies between edge i - 1 and edge i. Adding n first keeps the unsigned index
        // from underflowing: with three edges, corner 0 has edge 2 before it.
        const Kante& vorher = kanten[(i + n - 1) % n];
        CFlaeche* pFlaeche = kanten[i].flaechen.empty() ? nullptr : kanten[i].flaechen.front();
        CFlaeche* pVorher = vorher.flaechen.empty() ? nullptr : vorher.flaechen.front();
        schleife.push_back(
            {EckeBestimmen(kanten[i].a, h, kanten[i].quellen, vorher.quellen, index, pVorher, pFlaeche),
             pFlaeche, kanten[i].flaechen});
    }
    return schleife;
}

// Fills the block for one attempt: the plane at h, the maps with the current extra rotation, and
// the edges of the four sets. It is called anew after each reset.
void SchichtVorbereiten(MultiKistenParam& block, const std::vector<SchichtSegment>* (&listen)[4], double h)
{
    block.m_ebene = CEbene(s_z, h);
    block.m_systemAbbildung.Zuweisen(block.m_zusatzDrehung);
    block.m_projektion.Zuweisen(block.m_zusatzDrehung);
    block.m_dEbenenHoehe = h;
    const double dEps = GeoEps();
    for (int s = 0; s < MultiKistenParam::AnzahlSets; ++s)
    {
        // Subtracted sets, and Y in a difference, run the other way round.
        const bool bUmdrehen =
            block.m_nArt == MultiKistenParam::Differenz ? (s == 1 || s == 2) : (s == 1 || s == 3);
        block.m_nFlaechen[s] = 0;
        for (const SchichtSegment& seg : *listen[s])
        {
            CPunkt a = block.m_projektion.GetBild(*seg.kante->GetAnfangsPunkt());
            CPunkt b = block.m_projektion.GetBild(*seg.kante->GetEndPunkt());
            // Swapping the ends turns the edge round, and with it the side on which its material
            // lies.
            if (bUmdrehen)
                std::swap(a, b);
            const int nKoerper = seg.kante->GetKoerperIndex();
            CSchnittKante2D& kante = block.m_kanten[s].emplace_back(a, b, s, nKoerper);
            // Upright means that both ends share their x in the turned frame, so the same segment
            // can be upright in one attempt and not in the next.
            kante.SetSenkrecht(std::fabs(a.x - b.x) < dEps);
            kante.SetQuellKante(seg.kante);
            // The highest body number seen, not a count of segments: if only bodies 1 and 3 of a
            // set are cut here, this is 3.
            block.m_nFlaechen[s] = std::max(block.m_nFlaechen[s], nKoerper);
        }
    }
    block.AllokiereKoerperFlags();
}

// Adds 3.5 degrees about the z axis to the rotation so far, so that edges which lay awkwardly in
// the frame get another direction; three calls add 10.5 degrees.
void WeiterDrehen(MultiKistenParam& block)
{
    const CAffineAbbildung drehung(s_z, DegToRad(3.5), nullptr);
    // A copy is needed, because the next step overwrites the rotation that is then chained on.
    const CAffineAbbildung bisher(block.m_zusatzDrehung);
    block.m_zusatzDrehung.Zuweisen(drehung);
    block.m_zusatzDrehung.Verketten(bisher);
}
} // namespace

// The hook gets the slab's index from 0 and the attempt's number from 1. An exception from it
// counts as a failed attempt; an empty function switches it off.
void SetSchichtVersuchsHaken(std::function<void(int, int)> haken)
{
    VersuchsHaken() = std::move(haken);
}

// The sum of cross products round the loop. The unit square run anticlockwise gives 2, run
// clockwise -2; only the sign is needed to tell the sense of a loop.
double FlaechenInhaltXY(const Polygon& p)
{
    double d = 0.0;
    for (size_t i = 0; i < p.size(); ++i)
    {
        const CPunkt& a = p[i];
        const CPunkt& b = p[(i + 1) % p.size()];
        d += a.x * b.y - b.x * a.y;
    }
    return d;
}

// Loops and corners keep their order, so the same index at two heights names the two ends of one
// corner line.
std::vector<Polygon> SchleifenBei(const SchichtFlaeche& flaeche, double z)
{
    std::vector<Polygon> schleifen;
    for (const SchichtSchleife& s : flaeche)
    {
        Polygon p;
        for (const SchichtEcke& e : s)
            p.push_back(e.linie.Bei(z));
        schleifen.push_back(std::move(p));
    }
    return schleifen;
}

// Keeps m_hoehen ascending and free of near duplicates. The height that came first stays, so a
// later one within the tolerance does not shift it.
void CKoerperOperation::HoeheEinfuegen(double z)
{
    // Searching from just below z finds a stored height slightly under z as well; if none is
    // close, the same place is where z belongs.
    const auto it = std::lower_bound(m_hoehen.begin(), m_hoehen.end(), z - GeoEps());
    if (it != m_hoehen.end() && IsZero(*it - z))
        return;
    m_hoehen.insert(it, z);
}

// Adds the heights at which the meeting of two faces makes the cross-section change; dritte holds
// the bodies other than the two that own f and g.
void CKoerperOperation::FlaechenpaarHoehen(CFlaeche& f, CFlaeche& g, const std::vector<CMultiPlane*>& dritte)
{
    if (IsHorizontal(f) || IsHorizontal(g))
        return;
    const CEbene& ef = *f.GetEbene();
    const CEbene& eg = *g.GetEbene();
    // Has to come before the parallel test, since coinciding planes are parallel too and their
    // outlines would go unexamined.
    if (ef.IsIdentisch(eg))
    {
        // Coplanar faces: their outlines cross where the cross-section changes.
        FuerJedeKante(f,
                      [&](const CPunkt& a, const CPunkt& b)
                      {
                          FuerJedeKante(g,
                                        [&](const CPunkt& c, const CPunkt& d)
                                        {
                                            CPunkt p;
                                            if (SegmentSchnitt(a, b, c, d, p))
                                                HoeheEinfuegen(p.z);
                                        });
                      });
        return;
    }
    if (ef.IsParallel(eg))
        return;
    // True when the face has vertices strictly on both sides of the plane. A face that merely
    // touches it fails, and so does one without edges, as the start values show.
    const auto beidseitig = [](const CFlaeche& flaeche, const CEbene& ebene)
    {
        double dMin = DBL_MAX, dMax = -DBL_MAX;
        FuerJedeKante(flaeche,
                      [&](const CPunkt& a, const CPunkt&)
                      {
                          const double d = ebene.Abstand(a);
                          dMin = std::min(dMin, d);
                          dMax = std::max(dMax, d);
                      });
        return dMin < 0.0 && 0.0 < dMax;
    };
    // Both faces must reach through the other's plane before the costlier intersection is worth
    // doing.
    if (!beidseitig(f, eg) || !beidseitig(g, ef))
        return;
    CRefObjectArray<CObjKante> segmente(1);
    f.SchneideFlaeche(g, segmente, 3);
    for (int i = segmente.GetUpperBound(); i >= segmente.m_nBase; --i)
    {
        const CObjKante& s = *segmente.GetAt(i);
        HoeheEinfuegen(s.GetAnfangsPunkt()->z);
        HoeheEinfuegen(s.GetEndPunkt()->z);
        // A level segment is left out: a point where it pierces a third body would have the height
        // just entered.
        if (!IsZero(s.GetAnfangsPunkt()->z - s.GetEndPunkt()->z))
            DurchstossHoehen(s, dritte);
    }
}

void CKoerperOperation::DurchstossHoehen(const CKante& segment, const std::vector<CMultiPlane*>& dritte)
{
    // Where the line along which two bodies meet enters a third one, the cross-section changes too.
    for (const CMultiPlane* pKoerper : dritte)
        for (int h = pKoerper->GetAnzahlFlaechen(); h >= 1; --h)
        {
            CPunkt q;
            if (pKoerper->GetFlaeche(h)->DurchstossPunkt(q, segment, TRUE) == 1)
                HoeheEinfuegen(q.z);
        }
}

// Collects the heights between which the cross-section keeps its structure: first all vertices,
// then the meetings of each pair of bodies. The middles are built last because they need the
// complete list.
void CKoerperOperation::BerechneHoehen()
{
    m_hoehen.clear();
    std::vector<CMultiPlane*> alle;
    for (int s = AnzahlSets; s-- > 0;)
        for (int i = m_sets[s]->GetUpperBound(); i >= m_sets[s]->m_nBase; --i)
        {
            CMultiPlane* pKoerper = m_sets[s]->GetAt(i);
            alle.push_back(pKoerper);
            for (const CObjPunkt* p : SetElemente(pKoerper->GetPunktSet()))
                HoeheEinfuegen(p->z);
        }
    for (size_t a = 0; a < alle.size(); ++a)
        for (size_t i = a + 1; i < alle.size(); ++i)
        {
            // The same body can stand in the list twice; it is not paired with itself. Bodies
            // whose hulls stay apart are spared the loop over all face pairs.
            if (alle[a] == alle[i] || !alle[a]->PruefeHuellUeberschneidung(*alle[i]))
                continue;
            std::vector<CMultiPlane*> dritte;
            std::copy_if(alle.begin(), alle.end(), std::back_inserter(dritte),
                         [&](const CMultiPlane* k) { return k != alle[a] && k != alle[i]; });
            for (int f = 1; f <= alle[a]->GetAnzahlFlaechen(); ++f)
                for (int g = 1; g <= alle[i]->GetAnzahlFlaechen(); ++g)
                {
                    // Caught for each pair, so one that fails does not cost the heights of the
                    // others.
                    try
                    {
                        FlaechenpaarHoehen(*alle[a]->GetFlaeche(f), *alle[i]->GetFlaeche(g), dritte);
                    }
                    catch (...)
                    {
                        // A face pair that cannot be intersected adds no height; its vertices are in.
                        DropCaughtException();
                    }
                }
        }
    BerechneMitten();
}

// One middle per slab: the heights 0, 4, 10 give 2 and 7. Fewer than two heights give none.
void CKoerperOperation::BerechneMitten()
{
    m_mitten.clear();
    for (size_t i = 0; i + 1 < m_hoehen.size(); ++i)
        m_mitten.push_back(0.5 * (m_hoehen[i] + m_hoehen[i + 1]));
}

// Keeps only heights at which both set 0 and set 2 have a body. With set 0 from 0 to 10 and set 2
// from 4 to 20, the heights 0, 4, 10, 20 shrink to 4 and 10, with the one middle 7.
void CKoerperOperation::BeschraenkeHoehen()
{
    const auto hatMaterial = [this](int nSet, double z)
    {
        for (int i = m_sets[nSet]->m_nBase; i <= m_sets[nSet]->GetUpperBound(); ++i)
        {
            const CAusdehnung& zBereich = m_sets[nSet]->GetAt(i)->GetAusdehnungZ();
            // Widened by the tolerance so that the heights at the very bottom and top of a body
            // stay in.
            if (z > zBereich.m_anfang - GeoEps() && z < zBereich.m_ende + GeoEps())
                return true;
        }
        return false;
    };
    std::erase_if(m_hoehen, [&](double z) { return !hatMaterial(0, z) || !hatMaterial(2, z); });
    BerechneMitten();
}

// Appends the cuts of one set to the slabs; schichten needs an entry for each middle, because the
// position in m_mitten is the index.
void CKoerperOperation::Schichtschnitt(int nSet, std::vector<std::vector<SchichtSegment>>& schichten)
{
    const CKoerperArray& set = *m_sets[nSet];
    for (int i = set.m_nBase; i <= set.GetUpperBound(); ++i)
    {
        const CMultiPlane& koerper = *set.GetAt(i);
        for (int f = 1; f <= koerper.GetAnzahlFlaechen(); ++f)
        {
            CFlaeche& flaeche = *koerper.GetFlaeche(f);
            double zMin = DBL_MAX, zMax = -DBL_MAX;
            FuerJedeKante(flaeche,
                          [&](const CPunkt& a, const CPunkt&)
                          {
                              zMin = std::min(zMin, a.z);
                              zMax = std::max(zMax, a.z);
                          });
            // Still at the start values: the face has no edges.
            if (zMin > zMax)
                continue;
            // Picks the middles strictly between zMin and zMax, as the cut itself does: of 2, 7,
            // 12 a face from 2 to 12 gets only 7. Starting the second search at von keeps the
            // range from running backwards for a level face.
            const auto von = std::upper_bound(m_mitten.begin(), m_mitten.end(), zMin);
            const auto bis = std::lower_bound(von, m_mitten.end(), zMax);
            for (auto it = von; it != bis; ++it)
            {
                std::vector<SchichtSegment> teile = SchneideFlaeche(flaeche, *it, i - set.m_nBase + 1);
                auto& liste = schichten[static_cast<size_t>(it - m_mitten.begin())];
                liste.insert(liste.end(), teile.begin(), teile.end());
            }
        }
    }
}

// Returns 1 when an attempt went through, even if the cross-section came out empty, and 0 on
// failure, with no faces left in ergebnis.
int CKoerperOperation::SchichtBoolesch(SchichtErgebnis& ergebnis,
                                       const std::vector<SchichtSegment>* (&listen)[AnzahlSets], double h,
                                       int nSchicht)
{
    SegmentIndex index;
    for (const auto* pListe : listen)
        for (const SchichtSegment& seg : *pListe)
        {
            index.nachKante[seg.kante] = &seg;
            index.alle.push_back(&seg);
        }
    int nErgebnis = 0;
    // The later attempts run with tolerances of their own; the caller's record comes back at the end.
    std::unique_ptr<CParameter> pWiederholung;
    // Declared after pWiederholung and so destroyed before it: the caller's record is back in
    // place before the last attempt's record is freed.
    CScopedInstall<CParameter> toleranz(g_pParameter);
    try
    {
        MultiKistenParam block;
        // Any operation other than the difference runs as an intersection here.
        block.m_nArt = m_nArt == Differenz ? MultiKistenParam::Differenz : MultiKistenParam::Schnitt;
        KantenFlaechenArray flaechen;
        double f = 1.0;
        // At most eleven attempts: the first as given, three with only the frame turned, the rest
        // with another tolerance as well. An empty set 0 makes none and returns 0.
        for (int nVersuch = 0; nVersuch <= 10 && !listen[0]->empty(); ++nVersuch)
        {
            if (nVersuch > 0)
            {
                block.Reset();
                WeiterDrehen(block);
                flaechen.RemoveAndDeleteAll();
            }
            // From the fifth attempt on the tolerance alternates around its default, moving away.
            if (nVersuch > 3)
            {
                // f is halved on even attempts only, so the tolerances run 5e-6, 2e-5, 2.5e-6,
                // 4e-5 and so on, on both sides of 1e-5.
                if (nVersuch % 2 == 0)
                    f *= 0.5;
                auto pNeu = std::make_unique<CParameter>(nVersuch % 2 == 0 ? 1e-5 * f : 1e-5 / f);
                // The new record is installed before the old one is released by the move; the
                // other way round the global pointer would name freed memory for a moment.
                toleranz.Replace(pNeu.get());
                pWiederholung = std::move(pNeu);
            }
            SchichtVorbereiten(block, listen, h);
            try
            {
                if (VersuchsHaken())
                    VersuchsHaken()(nSchicht, nVersuch + 1);
                // The steps build on each other through the block, so the first that fails ends
                // the attempt.
                if (StreifenZerlegen(block) && RandKantenErzeugen(block) && ErgebnisAufbauen(block, flaechen))
                {
                    nErgebnis = 1;
                    break;
                }
            }
            catch (...)
            {
                // A failed attempt; the next one turns the frame further.
                DropCaughtException();
            }
        }
        if (nErgebnis)
            for (int i = 0; i < flaechen.GetSize(); ++i)
            {
                const KantenFlaeche& kf = *flaechen.GetAt(i);
                SchichtFlaeche flaeche;
                // Loop 0 is the outer one and is made anticlockwise, the others are holes and run
                // clockwise. Loops of fewer than three edges enclose nothing and are dropped.
                for (int l = 0; l < kf.GetSize(); ++l)
                    if (kf.GetAt(l)->GetSize() > 2)
                        flaeche.push_back(SchleifeUebernehmen(*kf.GetAt(l), h, index, l == 0));
                if (!flaeche.empty())
                    ergebnis.flaechen.push_back(std::move(flaeche));
            }
    }
    catch (...)
    {
        // A slab whose boolean fails is marked failed and merged into its neighbour.
        nErgebnis = 0;
        DropCaughtException("Exception in Flächenoperation\n");
    }
    // An exception while the loops are taken over can leave some faces behind; a failed slab must
    // not show a partial result.
    if (!nErgebnis)
        ergebnis.flaechen.clear();
    return nErgebnis;
}

// Needs the final m_mitten. The segments of all slabs are cut first and stay alive through the
// loop, as the lists passed on are only pointers to them.
void CKoerperOperation::BerechneSchichten()
{
    const size_t nSchichten = m_mitten.size();
    std::vector<std::vector<SchichtSegment>> segmente[AnzahlSets];
    for (int s = 0; s < AnzahlSets; ++s)
    {
        segmente[s].resize(nSchichten);
        Schichtschnitt(s, segmente[s]);
    }
    m_schichten.assign(nSchichten, SchichtErgebnis{});
    for (size_t i = 0; i < nSchichten; ++i)
    {
        // Without material of set 0 the slab keeps an empty result and the status 0, so it is not
        // merged away as failed.
        if (segmente[0][i].empty())
            continue;
        const std::vector<SchichtSegment>* listen[AnzahlSets] = {&segmente[0][i], &segmente[1][i],
                                                                 &segmente[2][i], &segmente[3][i]};
        if (!SchichtBoolesch(m_schichten[i], listen, m_mitten[i], static_cast<int>(i)))
            m_schichten[i].nStatus = SchichtFehlgeschlagen;
    }
}

void CKoerperOperation::EntferneFehlgeschlageneSchichten()
{
    // Runs from the top so that erasing does not shift the slabs still to be looked at. The last
    // remaining slab stays even when failed, and keeps that status.
    for (size_t i = m_schichten.size(); i-- > 0;)
    {
        if (m_schichten[i].nStatus != SchichtFehlgeschlagen || m_schichten.size() < 2)
            continue;
        // The neighbour below reaches over the failed slab; the lowest slab is taken over from above.
        const size_t nHoehe = i > 0 ? i : 1;
        m_schichten.erase(m_schichten.begin() + static_cast<std::ptrdiff_t>(i));
        // With heights 0, 4, 10, 12 and slab 1 failed, the 4 goes and slab 0 reaches from 0 to 10.
        // If slab 0 failed, the 4 goes too and the former slab 1 starts at 0.
        m_hoehen.erase(m_hoehen.begin() + static_cast<std::ptrdiff_t>(nHoehe));
        // The other middles are not recomputed: they remain the heights at which their slabs were
        // cut, and the corner lines are measured from there.
        m_mitten.erase(m_mitten.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
