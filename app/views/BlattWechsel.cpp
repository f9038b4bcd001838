/*
 * Runs each menu command as a pick and finishes it in DTCB_OnEnd, which tells the commands apart
 * by the tool ID the pick was started with. Trimmer dialogs go through ZeigeWechselDialog, which
 * notes each in m_Offen; WechselBestaetigt and WechselVerworfen take the note out again.
 * Confirming and deleting both end in BerechneFlaechen, while discarding only removes a position
 * made for the dialog.
 */
#include "app/views/BlattWechsel.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreierWechsel.h"
#include "model/removal/Loeschen.h"
#include "model/services/AenderungsVermerk.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/FrameSheet.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CBlattWechsel, CBlattHolz)

BEGIN_MESSAGE_MAP(CBlattWechsel, CBlattHolz)
ON_COMMAND(ID_WECHSEL_DACHFLAECHE, &CBlattWechsel::OnDachflaeche)
ON_COMMAND(ID_WECHSEL_NEU, &CBlattWechsel::OnNeuerWechsel)
ON_COMMAND(ID_WECHSEL_BEARBEITEN, &CBlattWechsel::OnWechselBearbeiten)
ON_COMMAND(ID_WECHSEL_LOESCHEN, &CBlattWechsel::OnWechselLoeschen)
END_MESSAGE_MAP()

namespace
{
// Whether the two planes are one roof plane: the same plane or planes of one identity.
bool GleicheFlaeche(const CTraegerFlaeche* pA, const CTraegerFlaeche* pB)
{
    if (!pA || !pB)
        return false;
    // Two plane objects may share one identity object and then count as one plane; two different
    // planes without an identity do not match, although both return null.
    return pA == pB || (pA->GetKennungsObjekt() && pA->GetKennungsObjekt() == pB->GetKennungsObjekt());
}

// The surface position of a user-defined trimmer's member, or null.
CFlaechenPosition* WechselPositionVon(const CHolz& holz)
{
    CBasePosition* pPosition = holz.GetPosition();
    CFlaechenPosition* pFlaechenPosition = pPosition ? pPosition->AsFlaechenPosition() : nullptr;
    return pFlaechenPosition && dynamic_cast<CFreierWechsel*>(pFlaechenPosition->GetMuster())
               ? pFlaechenPosition
               : nullptr;
}

// The member pick's filter of the trimmers' members.
bool IstWechselHolz(const CHolz& holz)
{
    return WechselPositionVon(holz) != nullptr;
}
} // namespace

CBlattWechsel::CBlattWechsel() : CBlattHolz(IDR_WECHSEL_MENU) {}

CTraegerFlaeche* CBlattWechsel::GetAktiveWechselFlaeche() const
{
    return GetAktivesBlatt() == static_cast<const CFrameSheet*>(this)
               ? static_cast<CTraegerFlaeche*>(m_pFlaeche)
               : nullptr;
}

// ---- the commands

void CBlattWechsel::OnDachflaeche()
{
    try
    {
        KillAlleWerkzeuge();
        StarteDachflaechenWahl(ID_WECHSEL_DACHFLAECHE, 1, {ID_WECHSEL_DACHFLAECHE});
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattWechsel::OnDachflaeche");
    }
}

// Both steps of the command run under ID_WECHSEL_NEU. When the first pick delivers a plane,
// DTCB_OnEnd sees from that ID that the member pick must follow; under ID_WECHSEL_DACHFLAECHE it
// would stop after setting the plane.
void CBlattWechsel::OnNeuerWechsel()
{
    try
    {
        KillAlleWerkzeuge();
        // Without a plane the command picks one first.
        if (!m_pFlaeche)
            StarteDachflaechenWahl(ID_WECHSEL_NEU, 1, {ID_WECHSEL_DACHFLAECHE});
        else
            StarteTeilungsHolzWahl();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattWechsel::OnNeuerWechsel");
    }
}

void CBlattWechsel::OnWechselBearbeiten()
{
    try
    {
        KillAlleWerkzeuge();
        StarteWechselWahl(ID_WECHSEL_BEARBEITEN, 1);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattWechsel::OnWechselBearbeiten");
    }
}

