// The ceiling phase of the building computation: the ceiling carrier planes recomputed when a floor
// or the scope asks for it, every joist layer given its joist division in step with its floor, what
// lies on the joist layers re-bound, the floors' pass; then the ceiling member step, and the entry
// points through which the floor sheets and dialogs compute single kinds at once.
#include "model/computation/driver/Abarbeitung.h"

#include "core/RefObjectArray.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/floors/Boden.h"
#include "model/floors/BodenPlatten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/KanPosBuffer.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <typeinfo>

namespace
{
constexpr int kUnterzugBerechnen = 2;
constexpr int kHolzAktualisieren = 1;

// The floors of every storey of the project, the height sections' among them.
void SammleBoeden(CRefObjectArray<CBoden>& boeden)
{
    // Without a project the list stays as it came, which is empty for the callers here, so their
    // loops simply do not run.
    if (const CBauvorhaben* pProjekt = GetBauvorhaben())
        pProjekt->GetBoeden(boeden, TRUE, TRUE, TRUE, TRUE);
}

// The project's ceiling carrier planes: every floor computes its own into the body.
void BerechneDeckenTraeger(CTraegerMultiPlane& koerper)
{
    CRefObjectArray<CBoden> boeden;
    SammleBoeden(boeden);
    for (int i = boeden.m_nBase; i <= boeden.GetUpperBound(); ++i)
        if (CBoden* pBoden = boeden.GetAt(i))
            pBoden->TraegerBerechnen(koerper);
}

// A plain carrier plane of a joist layer; the layer carrier planes derived from it have no joists.
bool IstBalkenlage(const CTraegerFlaeche& flaeche)
{
    // The typeid comparison asks for the exact class, which a dynamic_cast would not: an object of
    // a derived class fails it even when its kind is kArtBalkenlage.
    return typeid(flaeche) == typeid(CTraegerFlaeche) && flaeche.GetArt() == CTraegerFlaeche::kArtBalkenlage;
}

// An object without a carrier plane or on a joist layer.
bool OhneOderAufBalkenlage(const CTraegerFlaeche* pFlaeche)
{
    // This test is wider than IstBalkenlage. It looks at the kind alone, so derived layer planes
    // pass, and an object that has no plane passes too and is still updated.
    return !pFlaeche || pFlaeche->GetArt() == CTraegerFlaeche::kArtBalkenlage;
}

// The joist division of each joist layer of the body; whether some joist layer has changed.
BOOL InitBalkenlagen(const CTraegerMultiPlane& koerper)
{
    // The loop does not stop at the first changed layer, because each one needs its joist
    // division. With three layers of which only the second has changed, the result is TRUE and the
    // third is still handled.
    BOOL bGeaendert = FALSE;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(koerper.GetFlaeche(i));
            pFlaeche && IstBalkenlage(*pFlaeche))
        {
            VersucheSchritt("CBalkenTeilung::FuerBalkenlage",
                            [&] { CBalkenTeilung::FuerBalkenlage(*pFlaeche); });
            // The state is read after the division step for the same layer, and any state but
            // Unveraendert counts as a change.
            if (pFlaeche->GetZustand() != CTraegerFlaeche::Unveraendert)
                bGeaendert = TRUE;
        }
    return bGeaendert;
}

// The divisions of the positions, each once, the positions re-placed where they are and their
// divisions given the mode.
void PlatziereNeu(Feld_Ptr<CTeilung>& teilungen, const Feld_Ptr<CBasePosition>& positionen, int nModus,
                  UINT nBez)
{
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
    {
        auto* pPosition = dynamic_cast<CTeilungsPosition*>(positionen.GetAt(i));
        CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
        // An nBez of 0 switches the kind filter off; otherwise positions of another kind are left
        // out, together with their re-placing. A division can only have come from a position that
        // passed the cast, so GetNameID is never called on null.
        if (!pTeilung || (nBez && pPosition->GetNameID() != nBez))
            continue;
        // Setting the position to its own value is not an idle line to be tidied away: the call
        // itself is what places it again. The mode follows for each position, so a division shared
        // by two gets the same value twice but enters the list once.
        pPosition->SetPosition(pPosition->GetPosition());
        pTeilung->SetModus(nModus);
        if (!teilungen.Contains(pTeilung))
            teilungen.Add(pTeilung);
    }
}
} // namespace

