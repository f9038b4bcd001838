/*
 * Lengthens or shortens member heads by cuts, double cuts and trims, in chains of steps where the
 * tool id decides what a step offers and what follows it. A head pick leads to a second member
 * pick, to an edge pick or to a line the user moves; a double cut goes through two edge picks and
 * carries the plane of the first into the second. The heads travel along as one list that starts
 * with the last pick, and the last step turns it into machinings. SchliesseBearbeitungAb closes
 * the chain with the id of its command, also when nothing could be cut.
 */
#include "sheets/ogl/WZTrimmen.h"

#include "dialogs/handmade/DlgValue.h"
#include "model/machining/DoppelSchnitt.h"
#include "model/machining/SchnittBearbeitung.h"
#include "model/machining/Trimmen.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZAbschneiden.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/Double.h"

namespace
{
// Tool ids of the steps. Those ending in Koepfe pick heads and begin a chain; the others are
// started by the step before them. The two double cuts use their command id itself as the id of
// the first step, while the other chains have an id of their own for it.
constexpr UINT kTrimmKantenKoepfe = IDS_HE_TRIMMEN_KANTE_WAHL;
constexpr UINT kTrimmHolzKoepfe = IDS_HE_TRIMMEN_HOLZ_WAHL;
constexpr UINT kTrimmSpitzKoepfe = ID_HE_TRIMMEN_SPITZ;
constexpr UINT kTrimmStumpfKoepfe = ID_HE_TRIMMEN_STUMPF;
constexpr UINT kTrimmSchneidendesHolz = IDS_HE_ABSCHNEIDEN_HOLZ_HART;
constexpr UINT kTrimmSchnittKante = IDS_HE_TRIMMEN_SCHNITTKANTE;
constexpr UINT kTrimmSpitzErsteKante = IDS_HE_TRIMMEN_SPITZ_ERSTE_KANTE;
constexpr UINT kTrimmSpitzZweiteKante = IDS_HE_TRIMMEN_SPITZ_ZWEITE_KANTE;
constexpr UINT kTrimmStumpfErsteKante = IDS_HE_TRIMMEN_STUMPF_ERSTE_KANTE;
constexpr UINT kTrimmStumpfZweiteKante = IDS_HE_TRIMMEN_STUMPF_ZWEITE_KANTE;
constexpr UINT kTrimmCursorKoepfe = IDS_HE_TRIMMEN_CURSOR_WAHL;
constexpr UINT kTrimmCursorEndlage = IDS_HE_TRIMMEN_ENDLAGE;
constexpr UINT kTrimmParallelKoepfe = IDS_HE_TRIMMEN_PARALLEL_WAHL;
constexpr UINT kTrimmParallelKante = IDS_HE_TRIMMEN_PARALLEL_KANTE;
constexpr UINT kTrimmParallelVerschieben = IDS_HE_TRIMMEN_KANTE_VERSCHIEBEN;

// The commands start their first step as soon as the sheets are there.
const struct CTrimmenAnmeldung
{
    // The object exists for this constructor, which runs during static initialization. Only the
    // first-step class is registered, because the later steps are made directly by their
    // predecessors.
    CTrimmenAnmeldung() { RegistriereHolzeditWerkzeug("CWZTrimmenHolzWahl", &CWZTrimmenHolzWahl::Starte); }
} s_trimmenAnmeldung;

// The first and the second option word of a head or member step.
WORD AuswahlFlags(UINT nToolId)
{
    // The flag is left out for the cutting member and for the heads of both double cuts; the
    // remaining head picks carry it.
    return nToolId == kTrimmSchneidendesHolz || nToolId == kTrimmSpitzKoepfe || nToolId == kTrimmStumpfKoepfe
               ? 0
               : CWZGOAuswahlBase::kKeinEinzelStart;
}
WORD AuswahlAnzahl(UINT nToolId)
{
    // One member is enough to cut at. For heads, 0 sets no fixed number, so several can be trimmed
    // in one go.
    return nToolId == kTrimmSchneidendesHolz ? 1 : 0;
}

// Works on its own copy, so the result of a cross product can be normalised within an expression.
CPunkt Normiert(CPunkt p)
{
    p.Normiere();
    return p;
}

// Only the parallel cut passes a start point of the edge. The cursor trim leaves the default,
// which it does not read.
CWZBase* StarteVerschieben(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, const CPunkt& richtung,
                           const CRefPointer<CGraphObjArray>& koepfe, const CPunkt& kantenStart = CPunkt())
{
    return StarteBearbeitungsWahl(
        [&] { return new CWZTrimmenKantenVerschieben(nToolId, pBlatt, pBereich, richtung, koepfe, kantenStart); },
        "Fehler in CWZTrimmenKantenVerschieben");
}

// Only the second edge step of a double cut is given a first plane; the other edge steps leave the
// default and do not use it.
CWZBase* StarteKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                          const CRefPointer<CGraphObjArray>& koepfe, const CEbene& ersteEbene = CEbene())
{
    return StarteBearbeitungsWahl([&] { return new CWZTrimmenKantenWahl(nToolId, pBlatt, pBereich, koepfe, ersteEbene); },
                                  "Fehler in CWZTrimmenKantenWahl");
}
} // namespace

