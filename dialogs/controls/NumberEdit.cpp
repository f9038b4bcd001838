#include "dialogs/controls/NumberEdit.h"

#include "values/numbers/Units.h"

namespace
{
// The label stands this far right of the field and this much lower.
constexpr int kLabelGap = 5;
constexpr int kLabelRight = 23;
constexpr int kLabelDrop = 3;

CString LeadingSpaceRemoved(CString text)
{
    text.TrimLeft();
    return text;
}
} // namespace

CNumberEdit::~CNumberEdit()
{
    if (m_pUnitLabel && m_pUnitLabel->m_hWnd)
        m_pUnitLabel->DestroyWindow();
}

CString UnitLabelText(int nUnitSystem, LONG nUnit)
{
    static const char* const kTexts[][3] = {
        {"m ", "m² ", "m³ "},   {"cm", "cm²", "cm³"},   {"mm", "mm²", "mm³"},
        {"ft", "sqft", "cuft"}, {"in", "sqft", "cuft"},
    };
    if (nUnit < kUnitLength || nUnit > kUnitVolume)
        return CString();
    const int system = nUnitSystem >= kFormatCentimetres && nUnitSystem <= kFormatInches ? nUnitSystem : 0;
    return kTexts[system][nUnit - kUnitLength];
}

void CNumberEdit::CreateUnitLabel(CWnd* pDialog, UINT nId, const CString& text)
{
    if (m_pUnitLabel || !m_hWnd || !pDialog)
        return;
    CRect rect;
    GetWindowRect(&rect);
    pDialog->ScreenToClient(&rect);
    const CRect label(rect.right + kLabelGap, rect.top + kLabelDrop, rect.right + kLabelRight,
                      rect.bottom + kLabelDrop);
    auto pLabel = std::make_unique<CStatic>();
    if (!pLabel->Create(text, WS_CHILD | WS_VISIBLE | SS_LEFT, label, pDialog, nId))
        return;
    pLabel->EnableWindow(IsWindowEnabled());
    m_pUnitLabel = std::move(pLabel);
}

void CNumberEdit::ShowEdit(int nCmdShow)
{
    CStringEdit::ShowEdit(nCmdShow);
    if (m_pUnitLabel && m_pUnitLabel->m_hWnd)
        m_pUnitLabel->ShowWindow(nCmdShow);
}

void CNumberEdit::EnableEdit(BOOL bEnable)
{
    CStringEdit::EnableEdit(bEnable);
    if (m_pUnitLabel && m_pUnitLabel->m_hWnd)
        m_pUnitLabel->EnableWindow(bEnable);
}

void CNumberEdit::SetUnset(BOOL bUnset)
{
    if (bUnset)
        Wert().m_Status = CBasisWert::kUnset;
}

BOOL CNumberEdit::IsUnset() const
{
    return Wert().IsUnset();
}

void CNumberEdit::SetModified(BOOL bModified)
{
    Wert().m_Changed = bModified != FALSE;
}

BOOL CNumberEdit::IsModified() const
{
    return Wert().m_Changed;
}

void CNumberEdit::ShowWert(BOOL bShow)
{
    m_Display.m_Text = FormatCurrent();
    m_FocusText = m_Display.m_Text;
    if (bShow && m_hWnd)
        ShowText(m_Display.m_Text);
}

bool CNumberEdit::HoldsNumber() const
{
    CString typed;
    GetWindowText(typed);
    typed = LeadingSpaceRemoved(typed);
    double dNumber = 0.0;
    return typed.IsEmpty() || ParseNumber(typed, &dNumber);
}

BOOL CNumberEdit::CheckTypedNumber()
{
    if (!m_hWnd || !IsWindowEnabled() || HoldsNumber())
        return TRUE;
    ReportInputError(kInvalidInput);
    SelectAll();
    return FALSE;
}

BOOL CheckNumberFieldsOf(CWnd& dialog)
{
    for (CWnd* pChild = dialog.GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (auto* pField = dynamic_cast<CNumberEdit*>(pChild); pField && !pField->CheckTypedNumber())
            return FALSE;
    return TRUE;
}

BOOL CNumberEdit::ReadChange()
{
    if (!m_hWnd)
        return FALSE;
    CString typed;
    GetWindowText(typed);
    typed = LeadingSpaceRemoved(typed);
    // An empty field reads as 0 and becomes unset below.
    CString typedNumber(typed);
    double dTyped = 0.0;
    if (!typed.IsEmpty() && !ParseNumber(typedNumber, &dTyped))
    {
        // The previous value stays; the field shows it again when the focus moves on.
        ReportInputError(kInvalidInput);
        return FALSE;
    }
    const auto weichtAb = [&](const CString& text)
    {
        // A text that is no number counts as 0, as an empty one does.
        CString shownNumber(LeadingSpaceRemoved(text));
        double dShown = 0.0;
        if (!shownNumber.IsEmpty() && !ParseNumber(shownNumber, &dShown))
            dShown = 0.0;
        // Emptying a field that showed a zero, or typing 0 into an empty one, is a change too: the
        // texts as the readers left them (without blanks) differ in length.
        return dTyped != dShown || (dTyped == 0.0 && typedNumber.GetLength() != shownNumber.GetLength());
    };
    // A read without the focus moving (a dialog's OK) stores the typed number but leaves the
    // field's text: typing the text shown before back in is a change of the stored value.
    const bool bChanged = weichtAb(m_FocusText) || weichtAb(FormatCurrent());
    if (bChanged)
        TakeNumber(dTyped);
    if (typed.IsEmpty())
        SetUnset(TRUE);
    return bChanged;
}

BOOL CNumberEdit::OnEditSetFocus(CWnd*)
{
    if (m_Callback && m_Callback->OnSetFocus(m_Id) != 1)
        return FALSE;
    m_FocusText = FormatCurrent();
    Default();
    return TRUE;
}

BOOL CNumberEdit::OnEditKillFocus(CWnd*)
{
    if (!m_hWnd)
        return FALSE;
    SetSel(-1, 0);
    if (!HoldsNumber())
    {
        // Nothing is stored: the previous value shows again, and the focus stays for a correction.
        ShowWert(TRUE);
        ReportInputError(kInvalidInput);
        return FALSE;
    }
    CString typed;
    GetWindowText(typed);
    if (ReadChange() && m_Callback && m_Callback->OnChange(m_Id) != 1)
    {
        // The new value stays stored; the user corrects it in the field.
        if (KeepsTypedTextWhenRefused())
            SetWindowText(typed);
        SetFocus();
        return FALSE;
    }
    ShowWert(TRUE);
    Default();
    return TRUE;
}

BOOL CNumberEdit::Restore()
{
    if (!m_hWnd)
        return FALSE;
    RestoreInitial();
    return TRUE;
}
