/*
 * Sums areas and edge lengths of roof planes, turns the sums into text lines and supplies the
 * faces that go with the planes. The measuring constructors end in MesseFlaeche, either directly
 * for one plane or through Messe for a whole body; the difference is the weight given to edges
 * that two planes share. The constructor that takes a storey measures nothing: it copies a plane's
 * outline into a new face and ties the boarding edges to the carrier and wall edges they came
 * from. The sums are only ever added to, so HaengeZeilenAn has to come after the measuring.
 */
#include "model/rooflayers/DachflaechenInfo.h"

#include "model/carriers/InfoZeile.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/groundplan/WandKante.h"
#include "model/rooflayers/SchalungsFlaeche.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/UnitIds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace
{
// Calls f with every roof plane of the body.
template <class F> void FuerDachflaechen(const CMultiPlane* pKoerper, F&& f)
{
    // A null body simply gives no calls. Faces count from 1, and those that are not roof carrier
    // planes are passed over.
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pKoerper->GetFlaeche(i));
            pFlaeche && pFlaeche->IsDachflaeche())
            f(*pFlaeche);
}

// An inclined edge between two roof planes is a hip when the plane beyond it falls away below this
// plane, a valley when it rises above it.
bool IstGrat(const CTraegerFlaeche& flaeche, const CTraegerKante& kante)
{
    const CTraegerFlaeche* pNachbar = kante.GetVerbundeneFlaeche();
    const CPunkt* pNormale = flaeche.GetNormale();
    CPunkt schwerpunkt;
    // Without a neighbour, a normal or a centroid the side cannot be decided, and the edge counts
    // as a hip.
    if (!pNachbar || !pNormale || !pNachbar->GetSchwerpunkt(schwerpunkt))
        return true;
    // The normal is turned upwards first, so the sign below does not depend on which way the plane
    // is oriented.
    const CPunkt oben = pNormale->z < 0.0 ? -*pNormale : *pNormale;
    // Projects the way from the edge to the neighbour's centroid onto the upward normal. With the
    // normal (0.6, 0, 0.8) and a centroid 2 m away at (-2, 0, 0) from the edge's start, the
    // product is -1.2: the neighbour lies below this plane's extension, so the edge is a hip.
    return (schwerpunkt - *kante.GetAnfangsPunkt()).Skalarprodukt(oben) < 0.0;
}

double Inhalt(CFlaeche& flaeche)
{
    return flaeche.BerechneInhalt();
}

// The edge's ends seen from above.
CPunkt ImGrundriss(const CPunkt& p)
{
    return CPunkt(p.x, p.y, 0.0);
}

// How far the carrier edge runs from the wall edge in plan, measured from the wall edge's middle;
// none when the two do not run along each other.
std::optional<double> AbstandImGrundriss(const CWandKante& wand, const CObjKante& traeger)
{
    const CPunkt a = ImGrundriss(*traeger.GetAnfangsPunkt());
    CPunkt t = ImGrundriss(*traeger.GetEndPunkt()) - a;
    CPunkt w = ImGrundriss(*wand.GetEndPunkt()) - ImGrundriss(*wand.GetAnfangsPunkt());
    // The cross product of the two unit directions vanishes for equal and for opposite directions,
    // so the way an edge runs does not matter. An edge whose plan direction cannot be normalised
    // has no distance either.
    if (!t.Normiere() || !w.Normiere() || t.Kreuzprodukt(w).Betrag() >= GeoEps())
        return std::nullopt;
    const CPunkt mitte = 0.5 * (ImGrundriss(*wand.GetAnfangsPunkt()) + ImGrundriss(*wand.GetEndPunkt()));
    // As t has length 1, the cross product is the distance to the carrier edge's line. For a
    // carrier edge from (0, 0) to (10, 0) and a wall middle at (4, 0.5) it is 0.5. The line is
    // endless here: whether the two edges overlap lengthwise is not asked.
    return t.Kreuzprodukt(mitte - a).Betrag();
}