// ---- CWZTrimmenHolzWahl

CWZTrimmenHolzWahl::CWZTrimmenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                       const CRefPointer<CGraphObjArray>& vorwahl)
    : CWZHolzeditSchritt("Fehler in CWZTrimmenHolzWahl", nToolId, pBlatt, pBereich, this,
                         AuswahlFlags(nToolId), AuswahlAnzahl(nToolId), nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen()),
      m_pVorwahl(vorwahl)
{
    // The base class has received the tool id by now, which BildeKandidaten needs to choose
    // between heads and whole members.
    BildeKandidaten();
}

CWZBase* CWZTrimmenHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                    CRefPointer<CGraphObjArray>& vorwahl, int)
{
    return StarteBearbeitungsWahl([&] { return new CWZTrimmenHolzWahl(nToolId, pBlatt, pBereich, vorwahl); },
                                  "Fehler in CWZTrimmenHolzWahl");
}

void CWZTrimmenHolzWahl::BildeKandidaten()
{
    // SchneideAnHolz asks the cutting pick for its member and not for an end, so the member is
    // offered whole here. In the other steps the end matters, because it tells the machining which
    // head to change.
    if (GetToolID() == kTrimmSchneidendesHolz)
        BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kGanzesHolz});
    else
        BieteHolzTeileAn(*this, {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde});
}

void CWZTrimmenHolzWahl::BeendeSchritt()
{
    const std::vector<CGOWahlMultiPlane*> gewaehlt = GetAuswahlObjekte();
    // An empty pick starts no further step and makes no machining.
    if (gewaehlt.empty())
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    // This step closes its chain: its pick is the member to cut at, not a head to hand on, so it
    // must return before the list for the next step is built.
    if (GetToolID() == kTrimmSchneidendesHolz)
    {
        SchneideAnHolz(gewaehlt);
        return;
    }
    // Heads picked in the order A, B, C go on as C, B, A. The later steps rely on this order:
    // front() is the last pick there and back() the first.
    const CRefPointer<CGraphObjArray> weiter = RueckwaertsGesammelt(gewaehlt);
    CArbeitsBereich* pBereich = GetBereich();
    switch (GetToolID())
    {
    case kTrimmKantenKoepfe:
        StarteKantenWahl(kTrimmSchnittKante, pBlatt, pBereich, weiter);
        break;
    case kTrimmSpitzKoepfe:
        StarteKantenWahl(kTrimmSpitzErsteKante, pBlatt, pBereich, weiter);
        break;
    case kTrimmStumpfKoepfe:
        StarteKantenWahl(kTrimmStumpfErsteKante, pBlatt, pBereich, weiter);
        break;
    case kTrimmParallelKoepfe:
        StarteKantenWahl(kTrimmParallelKante, pBlatt, pBereich, weiter);
        break;
    case kTrimmCursorKoepfe:
        // The line stands across the member of the last pick as seen.
        StarteVerschieben(
            kTrimmCursorEndlage, pBlatt, pBereich,
            Normiert(LaengsRichtung(*gewaehlt.back()->GetHolz()).Kreuzprodukt(GetBlickrichtung(pBereich))),
            weiter);
        break;
    // The next step is of this same class. The heads become its m_pVorwahl, and the new pick
    // supplies the member that cuts them.
    case kTrimmHolzKoepfe:
        StarteBearbeitungsWahl(
            [&] { return new CWZTrimmenHolzWahl(kTrimmSchneidendesHolz, pBlatt, pBereich, weiter); },
            "Fehler in CWZTrimmenHolzWahl");
        break;
    default:
        break;
    }
}

