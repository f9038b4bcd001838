/*
 * Builds and runs one input row of a generated dialog: label, marker and the control that suits
 * both the value's type and the record's kind. The constructor settles the kind; Create makes the
 * windows, loads the value and leaves the row hidden until Show. Load carries the value to the
 * controls, WriteToValue carries it back, and KeepValid and RestoreValid hold a number and status
 * to return to. Focus and changes reach the dialog's callback under the value id, while a newly
 * set slider position or path is reported to the value's own target. Which controls exist depends
 * on the kind, hence the tests for object and window handle.
 */
#include "dialogs/generated/EingabeFeld.h"

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/SListBox.h"
#include "dialogs/controls/SMultiListBox.h"
#include "dialogs/generated/ItemSettingsDialogs.h"
#include "dialogs/generated/ListEntries.h"
#include "dialogs/generated/RowLayout.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Listptr.h"
#include "values/RangePos.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogTarget.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <cstdio>

namespace
{
// The caption of the "»" button of a sub page.
constexpr const char* kLinkCaption = "\xB1";
// The drop-down part of a list row and a multi-list, in control lines.
constexpr int kListLines = 8;
// The id of a static the record names none for.
constexpr UINT kNoControlId = 0xFFFF;

// A slider or a path edit tells its item when it takes the focus.
template <class TWnd> class TFocusTelling : public TWnd
{
public:
    explicit TFocusTelling(CEditCallback& item) : m_Item(item) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The item is told before the control itself handles the message. The id may be that of a
        // companion edit, which makes no difference to CEingabeFeld: its OnSetFocus reports the
        // value id whatever it is given.
        if (message == WM_SETFOCUS)
            m_Item.OnSetFocus(static_cast<UINT>(this->GetDlgCtrlID()));
        return TWnd::WindowProc(message, wParam, lParam);
    }

private:
    // Only a reference, so the item must outlive the window.
    CEditCallback& m_Item;
};

// Null for a kind that is not typed into an edit; Create takes that as a failure.
std::unique_ptr<CSEdit> EditOfKind(DWORD nKind)
{
    switch (nKind)
    {
    case kItemNumber:
        return std::make_unique<CDblEdit>();
    case kItemInteger:
        return std::make_unique<CIntEdit>();
    case kItemAngle:
        return std::make_unique<CAngleEdit>();
    case kItemText:
        return std::make_unique<CStringEdit>();
    default:
        return nullptr;
    }
}

// The number of a numeric value; false for a value without one.
bool NumberOf(const CBasisWert& value, double& dNumber)
{
    if (const auto* pDouble = dynamic_cast<const Double*>(&value))
        dNumber = pDouble->m_Value;
    else if (const auto* pWinkel = dynamic_cast<const Winkel*>(&value))
        dNumber = pWinkel->m_Value;
    else if (const auto* pInt = dynamic_cast<const Int*>(&value))
        dNumber = pInt->m_Value;
    else
        return false;
    return true;
}

// The reverse of NumberOf. An integer loses its fraction towards zero, so 2.9 becomes 2, and a
// value of another type stays as it is. An angle is assigned as a whole object, so callers set the
// status after this call, not before.
void SetNumberOf(CBasisWert& value, double dNumber)
{
    if (auto* pDouble = dynamic_cast<Double*>(&value))
        pDouble->m_Value = dNumber;
    else if (auto* pWinkel = dynamic_cast<Winkel*>(&value))
        *pWinkel = Winkel(dNumber);
    else if (auto* pInt = dynamic_cast<Int*>(&value))
        pInt->m_Value = static_cast<int>(dNumber);
}
} // namespace

// The record's kind counts only where it suits the value's type; otherwise the row has no kind and
// Create refuses it. An integer with kItemCheck stays a check box, for example, while an integer
// with kItemNumber gives kItemNone. Plain text is the exception: it becomes a text edit whatever
// the record says.
DWORD CEingabeFeld::RowKind(const CBasisWert& value, DWORD dwRecordKind)
{
    if (value.IsListptr())
        return dwRecordKind == kItemList || dwRecordKind == kItemMultiList ? dwRecordKind : kItemNone;
    if (value.IsInt())
        return dwRecordKind == kItemInteger || dwRecordKind == kItemList || dwRecordKind == kItemCheck ? dwRecordKind
                                                                                                        : kItemNone;
    // Asked before the plain string, so that a path which also counts as a string does not end up
    // as a text edit.
    if (value.IsPfadString())
        return dwRecordKind == kItemPath ? kItemPath : kItemNone;
    if (value.IsString())
        return kItemText;
    if (value.IsDouble())
        return dwRecordKind == kItemNumber ? kItemNumber : kItemNone;
    if (value.IsWinkel())
        return dwRecordKind == kItemAngle ? kItemAngle : kItemNone;
    if (value.IsRangePos())
        return dwRecordKind == kItemSlider ? kItemSlider : kItemNone;
    return kItemNone;
}

