// The wall member step: the marked wall member kinds worked off in a fixed order (dormer walls,
// bottom plates, corner studs, studs, wall lathing and logs, wall panels, braces, nogs, the braces
// of floors and walls), and its kinds as entry points of the wall sheets and timber-frame tools.
#include "model/computation/driver/Abarbeitung.h"

#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/driver/WandBerechnungsDienste.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/KantenPosition.h"
#include "model/services/LoeschDienste.h"
#include "model/walls/FachwerkLage.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace
{
// The wall lathing kinds in the order they are computed.
constexpr UINT kWandLattungen[] = {IDS_KIND_FACADE, IDS_KIND_WALL_LATHING, IDS_KIND_BOARDING,
                                   IDS_KIND_INSTALLATION_LAYER};

// The edge bottom plates' stage: their own in projects of kind 2.
DWORD KantenSchwellenStufe()
{
    // BerechneSchwellen passes this stage to the edge pass only; the plates on wall planes are
    // computed at kStufeSchwellen in both kinds of project.
    return IstBauvorhabenArt2() ? CGesbeFla_Wand::kStufeKantenSchwellen : CGesbeFla_Wand::kStufeSchwellen;
}
// The divisions of the listed positions, each once and given the mode, appended.
void TeilungenDerPositionen(const Feld_Ptr<CBasePosition>& positionen, int nModus,
                            Feld_Ptr<CTeilung>& teilungen)
{
    // Entries that are no CTeilungsPosition, or that have no division, are skipped. Two positions
    // of division A and one of B add A and B once each, so the mode is set once per division and
    // later steps don't meet a division twice.
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (auto* pPosition = dynamic_cast<CTeilungsPosition*>(positionen.GetAt(i)))
            if (CTeilung* pTeilung = pPosition->GetTeilung();
                pTeilung && !CGesamtBerechnung::EnthaeltTeilung(teilungen, pTeilung))
            {
                pTeilung->SetModus(nModus);
                teilungen.Add(pTeilung);
            }
}
} // namespace

// Walls found are appended, and the result is the size of the array, so the caller has to pass an
// empty array for TRUE to mean that a wall needs computing.
BOOL CGesamtBerechnung::SammleDirtyWaende(CRefObjectArray<CWand>& waende) const
{
    CTypIter<CWand> iter(FALSE);
    for (CWand* pWand = iter.GetNext(); pWand; pWand = iter.GetNext())
        if (pWand->IsBerechnen())
            waende.Add(pWand);
    return waende.GetSize() > 0;
}

void CGesamtBerechnung::BerechneWandHoelzerSchritt()
{
    CRefObjectArray<CWand> dirty;
    // The tests run from cheap to dear: the walls are scanned only when the buffer is empty and
    // the wall flag is off. The collected walls themselves are not used further; only the answer
    // counts.
    if (!m_Buffer.IsLeer() || (m_dwFlags & kWaende) || SammleDirtyWaende(dirty))
    {
        CWandBerechnungsDienste& dienste = CWandBerechnungsDienste::Get();
        VersucheSchritt("MarkiereGaupenWaende", [&] { MarkiereGaupenWaende(); });
        // The null lists here and below mean that no caller has picked candidates. In
        // BerechnePfosten and BerechneWandPlatten they also hold back the automatic edits, which
        // those methods start themselves only when given a list.
        VersucheSchritt("BerechneSchwellen", [&] { BerechneSchwellen(nullptr); });
        VersucheSchritt("BerechneEckstiele",
                        [&]
                        {
                            BerechneTeilungsPositionenDerArt(IDS_BERECHNUNG_RANDSTAENDER,
                                                             IDS_KIND_CORNER_STUD,
                                                             CGesbeFla_Wand::kStufeEckstiele, nullptr);
                        });
        VersucheSchritt("BerechnePfosten", [&] { BerechnePfosten(nullptr); });
        VersucheSchritt("BerechneWandLattungen", [&] { BerechneWandLattungen(); });
        VersucheSchritt("BerechneWandPlatten", [&] { BerechneWandPlatten(nullptr); });
        VersucheSchritt("BerechneStreben", [&] { BerechneStreben(nullptr); });
        // The nogs are prepared only in a run with the wall flag, the same condition the entry
        // point BerechneRiegel applies, so both ways to the nogs behave alike.
        if (m_dwFlags & kWaende)
            VersucheSchritt("BereiteRiegelVor", [&] { dienste.BereiteRiegelVor(); });
        VersucheSchritt("BerechneRiegel",
                        [&] {
                            BerechneGefachPositionen(IDS_BERECHNUNG_RIEGEL, IDS_KIND_NOG,
                                                     CGesbeFla_Wand::kStufeGefache, nullptr);
                        });
        VersucheSchritt("BerechneWandStreben", [&] { BerechneWandStreben(nullptr); });
    }
    // Stands outside the condition, so the progress display is also ended when there was nothing
    // to compute.
    m_LuegenBalken.Ende();
}

