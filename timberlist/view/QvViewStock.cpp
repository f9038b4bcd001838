// The view's cutting optimisation against the floor-batten stock.
#include "dialogs/general/MessageBoxes.h"
#include "platform/ui/CmdTarget.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/optimisation/ListenOptimierung.h"
#include "timberlist/view/QvView.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The rows' running numbers and descriptions, one a line.
CString ZeilenText(const std::vector<CRowHolz*>& zeilen)
{
    CString text;
    for (const CRowHolz* pHolz : zeilen)
    {
        // Each line begins with its break, so the rows can follow directly on the message
        // sentence; number 7 with the description "Balken" gives a break and then "7: Balken".
        CString zeile;
        zeile.Format("\n%d: ", pHolz->m_nLaufendeNummer);
        text += zeile + pHolz->m_strBezeichnung;
    }
    return text;
}
} // namespace

void CQvView::OptimiereGruppen(bool bOptimieren)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    if (!bOptimieren)
    {
        // Without optimising, only a list that already exists is distributed again; this path
        // needs no stock data and sends no view update.
        if (m_pDruckSwListe)
            VerteileListe(*pDoc, *m_pDruckSwListe);
        return;
    }
    CQvStammdaten* pStammdaten = Stammdaten();
    if (!pStammdaten)
        return;
    const std::vector<CRowHolz*> ohneStange = OptimiereListe(*pDoc, pStammdaten->m_Lagerholz);
    // The views are told before the message is shown, and also when no row was returned.
    pDoc->UpdateAllViews(nullptr, kNeuBerechnen);
    if (!ohneStange.empty())
        TamrolMessageBoxEx(LoadLanguageString(IDS_QV_PIECES_TOO_LONG) + ZeilenText(ohneStange),
                           LoadLanguageString(IDS_QV_ERROR_TITLE), MB_OK | MB_ICONWARNING, 0);
}

void CQvView::OnOptimize()
{
    OptimiereGruppen(true);
}

void CQvView::OnUpdateOptimize(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    const CQvStammdaten* pStammdaten = Stammdaten();
    // The pointer tests come first because the later terms dereference both. OptimiereGruppen
    // repeats only those two tests, not the ones for a filled stock and at least two timbers.
    pCmdUI->Enable(pDoc && pStammdaten && !pStammdaten->m_Lagerholz.m_Hoelzer.empty() &&
                   pDoc->CountTimber() >= 2);
}