// The kind for a value when no record has a say. Each answer is one that RowKind accepts for the
// same value, so the two must be changed together.
DWORD CEingabeFeld::KindOfValue(const CBasisWert& value)
{
    if (value.IsListptr())
        return kItemList;
    if (value.IsInt())
        return kItemInteger;
    if (value.IsPfadString())
        return kItemPath;
    if (value.IsString())
        return kItemText;
    if (value.IsDouble())
        return kItemNumber;
    if (value.IsWinkel())
        return kItemAngle;
    if (value.IsRangePos())
        return kItemSlider;
    return kItemNone;
}

// Without a value the kind is kItemNone. The record is copied, so later changes to its limits stay
// with this item.
CEingabeFeld::CEingabeFeld(UINT nValueId, CBasisWert* pValue, CEditCallback* pDialogCallback,
                           const EDataRecord& record)
    : m_nValueId(nValueId), m_pValue(pValue), m_pDialogCallback(pDialogCallback), m_Record(record),
      m_nKind(pValue ? RowKind(*pValue, record.dwKind) : kItemNone), m_nMode(kModeEntered)
{
}

CEingabeFeld::~CEingabeFeld() = default;

// Fills in the record's default and marks the value as entered. A default of 0 counts as none,
// even with the flag set. Numbers and angles take it only while they are unset.
void CEingabeFeld::ApplyDefault()
{
    if (!m_pValue || !m_Record.dwDefaultFlag || m_Record.dDefault == 0)
        return;
    const bool bInt = m_nKind == kItemInteger || m_nKind == kItemList || m_nKind == kItemCheck;
    // An integer that is not given takes it even when computed.
    const bool bFree = bInt ? m_pValue->m_Status != CBasisWert::kEntered : m_pValue->IsUnset();
    // A list row may hold a plain integer or a Listptr; only the plain integer takes a default.
    if (!bFree || !(bInt || m_nKind == kItemNumber || m_nKind == kItemAngle) || m_pValue->IsListptr())
        return;
    // Integers get the whole part: a default of 3.7 is stored as 3, one of -3.7 as -3.
    SetNumberOf(*m_pValue, bInt ? std::trunc(m_Record.dDefault) : m_Record.dDefault);
    m_pValue->m_Status = CBasisWert::kEntered;
}