// ---- the kinds and their entry points

void CGesamtBerechnung::BerechneSchwellen(Feld_Ptr<CBasePosition>* pListe)
{
    // The list goes through the mode step first, then through the plates on wall planes and last
    // through those on edges. It is not const because the clean-up below can shorten it, so a
    // caller must not rely on its old size or indices.
    SetzeModusEins(pListe);
    BerechneFlaechenPositionen(IDS_BERECHNUNG_SCHWELLEN, IDS_KIND_SILL, CGesbeFla_Wand::kStufeSchwellen,
                               pListe);
    BerechneKantenPositionen(IDS_BERECHNUNG_RANDSCHWELLEN, IDS_KIND_SILL, KantenSchwellenStufe(), pListe);
    // A candidate edge position that lost its carrier edge on the way goes.
    for (int i = pListe ? pListe->GetUpperBound() : -1; pListe && i >= pListe->m_nBase; --i)
        if (auto* pKante = dynamic_cast<CKantenPosition*>(pListe->GetAt(i));
            pKante && !pKante->GetTraegerKante())
        {
            // The entry leaves the list before its position is deleted, so the list never holds a
            // pointer to a deleted object. Walking from the back keeps the indices still to be
            // visited valid after RemoveAt. Without a list the loop does not start.
            pListe->RemoveAt(i);
            CLoeschDienste::Get().LoeschePosition(pKante);
        }
}

// Four passes that build on one another: the division points, the openings in the walls, the
// taking over of the divisions, then the members. A caller with a list gets the automatic edits at
// the end; a caller passing null has to start them itself, as BerechneWandOeffnungen does.
void CGesamtBerechnung::BerechnePfosten(const Feld_Ptr<CTeilung>* pListe)
{
    BerechneTeilungspunkte(pListe, IDS_BERECHNUNG_STAENDERPOSITIONEN, IDS_KIND_STUD);
    BearbeiteWandOeffnungen(pListe, IDS_BERECHNUNG_STAENDER_OEFFNUNGEN, IDS_KIND_STUD);
    UebernimmTeilungen(pListe, IDS_BERECHNUNG_STAENDERPOSITIONEN, IDS_KIND_STUD);
    BerechneTeilungen(pListe, IDS_BERECHNUNG_STAENDERHOELZER, IDS_KIND_STUD);
    if (pListe)
        CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
}

// Turns picked positions into their divisions with mode 1 and recomputes those divisions as a
// whole, so studs that were not picked but share a division are affected too. The list passed on
// is never null, even if empty, so the automatic edits run.
void CGesamtBerechnung::BerechnePfostenTeilungen(const Feld_Ptr<CBasePosition>& positionen)
{
    Feld_Ptr<CTeilung> teilungen;
    TeilungenDerPositionen(positionen, 1, teilungen);
    BerechnePfosten(&teilungen);
}

// Unlike BerechnePfostenTeilungen this sets mode 2 and hands on the picked positions, not their
// divisions. The divisions are marked for computing first, and the four passes of BerechnePfosten
// are not run.
void CGesamtBerechnung::BerechneEinzelpfosten(const Feld_Ptr<CBasePosition>& positionen)
{
    Feld_Ptr<CTeilung> teilungen;
    TeilungenDerPositionen(positionen, 2, teilungen);
    for (int i = teilungen.m_nBase; i <= teilungen.GetUpperBound(); ++i)
        SetBerechnen(teilungen.GetAt(i), 1);
    BerechneTeilungsPositionenDerArt(IDS_BERECHNUNG_EINZELSTAENDER, IDS_KIND_STUD, CGesbeFla::kStufeBerechnen,
                                     &positionen);
}

