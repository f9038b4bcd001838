// The roof member phase: the marked roof member kinds worked off in a fixed order on the
// carrier-plane sets of their stages, each object computing its own members; a step that fails
// joins the run's failures and the next one goes on.
#include "model/computation/driver/Abarbeitung.h"

#include "core/ProgramExceptions.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenDienste.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/driver/DachBerechnungsDienste.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/computation/sets/PositionenNachKennung.h"
#include "model/groundplan/Geschoss.h"
#include "model/machining/Rispenband.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Stoerung.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/positions/Pfette.h"
#include "model/positions/Zange.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/ZeichnungsEinstellungen.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <initializer_list>
#include <vector>

namespace
{
// The plain set of a plane's identity: its planes without any stage's work.
class CGesbeFla_Ebenen : public CGesbeFla
{
public:
    // Answers TRUE without looking at the plane, so no plane is turned away for its kind. The
    // ridge purlin step uses this set where a purlin needs only its own plane.
    BOOL IsTraegerArt(const CTraegerFlaeche&) const override { return TRUE; }
};

// The plane a division or position lies on belongs to the set.
BOOL LiegtAuf(const CGesbeFla& set, const CTraegerFlaeche* pFlaeche)
{
    // A null plane belongs to no set, so callers may pass a position's plane untested.
    return pFlaeche && set.IsFlaecheZugehoerig(pFlaeche);
}

// The roof sets of an edge position's two planes, prepared for one stage: the members between two
// planes are computed between them.
struct SZwischenSets
{
    // False when the position lacks a plane or a set could not be made.
    bool Init(const CKantenPosition& position, DWORD dwStufe)
    {
        // The chain stops at the first gap: a missing plane leaves both sets uninitialised, and a
        // failing first set leaves the second one untouched. After false the pointers may be null
        // and the sets must not be computed on.
        position.GetTraegerFlaechen(pErste, pZweite);
        return pErste && pZweite && erstes.Init(pErste, dwStufe) && zweites.Init(pZweite, dwStufe);
    }

    // Filled by Init and not owned. The hip rafter step dereferences both without a test, which
    // holds only inside the branch where Init answered true.
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    CGesbeFla_Dach erstes;
    CGesbeFla_Dach zweites;
};
} // namespace

BOOL CGesamtBerechnung::IsGratSparrenAutomatisch()
{
    const CHolzmakroEinstellungen* pEinstellungen = GetEinstellungen<CHolzmakroEinstellungen>();
    // Missing settings count as switched off; with settings, each value other than 0 counts as on.
    return pEinstellungen && pEinstellungen->m_Holzmakro_14 != 0;
}

// The order carries results from step to step. The fixed rafters and the tie positions are settled
// before members are computed on them, and marks set in an early step are worked off in a later
// one. Moving a step can leave its marks without anyone to pick them up.
void CGesamtBerechnung::BerechneDachHoelzer()
{
    // Without marked work or without the carrier planes no step is tried, so nothing joins the
    // failures either.
    if (m_Buffer.IsLeer() || !m_pTraegerMultiPlane)
        return;
    // The null argument means that no selection is handed over: the step then takes the marked
    // objects. The same methods accept a list where only certain objects are to be computed.
    VersucheSchritt("BerechneGaupen", [&] { BerechneGaupen(nullptr); });
    VersucheSchritt("BerechneFestSparren", [&] { BerechneFestSparren(nullptr); });
    VersucheSchritt("BerechneZangenPositionen", [&] { BerechneZangenPositionen(nullptr); });
    VersucheSchritt("BerechneRandSparrenAnfang", [&] { BerechneRandSparrenAnfang(nullptr); });
    // The purlins stand between the two edge rafter stages: the first edge positions are computed
    // before them, the remaining ones only after purlins and ridge purlins.
    VersucheSchritt("BerechnePfetten", [&] { BerechnePfetten(nullptr); });
    VersucheSchritt("BerechneFirstPfetten", [&] { BerechneFirstPfetten(nullptr); });
    VersucheSchritt("BerechneRandSparrenRest", [&] { BerechneRandSparrenRest(nullptr); });
    VersucheSchritt("BerechneGratSparren", [&] { BerechneGratSparren(nullptr); });
    VersucheSchritt("BerechneDachFensterWechsel", [&] { BerechneDachFensterWechsel(); });
    VersucheSchritt("BerechneSparren", [&] { BerechneSparren(nullptr); });
    VersucheSchritt("Stellbrett", [&] { Stellbrett(); });
    VersucheSchritt("BerechneZangen", [&] { BerechneZangen(nullptr); });
    VersucheSchritt("AktualisiereRispenbaender", [&] { AktualisiereRispenbaender(); });
    // Has to follow BerechneFestSparren, whose last act is to mark the lap-jointed purlins that
    // are worked off here as the last of four kinds.
    VersucheSchritt("BerechneLattenTeilungen", [&] { BerechneLattenTeilungen(); });
    VersucheSchritt("BerechneBeisparren", [&] { BerechneBeisparren(); });
    m_Buffer.Reset();
}

