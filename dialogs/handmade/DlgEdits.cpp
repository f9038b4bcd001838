/*
 * Builds a dialog at run time from the fields registered with the Add methods, and computes the
 * dependent fields of a regular polygon. Each SItem ties a field's place to the caller's value and
 * to the windows made for it; m_Items, sorted by order, drives creation, first focus and reading.
 * Fields and list entries have to be added before OnInitDialog, which creates the windows and
 * sizes the dialog round them, and a list before its entries. CEditCallbackVieleck works through
 * GetInt, GetDouble and SetDouble, which update the bound values while the dialog is still open.
 */
#include "dialogs/handmade/DlgEdits.h"

#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/controls/SListBox.h"
#include "dialogs/controls/StringEdit.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/String.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// The least right edge of the fields, and the room round them.
constexpr int kMinRight = 180;
constexpr int kRightMargin = 10;
constexpr int kBottomMargin = 64;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kOkFromRight = 180;
constexpr int kCancelFromRight = 90;
constexpr int kButtonsFromBottom = 54;
// A list reaches this far below its top for its closed box; its drop-down rows.
constexpr int kListBottom = 25;
constexpr int kListRow = 22;
constexpr int kListRowsMax = 15;
constexpr int kUnitGap = 3;
constexpr int kEditLabelGap = 4;
constexpr int kUnitRight = 26;

// Indexed by EUnit, so the texts must keep the order of that enum; the 0 of kNoUnit is not loaded.
constexpr UINT kUnitTexts[] = {
    0, IDS_UNIT_FIELD_METRE, IDS_UNIT_FIELD_CENTIMETRE, IDS_UNIT_FIELD_MILLIMETRE, IDS_GRAD, IDS_UNIT_PIECES};
} // namespace

// One field: its place, the value bound to it, a list's entries and the windows made for it.
struct CDlgEdits::SItem
{
    // Tells what pEdit and pValue really are: kText goes with CStringEdit and String, kNumber with
    // CDblEdit and Double, kInteger with CIntEdit and Int, while kList uses pList and Int. The
    // static casts below rely on this pairing.
    EKind eKind;
    SPlace place;
    CBasisWert* pValue;
    std::vector<std::pair<int, CString>> entries;
    std::unique_ptr<CSEdit> pEdit;
    std::unique_ptr<CSListBox> pList;
    std::unique_ptr<CStatic> pLabel;
    std::unique_ptr<CStatic> pUnit;

    CWnd* Control() const
    {
        return pList ? static_cast<CWnd*>(pList.get()) : static_cast<CWnd*>(pEdit.get());
    }
    // The control object exists from the Add call on, its window only after CreateItemWindows.
    bool HasWindow() const
    {
        const CWnd* pControl = Control();
        return pControl && pControl->m_hWnd;
    }
};

CDlgEdits::CDlgEdits(CWnd* pParent, UINT nTitleId) : CDlgTamrol(IDD, pParent), m_nTitleId(nTitleId) {}

// Defined here because the unique_ptr members of m_Items need the complete SItem to delete it.
CDlgEdits::~CDlgEdits() = default;

void CDlgEdits::Add(std::unique_ptr<SItem> pItem)
{
    // Before the first field whose order is the same or later.
    const auto it =
        std::find_if(m_Items.begin(), m_Items.end(),
                     [&](const auto& pOther) { return pOther->place.nOrder >= pItem->place.nOrder; });
    // Among equal orders the field added last comes first: a new 20 added to 10 and 20 lands
    // between them.
    m_Items.insert(it, std::move(pItem));
}

void CDlgEdits::AddString(String& value, const SPlace& place)
{
    Add(std::make_unique<SItem>(
        SItem{kText, place, &value, {}, std::make_unique<CStringEdit>(), {}, {}, {}}));
}

void CDlgEdits::AddDouble(Double& value, const SPlace& place)
{
    Add(std::make_unique<SItem>(SItem{kNumber, place, &value, {}, std::make_unique<CDblEdit>(), {}, {}, {}}));
}

