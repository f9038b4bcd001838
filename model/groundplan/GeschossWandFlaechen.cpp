// The wall faces of a storey: the outlines its walls cover in plan, traced along the ground plans on
// the roof ground and merged from the single walls' footprints elsewhere; the inner walls fitted to
// them.
#include "model/groundplan/Geschoss.h"

#include "geometry/Parameter.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/booleans/SchnittKante.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/WandFlaeche.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace
{
// The edges of the storey's faces are segments (kind 3).
constexpr int kKantenArt = CKante::Strecke;

// Each call makes its own point objects, so neighbouring edges meet in equal coordinates and not
// in a shared point. IstGeschlossen therefore has to compare values as well as pointers.
CRefPointer<CWandKante> Kante(const CPunkt& a, const CPunkt& b, CWand* pWand)
{
    return CRefPointer<CWandKante>(
        new CWandKante(CPunktRef(new CObjPunkt(a)), CPunktRef(new CObjPunkt(b)), kKantenArt, pWand));
}

// The faces that the merge of the given faces gives, each of the storey; false when the merge fails.
// The union of the one set is the region the faces cover, in faces that do not overlap.
bool Verschmelze(CFlaechenListe& flaechen, CGeschoss* pGeschoss, CRefObjectArray<CWandFlaeche>& ergebnis)
{
    KantenFlaechenArray teile;
    // On failure the method returns before anything is added, so the caller's list is as it was
    // and can take a substitute.
    if (!FlaechenVereinigung(teile, &flaechen, nullptr, nullptr, nullptr, nullptr, nullptr))
        return false;
    for (int i = 0; i < teile.GetSize(); ++i)
    {
        // The pieces come back as general faces; each is turned into a wall face and given its
        // storey. They are appended, and faces already in the result stay.
        CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche(*teile.GetAt(i)));
        pFlaeche->SetGeschoss(pGeschoss);
        ergebnis.Add(pFlaeche);
    }
    return true;
}

// The chain must hold at least one edge, which the caller checks beforehand. Shared end points or
// equal coordinates count as closed.
bool IstGeschlossen(const CWandKantenKette& kette)
{
    const CObjPunkt* pAnfang = kette.GetAt(kette.m_nBase)->GetAnfangsPunkt();
    const CObjPunkt* pEnde = kette.GetAt(kette.GetUpperBound())->GetEndPunkt();
    return pAnfang == pEnde || (pAnfang && pEnde && *pAnfang == *pEnde);
}
} // namespace

// Computes a variant on first request and keeps it until WandFlaechenLoeschen or a recomputation.
// The reference points into that cache, so it must not be held across a change that drops the
// faces, such as RemoveHausGrund.
CWandFlaechenListe& CGeschoss::GetWandFlaechen(WandFlaechenVariante eVariante)
{
    if (!m_pWandFlaechen[eVariante])
        WandFlaechenBerechnen(eVariante);
    return *m_pWandFlaechen[eVariante];
}

// The pointers are borrowed from the cached list and last no longer than the faces in it.
std::vector<const CFlaeche*> CGeschoss::GetWandFlaechenUmrisse(WandFlaechenVariante eVariante)
{
    const CWandFlaechenListe& flaechen = GetWandFlaechen(eVariante);
    std::vector<const CFlaeche*> umrisse;
    for (int f = flaechen.m_nBase; f <= flaechen.GetUpperBound(); ++f)
        umrisse.push_back(flaechen.GetAt(f));
    return umrisse;
}

