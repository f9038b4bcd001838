/*
 * Lets the user pick crossings at which supports are to be made, or existing supports to edit or
 * delete, and carries out the command. Both tools collect their candidates in the constructor, and
 * StarteAuflagerWahl then starts the tool if it has any. The command's id is also the tool's id:
 * it comes back in the callbacks, where it decides between insert, edit and delete. The callbacks
 * look up the active sheet themselves and do nothing if it is of another kind. Insert and edit
 * finish through AuflagerWahlBeendet, a delete with its own rebuild.
 */
#include "app/views/WZPfettenAuflager.h"

#include "app/views/BlattHRB.h"
#include "core/GraphObjDaten.h"
#include "core/SwallowExceptions.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/members/PSPfettenAuflager.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "geometry/ObjKante.h"
#include "geometry/SetElemente.h"
#include "geometry/TGeoSet.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/BlattUmgebung.h"
#include "sprache/common/ids/PfettenAuflagerIds.h"

#include <vector>

namespace
{
// The pen of the offered bearing bodies and their lines, and the lines' layer.
constexpr WORD kKnotenStift = 24;
constexpr int kLinienLayer = 1;
// Any number of picks.
constexpr WORD kOhneGrenze = 0;

// The timber-frame sheet the tools end on: the active one.
CBlattHRB* AktivesBlattHRB()
{
    return dynamic_cast<CBlattHRB*>(CBlattUmgebung::Get().GetAktivesBlatt());
}

// Tells only the kind of command; whether purlins or joists are meant comes from the tool's
// m_nModus.
bool IstEinfuegen(UINT nBefehl)
{
    return nBefehl == ID_PFETTENAUFLAGER_NEU || nBefehl == ID_BALKENAUFLAGER_NEU;
}

bool IstBearbeiten(UINT nBefehl)
{
    return nBefehl == ID_PFETTENAUFLAGER_BEARBEITEN || nBefehl == ID_BALKENAUFLAGER_BEARBEITEN;
}

// The prompt of the command; the insert of purlin supports keeps the pick's own.
void ZeigeStatus(CWZBase& tool, UINT nBefehl)
{
    if (nBefehl != ID_PFETTENAUFLAGER_NEU)
        tool.SetStatusText(nBefehl);
}

} // namespace

