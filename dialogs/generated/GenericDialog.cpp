/*
 * Builds a dialog at run time from a mapper's pages of values: a value gets a CEingabeFeld row
 * with its own controls, one page of rows is visible at a time, and an entry travels from the
 * control into the value and on to the value's owner. The rows report through the edit callbacks,
 * and OnChange tests the limits, asks the owner and refreshes the rows computed from the entry.
 * Two members steer this: m_nPage decides which row GetFeld finds for a value id, and m_nState
 * keeps OK and the refreshing from running while a check, a loss of activation or the closing is
 * under way. OnInitDialog measures, builds the rows, sets the fonts and writes the undo file in
 * that order, and Cancel loads that file back. OK and Cancel both finish in Close, after which a
 * modeless dialog may already be deleted.
 */
#include "dialogs/generated/GenericDialog.h"

#include "dialogs/controls/NumberEdit.h"
#include "dialogs/controls/PageKey.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/ItemSettingsDialogs.h"
#include "dialogs/generated/ListEntries.h"
#include "model/services/AenderungsVermerk.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MessageIds.h"
#include "values/Listptr.h"
#include "values/itemtable/DataTab.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogTarget.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The help topics of the extra buttons lie above their command ids.
constexpr UINT kExtraButtonHelpBase = 0x10000;
// The control ids of the rows' own controls.
constexpr UINT kLastValueId = 40999;
// The template's controls that sit at its bottom and move with the info line.
constexpr int kBottomControls[] = {CGenericDialog::kInfoLine, IDOK, IDCANCEL, CGenericDialog::kHelpButton,
                                   kNextPageButton, kPrevPageButton, 1218, 1219, 1220, 1221,
                                   CGenericDialog::kApplyButton, CGenericDialog::kResetButton};
// The picture set of the markers: the first letter of the profile value.
constexpr const char* kBitmapSection = "DIALOGMODUS";
constexpr const char* kBitmapKey = "BITMAPS";
// Whether a control is one of the page template's own, not of a row.
bool IsTemplateControl(int nId)
{
    return nId == CGenericDialog::kPageCaption || std::find(std::begin(kBottomControls), std::end(kBottomControls), nId) != std::end(kBottomControls);
}
// The one brush of the focused edit of every generated dialog.
CBrush& FocusBrush()
{
    // Made on the first call and kept until the program ends, because OnCtlColor hands out its
    // handle and the system paints with it after the handler has returned.
    static CBrush brush(CGenericDialog::kFocusColour);
    return brush;
}
// The size of the group pictures, stretched over the whole marker.
constexpr int kGroupPictureWidth = 32;
// With the width, the source rectangle that PaintMarker stretches; it is taken whatever size the
// loaded bitmap reports.
constexpr int kGroupPictureHeight = 60;

// Counts a change notification while it runs, so that one arriving meanwhile is let pass.
class CChangeScope
{
public:
    // Holds a reference to the caller's counter, so the count goes down on every way out of
    // OnChange, its early returns included.
    explicit CChangeScope(int& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
    ~CChangeScope() { --m_nDepth; }
    CChangeScope(const CChangeScope&) = delete;
    CChangeScope& operator=(const CChangeScope&) = delete;

private:
    int& m_nDepth;
};

// The record a row takes when there is no item table: the kind of its value, buttons by the
// description.
EDataRecord StandInRecord(UINT nValueId, const CBasisWert& value, bool bLink)
{
    // The button ids are the value id plus a fixed offset, the same sums that the message map's
    // ranges and the ValueIdOf functions rely on. A link button is asked for only when the mapper
    // has a target page for the value.
    EDataRecord record;
    record.dwItemId = nValueId;
    record.dwKind = CEingabeFeld::KindOfValue(value);
    record.dwInputId = nValueId;
    record.dwLinkButtonFlag = bLink ? 1 : 0;
    record.dwLinkButtonId = nValueId + kLinkButtonOffset;
    record.dwMarkerButtonId = nValueId + kGroupButtonOffset;
    return record;
}

std::vector<SListChoice> EntriesOfListptr(const Listptr& list)
{
    // Slot 0 is not read: the entries run from 1 up to and including the upper bound. Empty slots
    // are left out, so a line's position can differ from its slot number; the entry's own value
    // travels with the text for that reason.
    std::vector<SListChoice> entries;
    for (int i = 1; i <= list.m_Entries.GetUpperBound(); ++i)
        if (const CListEntry* pEntry = list.m_Entries.GetAt(i))
            entries.push_back({pEntry->m_Text, pEntry->m_nValue});
    return entries;
}
} // namespace

// Check boxes and "Find..." buttons report under the value id itself, markers and link buttons
// under the value id plus their offset. The three ranges stay apart only while the offsets, and
// the distance between them, are larger than the span from kFirstValueId to kLastButtonValueId.
// The extra buttons are four, ids kFirstExtraButton to kFirstExtraButton + 3; OnReturnIn repeats
// that count.
BEGIN_MESSAGE_MAP(CGenericDialog, CDialog)
ON_BN_CLICKED(kNextPageButton, &CGenericDialog::OnNextPage)
ON_BN_CLICKED(kPrevPageButton, &CGenericDialog::OnPrevPage)
ON_COMMAND_RANGE(kFirstValueId, kLastButtonValueId, &CGenericDialog::OnRowButton)
ON_COMMAND_RANGE(kFirstValueId + kGroupButtonOffset, kLastButtonValueId + kGroupButtonOffset,
                 &CGenericDialog::OnGroupButton)
ON_COMMAND_RANGE(kFirstValueId + kLinkButtonOffset, kLastButtonValueId + kLinkButtonOffset,
                 &CGenericDialog::OnLinkButton)
ON_COMMAND_RANGE(CGenericDialog::kFirstExtraButton, CGenericDialog::kFirstExtraButton + 3,
                 &CGenericDialog::OnExtraButton)
ON_BN_CLICKED(CGenericDialog::kHelpButton, &CGenericDialog::OnHelpButton)
ON_BN_CLICKED(CGenericDialog::kApplyButton, &CGenericDialog::OnApply)
ON_BN_CLICKED(CGenericDialog::kResetButton, &CGenericDialog::OnReset)
ON_MESSAGE(CGenericDialog::kActivateMessage, &CGenericDialog::OnActivateMessage)
ON_MESSAGE(WM_ACTIVATE, &CGenericDialog::OnActivateChange)
ON_WM_HSCROLL()
ON_WM_CTLCOLOR()
ON_WM_SIZE()
END_MESSAGE_MAP()

CGenericDialog::CGenericDialog(CWnd* pParentWnd, BOOL bModal, CDialogMapper5& mapper, UINT nCBID, void* uData,
                               CEditCallback* pCallback)
    : CDialog(IDD_STANDARD_PAGE, pParentWnd), m_bModal(bModal), m_nCBID(nCBID), m_uData(uData),
      m_pMapper(&mapper), m_pOwner(mapper.GetOwner()), m_pCallback(pCallback)
{
    // No window exists yet, only the profile is read. A missing key gives "U"; a key that is
    // present but empty, or no application object, leaves m_cBitmapSet at its initial value.
    if (CWinApp* pApp = AfxGetApp())
    {
        const CString set = pApp->GetProfileString(kBitmapSection, kBitmapKey, "U");
        if (!set.IsEmpty())
            m_cBitmapSet = set[0];
    }
}

