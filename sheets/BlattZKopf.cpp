// The sheet's title block: the right click on one of its cells and the commands of the cell menu
// (rows, cells, text macros, automatic fields, alignment, the block's width, its files and reset).
// After every change the block's area takes the block's size and the sheet rebuilds.
#include "sheets/ArbeitsBlatt.h"

#include "dialogs/drawing/DlgZKopfAppend.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/titleblock/ZKopf.h"
#include "geometry/NumberFunctions.h"
#include "platform/base/Exceptions.h"
#include "sheets/texts/TextBefehle.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/Double.h"

namespace
{
// The font dialog of a cell: the angle it shows for the cell's text (not taken over) and the height.
constexpr double kZellenTextWinkelGrad = 30.0;
constexpr double kZellenSchriftHoehe = 0.0035;
// The width dialog's hint that comes before the rebuild.
constexpr LPARAM kHinweisBreite = 2;
// The path kind of the title-block files' folder.
constexpr int kDateiPfad = 11;
// Indexed with the command id minus ID_ZKOPF_LINKS, so the order here has to follow the order of
// the alignment ids.
constexpr int kAusrichtungen[] = {CZKopfCell::AUSRICHTUNG_LINKS, CZKopfCell::AUSRICHTUNG_MITTE,
                                  CZKopfCell::AUSRICHTUNG_RECHTS};

// The automatic fields lie in two separate id ranges, both ends included; a new field id has to
// fall inside one of them to reach SetAutoText.
bool IstFeld(UINT nId)
{
    return (nId >= ID_ZKOPF_FIRMA_ART && nId <= ID_ZKOPF_KUNDE_ORT) ||
           (nId >= ID_ZKOPF_TERMIN && nId <= ID_ZKOPF_MASSSTAB);
}
} // namespace

// The first area in index order that carries a title block wins. An additional area counts only
// while it is shown, so a hidden block yields null and the commands do nothing.
CZKopfZeichnung* CArbeitsBlatt::GetZKopfZeichnung() const
{
    for (int k = 0; k < GetBereichAnzahl(); ++k)
    {
        const CArbeitsBereich* pBereich = GetBereich(k);
        auto* pKopf = dynamic_cast<CZKopfZeichnung*>(pBereich->GetZeichnung());
        if (pKopf && (!pBereich->IsZusatzBereich() || pBereich->IsEingeblendet()))
            return pKopf;
    }
    return nullptr;
}

void CArbeitsBlatt::OnUpdateZKopf(CCmdUI* pCmdUI)
{
    if (DOnUpdateCmdUI(pCmdUI))
        return;
    const CZKopfZeichnung* pKopf = GetZKopfZeichnung();
    // The cell in question is the one under the hover, which OnZKopfRechtsKlick sets before it
    // opens the menu.
    const auto* pZelle = dynamic_cast<const CZKopfCell*>(static_cast<CGraphObj*>(m_HoverObjekt));
    const CZKopfRow* pZeile = pZelle ? pZelle->GetZeile() : nullptr;
    // Deleting a row or a cell is offered only while the block has more than one row, so the menu
    // cannot empty it.
    const bool bMehrereZeilen = pKopf && pKopf->GetAnzahlZeilen() > 1;
    switch (pCmdUI->m_nID)
    {
    case ID_ZKOPF_ZEILE_DAVOR:
    case ID_ZKOPF_ZEILE_DANACH:
    case ID_ZKOPF_ZEILE_LOESCHEN:
        pCmdUI->Enable(bMehrereZeilen);
        break;
    case ID_ZKOPF_VON_OBEN:
        // The top row has no row above to copy from, and in the same way the bottom row has none
        // below.
        pCmdUI->Enable(pKopf && pZeile && pKopf->GetVorigeZeile(pZeile));
        break;
    case ID_ZKOPF_VON_UNTEN:
        pCmdUI->Enable(pKopf && pZeile && pKopf->GetNaechsteZeile(pZeile));
        break;
    case ID_ZKOPF_ZELLE_LOESCHEN:
        pCmdUI->Enable(bMehrereZeilen && pZeile && pZeile->GetAnzahlZellen() > 1);
        break;
    default:
        pCmdUI->Enable(pZelle != nullptr);
        break;
    }
}

// Returns 1 when a cell was hit and the menu was shown, 0 when the click is left to others.
int CArbeitsBlatt::OnZKopfRechtsKlick(const POINT& point)
{
    const CZKopfZeichnung* pKopf = GetZKopfZeichnung();
    CZKopfCell* pZelle = pKopf ? pKopf->GetZelleAnPunkt(point) : nullptr;
    if (!pZelle)
        return 0;
    // Must come before the menu: both the enabling of its entries and the command itself read the
    // cell from the hover.
    SetHover(pZelle, FALSE);
    POINT bildschirm = point;
    if (m_hWnd)
        ClientToScreen(&bildschirm);
    ZeigeKontextMenue(IDR_ZKOPF_ZELLE, bildschirm);
    return 1;
}

