#include "timberlist/listbox/ExControls.h"

#include "timberlist/listbox/ListBoxEx.h"
#include "timberlist/utility/Zahlen.h"

namespace
{
constexpr UINT kTab = 9;
constexpr UINT kEnter = 13;
// The longest text of an edit read as a number.
constexpr int kLaengsterText = 200;

bool IstWeitergabe(UINT nChar)
{
    return nChar == kTab || nChar == kEnter;
}

// Tab or Enter: the owning list box takes the control's value.
bool GibWeiter(CWnd& steuerelement, UINT nChar)
{
    if (!IstWeitergabe(nChar))
        return false;
    if (auto* pListe = dynamic_cast<CListBoxEx*>(steuerelement.GetParent()))
        pListe->CommitControl(&steuerelement);
    return true;
}
} // namespace

double LeseZahl(const CWnd& edit)
{
    CString text;
    edit.GetWindowText(text);
    return ParseDecimalComma(text.Left(kLaengsterText));
}

BEGIN_MESSAGE_MAP(CExEdit, CEdit)
ON_WM_GETDLGCODE()
ON_WM_CHAR()
END_MESSAGE_MAP()

BOOL CExEdit::Create(const RECT& rect, CListBoxEx* pListe, UINT nID)
{
    return CEdit::Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, rect, pListe, nID);
}

UINT CExEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CExEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IstWeitergabe(nChar))
    {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    CString zahl;
    zahl.Format("%.3lf", LeseZahl(*this));
    SetWindowText(zahl);
    GibWeiter(*this, nChar);
}

BEGIN_MESSAGE_MAP(CExButton, CButton)
ON_WM_GETDLGCODE()
ON_WM_CHAR()
END_MESSAGE_MAP()

BOOL CExButton::Create(bool bAnkreuzen, const RECT& rect, CListBoxEx* pListe, UINT nID)
{
    const DWORD dwArt = bAnkreuzen ? BS_AUTOCHECKBOX : BS_PUSHBUTTON;
    return CButton::Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwArt, rect, pListe, nID);
}

UINT CExButton::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CExButton::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!GibWeiter(*this, nChar))
        CButton::OnChar(nChar, nRepCnt, nFlags);
}

BEGIN_MESSAGE_MAP(CExComboBox, CComboBox)
ON_WM_GETDLGCODE()
ON_WM_CHAR()
END_MESSAGE_MAP()

BOOL CExComboBox::Create(const RECT& rect, CListBoxEx* pListe, UINT nID)
{
    return CComboBox::Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
                             rect, pListe, nID);
}

UINT CExComboBox::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CExComboBox::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!GibWeiter(*this, nChar))
        CComboBox::OnChar(nChar, nRepCnt, nFlags);
}