// ---- rafters

void CGesamtBerechnung::BerechneFestSparren(const Feld_Ptr<CTeilung>* pListe)
{
    // The division points come first, the alignment with the neighbours works on them, and only
    // the aligned divisions are taken over below. Taking them over earlier would leave the
    // alignment out of the result.
    BerechneTeilungspunkte(pListe, IDS_BERECHNUNG_FESTSPARREN, IDS_KIND_RAFTER);
    m_Buffer.Reset();
    // An array of its own, because the buffer is reset right after the selection and the three
    // passes below still need the divisions. Entries are tested in each pass, as one may be null.
    Feld_Ptr<CTeilung> teilungen;
    teilungen = m_Buffer.WaehleTeilungen(pListe, IDS_KIND_RAFTER, TRUE);
    m_Buffer.Reset();
    // Three passes: each division is aligned with all its neighbours before the next alignment.
    for (void (CTeilung::*pAbgleich)() : {&CTeilung::AbgleichenMitNachbarn, &CTeilung::AbgleichenUeberKanten,
                                          &CTeilung::EntzerreTeilungsPunkte})
        for (int i = teilungen.m_nBase; i <= teilungen.GetUpperBound(); ++i)
            if (CTeilung* pTeilung = teilungen.GetAt(i))
                (pTeilung->*pAbgleich)();
    UebernimmTeilungen(pListe, IDS_BERECHNUNG_FESTSPARREN, IDS_KIND_RAFTER);
    // Cleats and lap-jointed purlins hang on the planes of the rafter divisions, so both wait
    // until those divisions have been taken over.
    BerechneKnaggen(pListe);
    MarkiereKoppelpfetten(pListe);
}

// Finds the objects of one class that belong to the selected rafters: an object is taken if it
// passes the test and its reference plane is the own plane of a selected rafter division. With
// rafters on planes A and B and candidates on A, B and C, the two on A and B are returned.
template <class Klasse, class Test>
std::vector<CPtr<Klasse>> CGesamtBerechnung::SammleAufSparrenFlaechen(const Feld_Ptr<CTeilung>* pListe,
                                                                      BOOL bGenau, Test&& test)
{
    m_Buffer.Reset();
    const Feld_Ptr<CTeilung>& sparren = m_Buffer.WaehleTeilungen(pListe, IDS_KIND_RAFTER, TRUE);
    const auto traegtSparren = [&](const CTraegerFlaeche* pBezug)
    {
        // The null test in the loop condition matters: without it an object lacking a reference
        // plane would match a rafter division that lacks a plane of its own.
        for (int i = sparren.m_nBase; pBezug && i <= sparren.GetUpperBound(); ++i)
            if (const CTeilung* pTeilung = sparren.GetAt(i);
                pTeilung && pTeilung->GetEigeneTraegerFlaeche() == pBezug)
                return true;
        return false;
    };
    std::vector<CPtr<Klasse>> gefunden;
    // With no rafter division selected nothing can match, so the store is not searched and the
    // result stays empty.
    if (sparren.GetSize() > 0)
        gefunden = SammleImSpeicher<Klasse>(
            bGenau, [&](const Klasse& teilung)
            { return test(teilung) && traegtSparren(teilung.GetBezugsTraegerFlaeche()); });
    // Not before this point: sparren refers to the buffer's selection, and the search reads it
    // through traegtSparren.
    m_Buffer.Reset();
    return gefunden;
}