// Makes the windows in a fixed order and stops with FALSE at the first control that fails; windows
// made before that stay in their members. They are created without WS_VISIBLE, so a finished row
// appears only through Show.
BOOL CEingabeFeld::Create(CWnd* pDialog, CMarkerPainter& painter, const SRowLayout& l, int nRow,
                          const CString& longText, const CString& shortText, const std::vector<SListChoice>& entries)
{
    const bool bNumber = m_nKind == kItemNumber || m_nKind == kItemInteger || m_nKind == kItemAngle;
    if (m_nKind == kItemNone || !m_pValue)
        return FALSE;
    m_LongText = longText;
    m_ShortText = shortText;
    if (m_nKind == kItemPath && m_LongText.IsEmpty())
        m_LongText = kPathLongText;
    if (m_nKind == kItemSlider)
    {
        // The record's range text sets the range and the steps, never the position.
        auto* pRange = static_cast<CRangePos*>(m_pValue);
        // The text is parsed into a copy, so one that cannot be parsed leaves the value's own
        // range untouched.
        CRangePos range(*pRange);
        if (m_Record.szListText[0] && range.Parse(m_Record.szListText))
        {
            range.m_dPos = pRange->m_dPos;
            *pRange = range;
        }
        if (m_LongText.IsEmpty())
            m_LongText = pRange->m_Name;
    }
    const int y = l.ControlY(nRow);
    m_pLabel = std::make_unique<CStatic>();
    m_pLabel->Create(m_LongText, WS_CHILD | SS_LEFT,
                     CRect(l.LX, l.LabelY(nRow), l.LX + l.FW - 3 * l.b, l.LabelY(nRow) + l.CH), pDialog,
                     m_Record.dwLongLabelId ? m_Record.dwLongLabelId : kNoControlId);
    // Sliders, paths and multi-lists are never members of a group: they have no marker.
    if (bNumber || m_nKind == kItemText || m_nKind == kItemCheck || m_nKind == kItemList)
    {
        // The button's id is the value id plus a fixed offset, so either can be worked out from
        // the other; the link button below follows the same scheme.
        m_pMarker = std::make_unique<CMarkerButton>(painter, m_nValueId);
        m_pMarker->Create("", WS_CHILD | BS_OWNERDRAW,
                          CRect(5 * l.b, l.RowTop(nRow), 5 * l.b + l.MW, l.RowTop(nRow) + l.MH), pDialog,
                          m_nValueId + kGroupButtonOffset);
    }
    if (m_nKind == kItemSlider && !CreateSlider(pDialog, l, nRow))
        return FALSE;
    if (m_nKind == kItemPath && !CreatePath(pDialog, l, nRow, shortText))
        return FALSE;
    if (m_nKind == kItemMultiList && !CreateMultiList(pDialog, l, nRow, entries))
        return FALSE;
    if (bNumber || m_nKind == kItemText)
    {
        m_pShortText = std::make_unique<CStatic>();
        m_pShortText->Create(shortText, WS_CHILD | SS_LEFT, CRect(l.LX, y, l.LX + l.SW, y + l.CH), pDialog,
                             m_Record.dwShortLabelId ? m_Record.dwShortLabelId : 0xFFFF);
        const int x = bNumber ? l.NX : l.TX;
        const int width = bNumber ? l.NW : l.TW;
        m_pEdit = EditOfKind(m_nKind);
        if (!m_pEdit ||
            !m_pEdit->CreateEdit(CRect(x, y, x + width, y + l.CH), pDialog, m_nValueId, TRUE, false))
            return FALSE;
        // From here on the edit reports to this item, which passes the events on to the dialog's
        // callback.
        m_pEdit->SetCallback(this);
        if (m_Record.dwLinkButtonFlag)
        {
            const int gx = bNumber ? l.GX : l.GXs;
            m_pLinkButton = std::make_unique<CButton>();
            m_pLinkButton->Create(kLinkCaption, WS_CHILD | BS_PUSHBUTTON, CRect(gx, y - l.b, gx + l.GW, y - l.b + l.CH),
                                  pDialog, m_nValueId + kLinkButtonOffset);
        }
    }
    else if (m_nKind == kItemCheck)
    {
        m_pCheck = std::make_unique<CButton>();
        m_pCheck->Create(shortText, WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX,
                         CRect(l.LX, y, l.LX + l.FW - l.X6 - 3 * l.b, y + l.CH), pDialog, m_nValueId);
    }
    else if (m_nKind == kItemList)
    {
        m_pList = std::make_unique<CSListBox>();
        if (!m_pList->CreateAndSubclass(CRect(l.LX, y, l.LX + l.KW, y + kListLines * l.CH), pDialog, m_nValueId, TRUE))
            return FALSE;
        // As high as the row's edits: the field is the row's height less the box's frame.
        CRect box;
        m_pList->GetWindowRect(&box);
        // The frame is the box's height less its selection field. With a box of 24 and a field of
        // 16 the frame takes 8, so a control line of 20 leaves a field of 12. The index -1
        // addresses the selection field, not the lines of the list.
        m_pList->SetItemHeight(-1, static_cast<UINT>(l.CH - (box.Height() - m_pList->GetItemHeight(-1))));
        m_pList->SetCallback(this);
        // Only lines that were really added get a value in m_ListValues, which keeps its index
        // equal to the line number. Load, WriteToValue and BehalteAuswahl rely on that, so the
        // lines must stay in the order of insertion.
        for (const SListChoice& entry : entries)
            if (m_pList->AddString(entry.text, entry.nValue) >= 0)
                m_ListValues.push_back(entry.nValue);
    }
    Load();
    // The value as first loaded is the first valid one, so RestoreValid has something to go back
    // to before any input is accepted.
    KeepValid();
    Show(SW_HIDE);
    return TRUE;
}

