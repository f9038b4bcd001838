/*
 * Lets the user pick a member or an opening on the sheet and opens the dialog that fits the pick.
 * Starte makes the tool, whose constructor already collects the candidates from the area's
 * drawing; when the pick ends, TCB_OnEnd takes the first chosen candidate and branches on the tool
 * id. That id also filters the candidates, so it must be settled before they are collected.
 */
#include "sheets/members/WZHolzBearbeitungsInfoWahl.h"

#include "core/SwallowExceptions.h"
#include "dialogs/members/AuswechslungsDialog.h"
#include "dialogs/members/HolzZusatzDialog.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "platform/ui/Messages.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditDienste.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <vector>

CWZHolzBearbeitungsInfoWahl::CWZHolzBearbeitungsInfoWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                         CArbeitsBereich* pBereich)
    : CWZGraphObjAuswahl<CGOWahlMultiPlane>(nToolId, pBlatt, pBereich, this, kKeinEinzelStart, 1, nullptr,
                                            nullptr, 0, CWZBase::kOption2)
{
    m_wOptionen |= CWZBase::kOption20;
    FuelleKandidaten();
}

// The tool id doubles as the id of the prompt, which is set only after a successful start.
bool CWZHolzBearbeitungsInfoWahl::Starte(UINT nToolId, CArbeitsBlatt& blatt)
{
    const CRefPointer<CWZBase> pWahl(
        new CWZHolzBearbeitungsInfoWahl(nToolId, &blatt, blatt.GetAktiverBereich()));
    if (!pWahl->Start())
        return false;
    pWahl->SetStatusText(nToolId);
    return true;
}

void CWZHolzBearbeitungsInfoWahl::FuelleKandidaten()
{
    RemoveAllObjekte();
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    // The candidates are an offer: a pick that cannot load them all starts with those it has.
    SwallowExceptions(
        [&]
        {
            const CGraphObjArray& objekte = pZeichnung->GetGOListe();
            const CRefObjectArray<CHolz> hoelzer = objekte.SammleHoelzer(TRUE);
            std::vector<CAuswechslung*> wechsel;
            // Several graphic objects can share one root, so the search keeps each opening once:
            // roots A, B, A give A, B. Empty entries and roots of another type become null and are
            // passed over.
            for (int i = 0; i < objekte.GetSize(); ++i)
                if (auto* pWechsel = objekte.GetAt(i)
                                         ? dynamic_cast<CAuswechslung*>(objekte.GetAt(i)->GetRootObjekt())
                                         : nullptr;
                    pWechsel && std::find(wechsel.begin(), wechsel.end(), pWechsel) == wechsel.end())
                    wechsel.push_back(pWechsel);
            for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
            {
                CHolz* pHolz = hoelzer.GetAt(i);
                // The processing list offers only members with machinings.
                if (GetToolID() != ID_EDIT_TIMBER_INFO && pHolz->GetBearbeitungen().IsEmpty())
                    continue;
                const int nTeil = pHolz->GetGesamtStatus(CHolz::kVerborgen) ? CGOWahlMultiPlane::kAnfangInfo
                                                                            : CGOWahlMultiPlane::kGanzesHolz;
                CGOWahlMultiPlane* pPick = new CGOWahlMultiPlane(pHolz, nTeil);
                AddObjekt(pPick, pPick, FALSE, FALSE);
            }
            // The machining filter above does not touch openings: they are offered with both tool
            // ids, after the members.
            for (CAuswechslung* pWechsel : wechsel)
            {
                CGOWahlMultiPlane* pPick = new CGOWahlMultiPlane(pWechsel);
                AddObjekt(pPick, pPick, FALSE, FALSE);
            }
        },
        "Fehler in CWZHolzBearbeitungsInfoWahl::FuelleKandidaten");
}

void CWZHolzBearbeitungsInfoWahl::TCB_OnEnd(const CWZBase&)
{
    CArbeitsBlatt* pBlatt = GetBlatt();
    if (!pBlatt)
        return;
    pBlatt->AddSelektion(GetToolID(), FALSE);
    const std::vector<CGOWahlMultiPlane*> gewaehlt = GetAuswahlObjekte();
    // Ending without a choice leaves here, before the command is posted again; this is how the
    // repeating pick comes to its end.
    if (gewaehlt.empty())
        return;
    CGOWahlMultiPlane* pErste = gewaehlt.front();
    CHolz* pHolz = pErste->GetHolz();
    // With this id only a member has something to show; a picked opening ends the tool without a
    // dialog.
    if (GetToolID() == IDS_FLAECHEN_SICHTBARER_HOELZER_WAEHLEN)
    {
        if (pHolz)
            CHolzeditDienste::Get().ZeigeBearbeitungsListe(*pHolz, pBlatt,
                                                           IDS_FLAECHEN_SICHTBARER_HOELZER_WAEHLEN);
        return;
    }
    // The command at the end is posted, not sent, so it waits in the message queue and the new
    // pick does not start inside this callback of the old one.
    if (pHolz)
    {
        // The dialog's caption names the member.
        CHolzeditDienste::Get().NummeriereHoelzer();
        CHolzZusatzDialog::Oeffne(pHolz);
    }
    else
        CAuswechslungsDialog::Oeffne(pErste->GetWechsel());
    // The user picks the next member at once.
    pBlatt->PostMessage(WM_COMMAND, ID_EDIT_TIMBER_INFO, reinterpret_cast<LPARAM>(pBlatt->m_hWnd));
}