// Each cleat division first looks for its carrier among the planes. If it finds one, it is laid
// out again and taken over; if not, it is deleted and the failure noted, and the next division
// follows.
void CGesamtBerechnung::BerechneKnaggen(const Feld_Ptr<CTeilung>* pListe)
{
    const std::vector<CPtr<CKnaggenTeilung>> knaggen =
        SammleAufSparrenFlaechen<CKnaggenTeilung>(pListe, TRUE, [](const CKnaggenTeilung&) { return true; });
    // Left before the progress display is started, so StartId and Ende stay paired. The plane set
    // is dereferenced in the loop and must exist.
    if (knaggen.empty() || !m_pTraegerMultiPlane)
        return;
    m_LuegenBalken.StartId(IDS_KIND_CLEAT, static_cast<int>(knaggen.size()));
    for (auto it = knaggen.rbegin(); it != knaggen.rend(); ++it)
    {
        // The list was gathered before the loop, and work on one division may have removed
        // another, so each entry is checked before it is touched.
        if (!IstNochDa(*it))
            continue;
        // The deletion may drop the store's hold on the division while it is still worked on.
        const CRefPointer<CKnaggenTeilung> pHalter(*it);
        CKnaggenTeilung& teilung = *pHalter;
        if (teilung.BerechneTraeger(*m_pTraegerMultiPlane))
        {
            teilung.SetModus(0);
            teilung.VorbereitenVerteilung();
            // Stays without planes: no Init is called on it. It only fills the parameter, since
            // the cleats take their carrier from BerechneTraeger and not from a prepared set.
            CGesbeFla_Dach leer;
            teilung.UebernimmAenderungen(leer);
        }
        else
        {
            CBerechnungsPhasen::Get().LoescheTeilung(teilung);
            // Noted instead of thrown, so the remaining cleats still get their turn. During a run
            // the name joins its failures and makes the run answer FALSE; outside a run the user
            // is told at once.
            VermerkeBerechnungsFehler("CGesamtBerechnung::BerechneKnaggen");
        }
        m_LuegenBalken.Schritt();
    }
    m_LuegenBalken.Ende();
}

// Computes nothing itself. It sets the mark on lap-jointed purlins lying on planes of the selected
// rafters, and BerechneLattenTeilungen computes them later in the same phase.
void CGesamtBerechnung::MarkiereKoppelpfetten(const Feld_Ptr<CTeilung>* pListe)
{
    const std::vector<CPtr<CKoppelpfetteTeilung>> koppelpfetten =
        SammleAufSparrenFlaechen<CKoppelpfetteTeilung>(pListe, TRUE,
                                                       [](const CKoppelpfetteTeilung&) { return true; });
    if (koppelpfetten.empty())
        return;
    m_LuegenBalken.StartId(IDS_KIND_LAP_JOINTED_PURLIN, static_cast<int>(koppelpfetten.size()));
    for (const CPtr<CKoppelpfetteTeilung>& pTeilung : koppelpfetten)
    {
        SetBerechnen(pTeilung, 1);
        m_LuegenBalken.Schritt();
    }
    m_LuegenBalken.Ende();
}

void CGesamtBerechnung::BerechneSparren(const Feld_Ptr<CTeilung>* pListe)
{
    ArbeiteTeilungenAb(pListe, IDS_BERECHNUNG_SPARREN, IDS_KIND_RAFTER, CGesbeFla::kStufeBerechnen,
                       [this](CGesbeFla& set, CTraegerFlaeche& flaeche, CTeilung& teilung)
                       {
                           // Watches the set, because cutting the openings may take it away and
                           // the reference would not show it. The work on this pair ends if the
                           // pointer has become null.
                           const CPtr<CGesbeFla> pSet(&set);
                           FehlFlaechenOeffnungen(set, flaeche, teilung);
                           if (!pSet)
                               return;
                           // The user's trimmers on the plane compute their members first and
                           // are cut out of the set, their edges without heads.
                           for (const CPtr<CFlaechenPosition>& pPosition :
                                CPositionenNachKennung::Get().AufKlasse<CFlaechenPosition>(
                                    pSet->GetKennungsObjekt()))
                               if (const CTraegerFlaeche* pEigene =
                                       IstNochDa(pPosition) ? pPosition->GetTraegerFlaeche() : nullptr;
                                   pEigene && pPosition->GetNameID() == IDS_KIND_FREE_TRIMMER &&
                                   pEigene->GetKennungsObjekt() == pSet->GetKennungsObjekt())
                                   pPosition->BerechneHoelzer(*pSet);
                           // Collected only after the trimmers have computed their members above,
                           // then cut out of the set in one go.
                           CTraegerArray wechsel;
                           pSet->FF_FlaechenPos(wechsel, IDS_KIND_FREE_TRIMMER);
                           pSet->VerschneideFlaechen(wechsel);
                           pSet->SetzeKopfMuster();
                           // Last on purpose: the rafters are computed on what openings and
                           // trimmers have left of the set. Computed earlier, they would run
                           // through both.
                           teilung.Berechnen(*pSet);
                       });
}

