/*
 * Shows lines of text that the caller has already formatted in a list box, in a font sized to the
 * character width of the dialog's layout. The constructor takes over the lines; OnInitDialog then
 * chooses the font, gives it to the list and fills it. The help button is answered here, and other
 * commands go on to the base class.
 */
#include "timberlist/sums/DlgSumme.h"

#include "platform/ui/Controls.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/DialogIds.h"
#include "timberlist/program/QorvinApp.h"

#include <utility>

CDlgSumme::CDlgSumme(std::vector<CString> zeilen, CWnd* pParentWnd)
    : CDlgListBoxEx(IDD, pParentWnd), m_Zeilen(std::move(zeilen))
{
}

void CDlgSumme::WaehleSchrift(CListBox& liste)
{
    CRect zeichen(0, 0, kEinheitenJeZeichen, 0);
    MapDialogRect(&zeichen);
    CClientDC dc(&liste);
    // The largest size whose characters fit; the smallest when none does.
    for (int nGroesse = 120; nGroesse >= 60; nGroesse -= 5)
    {
        // A pass may follow one whose font was too wide, and the object must be empty before a new
        // font is created in it.
        m_Schrift.DeleteObject();
        if (!m_Schrift.CreatePointFont(nGroesse, "Monospace"))
            continue;
        CFont* pAlt = dc.SelectObject(&m_Schrift);
        const int nBreite = dc.GetTextExtent("0000000000").cx;
        dc.SelectObject(pAlt);
        // Ten digits are measured together: at 8 pixels a character a width of 80 is accepted,
        // while 81 moves on to the next smaller size.
        if (nBreite <= 10 * zeichen.Width())
            return;
    }
}

BOOL CDlgSumme::OnInitDialog()
{
    CDlgListBoxEx::OnInitDialog();
    auto* pListe = static_cast<CListBox*>(GetDlgItem(IDC_QV_SUM_LINES));
    if (!pListe)
        return TRUE;
    WaehleSchrift(*pListe);
    pListe->SetFont(&m_Schrift);
    for (const CString& strZeile : m_Zeilen)
        pListe->AddString(strZeile);
    pListe->SetCurSel(0);
    return TRUE;
}

BOOL CDlgSumme::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The help command of a dialog's own page.
    constexpr UINT kHelpContext = 1;
    if (LOWORD(wParam) == IDC_LIST_HELP)
    {
        if (CQorvinApp* pApp = GetQorvinApp())
            pApp->WinHelp(IDD, kHelpContext);
        return TRUE;
    }
    return CDlgListBoxEx::OnCommand(wParam, lParam);
}
