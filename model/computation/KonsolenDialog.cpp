// The bracket dialog on its position and what its OK and cancel do: the position's dialog shows its
// pattern's values (CDialogTarget::UebernahmeVon) on two pages, the piece and the drillings, then the
// four pieces' set-backs and reaches.
#include "model/computation/Konsole.h"

#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KantenPosition.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <initializer_list>

namespace
{
constexpr int kKonsolenSeiteHolz = 0;
constexpr int kKonsolenSeiteStuecke = 1;

// Each id does double duty as the value's id and the label's text id, so a new input needs a
// language text under its own id. The order in the list is the order in which the inputs are added
// to the page.
void AddKonsolenEingaben(CPositionKonsole& position, int nSeite, std::initializer_list<UINT> werte)
{
    // Each input labelled by its own text.
    for (const UINT nWert : werte)
    {
        position.AddEingabe(nWert, nSeite);
        position.SetItemLabel(nWert, nSeite, nWert);
    }
}

// The purlin's position is computed again.
void MarkiereKonsolenPfette(const CPositionKonsole& konsole)
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    CHolz* pPfette = konsole.GetPfette();
    // What is marked is the position of the purlin, not that of the bracket. Without a
    // calculation, a purlin or a position for it nothing is marked, so callers need not test
    // first.
    if (CBasePosition* pPosition = pPfette ? pPfette->GetPosition() : nullptr; pBerechnung && pPosition)
        pBerechnung->SetGeaendert(pPosition, 1);
}
} // namespace

void CPositionKonsole::DoDialog(UINT nCBID)
{
    CKonsole* pMuster = GetKonsole();
    if (!pMuster)
        return;
    CreateMapper(kKonsolenSeiteStuecke, IDS_KONSOLE_TITEL);
    UebernahmeVon(pMuster);
    AddPage(kKonsolenSeiteHolz, IDS_KIND_BRACKET, IDD_STANDARD_PAGE);
    AddKonsolenEingaben(*this, kKonsolenSeiteHolz,
                        {IDS_KONSOLE_BREITE, IDS_KONSOLE_STAERKE, IDS_KONSOLE_ANZAHL_HOELZER,
                         IDS_KONSOLE_ANZAHL_BOHRUNGEN, IDS_KONSOLE_BOHRABSTAND_KOPF,
                         IDS_KONSOLE_BOHRABSTAND});
    UpdatePage(kKonsolenSeiteHolz);
    AddPage(kKonsolenSeiteStuecke, IDS_KIND_BRACKET, IDD_STANDARD_PAGE);
    AddKonsolenEingaben(*this, kKonsolenSeiteStuecke,
                        {IDS_KONSOLE_ABSTAND_KOPF1, IDS_KONSOLE_UEBER_WAND1, IDS_KONSOLE_ABSTAND_KOPF2,
                         IDS_KONSOLE_UEBER_WAND2, IDS_KONSOLE_ABSTAND_KOPF3, IDS_KONSOLE_UEBER_WAND3,
                         IDS_KONSOLE_ABSTAND_KOPF4, IDS_KONSOLE_UEBER_WAND4});
    UpdatePage(kKonsolenSeiteStuecke);
    ShowDialog(FALSE, nCBID, nullptr);
}

int CKonsole::OnUpdateDataItem(UINT nValueId, int /*nArgument*/)
{
    // A result of 0 from CheckWert accepts the value. Any other shows the warning and gives -1,
    // which EndData uses to stop the OK.
    if (CheckWert(nValueId) == 0)
        return 0;
    CDialogUmgebung::Get().ShowTaskWarning(LoadLanguageString(IDS_KONSOLE_ANZAHL_BEREICH),
                                           LoadLanguageString(IDS_KONSOLE_TITEL));
    return -1;
}

int CPositionKonsole::EndData(UINT nCBID, void* /*uData*/)
{
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    CKonsole* pMuster = GetKonsole();
    if (!blatt.IstOffen() || !pMuster)
        return 0;
    // The piece count is tested before anything is recomputed or created, so a refused OK leaves
    // this position, the other brackets and the sheet as they were.
    if (pMuster->OnUpdateDataItem(IDS_KONSOLE_ANZAHL_HOELZER, 0) < 0)
        return -1;
    if (nCBID == ID_KONSOLE_EINFUEGEN)
    {
        NeuBerechnen();
        // Counting starts at 1, so head 0 gets no new position. With three picked heads, indexes 1
        // and 2 each get a copy, while this position was recomputed above.
        for (int i = 1; i < blatt.GetKonsolenKopfAnzahl(); ++i)
        {
            int nKopf = 0;
            CPositionsHolz* pKopf = blatt.GetKonsolenKopf(i, nKopf);
            CHolz* pPfette = pKopf ? pKopf->AlsHolz() : nullptr;
            if (!pPfette)
                continue;
            // Each head needs a pattern of its own because the head side is stored in the pattern.
            // It has to be set before NeuBerechnen, since the contour reads it to place and mirror
            // the pieces.
            const CRefPointer<CKonsole> pKopie(new CKonsole(*pMuster, TRUE));
            SetzeGesetzt(pKopie->m_iPfettenKopf, nKopf);
            auto* pNeu = new CPositionKonsole(pPfette, pKopie);
            MarkiereKonsolenPfette(*pNeu);
            pNeu->NeuBerechnen();
        }
    }
    else if (nCBID == ID_KONSOLE_AENDERN)
    {
        NeuBerechnen();
        for (int i = 0; i < blatt.GetAuswahlKonsolenAnzahl(); ++i)
        {
            auto* pAndere = dynamic_cast<CPositionKonsole*>(blatt.GetAuswahlKonsole(i));
            CKonsole* pAnderesMuster = pAndere ? pAndere->GetKonsole() : nullptr;
            CHolz* pPfette = pAndere ? pAndere->GetPfette() : nullptr;
            // This position may stand anywhere in the selection, so it is skipped by comparing
            // pointers and the loop starts at 0. Brackets that lack a pattern, a purlin or the
            // purlin's position keep their values.
            if (pAndere == this || !pAnderesMuster || !pPfette || !pPfette->GetPosition())
                continue;
            pAnderesMuster->UebernimmWerte(*pMuster);
            MarkiereKonsolenPfette(*pAndere);
            pAndere->NeuBerechnen();
        }
    }
    // Runs for any command, after the loops have marked the other purlins. The one calculation
    // below then covers all the marks together, and the automatic machinings follow it.
    MarkiereKonsolenPfette(*this);
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        CKantenPosition::BerechneMitMeldung(
            [&]
            {
                pBerechnung->Berechnen(FALSE, FALSE, FALSE);
                pBerechnung->AutomatischeBearbeitungen();
            });
    // The sheet is refreshed only after the calculation, so that it is rebuilt from the new
    // results, and then gets the command that closed the dialog.
    blatt.Aktualisieren();
    blatt.SendeBefehl(nCBID);
    return 0;
}

BOOL CPositionKonsole::DOnRollBack(UINT nCBID, void* /*uData*/)
{
    // The insert's bracket was made for the dialog alone.
    if (nCBID == ID_KONSOLE_EINFUEGEN && IsInDataBase())
        CLoeschDienste::Get().LoeschePosition(this);
    // After a deletion no member of this position is used any more; only the sheet is reached,
    // through its own accessor.
    CHolzBlattAuswahl::Get().Aktualisieren();
    return FALSE;
}