void CGesamtBerechnung::BerechneLattenTeilungen()
{
    BaueLattenSchichten();
    // The kinds are worked off one after the other in the listed order, each with its own pass.
    // The same number serves as progress text and as the kind to select.
    for (const UINT nArt :
         {IDS_KIND_COUNTER_BATTEN, IDS_KIND_BATTEN, IDS_KIND_BOARDING, IDS_KIND_LAP_JOINTED_PURLIN})
        ArbeiteTeilungenAb(nullptr, nArt, nArt, CGesbeFla::kStufeBerechnen,
                           [this, nArt](CGesbeFla& set, CTraegerFlaeche& flaeche, CTeilung& teilung)
                           {
                               // The openings or the division's update may take the set or the
                               // division away: the pair then ends.
                               const CPtr<CGesbeFla> pSet(&set);
                               const CPtr<CTeilung> pTeilung(&teilung);
                               FehlFlaechenOeffnungen(set, flaeche, teilung);
                               // Tested here and once more below, since both the cutting of the
                               // openings and this update can end the division.
                               if (pTeilung)
                                   pTeilung->Aktualisieren(CGesbeFla::kStufeBerechnen);
                               if (!pSet || !pTeilung)
                                   return;
                               // The boards are laid anew between the range's two end boards.
                               if (nArt == IDS_KIND_BOARDING)
                                   pTeilung->VorbereitenVerteilung();
                               pTeilung->Verteilen(*pSet);
                               // For boards and lap-jointed purlins the new distribution is taken
                               // over before the members are computed. Battens and counter battens
                               // go straight from the distribution to their members.
                               if (nArt == IDS_KIND_LAP_JOINTED_PURLIN || nArt == IDS_KIND_BOARDING)
                                   pTeilung->UebernimmAenderungen(*pSet);
                               pTeilung->Berechnen(*pSet);
                           });
}

// ---- tie beams

void CGesamtBerechnung::BerechneZangenPositionen(Feld_Ptr<CTeilung>* pListe)
{
    // The marked edge purlins first: the tie divisions hanging on them follow them.
    const auto pfetten = SammleImSpeicher<CKantenPosition>(
        TRUE, [](const CKantenPosition& position)
        { return position.m_nMarkiert != 0 && dynamic_cast<const CKantenPfette*>(position.GetMuster()); });
    for (const CPtr<CKantenPosition>& pPosition : pfetten)
    {
        if (!IstNochDa(pPosition))
            continue;
        // Only the frame the cleats hang on: the purlin keeps its mark for its own step.
        const int nMarke = pPosition->m_nMarkiert;
        pPosition->BerechneRahmen();
        pPosition->m_nMarkiert = nMarke;
        // Runs before the dependent tie divisions are read, so that ridge ties hung on the purlin
        // by this call are already among them.
        if (auto* pPfette = dynamic_cast<CKantenPfette*>(pPosition->GetMuster()))
            pPfette->ErzeugeFirstzangen(*pPosition);
        const CRefObjectArray<CZangenTeilung>& abhaengige = pPosition->GetZangenTeilungen();
        for (int i = abhaengige.m_nBase; i <= abhaengige.GetUpperBound(); ++i)
            if (CZangenTeilung* pTeilung = abhaengige.GetAt(i))
            {
                // A caller's list grows by the dependent divisions, which is why it is not const
                // here: the calls below receive the same list and so treat them too. Without a
                // list the mark has that effect.
                if (pListe)
                    pListe->Add(pTeilung);
                else
                    SetBerechnen(pTeilung, 1);
            }
    }
    SetzeZangenWechselHoehen(pListe);
    ErzeugeUmrissTraegerFlaechen(GetUmrissFlaechen(), FALSE);
    // Has to come before the division points: a tie division for which no carrier plane can be
    // made is deleted here and does not reach the two calls below.
    PruefeZangenTeilungen(pListe);
    BerechneTeilungspunkte(pListe, IDS_BERECHNUNG_ZANGENPOSITIONEN, IDS_KIND_DOUBLE_TIE);
    UebernimmTeilungen(pListe, IDS_BERECHNUNG_ZANGENPOSITIONEN, IDS_KIND_DOUBLE_TIE);
}