// A slider knows only whole positions, so every measure is multiplied by the scale: with a scale
// of 10, a range from 0 to 2.5 runs from 0 to 25, and a line step of 0.5 is 5 positions.
BOOL CEingabeFeld::CreateSlider(CWnd* pDialog, const SRowLayout& l, int nRow)
{
    const int y = l.ControlY(nRow);
    const int nWidth = l.FW - l.NW / 6;
    m_pSlider = std::make_unique<TFocusTelling<CSliderCtrl>>(*this);
    if (!m_pSlider->Create(WS_CHILD | WS_TABSTOP, CRect(l.B3, y, l.B3 + nWidth, y + l.CH), pDialog, m_nValueId))
        return FALSE;
    m_pCompanion = std::make_unique<CEdit>();
    const int x = l.B3 + l.FW + l.B2 - l.NW / 6;
    m_pCompanion->Create(WS_CHILD | WS_BORDER | ES_READONLY, CRect(x, y, x + 32 + 2 * l.cw, y + l.CH), pDialog,
                         CompanionId());
    const auto& range = *static_cast<const CRangePos*>(m_pValue);
    // At least 1, because GetValue divides by it.
    m_nScale = std::max(range.m_nScale, 1);
    m_pSlider->SetRange(static_cast<int>(range.m_dMin * m_nScale), static_cast<int>(range.m_dMax * m_nScale), TRUE);
    m_pSlider->SetLineSize(static_cast<int>(range.m_dLine * m_nScale));
    m_pSlider->SetPageSize(static_cast<int>(range.m_dPage * m_nScale));
    // Only after SetRange, since the control clamps a position to the range it has at that time.
    m_pSlider->SetPos(static_cast<int>(range.m_dPos * m_nScale));
    // Fills the companion with the position and writes that position back as the slider holds it:
    // 2.57 at a scale of 10 is position 25 and so becomes 2.5. Companion and scale must be ready
    // by now.
    OnSliderScroll(0);
    return TRUE;
}

// The path is shown in a read-only edit and changed only through the button. The button carries
// the value id, the edit the companion id.
BOOL CEingabeFeld::CreatePath(CWnd* pDialog, const SRowLayout& l, int nRow, const CString& shortText)
{
    const int y = l.ControlY(nRow);
    const int nWidth = l.FW - l.NW / 4;
    m_pCompanion = std::make_unique<TFocusTelling<CEdit>>(*this);
    if (!m_pCompanion->Create(WS_CHILD | WS_BORDER | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL,
                              CRect(l.B3, y, l.B3 + nWidth, y + l.CH), pDialog, CompanionId()))
        return FALSE;
    m_pCompanion->SetWindowText(static_cast<const String*>(m_pValue)->m_Text);
    m_pFindButton = std::make_unique<CButton>();
    const int x = l.B3 + l.FW + l.B2 - l.NW / 4;
    return m_pFindButton->Create(shortText.IsEmpty() ? CString(kPathButtonText) : shortText,
                                 WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, CRect(x, y, x + 32 + 3 * l.cw, y + l.CH),
                                 pDialog, m_nValueId);
}

BOOL CEingabeFeld::CreateMultiList(CWnd* pDialog, const SRowLayout& l, int nRow, const std::vector<SListChoice>& entries)
{
    const int y = l.ControlY(nRow);
    m_pMultiList = std::make_unique<CSMultiListBox>();
    if (!m_pMultiList->CreateList(WS_TABSTOP | LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                  CRect(5 * l.b, y, l.W - l.b - 6, y + kListLines * l.CH), pDialog, m_nValueId))
        return FALSE;
    m_pMultiList->SetWindowText("");
    m_pMultiList->SetCallback(this);
    // The lines stand for the value's entries in order; a line's value is its index.
    const auto& list = *static_cast<const Listptr*>(m_pValue);
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const CListEntry* pEntry = list.m_Entries.GetAt(static_cast<int>(i) + 1);
        if (m_pMultiList->AddItem({entries[i].text, static_cast<int>(i), pEntry && pEntry->m_bSelected},
                                  static_cast<int>(i)) >= 0)
            m_ListValues.push_back(static_cast<int>(i));
    }
    return TRUE;
}