void CGesamtBerechnung::BerechneRiegel(const Feld_Ptr<CBasePosition>& positionen)
{
    // Has to come before the nogs are computed, as in the wall member step.
    if (m_dwFlags & kWaende)
        CWandBerechnungsDienste::Get().BereiteRiegelVor();
    BerechneGefachPositionen(IDS_BERECHNUNG_RIEGEL, IDS_KIND_NOG, CGesbeFla_Wand::kStufeGefache, &positionen);
}

void CGesamtBerechnung::BerechneWandStreben(const Feld_Ptr<CBasePosition>* pListe)
{
    BerechneGefachPositionen(IDS_BERECHNUNG_WANDSTREBEN, IDS_KIND_WALL_BRACE, CGesbeFla_Wand::kStufeGefache,
                             pListe);
}

// Each pass runs over the five kinds before the next pass begins: the division points, then the
// positions, then the members. Members of the first kind are therefore computed only when the
// positions of the last kind are done. Merging the three loops into one would change that order.
void CGesamtBerechnung::BerechneWandLattungen()
{
    // Pairs a member kind with the text id for its first two passes. The four lathing kinds share
    // one text and the logs have their own; the member pass picks its text separately below.
    const std::pair<UINT, UINT> punkte[] = {{kWandLattungen[0], IDS_BERECHNUNG_WANDLATTUNG},
                                            {kWandLattungen[1], IDS_BERECHNUNG_WANDLATTUNG},
                                            {kWandLattungen[2], IDS_BERECHNUNG_WANDLATTUNG},
                                            {kWandLattungen[3], IDS_BERECHNUNG_WANDLATTUNG},
                                            {IDS_KIND_LOG, IDS_BERECHNUNG_BLOCKBOHLEN}};
    for (const auto& [nBez, nText] : punkte)
        BerechneTeilungspunkte(nullptr, nText, nBez);
    for (const auto& [nBez, nText] : punkte)
        BerechneTeilungsPositionenDerArt(nText, nBez, CGesbeFla::kStufeBerechnen, nullptr);
    for (const auto& [nBez, nText] : punkte)
        BerechneTeilungen(nullptr,
                          nBez == IDS_KIND_LOG ? IDS_BERECHNUNG_BLOCKBOHLENHOELZER
                                               : IDS_BERECHNUNG_WANDLATTUNGSHOELZER,
                          nBez);
}

void CGesamtBerechnung::BerechneWandPlatten(const Feld_Ptr<CWandPlatten>* pListe)
{
    // In other projects the method ends here, without progress display, automatic edits or
    // clearing of the layer counters.
    if (!IstBauvorhabenArt2())
        return;
    Feld_Ptr<CWandPlatten> platten;
    // The lambda is the source of candidates from the buffer; the choice between it and the
    // caller's list is left to WaehleKandidaten.
    WaehleKandidaten(pListe, platten,
                     [this](Feld_Ptr<CWandPlatten>& alle) { m_Buffer.SammleWandPlatten(alle); });
    CWandBerechnungsDienste& dienste = CWandBerechnungsDienste::Get();
    m_LuegenBalken.StartId(IDS_BERECHNUNG_PLATTEN, static_cast<int>(platten.GetSize()));
    for (int i = platten.GetUpperBound(); i >= platten.m_nBase; --i)
        if (CWandPlatten* pPlatten = platten.GetAt(i))
        {
            m_LuegenBalken.SetObjektText(pPlatten->GetWand());
            dienste.BerechneWandPlatten(*pPlatten);
            m_LuegenBalken.Schritt();
        }
    m_LuegenBalken.Ende();
    // A call for picked panels ends with the automatic edits. The run over the buffer's panels
    // clears the buffer's layer counters instead.
    if (pListe)
        CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
    else
        m_Buffer.LoescheSchichtZaehler();
}