void CGesamtBerechnung::SetzeZangenWechselHoehen(const Feld_Ptr<CTeilung>* pListe)
{
    const double dGeschoss = CZangenDienste::Get().GetAktivesGeschossHoehe();
    m_Buffer.Reset();
    const Feld_Ptr<CTeilung>& teilungen = m_Buffer.WaehleTeilungen(pListe, IDS_KIND_DOUBLE_TIE, TRUE);
    for (int i = teilungen.GetUpperBound(); i >= teilungen.m_nBase; --i)
    {
        // The cast also answers null for an empty entry, so one test covers both missing divisions
        // and those of another class.
        const auto* pTeilung = dynamic_cast<const CZangenTeilung*>(teilungen.GetAt(i));
        if (!pTeilung)
            continue;
        // A trimmer in a tie layer reaches up to the top of the layer's ties.
        const CHolzMuster* pMuster = pTeilung->GetMuster();
        // The sum is tie height plus thickness of the pattern plus height of the active storey. A
        // tie at 2400 with a thickness of 200 in a storey at 3000 gives 5600; without a pattern
        // the thickness counts as 0 and the result is 5400.
        const double dOberkante =
            pTeilung->GetHoehe() + (pMuster ? pMuster->GetStaerkeMass() : 0.0) + dGeschoss;
        // Started anew for each tie division, as each has to look through the trimmers for its
        // own. A trimmer belongs to the division that its plane names; one without a plane is left
        // as it is.
        CTypIter<CZangenWechsel> iter(TRUE);
        for (CZangenWechsel* pWechsel = iter.GetNext(); pWechsel; pWechsel = iter.GetNext())
            if (const CTraegerFlaeche* pFlaeche = pWechsel->GetTraegerFlaeche();
                pFlaeche && pFlaeche->GetZangenTeilung() == pTeilung)
                pWechsel->GetStoerung()->m_Z = Double(dOberkante);
    }
}

void CGesamtBerechnung::PruefeZangenTeilungen(const Feld_Ptr<CTeilung>* pListe)
{
    // Stands before the early return, so a selection left by the preceding step is dropped even if
    // there are no planes.
    m_Buffer.Reset();
    if (!m_pTraegerMultiPlane)
        return;
    Feld_Ptr<CTeilung> teilungen;
    teilungen = m_Buffer.WaehleTeilungen(pListe, IDS_KIND_DOUBLE_TIE, TRUE);
    m_Buffer.Reset();
    // Asked once for the whole loop. The answer is 0 as long as no subsystem has installed its
    // part, which stands for no command in progress.
    const UINT nBefehl = CDachBerechnungsDienste::Get().GetAktuellerBefehl();
    for (int i = teilungen.GetUpperBound(); i >= teilungen.m_nBase; --i)
    {
        const CRefPointer<CZangenTeilung> pTeilung(dynamic_cast<CZangenTeilung*>(teilungen.GetAt(i)));
        if (!pTeilung || pTeilung->ErzeugeTraegerFlaeche(*m_pTraegerMultiPlane))
            continue;
        // The tie layer being entered is the user's: the command tells why it failed.
        if (nBefehl == ID_EDIT_DOUBLE_TIES || nBefehl == ID_EDIT_DOUBLE_TIE_LAYER)
            ThrowLanguageText(CZangenTeilung::kFehlerNichtErzeugt);
        // Any other failing layer is deleted and noted, and the loop goes on. The throw above
        // instead leaves the method at once, so neither the remaining divisions nor the caller's
        // later calls are reached.
        CBerechnungsPhasen::Get().LoescheTeilung(*pTeilung);
        VermerkeBerechnungsFehler("CGesamtBerechnung::PruefeZangenTeilungen");
    }
}