void CBlattWechsel::OnWechselLoeschen()
{
    try
    {
        KillAlleWerkzeuge();
        StarteWechselWahl(ID_WECHSEL_LOESCHEN, 0);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattWechsel::OnWechselLoeschen");
    }
}

void CBlattWechsel::StarteTeilungsHolzWahl()
{
    // The filter keeps the plane that was set when the pick began; a later change of m_pFlaeche
    // does not reach a running pick.
    const CTraegerFlaeche* pFlaeche = m_pFlaeche;
    StarteHolzWahl(ID_WECHSEL_NEU,
                   [pFlaeche](const CHolz& holz)
                   {
                       CBasePosition* pPosition = holz.GetPosition();
                       return pPosition && pPosition->AlsTeilungsPosition() &&
                              GleicheFlaeche(pPosition->GetTraegerFlaeche(), pFlaeche);
                   },
                   2, {IDS_WECHSEL_ERSTER_SPARREN, IDS_WECHSEL_ZWEITER_SPARREN});
}

void CBlattWechsel::StarteWechselWahl(UINT nBefehl, WORD wAnzahl)
{
    StarteHolzWahl(nBefehl, IstWechselHolz, wAnzahl, {ID_WECHSEL_BEARBEITEN});
}

void CBlattWechsel::DTCB_OnEnd(const CWZBase& tool)
{
    const UINT nBefehl = tool.GetToolID();
    if (nBefehl != ID_WECHSEL_DACHFLAECHE && nBefehl != ID_WECHSEL_NEU && nBefehl != ID_WECHSEL_BEARBEITEN &&
        nBefehl != ID_WECHSEL_LOESCHEN)
    {
        CBlattHolz::DTCB_OnEnd(tool);
        return;
    }
    try
    {
        // The tool's picks must be taken over first, as the GetAuswahl calls below read the
        // sheet's selection.
        UebernimmAuswahl(tool);
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(GetAuswahlHolz(0)))
        {
            // A plane was picked: the commands work on it, and a new trimmer goes on to its members.
            m_pFlaeche = pFlaeche;
            Aktualisieren();
            if (nBefehl == ID_WECHSEL_NEU)
                StarteTeilungsHolzWahl();
            return;
        }
        switch (nBefehl)
        {
        // Reached under this ID only when the selection holds no plane at index 0. With a missing
        // member the casts give null and NeuerWechsel returns without making anything.
        case ID_WECHSEL_NEU:
            NeuerWechsel(dynamic_cast<const CHolz*>(GetAuswahlTH(0)),
                         dynamic_cast<const CHolz*>(GetAuswahlTH(1)));
            break;
        case ID_WECHSEL_BEARBEITEN:
            if (const auto* pHolz = dynamic_cast<const CHolz*>(GetAuswahlTH(0)))
                if (CFlaechenPosition* pPosition = WechselPositionVon(*pHolz))
                    ZeigeWechselDialog(*pPosition, false);
            break;
        case ID_WECHSEL_LOESCHEN:
            LoescheWechsel();
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattWechsel::DTCB_OnEnd");
    }
}

// ---- the trimmers

void CBlattWechsel::NeuerWechsel(const CHolz* pErstes, const CHolz* pZweites)
{
    if (!m_pFlaeche || !pErstes || !pZweites)
        return;
    const CRefPointer<CFreierWechsel> pWechsel(new CFreierWechsel(pErstes, pZweites, TRUE));
    const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pWechsel, m_pFlaeche, 1));
    // The position enters the database before the dialog opens, which is why a discarded dialog
    // has to delete it in WechselVerworfen.
    pPosition->AddToDataBase(FALSE);
    ZeigeWechselDialog(*pPosition, true);
}

