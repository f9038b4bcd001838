#include "dialogs/generated/EingabeFeld.h"

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "platform/ui/Dialog.h"
#include "values/target/DialogKeys.h"

namespace
{
// Widths in pixels of the parts of a row: label, edit, the unit label's room and the buttons.
constexpr int kLabelShare = 48; // per cent of the row
constexpr int kUnitRoom = 26;
constexpr int kButtonWidth = 18;
constexpr int kGap = 2;
// The captions of the group and page-link buttons.
constexpr const char* kGroupCaption = "=";
constexpr const char* kLinkCaption = ">>";
} // namespace

std::unique_ptr<CSEdit> CEingabeFeld::CreateEditFor(const CBasisWert& value)
{
    if (value.IsDouble())
        return std::make_unique<CDblEdit>();
    if (value.IsWinkel())
        return std::make_unique<CAngleEdit>();
    if (value.IsZahl())
        return std::make_unique<CZahlEdit>();
    if (value.IsInt() || value.IsListptr())
        return std::make_unique<CIntEdit>();
    if (value.IsString())
        return std::make_unique<CStringEdit>();
    return nullptr;
}

CEingabeFeld::CEingabeFeld(UINT nValueId, CBasisWert* pValue, CEditCallback* pDialogCallback)
    : m_nValueId(nValueId), m_pValue(pValue), m_pDialogCallback(pDialogCallback), m_nMode(kModeEntered)
{
}

CEingabeFeld::~CEingabeFeld() = default;

BOOL CEingabeFeld::Create(CWnd* pDialog, const CRect& row, const CString& label, BOOL bGroupButton,
                          BOOL bLinkButton)
{
    m_pEdit = m_pValue ? CreateEditFor(*m_pValue) : nullptr;
    if (!m_pEdit)
        return FALSE;
    const int nButtons = (bGroupButton ? 1 : 0) + (bLinkButton ? 1 : 0);
    const int right = row.right - nButtons * (kButtonWidth + kGap);
    const int labelRight = row.left + row.Width() * kLabelShare / 100;
    m_pLabel = std::make_unique<CStatic>();
    m_pLabel->Create(label, WS_CHILD | WS_VISIBLE | SS_LEFT,
                     CRect(row.left, row.top + 2, labelRight, row.bottom), pDialog);
    const CRect editRect(labelRight + kGap, row.top, right - kUnitRoom, row.bottom);
    if (!m_pEdit->CreateEdit(editRect, pDialog, m_nValueId, TRUE))
        return FALSE;
    m_pEdit->SetCallback(this);
    Load();
    int x = right + kGap;
    auto makeButton = [&](std::unique_ptr<CButton>& pButton, LPCTSTR lpszCaption, UINT nId)
    {
        pButton = std::make_unique<CButton>();
        pButton->Create(lpszCaption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                        CRect(x, row.top, x + kButtonWidth, row.bottom), pDialog, nId);
        x += kButtonWidth + kGap;
    };
    if (bGroupButton)
        makeButton(m_pGroupButton, kGroupCaption, m_nValueId + kGroupButtonOffset);
    if (bLinkButton)
        makeButton(m_pLinkButton, kLinkCaption, m_nValueId + kLinkButtonOffset);
    if (m_nMode == kModeComputed)
        Disable();
    return TRUE;
}

CWnd* CEingabeFeld::GetEditWindow() const
{
    return m_pEdit && m_pEdit->m_hWnd ? m_pEdit.get() : nullptr;
}

void CEingabeFeld::Load()
{
    if (m_pEdit && m_pValue)
        m_pEdit->ShowTypedValue(*m_pValue);
}

void CEingabeFeld::Commit()
{
    if (m_pEdit && m_pValue)
        m_pEdit->ReadTypedValue(m_pValue);
}

void CEingabeFeld::Enable()
{
    if (m_pEdit)
        m_pEdit->EnableEdit(TRUE);
}

void CEingabeFeld::Disable()
{
    CWnd* pEdit = GetEditWindow();
    if (!pEdit)
        return;
    if (CWnd::GetFocus() == pEdit)
        if (auto* pDialog = dynamic_cast<CDialog*>(pEdit->GetParent()))
            pDialog->NextDlgCtrl();
    m_pEdit->EnableEdit(FALSE);
}

void CEingabeFeld::Show(int nShowCommand)
{
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pLabel.get()), static_cast<CWnd*>(m_pGroupButton.get()),
                       static_cast<CWnd*>(m_pLinkButton.get())})
        if (pWnd && pWnd->m_hWnd)
            pWnd->ShowWindow(nShowCommand);
    if (m_pEdit)
        m_pEdit->ShowEdit(nShowCommand);
}

void CEingabeFeld::Redraw()
{
    if (CWnd* pEdit = GetEditWindow())
        pEdit->Invalidate();
    Load();
}

int CEingabeFeld::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return m_pDialogCallback ? m_pDialogCallback->OnKeyDown(nChar, nRepCnt, nFlags) : 1;
}

int CEingabeFeld::OnSetFocus(UINT)
{
    return m_pDialogCallback ? m_pDialogCallback->OnSetFocus(m_nValueId) : 1;
}

int CEingabeFeld::OnChange(UINT)
{
    Commit();
    return m_pDialogCallback ? m_pDialogCallback->OnChange(m_nValueId) : 1;
}

int CEingabeFeld::OnChar(UINT, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return m_pDialogCallback ? m_pDialogCallback->OnChar(m_nValueId, nChar, nRepCnt, nFlags) : 1;
}

int CEingabeFeld::OnInvalidInput(UINT)
{
    return m_pDialogCallback ? m_pDialogCallback->OnInvalidInput(m_nValueId) : 1;
}