void CWZTrimmenHolzWahl::SchneideAnHolz(const std::vector<CGOWahlMultiPlane*>& gewaehlt)
{
    // The member picked last.
    CHolz* pAn = gewaehlt.back()->GetHolz();
    // The heads to be cut come from the earlier step; the current pick only supplies the cutting
    // member.
    for (CGOWahlMultiPlane* pKopf : GewaehlteKoepfe(m_pVorwahl))
    {
        CHolz& holz = *pKopf->GetHolz();
        // A member cannot be cut at itself. If the cutting member also has a head among the picks,
        // that head is left as it is and the others are still cut.
        if (!pAn || &holz == pAn)
            continue;
        // The project store holds the cut from here on.
        const CRefPointer<CSchnittBearbeitung> pSchnitt(
            new CSchnittBearbeitung(*pAn, holz, pKopf->GetTeil(), CSchnittBearbeitung::kModusHolz));
        // Done within the loop, so the member is computed with the cut just made. A member picked
        // at both heads gets two cuts and is computed twice.
        AktualisiereVonHandBearbeitet(holz);
    }
    SchliesseBearbeitungAb(GetBlatt(), {}, ID_HE_TRIMMEN_HOLZ);
}

// ---- CWZTrimmenKantenWahl

CWZTrimmenKantenWahl::CWZTrimmenKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                           const CRefPointer<CGraphObjArray>& koepfe,
                                           const CEbene& ersteEbene)
    : CWZHolzeditSchritt("Fehler in CWZTrimmenKantenWahl", nToolId, pBlatt, pBereich, this, 0, 1, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen()),
      m_pKoepfe(koepfe), m_ErsteEbene(ersteEbene)
{
    BildeKandidaten();
}

void CWZTrimmenKantenWahl::BildeKandidaten()
{
    LadeZeichnungsKanten(*this);
}

void CWZTrimmenKantenWahl::BeendeSchritt()
{
    const std::vector<CKante*> kanten = GetAuswahlObjekte();
    if (kanten.empty())
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    // The step is set up for a single pick, so the front edge is the whole of it.
    const CKante& kante = *kanten.front();
    // The plane that holds the edge and the view.
    const CEbene ebene(*kante.GetAnfangsPunkt(), GetBlickrichtung(GetBereich()), kante.GetRichtung());
    switch (GetToolID())
    {
    case kTrimmSchnittKante:
        SchneideAnEbene(ebene);
        break;
    // The first edge of a double cut changes no member yet. Its plane goes to the second edge step
    // together with the untouched list of heads.
    case kTrimmSpitzErsteKante:
        StarteKantenWahl(kTrimmSpitzZweiteKante, pBlatt, GetBereich(), m_pKoepfe, ebene);
        break;
    case kTrimmStumpfErsteKante:
        StarteKantenWahl(kTrimmStumpfZweiteKante, pBlatt, GetBereich(), m_pKoepfe, ebene);
        break;
    // The direction and start point are handed on instead of the plane, because the cutting plane
    // is laid later through the point where the user puts the line. The start point serves to
    // measure the distance from it.
    case kTrimmParallelKante:
        StarteVerschieben(kTrimmParallelVerschieben, pBlatt, GetBereich(), kante.GetRichtung(), m_pKoepfe,
                          *kante.GetAnfangsPunkt());
        break;
    // Both kinds of double cut share one method; the flag alone tells acute (false) from obtuse
    // (true).
    case kTrimmSpitzZweiteKante:
        SchneideDoppelt(ebene, false);
        break;
    case kTrimmStumpfZweiteKante:
        SchneideDoppelt(ebene, true);
        break;
    default:
        break;
    }
}