CGenericDialog::~CGenericDialog()
{
    // The frame, the mapper and the owner's mapper link each hold a pointer to this dialog and
    // must lose it before the rows go. The owner's link is cleared only if it still names this
    // dialog, since another one may have taken its place.
    Unregister();
    if (CDialogMapper5* pMapper = m_pMapper)
        pMapper->SetDialog(nullptr);
    if (CDialogTarget* pOwner = m_pOwner)
        if (CDialogMapper* pLink = pOwner->GetMapperLink(); pLink && pLink->GetDialog() == this)
            pLink->SetDialog(nullptr);
    // The rows go before the window, which their controls were made in; the window does not
    // delete the dialog a second time.
    m_Felder.clear();
    m_bSelfDeleting = false;
    if (m_hWnd)
        DestroyWindow();
    // The name is empty when no undo file was made. The file is looked up first, so one that is
    // already gone is passed over.
    if (!m_strUndoFile.IsEmpty())
    {
        CFileStatus status;
        if (CFile::GetStatus(m_strUndoFile, status))
            std::remove(m_strUndoFile);
    }
}

BOOL CGenericDialog::Open()
{
    // Create runs OnInitDialog before it returns, so the state can be judged right after it.
    if (!Create(IDD_STANDARD_PAGE, m_pParentWnd))
        return FALSE;
    // OnInitDialog reaches kStateIdle only when it has built the dialog. After a refusal EndDialog
    // does not destroy a modeless window, so it is destroyed here.
    if (m_nState != kStateIdle)
    {
        DestroyWindow();
        return FALSE;
    }
    ShowWindow(SW_SHOW);
    CDialogFrame::Get().ShowDialogOverDialogBar(this, TRUE);
    // From here on the destruction of the window deletes the object. The failing returns above
    // come before this, so there the object stays with the caller.
    m_bSelfDeleting = true;
    return TRUE;
}

BOOL CGenericDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CDialogFrame& frame = CDialogFrame::Get();
    CDialogMapper5* pMapper = m_pMapper;
    // The frame holds one generated dialog at a time. The one that comes second ends itself
    // without registering, so Unregister later leaves the first one's entry alone.
    if (frame.GetGenericDialog() || !pMapper)
    {
        EndDialog(kRefused);
        return TRUE;
    }
    frame.SetGenericDialog(this);
    m_bRegistered = true;
    SetWindowText(LoadLanguageString(pMapper->GetTitleId()));
    SetDlgItemText(kNextPageButton, "\xBB");
    SetDlgItemText(kPrevPageButton, "\xAB");
    // The order matters: the rows need the measured layout, SetRowFonts walks the child windows
    // and so needs the rows made, and the undo file comes after BuildPages so that it holds the
    // defaults the rows have applied. Cancel therefore returns to the defaults, not to the values
    // before them.
    MoveBottomControls();
    MeasureLayout();
    BuildPages();
    SetRowFonts();
    WriteUndoFile();
    m_nState = kStateIdle;
    // The first active page; the first page when none is. The page gives its first row the focus,
    // which the first tab stop (the template's OK) must not take over.
    ShowPage(pMapper->GetPage(0) && pMapper->GetPage(0)->IsEnabled() ? 0 : ActivePageFrom(0, 1));
    return FALSE;
}

void CGenericDialog::SetRowFonts()
{
    const int nScreenWidth = CDialogUmgebung::Get().GetScreenWidth();
    const LOGFONT normal = RowFont(nScreenWidth, false);
    const LOGFONT bold = RowFont(nScreenWidth, true);
    // A control keeps the font's handle and not a copy, so both fonts are members and have to
    // outlive the controls. The handle test keeps a second call from creating them again.
    if (!m_Font.GetSafeHandle())
        m_Font.CreateFontIndirect(&normal);
    if (!m_BoldFont.GetSafeHandle())
        m_BoldFont.CreateFontIndirect(&bold);
    SetFont(&m_Font, FALSE);
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
    {
        const int nId = pChild->GetDlgCtrlID();
        // Arrows and link buttons turn bold, the other template controls keep the font they have,
        // and whatever is left belongs to a row and gets the normal font.
        if (nId == kNextPageButton || nId == kPrevPageButton || IsLinkButton(static_cast<UINT>(nId)))
            pChild->SetFont(&m_BoldFont, FALSE);
        else if (!IsTemplateControl(nId))
            pChild->SetFont(&m_Font, FALSE);
    }
}

HBRUSH CGenericDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // A null result means that no brush is supplied here. That is the answer for everything but
    // the edit with the focus.
    if (nCtlColor != CTLCOLOR_EDIT || !pWnd || pWnd != GetFocus())
        return nullptr;
    // Both are needed: the brush fills the edit's empty area, the background colour is what the
    // system puts behind the characters.
    pDC->SetBkColor(kFocusColour);
    return static_cast<HBRUSH>(FocusBrush().GetSafeHandle());
}

CWnd* CGenericDialog::FocusedControl() const
{
    // The focus may lie deeper than the row's control, for example in the edit inside a combo box.
    // The climb stops at the window whose parent is the dialog, as that one carries the value id.
    // Null comes back when the focus is nowhere, outside the dialog or on the dialog itself.
    for (CWnd* pWnd = GetFocus(); pWnd; pWnd = pWnd->GetParent())
        if (pWnd->GetParent() == this)
            return pWnd;
    return nullptr;
}

void CGenericDialog::DropPendingInput()
{
    // With a window given, PeekMessage also takes messages posted to its children, so waiting
    // commands of the dialog and its controls go. The second loop has no window and clears
    // WM_SETFOCUS and WM_KILLFOCUS for the whole thread; the two numbers are neighbours, so the
    // range catches nothing else.
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        ;
    while (::PeekMessage(&msg, nullptr, WM_SETFOCUS, WM_KILLFOCUS, PM_REMOVE))
        ;
}

LRESULT CGenericDialog::OnActivateChange(WPARAM wParam, LPARAM)
{
    const WORD nHow = LOWORD(wParam);
    if (nHow == WA_INACTIVE)
    {
        // The focus has to be noted now, as it is gone when the dialog comes back. The handle is
        // kept for any control, the value id and the row only for an id in the rows' range; OnOK
        // uses the row if it is called while the dialog is inactive.
        m_nState = kStateInactive;
        m_Activation = {};
        if (CWnd* pFocus = FocusedControl())
        {
            m_Activation.hFocus = pFocus->m_hWnd;
            m_Activation.nPage = m_nPage;
            const UINT nId = static_cast<UINT>(pFocus->GetDlgCtrlID());
            if (nId >= kFirstValueId && nId <= kLastValueId)
            {
                m_Activation.nValueId = nId;
                m_Activation.pFeld = GetFeld(nId);
            }
        }
        return 0;
    }
    // An activation without a deactivation before it, such as the first one on opening, restores
    // nothing.
    if (m_nState == kStateInactive)
        RestoreActivationFocus(nHow == WA_CLICKACTIVE);
    return 0;
}

void CGenericDialog::RestoreActivationFocus(bool bClicked)
{
    // Waiting input is dropped twice after a click: once for what the click queued, once for what
    // giving the focus back queued. In between kStateChecking makes OnOK return without effect and
    // OnChange leave out its refresh. The stored activation is cleared at the end, so it serves
    // once.
    CWnd* pFocus = m_Activation.hFocus ? CWnd::FromHandle(m_Activation.hFocus) : nullptr;
    if (bClicked)
        DropPendingInput();
    // After a click the dialog is busy (as while a range is checked) until the row has its focus.
    m_nState = bClicked && m_Activation.nValueId ? kStateChecking : kStateIdle;
    if (pFocus)
        pFocus->SetFocus();
    m_nState = kStateIdle;
    if (bClicked)
        DropPendingInput();
    m_Activation = {};
}

