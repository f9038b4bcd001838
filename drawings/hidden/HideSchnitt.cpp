// The section planes of the hidden-line view: only the slab between the first two planes is shown,
// face edges kept to it, and the lines where the planes cut members and layer faces added.
#include "drawings/hidden/Hide.h"
#include "drawings/hidden/HideGeometrie.h"
#include "geometry/Kante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Schnittpunkt.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

// Takes effect only with valid axes and at least two planes; entries after the second are ignored.
void CHide::SetSchnittEbenen(const std::vector<CEbene>& ebenen)
{
    // One plane alone bounds nothing.
    m_bSchnitt = m_bGueltig && ebenen.size() > 1;
    if (!m_bSchnitt)
        return;
    m_schnitt1 = ebenen[0];
    m_schnitt2 = ebenen[1];
    // A plane whose normal already equals v stays as it is, any other valid one is turned round,
    // so one facing exactly away ends up facing the viewer. SchichtSchnitte takes the side of its
    // strips from the first plane's normal.
    for (CEbene* pEbene : {&m_schnitt1, &m_schnitt2})
        if (pEbene->IsValid() && pEbene->GetNormale() != m_v)
            pEbene->Umdrehen();
}

CIntervall CHide::Schicht() const
{
    auto tiefe = [&](const CEbene& e)
    {
        CPunkt p;
        // An empty plane counts as endlessly far back: with one valid plane at depth 5 the slab is
        // everything below 5. With two empty planes both limits coincide and no face edge passes
        // the depth test.
        return e.IsValid() ? Tiefe(e.GetAufpunkt(p)) : -DBL_MAX;
    };
    const double d1 = tiefe(m_schnitt1), d2 = tiefe(m_schnitt2);
    return CIntervall(std::min(d1, d2), std::max(d1, d2));
}

void CHide::ErzeugeKantenImSchnitt(CHideFlaeche& f)
{
    const CIntervall schicht = Schicht();
    // A separate pass sets the marks, so that none of the face's edges counts as taken when the
    // second pass starts to build them.
    FuerJedeStrecke(*f.pFlaeche,
                    [&](const CKurve&, const CObjKante& k) { m_markierung[&k] = kNichtGenommen; });
    FuerJedeStrecke(*f.pFlaeche,
                    [&](const CKurve& kurve, const CObjKante& k)
                    {
                        const CPunkt& a = *k.GetAnfangsPunkt();
                        const CPunkt& b = *k.GetEndPunkt();
                        // Seen along v such an edge is a single point.
                        if ((b - a).IsParallel(m_v))
                            return;
                        const double ta = Tiefe(a), tb = Tiefe(b);
                        // The comparisons are strict: with a slab from 2 to 5, an edge lying at
                        // depth 5 throughout is dropped, as is one that only touches a limit from
                        // outside.
                        if (!(std::min(ta, tb) < schicht.m_ende && std::max(ta, tb) > schicht.m_anfang))
                            return;
                        CHideIntervallKante* pKante = NeueKante(f, kurve, k);
                        // Kept to the slab: the depth runs linearly along the edge.
                        const double dSteigung = pKante->GetRichtung().Skalarprodukt(m_v);
                        // An edge of constant depth that passed the test above lies in the slab
                        // over its whole length, and the division below would fail for it.
                        if (std::fabs(dSteigung) <= GeoEps())
                            return;
                        const double s1 = (schicht.m_anfang - ta) / dSteigung;
                        const double s2 = (schicht.m_ende - ta) / dSteigung;
                        // For ta = 6, slope -0.5, length 10 and a slab from 2 to 5, s1 is 8 and s2
                        // is 2, so the range 2 to 8 stays. A falling edge swaps the two, hence min
                        // and max; the outer bounds keep the range on the edge.
                        pKante->Beschneide(CIntervall(std::max(0.0, std::min(s1, s2)),
                                                      std::min(pKante->GetLaenge(), std::max(s1, s2))),
                                           FALSE);
                    });
    // New lines go to the head of the list, so the first plane's lines end up before the second's,
    // and both before the clipped edges.
    SchnittLinien(f, m_schnitt2, false);
    SchnittLinien(f, m_schnitt1, true);
}