void CWZTrimmenKantenWahl::SchneideAnEbene(const CEbene& ebene)
{
    const std::vector<CGOWahlMultiPlane*> koepfe = GewaehlteKoepfe(m_pKoepfe);
    // The front head, the last one picked, decides for the whole list. With A, B, C picked, a
    // member of C parallel to the plane means that no head is cut; if only the member of B is
    // parallel, A and C are cut and B is skipped.
    if (ebene.IsValid() && !koepfe.empty() && !LaeuftParallel(*koepfe.front()->GetHolz(), ebene))
        for (CGOWahlMultiPlane* pKopf : koepfe)
        {
            CHolz& holz = *pKopf->GetHolz();
            // A member that runs parallel to the plane has no place along its length where the
            // plane could end it.
            if (LaeuftParallel(holz, ebene))
                continue;
            // The project store holds the cut from here on.
            const CRefPointer<CSchnittBearbeitung> pSchnitt(
                new CSchnittBearbeitung(holz, ebene, pKopf->GetTeil(), CSchnittBearbeitung::kModusEbene));
            AktualisiereVonHandBearbeitet(holz);
        }
    SchliesseBearbeitungAb(GetBlatt(), {}, ID_HE_TRIMMEN_KANTE);
}

void CWZTrimmenKantenWahl::SchneideDoppelt(const CEbene& ebene, bool bStumpf)
{
    // Both planes must be valid, otherwise no head is cut. The machining takes the plane of the
    // second edge ahead of that of the first, so the arguments stand in the reverse order of the
    // picks.
    if (ebene.IsValid() && m_ErsteEbene.IsValid())
        for (CGOWahlMultiPlane* pKopf : GewaehlteKoepfe(m_pKoepfe))
        {
            CHolz& holz = *pKopf->GetHolz();
            // The project store holds the double cut from here on.
            const CRefPointer<CDoppelSchnitt> pSchnitt(
                new CDoppelSchnitt(holz, ebene, m_ErsteEbene, pKopf->GetTeil(), bStumpf));
            AktualisiereVonHandBearbeitet(holz);
        }
    SchliesseBearbeitungAb(GetBlatt(), {}, bStumpf ? ID_HE_TRIMMEN_STUMPF : ID_HE_TRIMMEN_SPITZ);
}

// ---- CWZTrimmenKantenVerschieben

CWZTrimmenKantenVerschieben::CWZTrimmenKantenVerschieben(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                                         const CPunkt& richtung,
                                                         const CRefPointer<CGraphObjArray>& koepfe,
                                                         const CPunkt& kantenStart)
    : CWZKanteVerschieben(nToolId, pBlatt, pBereich, this, richtung), m_Richtung(richtung), m_pKoepfe(koepfe),
      m_KantenStart(kantenStart)
{
}

// The base class gets this object as its callback and reports here once the line is placed. The
// point reached then fixes the plane, for the trim as well as for the parallel cut.
void CWZTrimmenKantenVerschieben::TCB_OnEnd(const CWZBase&)
{
    try
    {
        if (GetToolID() == kTrimmCursorEndlage)
            TrimmeAnPunkt(GetModellPunkt());
        else
            SchneideParallel(GetModellPunkt());
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZTrimmenKantenVerschieben::TCB_OnEnd ");
    }
}