void CGenericDialog::OnReturnIn(CWnd* pFocus)
{
    // Return acts on what has the focus: an arrow turns the page, an extra button, Apply or Reset
    // gets the same WM_COMMAND as a click, and anything else passes the focus on.
    const int nId = pFocus->GetDlgCtrlID();
    if (nId == kNextPageButton)
        OnNextPage();
    else if (nId == kPrevPageButton)
        OnPrevPage();
    else if ((nId >= kFirstExtraButton && nId < kFirstExtraButton + 4) || nId == kApplyButton || nId == kResetButton)
        SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(pFocus->m_hWnd));
    else
    {
        // The search wraps round, so it gives back the same control when there is no other tab
        // stop; OK takes the focus then.
        CWnd* pNext = GetNextDlgTabItem(pFocus);
        if (!pNext || pNext == pFocus)
            pNext = GetDlgItem(IDOK);
        else if (IsTemplateControl(pNext->GetDlgCtrlID()))
            // The rows are made after the template's controls: the tab order has left them.
            pNext = ButtonAfterTheRows();
        GotoDlgCtrl(pNext);
    }
}

CWnd* CGenericDialog::ButtonAfterTheRows() const
{
    // ActivePageFrom wraps round, so a result that is not greater means that no active page
    // follows. With pages 0 to 2 active, page 2 yields 0 and the arrow is passed over, while page
    // 1 yields 2 and the arrow is taken. Then comes the last extra button in use, and OK if there
    // is none.
    if (ActivePageFrom(m_nPage, 1) > m_nPage)
        return GetDlgItem(kNextPageButton);
    for (std::size_t i = m_Buttons.size(); i-- > 0;)
        if (m_Buttons[i].nId)
            return GetDlgItem(kFirstExtraButton + static_cast<int>(i));
    return GetDlgItem(IDOK);
}

void CGenericDialog::MoveBottomControls()
{
    CWnd* pInfo = GetDlgItem(kInfoLine);
    if (!pInfo)
        return;
    CRect client, info;
    GetClientRect(&client);
    pInfo->GetWindowRect(&info);
    ScreenToClient(&info);
    // One shift is worked out from the info line and given to all the bottom controls, so their
    // arrangement among themselves stays as in the template.
    const int nShift = BottomControlShift(client.Height(), info.top, info.Height());
    m_BottomControls.clear();
    for (int nId : kBottomControls)
        if (CWnd* pControl = GetDlgItem(nId))
        {
            CRect rect;
            pControl->GetWindowRect(&rect);
            ScreenToClient(&rect);
            rect.OffsetRect(0, nShift);
            pControl->MoveWindow(&rect, FALSE);
            // The place is kept in client coordinates together with the client height it belongs
            // to; OnSize reckons from this pair. Until it is filled, OnSize has no controls to
            // move.
            m_BottomControls.push_back({nId, rect});
        }
    m_nBottomHeight = client.Height();
}

// The places kept from the template's layout follow the new bottom: the controls' places on the
// screen are not read while the dialog moves, as they lag behind it.
void CGenericDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // A size of nothing is no size: the window layer tells a parent so that a child was shown.
    if (nType == SIZE_MINIMIZED || (cx == 0 && cy == 0))
        return;
    for (const auto& [nId, rect] : m_BottomControls)
        if (CWnd* pControl = GetDlgItem(nId))
        {
            // Reckoned from the kept place and not from the last one, so repeated sizing adds up
            // no error. With places kept at height 400, a height of 450 puts a control 50 lower
            // and a later 400 puts it back exactly.
            CRect place = rect;
            place.OffsetRect(0, cy - m_nBottomHeight);
            pControl->MoveWindow(&place, FALSE);
        }
}

void CGenericDialog::MeasureLayout()
{
    CRect client;
    GetClientRect(&client);
    // The rows are measured in the font their controls show, the template's: four dialog units
    // across and eight down are its average character's width and height.
    CRect units(0, 0, 4, 8);
    MapDialogRect(&units);
    SFontMeasures measures;
    measures.cw = units.Width();
    measures.th = units.Height();
    CClientDC dc(this);
    // The wide character's measure is at least the average width, even if the device context
    // reports less for "W".
    measures.mcw = std::max(measures.cw, static_cast<int>(dc.GetTextExtent("W").cx));
    measures.W = client.Width();
    m_Layout = SRowLayout::From(measures);
    // The first row starts below the page caption; without a caption control the top given by
    // SRowLayout::From stays.
    if (CWnd* pTitle = GetDlgItem(kPageCaption))
    {
        CRect title;
        pTitle->GetWindowRect(&title);
        ScreenToClient(&title);
        m_Layout.top = title.bottom + m_Layout.B2;
    }
}

CString CGenericDialog::LanguageText(UINT nId, const char* placeholder) const
{
    // Id 0 stands for "no text" and gives the placeholder.
    return nId ? LoadLanguageString(nId) : CString(placeholder);
}