bool CArbeitsBlatt::FrageZKopfZeilen(double& dHoeheCm, int& nAnzahl)
{
    CDlgZKopfAppend dialog(this);
    if (dialog.DoModal() != IDOK)
        return false;
    dHoeheCm = dialog.GetHoehe();
    nAnzahl = dialog.GetAnzahl();
    return true;
}

// The width goes in as the dialog's starting value and comes back changed only on OK; the dialog
// edits a separate Double, so a cancel leaves the caller's number alone.
bool CArbeitsBlatt::FrageZKopfBreite(double& dBreiteCm)
{
    Double breite(dBreiteCm);
    CDlgValue dialog(this, IDS_ZKOPF_BREITE_TITEL, 0, IDS_ZKOPF_BREITE_TITEL, IDS_ZKOPF_BREITE_EINHEIT,
                     &breite);
    if (dialog.DoModal() != IDOK)
        return false;
    dBreiteCm = breite;
    return true;
}

bool CArbeitsBlatt::FrageZKopfDatei(bool bExport, CString& strDatei)
{
    CString filter;
    filter.LoadString(IDS_ZKOPF_DATEITYP);
    return WaehleDatei(bExport, "zko", filter, bExport ? IDS_ZKOPF_EXPORT_TITEL : IDS_ZKOPF_IMPORT_TITEL,
                       kDateiPfad, strDatei);
}