void CWZTrimmenKantenVerschieben::TrimmeAnPunkt(const CPunkt& p)
{
    const std::vector<CGOWahlMultiPlane*> koepfe = GewaehlteKoepfe(m_pKoepfe);
    if (!koepfe.empty())
    {
        // The picks come last first: the first pick's member gives the plane's direction.
        const CPunkt blick = GetBlickrichtung(GetBereich());
        // The plane holds the view direction, so it is seen as a line. With the member along x and
        // the view along z, the cross product lies along y: the plane through p then spans y and z
        // and stands square to the member.
        const CEbene ebene(p, blick, Normiert(LaengsRichtung(*koepfe.back()->GetHolz()).Kreuzprodukt(blick)));
        // One plane serves all heads, so an invalid one makes no trim at all; the command still
        // starts again below.
        if (ebene.IsValid())
            for (CGOWahlMultiPlane* pKopf : koepfe)
            {
                CHolz& holz = *pKopf->GetHolz();
                // The project store holds the trim from here on.
                const CRefPointer<CTrimmen> pTrimmen(new CTrimmen(ebene, holz, pKopf->GetTeil()));
                AktualisiereMitBearbeitungen(holz);
            }
    }
    SchliesseBearbeitungAb(GetBlatt(), {}, ID_HE_TRIMMEN_CURSOR);
}

void CWZTrimmenKantenVerschieben::SchneideParallel(const CPunkt& p)
{
    CEbene ebene(p, GetBlickrichtung(GetBereich()), m_Richtung);
    CArbeitsBlatt* pBlatt = GetBlatt();
    if (!ebene.IsValid())
    {
        // Without a valid plane there is no distance to show, so the dialog is left out and the
        // command starts again at once.
        SchliesseBearbeitungAb(pBlatt, {}, ID_HE_TRIMMEN_PARALLEL);
        return;
    }
    // The measured distance presets the dialog and is also the base for the shift. With d = 0.30
    // and 0.50 confirmed, the plane moves by 0.30 - 0.50 = -0.20 along its normal, which brings
    // the distance to 0.50. A value confirmed unchanged moves it by 0, so the cut lies where the
    // line was put.
    const double d = ebene.Abstand(m_KantenStart);
    Double abstand;
    SetzeGesetzt(abstand, d);
    // The id 0 names no command to start again while the dialog is open; the call at the end of
    // the method passes the real one.
    SchliesseBearbeitungAb(pBlatt, {}, 0);
    CDlgValue dialog(dynamic_cast<CWnd*>(pBlatt), IDS_HE_TRIMMEN_ABSTAND_TITEL, IDS_CADOBJ_LEER,
                     IDS_HE_TRIMMEN_ABSTAND, IDS_UNIT_FIELD_METRE, &abstand);
    const bool bOk = dialog.DoModal() == IDOK;
    // Cancelling leaves the heads uncut, yet the command starts again all the same.
    if (bOk)
    {
        // The edge's start then lies at the confirmed distance from the plane.
        ebene.VerschiebeNormal(d - abstand.m_Value);
        for (CGOWahlMultiPlane* pKopf : GewaehlteKoepfe(m_pKoepfe))
        {
            CHolz& holz = *pKopf->GetHolz();
            // Each head is judged by itself here: a parallel member is skipped and does not keep
            // the others from being cut.
            if (LaeuftParallel(holz, ebene))
                continue;
            // The project store holds the cut from here on.
            const CRefPointer<CSchnittBearbeitung> pSchnitt(
                new CSchnittBearbeitung(holz, ebene, pKopf->GetTeil(), CSchnittBearbeitung::kModusEbene));
            AktualisiereVonHandBearbeitet(holz);
        }
    }
    SchliesseBearbeitungAb(pBlatt, {}, ID_HE_TRIMMEN_PARALLEL);
}