void CGenericDialog::BuildPages()
{
    // Makes the rows of all pages at once; ShowPage later only shows and hides them. For each
    // value it finds a record, from the table or made up, then the texts, then the list entries,
    // and creates the controls last. Needs m_pMapper to be set and m_Layout to be measured.
    CDialogMapper5& mapper = *m_pMapper;
    const CDialogFrame& frame = CDialogFrame::Get();
    EDataTab* pTable = frame.GetDataTab();
    for (int p = 0; p <= mapper.GetLastPage(); ++p)
    {
        const CDialogPage* pPage = mapper.GetPage(p);
        for (int i = 0; pPage && i <= pPage->LastIndex(); ++i)
        {
            const UINT nValueId = pPage->GetId(i);
            CBasisWert* pValue = pPage->GetValue(i);
            if (!pValue)
                continue;
            // The flag starts clean, so that what is marked as changed later stems from this
            // dialog.
            pValue->m_Changed = false;
            // The key joins page and value id, so a value placed on two pages has an item of its
            // own on each.
            const UINT nItemKey = ItemKey(p, nValueId);
            const bool bLink = mapper.GetTargetPage(nValueId, p) != 0;
            ItemTabEntry* pItem = mapper.GetItem(nItemKey);
            // The texts and help topic of the input's own item number, or of its value id.
            const UINT nRecordId = pItem && pItem->m_nItemNumber ? pItem->m_nItemNumber : nValueId;
            EDataRecord record;
            CString longText, shortText;
            // A value whose record the table lacks (the program's table grows with the
            // subsystems that describe their items) gets the row of its class.
            if (pTable && pTable->Read(nRecordId, record) && record.dwItemId == nRecordId)
            {
                longText = LanguageText(record.dwLongTextId, CEingabeFeld::kNoLongText);
                shortText = LanguageText(record.dwShortTextId, CEingabeFeld::kNoShortText);
            }
            else
            {
                // The kind follows the value's class first; an integer whose item is a switch
                // becomes a check box, and one whose item brings choices becomes a list. If an
                // item has both, the switch wins.
                record = StandInRecord(nValueId, *pValue, bLink);
                if (pItem && pItem->m_bSchalter && pValue->IsInt())
                    record.dwKind = kItemCheck;
                else if (pItem && !pItem->m_Auswahl.empty() && pValue->IsInt())
                    record.dwKind = kItemList;
                record.dwInputId = nRecordId;
                // Without a text for the input the row is labelled with its number: value id 40012
                // shows "40012".
                longText = frame.GetInputText(nValueId);
                if (longText.IsEmpty())
                    longText.Format("%u", nValueId);
            }
            if (pItem && pItem->m_nLabelTextId)
                longText = LoadLanguageString(pItem->m_nLabelTextId);
            if (pItem && pItem->m_nKurzTextId)
                shortText = LoadLanguageString(pItem->m_nKurzTextId);
            auto pFeld = std::make_unique<CEingabeFeld>(nValueId, pValue, this, record);
            pFeld->ApplyDefault();
            std::vector<SListChoice> entries;
            // The entries come from the first source that applies: the choices of the mapper's
            // item, for a plain list only; then the value's own entries if it is a Listptr; then
            // the list the record describes. Other kinds pass an empty vector.
            if (pFeld->GetKind() == kItemList && pItem && !pItem->m_Auswahl.empty())
                for (const SAuswahlEintrag& eintrag : pItem->m_Auswahl)
                    entries.push_back({LoadLanguageString(eintrag.nTextId), eintrag.nWert});
            else if (pFeld->GetKind() == kItemList || pFeld->GetKind() == kItemMultiList)
                entries = pValue->IsListptr() ? EntriesOfListptr(*static_cast<const Listptr*>(pValue))
                                              : ListEntriesOf(record, [](UINT nId) { return LoadLanguageString(nId); });
            // A group member that is set and not entered counts as computed. The mode is chosen
            // before Create, but the row can be disabled only after it, when its windows exist.
            if (mapper.GetGroupKeyOf(nItemKey) != 0 && pValue->m_Status == CBasisWert::kSet)
                pFeld->SetMode(CEingabe::kModeComputed);
            // The row number is the value's index on the page, so a value without a row leaves its
            // place free. The unfinished field is destroyed on the way out, before anything points
            // to it.
            if (!pFeld->Create(this, *this, m_Layout, i, longText, shortText, entries))
                continue;
            if (pFeld->GetMode() == CEingabe::kModeComputed)
                pFeld->Disable();
            CWnd* pControl = pFeld->GetEditWindow();
            // The mapper and m_Controls keep plain pointers to the field. They stay valid when the
            // unique_ptr moves into m_Felder, as the object itself does not move, and they hold as
            // long as m_Felder is not cleared.
            mapper.BindControl(nItemKey, pControl ? pControl->m_hWnd : nullptr, pFeld.get());
            if (pItem)
                m_Controls.Add({nValueId, pItem->m_nValueIndex, p, nValueId, pFeld.get()});
            m_Felder.push_back(std::move(pFeld));
        }
    }
}

void CGenericDialog::WriteUndoFile()
{
    const CDialogMapper5* pMapper = m_pMapper;
    CValueMap* pMap = pMapper ? pMapper->GetValueMap() : nullptr;
    if (!pMap)
        return;
    // One file per dialog and process: running copies of the program never share it.
    m_strUndoFile = AfxCreateTempFile("SAVEBUF");
    // Save is not tried without a file name. A failure is reported and the dialog opens all the
    // same.
    if (m_strUndoFile.IsEmpty() || !pMap->Save(m_strUndoFile))
        CDialogUmgebung::Get().ShowWarning(LoadLanguageString(IDS_UNDO_NOT_SAVED),
                                           LoadLanguageString(IDS_ERROR));
}

BOOL CGenericDialog::RestoreUndoState()
{
    const CDialogMapper5* pMapper = m_pMapper;
    CValueMap* pMap = pMapper ? pMapper->GetValueMap() : nullptr;
    if (!pMap)
        return FALSE;
    // The file is loaded into the same value map the rows work on, so the controls only need to
    // show their values again. Without a value map nothing is restored and no warning appears.
    if (m_strUndoFile.IsEmpty() || !pMap->Load(m_strUndoFile))
    {
        CDialogUmgebung::Get().ShowWarning(LoadLanguageString(IDS_UNDO_NOT_RESTORED),
                                           LoadLanguageString(IDS_ERROR));
        return FALSE;
    }
    UpdateControls();
    return TRUE;
}

int CGenericDialog::ActivePageFrom(int nPage, int nStep) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    const int nCount = pMapper ? pMapper->GetLastPage() + 1 : 0;
    // Tries each other page once, in the direction of nStep. The double remainder keeps the index
    // positive: with 4 pages, page 0 and step -1, the first try is -1 % 4 = -1, plus 4 gives 3;
    // the next is page 2. With one page or none the loop does not run, so there is no division by
    // zero, and nPage itself is the answer.
    for (int i = 1; i < nCount; ++i)
    {
        const int p = ((nPage + i * nStep) % nCount + nCount) % nCount;
        if (const CDialogPage* pPage = pMapper->GetPage(p); pPage && pPage->IsEnabled())
            return p;
    }
    return nPage;
}

CEingabeFeld* CGenericDialog::GetFeld(UINT nValueId) const
{
    // Looks the id up for the page now shown, so the answer can change with m_nPage. The cast
    // holds because BuildPages enters nothing but CEingabeFeld objects into m_Controls. Null when
    // there is no such row; callers test for it.
    return static_cast<CEingabeFeld*>(m_Controls.GetEingabeOfValue(nValueId, m_nPage));
}

void CGenericDialog::ShowPage(int nPage, bool bSubPage)
{
    const CDialogMapper5* pMapper = m_pMapper;
    const CDialogPage* pPage = pMapper ? pMapper->GetPage(nPage) : nullptr;
    if (!pPage)
    {
        // For a page that does not exist only the caption changes; m_nPage and the visible rows
        // stay as they were.
        SetDlgItemText(kPageCaption, "GetPage()-Error:GENDLG:731");
        return;
    }
    for (const auto& pFeld : m_Felder)
        pFeld->Show(SW_HIDE);
    // Has to come before the loop, because GetFeld searches on m_nPage; with the old number it
    // would look for the rows of the page being left.
    m_nPage = nPage;
    CWnd* pFocus = nullptr;
    for (int i = 0; i <= pPage->LastIndex(); ++i)
        if (CEingabeFeld* pFeld = GetFeld(pPage->GetId(i)))
        {
            pFeld->Show(SW_SHOW);
            CWnd* pControl = pFeld->GetEditWindow();
            if (!pFocus && pControl && pControl->IsWindowEnabled())
                pFocus = pControl;
        }
    SetDlgItemText(kPageCaption, LoadLanguageString(pPage->GetTitleId()));
    // Apply and Reset belong to sub pages, the arrows to main pages, and the arrows appear only if
    // there is more than one page. A sub page is left by Apply or Reset, not by turning.
    for (int nButton : {kApplyButton, kResetButton})
        if (CWnd* pButton = GetDlgItem(nButton))
        {
            pButton->EnableWindow(bSubPage);
            pButton->ShowWindow(bSubPage ? SW_SHOW : SW_HIDE);
        }
    const bool bArrows = !bSubPage && pMapper->GetLastPage() > 0;
    for (int nArrow : {kNextPageButton, kPrevPageButton})
        if (CWnd* pArrow = GetDlgItem(nArrow))
            pArrow->ShowWindow(bArrows ? SW_SHOW : SW_HIDE);
    if (!bSubPage && m_hReturnFocus)
    {
        // Back from a sub page: the control that opened it takes the focus again.
        if (CWnd* pReturn = CWnd::FromHandle(m_hReturnFocus); pReturn && pReturn->IsWindowEnabled())
            pFocus = pReturn;
        m_hReturnFocus = nullptr;
    }
    // Comes last: setting the focus sends its notification at once, and OnSetFocus then works with
    // m_nPage, the info line and the markers of the finished page.
    if (pFocus)
        pFocus->SetFocus();
}

