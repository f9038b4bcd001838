// CDlgDialogTargetBase: the base of dialogs that edit a list of named records one at a time. A
// combo box (1000) lists the records by name; "next" (3) and "previous" (4) step through them,
// "new" (6) appends one, "delete" (7) removes the one shown. The subclass makes records and shows
// and edits the fields of the current one. Records deleted in the dialog are gone whatever button
// ends it.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/ServiceIds.h"

#include <memory>
#include <utility>
#include <vector>

class CComboBox;

// A record of such a list: it names itself.
class CDlgRecord
{
public:
    virtual ~CDlgRecord() = default;
    virtual CString GetName(CString* pOut = nullptr) const = 0;
};
using CDlgRecordList = std::vector<std::unique_ptr<CDlgRecord>>;

// A text names itself.
inline CString RecordName(const CString& strText)
{
    return strText;
}

// A record that holds a value of its own, named by RecordName(value), which each value type gives
// beside itself.
template <class T> class CDlgValueRecord : public CDlgRecord
{
public:
    explicit CDlgValueRecord(T value) : m_Value(std::move(value)) {}
    CString GetName(CString* pOut = nullptr) const override
    {
        const CString strName = RecordName(m_Value);
        if (pOut)
            *pOut = strName;
        return strName;
    }
    T m_Value;
};

// A record of each value, in order.
template <class T> CDlgRecordList MakeValueRecords(const std::vector<T>& values)
{
    CDlgRecordList records;
    for (const T& value : values)
        records.push_back(std::make_unique<CDlgValueRecord<T>>(value));
    return records;
}

class CDlgDialogTargetBase : public CDlgBase
{
public:
    // The controls its template carries: the address book's, the one dialog made on it.
    static constexpr int kRecordNames = IDC_ADR_LIST;
    static constexpr int kNextRecord = IDC_ADR_NEXT;
    static constexpr int kPrevRecord = IDC_ADR_PREV;
    static constexpr int kNewRecord = IDC_ADR_NEW;
    static constexpr int kDeleteRecord = IDC_ADR_DELETE;

    // The list outlives the dialog.
    CDlgDialogTargetBase(CDlgRecordList* pRecords, UINT nIDTemplate, CWnd* pParentWnd);

    BOOL OnInitDialog() override;

    // A new record, or null when none can be made.
    virtual CDlgRecord* CreateRecord() = 0;
    virtual void ShowRecord(CDlgRecord* pRecord) = 0;
    // Deletes the record and takes it out of the list (searched from its end); nothing when it is
    // not in the list.
    virtual void DeleteRecord(CDlgRecord* pRecord);
    // Whether another record of the list (or the record itself) has the record's name whatever its
    // letter case; the user is told when one has.
    virtual BOOL IsNameUsed(CDlgRecord* pRecord);
    // The list enabled with records; next, previous and delete as the selection allows.
    virtual void UpdateButtons();

    // The current record's name changed: its entry shows the new one.
    void RefreshCurrentName();
    CDlgRecord* GetCurrentRecord() const { return m_pCurrent; }
    int GetCurrentIndex() const { return m_nCurrent; }

    void OnSelectRecord();
    void OnNextRecord();
    void OnPrevRecord();
    void OnDeleteRecord();
    void OnNewRecord();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Selects the entry (none for -1) and shows its record.
    void SelectEntry(int nIndex);
    // The record's entry in the combo box, which keeps the record with it; its index, -1 for none.
    int AddEntry(CDlgRecord* pRecord);

    CDlgRecord* m_pCurrent = nullptr;
    int m_nCurrent = -1;
    CDlgRecordList* m_pRecords;
    CComboBox* m_pNames = nullptr;
};