void CGeschoss::WandFlaechenBerechnen(WandFlaechenVariante eVariante)
{
    // A recomputation replaces the faces: appended to the old ones they would pile up.
    m_pWandFlaechen[eVariante] = new CWandFlaechenListe;
    CWandFlaechenListe& ziel = *m_pWandFlaechen[eVariante];
    // The empty list is already in place here, so GetWandFlaechen has something to return for a
    // storey without sides.
    if (!HatHausseiten())
        return;
    if (m_bDachgrund)
    {
        std::vector<CWandKantenKette> ketten;
        // One chain gathers the inner walls of all ground plans, apart from the outlines:
        // WandFlaechenAusKanten judges a chain by its first edge, so the two kinds must not be
        // mixed.
        CWandKantenKette innenKette;
        for (int h = 1; h <= GetAnzahlHausGruende(); ++h)
        {
            const CHausGrund* pHausGrund = GetHausGrund(h);
            CWandKantenKette kette;
            for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten(); ++n)
            {
                CWand* pSeite = pHausGrund->GetHausseite(n);
                kette.Add(Kante(pSeite->GetC(), pSeite->GetD(), pSeite));
                // Without inner walls the variant needs the sides' own edges alone.
                if (eVariante != kMitInnenwaenden)
                    continue;
                CRefObjectArray<CWand> innenwaende;
                pSeite->SammleInnenWaende(innenwaende);
                for (int i = 1; i <= innenwaende.GetUpperBound(); ++i)
                {
                    CWand* pInnen = innenwaende.GetAt(i);
                    innenKette.Add(Kante(pInnen->GetC(), pInnen->GetD(), pInnen));
                }
            }
            if (kette.GetSize() > 0)
                ketten.push_back(kette);
        }
        if (innenKette.GetSize() > 0)
            ketten.push_back(innenKette);
        // The nulls let the inner walls go to m_Innenwandliste and the number of open outlines to
        // m_nOffeneKetten.
        WandFlaechenAusKanten(ketten, &ziel, nullptr, nullptr);
        return;
    }
    CRefObjectArray<CWand> waende;
    GetAlleWaende(waende, FALSE, FALSE);
    CFlaechenListe umrisse;
    for (int i = 1; i <= waende.GetUpperBound(); ++i)
    {
        CWand* pWand = waende.GetAt(i);
        if (eVariante == kNurHausseiten && pWand->IsInnenWand())
            continue;
        const CPunkt a = pWand->GetA();
        const CPunkt b = pWand->GetB();
        const CPunkt c = pWand->GetC();
        const CPunkt d = pWand->GetD();
        // The order c, d, b, a walks round the footprint with CD and BA as opposite edges; a, b,
        // c, d would cross itself. Every edge carries the wall, so a face can be traced back to
        // it.
        CWandKantenKette kette;
        kette.Add(Kante(c, d, pWand));
        kette.Add(Kante(d, b, pWand));
        kette.Add(Kante(b, a, pWand));
        kette.Add(Kante(a, c, pWand));
        CRefPointer<CWandFlaeche> pUmriss(new CWandFlaeche(kette, CWandFlaeche::kGeschlossen));
        pUmriss->SetGeschoss(this);
        umrisse.Add(pUmriss);
    }
    // Footprints that overlap at corners and junctions become one region here.
    if (umrisse.GetSize() > 0)
        Verschmelze(umrisse, this, ziel);
}

// Turns chains of wall edges into faces and collects the inner walls belonging to them. Each null
// argument is replaced by the storey's own member; null comes back only when the storey has no
// sides and all three are null.
CWandFlaechenListe* CGeschoss::WandFlaechenAusKanten(const std::vector<CWandKantenKette>& ketten,
                                                     CWandFlaechenListe* pZiel,
                                                     CRefObjectArray<CInnenWand>* pInnenwaende,
                                                     int* pOffeneKetten)
{
    if (!HatHausseiten() && !pZiel && !pInnenwaende && !pOffeneKetten)
        return nullptr;
    if (!pZiel)
    {
        // The storey's own list is made if needed but not emptied: the new faces are appended to
        // those it holds.
        if (!m_pWandFlaechen[kMitInnenwaenden])
            m_pWandFlaechen[kMitInnenwaenden] = new CWandFlaechenListe;
        pZiel = m_pWandFlaechen[kMitInnenwaenden];
    }
    CRefObjectArray<CInnenWand>& innenwaende = pInnenwaende ? *pInnenwaende : m_Innenwandliste;
    int& nOffen = pOffeneKetten ? *pOffeneKetten : m_nOffeneKetten;
    // Starts from zero in each call, so the count belongs to these chains alone.
    nOffen = 0;
    CFlaechenListe aussen;
    CFlaechenListe innen;
    for (const CWandKantenKette& kette : ketten)
    {
        if (kette.GetSize() == 0)
            continue;
        // The first edge decides for the whole chain. Every edge of an inner wall chain becomes a
        // face of its own; an outline becomes one face from all its edges.
        if (kette.GetAt(kette.m_nBase)->IsInnenWandKante())
        {
            for (int i = kette.m_nBase; i <= kette.GetUpperBound(); ++i)
            {
                CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche(*kette.GetAt(i)));
                pFlaeche->SetGeschoss(this);
                innen.Add(pFlaeche);
            }
            continue;
        }
        const bool bGeschlossen = IstGeschlossen(kette);
        // An open outline is counted but still takes part, as a face of the open kind.
        if (!bGeschlossen)
            ++nOffen;
        CRefPointer<CWandFlaeche> pFlaeche(
            new CWandFlaeche(kette, bGeschlossen ? CWandFlaeche::kGeschlossen : CWandFlaeche::kOffen));
        pFlaeche->SetGeschoss(this);
        aussen.Add(pFlaeche);
    }

    const bool bMitInnen = innen.GetSize() > 0;
    if (aussen.GetSize() > 0)
    {
        // The outlines are merged among themselves and offset by the wall thickness before they
        // meet the inner walls. If there are any, the result joins their faces for a second merge;
        // otherwise it goes straight to the target.
        CWandFlaechenListe verschmolzen;
        Verschmelze(aussen, this, verschmolzen);
        for (int i = 1; i <= verschmolzen.GetUpperBound(); ++i)
        {
            CWandFlaeche* pFlaeche = verschmolzen.GetAt(i);
            pFlaeche->VersetzeUmWandstaerke();
            if (bMitInnen)
                innen.Add(pFlaeche);
            else
                pZiel->Add(pFlaeche);
        }
    }
    // Unmerged faces are better than none when the merge fails.
    if (bMitInnen && !Verschmelze(innen, this, *pZiel))
        for (int i = 1; i <= innen.GetUpperBound(); ++i)
            pZiel->Add(static_cast<CWandFlaeche*>(innen.GetAt(i)));

    // The inner walls of the walls along the outlines, each wall asked once (its edges are
    // many), join the list by their numbers, equal numbers in the order found; a
    // recomputation finds the same walls again, and each stands in the list once. A wall already
    // found brought the walls hung on it along: asking it again would find them twice, and the
    // walls of a chain on the outline n² times.
    std::unordered_set<const CWand*> gefragt;
    CRefObjectArray<CWand> gefunden;
    std::unordered_set<const CWand*> schonGefunden;
    for (int f = 1; f <= pZiel->GetUpperBound(); ++f)
    {
        const CKurve* pAussen = pZiel->GetAt(f)->GetAussenKurve();
        for (int j = 1; pAussen && j <= pAussen->GetAnzahlKanten(); ++j)
            if (const auto* pKante = dynamic_cast<const CWandKante*>(pAussen->GetKante(j)))
                if (const CWand* pWand = pKante->GetErsteWand();
                    pWand && gefragt.insert(pWand).second && !schonGefunden.count(pWand))
                {
                    // SammleInnenWaende appends, so the entries after the old upper bound are the
                    // ones this wall brought: with three found before and two new, positions 4 and
                    // 5.
                    const int nBisher = gefunden.GetUpperBound();
                    pWand->SammleInnenWaende(gefunden);
                    for (int i = nBisher + 1; i <= gefunden.GetUpperBound(); ++i)
                        schonGefunden.insert(gefunden.GetAt(i));
                }
    }
    // Seeded with the walls already listed, so that the insertion below filters out both those and
    // repeats within this search.
    std::unordered_set<const CInnenWand*> gelistet;
    for (int i = innenwaende.m_nBase; i <= innenwaende.GetUpperBound(); ++i)
        gelistet.insert(innenwaende.GetAt(i));
    std::vector<CInnenWand*> neue;
    for (int i = gefunden.m_nBase; i <= gefunden.GetUpperBound(); ++i)
        if (auto* pInnen = dynamic_cast<CInnenWand*>(gefunden.GetAt(i));
            pInnen && gelistet.insert(pInnen).second)
            neue.push_back(pInnen);
    // Sorts the new walls among themselves; those already listed keep their places in front. A
    // list with the numbers 4 and 9 that gains 7 and 2 becomes 4, 9, 2, 7.
    std::stable_sort(neue.begin(), neue.end(),
                     [](const CInnenWand* a, const CInnenWand* b) { return a->m_nNummer < b->m_nNummer; });
    for (CInnenWand* pInnen : neue)
        innenwaende.Add(pInnen);
    return pZiel;
}