void CBlattWechsel::ZeigeWechselDialog(CFlaechenPosition& position, bool bNeu)
{
    auto* pWechsel = dynamic_cast<CFreierWechsel*>(position.GetMuster());
    if (!pWechsel)
        return;
    // Editing a trimmer on another plane moves the sheet to that plane, so the dialog reads the
    // trimmer's own plane through GetAktiveWechselFlaeche.
    m_pFlaeche = position.GetTraegerFlaeche();
    // A trimmer made for a dialog still open stays new when it is opened again.
    SOffenerWechsel alt;
    // NimmOffenen stands first so that it always removes an older entry, keeping one per trimmer;
    // alt.bNeu is set only when it returns true. Example: a trimmer just made is picked again with
    // the edit command, bNeu is false but alt.bNeu true, so the entry stays new and discarding
    // still deletes the position.
    const bool bSchonNeu = NimmOffenen(*pWechsel, alt) && alt.bNeu;
    // Entered before the dialog is shown, so that a confirmation or discard arriving during
    // ZeigeDialog finds its entry.
    m_Offen.push_back({pWechsel, &position, bNeu || bSchonNeu});
    pWechsel->ZeigeDialog(bNeu ? ID_WECHSEL_NEU : ID_WECHSEL_BEARBEITEN);
}

bool CBlattWechsel::NimmOffenen(const CFreierWechsel& wechsel, SOffenerWechsel& offen)
{
    const auto it =
        std::find_if(m_Offen.begin(), m_Offen.end(),
                     [&](const SOffenerWechsel& eintrag) { return eintrag.pWechsel == &wechsel; });
    if (it == m_Offen.end())
        return false;
    // Copied before the erase, which invalidates the iterator; the copy's references keep trimmer
    // and position alive for the caller.
    offen = *it;
    m_Offen.erase(it);
    return true;
}

void CBlattWechsel::WechselBestaetigt(CFreierWechsel& wechsel)
{
    SOffenerWechsel offen;
    if (NimmOffenen(wechsel, offen))
        BerechneFlaechen({CRefPointer<CTraegerFlaeche>(offen.pPosition->GetTraegerFlaeche())});
}

void CBlattWechsel::WechselVerworfen(CFreierWechsel& wechsel)
{
    // The trimmer keeps its values for the dialog that is closing; only a position made for the
    // dialog goes.
    SOffenerWechsel offen;
    if (!NimmOffenen(wechsel, offen) || !offen.bNeu)
        return;
    LoeschePosition(offen.pPosition);
    Aktualisieren();
}

void CBlattWechsel::LoescheWechsel()
{
    std::vector<CRefPointer<CFlaechenPosition>> positionen;
    // The walk ends at the first null entry. A trimmer can be picked by several of its members:
    // three members of one position give one entry, so LoeschePosition runs once for it.
    for (int i = 0; const CRefObject* pEintrag = GetAuswahlTH(i); ++i)
        if (const auto* pHolz = dynamic_cast<const CHolz*>(pEintrag))
            if (CFlaechenPosition* pPosition = WechselPositionVon(*pHolz);
                pPosition && std::find(positionen.begin(), positionen.end(), pPosition) == positionen.end())
                positionen.emplace_back(pPosition);
    SetAuswahl({}, {});
    if (positionen.empty())
        return;
    std::vector<CRefPointer<CTraegerFlaeche>> flaechen;
    for (const CRefPointer<CFlaechenPosition>& pPosition : positionen)
    {
        // Read before the position is deleted, since the plane is needed afterwards. Two trimmers
        // on one plane enter it twice, which only marks its division twice.
        if (CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche())
            flaechen.emplace_back(pFlaeche);
        LoeschePosition(pPosition);
    }
    BerechneFlaechen(flaechen);
}

void CBlattWechsel::BerechneFlaechen(const std::vector<CRefPointer<CTraegerFlaeche>>& flaechen)
{
    // The divisions are marked before BerechneProjekt runs. Without a calculation object nothing
    // is marked, yet the project is still computed and the change noted.
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        for (const CRefPointer<CTraegerFlaeche>& pFlaeche : flaechen)
            pBerechnung->SetBerechnen(CTeilung::FindeTeilung(pFlaeche), 1);
    BerechneProjekt();
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    Aktualisieren();
}
