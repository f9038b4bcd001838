/*
 * Mirrors a dialog button's state in m_Wert and reports commits to the callback. CommitState runs
 * before the callback is asked, so the callback can already read the new state through GetWert.
 */
#include "dialogs/controls/SCheck.h"

CSCheck::~CSCheck()
{
    Unsubclass();
}

BOOL CSCheck::AttachToDlgItem(UINT nId, CWnd* pDialog)
{
    if (!SubclassDlgItem(nId, pDialog))
        return FALSE;
    m_hItem = m_hWnd;
    m_Id = nId;
    m_hDlg = pDialog->m_hWnd;
    return TRUE;
}

BOOL CSCheck::Unsubclass()
{
    return m_hWnd && UnsubclassWindow() != nullptr;
}

void CSCheck::SetCheck(int nState)
{
    SetButtonCheck(nState);
    m_SavedCheck = nState;
    // Moving m_Wert along keeps the next CommitState from taking a state set by the program for a
    // user's change.
    m_Wert = Int(nState);
}

void CSCheck::GetCheck(int* pState)
{
    m_Wert = Int(GetButtonCheck());
    if (pState)
        *pState = m_Wert.m_Value;
}

BOOL CSCheck::Restore()
{
    SetCheck(m_SavedCheck);
    return TRUE;
}

BOOL CSCheck::OnButtonSetFocus()
{
    // Without a callback the answer is yes.
    return !m_Callback || m_Callback->OnSetFocus(m_Id) == 1;
}

void CSCheck::CommitState()
{
    const int nState = GetButtonCheck();
    if (nState != m_Wert.m_Value)
        m_Changed = 1;
    m_Wert = Int(nState);
}

BOOL CSCheck::OnButtonKillFocus()
{
    CommitState();
    return !m_Callback || m_Callback->OnChange(m_Id) == 1;
}

BOOL CSCheck::OnButtonClick()
{
    CommitState();
    return !m_Callback || m_Callback->OnButton(m_Id) == 1;
}

void CSCheck::OnButtonUp(UINT, int, int)
{
    // A mouse release commits at once instead of waiting for the focus to leave.
    OnButtonKillFocus();
}