// Sliders and paths have no unit label of their own, so the record's unit label id serves for
// their second window.
UINT CEingabeFeld::CompanionId() const
{
    return m_Record.dwUnitLabelId ? m_Record.dwUnitLabelId : kNoControlId;
}

// Shows as many decimals as the scale has powers of ten. With 100 there are two, so 1.25 is
// printed as 1.250000 and cut to 1.25; with 1 the point goes as well. The digits are cut off, not
// rounded, and a text without a point stays whole.
CString CEingabeFeld::SliderText(double dPos, int nScale)
{
    int nDecimals = 0;
    for (int n = nScale; n >= 10; n /= 10)
        ++nDecimals;
    char text[64] = {};
    std::snprintf(text, sizeof text, "%f", dPos);
    CString shown(text);
    const int nPoint = shown.Find('.');
    if (nPoint >= 0)
        shown = shown.Left(nDecimals > 0 ? std::min(shown.GetLength(), nPoint + 1 + nDecimals) : nPoint);
    return shown;
}

// The value and the shown text follow every call, but the target is told only at the end of a
// move, so dragging does not set off an update for each step. A notify target named in the range
// takes precedence over the value's owner.
void CEingabeFeld::OnSliderScroll(UINT nCode)
{
    if (!m_pSlider || !m_pSlider->m_hWnd || !m_pValue)
        return;
    auto& range = *static_cast<CRangePos*>(m_pValue);
    range.m_dPos = GetValue();
    if (m_pCompanion && m_pCompanion->m_hWnd)
        m_pCompanion->SetWindowText(SliderText(range.m_dPos, m_nScale));
    if (nCode != kEndOfMove)
        return;
    CDialogTarget* pTarget = range.m_pNotifyTarget ? range.m_pNotifyTarget : static_cast<CDialogTarget*>(range.m_Owner);
    int nResult = 0;
    if (pTarget)
        pTarget->OnUpdateDataItemEx(m_nValueId, 0, 0, nResult);
}

void CEingabeFeld::OnFindPath(CWnd* pParent)
{
    if (m_nKind != kItemPath || !m_pValue || !m_pCompanion || !m_pCompanion->m_hWnd)
        return;
    auto& path = *static_cast<String*>(m_pValue);
    // The language library's file types come one to a line: description, then pattern.
    CString types = LoadLanguageString(IDS_TYPE_BITMAP);
    // A file dialog filter separates its parts with bars and ends with two: the lines "Bitmaps"
    // and "*.bmp" become "Bitmaps|*.bmp||".
    types.Replace('\n', '|');
    types += "||";
    CFileDialog dialog(TRUE, nullptr, path.m_Text, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, types, pParent);
    const CString title = LoadLanguageString(IDS_TITLE_TEXTURE);
    // The dialog structure keeps only the pointer, so the title must be a named string that lives
    // until DoModal has returned.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() == IDOK)
    {
        m_pCompanion->SetWindowText(dialog.GetPathName());
        path.m_Text = dialog.GetPathName();
        if (auto* pOwner = static_cast<CDialogTarget*>(path.m_Owner))
        {
            int nResult = 0;
            pOwner->OnUpdateDataItemEx(m_nValueId, 0, 0, nResult);
        }
    }
    // After a cancel too, the focus goes back to the edit. Both ends of the selection lie at the
    // text's length, which puts the caret at the end and brings the tail of a long path into view.
    m_pCompanion->SetFocus();
    CString shown;
    m_pCompanion->GetWindowText(shown);
    m_pCompanion->SetSel(shown.GetLength(), shown.GetLength());
}

void CEingabeFeld::TakeMultiSelection()
{
    auto& list = *static_cast<Listptr*>(m_pValue);
    for (int i = 1; i <= list.m_Entries.GetUpperBound(); ++i)
        if (CListEntry* pEntry = list.m_Entries.GetAt(i))
        {
            pEntry->m_bSelected = false;
            pEntry->m_nState = CBasisWert::kSet;
        }
    // GetSel answers a negative number on error, so only a result above 0 counts as selected.
    for (int nLine = 0; nLine < m_pMultiList->GetCount(); ++nLine)
        if (m_pMultiList->GetSel(nLine) > 0 && nLine + 1 <= list.m_Entries.GetUpperBound())
            if (CListEntry* pEntry = list.m_Entries.GetAt(nLine + 1))
                pEntry->m_bSelected = true;
    list.m_Status = CBasisWert::kEntered;
    list.m_Changed = true;
}