// Works in one of two ways: with sets of its own, one per wall plane, when the wall-brace switch
// yields any, otherwise through the general path for bay positions. The preparation and the truss
// update come before either.
void CGesamtBerechnung::BerechneStreben(const Feld_Ptr<CBasePosition>* pListe)
{
    CWandBerechnungsDienste& dienste = CWandBerechnungsDienste::Get();
    // With the wall-brace switch on, one set per wall plane of the carrier body, trusses' walls
    // excepted.
    std::vector<std::unique_ptr<CGesbeFla>> eigene;
    // Holds plain pointers to the objects owned by the vector above, which therefore has to live
    // until BerechnePositionen is done. Being declared later, this list is also destroyed first.
    Feld_Ptr<CGesbeFla> sets;
    if ((m_dwFlags & kWaende) && dienste.IstWandStrebenAutomatik() && m_pTraegerMultiPlane)
    {
        // The planes of the carrier body are numbered from 1, so the upper bound is included.
        for (int i = 1; i <= m_pTraegerMultiPlane->GetAnzahlFlaechen(); ++i)
        {
            auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(m_pTraegerMultiPlane->GetFlaeche(i));
            const CWand* pWand =
                pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtWand ? pFlaeche->GetWand() : nullptr;
            // Planes that are no carrier plane, not of the wall kind or without a wall arrive here
            // as null. Of five planes with three walls, one of them in a truss, two get a set.
            if (!pWand || dienste.IstBinderWand(*pWand))
                continue;
            if (CGesbeFla* pSet = ErzeugeGesbeFla(pFlaeche, CGesbeFla_Wand::kStufeGefache))
            {
                eigene.emplace_back(pSet);
                sets.Add(pSet);
            }
        }
        dienste.BereiteStrebenVor(sets);
    }
    // Runs on both paths, before any strut position is computed.
    dienste.AktualisiereBinder();
    // Also taken with the switch on if no wall plane produced a set, for instance when the walls
    // all belong to trusses.
    if (eigene.empty())
    {
        BerechneGefachPositionen(IDS_BERECHNUNG_STREBEN, IDS_KIND_STRUT, CGesbeFla_Wand::kStufeGefache,
                                 pListe);
        return;
    }
    m_Buffer.Reset();
    // The chosen positions are a reference handed out by the buffer, so the buffer may be reset
    // only after BerechnePositionen has used them. The reset before it clears what an earlier
    // selection left.
    const Feld_Ptr<CBasePosition>& positionen = m_Buffer.WaehleGefachPositionen(pListe, IDS_KIND_STRUT, TRUE);
    BerechnePositionen(positionen, sets, IDS_BERECHNUNG_STREBEN);
    m_Buffer.Reset();
    if (pListe)
        CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
}

void CGesamtBerechnung::BerechneWandFenster(Feld_Ptr<CAuswechslung>& oeffnungen)
{
    BerechneWandOeffnungen(oeffnungen, TRUE);
}

void CGesamtBerechnung::BerechneTueren(Feld_Ptr<CAuswechslung>& oeffnungen)
{
    BerechneWandOeffnungen(oeffnungen, FALSE);
}

