#include "dialogs/generated/EingabeFeld.h"

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/SListBox.h"
#include "dialogs/generated/ItemSettingsDialogs.h"
#include "dialogs/generated/ListEntries.h"
#include "dialogs/generated/RowLayout.h"
#include "platform/ui/Dialog.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Listptr.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/target/DialogKeys.h"

#include <cmath>

namespace
{
// The caption of the "»" button of a sub page.
constexpr const char* kLinkCaption = "\xB1";
// The drop-down part of a list row, in control lines.
constexpr int kListLines = 8;

std::unique_ptr<CSEdit> EditOfKind(DWORD nKind)
{
    switch (nKind)
    {
    case kItemNumber:
        return std::make_unique<CDblEdit>();
    case kItemInteger:
        return std::make_unique<CIntEdit>();
    case kItemAngle:
        return std::make_unique<CAngleEdit>();
    case kItemText:
        return std::make_unique<CStringEdit>();
    default:
        return nullptr;
    }
}

// The number of a numeric value; false for a value without one.
bool NumberOf(const CBasisWert& value, double& dNumber)
{
    if (const auto* pDouble = dynamic_cast<const Double*>(&value))
        dNumber = pDouble->m_Value;
    else if (const auto* pWinkel = dynamic_cast<const Winkel*>(&value))
        dNumber = pWinkel->m_Value;
    else if (const auto* pInt = dynamic_cast<const Int*>(&value))
        dNumber = pInt->m_Value;
    else
        return false;
    return true;
}

void SetNumberOf(CBasisWert& value, double dNumber)
{
    if (auto* pDouble = dynamic_cast<Double*>(&value))
        pDouble->m_Value = dNumber;
    else if (auto* pWinkel = dynamic_cast<Winkel*>(&value))
        *pWinkel = Winkel(dNumber);
    else if (auto* pInt = dynamic_cast<Int*>(&value))
        pInt->m_Value = static_cast<int>(dNumber);
}
} // namespace

DWORD CEingabeFeld::RowKind(const CBasisWert& value, DWORD dwRecordKind)
{
    if (value.IsListptr())
        return dwRecordKind == kItemList || dwRecordKind == kItemMultiList ? dwRecordKind : kItemNone;
    if (value.IsInt())
        return dwRecordKind == kItemInteger || dwRecordKind == kItemList || dwRecordKind == kItemCheck ? dwRecordKind
                                                                                                        : kItemNone;
    if (value.IsPfadString())
        return dwRecordKind == kItemPath ? kItemPath : kItemNone;
    if (value.IsString())
        return kItemText;
    if (value.IsDouble())
        return dwRecordKind == kItemNumber ? kItemNumber : kItemNone;
    if (value.IsWinkel())
        return dwRecordKind == kItemAngle ? kItemAngle : kItemNone;
    if (value.IsRangePos())
        return dwRecordKind == kItemSlider ? kItemSlider : kItemNone;
    return kItemNone;
}

DWORD CEingabeFeld::KindOfValue(const CBasisWert& value)
{
    if (value.IsListptr())
        return kItemList;
    if (value.IsInt())
        return kItemInteger;
    if (value.IsPfadString())
        return kItemPath;
    if (value.IsString())
        return kItemText;
    if (value.IsDouble())
        return kItemNumber;
    if (value.IsWinkel())
        return kItemAngle;
    return kItemNone;
}

CEingabeFeld::CEingabeFeld(UINT nValueId, CBasisWert* pValue, CEditCallback* pDialogCallback,
                           const EDataRecord& record)
    : m_nValueId(nValueId), m_pValue(pValue), m_pDialogCallback(pDialogCallback), m_Record(record),
      m_nKind(pValue ? RowKind(*pValue, record.dwKind) : kItemNone), m_nMode(kModeEntered)
{
}

CEingabeFeld::~CEingabeFeld() = default;

void CEingabeFeld::ApplyDefault()
{
    if (!m_pValue || !m_Record.dwDefaultFlag || m_Record.dDefault == 0)
        return;
    const bool bInt = m_nKind == kItemInteger || m_nKind == kItemList || m_nKind == kItemCheck;
    // An integer that is not given takes it even when computed.
    const bool bFree = bInt ? m_pValue->m_Status != CBasisWert::kEntered : m_pValue->IsUnset();
    if (!bFree || !(bInt || m_nKind == kItemNumber || m_nKind == kItemAngle) || m_pValue->IsListptr())
        return;
    SetNumberOf(*m_pValue, bInt ? std::trunc(m_Record.dDefault) : m_Record.dDefault);
    m_pValue->m_Status = CBasisWert::kEntered;
}