CWnd* CEingabeFeld::GetLabelWindow() const
{
    return m_pLabel && m_pLabel->m_hWnd ? m_pLabel.get() : nullptr;
}

// The first control with a window wins, and the companion comes last: a slider row therefore
// answers the slider, a path row its read-only edit.
CWnd* CEingabeFeld::GetEditWindow() const
{
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pEdit.get()), static_cast<CWnd*>(m_pList.get()),
                       static_cast<CWnd*>(m_pCheck.get()), static_cast<CWnd*>(m_pMultiList.get()),
                       static_cast<CWnd*>(m_pSlider.get()), static_cast<CWnd*>(m_pCompanion.get())})
        if (pWnd && pWnd->m_hWnd)
            return pWnd;
    return nullptr;
}

CWnd* CEingabeFeld::GetMarkerButton() const
{
    return m_pMarker && m_pMarker->m_hWnd ? m_pMarker.get() : nullptr;
}

// Ties the row to another value of the same class. The class must match because the kind was
// chosen for it and the value is cast without a further check. Neither the controls nor the kept
// valid number change here; Load and KeepValid bring them up to date.
bool CEingabeFeld::BindeWert(CBasisWert* pWert)
{
    if (!pWert || !m_pValue || pWert->GetRuntimeClass() != m_pValue->GetRuntimeClass())
        return false;
    m_pValue = pWert;
    return true;
}

void CEingabeFeld::Load()
{
    if (!m_pValue)
        return;
    if (m_pEdit)
        m_pEdit->ShowTypedValue(*m_pValue);
    // Listptr values are read through Int just as integers are; other types give 0, which the
    // controls below do not need.
    const int nValue = m_pValue->IsInt() || m_pValue->IsListptr() ? static_cast<const Int*>(m_pValue)->m_Value : 0;
    if (m_pCheck && m_pCheck->m_hWnd)
        m_pCheck->SetCheck(nValue != 0 ? 1 : 0);
    if (m_pMultiList && m_pMultiList->m_hWnd && m_pValue->IsListptr())
    {
        const auto& list = *static_cast<const Listptr*>(m_pValue);
        for (int nLine = 0; nLine < m_pMultiList->GetCount(); ++nLine)
        {
            const CListEntry* pEntry = nLine + 1 <= list.m_Entries.GetUpperBound() ? list.m_Entries.GetAt(nLine + 1) : nullptr;
            m_pMultiList->SetSel(nLine, pEntry && pEntry->m_bSelected);
        }
    }
    if (m_pList && m_pList->m_hWnd && !m_ListValues.empty())
    {
        // The choices carry no text, since m_ListValues holds only the numbers to search by.
        std::vector<SListChoice> entries;
        for (int nEntry : m_ListValues)
            entries.push_back({CString(), nEntry});
        m_pList->CComboBox::SetCurSel(IndexOfListValue(entries, nValue));
    }
}

// The reverse of Load, with a status that depends on the control: a list choice counts as entered,
// a check box or multi-list as taken over. Sliders and paths are not written here, because
// OnSliderScroll and OnFindPath have stored them already.
void CEingabeFeld::WriteToValue()
{
    if (!m_pValue)
        return;
    if (m_pEdit)
        m_pEdit->ReadTypedValue(m_pValue);
    auto* pInt = m_pValue->IsInt() || m_pValue->IsListptr() ? static_cast<Int*>(m_pValue) : nullptr;
    if (m_pCheck && m_pCheck->m_hWnd && pInt)
    {
        // Any value other than 0 is loaded as checked, but what comes back is the box's state: a 5
        // shown as checked is written as 1.
        pInt->m_Value = m_pCheck->GetCheck();
        pInt->m_Status = CBasisWert::kTakenOver;
        pInt->m_Changed = true;
    }
    if (m_pMultiList && m_pMultiList->m_hWnd && pInt)
    {
        // The line under the selection cursor is the value's integer.
        const int nCursor = m_pMultiList->GetCurSel();
        if (nCursor >= 0 && static_cast<std::size_t>(nCursor) < m_ListValues.size())
            pInt->m_Value = m_ListValues[static_cast<std::size_t>(nCursor)];
        pInt->m_Status = CBasisWert::kTakenOver;
    }
    if (m_pList && m_pList->m_hWnd && pInt)
    {
        const int nSelection = m_pList->GetCurSel();
        // Without a selection the value keeps its number, status and change mark.
        if (nSelection >= 0 && static_cast<std::size_t>(nSelection) < m_ListValues.size())
        {
            pInt->m_Value = m_ListValues[static_cast<std::size_t>(nSelection)];
            pInt->m_Status = CBasisWert::kEntered;
            pInt->m_Changed = true;
        }
    }
}