void CDlgEdits::AddInt(Int& value, const SPlace& place)
{
    Add(std::make_unique<SItem>(
        SItem{kInteger, place, &value, {}, std::make_unique<CIntEdit>(), {}, {}, {}}));
}

void CDlgEdits::AddList(Int& value, const SPlace& place)
{
    Add(std::make_unique<SItem>(SItem{kList, place, &value, {}, {}, std::make_unique<CSListBox>(), {}, {}}));
}

void CDlgEdits::AddListEntry(UINT nId, int nData, UINT nTextId)
{
    if (SItem* pItem = Find(nId, kList))
        pItem->entries.emplace_back(nData, LoadLanguageString(nTextId));
}

CDlgEdits::SItem* CDlgEdits::Find(UINT nId, EKind eKind) const
{
    for (const auto& pItem : m_Items)
        if (pItem->place.nId == nId && pItem->eKind == eKind)
            return pItem.get();
    return nullptr;
}

BOOL CDlgEdits::GetDouble(UINT nId, Double& out)
{
    SItem* pItem = Find(nId, kNumber);
    // Set before the checks, so that a failed read still leaves a defined result.
    out = Double(0.0);
    if (!pItem || !pItem->HasWindow())
        return FALSE;
    auto& value = static_cast<Double&>(*pItem->pValue);
    static_cast<CDblEdit&>(*pItem->pEdit).GetWert(&value);
    out = value;
    return TRUE;
}

BOOL CDlgEdits::GetInt(UINT nId, Int& out)
{
    SItem* pItem = Find(nId, kInteger);
    if (!pItem)
        pItem = Find(nId, kList);
    out = Int(0);
    out.m_Status = CBasisWert::kSet;
    if (!pItem || !pItem->HasWindow())
        return FALSE;
    auto& value = static_cast<Int&>(*pItem->pValue);
    if (pItem->pList)
        pItem->pList->GetWert(&value);
    else
        static_cast<CIntEdit&>(*pItem->pEdit).GetWert(&value);
    out = value;
    return TRUE;
}

void CDlgEdits::SetDouble(UINT nId, const Double& value)
{
    SItem* pItem = Find(nId, kNumber);
    if (!pItem || !pItem->HasWindow())
        return;
    static_cast<Double&>(*pItem->pValue) = value;
    auto& edit = static_cast<CDblEdit&>(*pItem->pEdit);
    edit.SetWert(value, TRUE);
    // A field that has the focus gets its new text selected, so that further typing replaces it.
    if (GetFocus() == &edit)
        edit.SetSel(0, -1);
}

int CDlgEdits::LabelOverhang()
{
    // The OK button's font is also the one CreateItemWindows gives the labels. Measuring in the
    // device context's default font would give a shift that does not fit them.
    CFont* pFont = GetDlgItem(IDOK) ? GetDlgItem(IDOK)->GetFont() : nullptr;
    CClientDC dc(this);
    if (pFont)
        dc.SelectObject(pFont);
    int nOverhang = 0;
    for (const auto& pItem : m_Items)
    {
        const SPlace& p = pItem->place;
        if (!p.nLabelId)
            continue;
        const int nWidth = static_cast<int>(dc.GetTextExtent(LoadLanguageString(p.nLabelId)).cx);
        // A label at 10 with a text 110 wide, before a field at 100, gives 10 + 110 + 4 - 100 =
        // 24, and every field then moves 24 pixels to the right.
        nOverhang = std::max(nOverhang, p.nLabelLeft + nWidth + kEditLabelGap - p.nLeft);
    }
    return nOverhang;
}