void StarteAuflagerWahl(CWZGOAuswahlBase& tool, CBlattHRB& blatt)
{
    if (tool.GetGraphObjAnzahl() == 0)
    {
        TamrolMessageBoxId(IDS_AUFLAGER_NICHTS_ZUR_WAHL, MB_OK | MB_ICONINFORMATION, 0);
        if (CArbeitsBereich* pBereich = blatt.GetAktiverBereich())
            pBereich->LoescheObjekte();
        return;
    }
    // The crossing tool has drawn its lines into the area by now, in its constructor, so a failed
    // start needs the rebuild. After a good start the tool id also serves as the text id of the
    // prompt.
    if (tool.Start())
        ZeigeStatus(tool, tool.GetToolID());
    else
        blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

// ---- the crossings

CWZWandKnotenWahl::CWZWandKnotenWahl(UINT nBefehl, CWand* pWandFilter, CBlattHRB* pBlatt, int nModus)
    : CWZGraphObjAuswahl<CPfettenWandKnoten>(nBefehl, pBlatt, pBlatt->GetAktiverBereich(), this, 0,
                                             kOhneGrenze, nullptr, nullptr, 0, CWZBase::kOption2),
      m_nModus(nModus)
{
    // Found into the member and not into a local array, because the candidates added below are
    // pointers to these crossings and are used until the pick ends.
    CPfettenAuflager::SucheWandKnoten(m_Knoten, nModus);
    CArbeitsBereich* pBereich = GetBereich();
    for (int i = m_Knoten.m_nBase; i <= m_Knoten.GetUpperBound(); ++i)
    {
        CPfettenWandKnoten* pKnoten = m_Knoten.GetAt(i);
        CHolzMultiPlane* pKoerper = pKnoten ? pKnoten->GetKoerper() : nullptr;
        // The order of the tests matters: a null crossing gives a null body and stops at the first
        // test, so pKnoten can be dereferenced in the last one.
        if (!pKoerper || pKoerper->IsLeer() || (pWandFilter && pKnoten->GetWand() != pWandFilter))
            continue;
        pKoerper->SetStatusBit(CGraphObjDaten::GO_SICHTBAR);
        pKoerper->SetStift(kKnotenStift);
        AddObjekt(pKoerper, pKnoten, FALSE, FALSE);
        // The edges are separate line objects in the area, not part of the candidate. Without an
        // area the bodies are still offered, just without lines; a cancel removes the lines with
        // LoescheObjekte.
        if (pBereich)
            for (const CObjKante* pKante : SetElemente(pKoerper->GetKantenSet()))
                pBereich->AddKantenObjekt(kKnotenStift, kLinienLayer, *pKante->GetAnfangsPunkt(),
                                          *pKante->GetEndPunkt());
    }
}

void CWZWandKnotenWahl::TCB_OnEnd(const CWZBase& tool)
{
    CBlattHRB* pBlatt = AktivesBlattHRB();
    if (!pBlatt)
        return;
    const UINT nBefehl = tool.GetToolID();
    try
    {
        pBlatt->ZeigeAuswahl(nBefehl);
        if (IstEinfuegen(nBefehl))
        {
            const std::vector<CPfettenWandKnoten*> knoten = GetAuswahlObjekte();
            if (!knoten.empty())
            {
                // A template that belongs to no crossing: the dialog fills it once and its values
                // serve every picked crossing. With three crossings picked there is one dialog,
                // and cancelling it makes no support at all.
                const CRefPointer<CPfettenAuflager> pVorlage(new CPfettenAuflager);
                // Set before the dialog is built on the template, so that the dialog already finds
                // the mode.
                pVorlage->m_Modus = Int(m_nModus);
                if (CPSPfettenAuflager(*pVorlage, pBlatt).DoModal() == IDOK)
                    CPfettenAuflager::ErzeugeAuflager(*pVorlage, knoten);
            }
        }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZWandKnotenWahl::TCB_OnEnd");
    }
    // Also reached after an empty pick, a cancelled dialog or a reported error.
    pBlatt->AuflagerWahlBeendet(nBefehl);
}

int CWZWandKnotenWahl::TCB_OnCancel(const CWZBase& tool)
{
    // A cancel ends the tool whatever happens.
    SwallowExceptions(
        [&]
        {
            if (CBlattHRB* pBlatt = AktivesBlattHRB())
            {
                pBlatt->RemoveSelektion(tool.GetToolID());
                if (CArbeitsBereich* pBereich = pBlatt->GetAktiverBereich())
                    pBereich->LoescheObjekte();
                pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
            }
        });
    return 0;
}

// ---- the supports

CWZAuflagerWahl::CWZAuflagerWahl(UINT nBefehl, CWand* pWandFilter, CBlattHRB* pBlatt, int nModus)
    : CWZGraphObjAuswahl<CPfettenAuflager>(nBefehl, pBlatt, pBlatt->GetAktiverBereich(), this, 0, kOhneGrenze,
                                           nullptr, nullptr, 0, CWZBase::kOption2),
      m_nModus(nModus), m_pWandFilter(pWandFilter)
{
    // A virtual call from a constructor runs this class's version, even where a derived class
    // overrides it.
    AktualisiereAuswahl();
}

void CWZAuflagerWahl::AktualisiereAuswahl()
{
    // Emptied first, so that a repeated call replaces the candidates and does not add them a
    // second time.
    RemoveAllObjekte();
    // The wall filter takes precedence: with one set, no storey is passed on.
    const CGeschoss* pGeschoss = m_pWandFilter ? nullptr : CZeichnungsUmgebung::Get().GetGewaehltesGeschoss();
    for (CPfettenAuflager* pAuflager :
         CPfettenAuflager::FindeAuflagerZurWahl(m_nModus, m_pWandFilter, pGeschoss))
    {
        // Every member stands for its support: one with three members can be picked on any of
        // them, and each leads to the same pAuflager.
        CRefObjectArray<CHolz> hoelzer;
        pAuflager->SammleHoelzer(hoelzer);
        for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
            if (CHolz* pHolz = hoelzer.GetAt(i))
                AddObjekt(pHolz, pAuflager, FALSE, TRUE);
    }
}

void CWZAuflagerWahl::TCB_OnEnd(const CWZBase& tool)
{
    CBlattHRB* pBlatt = AktivesBlattHRB();
    if (!pBlatt)
        return;
    const UINT nBefehl = tool.GetToolID();
    try
    {
        // Held, as a deletion may let the last reference go.
        std::vector<CRefPointer<CPfettenAuflager>> gehalten;
        const std::vector<CPfettenAuflager*> auflager = GetAuswahlObjekte();
        for (CPfettenAuflager* pAuflager : auflager)
            gehalten.emplace_back(pAuflager);
        pBlatt->ZeigeAuswahl(nBefehl);
        // Whatever is not one of the two edit commands deletes. A further command for this tool
        // needs its own test ahead of this branch.
        if (!IstBearbeiten(nBefehl))
        {
            // The walls carry the mark for the next computation.
            for (auto it = auflager.rbegin(); it != auflager.rend(); ++it)
                CPfettenAuflager::LoescheAuflager(**it);
            // The delete path leaves here, without AuflagerWahlBeendet. The references in gehalten
            // last until the return, so the deleted supports still exist during the rebuild.
            pBlatt->RemoveSelektion(nBefehl);
            pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
            return;
        }
        // The dialog works directly on the first picked support. After OK the whole list goes to
        // UebertrageWerte; a cancel passes nothing on to the others.
        if (!auflager.empty() && CPSPfettenAuflager(*auflager.front(), pBlatt).DoModal() == IDOK)
            CPfettenAuflager::UebertrageWerte(auflager);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZAuflagerWahl::TCB_OnEnd");
    }
    pBlatt->AuflagerWahlBeendet(nBefehl);
}