void CHide::SchnittLinien(CHideFlaeche& f, const CEbene& schnitt, bool bErsteEbene)
{
    const CGraphObj* pWurzel = f.pObjekt ? f.pObjekt->GetRootObjekt() : nullptr;
    const bool bHolz = dynamic_cast<const CHolz*>(pWurzel) != nullptr;
    const auto* pSchicht = dynamic_cast<const CSchichtTraegerFlaeche*>(f.pFlaeche);
    const bool bSchicht = pSchicht != nullptr;
    if (!(bHolz || bSchicht))
        return;
    // Layers are drawn as strips along the first plane's cut through their faces of kind 14.
    const bool bStreifen = bSchicht && bErsteEbene && pSchicht->GetArt() == CSchicht::kErsteTraegerArt;
    const CEbene* pEbene = f.pFlaeche->GetEbene();
    CKante* pGerade = nullptr;
    if (pEbene == nullptr || !schnitt.SchneideEbene(pGerade, *pEbene))
        return;
    const std::unique_ptr<CKante> gerade(pGerade);
    const CPunkt ursprung = *gerade->GetAnfangsPunkt();
    CPunkt richtung = gerade->GetRichtung();
    // The cut parameters m_t are turned back into points with this same vector, so it must stay
    // unchanged after SchneideGerade.
    richtung.Normiere();
    CSchnittList* pListe = nullptr;
    f.pFlaeche->SchneideGerade(ursprung, richtung, &pListe);
    const std::unique_ptr<CSchnittList> liste(pListe);
    if (!liste)
        return;
    // The cut points in pairs: each pair bounds a stretch of the line inside the face.
    for (const CSchnittpunkt* s = liste->GetErster(); s && s->GetNext(); s = s->GetNext()->GetNext())
    {
        // Cut points at 1, 4, 6 and 9 give the stretches 1 to 4 and 6 to 9 and leave the gap
        // between them free; a last point without a partner is ignored.
        const CPunkt a = ursprung + s->m_t * richtung, b = ursprung + s->GetNext()->m_t * richtung;
        // A layer face whose root is a member gets two equal lines; only the one made at n = 1 can
        // carry the strip, so the layer is not drawn twice.
        for (int n = (bHolz ? 1 : 0) + (bSchicht ? 1 : 0); n > 0; --n)
        {
            CRefPointer<CHideIntervallKante> pLinie = new CHideIntervallKante(
                a, b, CHideIntervallKante::kDurchgezogen, f.n.Kreuzprodukt(richtung), f.pObjekt);
            pLinie->SetBesitzer(TRUE);
            // The layer face's own line is the last made.
            if (bStreifen && n == 1)
                pLinie->SetSchichtSchnitt(f.pFlaeche);
            f.kanten.insert(f.kanten.begin(), pLinie);
        }
    }
}

void CHide::SchichtSchnitte(CGraphObjArray& ausgabe) const
{
    constexpr WORD kStreifenStift = 17;
    constexpr double kKleinsteFlaeche = 0.0001;
    const CSchichtDarstellung& darstellung = CSchichtDarstellung::Get();
    // Reads the computed result, so a strip covers just the ranges of the cut line that are still
    // visible.
    for (const CRefPointer<CHideIntervallKante>& r : m_ergebnis)
    {
        const auto* pFlaeche = dynamic_cast<const CSchichtTraegerFlaeche*>(r->GetSchichtSchnitt());
        CSchicht* pSchicht = pFlaeche ? static_cast<CSchicht*>(pFlaeche->m_pSchicht) : nullptr;
        if (!pSchicht || !pSchicht->m_pSchichten)
            continue;
        const double dStaerke = pSchicht->GetStaerke();
        for (POSITION pos = r->GetIntervalle().GetHeadPosition(); pos;)
        {
            const CIntervall* i = r->GetIntervalle().GetNext(pos);
            CPunkt a = r->GetPunkt(i->m_anfang), b = r->GetPunkt(i->m_ende);
            if (a == b)
                continue;
            CPunkt m = b - a;
            m.Normiere();
            // The cross product lies in the section plane, square to the cut line. For a line from
            // a = (0,0,0) to b = (4,0,0), a normal along z and a thickness of 0.2 it is (0,-1,0),
            // and the strip reaches from y = 0 to y = -0.2. Swapping a and b would put it on the
            // other side.
            m = m.Kreuzprodukt(m_schnitt1.GetNormale());
            m.Normiere();
            CPunkt ecken[4] = {b, b + dStaerke * m, a + dStaerke * m, a};
            CPunkt* zeiger[4] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
            CRefPointer<CGOFlaeche> pStreifen = new CGOFlaeche(kStreifenStift, 1, zeiger, 4);
            if (!pStreifen->GetFlaeche() ||
                std::fabs(pStreifen->GetFlaeche()->GetInhalt()) <= kKleinsteFlaeche)
                continue;
            pStreifen->SetSchraffur(darstellung.GetSchraffur(*pSchicht), 0.0);
            pStreifen->SetStift(darstellung.GetStift(*pSchicht));
            pStreifen->SetUmriss(FALSE);
            ausgabe.Add(pStreifen);
        }
    }
}