void CGesamtBerechnung::BerechneZangen(const Feld_Ptr<CTeilung>* pListe)
{
    // The ridge ties stand where their four tie points put them.
    m_Buffer.Reset();
    const Feld_Ptr<CTeilung>& teilungen = m_Buffer.WaehleTeilungen(pListe, IDS_KIND_DOUBLE_TIE, TRUE);
    for (int i = teilungen.m_nBase; i <= teilungen.GetUpperBound(); ++i)
        if (const auto* pTeilung = dynamic_cast<const CZangenTeilung*>(teilungen.GetAt(i));
            pTeilung && pTeilung->IsFirstZange())
            for (POSITION pos = pTeilung->GetPositionen().GetHeadPosition(); pos;)
                if (CTeilungsPosition* pPosition = pTeilung->GetPositionen().GetNext(pos))
                    if (const auto* pZange = dynamic_cast<const CZange*>(pPosition->GetMuster()))
                        pZange->PlatziereAnZangenPunkten(*pPosition);
    m_Buffer.Reset();
    // Follows the placing of the ridge ties, so their members are computed at the new places.
    BerechneTeilungen(pListe, IDS_BERECHNUNG_ZANGEN, IDS_KIND_DOUBLE_TIE);
}

// ---- edge rafters, purlins, hip rafters

void CGesamtBerechnung::BerechneRandSparrenAnfang(const Feld_Ptr<CBasePosition>* pListe)
{
    // TRUE selects the positions that call themselves first ones; the counterpart below passes
    // FALSE together with a stage of its own for the sets.
    BerechneRandSparrenStufe(pListe, CGesbeFla::kStufeRandsparren, TRUE);
}

void CGesamtBerechnung::BerechneRandSparrenRest(const Feld_Ptr<CBasePosition>* pListe)
{
    BerechneRandSparrenStufe(pListe, CGesbeFla::kStufeRandsparrenRest, FALSE);
}

void CGesamtBerechnung::BerechneRandSparrenStufe(const Feld_Ptr<CBasePosition>* pListe, DWORD dwStufe,
                                                 BOOL bErste)
{
    m_Buffer.Reset();
    const Feld_Ptr<CBasePosition>& positionen =
        m_Buffer.WaehleKantenPositionen(pListe, IDS_KIND_EDGE_RAFTER, TRUE);
    // Plane sets are built only if there is an edge rafter to compute; otherwise just the buffer
    // is reset.
    if (positionen.GetSize() > 0)
    {
        const Feld_Ptr<CGesbeFla>& sets = m_Buffer.ErzeugeFlaechenSets(dwStufe, TRUE, m_LuegenBalken);
        m_LuegenBalken.StartId(IDS_BERECHNUNG_RANDSPARREN, static_cast<int>(positionen.GetSize()));
        JedesSet(m_LuegenBalken, sets,
                 [&](CGesbeFla& set)
                 {
                     for (int p = positionen.GetUpperBound(); p >= positionen.m_nBase; --p)
                     {
                         auto* pPosition = dynamic_cast<CKantenPosition*>(positionen.GetAt(p));
                         if (!pPosition || !set.IsPositionZugehoerig(*pPosition))
                             continue;
                         // This comparison shares the positions out between the two calls. A
                         // position whose IstErstePosition answers TRUE is computed with bErste
                         // TRUE and passed over with bErste FALSE, and the other way round.
                         if (pPosition->IstErstePosition() == bErste)
                             pPosition->BerechneHoelzer(set);
                         // Also taken for a position left to the other stage, because the total
                         // given to StartId counts the whole selection.
                         m_LuegenBalken.Schritt();
                     }
                 });
        m_LuegenBalken.Ende();
    }
    m_Buffer.Reset();
}

void CGesamtBerechnung::BerechnePfetten(const Feld_Ptr<CBasePosition>* pListe)
{
    m_Buffer.Reset();
    const Feld_Ptr<CBasePosition>& positionen =
        m_Buffer.WaehleFlaechenPositionen(pListe, IDS_KIND_PURLIN, TRUE);
    // An empty selection returns before sets are built, the mode is set or the progress display is
    // started.
    if (positionen.GetSize() == 0)
        return;
    const Feld_Ptr<CGesbeFla>& sets =
        m_Buffer.ErzeugeFlaechenSets(CGesbeFla::kStufePfetten, TRUE, m_LuegenBalken);
    SetzeModusEins(pListe);
    m_LuegenBalken.StartId(IDS_BERECHNUNG_PFETTEN, static_cast<int>(positionen.GetSize()));
    JedesSet(m_LuegenBalken, sets,
             [&](CGesbeFla& set)
             {
                 for (int p = positionen.m_nBase; p <= positionen.GetUpperBound(); ++p)
                 {
                     CBasePosition* pPosition = positionen.GetAt(p);
                     if (!pPosition || !LiegtAuf(set, pPosition->GetTraegerFlaeche()))
                         continue;
                     // Counted, but computed only with a purlin's pattern.
                     if (dynamic_cast<const CPfette*>(pPosition->GetMuster()))
                         pPosition->BerechneHoelzer(set);
                     m_LuegenBalken.Schritt();
                 }
             });
    m_LuegenBalken.Ende();
    m_Buffer.Reset();
}

