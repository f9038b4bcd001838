/*
 * Joins members by a step joint, tenon, dovetail or hidden dovetail, picked in two steps that one
 * class serves. A first step has a follower in NaechsterSchritt and passes its picks to a new
 * object of the class; a last step has none and makes the joint from those picks and its own. The
 * tool id alone tells the steps and joints apart.
 */
#include "sheets/ogl/WZVersatz.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/machining/Schwalbe.h"
#include "model/machining/Versatz.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
// Two tool names lead to the same Starte; the tool id it is given then decides which joint is
// made.
const bool s_bVersatzAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZVersatzHolzWahl", &CWZVersatzHolzWahl::Starte),
     RegistriereHolzeditWerkzeug("CWZSchwalbeHolzWahl", &CWZVersatzHolzWahl::Starte), true);

// The steps after which any number of members may be picked, each click adding one.
bool NimmtMehrere(UINT nToolId)
{
    // Only the second steps of tenon and dovetail are listed. The step joint and the hidden
    // dovetail join exactly one member to one other.
    return nToolId == IDS_HE_ZAPFEN_FREI_ZAPFEN || nToolId == IDS_HE_SCHWALBE_ZAPFEN;
}

// The step that follows a first step, 0 after a last one.
UINT NaechsterSchritt(UINT nToolId)
{
    // The 0 also steers BeendeSchritt, which makes the joint when no step follows. A new first
    // step therefore needs its case here, or it would count as a last one.
    switch (nToolId)
    {
    case IDS_HE_VERSATZ_WAHL:
        return IDS_HE_VERSATZ_HART;
    case IDS_HE_ZAPFEN_FREI_WAHL:
        return IDS_HE_ZAPFEN_FREI_ZAPFEN;
    case IDS_HE_SCHWALBE_WAHL:
        return IDS_HE_SCHWALBE_ZAPFEN;
    case IDS_HE_SCHWALBE_VERDECKT_WAHL:
        return IDS_HE_SCHWALBE_VERDECKT_ZAPFEN;
    default:
        return 0;
    }
}
} // namespace

CWZVersatzHolzWahl::CWZVersatzHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                       std::vector<CRefPointer<CHolz>> vorige)
    : CWZHolzeditSchritt("Fehler in CWZVersatzHolzWahl", nToolId, pBlatt, pBereich, this,
                         NimmtMehrere(nToolId) ? CWZGOAuswahlBase::kMehrfach : 0, 1, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen()),
      m_vorige(std::move(vorige))
{
    // Any number of members get the tenon or dovetail, each click adding one; the user ends the
    // picking.
    if (NimmtMehrere(nToolId))
        SetAnzahl(0);
    BildeKandidaten();
}

CWZBase* CWZVersatzHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                    CRefPointer<CGraphObjArray>&, int)
{
    return StarteBearbeitungsWahl([&] { return new CWZVersatzHolzWahl(nToolId, pBlatt, pBereich, {}); },
                                  "Fehler in CWZVersatzHolzWahl");
}

void CWZVersatzHolzWahl::BildeKandidaten()
{
    // A failure goes to the command that asked for the candidates, which tells the user.
    if (const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe());
}

void CWZVersatzHolzWahl::BeendeSchritt()
{
    const std::vector<CHolz*> gewaehlt = GetAuswahlObjekte();
    // Picks A, B, C are stored as C, B, A. The references are taken before the selection is
    // removed below, so the members stay held for the next step or the joint.
    std::vector<CRefPointer<CHolz>> neue(gewaehlt.rbegin(), gewaehlt.rend());
    CArbeitsBlatt* pBlatt = GetBlatt();
    // Stands before the test for an empty pick, so the selection is cleared and the sheet rebuilt
    // in that case too.
    pBlatt->RemoveSelektion(GetToolID());
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    if (neue.empty())
        return;
    if (const UINT nNaechster = NaechsterSchritt(GetToolID()))
    {
        CArbeitsBereich* pBereich = GetBereich();
        StarteBearbeitungsWahl([&] { return new CWZVersatzHolzWahl(nNaechster, pBlatt, pBereich, neue); },
                               "Fehler in CWZVersatzHolzWahl");
        return;
    }
    // The joints below read m_vorige.front(), which needs at least one member; neue was tested
    // above.
    if (m_vorige.empty())
        return;
    // The project store holds the joint from here on; its dialog ends the command.
    if (GetToolID() == IDS_HE_VERSATZ_HART)
    {
        const CRefPointer<CVersatz> pVersatz(new CVersatz(m_vorige.front(), neue.front(), false));
        return;
    }
    if (GetToolID() == IDS_HE_SCHWALBE_VERDECKT_ZAPFEN)
    {
        const CRefPointer<CSchwalbe_Schluesselloch> pVerdeckt(
            new CSchwalbe_Schluesselloch(m_vorige.front(), neue.front(), TRUE, TRUE));
        return;
    }
    // The member with the mortise or hole comes first, followed by those that enter it. With M
    // picked first, then A and B, the list is M, B, A.
    std::vector<CRefPointer<CBearbeitetesHolz>> auswahl(m_vorige.begin(), m_vorige.end());
    auswahl.insert(auswahl.end(), neue.begin(), neue.end());
    if (GetToolID() == IDS_HE_SCHWALBE_ZAPFEN)
    {
        const CRefPointer<CSchwalbe> pSchwalbe(new CSchwalbe(auswahl, TRUE, TRUE));
        return;
    }
    // The other last steps have returned by now, so this is the user-defined tenon.
    const CRefPointer<CZapfen> pZapfen(new CZapfen(auswahl, TRUE, 0, TRUE));
}