bool CGenericDialog::GiltFeld(const CEingabeFeld& feld) const
{
    // A value id can have a row on more than one page, and the rows not shown may hold an older
    // text. If the lookup finds one row, that one counts and its doubles do not: with the same
    // value on pages 0 and 2 and page 2's row found, page 0's row is kept from writing over it. If
    // nothing is found, the row counts.
    const CEingabeFeld* pGezeigt = GetFeld(feld.GetValueId());
    return !pGezeigt || pGezeigt == &feld;
}

void CGenericDialog::LeavePage()
{
    // Goes through the rows of all pages, not just the one being left, before the owner is told to
    // apply, so the owner reads current values.
    for (const auto& pFeld : m_Felder)
        if (GiltFeld(*pFeld))
            pFeld->WriteToValue();
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->OnPageApply(m_nPage, 1);
}

void CGenericDialog::WechsleSeite(int nPage, bool bSubPage)
{
    // The owner hears of the change twice: with 0 and the old page before it, with 1 and the new
    // page after it. The second call passes m_nPage and not nPage, as ShowPage keeps the old page
    // when the wanted one does not exist.
    const int nVerlassen = m_nPage;
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->OnSeitenwechsel(nVerlassen, 0);
    ShowPage(nPage, bSubPage);
    if (CDialogTarget* pOwner = m_pOwner)
    {
        pOwner->OnSeitenwechsel(m_nPage, 1);
        // What the owner set on entering shows.
        UpdateComputedControls();
    }
}

void CGenericDialog::TurnPage(int nStep)
{
    // The target is chosen before LeavePage, so what the owner does while applying no longer
    // alters it. If no other page is active, the target is the current page, which is then left
    // and entered again.
    const int nPage = ActivePageFrom(m_nPage, nStep);
    LeavePage();
    WechsleSeite(nPage, false);
    // The owner hears of the turn once it is made, and may show another page.
    if (CDialogTarget* pOwner = m_pOwner)
    {
        if (nStep > 0)
            pOwner->OnNextPage();
        else
            pOwner->OnPrevPage();
    }
}

void CGenericDialog::OnNextPage()
{
    TurnPage(1);
}

void CGenericDialog::OnPrevPage()
{
    TurnPage(-1);
}

const GroupTabEntry* CGenericDialog::GroupOf(UINT nValueId) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->GetGroup(pMapper->GetGroupOfValue(nValueId, m_nPage)) : nullptr;
}

int CGenericDialog::OnSetFocus(UINT nId)
{
    // The outside callback hears first. The info line then shows the record's info text, failing
    // that its long text, failing that the row's label.
    if (m_pCallback)
        m_pCallback->OnSetFocus(nId);
    if (const CEingabeFeld* pFeld = GetFeld(nId))
    {
        const EDataRecord& record = pFeld->GetRecord();
        const UINT nInfo = record.dwInfoTextId ? record.dwInfoTextId : record.dwLongTextId;
        SetDlgItemText(kInfoLine, nInfo ? LoadLanguageString(nInfo) : pFeld->GetLongText());
        if (CDialogPage* pPage = m_pMapper ? m_pMapper->GetPage(m_nPage) : nullptr)
        {
            pPage->CheckMarker(pPage->IndexOfId(nId));
            // All markers are repainted, since the one checked before has to lose its pressed look
            // as well.
            for (const auto& pRow : m_Felder)
                if (CWnd* pMarker = pRow->GetMarkerButton())
                    pMarker->Invalidate();
        }
    }
    return 1;
}

BOOL CGenericDialog::PreTranslateMessage(MSG* pMsg)
{
    // F1 is caught here, ahead of the normal key handling, and TRUE ends the message. All other
    // messages go the usual way.
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_F1)
        return CDialog::PreTranslateMessage(pMsg);
    CDialogFrame::Get().ShowHelp(ContextHelpId(FocusedControl()));
    return TRUE;
}

int CGenericDialog::OnInvalidInput(UINT nId)
{
    return m_pCallback ? m_pCallback->OnInvalidInput(nId) : 0;
}

int CGenericDialog::OnChange(UINT nId)
{
    // Handles one finished entry. The value is written, tested on its hard limits, then on its
    // soft ones, then offered to its owner; only after that is it kept as valid and its group
    // brought up to date. 0 means refused, 1 accepted or let pass.
    CEingabeFeld* pFeld = GetFeld(nId);
    // A change that arrives while another is handled is let pass.
    if (m_nChangeDepth > 0 || !pFeld)
        return 1;
    CChangeScope scope(m_nChangeDepth);
    // Must precede the test, which looks at the value and not at the control's text.
    pFeld->WriteToValue();
    // The earlier state is put back rather than kStateIdle, so a change that arrives while the
    // dialog is inactive does not make it look active.
    const int nState = m_nState;
    m_nState = kStateChecking;
    const bool bOutside = pFeld->TestHardLimits() == CEingabeFeld::kHardLimitFailed;
    m_nState = nState;
    if (bOutside)
    {
        RefuseEntry(*pFeld);
        return 0;
    }
    // A good entry lifts the refusal of its own row only; one noted for another row still stops OK
    // there.
    if (m_nRefusedId == nId)
        m_nRefusedId = 0;
    // Soft limits do not refuse: the user gets the settings dialog, and the entry goes on whatever
    // that dialog returns.
    if (pFeld->FailsSoftLimits())
        CDlgSoftCode(*pFeld, this).DoModal();
    // The value's own owner is asked if there is one, otherwise the callback given to the
    // constructor.
    CBasisWert* pValue = pFeld->GetWert();
    CDialogTarget* pOwner = pValue ? static_cast<CDialogTarget*>(pValue->m_Owner) : nullptr;
    CEditCallback* pCallback = pOwner ? static_cast<CEditCallback*>(pOwner) : m_pCallback;
    const GroupTabEntry* pGroup = GroupOf(nId);
    const CDialogMapper5& mapper = *m_pMapper;
    // The members that were given while the group was complete, in group order.
    std::vector<bool> wasGiven;
    bool bRefresh = false;
    // Recorded before the owner is asked, because its answer may change the members' states. A
    // member without a key is entered as false, so that position i here stays position i in
    // m_Members.
    if (pGroup && pGroup->CheckGroup(mapper, nullptr, bRefresh))
        for (UINT nKey : pGroup->m_Members)
        {
            const CBasisWert* pMember = nKey ? mapper.GetWert(nKey) : nullptr;
            wasGiven.push_back(pMember && pMember->m_Status == CBasisWert::kEntered);
        }
    if (bRefresh)
        UpdateControls();
    const int nAnswer = pCallback ? pCallback->OnChange(nId) : 1;
    if (nAnswer == 0)
        return 0;
    // Only an entry the owner accepted becomes the one RestoreValid returns to.
    pFeld->KeepValid();
    if (pGroup && pCallback->OnNotify(CDialogTarget::kNotifyGroupMemberSelect, static_cast<int>(pGroup->m_nKey),
                                      static_cast<int>(nId)))
    {
        bool bChanged = false;
        if (!pGroup->CheckGroup(mapper, pValue, bChanged))
            DisableComputedMembers(*pGroup, pValue);
        else if (pCallback->OnNotify(CDialogTarget::kNotifyGroupSwitch, static_cast<int>(pGroup->m_nKey),
                                     static_cast<int>(nId)))
            for (std::size_t i = 0; i < pGroup->m_Members.size(); ++i)
            {
                const UINT nKey = pGroup->m_Members[i];
                CBasisWert* pMember = nKey ? mapper.GetWert(nKey) : nullptr;
                CEingabe* pItem = nKey ? mapper.GetEingabe(nKey) : nullptr;
                if (!pMember || !pItem || pMember->m_Status == CBasisWert::kEntered)
                    continue;
                // Members entered before the change are marked as entered again, the rest are
                // locked. Say wasGiven is {true, false, true} and the owner has left members 0 and
                // 1 as not entered: member 0 becomes entered and enabled, member 1 is disabled,
                // and member 2, still entered, was passed over above.
                if (i < wasGiven.size() && wasGiven[i])
                {
                    pMember->m_Status = CBasisWert::kEntered;
                    pMember->m_Changed = true;
                    pItem->Enable();
                }
                else
                    pItem->Disable();
            }
        if (bChanged)
            UpdateControls();
    }
    // Left out in any other state, for example while RestoreActivationFocus gives the focus back
    // after a click.
    if (m_nState == kStateIdle)
    {
        UpdateComputedControls();
        if (pGroup)
            DisableComputedMembers(*pGroup, pValue);
    }
    return 1;
}

