/*
 * Keeps a text in three forms: m_Value is the committed one, m_InitialValue the one Restore goes
 * back to, m_Display the one for the window. Typing reaches m_Value through OnEditKillFocus, which
 * asks the callback, or through ReadString, which does not. The focus and character handlers call
 * Default only once the callback has agreed, so a refused message never reaches the window's own
 * procedure.
 */
#include "dialogs/controls/StringEdit.h"

#include "values/numbers/Units.h"

CStringEdit::CStringEdit() : m_UnitSystem(kFormatCurrent)
{
    CStringEdit::Reset();
}

void CStringEdit::Reset()
{
    m_Decimals = 4;
    m_Value = String(CString());
    m_InitialValue = String(CString());
    m_Display = String(CString());
    m_EditKind = kKindText;
    m_ErrorMode = DefaultErrorMode();
    SetModified(FALSE);
}

BOOL CStringEdit::OnEditSetFocus(CWnd*)
{
    if (m_Callback && m_Callback->OnSetFocus(m_Id) != 1)
        return FALSE;
    Default();
    return TRUE;
}

BOOL CStringEdit::OnEditChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_Callback && m_Callback->OnChar(m_Id, nChar, nRepCnt, nFlags) != 1)
        return FALSE;
    // Asked after the callback, so a character the callback refuses raises no input error here.
    if (!IsCharValid(nChar))
    {
        ReportInputError(kRefusedChar);
        return FALSE;
    }
    Default();
    return TRUE;
}

BOOL CStringEdit::OnEditKillFocus(CWnd*)
{
    SelectAll();
    CString typed;
    GetWindowText(typed);
    if (m_EditKind != kKindText)
        return FALSE;
    m_Display.m_Text = typed;
    if (!typed.IsEmpty())
        SetUnset(FALSE);
    // Must follow SetUnset, which empties m_Value. An empty text leaves the unset flag as it was.
    m_Value = String(typed);
    if (m_Callback && m_Callback->OnChange(m_Id) != 1)
    {
        // The text stays committed; the user corrects it in the field.
        SetWindowText(typed);
        SetFocus();
        return FALSE;
    }
    // Shows m_Display rather than the typed text, so a text the callback put in with SetString
    // during OnChange stays.
    SetWindowText(m_Display.m_Text);
    Default();
    return TRUE;
}

BOOL CStringEdit::Restore()
{
    SetString(m_InitialValue.m_Text, TRUE);
    return TRUE;
}

void CStringEdit::SetUnset(BOOL bUnset)
{
    m_Value = String(CString());
    m_Unset = bUnset;
}

void CStringEdit::ShowText(const CString& text)
{
    SetWindowText(text);
    if (GetFocus() == this)
        SelectAll();
}

void CStringEdit::SetString(const CString& text, BOOL bShow)
{
    if (!m_hWnd)
        return;
    m_Value = String(text);
    m_InitialValue = String(text);
    m_Display.m_Text = text;
    if (bShow)
        ShowText(text);
}

BOOL CStringEdit::GetString(CBasisWert* pOut) const
{
    if (!m_hWnd || !pOut || !pOut->IsString())
        return FALSE;
    *static_cast<String*>(pOut) = m_Value;
    return TRUE;
}

BOOL CStringEdit::ReadString(CBasisWert* pOut)
{
    if (!m_hWnd || !pOut || !pOut->IsString())
        return FALSE;
    CString text;
    GetWindowText(text);
    m_Value = String(text);
    auto* pString = static_cast<String*>(pOut);
    *pString = m_Value;
    pString->m_Changed = IsModified() != FALSE;
    return TRUE;
}

BOOL CStringEdit::ShowTypedValue(const CBasisWert& value)
{
    if (!value.IsString())
        return FALSE;
    // SetUnset comes first because it empties m_Value, which SetString then fills.
    SetUnset(value.IsUnset());
    SetString(static_cast<const String&>(value).m_Text, TRUE);
    return TRUE;
}

int CStringEdit::GetUnitSystem() const
{
    return ResolveFormat(m_UnitSystem);
}
