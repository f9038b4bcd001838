// Closing a body whose faces were put together from separately built pieces: open edges that
// overlap an opposite open edge share the overlap, and open edges that run inside another face are
// split there and bound that face.
#include "geometry/solids/MultiPlane.h"

#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
using KantenListe = std::vector<CRefPointer<CObjKante>>;

// The references are taken before the array is emptied, so the edges outlive RemoveAll. The
// callers then fill the same array with the edges that stay open.
KantenListe AlsListe(CObjKanteArray& kanten)
{
    KantenListe liste;
    for (int i = 1; i <= kanten.GetSize(); ++i)
        liste.emplace_back(kanten.GetAt(i));
    kanten.RemoveAll();
    return liste;
}

// The one curve an open edge bounds; the edge is turned to run along it, so that distances from its
// start mean what the curve's cutting means by them.
CKurve* EigeneKurve(CObjKante& e)
{
    if (e.GetKurveVorwaerts() == nullptr)
        e.Umdrehen();
    return KindCast<CKurve>(e.GetKurveVorwaerts());
}

void HaengeAn(KantenListe& liste, const CRefPointer<CObjKante>& e)
{
    if (e != nullptr)
        liste.push_back(e);
}
} // namespace

BOOL CMultiPlane::HatOffeneKante() const
{
    for (CObjKante* e : SetElemente(GetKantenSet()))
        if ((e->GetKurveVorwaerts() == nullptr) != (e->GetKurveRueckwaerts() == nullptr))
            return TRUE;
    return FALSE;
}

// More than a query: if open edges are found, it tries to close them, which may split and replace
// edges of the body, and then looks again.
BOOL CMultiPlane::IsGeschlossen()
{
    if (!HatOffeneKante())
        return TRUE;
    SchliesseKanten();
    return !HatOffeneKante();
}

BOOL CMultiPlane::SchliesseKanten()
{
    if (IsLeer())
        return TRUE;
    ResetCache();
    CObjKanteArray offen(1);
    for (CObjKante* e : SetElemente(GetKantenSet()))
    {
        // Turning brings a lone curve to the backward side, so one test sorts out both edges
        // without curves and edges bounded on both sides.
        if (e->GetKurveRueckwaerts() == nullptr)
            e->Umdrehen();
        if (e->GetKurveRueckwaerts() == nullptr || e->GetKurveVorwaerts() != nullptr)
            continue;
        const auto* kurve = KindCast<CKurve>(e->GetKurveRueckwaerts());
        const CFlaeche* f = kurve ? kurve->GetFlaeche() : nullptr;
        if (f != nullptr && f->GetMultiPlane() == this)
            offen.Add(e);
    }
    // Opposite edges are matched first; what they leave in offen is then tried against the faces.
    // The array ends up holding the edges neither step could close.
    VereinigeGegenlaeufigeKanten(offen);
    TeileKantenAnFlaechen(offen);
    return offen.GetSize() == 0;
}

void CMultiPlane::VereinigeGegenlaeufigeKanten(CObjKanteArray& kanten)
{
    const double eps = GeoEps();
    KantenListe arbeit = AlsListe(kanten);
    while (!arbeit.empty())
    {
        const CRefPointer<CObjKante> a = arbeit.back();
        arbeit.pop_back();
        CKurve* kurveA = EigeneKurve(*a);
        bool bVereinigt = false;
        for (size_t j = arbeit.size(); kurveA != nullptr && j-- > 0 && !bVereinigt;)
        {
            const CRefPointer<CObjKante> b = arbeit[j];
            CKurve* kurveB = EigeneKurve(*b);
            const CPunkt d = a->GetRichtung();
            if (kurveB == nullptr || !a->IsKollinear(*b) || !(d.Skalarprodukt(b->GetRichtung()) < 0.0))
                continue;
            const double s0 = d.Skalarprodukt(*a->GetAnfangsPunkt());
            const double l = a->GetLaenge();
            // Positions along a, measured from its start, where b ends and begins. If a runs from
            // 0 to 10 and b from 14 back to 6, then p = 6 and q = 14: the overlap is 6 to 10 on a,
            // and 4 to 8 measured from b's own start. Edges that merely touch at an end fail the
            // test below.
            const double p = d.Skalarprodukt(*b->GetEndPunkt()) - s0;
            const double q = d.Skalarprodukt(*b->GetAnfangsPunkt()) - s0;
            if (!(q > eps && p + eps < l))
                continue;
            const double lb = b->GetLaenge();
            CRefPointer<CObjKante> vornA, hintenA, vornB, hintenB;
            if (!kurveA->TeileKanteIntervall(a, std::max(p, 0.0), std::min(q, l), nullptr, &vornA, &hintenA))
                continue;
            // The pieces outside the overlap are still open and go back to work, where another
            // edge may match them. They are appended at the end, so index j still means b.
            HaengeAn(arbeit, vornA);
            HaengeAn(arbeit, hintenA);
            arbeit.erase(arbeit.begin() + static_cast<std::ptrdiff_t>(j));
            if (kurveB->TeileKanteIntervall(b, std::max(q - l, 0.0), std::min(q, lb), a, &vornB, &hintenB))
            {
                HaengeAn(arbeit, vornB);
                HaengeAn(arbeit, hintenB);
                // The overlap is b's from now on; a bounds no curve any more.
                if (a->GetKurveVorwaerts() == nullptr && a->GetKurveRueckwaerts() == nullptr)
                    m_pGeoSet->RemoveKante(a);
            }
            else
            {
                // If b cannot be cut, it returns to the work list for other partners, while a, its
                // outer pieces already split off, is reported as open.
                arbeit.push_back(b);
                kanten.Add(a);
            }
            bVereinigt = true;
        }
        // An edge without a partner need not be tried again: pieces added later come from edges it
        // has already been compared with.
        if (!bVereinigt)
            kanten.Add(a);
    }
}