void CGenericDialog::RefuseEntry(CEingabeFeld& feld)
{
    // The value goes back to the last one that kept its limits: nothing outside them ever reaches
    // the model, and the user reads why.
    feld.RestoreValid();
    // Remembered because the value itself is good again after RestoreValid; without the id, OnOK
    // could not tell that an entry was turned down.
    m_nRefusedId = feld.GetValueId();
    CString text;
    // The text must hold two floating-point placeholders, lower limit first.
    text.Format(LoadLanguageString(IDS_DECIMAL_RANGE), feld.GetRecord().hard.dMin, feld.GetRecord().hard.dMax);
    SetDlgItemText(kInfoLine, text);
    // Posted and not sent, so the dialog comes to the foreground after the focus change now in
    // progress has ended.
    PostMessage(kActivateMessage);
}

void CGenericDialog::DisableComputedMembers(const GroupTabEntry& group, const CBasisWert* pChanged)
{
    const CDialogMapper5& mapper = *m_pMapper;
    bool bRefresh = false;
    // An incomplete group has nothing computed, so its rows stay open. This method only locks;
    // enabling is left to OnChange and to the group's Toggle.
    if (!group.CheckGroup(mapper, pChanged, bRefresh))
        return;
    for (UINT nKey : group.m_Members)
    {
        const CBasisWert* pMember = nKey ? mapper.GetWert(nKey) : nullptr;
        CEingabe* pItem = nKey ? mapper.GetEingabe(nKey) : nullptr;
        if (pMember && pItem && pMember->m_Status == CBasisWert::kSet)
            pItem->Disable();
    }
}

void CGenericDialog::UpdateControls()
{
    // Replaces what every control shows, so text not yet written to its value is lost; callers
    // that need it write first. The loaded value also becomes the one a refused entry falls back
    // to.
    for (const auto& pFeld : m_Felder)
    {
        pFeld->Load();
        pFeld->KeepValid();
        if (CWnd* pMarker = pFeld->GetMarkerButton())
            pMarker->Invalidate();
    }
}

void CGenericDialog::UpdateComputedControls()
{
    // Only rows whose value is set are reloaded; entered rows keep the text the user typed. The
    // markers are repainted for all rows, as a state may have changed without its number changing.
    for (const auto& pFeld : m_Felder)
        if (const CBasisWert* pValue = pFeld->GetWert(); pValue && pValue->m_Status == CBasisWert::kSet)
        {
            pFeld->Load();
            pFeld->KeepValid();
        }
    for (const auto& pFeld : m_Felder)
        if (CWnd* pMarker = pFeld->GetMarkerButton())
            pMarker->Invalidate();
}

void CGenericDialog::PaintMarker(UINT nValueId, const DRAWITEMSTRUCT& drawItem)
{
    CDC* pDC = CDC::FromHandle(drawItem.hDC);
    const CEingabeFeld* pFeld = GetFeld(nValueId);
    const CDialogMapper5* pMapper = m_pMapper;
    if (!pDC || !pFeld || !pMapper)
        return;
    const CRect button(drawItem.rcItem);
    // The whole marker is cleared first, since the state picture may be smaller than the button
    // and the group picture may be absent.
    pDC->FillSolidRect(&button, GetSysColor(COLOR_BTNFACE));
    BOOL bLast = FALSE;
    const EMarkerPosition position = MarkerPosition(pMapper->GetGroupPosition(nValueId, m_nPage, &bLast), bLast != FALSE);
    const CBasisWert* pValue = pFeld->GetWert();
    const char cState = MarkerState(pFeld->GetKind() == kItemCheck || pFeld->GetKind() == kItemList,
                                    pValue ? pValue->m_Status : CBasisWert::kUnset);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    // A picture that is missing is told once and the marker drawn without it; painting never
    // stops for a box.
    auto draw = [&](const CString& name, auto&& blit)
    {
        // Loads the picture, lets the given function copy it and reports whether that worked. The
        // old bitmap is selected back before picture is destroyed, because a bitmap still selected
        // in a device context cannot be deleted.
        CBitmap picture;
        const UINT nId = MarkerBitmapId(name);
        BITMAP size{};
        if (nId && picture.LoadBitmap(nId) && picture.GetBitmap(&size))
        {
            CBitmap* pOld = memory.SelectObject(&picture);
            const bool bDrawn = blit(CSize(size.bmWidth, size.bmHeight));
            memory.SelectObject(pOld);
            if (bDrawn)
                return true;
        }
        // Painting repeats often, so each name is reported once and remembered.
        if (std::find(m_MissingPictures.begin(), m_MissingPictures.end(), name) == m_MissingPictures.end())
        {
            m_MissingPictures.push_back(name);
            std::fprintf(stderr, "Marker picture %s cannot be drawn\n", static_cast<LPCTSTR>(name));
        }
        return false;
    };
    // The group picture goes first and the state picture on top of it. A row outside a group has
    // no group picture, and a failure here has no substitute.
    if (position != EMarkerPosition::None)
        draw(MarkerGroupPicture(m_cBitmapSet, position),
             [&](CSize)
             {
                 return pDC->StretchBlt(button.left, button.top, button.Width(), button.Height(), &memory, 0, 0,
                                        kGroupPictureWidth, kGroupPictureHeight, SRCCOPY) != FALSE;
             });
    const CPoint origin = MarkerStateOrigin(m_cBitmapSet, button.Size());
    // Copied without scaling: a picture 16 wide fills 16 of a button 20 wide, and is cut to 12 on
    // a button 12 wide.
    if (!draw(MarkerStatePicture(m_cBitmapSet, cState),
              [&](CSize picture)
              {
                  // The picture's own size at most: nothing beyond it is copied.
                  return pDC->BitBlt(button.left + origin.x, button.top + origin.y,
                                     std::min(button.Width(), static_cast<int>(picture.cx)),
                                     std::min(button.Height(), static_cast<int>(picture.cy)), &memory, 0, 0,
                                     SRCCOPY) != FALSE;
              }))
    {
        // Stands in for the picture with the state's letter near the middle: on a button of 20 by
        // 20 it starts 7 from the left and 4 from the top.
        const char text[] = {cState, '\0'};
        pDC->SetBkColor(GetSysColor(COLOR_BTNFACE));
        pDC->TextOut(button.left + button.Width() / 2 - 3, button.top + button.Height() / 2 - 6, text, 1);
    }
    // A checked marker (its row has or last had the focus) looks pressed in.
    const CDialogPage* pPage = pMapper->GetPage(m_nPage);
    if (pPage && pPage->IsMarkerChecked(pPage->IndexOfId(nValueId)))
    {
        // Two nested frames, dark at the top left and light at the bottom right, the inner one
        // drawn one pixel further in.
        CRect edge = button;
        pDC->Draw3dRect(&edge, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        edge.DeflateRect(1, 1);
        pDC->Draw3dRect(&edge, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE));
    }
}