// For each edge of the wall of the plane's house side, the carrier edge under which it lies: of the
// plane's edges running along it in plan, the nearest (the eaves, not the ridge behind it).
std::vector<std::pair<CWandKante*, CTraegerKante*>>
WandUnterKanten(const std::vector<CWandKante*>& wandKanten, const std::vector<CTraegerKante*>& traegerKanten,
                const CWand* pSeite)
{
    std::vector<std::pair<CWandKante*, CTraegerKante*>> paare;
    for (CWandKante* pWand : wandKanten)
    {
        // An index below the array's base means that the wall edge does not belong to this house
        // side. Without a house side no pair is made.
        if (!pSeite || pWand->GetWaende().Find(pSeite) < pWand->GetWaende().m_nBase)
            continue;
        CTraegerKante* pNaechste = nullptr;
        double dNaechste = 0.0;
        // The comparison is strict, so of two equally near carrier edges the earlier one in the
        // list is kept.
        for (CTraegerKante* pTraeger : traegerKanten)
            if (const std::optional<double> d = AbstandImGrundriss(*pWand, *pTraeger);
                d && (!pNaechste || *d < dNaechste))
                pNaechste = pTraeger, dNaechste = *d;
        // A wall edge appears at most once in the result, while a carrier edge can appear with
        // several wall edges under it.
        if (pNaechste)
            paare.emplace_back(pWand, pNaechste);
    }
    return paare;
}

// The carrier edge of the plane between the two points, either way round; null when none is.
CTraegerKante* TraegerKanteZwischen(const std::vector<CTraegerKante*>& kanten, const CPunkt& a,
                                    const CPunkt& b)
{
    for (CTraegerKante* pKante : kanten)
    {
        const CPunkt& p = *pKante->GetAnfangsPunkt();
        const CPunkt& q = *pKante->GetEndPunkt();
        // Both directions are accepted because the copied outline need not run the way the carrier
        // edge does.
        if ((p == a && q == b) || (p == b && q == a))
            return pKante;
    }
    return nullptr;
}

// The edges of the storey's wall faces.
std::vector<CWandKante*> Wandkanten(CGeschoss* pGeschoss)
{
    std::vector<CWandKante*> kanten;
    if (!pGeschoss)
        return kanten;
    // Only the faces of the house sides are asked for, as the edges are later matched against the
    // plane's house side.
    const CWandFlaechenListe& flaechen = pGeschoss->GetWandFlaechen(CGeschoss::kNurHausseiten);
    for (int f = flaechen.m_nBase; f <= flaechen.GetUpperBound(); ++f)
    {
        const CWandFlaeche* pFlaeche = flaechen.GetAt(f);
        for (int k = 1; pFlaeche && k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = pFlaeche->GetKurve(k);
            // Edges of another kind or without both end points are left out, so the plan distance
            // can use the points unchecked.
            for (int e = 1; pKurve && e <= pKurve->GetAnzahlKanten(); ++e)
                if (CWandKante* pKante = KindCast<CWandKante>(pKurve->GetKante(e, TRUE));
                    pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
                    kanten.push_back(pKante);
        }
    }
    return kanten;
}

// The plane's area on a face of the given kind: its outer curve and holes through their corners.
BOOL KopiereUmriss(CFlaeche& ziel, const CTraegerFlaeche& flaeche)
{
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = flaeche.GetKurve(k);
        CRefObjectArray<CObjPunkt> punkte;
        // Taking each edge's start is enough for a closed curve. The points are new objects, so
        // the copy does not share its corners with the carrier plane.
        for (int e = 1; pKurve && e <= pKurve->GetAnzahlKanten(); ++e)
            if (const CObjKante* pKante = pKurve->GetKante(e); pKante && pKante->GetAnfangsPunkt())
                punkte.Add(new CObjPunkt(CPunkt(*pKante->GetAnfangsPunkt())));
        // Fewer than three corners enclose no area; such a curve is skipped and the others are
        // still copied.
        if (punkte.GetSize() < 3)
            continue;
        // The first usable curve becomes the outline and the later ones become holes, so the
        // result depends on the plane listing its outer curve first.
        if (ziel.GetAnzahlKurven() == 0 ? !ziel.SetPunkte(punkte) : !ziel.AddLochAusPunkten(punkte))
            return FALSE;
    }
    return ziel.GetAnzahlKurven() > 0;
}
} // namespace