BOOL CGesamtBerechnung::SammleGeaenderteBoeden()
{
    CRefObjectArray<CBoden> boeden;
    SammleBoeden(boeden);
    // The search answers a question and keeps nothing: the first floor marked for computing again,
    // counted from the end, settles it.
    for (int i = boeden.GetUpperBound(); i >= boeden.m_nBase; --i)
        if (const CBoden* pBoden = boeden.GetAt(i); pBoden && pBoden->m_bNeuBerechnen)
            return TRUE;
    return FALSE;
}

void CGesamtBerechnung::BerechneDecken(BOOL bStandardHoelzer, BOOL bSchichtHoelzer, BOOL bErzwingen)
{
    // The floors' marks are read before the carrier planes are computed below. The member
    // m_pTraegerMultiPlane is tested first, so without a body no floor is looked at.
    const BOOL bBodenGeaendert = m_pTraegerMultiPlane && GetBauvorhaben() && SammleGeaenderteBoeden();
    CTraegerMultiPlane* pKoerper = nullptr;
    // The body is fetched inside the condition and as its last part, so only when a changed floor,
    // the kDecken flag or bErzwingen asks for the planes and there is a project. Inside the block
    // pKoerper is therefore never null.
    if ((bBodenGeaendert || (m_dwFlags & kDecken) || bErzwingen) && GetBauvorhaben() &&
        (pKoerper = GetTraegerMultiPlane()) != nullptr)
    {
        m_LuegenBalken.StartId(IDS_BERECHNUNG_DECKENEBENEN, 1);
        VersucheSchritt("BerechneDeckenTraeger",
                        [&]
                        {
                            // The buffer for the edge joists is made before the floors compute
                            // their planes and binds them to the body afterwards. Moving it below
                            // BerechneDeckenTraeger would have it start from the planes already
                            // recomputed.
                            CKanPosBuffer randbalken(IDS_KIND_EDGE_JOIST);
                            BerechneDeckenTraeger(*pKoerper);
                            randbalken.BindeNeuImTraegerKoerper(*pKoerper);
                        });
        m_LuegenBalken.Ende();
        // This needs the finished planes, since it both gives the joist layers their divisions and
        // reads whether they have changed.
        const BOOL bBalkenlageGeaendert = InitBalkenlagen(*pKoerper);
        // A changed floor alone does not bind the objects again. If its joist layers all report
        // Unveraendert, kDecken is not set and bErzwingen is FALSE, this call is left out.
        if (bBalkenlageGeaendert || (m_dwFlags & kDecken) || bErzwingen)
            BindeDeckenObjekte();
        // Here only the flag counts: bErzwingen brings the planes and the binding up to date but
        // makes no floor timbers.
        if (m_dwFlags & kDecken)
            VersucheSchritt("ErzeugeBodenHoelzer",
                            [&]
                            {
                                CBerechnungsPhasen::Get().ErzeugeBodenHoelzer(
                                    (m_dwFlags & kArt2) != 0, bStandardHoelzer, bSchichtHoelzer);
                            });
    }
    // The member step stands outside the block above, so it is reached even when no plane was
    // computed. It decides for itself whether there is work.
    if (m_pTraegerMultiPlane)
        BerechneDeckenHoelzer();
}