void CGenericDialog::OnRowButton(UINT nId)
{
    // A check box and a path's button both report under the value id, so the kind of the row
    // decides what the click means.
    CEingabeFeld* pFeld = GetFeld(nId);
    if (pFeld && pFeld->GetKind() == kItemCheck)
        pFeld->OnClicked();
    else if (pFeld && pFeld->GetKind() == kItemPath)
        pFeld->OnFindPath(this);
}

void CGenericDialog::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    // A trackbar reports through the same message as a scroll bar and is passed as pScrollBar;
    // only its control id is used. Null means the window's own scroll bar, which belongs to no
    // row.
    if (!pScrollBar)
        return;
    if (CEingabeFeld* pFeld = GetFeld(static_cast<UINT>(pScrollBar->GetDlgCtrlID()));
        pFeld && pFeld->GetKind() == kItemSlider)
        pFeld->OnSliderScroll(nSBCode);
}

void CGenericDialog::OnGroupButton(UINT nId)
{
    CDialogMapper5* pMapper = m_pMapper;
    if (!pMapper)
        return;
    const UINT nValueId = ValueIdOfGroupButton(nId);
    const GroupTabEntry* pGroup = GroupOf(nValueId);
    CEingabeFeld* pFeld = GetFeld(nValueId);
    if (!pGroup || !pFeld)
        return;
    // The typed text goes into the value before Toggle changes the states, so the group works on
    // what the user sees. Whether the row may take the focus is asked afterwards, as Toggle can
    // lock it.
    pFeld->WriteToValue();
    pGroup->Toggle(*pMapper, pFeld, pMapper->GetWert(nValueId, m_nPage));
    if (pFeld->IsControlEnabled())
        if (CWnd* pControl = pFeld->GetEditWindow())
            pControl->SetFocus();
    for (const auto& pRow : m_Felder)
        if (CWnd* pMarker = pRow->GetMarkerButton())
            pMarker->Invalidate();
}

void CGenericDialog::OnLinkButton(UINT nId)
{
    const CDialogMapper5* pMapper = m_pMapper;
    const UINT nTarget = pMapper ? pMapper->GetTargetPage(ValueIdOfLinkButton(nId), m_nPage) : 0;
    // A link without a target page is the owner's affair: OnPageApply gets the button's id in
    // place of a page number, with 0, and all rows are reloaded because the owner may have changed
    // values.
    if (!nTarget)
    {
        if (CDialogTarget* pOwner = m_pOwner)
            pOwner->OnPageApply(static_cast<int>(nId), 0);
        UpdateControls();
        return;
    }
    LeavePage();
    // The page and the control to come back to are noted before the change, while GetFeld still
    // searches on the page with the link. ShowPage uses the control's handle once, on return to a
    // main page.
    m_nReturnPage = m_nPage;
    if (CEingabeFeld* pFeld = GetFeld(ValueIdOfLinkButton(nId)))
        if (CWnd* pControl = pFeld->GetEditWindow())
            m_hReturnFocus = pControl->m_hWnd;
    WechsleSeite(PageOfKey(nTarget), true);
}

UINT CGenericDialog::ContextHelpId(const CWnd* pControl) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    const CDialogPage* pPage = pMapper ? pMapper->GetPage(m_nPage) : nullptr;
    // The answer goes from the particular to the general. No control gives id 0, which fits none
    // of the cases and ends at the page's help topic, or at the dialog's title id if the page has
    // none.
    const int nId = pControl ? pControl->GetDlgCtrlID() : 0;
    if (nId == IDOK || nId == IDCANCEL || nId == kNextPageButton || nId == kPrevPageButton)
        return pPage ? pPage->GetTemplateId() : IDD_STANDARD_PAGE;
    // The command id is moved up by 0x10000: command 100 has topic 65636.
    if (nId >= kFirstExtraButton && nId < kFirstExtraButton + static_cast<int>(m_Buttons.size()))
        return m_Buttons[static_cast<std::size_t>(nId - kFirstExtraButton)].nId + kExtraButtonHelpBase;
    if (nId >= static_cast<int>(kFirstValueId) && nId <= static_cast<int>(kLastValueId))
    {
        // A row's topic is the one named by its item, else the input id of its record, else the
        // value id.
        if (const ItemTabEntry* pItem =
                pMapper ? pMapper->GetItem(ItemKey(m_nPage, static_cast<UINT>(nId))) : nullptr;
            pItem && pItem->m_nHilfeId)
            return pItem->m_nHilfeId;
        const CEingabeFeld* pFeld = GetFeld(static_cast<UINT>(nId));
        return pFeld && pFeld->GetRecord().dwInputId ? pFeld->GetRecord().dwInputId : static_cast<UINT>(nId);
    }
    if (pPage && pPage->GetHelpId())
        return pPage->GetHelpId();
    return pMapper ? pMapper->GetTitleId() : 0;
}

void CGenericDialog::OnHelpButton()
{
    // Any control but those with topics of their own stands for the page.
    CDialogFrame::Get().ShowHelp(ContextHelpId(GetDlgItem(kPageCaption)));
}

void CGenericDialog::OnApply()
{
    // The owner is told to apply with 1; Reset sends 0 for the same page. Neither handler writes
    // the rows first, so the owner works with what the values hold at that moment. Both then go
    // back to the page OnLinkButton noted.
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->OnPageApply(m_nPage, 1);
    UpdateComputedControls();
    WechsleSeite(m_nReturnPage, false);
}

void CGenericDialog::OnReset()
{
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->OnPageApply(m_nPage, 0);
    WechsleSeite(m_nReturnPage, false);
}

void CGenericDialog::OnExtraButton(UINT nId)
{
    // The message map lets through four ids, so the index runs from 0 to 3 and m_Buttons needs an
    // entry for each. Command 0 marks a button not in use.
    const UINT nCommand = m_Buttons[nId - kFirstExtraButton].nId;
    const CDialogMapper5* pMapper = m_pMapper;
    CValueMap* pMap = pMapper ? pMapper->GetValueMap() : nullptr;
    if (!nCommand)
        return;
    // The value map is asked first. If it carries out the command, it may have put other value
    // objects in place, so the rows are bound again before they are reloaded; the other way round
    // they would show the old objects.
    if (pMap && pMap->CheckCommand(nCommand))
    {
        BindeWerteDerKarte();
        UpdateControls();
        return;
    }
    // Posted, so the command runs after this click is done. The dialog's window handle goes along
    // as lParam.
    if (CWnd* pTarget = m_pCommandTarget ? m_pCommandTarget : AfxGetMainWnd())
        pTarget->PostMessage(WM_COMMAND, nCommand, reinterpret_cast<LPARAM>(m_hWnd));
}

