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
    static constexpr int kPriorityDefault = 2360;
    static constexpr int kPriorityLast = 2361;
    static constexpr int kPriorityOff = 2362;
    // Number, integer and angle edits.
    static constexpr std::array<SItemEditIds, 3> kEdits{{{2356, 2357, 2358}, {2363, 2371, 2365}, {2366, 2367, 2368}}};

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
    static constexpr int kStandard = 2377;
    static constexpr int kLast = 2378;
    static constexpr int kOff = 2379;
    static constexpr int kDefaultOn = 2380;
    static constexpr int kDefaultOff = 2381;

    CDlgEinstellungen_Control_Check(CEingabeFeld& item, CWnd* pParentWnd) : CDlgItemRecord(IDD, item, pParentWnd) {}
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
};

class CDlgEinstellungen_Control_List : public CDlgItemRecord
{
public:
    static constexpr UINT IDD = IDD_ITEM_SETTINGS_LIST;
    static constexpr int kLastOn = 2375;
    static constexpr int kLastOff = 2376;

    CDlgEinstellungen_Control_List(CEingabeFeld& item, CWnd* pParentWnd) : CDlgItemRecord(IDD, item, pParentWnd) {}
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
};

class CDlgSoftCode : public CDlgItemRecord
{
public:
    static constexpr UINT IDD = IDD_ITEM_SOFTCODE;
    static constexpr int kName = 2371;
    // Number, integer and angle edits: soft minimum, soft maximum, the entered value.
    static constexpr std::array<SItemEditIds, 3> kEdits{{{2372, 2373, 1041}, {2374, 2375, 1042}, {2376, 2377, 1043}}};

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