void CGesamtBerechnung::BindeDeckenObjekte()
{
    // The flags are copied once, so the lambdas hold a value of their own and each object is
    // updated with the same flags.
    const DWORD dwFlags = m_dwFlags;
    m_LuegenBalken.StartId(IDS_BERECHNUNG_DECKENHOELZER, 4);
    // The joist divisions are updated first, then the openings, and the positions last. Positions
    // and openings pass the same plane test, so those on other carrier planes stay untouched.
    AktualisiereEinzeln(SammleImSpeicher<CBalkenTeilung>(TRUE, [](const CBalkenTeilung&) { return true; }),
                        "CTeilung::Aktualisieren",
                        [dwFlags](CBalkenTeilung& teilung) { teilung.Aktualisieren(dwFlags); });
    m_LuegenBalken.Schritt();
    AktualisiereEinzeln(
        SammleImSpeicher<CAuswechslung>(FALSE, [](const CAuswechslung& oeffnung)
                                        { return OhneOderAufBalkenlage(oeffnung.GetTraegerFlaeche()); }),
        "CAuswechslung::AktualisiereStoerung",
        [](CAuswechslung& oeffnung) { oeffnung.AktualisiereStoerung(); });
    m_LuegenBalken.Schritt();
    AktualisiereEinzeln(
        SammleImSpeicher<CBasePosition>(FALSE, [](const CBasePosition& position)
                                        { return OhneOderAufBalkenlage(position.GetTraegerFlaeche()); }),
        "CBasePosition::Aktualisieren",
        [dwFlags](CBasePosition& position) { position.Aktualisieren(dwFlags); });
    m_LuegenBalken.Ende();
}

void CGesamtBerechnung::BerechneDeckenHoelzer()
{
    // The step is left only when three things hold together: nothing waits in the buffer, kDecken
    // is not set and no floor is marked. A single waiting entry is enough to run it all.
    if (m_Buffer.IsLeer() && !(m_dwFlags & kDecken) && !SammleGeaenderteBoeden())
        return;
    // The joists go through their steps in order: points, then positions, then members, with the
    // edge joists placed between positions and members. Null stands where the entry points below
    // pass their own list.
    BerechneTeilungspunkte(nullptr, IDS_BERECHNUNG_BALKENPUNKTE, IDS_KIND_JOIST);
    UebernimmTeilungen(nullptr, IDS_BERECHNUNG_BALKENPOSITIONEN, IDS_KIND_JOIST);
    BerechneKantenPositionen(IDS_BERECHNUNG_RANDBALKEN, IDS_KIND_EDGE_JOIST, CGesbeFla::kStufeRandbalken,
                             nullptr);
    BerechneTeilungen(nullptr, IDS_BERECHNUNG_BALKENHOELZER, IDS_KIND_JOIST);
    // The buffer is emptied only when the joist and edge joist steps are done, and before the
    // trimmer joists are chosen.
    m_Buffer.Reset();
    BerechneWechselbalken(nullptr);
    BerechneUnterzuege();
    BerechneBodenPlatten(nullptr);
    m_LuegenBalken.Ende();
}

void CGesamtBerechnung::BerechneWechselbalken(const Feld_Ptr<CBasePosition>* pListe)
{
    // A null list, as the ceiling phase gives, is passed on unchanged, so this method serves both
    // a full pass and a chosen few.
    BerechneGefachPositionen(IDS_BERECHNUNG_STICHBALKEN, IDS_KIND_FREE_JOIST, CGesbeFla::kStufeWechselbalken,
                             pListe);
}

void CGesamtBerechnung::BerechneUnterzuege()
{
    m_Buffer.Reset();
    AktualisiereEinzeln(SammleImSpeicher<CUnterzug_Geschoss_Position>(
                            FALSE, [](const CUnterzug_Geschoss_Position&) { return true; }),
                        "CUnterzug_Geschoss_Position::Berechnen",
                        [](CUnterzug_Geschoss_Position& position)
                        {
                            // Only marked positions are computed, but the timbers of all of them
                            // are refreshed below.
                            if (position.m_nMarkiert)
                                position.Berechnen(kUnterzugBerechnen);
                            // The timber count is read after Berechnen, so timbers it has just
                            // made are refreshed as well. They are numbered from 1.
                            for (int i = 1; i <= position.GetHolzAnzahl(); ++i)
                                if (CHolz* pHolz = position.GetHolzNr(i))
                                    pHolz->Aktualisieren(kHolzAktualisieren);
                        });
}