BOOL CEingabeFeld::Create(CWnd* pDialog, CMarkerPainter& painter, const SRowLayout& l, int nRow,
                          const CString& longText, const CString& shortText, const std::vector<SListChoice>& entries)
{
    const bool bNumber = m_nKind == kItemNumber || m_nKind == kItemInteger || m_nKind == kItemAngle;
    if (!bNumber && m_nKind != kItemText && m_nKind != kItemList && m_nKind != kItemCheck)
        return FALSE;
    m_LongText = longText;
    const int y = l.ControlY(nRow);
    m_pLabel = std::make_unique<CStatic>();
    m_pLabel->Create(longText, WS_CHILD | SS_LEFT, CRect(l.LX, l.LabelY(nRow), l.LX + l.FW - 3 * l.b, l.LabelY(nRow) + l.CH),
                     pDialog, m_Record.dwLongLabelId ? m_Record.dwLongLabelId : 0xFFFF);
    m_pMarker = std::make_unique<CMarkerButton>(painter, m_nValueId);
    m_pMarker->Create("", WS_CHILD | BS_OWNERDRAW, CRect(5 * l.b, l.RowTop(nRow), 5 * l.b + l.MW, l.RowTop(nRow) + l.MH),
                      pDialog, m_nValueId + kGroupButtonOffset);
    if (bNumber || m_nKind == kItemText)
    {
        m_pShortText = std::make_unique<CStatic>();
        m_pShortText->Create(shortText, WS_CHILD | SS_LEFT, CRect(l.LX, y, l.LX + l.SW, y + l.CH), pDialog,
                             m_Record.dwShortLabelId ? m_Record.dwShortLabelId : 0xFFFF);
        const int x = bNumber ? l.NX : l.TX;
        const int width = bNumber ? l.NW : l.TW;
        m_pEdit = EditOfKind(m_nKind);
        if (!m_pEdit || !m_pEdit->CreateEdit(CRect(x, y, x + width, y + l.CH), pDialog, m_nValueId, TRUE))
            return FALSE;
        m_pEdit->SetCallback(this);
        if (m_Record.dwLinkButtonFlag)
        {
            const int gx = bNumber ? l.GX : l.GXs;
            m_pLinkButton = std::make_unique<CButton>();
            m_pLinkButton->Create(kLinkCaption, WS_CHILD | BS_PUSHBUTTON, CRect(gx, y - l.b, gx + l.GW, y - l.b + l.CH),
                                  pDialog, m_nValueId + kLinkButtonOffset);
        }
    }
    else if (m_nKind == kItemCheck)
    {
        m_pCheck = std::make_unique<CButton>();
        m_pCheck->Create(shortText, WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX,
                         CRect(l.LX, y, l.LX + l.FW - l.X6 - 3 * l.b, y + l.CH), pDialog, m_nValueId);
    }
    else
    {
        m_pList = std::make_unique<CSListBox>();
        if (!m_pList->CreateAndSubclass(CRect(l.LX, y, l.LX + l.KW, y + kListLines * l.CH), pDialog, m_nValueId, TRUE))
            return FALSE;
        m_pList->SetCallback(this);
        for (const SListChoice& entry : entries)
            if (m_pList->AddString(entry.text, entry.nValue) >= 0)
                m_ListValues.push_back(entry.nValue);
    }
    Load();
    KeepValid();
    Show(SW_HIDE);
    return TRUE;
}

CWnd* CEingabeFeld::GetEditWindow() const
{
    if (m_pEdit && m_pEdit->m_hWnd)
        return m_pEdit.get();
    if (m_pList && m_pList->m_hWnd)
        return m_pList.get();
    if (m_pCheck && m_pCheck->m_hWnd)
        return m_pCheck.get();
    return nullptr;
}

CWnd* CEingabeFeld::GetMarkerButton() const
{
    return m_pMarker && m_pMarker->m_hWnd ? m_pMarker.get() : nullptr;
}

void CEingabeFeld::Load()
{
    if (!m_pValue)
        return;
    if (m_pEdit)
        m_pEdit->ShowTypedValue(*m_pValue);
    const int nValue = m_pValue->IsInt() || m_pValue->IsListptr() ? static_cast<const Int*>(m_pValue)->m_Value : 0;
    if (m_pCheck && m_pCheck->m_hWnd)
        m_pCheck->SetCheck(nValue != 0 ? 1 : 0);
    if (m_pList && m_pList->m_hWnd && !m_ListValues.empty())
    {
        std::vector<SListChoice> entries;
        for (int nEntry : m_ListValues)
            entries.push_back({CString(), nEntry});
        m_pList->CComboBox::SetCurSel(IndexOfListValue(entries, nValue));
    }
}

void CEingabeFeld::WriteToValue()
{
    if (!m_pValue)
        return;
    if (m_pEdit)
        m_pEdit->ReadTypedValue(m_pValue);
    auto* pInt = m_pValue->IsInt() || m_pValue->IsListptr() ? static_cast<Int*>(m_pValue) : nullptr;
    if (m_pCheck && m_pCheck->m_hWnd && pInt)
    {
        pInt->m_Value = m_pCheck->GetCheck();
        pInt->m_Status = CBasisWert::kTakenOver;
        pInt->m_Changed = true;
    }
    if (m_pList && m_pList->m_hWnd && pInt)
    {
        const int nSelection = m_pList->GetCurSel();
        if (nSelection >= 0 && static_cast<std::size_t>(nSelection) < m_ListValues.size())
        {
            pInt->m_Value = m_ListValues[static_cast<std::size_t>(nSelection)];
            pInt->m_Status = CBasisWert::kEntered;
            pInt->m_Changed = true;
        }
    }
}