// Both variants and the inner wall list go together, since the list is gathered from the faces and
// would otherwise keep walls that have left the storey.
BOOL CGeschoss::WandFlaechenLoeschen()
{
    m_pWandFlaechen[kNurHausseiten] = nullptr;
    m_pWandFlaechen[kMitInnenwaenden] = nullptr;
    m_Innenwandliste.RemoveAll();
    return TRUE;
}

void CGeschoss::InnenwaendeAnpassen()
{
    CRefObjectArray<CWand> innenwaende;
    GetInnenwaendeSortiert(innenwaende);
    // Without inner walls the faces need not be computed at all.
    if (innenwaende.GetSize() == 0)
        return;
    CWandKantenListe kanten;
    // The inner walls are fitted to the faces of the house sides alone, so their own footprints do
    // not appear among the limiting edges.
    const CWandFlaechenListe& flaechen = GetWandFlaechen(kNurHausseiten);
    for (int f = 1; f <= flaechen.GetUpperBound(); ++f)
    {
        const CWandFlaeche* pFlaeche = flaechen.GetAt(f);
        // All curves count, not just the outer one: four walls in a ring merge into a face with a
        // hole, and an inner wall inside the ring meets the edge of that hole.
        for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = pFlaeche->GetKurve(k);
            for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
            {
                const CObjKante* pKante = pKurve->GetKante(j);
                // Start and end are asked for with respect to the curve, so that the copied edge
                // follows the direction in which the curve runs through it.
                kanten.emplace_back(*pKante->GetAnfangsPunkt(pKurve), *pKante->GetEndPunkt(pKurve), 0);
            }
        }
    }
    // The edges are gathered completely before the first wall is fitted, and the walls follow in
    // the order GetInnenwaendeSortiert gave.
    for (int i = 1; i <= innenwaende.GetUpperBound(); ++i)
        if (auto* pInnen = dynamic_cast<CInnenWand*>(innenwaende.GetAt(i)))
            pInnen->BestimmeLaengeBisWand(kanten);
}
