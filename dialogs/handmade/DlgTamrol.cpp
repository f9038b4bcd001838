/*
 * Supplies the shared plumbing of the dialogs: item helpers, edits bound to typed values, range
 * checks and tooltips. The Add...Control methods fill an edit from its value at once and queue a
 * control item, which CheckControlItems validates later. OnCommand stands in front of the OK
 * handlers and stops the click while a number field is refused. Tooltips stay silent until
 * EnableToolTips sets the flag that OnToolTipNeedText tests.
 */
#include "dialogs/handmade/DlgTamrol.h"

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "dialogs/general/DialogItems.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/ToolTip.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/text/LanguageStrings.h"

#include <cstdlib>
#include <cstring>

BEGIN_MESSAGE_MAP(CDlgTamrol, CDlgBase)
// The tip of a control is asked by its window handle, so every id reaches the handler.
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFFFFFF, &CDlgTamrol::OnToolTipNeedText)
END_MESSAGE_MAP()

CDlgTamrol::CDlgTamrol(UINT nIDTemplate, CWnd* pParentWnd) : CDlgBase(nIDTemplate, pParentWnd) {}

void CDlgTamrol::ShowItem(int nId, int nCmdShow)
{
    if (CWnd* pItem = GetDlgItem(nId))
        pItem->ShowWindow(nCmdShow);
}

void CDlgTamrol::SetCheck(int nId, int nState)
{
    SetDlgCheck(this, nId, static_cast<UINT>(nState));
}

int CDlgTamrol::GetItemInt(int nId, int* pOut) const
{
    // atoi stops at the first character that is no digit: "12 mm" gives 12, "abc" gives 0, so a 0
    // may also mean unreadable text.
    const int nValue = std::atoi(GetItemText(nId));
    if (pOut)
        *pOut = nValue;
    return nValue;
}

void CDlgTamrol::SetTitleId(UINT nStringId)
{
    SetWindowText(nStringId ? LoadLanguageString(nStringId) : CString());
}

void CDlgTamrol::BindDoubleEdit(UINT nId, CWnd* pDialog, CDblEdit* pEdit, double dNumber,
                                CEditCallback* pCallback)
{
    pEdit->AttachToDlgItem(nId, pDialog, Double(dNumber), nullptr);
    // The callback is set after the value, so filling the field here does not go through the new
    // callback.
    if (pCallback)
        pEdit->SetCallback(pCallback);
}

void CDlgTamrol::BindStringEdit(UINT nId, CWnd* pDialog, CStringEdit* pEdit, const CString& text,
                                CEditCallback* pCallback)
{
    pEdit->SubclassDlgItem(nId, pDialog);
    pEdit->SetUnset(FALSE);
    pEdit->SetString(text, TRUE);
    if (pCallback)
        pEdit->SetCallback(pCallback);
}

void CDlgTamrol::ReadIntEdit(CIntEdit* pEdit, int* pOut)
{
    if (!pOut)
        return;
    // The edit writes into its own value type; the plain number is taken out of it afterwards.
    Int value;
    pEdit->GetWert(&value);
    *pOut = value.m_Value;
}

void CDlgTamrol::ReadDoubleEdit(CDblEdit* pEdit, double* pOut)
{
    if (!pOut)
        return;
    Double value;
    pEdit->GetWert(&value);
    *pOut = value.m_Value;
}

void CDlgTamrol::ReadEdit(CDblEdit* pEdit, Double* pValue)
{
    if (pValue)
        pEdit->GetWert(pValue);
}

void CDlgTamrol::ReadEdit(CAngleEdit* pEdit, Winkel* pValue)
{
    if (pValue)
        pEdit->GetWert(pValue);
}

void CDlgTamrol::ReadEdit(CStringEdit* pEdit, String* pValue)
{
    if (pValue)
        pEdit->GetString(pValue);
}

void CDlgTamrol::AddIntControl(UINT nId, CIntEdit* pEdit, Int* pValue, const Int& min, const Int& max)
{
    pEdit->BindIntEdit(nId, this, *pValue, nullptr);
    // The item receives the caller's pointers, not copies, so the edit and the value must live as
    // long as the items are checked.
    m_ControlItems.push_back(std::make_unique<CControlItemInt>(nId, pEdit, pValue, min, max));
}

