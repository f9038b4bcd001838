/*
 * Represents a group of check controls as one index, their position in m_Buttons. The order of the
 * AddButton calls therefore fixes the meaning of each value.
 */
#include "dialogs/controls/Radio.h"

#include "platform/ui/Controls.h"

// The buttons give their windows back before the group goes.
Radio::~Radio() = default;

BOOL Radio::AddButton(UINT nId, CWnd* pDialog)
{
    auto pButton = std::make_unique<CSCheck>();
    // On failure the new button is discarded and no index is used up.
    if (!pButton->AttachToDlgItem(nId, pDialog))
        return FALSE;
    pButton->SetCallback(this);
    m_Buttons.push_back(std::move(pButton));
    return TRUE;
}

void Radio::EnableAll(BOOL bEnable)
{
    for (const auto& pButton : m_Buttons)
        pButton->EnableWindow(bEnable);
}

void Radio::SetValue(const Int& value, int nTag)
{
    m_nTag = nTag;
    // With three buttons, 1 checks the second; -1 or 3 clears them all, and GetValue then answers
    // 3.
    for (std::size_t i = 0; i < m_Buttons.size(); ++i)
        m_Buttons[i]->SetCheck(static_cast<int>(i) == value.m_Value ? BST_CHECKED : BST_UNCHECKED);
}

void Radio::GetValue(Int& value)
{
    value = Int(static_cast<int>(m_Buttons.size()));
    for (std::size_t i = 0; i < m_Buttons.size(); ++i)
    {
        int nState = 0;
        m_Buttons[i]->GetCheck(&nState);
        if (nState == BST_CHECKED)
        {
            value = Int(static_cast<int>(i));
            value.m_Changed = m_Buttons[i]->IsChanged() != 0;
            break;
        }
    }
    value.m_Status = CBasisWert::kSet;
}
