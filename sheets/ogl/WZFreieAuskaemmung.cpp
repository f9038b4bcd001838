/*
 * Chains two picks that end in a free notching. The first step takes one member, makes it the
 * drawing's current member, rebuilds the sheet and starts the second step with it. The second step
 * offers that member's body corners and builds the notching from the picked one. The member
 * travels between the steps in a reference-holding array whose index starts at 1. Both steps share
 * one cancel path, which clears the drawing's member again.
 */
#include "sheets/ogl/WZFreieAuskaemmung.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "model/machining/FreieAuskaemmung.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sheets/ogl/WZDimensionAendern.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
constexpr UINT kAuskaemmungsEcke = IDS_HE_AUSKAEMMUNG_FREI_PUNKT_WAHL;
// The tools make the notching with the depth along the member's second axis.
constexpr int kAuskaemmungsRichtung = 1;

// The comma expression runs the registration while the static objects are initialised; the
// constant itself is only there to give that call a place.
const bool s_bFreieAuskaemmungAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZFreie_AuskaemmungHolzWahl", &CWZFreie_AuskaemmungHolzWahl::Starte),
     true);

// A null pHolz clears the current member. When the active area holds another kind of drawing
// nothing happens, so callers need not check first.
void ZeigeAuskaemmungsHolz(const CArbeitsBlatt* pBlatt, CHolz* pHolz)
{
    if (CZeichnung3DHolzEdit* pZeichnung = CBlattDimensionAendernUmgebung::HolzeditZeichnung(pBlatt))
        pZeichnung->SetHolz(pHolz);
}

// A cancel must end the tool whatever happens; what failed on the way is only shown under /CATCH.
int BrichAuskaemmungAb(CWZCallback& callback, const CWZBase& tool, CArbeitsBlatt* pBlatt, LPCTSTR pszWo)
{
    // Stays 0 when an exception leaves the lambda before the assignment.
    int nErgebnis = 0;
    SwallowExceptions(
        [&]
        {
            ZeigeAuskaemmungsHolz(pBlatt, nullptr);
            // The qualified name switches off virtual dispatch. A plain call would reach the
            // step's own override, which calls this function again without end.
            nErgebnis = callback.CWZCallback::TCB_OnCancel(tool);
        },
        pszWo);
    return nErgebnis;
}
} // namespace

// ---- CWZFreie_AuskaemmungHolzWahl

CWZFreie_AuskaemmungHolzWahl::CWZFreie_AuskaemmungHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                           CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZFreie_AuskaemmungHolzWahl", nToolId, pBlatt, pBereich, this, 0, 1,
                         nullptr, nullptr, 0, BearbeitungsWahlOptionen())
{
    SetAnzahl(1);
    // Has to be called here and not in the base constructor, where BildeKandidaten is still pure
    // virtual.
    BildeKandidaten();
}

CWZBase* CWZFreie_AuskaemmungHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                              CRefPointer<CGraphObjArray>&, int)
{
    return StarteBearbeitungsWahl([&] { return new CWZFreie_AuskaemmungHolzWahl(nToolId, pBlatt, pBereich); },
                                  "Fehler in CWZFreie_AuskaemmungHolzWahl");
}

void CWZFreie_AuskaemmungHolzWahl::BildeKandidaten()
{
    // Without an area or a drawing the candidates stay as they are.
    if (const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe());
}

int CWZFreie_AuskaemmungHolzWahl::TCB_OnCancel(const CWZBase& tool)
{
    return BrichAuskaemmungAb(*this, tool, GetBlatt(),
                              "Fehler in CWZFreie_AuskaemmungHolzWahl::TCB_OnCancel");
}

void CWZFreie_AuskaemmungHolzWahl::BeendeSchritt()
{
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    // The array counts from 1, so the first picked member is GetAt(1). It holds its own references
    // and does not depend on this tool's pick list.
    CRefObjectArray<CHolz> gewaehlt(1);
    for (CHolz* pHolz : GetAuswahlObjekte())
        gewaehlt.Add(pHolz);
    if (gewaehlt.GetSize() == 0)
        return;
    // The corners offered next are the member's: the sheet shows it as its member.
    ZeigeAuskaemmungsHolz(pBlatt, gewaehlt.GetAt(1));
    // Comes after the member was set, so that the rebuild already meets the new current member,
    // and before the next step collects its corners.
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    CArbeitsBereich* pBereich = GetBereich();
    StarteBearbeitungsWahl(
        [&] { return new CWZFreie_AuskaemmungPunktWahl(kAuskaemmungsEcke, pBlatt, pBereich, gewaehlt); },
        "Fehler in CWZFreie_AuskaemmungPunktWahl");
}

// ---- CWZFreie_AuskaemmungPunktWahl

CWZFreie_AuskaemmungPunktWahl::CWZFreie_AuskaemmungPunktWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                             CArbeitsBereich* pBereich,
                                                             const CRefObjectArray<CHolz>& hoelzer)
    : CWZHolzeditSchritt("Fehler in CWZFreie_AuskaemmungPunktWahl", nToolId, pBlatt, pBereich, this,
                         BearbeitungsWahlOptionen(), CWZGOAuswahlBase::kPunktModus, 1, kKeine, nullptr,
                         nullptr, 0)
{
    // Must precede BildeKandidaten, which reads m_Hoelzer. In the other order the array would
    // still be empty and no member would be passed on for its corners.
    m_Hoelzer = hoelzer;
    BildeKandidaten();
}

void CWZFreie_AuskaemmungPunktWahl::BildeKandidaten()
{
    BieteKoerperEckenAn(*this, m_Hoelzer.GetSize() > 0 ? m_Hoelzer.GetAt(1) : nullptr);
}

int CWZFreie_AuskaemmungPunktWahl::TCB_OnCancel(const CWZBase& tool)
{
    return BrichAuskaemmungAb(*this, tool, GetBlatt(),
                              "Fehler in CWZFreie_AuskaemmungPunktWahl::TCB_OnCancel");
}

void CWZFreie_AuskaemmungPunktWahl::BeendeSchritt()
{
    // The pick list counts from 0, while m_Hoelzer on the next line counts from 1.
    const CObjPunkt* pEcke = GetAuswahl().GetSize() > 0 ? PunktVon(GetAuswahl().GetAt(0)) : nullptr;
    CHolz* pHolz = m_Hoelzer.GetSize() > 0 ? m_Hoelzer.GetAt(1) : nullptr;
    // Without a corner or a member the step ends with no notching made.
    if (!pEcke || !pHolz)
        return;
    GetBlatt()->AddSelektion(GetToolID(), FALSE);
    // The project store and the member hold the notching from here on; its dialog opens.
    const CRefPointer<CFreie_Auskaemmung> pAuskaemmung(
        new CFreie_Auskaemmung(*pHolz, CPunkt(*pEcke), kAuskaemmungsRichtung, TRUE));
}
