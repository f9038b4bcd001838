#include "dialogs/generated/ItemSettingsDialogs.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/EingabeFeld.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

namespace
{
// The groups of edits by kind.
constexpr int kNumberGroup = 0;
constexpr int kIntegerGroup = 1;
constexpr int kAngleGroup = 2;

int GroupOfKind(DWORD nKind)
{
    switch (nKind)
    {
    case kItemNumber:
        return kNumberGroup;
    case kItemInteger:
        return kIntegerGroup;
    case kItemAngle:
        return kAngleGroup;
    default:
        return -1;
    }
}

// The three values into the edits of the group; the integer edits show them cut to whole numbers.
void ShowValues(CWnd* pDialog, int nGroup, const SItemEditIds& ids, const std::array<double, 3>& values,
                std::array<CDblEdit, 3>& numbers, std::array<CIntEdit, 3>& integers, std::array<CAngleEdit, 3>& angles)
{
    const int idsOf[] = {ids.nMin, ids.nMax, ids.nThird};
    for (std::size_t i = 0; i < 3; ++i)
    {
        const UINT nId = static_cast<UINT>(idsOf[i]);
        if (nGroup == kNumberGroup)
            numbers[i].AttachToDlgItem(nId, pDialog, Double(values[i]), nullptr);
        else if (nGroup == kIntegerGroup)
            integers[i].AttachToDlgItem(nId, pDialog, Int(static_cast<int>(std::trunc(values[i]))), nullptr);
        else if (nGroup == kAngleGroup)
            angles[i].AttachToDlgItem(nId, pDialog, Winkel(values[i]), nullptr);
    }
}

std::array<double, 3> ReadValues(int nGroup, std::array<CDblEdit, 3>& numbers, std::array<CIntEdit, 3>& integers,
                                 std::array<CAngleEdit, 3>& angles)
{
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < 3; ++i)
        if (nGroup == kNumberGroup)
        {
            Double value;
            numbers[i].GetWert(&value);
            values[i] = value.m_Value;
        }
        else if (nGroup == kIntegerGroup)
        {
            Int value;
            integers[i].GetWert(&value);
            values[i] = value.m_Value;
        }
        else
        {
            Winkel value;
            angles[i].GetWert(&value);
            values[i] = value.m_Value;
        }
    return values;
}
} // namespace

CDlgItemRecord::CDlgItemRecord(UINT nIDTemplate, CEingabeFeld& item, CWnd* pParentWnd)
    : CDlgTamrol(nIDTemplate, pParentWnd), m_Item(item)
{
}

void CDlgItemRecord::ReadRecord()
{
    SetWindowText(LoadLanguageString(IDS_ITEM_SETTINGS_CAPTION) + m_Item.GetLongText());
    if (EDataTab* pTable = CDialogFrame::Get().GetDataTab())
        pTable->Read(m_Item.GetRecord().dwInputId, m_Record);
}

bool CDlgItemRecord::WriteRecord()
{
    EDataTab* pTable = CDialogFrame::Get().GetDataTab();
    if (!pTable)
        return false;
    const CString path = pTable->GetPath();
    try
    {
        pTable->Open(path, false);
    }
    catch (CException* e)
    {
        char szText[512] = {};
        e->GetErrorMessage(szText, sizeof szText);
        e->Delete();
        CDialogUmgebung::Get().ReportFault(szText);
        // The table stays readable for the rows of every dialog.
        try
        {
            pTable->Open(path, true);
        }
        catch (CException* again)
        {
            again->Delete();
        }
        return false;
    }
    const UINT nId = m_Item.GetRecord().dwInputId;
    return pTable->Write(nId, m_Record) && pTable->Read(nId, m_Record);
}

int CDlgItemRecord::ShowEditsOfKind(const std::array<SItemEditIds, 3>& groups)
{
    const int nGroup = GroupOfKind(m_Item.GetKind());
    for (int g = 0; g < 3; ++g)
        for (int nId : {groups[g].nMin, groups[g].nMax, groups[g].nThird})
            ShowItem(nId, g == nGroup ? SW_SHOW : SW_HIDE);
    return nGroup;
}