void CGesamtBerechnung::BerechneFirstPfetten(const Feld_Ptr<CBasePosition>* pListe)
{
    if (!IsAktiv())
        return;
    // A failure ends the ridge purlins, not the phase.
    VersucheSchritt("CGesamtBerechnung::BerechneFirstPfetten",
                    [&]
                    {
                        m_Buffer.Reset();
                        const Feld_Ptr<CBasePosition>& positionen =
                            m_Buffer.WaehleKantenPositionen(pListe, IDS_KIND_PURLIN, TRUE);
                        SetzeModusEins(pListe);
                        // The whole loop counts as one step: the total is 1 and the single Schritt
                        // follows after the last position, whatever their number.
                        m_LuegenBalken.StartId(IDS_BERECHNUNG_FIRSTPFETTEN, 1);
                        for (int p = positionen.m_nBase; p <= positionen.GetUpperBound(); ++p)
                        {
                            auto* pPosition = dynamic_cast<CKantenPosition*>(positionen.GetAt(p));
                            CTraegerKante* pKante = pPosition ? pPosition->GetTraegerKante() : nullptr;
                            if (!pKante)
                                continue;
                            // The pattern decides the way: a CPfette needs only the position's own
                            // plane, while other patterns lie between the two planes of the edge
                            // and go through BerechneZwischen.
                            if (dynamic_cast<const CPfette*>(pPosition->GetMuster()))
                            {
                                CGesbeFla_Ebenen set;
                                if (set.Init(pPosition->GetTraegerFlaeche(), CGesbeFla::kStufePfetten))
                                    pPosition->BerechneHoelzer(set);
                                continue;
                            }
                            SZwischenSets zwischen;
                            if (!zwischen.Init(*pPosition, CGesbeFla::kStufePfetten))
                                continue;
                            // On an edge of this kind both sets pass through
                            // GetFirstNachbarFlaechen first, so this must happen before the
                            // members between them are computed.
                            if (pKante->GetArt() == CTraegerKante::kNachbar)
                                GetFirstNachbarFlaechen(zwischen.erstes, zwischen.zweites, *pKante);
                            pPosition->BerechneZwischen(zwischen.erstes, zwischen.zweites);
                        }
                        m_LuegenBalken.Schritt();
                        m_LuegenBalken.Ende();
                    });
    // Outside the guarded step, so the buffer is reset even if the ridge purlins failed halfway.
    m_Buffer.Reset();
}