// Commands that need no cell come first; the test for a missing cell then guards the branches
// below it. A branch that changed the block runs on to the common end, while a cancelled or
// inapplicable one returns early. The result is TRUE in either case. For a split, the id's
// distance from ID_ZKOPF_TEILEN_2 plus 2 is the number of parts.
BOOL CArbeitsBlatt::OnZKopfBefehl(UINT nId)
{
    CZKopfZeichnung* pKopf = GetZKopfZeichnung();
    if (!pKopf)
        return TRUE;
    CZKopfCell* pZelle = dynamic_cast<CZKopfCell*>(GetHover());
    // A hovered cell of another title block must not be changed through this one, so it counts as
    // no cell.
    if (pZelle && pZelle->GetKopf() != pKopf)
        pZelle = nullptr;
    CZKopfRow* pZeile = pZelle ? pZelle->GetZeile() : nullptr;

    // Files leave before the common end because ZKopfDatei refreshes the sheet itself after an
    // import, and an export changes nothing.
    if (nId == ID_ZKOPF_EXPORT || nId == ID_ZKOPF_IMPORT)
    {
        CString strDatei;
        if (FrageZKopfDatei(nId == ID_ZKOPF_EXPORT, strDatei))
            ZKopfDatei(*pKopf, nId == ID_ZKOPF_EXPORT, strDatei);
        return TRUE;
    }
    // Appending works without a cell. Inserting before or after needs the cell's row; without one
    // the command falls through to the missing-cell test and ends there.
    if (nId == ID_ZKOPF_ZEILEN_ANHAENGEN ||
        ((nId == ID_ZKOPF_ZEILE_DAVOR || nId == ID_ZKOPF_ZEILE_DANACH) && pZeile))
    {
        // Starting values in case the dialog leaves them; heights are asked in centimetres and
        // stored in metres, so 0.5 becomes 0.005.
        double dHoeheCm = 0.5;
        int nAnzahl = 1;
        if (!FrageZKopfZeilen(dHoeheCm, nAnzahl))
            return TRUE;
        // Inserted rows take their place at the current cell's row.
        if (nId == ID_ZKOPF_ZEILEN_ANHAENGEN)
            pKopf->AddZeilen(nAnzahl, dHoeheCm * 0.01);
        else
            pKopf->FuegeZeilenEin(pKopf->FindeZeile(pZeile) + (nId == ID_ZKOPF_ZEILE_DANACH ? 1 : 0), nAnzahl,
                                  dHoeheCm * 0.01);
    }
    else if (nId == ID_ZKOPF_BREITE)
    {
        // The block keeps its width in metres: 0.18 is offered as 18 and divided back after OK.
        double dBreiteCm = pKopf->GetBreite() * 100.0;
        if (!FrageZKopfBreite(dBreiteCm))
            return TRUE;
        pKopf->SetBreite(dBreiteCm * 0.01);
        // The area needs its new size before the width hint goes out. The common end then fits it
        // once more and sends the rebuild.
        PasseZKopfBereichAn(*pKopf);
        OnUpdate(nullptr, kHinweisBreite, nullptr);
    }
    else if (nId == ID_ZKOPF_ZURUECKSETZEN)
        pKopf->Reset();
    else if (!pZelle)
        return TRUE;
    else if (nId >= ID_ZKOPF_TEILEN_2 && nId <= ID_ZKOPF_TEILEN_5)
        pZeile->TeileZelle(*pZelle, static_cast<int>(nId - ID_ZKOPF_TEILEN_2) + 2);
    else if (nId == ID_ZKOPF_VON_OBEN || nId == ID_ZKOPF_VON_UNTEN)
    {
        // Asked again although the menu disables the entry, since a command can arrive without the
        // menu.
        const CZKopfRow* pNachbar =
            nId == ID_ZKOPF_VON_OBEN ? pKopf->GetVorigeZeile(pZeile) : pKopf->GetNaechsteZeile(pZeile);
        if (!pNachbar)
            return TRUE;
        pZeile->UebernimmZellen(*pNachbar);
        // The row's cells have just been taken over from the neighbour, so the hover is dropped
        // lest a later command act on a cell from before; the two deletions do the same.
        SetHover(nullptr, FALSE);
    }
    else if (nId == ID_ZKOPF_ZEILE_LOESCHEN)
    {
        pKopf->LoescheZeile(pZeile);
        SetHover(nullptr, FALSE);
    }
    else if (nId == ID_ZKOPF_ZELLE_LOESCHEN)
    {
        pZelle->LoescheZelle();
        SetHover(nullptr, FALSE);
    }
    else if (nId == ID_ZKOPF_TEXT || nId == ID_ZKOPF_SCHRIFT)
    {
        SSchriftWahl wahl;
        wahl.nBefehl = nId;
        // The dialog gets a copy of the font, so a cancel leaves the cell's own font unchanged.
        if (const CLogfont* pSchrift = pZelle->GetSchrift())
            wahl.pSchrift = new CLogfont(*pSchrift);
        wahl.text = pZelle->GetText();
        wahl.dHoehe = kZellenSchriftHoehe;
        wahl.dWinkel = nId == ID_ZKOPF_TEXT ? DegToRad(kZellenTextWinkelGrad) : 0.0;
        if (!FrageSchrift(wahl))
            return TRUE;
        // Without a font in the answer the cell keeps the one it has.
        if (wahl.pSchrift)
            pZelle->SetSchrift(wahl.pSchrift);
        pZelle->SetText(wahl.text);
        // Only the font command sizes the text; the dialog's height is in metres.
        if (nId == ID_ZKOPF_SCHRIFT)
            pZelle->SetTexthoehe(wahl.dHoehe);
    }
    else if (nId >= ID_ZKOPF_MAKRO_TYP && nId <= ID_ZKOPF_MAKRO_MASSSTAB)
        pZelle->SetTextMakro(nId);
    else if (nId >= ID_ZKOPF_LINKS && nId <= ID_ZKOPF_RECHTS)
        pZelle->SetAusrichtung(kAusrichtungen[nId - ID_ZKOPF_LINKS]);
    else if (IstFeld(nId))
        pZelle->SetAutoText(nId);
    else
        return TRUE;
    // The size is fitted first so that the rebuild already sees the area in its new extent.
    PasseZKopfBereichAn(*pKopf);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
    return TRUE;
}

// True only when the file was written or read completely; either kind of failure has been reported
// to the user by the time false is returned.
bool CArbeitsBlatt::ZKopfDatei(CZKopfZeichnung& kopf, bool bExport, const CString& strDatei)
{
    // A damaged file leaves the block as it was; the user reads why.
    try
    {
        if (bExport ? kopf.Exportiere(strDatei) : kopf.Importiere(strDatei))
        {
            if (!bExport)
            {
                // Only an import can change the block's size, so an export skips both steps.
                PasseZKopfBereichAn(kopf);
                OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
            }
            return true;
        }
        ShowLanguageErrorEx(bExport ? IDS_ZKOPF_NICHT_GESCHRIEBEN : IDS_ZKOPF_NICHT_GELESEN, strDatei);
    }
    catch (CException* e)
    {
        e->ReportError();
        // MFC exceptions caught by pointer are released through their own Delete, which knows
        // whether the object lives on the heap.
        e->Delete();
    }
    return false;
}

void CArbeitsBlatt::PasseZKopfBereichAn(const CZKopfZeichnung& kopf)
{
    // The loop does not stop at the first match: each title-block area that shows this very
    // drawing is fitted, compared by address.
    for (int k = 0; k < GetBereichAnzahl(); ++k)
        if (auto* pBereich = dynamic_cast<CZKopfBereich*>(GetBereich(k));
            pBereich && pBereich->GetZeichnung() == &kopf)
            pBereich->PasseGroesseAn();
}
