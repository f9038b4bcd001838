// The view's printouts: a print command chooses the kind and opens the preview, which prints the
// kind's list on its printer profile, the pages counted by a dry run first.
#include "dialogs/printer/PrinterSettings.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/printing/DlgSwListenPrint.h"
#include "timberlist/printing/HolzlistenDruck.h"
#include "timberlist/printing/KombinationsUebersicht.h"
#include "timberlist/printing/LagerholzListe.h"
#include "timberlist/printing/QvDruck.h"
#include "timberlist/printing/SaegewerksListe.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/view/QvView.h"

#include <algorithm>

namespace
{
// Null while there is no application or no main frame; the callers then do without a printer
// profile or use default prices.
CQvMainFrame* Rahmen()
{
    CQorvinApp* pApp = GetQorvinApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

// Defined here because deleting through a unique_ptr needs the complete CDruckListe, which the
// printing headers supply.
CQvView::~CQvView() = default;

// Returns null when something the kind needs is absent: the document, a chosen saw mill list or
// the master data. OnPreparePrinting then cancels. The timber and saw mill lists come before the
// master data check, as they do without it.
std::unique_ptr<CDruckListe> CQvView::ErzeugeDruckListe(int nDruckArt)
{
    const CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return nullptr;
    if (nDruckArt == kHolzlisteDrucken)
    {
        // The screen's "XXX" in the grid's pixels, which the columns' widths are.
        CDC bildschirm;
        bildschirm.CreateCompatibleDC(nullptr);
        const int nXXX = bildschirm.GetTextExtent("XXX").cx;
        // The sums once for the whole printout.
        return std::make_unique<CHolzlistenDruck>(
            *pDoc, m_Spalten,
            [this, summen = BerechneSummen()](int nZeile, int nSpalte)
            { return CellText(nZeile, nSpalte, summen); },
            nXXX);
    }
    if (nDruckArt == kSaegewerkDrucken)
    {
        constexpr int kPositionsNummer = 22;
        return m_pDruckSwListe
                   ? std::make_unique<CSaegewerksListe>(
                         *pDoc, *m_pDruckSwListe, m_Spalten[kPositionsNummer].GetHeader(kPositionsNummer))
                   : nullptr;
    }
    const CQvStammdaten* pStammdaten = Stammdaten();
    if (!pStammdaten)
        return nullptr;
    switch (nDruckArt)
    {
    case kLagerholzDrucken:
        return std::make_unique<CLagerholzListe>(*pDoc, pStammdaten->m_Lagerholz.m_bBreitenTauschen,
                                                 pStammdaten->m_Lagerholz.m_dSaegeblatt);
    case kUebersichtDrucken:
    {
        CQvMainFrame* pRahmen = Rahmen();
        return std::make_unique<CKombinationsUebersicht>(
            pStammdaten->m_Kombinationen, pRahmen ? pRahmen->GetPreise() : CQvPreisEinstellung());
    }
    default:
        return nullptr;
    }
}

// The kind must be stored before the preview command is posted: OnPreparePrinting reads
// m_nDruckArt when the message is handled, after this method has returned.
void CQvView::OnPrintList(UINT nBefehl)
{
    switch (nBefehl)
    {
    case ID_QV_PRINT_TIMBER_LIST:
        m_nDruckArt = kHolzlisteDrucken;
        break;
    case ID_QV_PRINT_FLOOR_BATTENS:
        m_nDruckArt = kLagerholzDrucken;
        break;
    default:
        m_nDruckArt = kUebersichtDrucken;
        break;
    }
    PostMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
}

void CQvView::OnPrintSawMill()
{
    CQvStammdaten* pStammdaten = Stammdaten();
    if (!pStammdaten)
        return;
    CDlgSwListenPrint dialog(pStammdaten->m_SwListen, this);
    if (dialog.DoModal() != IDOK || !dialog.GetGewaehlt())
        return;
    // Used again when the posted preview builds its list, by which time the dialog is gone; the
    // chosen list must therefore live outside the dialog.
    m_pDruckSwListe = dialog.GetGewaehlt();
    m_nDruckArt = kSaegewerkDrucken;
    PostMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
}

// FALSE tells the framework to give up the printout or preview. List and profile are both fetched
// here and serve until OnEndPrinting.
BOOL CQvView::OnPreparePrinting(CPrintInfo* pInfo)
{
    m_pDruckListe = ErzeugeDruckListe(m_nDruckArt);
    if (!m_pDruckListe)
        return FALSE;
    CQvMainFrame* pRahmen = Rahmen();
    m_pDruckProfil = pRahmen ? pRahmen->GetDrucker().GetDrucker(m_nDruckArt) : nullptr;
    if (m_pDruckProfil)
    {
        HGLOBAL hNamen = nullptr;
        HGLOBAL hModus = nullptr;
        // The printout owns the copies and the context.
        if (m_pDruckProfil->CopyHandles(hNamen, hModus))
        {
            pInfo->m_pPD->m_pd.hDevNames = hNamen;
            pInfo->m_pPD->m_pd.hDevMode = hModus;
            pInfo->m_pPD->m_pd.hDC = m_pDruckProfil->CreatePrinterDC();
        }
    }
    // Skips the print dialog. If no profile has supplied a device context, DoPreparePrinting falls
    // back on the application's default printer.
    pInfo->m_bDirect = TRUE;
    return DoPreparePrinting(pInfo);
}

void CQvView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_pDruckListe)
        return;
    // The dry run uses the same list, profile and page settings as OnPrint, so that its count
    // matches the pages printed.
    const int nSeiten =
        ZaehleSeiten(*pDC, *m_pDruckListe, m_pDruckProfil, CQvMainFrame::GetSeitenEinstellung());
    pInfo->SetMaxPage(static_cast<UINT>(nSeiten));
    // The framework shows at most two pages at once.
    pInfo->m_nNumPreviewPages = static_cast<UINT>(std::min(nSeiten, 2));
    // Counting has run the list to its end; without the reset the first real page would find
    // nothing left to print.
    m_pDruckListe->Zuruecksetzen();
}

void CQvView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // CView::OnPrepareDC sets m_bContinuePrinting anew from the page count, which would undo a
    // stop requested by OnPrint. The old value is kept and joined with the new one, so a FALSE
    // from either side ends the printing.
    const BOOL bWeiter = pInfo ? pInfo->m_bContinuePrinting : TRUE;
    CView::OnPrepareDC(pDC, pInfo);
    if (!pInfo)
        return;
    pInfo->m_bContinuePrinting = pInfo->m_bContinuePrinting && bWeiter;
    // One unit is a tenth of a millimetre and y grows upwards, so 10 mm are 100 units. Screen
    // drawing, which has no pInfo, has left already.
    pDC->SetMapMode(MM_LOMETRIC);
}

// A false result from DruckeSeite ends the printout before the highest page is reached;
// OnPrepareDC preserves that decision.
void CQvView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_pDruckListe)
        return;
    if (!DruckeSeite(*pDC, *m_pDruckListe, m_pDruckProfil, CQvMainFrame::GetSeitenEinstellung(),
                     static_cast<int>(pInfo->m_nCurPage), static_cast<int>(pInfo->GetMaxPage())))
        pInfo->m_bContinuePrinting = FALSE;
}

void CQvView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_pDruckListe.reset();
    m_pDruckProfil = nullptr;
}
