/*
 * Keeps a combo box and a list of records in step while the user browses, adds and deletes. Each
 * entry carries its record's pointer as item data, so entries and list may differ in order.
 * Browsing, adding and deleting all pass through SelectEntry to OnSelectRecord, which sets
 * m_nCurrent and m_pCurrent, has the subclass show the record and refreshes the buttons. The list
 * owns the records, so the entry and m_pCurrent must let go of one that is deleted.
 */
#include "dialogs/handmade/DlgDialogTargetBase.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/DialogIds.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CDlgDialogTargetBase, CDlgBase)
ON_CBN_SELCHANGE(CDlgDialogTargetBase::kRecordNames, &CDlgDialogTargetBase::OnSelectRecord)
ON_BN_CLICKED(CDlgDialogTargetBase::kNextRecord, &CDlgDialogTargetBase::OnNextRecord)
ON_BN_CLICKED(CDlgDialogTargetBase::kPrevRecord, &CDlgDialogTargetBase::OnPrevRecord)
ON_BN_CLICKED(CDlgDialogTargetBase::kDeleteRecord, &CDlgDialogTargetBase::OnDeleteRecord)
ON_BN_CLICKED(CDlgDialogTargetBase::kNewRecord, &CDlgDialogTargetBase::OnNewRecord)
END_MESSAGE_MAP()

CDlgDialogTargetBase::CDlgDialogTargetBase(CDlgRecordList* pRecords, UINT nIDTemplate, CWnd* pParentWnd)
    : CDlgBase(nIDTemplate, pParentWnd), m_pRecords(pRecords)
{
}

BOOL CDlgDialogTargetBase::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    m_pNames = dynamic_cast<CComboBox*>(GetDlgItem(kRecordNames));
    if (m_pNames && m_pRecords)
    {
        for (const auto& pRecord : *m_pRecords)
            AddEntry(pRecord.get());
        if (!m_pRecords->empty())
            SelectEntry(0);
    }
    UpdateButtons();
    return TRUE;
}

void CDlgDialogTargetBase::OnSelectRecord()
{
    m_nCurrent = m_pNames ? m_pNames->GetCurSel() : -1;
    // Cleared first, so that without a selection, or with an entry whose record is not in the
    // list, there is no current record.
    m_pCurrent = nullptr;
    if (m_nCurrent >= 0 && m_pRecords)
    {
        // The entry names its own record: two records of one name stay apart.
        auto* pEntry = static_cast<CDlgRecord*>(m_pNames->GetItemDataPtr(m_nCurrent));
        const auto it = std::find_if(m_pRecords->begin(), m_pRecords->end(),
                                     [pEntry](const auto& pRecord) { return pRecord.get() == pEntry; });
        if (it != m_pRecords->end())
        {
            m_pCurrent = it->get();
            ShowRecord(m_pCurrent);
        }
    }
    UpdateButtons();
}

void CDlgDialogTargetBase::SelectEntry(int nIndex)
{
    if (m_pNames)
        m_pNames->SetCurSel(nIndex);
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called directly.
    OnSelectRecord();
}

void CDlgDialogTargetBase::UpdateButtons()
{
    const int nEntries = m_pNames ? m_pNames->GetCount() : 0;
    EnableItem(kRecordNames, m_pRecords && !m_pRecords->empty());
    // With three entries, next is enabled at index 0 and 1, previous at 1 and 2. With nothing
    // selected m_nCurrent is -1, and next then leads to the first entry, if there is one.
    EnableItem(kNextRecord, m_nCurrent < nEntries - 1);
    EnableItem(kPrevRecord, m_nCurrent > 0);
    EnableItem(kDeleteRecord, nEntries > 0);
}

void CDlgDialogTargetBase::OnNextRecord()
{
    SelectEntry(m_nCurrent + 1);
}

void CDlgDialogTargetBase::OnPrevRecord()
{
    SelectEntry(m_nCurrent - 1);
}

void CDlgDialogTargetBase::DeleteRecord(CDlgRecord* pRecord)
{
    if (!m_pRecords || !pRecord)
        return;
    const auto it = std::find_if(m_pRecords->rbegin(), m_pRecords->rend(),
                                 [pRecord](const auto& pEntry) { return pEntry.get() == pRecord; });
    // The base() of a reverse iterator lies one element behind the one it refers to, hence the
    // step with std::next. Erasing destroys the record through its unique_ptr.
    if (it != m_pRecords->rend())
        m_pRecords->erase(std::next(it).base());
}

void CDlgDialogTargetBase::OnDeleteRecord()
{
    if (!m_pNames || m_nCurrent < 0)
        return;
    m_pNames->DeleteString(static_cast<UINT>(m_nCurrent));
    DeleteRecord(m_pCurrent);
    m_pCurrent = nullptr;
    // The following entry moves up into the freed index. If the last one went, the index steps
    // back: from 2 to 1 with two entries left, from 0 to -1 with none.
    if (m_nCurrent >= m_pNames->GetCount())
        --m_nCurrent;
    SelectEntry(m_nCurrent);
}

void CDlgDialogTargetBase::OnNewRecord()
{
    CDlgRecord* pRecord = CreateRecord();
    if (!pRecord || !m_pRecords)
    {
        delete pRecord;
        return;
    }
    // The list takes the record before it is selected, since OnSelectRecord accepts only records
    // it finds there.
    m_pRecords->emplace_back(pRecord);
    SelectEntry(AddEntry(pRecord));
}

void CDlgDialogTargetBase::RefreshCurrentName()
{
    if (!m_pCurrent || m_nCurrent < 0 || !m_pNames)
        return;
    // A combo box cannot change an entry's text, so the entry is replaced. InsertString keeps the
    // index even in a sorted box, but the new entry needs its record pointer and the selection
    // again.
    m_pNames->DeleteString(static_cast<UINT>(m_nCurrent));
    m_pNames->InsertString(m_nCurrent, m_pCurrent->GetName());
    m_pNames->SetItemDataPtr(m_nCurrent, m_pCurrent);
    m_pNames->SetCurSel(m_nCurrent);
}

int CDlgDialogTargetBase::AddEntry(CDlgRecord* pRecord)
{
    if (!m_pNames)
        return -1;
    // A sorted combo box chooses the place itself, so the pointer goes to the index that AddString
    // returns.
    const int nIndex = m_pNames->AddString(pRecord->GetName());
    if (nIndex >= 0)
        m_pNames->SetItemDataPtr(nIndex, pRecord);
    return nIndex;
}

BOOL CDlgDialogTargetBase::IsNameUsed(CDlgRecord* pRecord)
{
    if (!m_pRecords || !pRecord)
        return FALSE;
    const CString name = pRecord->GetName();
    for (const auto& pEntry : *m_pRecords)
        if (NamesEqual(pEntry->GetName(), name))
        {
            ShowMessageIds(nullptr, IDS_NAME_USED, IDS_INPUT_ERROR_ALERT, MB_OK);
            return TRUE;
        }
    return FALSE;
}