void CGesamtBerechnung::BerechneBodenPlatten(const Feld_Ptr<CBodenPlatten>* pListe)
{
    // Projects of the other kind have nothing computed here, whatever list is given.
    if (!IstBauvorhabenArt2())
        return;
    Feld_Ptr<CBodenPlatten> platten;
    // The candidates come from the caller's list or, through the lambda, from the buffer; the rest
    // of the method works on the local list alone.
    WaehleKandidaten(pListe, platten,
                     [this](Feld_Ptr<CBodenPlatten>& alle) { m_Buffer.SammleBodenPlatten(alle); });
    // Leaving before the progress display starts means it is never opened for zero plates.
    if (platten.GetSize() == 0)
        return;
    m_LuegenBalken.StartId(IDS_BERECHNUNG_PLATTEN, static_cast<int>(platten.GetSize()));
    // The plates are taken from last to first. The progress step is outside the null test, so
    // three entries with one null still make the three steps announced.
    for (int i = platten.GetUpperBound(); i >= platten.m_nBase; --i)
    {
        if (CBodenPlatten* pPlatten = platten.GetAt(i))
            VersucheSchritt("CBodenPlatten::Berechnen", [&] { pPlatten->Berechnen(); });
        m_LuegenBalken.Schritt();
    }
    m_LuegenBalken.Ende();
}

// ---- Entry points

void CGesamtBerechnung::BerechneBalken(const Feld_Ptr<CTeilung>& teilungen)
{
    // These are the joist steps of the ceiling phase for the given divisions, without edge joists,
    // trimmers or plates. The automatic processing follows once the members exist, and the buffer
    // is emptied last.
    BerechneTeilungspunkte(&teilungen, IDS_BERECHNUNG_BALKENPUNKTE, IDS_KIND_JOIST);
    UebernimmTeilungen(&teilungen, IDS_BERECHNUNG_BALKENPOSITIONEN, IDS_KIND_JOIST);
    BerechneTeilungen(&teilungen, IDS_BERECHNUNG_BALKENHOELZER, IDS_KIND_JOIST);
    CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
    m_Buffer.Reset();
}

void CGesamtBerechnung::BerechneBalkenTeilungen(const Feld_Ptr<CTeilung>& teilungen)
{
    // The short form of BerechneBalken: points and positions are not computed again, so they must
    // already be right when this is called.
    BerechneTeilungen(&teilungen, IDS_BERECHNUNG_BALKENHOELZER, IDS_KIND_JOIST);
    CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
    m_Buffer.Reset();
}

void CGesamtBerechnung::BerechneBalkenPositionen(const Feld_Ptr<CBasePosition>& positionen)
{
    Feld_Ptr<CTeilung> teilungen;
    // Mode 1 without a kind filter. The listed positions only serve to find the divisions, which
    // are then computed whole: one moved joist brings its neighbours with it.
    PlatziereNeu(teilungen, positionen, 1, 0);
    BerechneBalken(teilungen);
}

void CGesamtBerechnung::BerechneEinzelbalken(const Feld_Ptr<CBasePosition>& positionen)
{
    Feld_Ptr<CTeilung> teilungen;
    // In contrast to BerechneBalkenPositionen this takes mode 2 and joists only, and it does not
    // run the whole divisions afterwards. The divisions are marked, and the work below goes by
    // positions.
    PlatziereNeu(teilungen, positionen, 2, IDS_KIND_JOIST);
    for (int i = teilungen.m_nBase; i <= teilungen.GetUpperBound(); ++i)
        SetBerechnen(teilungen.GetAt(i), 1);
    // The written return type matters: without it the lambda would deduce a plain value and return
    // a copy of the list instead of a reference.
    ArbeitePositionenAb(IDS_BERECHNUNG_EINZELBALKEN, CGesbeFla::kStufeBerechnen, &positionen,
                        [&]() -> const Feld_Ptr<CBasePosition>&
                        { return m_Buffer.WaehleTeilungsPositionen(&positionen, IDS_KIND_JOIST, TRUE); });
}

void CGesamtBerechnung::BerechneRandbalken(const Feld_Ptr<CBasePosition>& positionen)
{
    // The edge joists get their mode before the same edge step that the ceiling phase runs, here
    // limited to the given positions.
    SetzeModusEins(&positionen);
    BerechneKantenPositionen(IDS_BERECHNUNG_RANDBALKEN, IDS_KIND_EDGE_JOIST, CGesbeFla::kStufeRandbalken,
                             &positionen);
}