void CDlgEdits::CreateItemWindows(SItem& item, CRect& extent, int nShift)
{
    SPlace p = item.place;
    // Only the copy is shifted, and the label's left edge stays, which gives the label the extra
    // room.
    p.nLeft += nShift;
    CFont* pFont = GetDlgItem(IDOK) ? GetDlgItem(IDOK)->GetFont() : nullptr;
    const CString label = p.nLabelId ? LoadLanguageString(p.nLabelId) : CString();
    if (!label.IsEmpty())
    {
        item.pLabel = std::make_unique<CStatic>();
        item.pLabel->Create(label, WS_CHILD | WS_VISIBLE | SS_LEFT,
                            CRect(p.nLabelLeft, p.nTop, p.nLeft - 1, p.nTop + p.nHeight - 1), this);
        if (pFont)
            item.pLabel->SetFont(pFont);
    }
    extent.right = std::max<int>(extent.right, p.nLeft + p.nWidth - 1);
    // A list counts with its closed height only, since its drop-down part opens over what lies
    // below.
    extent.bottom =
        std::max<int>(extent.bottom, p.nTop + (item.eKind == kList ? kListBottom : p.nHeight - 1));

    const CRect rect(p.nLeft, p.nTop, p.nLeft + p.nWidth, p.nTop + p.nHeight);
    if (item.pList)
    {
        // The height at creation includes the drop-down rows: 4 entries give 5 rows or 110 pixels,
        // while 20 entries stop at 15 rows or 330 pixels.
        const int nRows = std::min<int>(static_cast<int>(item.entries.size()) + 1, kListRowsMax);
        CSListBox& list = *item.pList;
        list.CreateAndSubclass(CRect(rect.left, rect.top, rect.right, rect.top + nRows * kListRow), this,
                               p.nId, TRUE);
        const int nBound = static_cast<const Int&>(*item.pValue).m_Value;
        for (const auto& [nData, text] : item.entries)
        {
            const int nIndex = list.AddString(text, nData);
            // The bound value is matched with an entry's data, not its index; if no entry has it,
            // nothing is selected here.
            if (nData == nBound)
                list.SetCurSel(nIndex);
        }
        if (m_pCallback)
            list.SetCallback(m_pCallback);
    }
    else
    {
        CSEdit& edit = *item.pEdit;
        edit.CreateEdit(rect, this, p.nId, TRUE, true);
        if (item.eKind == kText)
            static_cast<CStringEdit&>(edit).SetString(static_cast<const String&>(*item.pValue).m_Text, TRUE);
        else if (item.eKind == kNumber)
            static_cast<CDblEdit&>(edit).SetWert(static_cast<const Double&>(*item.pValue), TRUE);
        else
            static_cast<CIntEdit&>(edit).SetWert(static_cast<const Int&>(*item.pValue), TRUE);
        // Set after the initial value, so that filling the field does not reach the callback.
        if (m_pCallback)
            edit.SetCallback(m_pCallback);
    }
    if (pFont)
        item.Control()->SetFont(pFont);

    if (p.eUnit != kNoUnit)
    {
        item.pUnit = std::make_unique<CStatic>();
        const int nLeft = p.nLeft + p.nWidth + kUnitGap;
        item.pUnit->Create(LoadLanguageString(kUnitTexts[p.eUnit]), WS_CHILD | WS_VISIBLE | SS_LEFT,
                           CRect(nLeft, p.nTop, p.nLeft + p.nWidth + kUnitRight, p.nTop + p.nHeight - 1),
                           this);
        if (pFont)
            item.pUnit->SetFont(pFont);
        extent.right = std::max<int>(extent.right, p.nLeft + p.nWidth + kUnitRight);
        extent.bottom = std::max<int>(extent.bottom, p.nTop + p.nHeight - 1);
    }
}

