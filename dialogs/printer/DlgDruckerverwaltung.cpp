/*
 * Runs two parallel profile lists, graphics and list printers, through one set of commands that
 * take the list's index. Each command changes the dialog's own profile copies, and those that
 * alter what the box shows call Fill, which rebuilds the box and its buttons. A row in a list box
 * is at the same time the index into the profiles, and every command depends on that. The list
 * boxes draw themselves and ask the dialog which row is the active one.
 */
#include "dialogs/printer/DlgDruckerverwaltung.h"

#include "dialogs/handmade/DlgTextEdit.h"
#include "platform/base/MessageBox.h"
#include "platform/gdi/DC.h"
#include "platform/ui/OwnerDraw.h"
#include "sprache/common/ids/DialogIds.h"

namespace
{
constexpr COLORREF kSelectedBack = RGB(0, 0, 192);
constexpr COLORREF kActiveText = RGB(255, 0, 0);

// The controls of one list, graphics first.
struct ListControls
{
    int nList;
    int nSetUp;
    int nActivate;
    int nNew;
    int nDelete;
    int nName;
    int nKind;
};
constexpr ListControls kControls[2] = {
    {2385, 2386, 1226, 2387, 2388, 2393, kPrinterKindGraphics},
    {2389, 2392, 1227, 2390, 2391, 1936, kPrinterKindLists},
};

// Any index other than kGraphics gets the list printers' controls.
const ListControls& ControlsOf(int nList)
{
    return kControls[nList == CDlgDruckerverwaltung::kGraphics ? 0 : 1];
}
} // namespace

void CLbPS::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = kItemHeight;
}

void CLbPS::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    // An empty list box can ask for drawing with item id -1, for the focus alone; there is no text
    // to fetch then.
    if (!pDC || nItem < 0 || nItem >= GetCount())
        return;
    CString text;
    GetText(nItem, text);
    const bool bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const bool bMarked = m_Dialog.GetMarkedProfile(m_nList) == nItem;
    const CRect item(lpDrawItemStruct->rcItem);
    // TextOut fills behind the letters with the background colour, so it has to match the
    // rectangle. Both old colours are put back at the end because the device context is not this
    // method's own.
    const COLORREF oldBack = pDC->SetBkColor(bSelected ? kSelectedBack : RGB(255, 255, 255));
    // The active mark wins over the selection: an active, selected row is red on blue, not white
    // on blue.
    const COLORREF oldText =
        pDC->SetTextColor(bMarked ? kActiveText : (bSelected ? RGB(255, 255, 255) : RGB(0, 0, 0)));
    pDC->FillSolidRect(&item, bSelected ? kSelectedBack : RGB(255, 255, 255));
    pDC->TextOut(item.left, item.top, text);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
}

BEGIN_MESSAGE_MAP(CDlgDruckerverwaltung, CDlgTamrol)
ON_LBN_SELCHANGE(IDC_PRINTER_GRAPHICS_LIST, &CDlgDruckerverwaltung::OnGraphicsSelChange)
ON_BN_CLICKED(IDC_PRINTER_GRAPHICS_SETUP, &CDlgDruckerverwaltung::OnGraphicsSetUp)
ON_BN_CLICKED(IDC_PRINTER_GRAPHICS_ACTIVATE, &CDlgDruckerverwaltung::OnGraphicsActivate)
ON_BN_CLICKED(IDC_PRINTER_GRAPHICS_NEW, &CDlgDruckerverwaltung::OnGraphicsNew)
ON_BN_CLICKED(IDC_PRINTER_GRAPHICS_DELETE, &CDlgDruckerverwaltung::OnGraphicsDelete)
ON_BN_CLICKED(IDC_PRINTER_GRAPHICS_NAME, &CDlgDruckerverwaltung::OnGraphicsName)
ON_LBN_SELCHANGE(IDC_PRINTER_LISTS_LIST, &CDlgDruckerverwaltung::OnListsSelChange)
ON_BN_CLICKED(IDC_PRINTER_LISTS_SETUP, &CDlgDruckerverwaltung::OnListsSetUp)
ON_BN_CLICKED(IDC_PRINTER_LISTS_ACTIVATE, &CDlgDruckerverwaltung::OnListsActivate)
ON_BN_CLICKED(IDC_PRINTER_LISTS_NEW, &CDlgDruckerverwaltung::OnListsNew)
ON_BN_CLICKED(IDC_PRINTER_LISTS_DELETE, &CDlgDruckerverwaltung::OnListsDelete)
ON_BN_CLICKED(IDC_PRINTER_LISTS_NAME, &CDlgDruckerverwaltung::OnListsName)
END_MESSAGE_MAP()

CDlgDruckerverwaltung::CDlgDruckerverwaltung(CWnd* pParentWnd, const CPrinterProfileList* pGraphics,
                                             const CPrinterProfileList& lists)
    : CDlgTamrol(pGraphics ? IDD : IDD_DRUCKERVERWALTUNG_LISTEN, pParentWnd),
      m_bListsOnly(pGraphics == nullptr)
{
    // A null graphics list is skipped below and its copy stays empty. Each profile is copied as an
    // object of its own, so edits do not reach the caller's profiles, even when the dialog is
    // cancelled.
    const CPrinterProfileList* sources[2] = {pGraphics, &lists};
    for (int nList = 0; nList < 2; ++nList)
        if (const CPrinterProfileList* pSource = sources[nList])
            for (int i = 0; i < pSource->GetSize(); ++i)
            {
                const CRefPointer<CPrinterSettings> pCopy = new CPrinterSettings(*pSource->GetAt(i));
                GetProfiles(nList).Add(pCopy);
            }
}