void CDlgTamrol::AddDblControl(UINT nId, CDblEdit* pEdit, Double* pValue, const Double& min,
                               const Double& max)
{
    pEdit->AttachToDlgItem(nId, this, *pValue, nullptr);
    m_ControlItems.push_back(std::make_unique<CControlItemDbl>(nId, pEdit, pValue, min, max));
}

void CDlgTamrol::AddZahlControl(UINT nId, CZahlEdit* pEdit, Zahl* pValue, const Zahl& min, const Zahl& max,
                                int nDecimals)
{
    pEdit->AttachToDlgItem(nId, this, *pValue, nDecimals, nullptr);
    m_ControlItems.push_back(std::make_unique<CControlItemZahl>(nId, pEdit, pValue, min, max));
}

void CDlgTamrol::AddWinkelControl(UINT nId, CAngleEdit* pEdit, Winkel* pValue, const Winkel& min,
                                  const Winkel& max)
{
    pEdit->AttachToDlgItem(nId, this, *pValue, nullptr);
    m_ControlItems.push_back(std::make_unique<CControlItemWinkel>(nId, pEdit, pValue, min, max));
}

void CDlgTamrol::AddStrControl(UINT nId, CStringEdit* pEdit, String* pValue, int nMinLength, int nMaxLength)
{
    pEdit->SubclassDlgItem(nId, this);
    // The unset state is carried over with the text, whereas BindStringEdit marks the edit as set
    // in every case.
    pEdit->SetUnset(pValue->IsUnset());
    pEdit->SetString(pValue->m_Text, TRUE);
    m_ControlItems.push_back(std::make_unique<CControlItemStr>(nId, pEdit, pValue, nMinLength, nMaxLength));
}

BOOL CDlgTamrol::CheckControlItems(BOOL bShowMessage)
{
    // Fields after the first refused one are not looked at, so with bShowMessage the user deals
    // with one field at a time. Without items the answer is TRUE.
    for (const auto& pItem : m_ControlItems)
        if (!pItem->Validate(bShowMessage))
            return FALSE;
    return TRUE;
}

// Answering TRUE marks the command as handled, so the OnOK handler does not run. Only a click on
// OK is checked; Cancel and the other commands pass on.
BOOL CDlgTamrol::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A refused field keeps the dialog open: the handler would read the previous value instead.
    if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED && !CheckNumberFieldsOf(*this))
        return TRUE;
    return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgTamrol::EnableToolTips()
{
    m_bToolTips = TRUE;
    TamEnableChildToolTips(this, TRUE);
}

BOOL CDlgTamrol::OnToolTipNeedText(UINT, NMHDR* pNMHDR, LRESULT*)
{
    if (!m_bToolTips || !pNMHDR)
        return FALSE;
    auto* pTip = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    UINT_PTR nControl = pNMHDR->idFrom;
    // With this flag idFrom is a window handle and not an id, so the id has to be asked from the
    // window. A handle without a window becomes 0 and gets no text.
    if (pTip->uFlags & TTF_IDISHWND)
    {
        const CWnd* pControl = CWnd::FromHandle(reinterpret_cast<HWND>(nControl));
        nControl = pControl ? static_cast<UINT_PTR>(pControl->GetDlgCtrlID()) : 0;
    }
    if (nControl == 0)
        return TRUE;
    // Apart from OK and Cancel, the control id doubles as the id of its language string, so a new
    // control needs a string under the same number or kNoTip.
    const UINT nText = nControl == IDOK       ? IDS_TIP_OK
                       : nControl == IDCANCEL ? IDS_TIP_CANCEL
                                              : static_cast<UINT>(nControl);
    const CString text = LoadLanguageString(nText);
    if (text != kNoTip)
    {
        // strncpy writes no terminator when the text fills the space, so the last byte is set by
        // hand. szText has 80 bytes: a tip of 100 keeps its first 79.
        std::strncpy(pTip->szText, text, sizeof pTip->szText - 1);
        pTip->szText[sizeof pTip->szText - 1] = '\0';
        pTip->lpszText = pTip->szText;
    }
    return TRUE;
}