BOOL CDlgEdits::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetTitleId(m_nTitleId);
    CRect extent(0, 0, kMinRight, 0);
    // A label wider than the room before its field, in this language and font, moves the fields
    // right rather than being cut.
    const int nShift = LabelOverhang();
    for (const auto& pItem : m_Items)
        CreateItemWindows(*pItem, extent, nShift);
    // The extent is in client coordinates while SetWindowPos takes the outer size, so caption and
    // borders use up part of these margins.
    const int nWidth = extent.right + kRightMargin;
    const int nHeight = extent.bottom + kBottomMargin;
    SetWindowPos(nullptr, 0, 0, nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER);
    // At the least width of 190, OK spans 10 to 90 and Cancel 100 to 180. Both start 10 pixels
    // below the extent, the difference between the bottom margin of 64 and their offset of 54.
    if (CWnd* pCancel = GetDlgItem(IDCANCEL))
        pCancel->MoveWindow(nWidth - kCancelFromRight, nHeight - kButtonsFromBottom, kButtonWidth,
                            kButtonHeight);
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->MoveWindow(nWidth - kOkFromRight, nHeight - kButtonsFromBottom, kButtonWidth, kButtonHeight);
    if (!m_Items.empty())
        m_Items.front()->Control()->SetFocus();
    // FALSE keeps the focus set above; TRUE would let the dialog manager set its own default.
    return FALSE;
}

void CDlgEdits::OnOK()
{
    for (const auto& pItem : m_Items)
    {
        if (!pItem->HasWindow())
            continue;
        if (pItem->pList)
            pItem->pList->GetWert(static_cast<Int*>(pItem->pValue));
        else if (pItem->eKind == kText)
            static_cast<CStringEdit&>(*pItem->pEdit).ReadString(pItem->pValue);
        else
            pItem->pEdit->ReadTypedValue(pItem->pValue);
    }
    // Comes after the loop, so that the bound values are filled before the base class handles OK.
    CDlgTamrol::OnOK();
}

int CEditCallbackVieleck::OnChange(UINT nId)
{
    // A call that arrives while the fields are being set is answered at once, so that they cannot
    // drive each other in a loop.
    if (!m_bArmed)
        return 1;
    m_bArmed = false;
    Int ecken;
    Double innen, aussen, seite;
    const bool bGelesen = m_Dialog.GetInt(kEcken, ecken) && m_Dialog.GetDouble(kInnenradius, innen) &&
                          m_Dialog.GetDouble(kAussenradius, aussen) &&
                          m_Dialog.GetDouble(kSeitenlaenge, seite);
    const bool bPolygonFeld =
        nId == kEcken || nId == kInnenradius || nId == kAussenradius || nId == kSeitenlaenge;
    // The number of sides divides pi below; with 0 or less the fields stay as they are.
    if (bGelesen && bPolygonFeld && ecken.m_Value > 0)
    {
        // Half the angle that one side spans at the centre. The outer radius R, the inner radius r
        // and half a side s form a right triangle with it, so r = R cos a and s = 2 R sin a.
        const double a = std::numbers::pi / ecken.m_Value;
        double r = innen.m_Value;
        double R = aussen.m_Value;
        double s = seite.m_Value;
        switch (nId)
        {
        // A new number of sides keeps the outer radius: with R = 2, six sides give r = 1.732 and s
        // = 2, four sides r = 1.414 and s = 2.828.
        case kEcken:
        case kAussenradius:
            r = R * std::cos(a);
            s = 2.0 * R * std::sin(a);
            break;
        // Four sides with r = 1 give R = 1.414 and s = 2.
        case kInnenradius:
            R = r / std::cos(a);
            s = 2.0 * R * std::sin(a);
            break;
        // Six sides with s = 3 give R = 3 and r = 2.598.
        case kSeitenlaenge:
            R = s / (2.0 * std::sin(a));
            r = R * std::cos(a);
            break;
        }
        // The committed field is not written back, so the user's entry stays as typed; after a new
        // number of sides the outer radius is left alone too.
        if (nId != kInnenradius)
            m_Dialog.SetDouble(kInnenradius, Double(r));
        if (nId == kInnenradius || nId == kSeitenlaenge)
            m_Dialog.SetDouble(kAussenradius, Double(R));
        if (nId != kSeitenlaenge)
            m_Dialog.SetDouble(kSeitenlaenge, Double(s));
    }
    m_bArmed = true;
    m_Dialog.Invalidate();
    return 1;
}
