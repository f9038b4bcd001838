// The grid as an HTML page.
#include "timberlist/view/QvView.h"

#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/exchange/ExportDatei.h"
#include "timberlist/exchange/HtmlSeite.h"
#include "timberlist/services/QvDienste.h"

// Builds the whole page in memory before the file is written; without a document it has no rows.
// The cell callback refers to the local sums, so it must not be kept beyond the HtmlText call. A
// failed write is reported here, which is why OnExportHtml drops the result.
bool CQvView::SchreibeHtml(const CString& strPfad) const
{
    const CQvDoc* pDoc = GetDocument();
    // The sums once for the page, not once a cell.
    const std::vector<CHolzSumme> summen = BerechneSummen();
    const std::string seite =
        HtmlText(m_Spalten, pDoc ? pDoc->GetRowCount() : 0,
                 [&](int nZeile, int nSpalte) { return CellText(nZeile, nSpalte, summen); });
    if (SchreibeExportDatei(strPfad, seite))
        return true;
    MeldeDatei(IDS_QV_FILE_NOT_WRITTEN, strPfad, IDS_QV_ERROR_SAVING);
    return false;
}

void CQvView::OnExportHtml()
{
    CString strPfad;
    if (CQvDienste::Get().AskFileName(true, CQvDienste::Dateiart::kHtml, CString(), strPfad))
        SchreibeHtml(strPfad);
}