CDachflaechenInfo::CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen,
                                     CRefObjectArray<CTraegerFlaeche>* pTraeger)
{
    FuerDachflaechen(GetTraegerMultiPlane(),
                     [&](CTraegerFlaeche& dachflaeche)
                     {
                         const CRefObjectArray<CFlaeche>* pBretter = dachflaeche.GetSchalungsFlaechen();
                         for (int i = pBretter ? pBretter->m_nBase : 0;
                              pBretter && i <= pBretter->GetUpperBound(); ++i)
                             if (CFlaeche* pFlaeche = pBretter->GetAt(i))
                             {
                                 // The two arrays grow together: each boarding face is followed by
                                 // its plane in pTraeger, so a plane with three boarding faces is
                                 // entered three times.
                                 flaechen.Add(pFlaeche);
                                 if (pTraeger)
                                     pTraeger->Add(&dachflaeche);
                             }
                     });
    Messe(GetTraegerMultiPlane());
}

CDachflaechenInfo::CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen,
                                     std::vector<CTraegerFlaeche*>& traeger)
{
    // The overhang areas are the layered roof's; until it gives them there are none.
    (void)flaechen, (void)traeger;
}

CDachflaechenInfo::CDachflaechenInfo(CMultiPlane* pDach, const CTraegerFlaeche* pFlaeche)
{
    // Without a body the building's carrier body is used. It is oriented even when just one plane
    // is measured, because the measuring reads the edges' kinds.
    if (!pDach)
        pDach = GetTraegerMultiPlane();
    // The edges' kinds as the planes see them now: a project read from its file, or a plane the
    // user edited, may not have them.
    if (auto* pTraeger = dynamic_cast<CTraegerMultiPlane*>(pDach))
        pTraeger->OrientiereDachflaechen();
    // A single plane counts its shared edges in full, as the neighbour that would bring the other
    // half is not measured.
    if (pFlaeche)
        MesseFlaeche(*pFlaeche, 1.0);
    else
        Messe(pDach);
}

CDachflaechenInfo::CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen, const CTraegerFlaeche& flaeche,
                                     CGeschoss* pGeschoss, BOOL bOhneSchalung, BOOL /*bUmriss*/)
{
    // The plain face carries just the outline, without any link from its edges to their sources.
    if (bOhneSchalung)
    {
        CRefPointer<CFlaeche> pFlaeche(new CFlaeche);
        if (KopiereUmriss(*pFlaeche, flaeche))
            flaechen.Add(pFlaeche);
        return;
    }
    CRefPointer<CSchalungs_Flaeche> pSchalung(new CSchalungs_Flaeche);
    if (!KopiereUmriss(*pSchalung, flaeche))
        return;
    const std::vector<CTraegerKante*> traegerKanten = flaeche.GetTraegerKanten();
    // The pairs are worked out once for the plane and then looked up for each boarding edge.
    // Without a storey given, the plane's own storey supplies the walls.
    const std::vector<std::pair<CWandKante*, CTraegerKante*>> unter = WandUnterKanten(
        Wandkanten(pGeschoss ? pGeschoss : flaeche.GetGeschoss()), traegerKanten, flaeche.GetWand());
    for (int k = 1; k <= pSchalung->GetAnzahlKurven(); ++k)
        for (int e = 1, n = pSchalung->GetKurve(k)->GetAnzahlKanten(); e <= n; ++e)
        {
            auto* pKante = KindCast<CSchalungskante>(pSchalung->GetKurve(k)->GetKante(e, TRUE));
            // The boarding face was built through the plane's own corners, so its edges can be
            // found again by comparing end points.
            CTraegerKante* pTraeger = pKante ? TraegerKanteZwischen(traegerKanten, *pKante->GetAnfangsPunkt(),
                                                                    *pKante->GetEndPunkt())
                                             : nullptr;
            if (!pTraeger)
                continue;
            pKante->AddQuelle(pTraeger);
            // All wall edges below the same carrier edge are added as sources, not just the first.
            for (const auto& [pWand, pUeber] : unter)
                if (pUeber == pTraeger)
                    pKante->AddQuelle(pWand);
            // The edge's kind doubles as its pen number.
            pKante->SetStift(static_cast<WORD>(pKante->GetKantenArt()));
        }
    // The face is handed over even when some of its edges found no carrier edge; those just stay
    // without sources and pen.
    flaechen.Add(pSchalung);
}