// Shared by windows and doors: filters the candidates, marks the plates and stud divisions on
// their walls, rebuilds the layers around the openings, then recomputes plates, corner studs and
// studs. The marking has to come first, because the computations at the end work from the marks.
void CGesamtBerechnung::BerechneWandOeffnungen(Feld_Ptr<CAuswechslung>& kandidaten, BOOL bFenster)
{
    Feld_Ptr<CAuswechslung> oeffnungen;
    for (int i = kandidaten.m_nBase; i <= kandidaten.GetUpperBound(); ++i)
        if (CAuswechslung* pOeffnung = kandidaten.GetAt(i))
        {
            const CTraegerFlaeche* pFlaeche = pOeffnung->GetTraegerFlaeche();
            // Windows in roof planes are left out; a window without a plane stays in, and doors
            // are not filtered. Of a wall window, a roof window and one without a plane, two
            // remain.
            if (!bFenster || !pFlaeche || !pFlaeche->IsDachflaeche())
                oeffnungen.Add(pOeffnung);
        }
    // The caller's list comes back empty; from here on the method works on its own copy.
    kandidaten.RemoveAll();
    // The bottom plates and stud divisions on the openings' walls are computed again.
    {
        // These sets serve only to tell which planes belong to the openings' walls. Nothing is
        // computed on them, and they are released at the end of the block, before the
        // recomputation starts.
        std::vector<std::unique_ptr<CGesbeFla>> sets;
        for (int i = oeffnungen.m_nBase; i <= oeffnungen.GetUpperBound(); ++i)
            if (CGesbeFla* pSet =
                    ErzeugeGesbeFla(oeffnungen.GetAt(i)->GetTraegerFlaeche(), CGesbeFla::kStufeUebernehmen))
                sets.emplace_back(pSet);
        // Without sets the answer is false for any plane, so an empty opening list marks nothing.
        const auto aufSet = [&](const CTraegerFlaeche* pFlaeche)
        {
            for (const std::unique_ptr<CGesbeFla>& pSet : sets)
                if (pSet->IsFlaecheZugehoerig(pFlaeche))
                    return true;
            return false;
        };
        // The whole project is searched, since plates and divisions are found through their planes
        // and not through the opening. Positions are marked as changed, divisions as to be
        // computed.
        CTypIter<CBasePosition> positionen(FALSE);
        for (CBasePosition* pPosition = positionen.GetNext(); pPosition; pPosition = positionen.GetNext())
            if (pPosition->GetNameID() == IDS_KIND_SILL && aufSet(pPosition->GetTraegerFlaeche()))
                SetGeaendert(pPosition, 1);
        CTypIter<CTeilung> teilungen(FALSE);
        for (CTeilung* pTeilung = teilungen.GetNext(); pTeilung; pTeilung = teilungen.GetNext())
            if (pTeilung->GetNameID() == IDS_KIND_STUD && aufSet(pTeilung->GetTraegerFlaeche()))
                SetBerechnen(pTeilung, 1);
    }
    CWandBerechnungsDienste& dienste = CWandBerechnungsDienste::Get();
    VersucheSchritt(bFenster ? "BerechneWandFenster" : "BerechneTueren",
                    [&]
                    {
                        for (int i = oeffnungen.m_nBase; i <= oeffnungen.GetUpperBound(); ++i)
                        {
                            CAuswechslung* pOeffnung = oeffnungen.GetAt(i);
                            const CTraegerFlaeche* pFlaeche = pOeffnung->GetTraegerFlaeche();
                            // An opening without a wall skips the layers but still has its
                            // disturbance updated. Where there is a wall, the layers are rebuilt
                            // first.
                            if (CWand* pWand = pFlaeche ? pFlaeche->GetWand() : nullptr)
                                dienste.BaueSchichtenUmOeffnung(*pWand, *pOeffnung);
                            pOeffnung->AktualisiereStoerung();
                        }
                    });
    // The same order as in the wall member step. These three run even if the filter left no
    // opening; only the automatic edits need at least one.
    BerechneSchwellen(nullptr);
    BerechneTeilungsPositionenDerArt(IDS_BERECHNUNG_RANDSTAENDER, IDS_KIND_CORNER_STUD,
                                     CGesbeFla_Wand::kStufeEckstiele, nullptr);
    BerechnePfosten(nullptr);
    if (oeffnungen.GetSize() > 0)
        CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
}

void CGesamtBerechnung::BerechneRiegelLagen(const Feld_Ptr<CFachwerkLage>& lagen)
{
    BerechneFachwerkLagen(lagen, IDS_KIND_NOG_LAYER, IDS_BERECHNUNG_RIEGEL);
}

void CGesamtBerechnung::BerechneStrebenLagen(const Feld_Ptr<CFachwerkLage>& lagen)
{
    BerechneFachwerkLagen(lagen, IDS_KIND_BRACE_LAYER, IDS_BERECHNUNG_WANDSTREBEN);
}

void CGesamtBerechnung::BerechneFachwerkLagen(const Feld_Ptr<CFachwerkLage>& lagen, UINT nBez, UINT nTextId)
{
    m_Buffer.Reset();
    // A reference into the buffer, valid until the reset below. The positions are gathered into a
    // local list first, and the plane sets are requested only if there are any.
    const Feld_Ptr<CFachwerkLage>& gewaehlt = m_Buffer.WaehleFachwerkLagen(&lagen, nBez, TRUE);
    Feld_Ptr<CBasePosition> positionen;
    for (int i = gewaehlt.m_nBase; i <= gewaehlt.GetUpperBound(); ++i)
        if (const CFachwerkLage* pLage = gewaehlt.GetAt(i))
            pLage->SammleGefachPositionen(positionen);
    if (positionen.GetSize() > 0)
        BerechnePositionen(positionen,
                           m_Buffer.ErzeugeFlaechenSets(CGesbeFla_Wand::kStufeGefache, TRUE, m_LuegenBalken),
                           nTextId);
    // Reset and automatic edits also run when the layers held no bay position.
    m_Buffer.Reset();
    CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
}
