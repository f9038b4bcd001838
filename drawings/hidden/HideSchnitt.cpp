// The section planes of the hidden-line view: only the slab between the first two planes is shown,
// face edges kept to it, and the lines where the planes cut members and layer faces added.
#include "drawings/hidden/Hide.h"
#include "drawings/hidden/HideGeometrie.h"
#include "geometry/Parameter.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/members/Holz.h"

#include <cfloat>
#include <cmath>

void CHide::SetSchnittEbenen(const std::vector<CEbene>& ebenen)
{
    // One plane alone bounds nothing.
    m_bSchnitt = m_bGueltig && ebenen.size() > 1;
    if (!m_bSchnitt)
        return;
    m_schnitt1 = ebenen[0];
    m_schnitt2 = ebenen[1];
    for (CEbene* pEbene : {&m_schnitt1, &m_schnitt2})
        if (pEbene->IsValid() && pEbene->GetNormale() != m_v)
            pEbene->Umdrehen();
}

CIntervall CHide::Schicht() const
{
    auto tiefe = [&](const CEbene& e)
    {
        CPunkt p;
        return e.IsValid() ? Tiefe(e.GetAufpunkt(p)) : -DBL_MAX;
    };
    const double d1 = tiefe(m_schnitt1), d2 = tiefe(m_schnitt2);
    return CIntervall(std::min(d1, d2), std::max(d1, d2));
}

void CHide::ErzeugeKantenImSchnitt(CHideFlaeche& f)
{
    const CIntervall schicht = Schicht();
    FuerJedeStrecke(*f.pFlaeche,
                    [&](const CKurve&, const CObjKante& k) { m_markierung[&k] = kNichtGenommen; });
    FuerJedeStrecke(*f.pFlaeche,
                    [&](const CKurve& kurve, const CObjKante& k)
                    {
                        const CPunkt& a = *k.GetAnfangsPunkt();
                        const CPunkt& b = *k.GetEndPunkt();
                        if ((b - a).IsParallel(m_v))
                            return;
                        const double ta = Tiefe(a), tb = Tiefe(b);
                        if (!(std::min(ta, tb) < schicht.m_ende && std::max(ta, tb) > schicht.m_anfang))
                            return;
                        CHideIntervallKante* pKante = NeueKante(f, kurve, k);
                        // Kept to the slab: the depth runs linearly along the edge.
                        const double dSteigung = pKante->GetRichtung().Skalarprodukt(m_v);
                        if (std::fabs(dSteigung) <= GeoEps())
                            return;
                        const double s1 = (schicht.m_anfang - ta) / dSteigung;
                        const double s2 = (schicht.m_ende - ta) / dSteigung;
                        pKante->Beschneide(CIntervall(std::max(0.0, std::min(s1, s2)),
                                                      std::min(pKante->GetLaenge(), std::max(s1, s2))),
                                           FALSE);
                    });
    CPunkt p;
    SchnittLinien(f, Tiefe(m_schnitt2.GetAufpunkt(p)), false);
    SchnittLinien(f, Tiefe(m_schnitt1.GetAufpunkt(p)), true);
}

void CHide::SchnittLinien(CHideFlaeche& f, double dTiefe, bool bErsteEbene)
{
    const CGraphObj* pWurzel = f.pObjekt ? f.pObjekt->GetRootObjekt() : nullptr;
    const bool bHolz = dynamic_cast<const CHolz*>(pWurzel) != nullptr;
    const auto* pSchicht = dynamic_cast<const CSchichtTraegerFlaeche*>(f.pFlaeche);
    const bool bSchicht = pSchicht != nullptr;
    // Layers are drawn as strips along the first plane's cut through their faces of kind 14.
    const bool bStreifen = bSchicht && bErsteEbene && pSchicht->GetArt() == CSchicht::kErsteTraegerArt;
    CPunkt richtung = m_v.Kreuzprodukt(f.n);
    if (!(bHolz || bSchicht) || richtung.Betrag() <= GeoEps())
        return;
    richtung.Normiere();
    // The point of the line x · v = depth, x · n = d nearest the origin, and the side across it
    // within the face's plane.
    const double c = m_v.Skalarprodukt(f.n);
    const double dB = (f.dEbene - c * dTiefe) / (1.0 - c * c);
    const CPunkt ursprung = (dTiefe - dB * c) * m_v + dB * f.n;
    const CPunkt quer = richtung.Kreuzprodukt(f.n);
    std::vector<double> kreuzungen;
    FuerJedeStrecke(*f.pFlaeche,
                    [&](const CKurve&, const CObjKante& k)
                    {
                        const CPunkt& a = *k.GetAnfangsPunkt();
                        const CPunkt& b = *k.GetEndPunkt();
                        const double sa = (a - ursprung).Skalarprodukt(quer),
                                     sb = (b - ursprung).Skalarprodukt(quer);
                        // Half-open, so that a vertex on the line counts once.
                        if ((sa < 0.0) != (sb < 0.0))
                            kreuzungen.push_back(
                                ((1.0 / (sb - sa)) * (sb * a - sa * b) - ursprung).Skalarprodukt(richtung));
                    });
    std::sort(kreuzungen.begin(), kreuzungen.end());
    for (size_t i = 0; i + 1 < kreuzungen.size(); i += 2)
    {
        const CPunkt a = ursprung + kreuzungen[i] * richtung, b = ursprung + kreuzungen[i + 1] * richtung;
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