bool CEingabeFeld::HasNumber() const
{
    double dNumber = 0;
    return m_pValue && NumberOf(*m_pValue, dNumber);
}

double CEingabeFeld::GetValue() const
{
    if (m_pList && m_pList->m_hWnd)
        return m_pList->GetCurSel();
    double dNumber = 0;
    if (m_pValue)
        NumberOf(*m_pValue, dNumber);
    return dNumber;
}

int CEingabeFeld::TestHardLimits() const
{
    const EDataRecord::SLimits& hard = m_Record.hard;
    const double dValue = GetValue();
    return hard.dwSwitch != 0 && (dValue < hard.dMin || dValue > hard.dMax) ? kHardLimitFailed : 0;
}

bool CEingabeFeld::FailsSoftLimits() const
{
    const EDataRecord::SLimits& soft = m_Record.soft;
    if ((m_nKind != kItemNumber && m_nKind != kItemInteger) || !(soft.dMin < soft.dMax))
        return false;
    const double dValue = GetValue();
    return dValue < soft.dMin || dValue > soft.dMax;
}

void CEingabeFeld::SetSoftLimits(double dMin, double dMax)
{
    m_Record.soft.dMin = dMin;
    m_Record.soft.dMax = dMax;
}

void CEingabeFeld::KeepValid()
{
    if (!HasNumber())
        return;
    NumberOf(*m_pValue, m_dValid);
    m_nValidStatus = m_pValue->m_Status;
}

void CEingabeFeld::RestoreValid()
{
    if (!HasNumber())
        return;
    SetNumberOf(*m_pValue, m_dValid);
    m_pValue->m_Status = m_nValidStatus;
    Load();
}

void CEingabeFeld::Enable()
{
    if (m_pEdit)
        m_pEdit->EnableEdit(TRUE);
    else if (CWnd* pControl = GetEditWindow())
        pControl->EnableWindow(TRUE);
}

void CEingabeFeld::Disable()
{
    CWnd* pControl = GetEditWindow();
    if (!pControl)
        return;
    if (CWnd::GetFocus() == pControl)
        if (auto* pDialog = dynamic_cast<CDialog*>(pControl->GetParent()))
            pDialog->NextDlgCtrl();
    if (m_pEdit)
        m_pEdit->EnableEdit(FALSE);
    else
        pControl->EnableWindow(FALSE);
}

bool CEingabeFeld::IsControlEnabled() const
{
    const CWnd* pControl = GetEditWindow();
    return pControl && pControl->IsWindowEnabled();
}

void CEingabeFeld::Show(int nShowCommand)
{
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pLabel.get()), static_cast<CWnd*>(m_pShortText.get()),
                       static_cast<CWnd*>(m_pMarker.get()), static_cast<CWnd*>(m_pLinkButton.get()),
                       static_cast<CWnd*>(m_pList.get()), static_cast<CWnd*>(m_pCheck.get())})
        if (pWnd && pWnd->m_hWnd)
            pWnd->ShowWindow(nShowCommand);
    if (m_pEdit)
        m_pEdit->ShowEdit(nShowCommand);
}

void CEingabeFeld::Redraw()
{
    if (CWnd* pMarker = GetMarkerButton())
        pMarker->Invalidate();
    Load();
}

int CEingabeFeld::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kSettingsKey)
        RunItemSettingsDialog(*this, GetEditWindow() ? GetEditWindow()->GetParent() : nullptr);
    return m_pDialogCallback ? m_pDialogCallback->OnKeyDown(nChar, nRepCnt, nFlags) : 1;
}

int CEingabeFeld::OnSetFocus(UINT)
{
    return m_pDialogCallback ? m_pDialogCallback->OnSetFocus(m_nValueId) : 1;
}

int CEingabeFeld::OnChange(UINT)
{
    return m_pDialogCallback ? m_pDialogCallback->OnChange(m_nValueId) : 1;
}

int CEingabeFeld::OnSelChange(UINT)
{
    return OnChange(m_nValueId);
}

void CEingabeFeld::OnClicked()
{
    OnChange(m_nValueId);
}

int CEingabeFeld::OnChar(UINT, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return m_pDialogCallback ? m_pDialogCallback->OnChar(m_nValueId, nChar, nRepCnt, nFlags) : 1;
}

int CEingabeFeld::OnInvalidInput(UINT)
{
    return m_pDialogCallback ? m_pDialogCallback->OnInvalidInput(m_nValueId) : 1;
}