void CGenericDialog::BindeWerteDerKarte()
{
    const CDialogMapper5* pMapper = m_pMapper;
    const CValueMap* pMap = pMapper ? pMapper->GetValueMap() : nullptr;
    if (!pMap)
        return;
    // Row and value are matched by the value's index in the map. An index outside the map is
    // skipped, and a value of another class is refused by BindeWert, so such a row keeps the value
    // it has.
    for (const CDialogMapper2::SControl& control : m_Controls.GetControls())
        if (auto* pFeld = static_cast<CEingabeFeld*>(control.pEingabe);
            pFeld && control.nValueIndex >= 0 && control.nValueIndex < pMap->GetCount())
            pFeld->BindeWert(pMap->GetValue(control.nValueIndex));
}

CDialogMapper5* CGenericDialog::GetMapper() const
{
    return m_pMapper;
}

void CGenericDialog::SetCaption(const CString& caption)
{
    SetWindowText(caption);
}

void CGenericDialog::SetButtons(const ExtraButtons& buttons, CWnd* pCommandTarget)
{
    m_Buttons = buttons;
    // Null leaves the earlier target in force. If none was ever set, OnExtraButton turns to the
    // main window.
    if (pCommandTarget)
        m_pCommandTarget = pCommandTarget;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (CWnd* pButton = GetDlgItem(kFirstExtraButton + static_cast<int>(i)))
        {
            const bool bShown = buttons[i].nId != 0;
            pButton->EnableWindow(bShown);
            pButton->ShowWindow(bShown ? SW_SHOW : SW_HIDE);
            if (bShown)
                pButton->SetWindowText(buttons[i].text);
        }
}

LRESULT CGenericDialog::OnActivateMessage(WPARAM, LPARAM)
{
    SetForegroundWindow();
    return 0;
}

void CGenericDialog::OnOK()
{
    // Return in a control moves on; only a press on OK itself ends the dialog.
    if (CWnd* pFocus = FocusedControl(); pFocus && pFocus != GetDlgItem(IDOK))
    {
        OnReturnIn(pFocus);
        return;
    }
    CDialogMapper5* pMapper = m_pMapper;
    if (m_nState == kStateInactive)
    {
        // The row that had the focus takes what it shows, as if the focus had gone to OK.
        m_nState = kStateIdle;
        // Sent and not posted, so the row has dealt with its entry before the tests below look at
        // the values.
        if (m_Activation.pFeld)
            if (CWnd* pControl = m_Activation.pFeld->GetEditWindow())
                pControl->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd));
        m_Activation = {};
    }
    // Also stops a second OK that arrives while the first is still in EndData, or while a range is
    // being checked.
    if (!pMapper || m_nState != kStateIdle)
        return;
    // A field whose text is no number keeps the dialog open at it, as in the hand-made dialogs.
    if (!CheckNumberFieldsOf(*this))
        return;
    DropPendingInput();
    // An entry outside its hard limits is never taken: the dialog shows the row and stays, also
    // when the entry was refused as the focus left it for OK.
    for (const auto& pFeld : m_Felder)
    {
        if (!GiltFeld(*pFeld))
            continue;
        // Written again for every row that counts, since a value may differ from its control if no
        // change was reported.
        pFeld->WriteToValue();
        const bool bOutside = pFeld->TestHardLimits() == CEingabeFeld::kHardLimitFailed;
        // Two reasons to stop: the value is outside now, or it was refused just before. With
        // limits 0 to 10, a last valid 5 and 20 typed, leaving the field sets the value back to 5,
        // so the test passes and only m_nRefusedId shows the refusal. It is cleared below, so the
        // next OK accepts the 5.
        if (!bOutside && pFeld->GetValueId() != m_nRefusedId)
            continue;
        const int nPage = m_Controls.GetPageOfControl(pFeld->GetValueId());
        if (nPage >= 0 && nPage != m_nPage)
            ShowPage(nPage);
        if (bOutside)
            RefuseEntry(*pFeld);
        m_nRefusedId = 0;
        if (CWnd* pControl = pFeld->GetEditWindow())
            GotoDlgCtrl(pControl);
        return;
    }
    m_nState = kStateOk;
    // The last entries are saved before the owner decides, so they stay saved even if it refuses
    // the OK.
    for (int i = 0; i < pMapper->GetItemCount(); ++i)
    {
        const ItemTabEntry* pItem = pMapper->GetItemAt(i);
        pItem->SaveLastEntry(pMapper->GetWert(pItem->m_nItemKey));
    }
    CValueMap* pMap = pMapper->GetValueMap();
    ShowWindow(SW_HIDE);
    // 0 means success, which is also the result when there is no value map. The window is hidden
    // during EndData and shown again if it fails.
    int nEnde = 0;
    if (pMap)
    {
        // The owner's OK is a command: the views show what it changed once, when it ends.
        const CBefehlsKlammer befehl;
        // The command bracket ends with this block, before the result is judged and the dialog
        // closes.
        nEnde = pMap->EndData(m_nCBID, m_uData);
    }
    if (nEnde != 0)
    {
        // The owner refused or failed: the dialog stays with the values as entered.
        m_nState = kStateIdle;
        ShowWindow(SW_SHOW);
        return;
    }
    Close(IDOK);
}

void CGenericDialog::EndeWieOk()
{
    // Moving the focus makes the row being edited finish its entry, and without it OnOK would take
    // the call for a Return in that row.
    if (CWnd* pOk = GetDlgItem(IDOK))
        GotoDlgCtrl(pOk);
    OnOK();
}

void CGenericDialog::OnCancel()
{
    // Once Close has set kStateEnded, a further cancel is ignored.
    if (m_nState == kStateEnded)
        return;
    m_nState = kStateCancel;
    if (CDialogTarget* pOwner = m_pOwner)
    {
        // The owner's Cancel, which may apply the values it had again, is a command as its OK is.
        const CBefehlsKlammer befehl;
        // The order counts: the owner cancels first, then the undo file brings back the values of
        // the opening, then RollBack runs on those restored values. Without an owner none of the
        // three happens.
        pOwner->OnDialogCancel();
        RestoreUndoState();
        const CDialogMapper5* pMapper = m_pMapper;
        if (CValueMap* pMap = pMapper ? pMapper->GetValueMap() : nullptr)
            pMap->RollBack(m_nCBID, m_uData);
    }
    Close(IDCANCEL);
}

void CGenericDialog::Unregister()
{
    // Runs from Close and again from the destructor; the flag makes the second call do nothing.
    // The frame's entry is cleared only if it still names this dialog.
    if (!m_bRegistered)
        return;
    m_bRegistered = false;
    CDialogFrame& frame = CDialogFrame::Get();
    if (frame.GetGenericDialog() == this)
        frame.SetGenericDialog(nullptr);
}

void CGenericDialog::Close(int nResult)
{
    // Comes before the notification, so that whoever hears of the closing no longer finds this
    // dialog in the frame.
    Unregister();
    CDialogFrame& frame = CDialogFrame::Get();
    frame.NotifyBlaetter(CDialogFrame::kNotifyGenDlgClosed, nResult);
    if (!m_bModal)
        frame.HideDialogBar();
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->DetachMapper(TRUE);
    // Set before the window goes. DestroyWindow leads to PostNcDestroy, which may delete the
    // object, so no member may be used after it.
    m_nState = kStateEnded;
    if (m_bModal)
        EndDialog(nResult);
    else
        DestroyWindow();
}

void CGenericDialog::PostNcDestroy()
{
    // The window's last call, so nothing uses the object afterwards. It applies to dialogs shown
    // by Open, which therefore have to be made with new; for the others the flag is not set there
    // and the caller keeps the object.
    if (m_bSelfDeleting)
        delete this;
}
