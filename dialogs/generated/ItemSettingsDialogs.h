// The dialogs of one input item's record: F5 in a number, integer or angle row opens
// CDlgEinstellungen_Control (soft limits, default value, priority), in a check row
// CDlgEinstellungen_Control_Check (default state, priority), in a list row
// CDlgEinstellungen_Control_List (whether the last entry is kept). On OK the item-description
// table is reopened for writing and the record written back. CDlgSoftCode tells that an entry lies
// outside its soft limits and changes nothing.
#pragma once

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/itemtable/DataTab.h"

#include <array>

class CEingabeFeld;

// The three edits of one kind: soft minimum, soft maximum and a third value.
struct SItemEditIds
{
    int nMin;
    int nMax;
    int nThird;
};

class CDlgItemRecord : public CDlgTamrol
{
public:
    const EDataRecord& GetRecord() const { return m_Record; }

protected:
    CDlgItemRecord(UINT nIDTemplate, CEingabeFeld& item, CWnd* pParentWnd);
    // The caption names the item; the record is read, zero when the table refuses it.
    void ReadRecord();
    // Reopens the table for writing, writes the record and reads it back; a table that cannot be
    // written is told and stays readable.
    bool WriteRecord();
    // The group of edits of the item's kind is shown and the others hidden; -1 when the kind has
    // none.
    int ShowEditsOfKind(const std::array<SItemEditIds, 3>& groups);

    CEingabeFeld& m_Item;
    EDataRecord m_Record;
};

class CDlgEinstellungen_Control : public CDlgItemRecord
{
public:
    static constexpr UINT IDD = IDD_ITEM_SETTINGS;
    // Number, integer and angle edits.
    static constexpr std::array<SItemEditIds, 3> kEdits{
        {{IDC_ITEM_SOFT_MIN, IDC_ITEM_SOFT_MAX, IDC_ITEM_DEFAULT_VALUE},
         {IDC_ITEM_SOFT_MIN_INT, IDC_ITEM_SOFT_MAX_INT, IDC_ITEM_DEFAULT_VALUE_INT},
         {IDC_ITEM_SOFT_MIN_ANGLE, IDC_ITEM_SOFT_MAX_ANGLE, IDC_ITEM_DEFAULT_VALUE_ANGLE}}};

    CDlgEinstellungen_Control(CEingabeFeld& item, CWnd* pParentWnd) : CDlgItemRecord(IDD, item, pParentWnd) {}
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    int m_nGroup = -1;
    std::array<CDblEdit, 3> m_Numbers;
    std::array<CIntEdit, 3> m_Integers;
    std::array<CAngleEdit, 3> m_Angles;
};

class CDlgEinstellungen_Control_Check : public CDlgItemRecord
{
public:
    static constexpr UINT IDD = IDD_ITEM_SETTINGS_CHECK;

    CDlgEinstellungen_Control_Check(CEingabeFeld& item, CWnd* pParentWnd) : CDlgItemRecord(IDD, item, pParentWnd) {}
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
};

class CDlgEinstellungen_Control_List : public CDlgItemRecord
{
public:
    static constexpr UINT IDD = IDD_ITEM_SETTINGS_LIST;

    CDlgEinstellungen_Control_List(CEingabeFeld& item, CWnd* pParentWnd) : CDlgItemRecord(IDD, item, pParentWnd) {}
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
};

class CDlgSoftCode : public CDlgItemRecord
{
public:
    static constexpr UINT IDD = IDD_ITEM_SOFTCODE;
    // Number, integer and angle edits: soft minimum, soft maximum, the entered value.
    static constexpr std::array<SItemEditIds, 3> kEdits{
        {{IDC_SOFTCODE_MIN, IDC_SOFTCODE_MAX, IDC_SOFTCODE_VALUE},
         {IDC_SOFTCODE_MIN_INT, IDC_SOFTCODE_MAX_INT, IDC_SOFTCODE_VALUE_INT},
         {IDC_SOFTCODE_MIN_ANGLE, IDC_SOFTCODE_MAX_ANGLE, IDC_SOFTCODE_VALUE_ANGLE}}};

    CDlgSoftCode(CEingabeFeld& item, CWnd* pParentWnd) : CDlgItemRecord(IDD, item, pParentWnd) {}
    BOOL OnInitDialog() override;

private:
    std::array<CDblEdit, 3> m_Numbers;
    std::array<CIntEdit, 3> m_Integers;
    std::array<CAngleEdit, 3> m_Angles;
};

// F5 in an item: the settings dialog of its kind, run modally; nothing for text, slider and path
// rows.
void RunItemSettingsDialog(CEingabeFeld& item, CWnd* pParentWnd);