bool CEingabeFeld::HasNumber() const
{
    double dNumber = 0;
    return m_pValue && NumberOf(*m_pValue, dNumber);
}

// For lists this is the number of the selected line, not the value behind it: with the values 10,
// 20 and 30 and the second line chosen, the answer is 1, and -1 without a selection. A slider
// answers its position divided by the scale. Typed numbers come from the value, not from the text
// in the edit.
double CEingabeFeld::GetValue() const
{
    if (m_pList && m_pList->m_hWnd)
        return m_pList->GetCurSel();
    if (m_pMultiList && m_pMultiList->m_hWnd)
        return m_pMultiList->GetCurSel();
    if (m_pSlider && m_pSlider->m_hWnd)
        return static_cast<double>(m_pSlider->GetPos()) / m_nScale;
    if (m_nKind == kItemPath)
        return 0;
    double dNumber = 0;
    if (m_pValue)
        NumberOf(*m_pValue, dNumber);
    return dNumber;
}

// The bounds themselves are allowed: with limits of 1 and 10, a 10 passes and 10.5 fails. A switch
// of 0 turns the test off. Lists are measured by line number, as GetValue answers it.
int CEingabeFeld::TestHardLimits() const
{
    const EDataRecord::SLimits& hard = m_Record.hard;
    const double dValue = GetValue();
    return hard.dwSwitch != 0 && (dValue < hard.dMin || dValue > hard.dMax) ? kHardLimitFailed : 0;
}

// Applies to numbers and integers only, not to angles. Limits count only when the minimum lies
// below the maximum, so a pair of zeros means no limits.
bool CEingabeFeld::FailsSoftLimits() const
{
    const EDataRecord::SLimits& soft = m_Record.soft;
    if ((m_nKind != kItemNumber && m_nKind != kItemInteger) || !(soft.dMin < soft.dMax))
        return false;
    const double dValue = GetValue();
    return dValue < soft.dMin || dValue > soft.dMax;
}

// Changes the item's own copy of the record. An equal or reversed pair turns the soft test off.
void CEingabeFeld::SetSoftLimits(double dMin, double dMax)
{
    m_Record.soft.dMin = dMin;
    m_Record.soft.dMax = dMax;
}

void CEingabeFeld::KeepValid()
{
    if (!HasNumber())
        return;
    NumberOf(*m_pValue, m_dValid);
    m_nValidStatus = m_pValue->m_Status;
}

// Puts back the number and status of the last KeepValid, then reloads the controls so that they
// show it. Rows without a number are left alone.
void CEingabeFeld::RestoreValid()
{
    if (!HasNumber())
        return;
    SetNumberOf(*m_pValue, m_dValid);
    m_pValue->m_Status = m_nValidStatus;
    Load();
}

void CEingabeFeld::Enable()
{
    if (m_pEdit)
        m_pEdit->EnableEdit(TRUE);
    else if (CWnd* pControl = GetEditWindow())
        pControl->EnableWindow(TRUE);
    if (m_pFindButton && m_pFindButton->m_hWnd)
        m_pFindButton->EnableWindow(TRUE);
    // GetEditWindow answers the slider itself, so its companion has to be switched separately.
    if (m_pSlider && m_pCompanion && m_pCompanion->m_hWnd)
        m_pCompanion->EnableWindow(TRUE);
}