void CGesamtBerechnung::BerechneGratSparren(const Feld_Ptr<CBasePosition>* pListe)
{
    // With the notch details shown, the members get their automatic machinings.
    const CZeichnungsEinstellungen* pZeichnung = GetEinstellungen<CZeichnungsEinstellungen>();
    const bool bAutomatisch = pZeichnung && pZeichnung->m_KERVENDETAIL != 0;
    m_Buffer.Reset();
    // The result is not kept here: the next call, with FALSE in place of TRUE, adds the round logs
    // to this selection, and positionen then holds both kinds.
    m_Buffer.WaehleKantenPositionen(pListe, IDS_KIND_HIP_RAFTER, TRUE);
    const Feld_Ptr<CBasePosition>& positionen =
        m_Buffer.WaehleKantenPositionen(pListe, IDS_KIND_ROUND_LOG, FALSE);
    m_LuegenBalken.StartId(IDS_BERECHNUNG_GRATSPARREN, static_cast<int>(positionen.GetSize()));
    // Each hip asks for the verge rafters of its sides: collected once, as no edge position comes,
    // goes or moves while the hips are computed.
    const CKantenPositionsVerzeichnis::CDurchgang durchgang;
    for (int p = positionen.m_nBase; p <= positionen.GetUpperBound(); ++p)
    {
        auto* pPosition = dynamic_cast<CKantenPosition*>(positionen.GetAt(p));
        if (!pPosition)
            continue;
        // Only positions handed over in a list get mode 1; in the run over the marked ones the
        // mode stays as it was.
        if (pListe)
            pPosition->m_byModus = 1;
        // A position without two planes or usable sets is passed over without noting a failure,
        // but still counts as a step. The sets live only as long as this one position is worked
        // on.
        if (SZwischenSets zwischen; zwischen.Init(*pPosition, CGesbeFla::kStufeGratsparren))
        {
            pPosition->BerechneZwischen(zwischen.erstes, zwischen.zweites);
            const CTraegerKante* pKante = pPosition->GetTraegerKante();
            // The valleys against a curved dormer's side get their machinings with the dormer.
            const bool bBogenGaupe = pKante && pKante->GetArt() == CTraegerKante::kFirstFallend &&
                                     (zwischen.pErste->IsBogenGaupenSeitenflaeche() ||
                                      zwischen.pZweite->IsBogenGaupenSeitenflaeche());
            // Placed after BerechneZwischen, so the count covers the members just computed. They
            // are numbered from 1. A position without an edge is not taken for a curved dormer's
            // valley, so its members are added too.
            if (bAutomatisch && !bBogenGaupe)
                for (int h = 1; h <= pPosition->GetHolzAnzahl(); ++h)
                    AddHolz(pPosition->GetHolzNr(h));
        }
        m_LuegenBalken.Schritt();
    }
    m_LuegenBalken.Ende();
    m_Buffer.Reset();
}

// ---- openings, straps, extra rafters

void CGesamtBerechnung::BerechneDachFensterWechsel()
{
    // The filter asks for no mark: a roof window is taken if it has a plane and that plane is a
    // roof plane. Windows in other planes are left out.
    const auto fenster = SammleImSpeicher<CAuswechslung>(
        FALSE,
        [](const CAuswechslung& oeffnung)
        {
            const CTraegerFlaeche* pFlaeche = oeffnung.GetTraegerFlaeche();
            return oeffnung.IsDachFenster() && pFlaeche && pFlaeche->IsDachflaeche();
        });
    // Each window is a step of its own, so one that fails is noted while the others still get
    // their trimmers.
    for (const CPtr<CAuswechslung>& pFenster : fenster)
        if (IstNochDa(pFenster))
            VersucheSchritt("CAuswechslung::BerechneWechsel", [&] { pFenster->BerechneWechsel(); });
}

void CGesamtBerechnung::AktualisiereRispenbaender()
{
    if (!m_pTraegerMultiPlane)
        return;
    const auto baender = SammleImSpeicher<CRispenband>(FALSE, [](const CRispenband&) { return true; });
    // The outer loop makes the straps follow the order of the planes, counted from 1, and not
    // their order in the store. With strap a on plane 2 and strap b on plane 1, b is updated
    // first. A strap on a plane outside this set is not updated.
    for (int i = 1; i <= m_pTraegerMultiPlane->GetAnzahlFlaechen(); ++i)
        for (const CPtr<CRispenband>& pBand : baender)
            if (IstNochDa(pBand) && pBand->GetTraegerFlaeche() &&
                pBand->GetTraegerFlaeche() == m_pTraegerMultiPlane->GetFlaeche(i))
                pBand->Aktualisieren();
    // A strap whose plane went goes with it.
    for (const CPtr<CRispenband>& pBand : baender)
        if (IstNochDa(pBand) && !pBand->GetTraegerFlaeche())
            CLoeschDienste::Get().LoescheBearbeitung(pBand);
}

void CGesamtBerechnung::BerechneBeisparren()
{
    // Watched: a division computed for one extra rafter may replace the others.
    Feld_Ptr<CBasePosition> positionen;
    // The iteration is finished before the first computation starts, so positions created or
    // removed by computing cannot disturb the walk through the store.
    CTypIter<CBeisparrenTeilungsPosition> iter(TRUE);
    for (CBeisparrenTeilungsPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        positionen.Add(pPosition);
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (CBasePosition* pPosition = positionen.GetAt(i))
        {
            // A fresh list of one for each position still there. An extra rafter that was replaced
            // by an earlier computation is found null above and is not handed on.
            Feld_Ptr<CBasePosition> eine;
            eine.Add(pPosition);
            BerechneTeilungsPositionen(eine);
        }
}