BOOL CDlgDruckerverwaltung::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    // The lists-only form manages no graphics list, so only the existing boxes are attached.
    // Attaching comes before Fill, which needs the box's window.
    for (int nList : {kGraphics, kLists})
        if (HasList(nList))
        {
            GetListBox(nList).SubclassDlgItem(static_cast<UINT>(ControlsOf(nList).nList), this);
            Fill(nList);
        }
    return TRUE;
}

int CDlgDruckerverwaltung::GetMarkedProfile(int nList) const
{
    if (m_bListsOnly)
        return -1;
    const CPrinterProfileList& profiles = m_Profiles[static_cast<size_t>(nList)];
    for (int i = 0; i < profiles.GetSize(); ++i)
        if (profiles.GetAt(i)->m_nActive)
            return i;
    return -1;
}

// Answers -1 before the box has a window, without a selected row, and for a row beyond the
// profiles, so callers can use any other result as an index directly.
int CDlgDruckerverwaltung::Selection(int nList) const
{
    const CLbPS& box = m_ListBoxes[static_cast<size_t>(nList)];
    const int nSelection = box.m_hWnd ? box.GetCurSel() : -1;
    return nSelection >= 0 && nSelection < m_Profiles[static_cast<size_t>(nList)].GetSize() ? nSelection : -1;
}

// Rows are added in profile order and must stay so; a sorting list box would break the match
// between row and index. Emptying the box also drops the selection, so a caller that wants to keep
// it must set it again.
void CDlgDruckerverwaltung::Fill(int nList)
{
    CLbPS& box = GetListBox(nList);
    const CPrinterProfileList& profiles = GetProfiles(nList);
    box.ResetContent();
    for (int i = 0; i < profiles.GetSize(); ++i)
        box.AddString(profiles.GetAt(i)->GetName());
    UpdateButtons(nList);
}

void CDlgDruckerverwaltung::UpdateButtons(int nList)
{
    const ListControls& controls = ControlsOf(nList);
    const bool bSelected = Selection(nList) >= 0;
    const int nCount = GetProfiles(nList).GetSize();
    const struct
    {
        int nId;
        // The last profile cannot be deleted: with one profile the button is off even when it is
        // selected. New goes off at 10 profiles.
        bool bEnable;
    } buttons[] = {{controls.nDelete, bSelected && nCount > 1},
                   {controls.nSetUp, bSelected},
                   {controls.nName, bSelected},
                   {controls.nActivate, bSelected},
                   {controls.nNew, nCount < kMaxProfiles}};
    for (const auto& button : buttons)
        if (CWnd* pButton = GetDlgItem(button.nId))
            pButton->EnableWindow(button.bEnable);
}

// Changes the dialog's copy in place. The box is not refilled, and the selection stays.
void CDlgDruckerverwaltung::SetUp(int nList)
{
    const int nSelection = Selection(nList);
    if (nSelection >= 0)
        SetUpProfile(*GetProfiles(nList).GetAt(nSelection));
}

void CDlgDruckerverwaltung::Activate(int nList)
{
    const int nSelection = Selection(nList);
    CPrinterProfileList& profiles = GetProfiles(nList);
    // Setting one mark clears all the others, which keeps a single profile active.
    for (int i = 0; i < profiles.GetSize(); ++i)
        profiles.GetAt(i)->m_nActive = i == nSelection ? 1 : 0;
    Fill(nList);
    GetListBox(nList).SetCurSel(nSelection);
    // SetCurSel sends no selection message, so without this call the buttons would stay as Fill
    // left them, with nothing selected.
    UpdateButtons(nList);
}

void CDlgDruckerverwaltung::Delete(int nList)
{
    const int nSelection = Selection(nList);
    // Repeats the button's conditions because the command is public and can be called without the
    // button.
    if (nSelection < 0 || GetProfiles(nList).GetSize() <= 1)
        return;
    GetProfiles(nList).RemoveAt(nSelection);
    Fill(nList);
}

void CDlgDruckerverwaltung::Rename(int nList)
{
    const int nSelection = Selection(nList);
    if (nSelection < 0)
        return;
    // The pointer refers to the profile in the list, so the new name is stored there directly.
    // After a cancelled question the old name stays.
    CPrinterSettings* pProfile = GetProfiles(nList).GetAt(nSelection);
    CString name = pProfile->GetName();
    if (AskName(name))
        pProfile->m_strName = name;
    Fill(nList);
    GetListBox(nList).SetCurSel(nSelection);
    UpdateButtons(nList);
}

void CDlgDruckerverwaltung::New(int nList)
{
    CPrinterProfileList& profiles = GetProfiles(nList);
    if (profiles.GetSize() < kMaxProfiles)
    {
        const CRefPointer<CPrinterSettings> pProfile = new CPrinterSettings(ControlsOf(nList).nKind);
        CString name = pProfile->GetName();
        // The profile joins the list only after both the page set-up and the name are confirmed.
        // If either is cancelled, the reference pointer gives up the new object and the list is
        // unchanged.
        if (SetUpProfile(*pProfile) && AskName(name))
        {
            pProfile->m_strName = name;
            profiles.Add(pProfile);
        }
    }
    Fill(nList);
}

BOOL CDlgDruckerverwaltung::SetUpProfile(CPrinterSettings& profile)
{
    return profile.PageSetup();
}

// rName supplies the text to start from and changes only on OK. It is cut to the length limit
// because WritePrinterProfileRecord refuses longer names by raising, which would make saving fail.
BOOL CDlgDruckerverwaltung::AskName(CString& rName)
{
    CDlgTextEdit dialog(this, 0);
    dialog.m_strText = rName;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // A profile file holds names of up to 255 bytes.
    rName = dialog.m_strText.Left(PrinterProfileRecord::kMaxText);
    return TRUE;
}
