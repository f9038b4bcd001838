/*
 * Shows stored numbers in a dialog's edits and reads them back, ZahlText multiplying by the factor
 * and GetZahl dividing by it.
 */
#include "timberlist/dialogs/DialogZahlen.h"

#include "dialogs/handmade/DlgBase.h"
#include "platform/base/MessageBox.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/utility/Zahlen.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <cstdlib>

CString ZahlText(double dWert, double dFaktor)
{
    return FormatDecimalComma("%.6g", dWert * dFaktor);
}

std::optional<double> GetZahl(CDlgBase& dialog, int nId, double dKleinster, double dFaktor,
                              bool bKleinsterErlaubt)
{
    CString strText = dialog.GetItemText(nId);
    strText.Trim();
    strText.Replace(',', '.');
    char* pEnde = nullptr;
    const double dZahl = std::strtod(strText, &pEnde);
    // An empty text also leaves strtod's end pointer on the terminating zero, so it needs its own
    // test; strtod accepts "inf" and "nan", which isfinite drops.
    const bool bZahl = !strText.IsEmpty() && pEnde && *pEnde == '\0' && std::isfinite(dZahl);
    // The bound is in stored units: with 0.01 and factor 100, a typed 1,5 lies above 1 and returns
    // 0.015.
    if (bZahl && (dZahl > dKleinster * dFaktor || (bKleinsterErlaubt && dZahl == dKleinster * dFaktor)))
        return dZahl / dFaktor;
    MessageBox(dialog.GetSafeHwnd(), LoadLanguageString(IDS_QV_NUMBER_REFUSED),
               LoadLanguageString(IDS_QV_ERROR_TITLE), MB_OK | MB_ICONWARNING);
    if (CWnd* pEdit = dialog.GetDlgItem(nId))
        pEdit->SetFocus();
    return std::nullopt;
}