void CDachflaechenInfo::Messe(const CMultiPlane* pDach)
{
    // A shared edge is met once from each of its two planes, so each visit adds half: a ridge of
    // 10 m gives 5 + 5 = 10.
    FuerDachflaechen(pDach, [&](CTraegerFlaeche& dachflaeche) { MesseFlaeche(dachflaeche, 0.5); });
}

void CDachflaechenInfo::MesseFlaeche(const CTraegerFlaeche& flaeche, double dGeteilteKanten)
{
    // The cast is needed because the area is computed through a non-const face; the plane is only
    // measured here.
    auto& dachflaeche = const_cast<CTraegerFlaeche&>(flaeche);
    const double dInhalt = Inhalt(dachflaeche);
    m_Dachflaeche += dInhalt;
    // The upright part of a unit normal scales the area to its plan: 50 m² with a z of 0.8 cover
    // 40 m². The absolute value makes a downward normal count the same.
    if (const CPunkt* pNormale = flaeche.GetNormale())
        m_DachflaecheGrund += dInhalt * std::fabs(pNormale->z);
    if (const CRefObjectArray<CFlaeche>* pBretter = dachflaeche.GetSchalungsFlaechen())
        for (int i = pBretter->m_nBase; i <= pBretter->GetUpperBound(); ++i)
            if (CFlaeche* pBrett = pBretter->GetAt(i))
                m_Schalung += Inhalt(*pBrett);
    for (int i = 1; i <= flaeche.GetAnzahlKanten(); ++i)
    {
        const CTraegerKante* pKante = flaeche.GetKante(i, FALSE);
        if (!pKante)
            continue;
        const double dLaenge = pKante->GetLaenge();
        switch (pKante->GetArt())
        {
        case CTraegerKante::kOrtgang:
            m_Ortgang += dLaenge;
            break;
        case CTraegerKante::kTraufe:
        {
            // The eaves are split by the height difference of their ends: within the tolerance
            // they are level, beyond it sloping. A line of the output adds both again as the
            // total.
            const CPunkt richtung = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
            (std::fabs(richtung.z) < GeoEps() ? m_TraufeWaagrecht : m_TraufeSteigend) += dLaenge;
            break;
        }
        case CTraegerKante::kNachbar:
        case CTraegerKante::kFirstSteigend:
        case CTraegerKante::kFirstFallend:
        case CTraegerKante::kFremdSteigend:
        case CTraegerKante::kFremdFallend:
        {
            // A level edge between two roof sides is a ridge; an inclined one a hip or a valley.
            const CPunkt richtung = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
            // Only an edge that is not level needs the look at the neighbour in IstGrat.
            if (std::fabs(richtung.z) < GeoEps())
                m_First += dGeteilteKanten * dLaenge;
            else
                (IstGrat(flaeche, *pKante) ? m_Grat : m_Kehle) += dGeteilteKanten * dLaenge;
            break;
        }
        default:
            break;
        }
        // The rim takes the full length whatever the edge's kind, including kinds the switch
        // passes over.
        m_Rand += dLaenge;
    }
}

int CDachflaechenInfo::HaengeZeilenAn(CStringArray& zeilen) const
{
    // The lines are appended to what the caller already has, so the count returned is the growth
    // of the array: 11 lines, or 12 with the optional one.
    const INT_PTR nVorher = zeilen.GetSize();
    zeilen.Add(InfoZeile(IDS_DFINFO_DACHFLAECHE, m_Dachflaeche, IDS_UNIT_SQUARE_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_DACHFLAECHE_GRUND, m_DachflaecheGrund, IDS_UNIT_SQUARE_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_SCHALUNG, m_Schalung, IDS_UNIT_SQUARE_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_TRAUFE_WAAGRECHT, m_TraufeWaagrecht, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_TRAUFE_STEIGEND, m_TraufeSteigend, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_TRAUFE, GetTraufe(), IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_ORTGANG, m_Ortgang, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_RAND, m_Rand, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_FIRST, m_First, IDS_UNIT_METRE));
    if (m_Firstkante != 0.0)
        zeilen.Add(InfoZeile(IDS_DFINFO_FIRSTKANTE, m_Firstkante, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_GRAT, m_Grat, IDS_UNIT_METRE));
    zeilen.Add(InfoZeile(IDS_DFINFO_KEHLE, m_Kehle, IDS_UNIT_METRE));
    return static_cast<int>(zeilen.GetSize() - nVorher);
}