void CEingabeFeld::Disable()
{
    CWnd* pControl = GetEditWindow();
    if (!pControl)
        return;
    // The focus must move on before the control is disabled, because a disabled window that holds
    // the focus takes no keyboard input and the dialog would seem dead to the keys.
    if (CWnd::GetFocus() == pControl)
        if (auto* pDialog = dynamic_cast<CDialog*>(pControl->GetParent()))
            pDialog->NextDlgCtrl();
    if (m_pEdit)
        m_pEdit->EnableEdit(FALSE);
    else
        pControl->EnableWindow(FALSE);
    if (m_pFindButton && m_pFindButton->m_hWnd)
        m_pFindButton->EnableWindow(FALSE);
    if (m_pSlider && m_pCompanion && m_pCompanion->m_hWnd)
        m_pCompanion->EnableWindow(FALSE);
}

bool CEingabeFeld::IsControlEnabled() const
{
    const CWnd* pControl = GetEditWindow();
    return pControl && pControl->IsWindowEnabled();
}

void CEingabeFeld::Show(int nShowCommand)
{
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pLabel.get()), static_cast<CWnd*>(m_pShortText.get()),
                       static_cast<CWnd*>(m_pMarker.get()), static_cast<CWnd*>(m_pLinkButton.get()),
                       static_cast<CWnd*>(m_pList.get()), static_cast<CWnd*>(m_pCheck.get()),
                       static_cast<CWnd*>(m_pMultiList.get()), static_cast<CWnd*>(m_pSlider.get()),
                       static_cast<CWnd*>(m_pCompanion.get()), static_cast<CWnd*>(m_pFindButton.get())})
        if (pWnd && pWnd->m_hWnd)
            pWnd->ShowWindow(nShowCommand);
    // The typed edit is not in the list above; it is shown and hidden through its own ShowEdit.
    if (m_pEdit)
        m_pEdit->ShowEdit(nShowCommand);
}

void CEingabeFeld::Redraw()
{
    if (CWnd* pMarker = GetMarkerButton())
        pMarker->Invalidate();
    Load();
}

// Keeps the first nAnzahl lines of a list row and drops the rest. A negative count, or one that is
// not below the present number, changes nothing.
void CEingabeFeld::BehalteAuswahl(int nAnzahl)
{
    if (!m_pList || !m_pList->m_hWnd || nAnzahl < 0 ||
        static_cast<std::size_t>(nAnzahl) >= m_ListValues.size())
        return;
    // Deleting from the end keeps the numbers of the lines still to be deleted valid: going from
    // five lines to three removes 4, then 3. The kept values are shortened to match.
    for (int i = static_cast<int>(m_ListValues.size()) - 1; i >= nAnzahl; --i)
        m_pList->DeleteString(static_cast<UINT>(i));
    m_ListValues.resize(static_cast<std::size_t>(nAnzahl));
}

int CEingabeFeld::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The settings dialog runs first, and the key still goes on to the dialog's callback
    // afterwards. Without a callback the answer is 1, as in the handlers below.
    if (nChar == kSettingsKey)
        RunItemSettingsDialog(*this, GetEditWindow() ? GetEditWindow()->GetParent() : nullptr);
    return m_pDialogCallback ? m_pDialogCallback->OnKeyDown(nChar, nRepCnt, nFlags) : 1;
}

int CEingabeFeld::OnSetFocus(UINT)
{
    return m_pDialogCallback ? m_pDialogCallback->OnSetFocus(m_nValueId) : 1;
}

int CEingabeFeld::OnChange(UINT)
{
    // The entries are brought up to date before the dialog hears of the change, so its callback
    // already finds the new selection in the value.
    if (m_pMultiList && m_pMultiList->m_hWnd && m_pValue && m_pValue->IsListptr())
        TakeMultiSelection();
    return m_pDialogCallback ? m_pDialogCallback->OnChange(m_nValueId) : 1;
}

int CEingabeFeld::OnSelChange(UINT)
{
    return OnChange(m_nValueId);
}

// A click on the row's control counts as a change and takes the same way as a new list selection.
void CEingabeFeld::OnClicked()
{
    OnChange(m_nValueId);
}

int CEingabeFeld::OnChar(UINT, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return m_pDialogCallback ? m_pDialogCallback->OnChar(m_nValueId, nChar, nRepCnt, nFlags) : 1;
}

int CEingabeFeld::OnInvalidInput(UINT)
{
    return m_pDialogCallback ? m_pDialogCallback->OnInvalidInput(m_nValueId) : 1;
}