BOOL CDlgEinstellungen_Control::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_nGroup = ShowEditsOfKind(kEdits);
    if (m_nGroup < 0)
    {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    ReadRecord();
    // Both flags set or both clear show as Off, and are saved so.
    SetPriority(m_Record, PriorityOf(m_Record));
    ShowValues(this, m_nGroup, kEdits[static_cast<std::size_t>(m_nGroup)],
               {m_Record.soft.dMin, m_Record.soft.dMax, m_Record.dDefault}, m_Numbers, m_Integers, m_Angles);
    const EItemPriority priority = PriorityOf(m_Record);
    SetCheck(IDC_ITEM_PRIORITY_DEFAULT, priority == EItemPriority::Default);
    SetCheck(IDC_ITEM_PRIORITY_LAST, priority == EItemPriority::LastEntry);
    SetCheck(IDC_ITEM_PRIORITY_OFF, priority == EItemPriority::Off);
    return TRUE;
}

void CDlgEinstellungen_Control::OnOK()
{
    SetPriority(m_Record, IsChecked(IDC_ITEM_PRIORITY_LAST)      ? EItemPriority::LastEntry
                          : IsChecked(IDC_ITEM_PRIORITY_DEFAULT) ? EItemPriority::Default
                                                                 : EItemPriority::Off);
    if (m_nGroup >= 0)
    {
        const std::array<double, 3> values = ReadValues(m_nGroup, m_Numbers, m_Integers, m_Angles);
        m_Record.soft.dMin = values[0];
        m_Record.soft.dMax = values[1];
        m_Record.dDefault = values[2];
        m_Item.SetSoftLimits(values[0], values[1]);
    }
    WriteRecord();
    CDlgTamrol::OnOK();
}

BOOL CDlgEinstellungen_Control_Check::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    ReadRecord();
    // Both flags set or both clear show as Off, and are saved so.
    SetPriority(m_Record, PriorityOf(m_Record));
    SetCheck(IDC_ITEM_CHECK_ON_DEFAULT, m_Record.dDefault != 0);
    SetCheck(IDC_ITEM_CHECK_OFF_DEFAULT, m_Record.dDefault == 0);
    const EItemPriority priority = PriorityOf(m_Record);
    SetCheck(IDC_ITEM_CHECK_STANDARD, priority == EItemPriority::Default);
    SetCheck(IDC_ITEM_CHECK_LAST, priority == EItemPriority::LastEntry);
    SetCheck(IDC_ITEM_CHECK_OFF, priority == EItemPriority::Off);
    return TRUE;
}

void CDlgEinstellungen_Control_Check::OnOK()
{
    SetPriority(m_Record, IsChecked(IDC_ITEM_CHECK_LAST)       ? EItemPriority::LastEntry
                          : IsChecked(IDC_ITEM_CHECK_STANDARD) ? EItemPriority::Default
                                                               : EItemPriority::Off);
    m_Record.dDefault = IsChecked(IDC_ITEM_CHECK_ON_DEFAULT) ? 1.0 : 0.0;
    WriteRecord();
    CDlgTamrol::OnOK();
}

BOOL CDlgEinstellungen_Control_List::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    ReadRecord();
    SetCheck(IDC_ITEM_LIST_LAST_ON, m_Record.dwLastEntryFlag != 0);
    SetCheck(IDC_ITEM_LIST_LAST_OFF, m_Record.dwLastEntryFlag == 0);
    return TRUE;
}

void CDlgEinstellungen_Control_List::OnOK()
{
    m_Record.dwLastEntryFlag = IsChecked(IDC_ITEM_LIST_LAST_ON) ? 1 : 0;
    WriteRecord();
    CDlgTamrol::OnOK();
}

BOOL CDlgSoftCode::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetItemText(IDC_SOFTCODE_NAME, m_Item.GetLongText());
    const int nGroup = ShowEditsOfKind(kEdits);
    if (nGroup >= 0)
    {
        const SItemEditIds& ids = kEdits[static_cast<std::size_t>(nGroup)];
        const EDataRecord::SLimits& soft = m_Item.GetRecord().soft;
        ShowValues(this, nGroup, ids, {soft.dMin, soft.dMax, m_Item.GetValue()}, m_Numbers, m_Integers, m_Angles);
        for (int nId : {ids.nMin, ids.nMax, ids.nThird})
            if (CWnd* pEdit = GetDlgItem(nId))
                pEdit->EnableWindow(FALSE);
    }
    return TRUE;
}

void RunItemSettingsDialog(CEingabeFeld& item, CWnd* pParentWnd)
{
    switch (item.GetKind())
    {
    case kItemNumber:
    case kItemInteger:
    case kItemAngle:
        CDlgEinstellungen_Control(item, pParentWnd).DoModal();
        break;
    case kItemCheck:
        CDlgEinstellungen_Control_Check(item, pParentWnd).DoModal();
        break;
    case kItemList:
    case kItemMultiList:
        CDlgEinstellungen_Control_List(item, pParentWnd).DoModal();
        break;
    default:
        break;
    }
}
