/*
 * Gathers entries before the window exists, shows them in a list control and copies the selection
 * back on OK. AddEntry only stores in m_Entries; OnInitDialog settles the mode, picks the list to
 * show and fills it. ActiveList makes that pick, and filling, clearing and collecting go through
 * it, so they work on the same control. SammleAuswahl has to run before the base OnOK, because the
 * getters answer from members and not from the list.
 */
#include "dialogs/handmade/DlgListBox.h"

#include "platform/ui/Controls.h"

BEGIN_MESSAGE_MAP(CDlgListBox, CDlgTamrol)
ON_LBN_DBLCLK(CDlgListBox::kSingleList, &CDlgListBox::OnDoubleClick)
END_MESSAGE_MAP()

CDlgListBox::CDlgListBox(UINT nIDTemplate, CWnd* pParentWnd, const CString& title, const CString& prompt)
    : CDlgTamrol(nIDTemplate, pParentWnd), m_Title(title), m_Prompt(prompt)
{
}

void CDlgListBox::AddEntry(const CString& text, BOOL bPreselect, DWORD dwData)
{
    m_Entries.push_back({text, dwData, bPreselect, -1});
    // Until OK replaces it, this is the entry's index in the order of adding; the last preselected
    // entry wins.
    if (bPreselect && !m_bMultiSelect)
        m_nChosenRow = static_cast<int>(m_Entries.size()) - 1;
}

void CDlgListBox::SetMultiSelect(BOOL bMultiSelect)
{
    m_bMultiSelect = bMultiSelect;
    m_bModeForced = TRUE;
}

void CDlgListBox::Clear()
{
    m_Entries.clear();
    if (CListBox* pList = ActiveList())
        pList->ResetContent();
}

CListBox* CDlgListBox::ActiveList() const
{
    auto* pMultiple = dynamic_cast<CListBox*>(GetDlgItem(kMultipleList));
    // The second list serves only a forced multiple mode. Unforced, the mode comes from the single
    // list's own style, so that list stays active even when it allows several; it is also the
    // fallback when the template lacks the second one.
    if (m_bModeForced && m_bMultiSelect && pMultiple)
        return pMultiple;
    return dynamic_cast<CListBox*>(GetDlgItem(kSingleList));
}

void CDlgListBox::ShowActiveList()
{
    CWnd* pMultiple = GetDlgItem(kMultipleList);
    if (!pMultiple)
        return;
    const bool bMultiple = m_bModeForced && m_bMultiSelect;
    pMultiple->ShowWindow(bMultiple ? SW_SHOW : SW_HIDE);
    ShowItem(kSingleList, bMultiple ? SW_HIDE : SW_SHOW);
}

void CDlgListBox::ApplyPreselection()
{
    CListBox* pList = ActiveList();
    // SetSel works only on a list with multiple selection; ZeigeEintraege selects the single case
    // itself.
    if (!pList || !m_bMultiSelect)
        return;
    for (const SEntry& entry : m_Entries)
        if (entry.nRow >= 0)
            pList->SetSel(entry.nRow, entry.bPreselect);
}

BOOL CDlgListBox::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetWindowText(m_Title);
    SetItemText(kPrompt, m_Prompt);
    if (!m_bModeForced)
        if (const CWnd* pSingle = GetDlgItem(kSingleList))
            m_bMultiSelect = (pSingle->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    ShowActiveList();
    ZeigeEintraege();
    return TRUE;
}

void CDlgListBox::ZeigeEintraege()
{
    CListBox* pList = ActiveList();
    if (!pList)
        return;
    pList->ResetContent();
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
    {
        // A sorting list may put the text anywhere: the row it answers carries the data, and the
        // rows of the entries before it from there on move down by one.
        it->nRow = pList->AddString(it->text);
        // A negative row is the list's error answer; the entry keeps it, and the selection steps
        // skip it.
        if (it->nRow < 0)
            continue;
        pList->SetItemData(it->nRow, it->dwData);
        // With sorting, "B" is added at row 0, then "A" also answers 0, so the row stored for "B"
        // becomes 1.
        for (auto before = m_Entries.begin(); before != it; ++before)
            if (before->nRow >= it->nRow)
                ++before->nRow;
    }
    ApplyPreselection();
    for (const SEntry& entry : m_Entries)
        if (entry.bPreselect && !m_bMultiSelect && entry.nRow >= 0)
            pList->SetCurSel(entry.nRow);
    // A single list opens on its preselected entry, else on its first row.
    if (!m_Entries.empty() && !m_bMultiSelect && pList->GetCurSel() < 0)
        pList->SetCurSel(0);
}

void CDlgListBox::OnOK()
{
    SammleAuswahl();
    CDlgTamrol::OnOK();
}

void CDlgListBox::SammleAuswahl()
{
    CListBox* pList = ActiveList();
    if (m_bMultiSelect)
    {
        m_ChosenTexts.clear();
        m_ChosenRows.clear();
        m_ChosenData.clear();
        // GetSel answers a negative error value as well as 0 and positive, hence the test for more
        // than 0.
        for (int nRow = 0; pList && nRow < pList->GetCount(); ++nRow)
            if (pList->GetSel(nRow) > 0)
            {
                CString text;
                pList->GetText(nRow, text);
                m_ChosenTexts.push_back(text);
                m_ChosenRows.push_back(nRow);
                m_ChosenData.push_back(static_cast<DWORD>(pList->GetItemData(nRow)));
            }
    }
    else
    {
        m_nChosenRow = pList ? pList->GetCurSel() : -1;
        m_ChosenText.Empty();
        if (m_nChosenRow >= 0)
            pList->GetText(m_nChosenRow, m_ChosenText);
        else
            m_nChosenRow = -1;
    }
}

void CDlgListBox::OnDoubleClick()
{
    OnOK();
}
