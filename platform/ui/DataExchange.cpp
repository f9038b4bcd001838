/*
 * Moves values between controls and variables in the direction that m_bSaveAndValidate gives. The
 * exchange functions look controls up through PrepareCtrl or PrepareEditCtrl, which record the id
 * in the shared CDataExchange; the checks take no id and rely on that record, so a check must
 * directly follow the exchange of its value. The number overloads share templates that write the
 * variable only after a full parse. A rejected number, range or length shows its message first and
 * then calls Fail, whose exception skips the rest of the exchange.
 */
#include "platform/ui/DataExchange.h"

#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameworkStrings.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
// The framework's message with its %1 and %2 filled in, shown as an exclamation box.
void ShowMessage(UINT nID, LPCTSTR lpszFallback, LPCTSTR lpsz1 = nullptr, LPCTSTR lpsz2 = nullptr)
{
    CString text = AfxLoadFrameworkString(nID, lpszFallback);
    if (lpsz1)
        text.Replace("%1", lpsz1);
    if (lpsz2)
        text.Replace("%2", lpsz2);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// A missing control reads as empty text. The number exchanges reject that as bad input, while a
// plain string exchange stores the empty string.
CString ControlText(CDataExchange* pDX, int nIDC)
{
    CString text;
    if (CWnd* pControl = pDX->PrepareEditCtrl(nIDC))
        pControl->GetWindowText(text);
    return text;
}

void SetControlText(CDataExchange* pDX, int nIDC, LPCTSTR lpszText)
{
    if (CWnd* pControl = pDX->PrepareEditCtrl(nIDC))
        pControl->SetWindowText(lpszText);
}

// Whole numbers: blanks around the digits are allowed, anything else is not; the value must fit
// the member's type.
template <class Int> void ExchangeInteger(CDataExchange* pDX, int nIDC, Int& value)
{
    // Selects the parser, the format and the message at compile time, so a single template serves
    // both signed and unsigned types.
    constexpr bool bSigned = std::numeric_limits<Int>::is_signed;
    if (!pDX->m_bSaveAndValidate)
    {
        CString text;
        if constexpr (bSigned)
            text.Format("%lld", static_cast<long long>(value));
        else
            text.Format("%llu", static_cast<unsigned long long>(value));
        SetControlText(pDX, nIDC, text);
        return;
    }
    CString text = ControlText(pDX, nIDC);
    text.Trim();
    // The parser sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* pEnd = nullptr;
    bool bOk = !text.IsEmpty();
    if constexpr (bSigned)
    {
        const long long parsed = std::strtoll(text, &pEnd, 10);
        // The end pointer rejects trailing text such as "12a". Overflow clamps to the limit of
        // long long, which a 64-bit Int would accept by range alone, so errno must be tested too.
        // For a short, "40000" parses but exceeds 32767 and leaves value untouched.
        bOk = bOk && *pEnd == '\0' && errno == 0 && parsed >= std::numeric_limits<Int>::min() &&
              parsed <= std::numeric_limits<Int>::max();
        if (bOk)
            value = static_cast<Int>(parsed);
    }
    else
    {
        // strtoull accepts a minus sign and wraps the result: "-18446744073709551615" would come
        // back as 1 and pass the range test. Hence a minus anywhere in the text is refused.
        const bool bNegative = text.Find('-') >= 0;
        const unsigned long long parsed = std::strtoull(text, &pEnd, 10);
        bOk = bOk && !bNegative && *pEnd == '\0' && errno == 0 && parsed <= std::numeric_limits<Int>::max();
        if (bOk)
            value = static_cast<Int>(parsed);
    }
    if (bOk)
        return;
    // The size is tested before the sign because BYTE is unsigned too and would otherwise get the
    // general unsigned message.
    if constexpr (sizeof(Int) == 1)
        ShowMessage(AFX_IDP_PARSE_BYTE, "Please enter an integer between 0 and 255.");
    else if constexpr (bSigned)
        ShowMessage(AFX_IDP_PARSE_INT, "Please enter an integer.");
    else
        ShowMessage(AFX_IDP_PARSE_UINT, "Please enter a positive integer.");
    pDX->Fail();
}

template <class Real> void ExchangeReal(CDataExchange* pDX, int nIDC, Real& value, int nDigits)
{
    if (!pDX->m_bSaveAndValidate)
    {
        CString text;
        // The digit count hides binary rounding noise: a float 0.1 widened to double is about
        // 0.10000000149, but with six digits it shows as 0.1.
        text.Format("%.*g", nDigits, static_cast<double>(value));
        SetControlText(pDX, nIDC, text);
        return;
    }
    CString text = ControlText(pDX, nIDC);
    text.Trim();
    errno = 0;
    char* pEnd = nullptr;
    const double parsed = std::strtod(text, &pEnd);
    // strtod also accepts "inf" and "nan", which isfinite turns away. The limit of Real matters
    // for float: "1e39" is a fine double but is above the float maximum of about 3.4e38, so it is
    // refused before the cast.
    if (!text.IsEmpty() && *pEnd == '\0' && errno == 0 && std::isfinite(parsed) &&
        std::fabs(parsed) <= static_cast<double>(std::numeric_limits<Real>::max()))
    {
        value = static_cast<Real>(parsed);
        return;
    }
    ShowMessage(AFX_IDP_PARSE_REAL, "Please enter a number.");
    pDX->Fail();
}

// Both limits are inclusive, and loading is never checked. The exchange has stored the value by
// the time this runs, so a variable that fails here keeps the out-of-range number.
template <class Int> void CheckIntegerRange(CDataExchange* pDX, Int value, Int minVal, Int maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString low, high;
    if constexpr (std::numeric_limits<Int>::is_signed)
    {
        low.Format("%lld", static_cast<long long>(minVal));
        high.Format("%lld", static_cast<long long>(maxVal));
    }
    else
    {
        low.Format("%llu", static_cast<unsigned long long>(minVal));
        high.Format("%llu", static_cast<unsigned long long>(maxVal));
    }
    ShowMessage(AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2.", low, high);
    pDX->Fail();
}

void CheckRealRange(CDataExchange* pDX, double value, double minVal, double maxVal, int nDigits)
{
    // A NaN fails both comparisons and therefore counts as out of range.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString low, high;
    low.Format("%.*g", nDigits, minVal);
    high.Format("%.*g", nDigits, maxVal);
    ShowMessage(AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2.", low, high);
    pDX->Fail();
}
} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    // The id is recorded before the lookup, so it names the latest request even if the dialog has
    // no such control.
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return m_pDlgWnd->GetDlgItem(nIDC);
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* pControl = PrepareCtrl(nIDC);
    // Must come after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return pControl;
}

void CDataExchange::Fail()
{
    // While loading, or before a control has been prepared (id 0), the focus stays where it is and
    // only the exception follows.
    if (m_bSaveAndValidate && m_idLastControl)
        if (CWnd* pControl = m_pDlgWnd->GetDlgItem(m_idLastControl))
        {
            if (auto* pDialog = dynamic_cast<CDialog*>(m_pDlgWnd))
                pDialog->GotoDlgCtrl(pControl);
            else
                pControl->SetFocus();
        }
    // Unwinds out of DoDataExchange to CDialog::UpdateData, which deletes the exception and
    // returns FALSE. Variables whose exchange had not yet run keep their old values.
    AfxThrowUserException();
}

// Text passes unchanged in both directions, without the trimming that the number overloads apply.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = ControlText(pDX, nIDC);
    else
        SetControlText(pDX, nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeInteger(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeInteger(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeInteger(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    ExchangeInteger(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    ExchangeInteger(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeReal(pDX, nIDC, value, DBL_DIG);
}
void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    ExchangeReal(pDX, nIDC, value, FLT_DIG);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    // If the control is missing or is not a CButton, value stays as it was and no error is raised.
    auto* pButton = dynamic_cast<CButton*>(pDX->PrepareCtrl(nIDC));
    if (!pButton)
        return;
    // A stored value outside 0 to 2 loads as unchecked, so 5 clears the box.
    if (pDX->m_bSaveAndValidate)
        value = pButton->GetCheck();
    else
        pButton->SetCheck(value >= BST_UNCHECKED && value <= BST_INDETERMINATE ? value : BST_UNCHECKED);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* pFirst = pDX->PrepareCtrl(nIDC);
    if (!pFirst)
        return;
    // Set first so that a group with nothing checked saves as -1. Loading -1 matches no index and
    // so clears the whole group.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int nIndex = 0;
    for (CWnd* pWnd = pFirst; pWnd; pWnd = pWnd->GetWindow(GW_HWNDNEXT))
    {
        // The next window with WS_GROUP starts another group. The first button is exempt because
        // it carries that style itself.
        if (pWnd != pFirst && (pWnd->GetStyle() & WS_GROUP))
            break;
        auto* pButton = dynamic_cast<CButton*>(pWnd);
        const DWORD type = pWnd->GetStyle() & BS_TYPEMASK;
        // Other windows are passed over without advancing nIndex: with a radio button, a label and
        // a second radio button, the second button has index 1. The class is tested as well as the
        // style because the low style bits mean something else for other window classes.
        if (!pButton || (type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON))
            continue;
        if (pDX->m_bSaveAndValidate)
        {
            if (pButton->GetCheck() == BST_CHECKED)
                value = nIndex;
        }
        else
            pButton->SetCheck(nIndex == value ? BST_CHECKED : BST_UNCHECKED);
        ++nIndex;
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // The exchange runs on both loading and saving, so an object that already has a window is left
    // alone.
    if (rControl.m_hWnd)
        return;
    CWnd* pItem = pDX->PrepareCtrl(nIDC);
    // Unlike the check box and radio exchanges, a missing control ends the exchange here, even on
    // loading, and no message is shown.
    if (!pItem || !rControl.SubclassWindow(pItem->m_hWnd))
        pDX->Fail();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    CheckIntegerRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    CheckRealRange(pDX, value, minVal, maxVal, DBL_DIG);
}
// Widening float to double is exact, so the shared comparison gives the same answer as one in
// float. FLT_DIG only shortens the limits in the message.
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal)
{
    CheckRealRange(pDX, value, minVal, maxVal, FLT_DIG);
}

// Unlike the range checks, this one also acts on loading, on the control that the preceding
// exchange recorded. If that is not a CEdit no typing limit is set, but the length is still
// checked on saving.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate)
    {
        // Loading limits what the user can type into the edit.
        if (auto* pEdit = dynamic_cast<CEdit*>(pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl)))
            pEdit->LimitText(nChars);
        return;
    }
    // The limit itself is allowed: with nChars of 10, ten characters pass and eleven fail.
    if (value.GetLength() <= nChars)
        return;
    CString count;
    count.Format("%d", nChars);
    ShowMessage(AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters.", count);
    pDX->Fail();
}