void CMultiPlane::TeileKantenAnFlaechen(CObjKanteArray& kanten)
{
    KantenListe arbeit = AlsListe(kanten);
    while (!arbeit.empty())
    {
        CRefPointer<CObjKante> a = arbeit.back();
        arbeit.pop_back();
        CKurve* kurve = EigeneKurve(*a);
        bool bGenommen = false;
        for (int i = GetAnzahlFlaechen(); kurve != nullptr && i >= 1 && !bGenommen; --i)
        {
            CFlaeche* f = GetFlaeche(i);
            const CEbene* ebene = f->GetEbene();
            CRefObjectArray<CObjKante> teile(1);
            // The edge's own face is left out, as is any face whose plane does not contain the
            // edge or whose area it does not run through.
            if (f->GetAnzahlKurven() == 0 || f == a->GetFlaecheVorwaerts(TRUE) || ebene == nullptr ||
                !ebene->EnthaeltKante(*a) || !f->SchneideKante(*a, teile) || teile.GetSize() == 0)
                continue;
            // The inside pieces as distances along a, in order.
            const CPunkt d = a->GetRichtung();
            const CPunkt start = *a->GetAnfangsPunkt();
            std::vector<std::pair<double, double>> stuecke;
            for (int t = 1; t <= teile.GetSize(); ++t)
            {
                const double s = d.Skalarprodukt(*teile.GetAt(t)->GetAnfangsPunkt() - start);
                const double e = d.Skalarprodukt(*teile.GetAt(t)->GetEndPunkt() - start);
                // A piece may run against a, so its ends are put in order; sorting the pieces then
                // lets the cuts proceed from a's start to its end.
                stuecke.emplace_back(std::min(s, e), std::max(s, e));
            }
            std::sort(stuecke.begin(), stuecke.end());
            // After a cut, a is the rest behind it, and distances count from the new start. For a
            // length of 10 and pieces 2 to 4 and 6 to 7, the first cut leaves 4 to 10 with an
            // offset of 4, so the second is made at 2 to 3.
            double dVersatz = 0.0;
            for (const auto& [s, e] : stuecke)
            {
                // No rest is left once a piece has reached the end of the edge.
                if (a == nullptr)
                    break;
                CRefPointer<CObjKante> vorn, hinten;
                if (!kurve->TeileKanteIntervall(a, s - dVersatz, e - dVersatz, nullptr, &vorn, &hinten))
                    continue;
                bGenommen = true;
                HaengeAn(arbeit, vorn);
                // EigeneKurve put the edge's own curve on the forward side, so the backward side
                // is free for the face's outer curve. This has to happen before a moves on to the
                // rest.
                a->SetKurveRueckwaerts(f->GetAussenKurve(), TRUE);
                dVersatz = e;
                a = hinten;
            }
            // The last rest goes back to work, as another face may still take it.
            if (bGenommen)
                HaengeAn(arbeit, a);
        }
        if (!bGenommen)
            kanten.Add(a);
    }
}
