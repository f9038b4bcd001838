/*
 * Fills a tool bar from a constant button table and opens pop-up groups from that same table.
 * SetMode picks the table and picture strip, BuildButtons turns the table into a list of command
 * ids, and ApplyButtons hands that list with its pictures to the toolkit. A new button under the
 * mouse starts a timer in OnMouseMove, which leads through OpenPopup to OpenGroup. The lookups
 * read m_pTable, so it has to be set before ApplyButtons can find a picture.
 */
#include "app/frame/TamrolToolBar.h"

#include "app/frame/BtnPopup.h"
#include "app/frame/PictureStrip.h"
#include "platform/ui/Cursor.h"

#include <vector>

IMPLEMENT_DYNAMIC(CTamrolToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CTamrolToolBar, CToolBar)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(WM_CLOSEPOPUP, &CTamrolToolBar::OnClosePopup)
END_MESSAGE_MAP()

namespace
{
// Picture sizes of small and large symbols.
constexpr int kSmallWidth = 16;
constexpr int kSmallHeight = 15;
constexpr int kLargeWidth = 26;
constexpr int kLargeHeight = 25;
} // namespace

void CTamrolToolBar::SetMode(BOOL bPopupMode, BOOL bLargeSymbols)
{
    m_nPopupMode = bPopupMode ? 1 : 0;
    m_nLargeSymbols = bLargeSymbols ? 1 : 0;
    // Without a window there is no control id to find a table by, so only the two flags are kept
    // and SetMode has to be called again after creation.
    if (!m_hWnd)
        return;
    const ToolButtonEntry* pTable = nullptr;
    UINT nBitmapID = 0;
    // A bar without a table keeps its buttons.
    if (FindToolTable(static_cast<UINT>(GetDlgCtrlID()), m_nPopupMode != 0, m_nLargeSymbols != 0, pTable,
                      nBitmapID))
        BuildButtons(!m_nLargeSymbols, nBitmapID, pTable);
}

void CTamrolToolBar::BuildButtons(BOOL bSmallSymbols, UINT nBitmapID, const ToolButtonEntry* pTable)
{
    // In the measure bar's pop-up table four of the ten entries are shown; with separators after
    // the first and third button that gives six ids.
    std::vector<UINT> ids;
    for (int i = 0; pTable[i].nCommand != -1; ++i)
    {
        if (!IsShownOnBar(pTable, i))
            continue;
        ids.push_back(static_cast<UINT>(pTable[i].nCommand));
        if (pTable[i].nFlags & kToolSeparatorAfter)
            ids.push_back(ID_SEPARATOR);
    }
    // The frame sets every bar's mode as it creates the bar and again with the settings: a bar that
    // already shows these buttons in these pictures is not built a second time.
    const int nLargeSymbols = bSmallSymbols ? 0 : 1;
    // Compared before the members are overwritten below. The ids count as well, because SetCommand
    // may have swapped a button while table, bitmap and size stayed the same; such a bar is
    // rebuilt with the first members of its groups.
    const bool bShown = pTable == m_pTable && nBitmapID == m_nBitmap &&
                        nLargeSymbols == m_nShownLargeSymbols && ShowsButtons(ids);
    m_pTable = pTable;
    m_nBitmap = nBitmapID;
    m_nLargeSymbols = nLargeSymbols;
    if (!bShown)
        ApplyButtons(ids);
}

bool CTamrolToolBar::ShowsButtons(const std::vector<UINT>& ids) const
{
    if (GetCount() != static_cast<int>(ids.size()))
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (GetItemID(i) != ids[static_cast<std::size_t>(i)])
            return false;
    return true;
}

void CTamrolToolBar::ApplyButtons(const std::vector<UINT>& ids)
{
    m_nShownLargeSymbols = m_nLargeSymbols;
    const std::optional<CPictureStrip> strip =
        m_nLargeSymbols ? CPictureStrip::Load(m_nBitmap, kLargeWidth, kLargeHeight)
                        : CPictureStrip::Load(m_nBitmap, kSmallWidth, kSmallHeight);
    // The images hold bare pointers into these vectors, so they must live until SetButtons
    // returns. When the outer vector grows it moves the inner ones, which keep their buffers, so
    // earlier pointers stay valid.
    std::vector<std::vector<BYTE>> pictures;
    std::vector<ButtonImage> images;
    if (strip)
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (const ToolButtonEntry* pEntry =
                    ids[i] != ID_SEPARATOR ? FindEntry(static_cast<int>(ids[i])) : nullptr)
            {
                std::vector<BYTE> picture = strip->GetPicture(pEntry->nImage);
                // The position counts separators: on the measure bar in pop-up mode ID_MASS_FREI
                // is the fourth button but has index 5.
                if (!picture.empty())
                    images.push_back({static_cast<int>(i), pictures.emplace_back(std::move(picture)).data()});
            }
    // The buttons and their pictures in one layout of the bar.
    SetButtons(ids.data(), static_cast<int>(ids.size()), images, strip ? strip->GetPictureWidth() : 0,
               strip ? strip->GetPictureHeight() : 0);
}

// The loop stops at the closing entry before comparing, so a lookup of -1, meaning no button,
// gives null.
const ToolButtonEntry* CTamrolToolBar::FindEntry(int nCommand) const
{
    if (m_pTable)
        for (const ToolButtonEntry* pEntry = m_pTable; pEntry->nCommand != -1; ++pEntry)
            if (pEntry->nCommand == nCommand)
                return pEntry;
    return nullptr;
}

bool CTamrolToolBar::LookupCommand(int nCommand, int& nFlags, int& nImage, int& nPopupBitmap,
                                   int& nGroup) const
{
    const ToolButtonEntry* pEntry = FindEntry(nCommand);
    if (!pEntry)
        return false;
    nFlags = pEntry->nFlags;
    nImage = pEntry->nImage;
    nPopupBitmap = pEntry->nPopupBitmap;
    nGroup = pEntry->nGroup;
    return true;
}

void CTamrolToolBar::SetCommand(int nIndex, int nCommand)
{
    int nFlags = 0, nImage = -1, nPopupBitmap = -1, nGroup = -1;
    // The range is tested before GetItemID reads the place, and a separator is never replaced.
    if (!LookupCommand(nCommand, nFlags, nImage, nPopupBitmap, nGroup) || !(nFlags & kToolSwitching) ||
        nIndex < 0 || nIndex >= GetCount() || GetItemID(nIndex) == ID_SEPARATOR)
        return;
    // The bar is rebuilt from its command list with the new command in that place.
    std::vector<UINT> ids;
    // Separators are copied as they stand: when ID_MESSEN_PUNKT_PUNKT (flags 1) replaces
    // ID_MESSEN_FREI (flags 5), the separator after it stays.
    for (int i = 0; i < GetCount(); ++i)
        ids.push_back(i == nIndex ? static_cast<UINT>(nCommand) : GetItemID(i));
    ApplyButtons(ids);
}

CTamrolToolBar::~CTamrolToolBar()
{
    delete m_pPopup;
}

int CTamrolToolBar::CommandUnderCursor() const
{
    CPoint point;
    if (!GetCursorPos(&point))
        return -1;
    ScreenToClient(&point);
    const int nIndex = HitTest(point);
    return nIndex >= 0 ? static_cast<int>(GetItemID(nIndex)) : -1;
}

void CTamrolToolBar::DrawButtonFrame(const CRect& rcScreen, BOOL bInside)
{
    // The toolkit draws the bar's buttons: the raised frame is its highlight of the button under
    // the mouse, which is given to the button at the rectangle or taken away.
    CRect rect = rcScreen;
    ScreenToClient(&rect);
    SetHotItem(bInside ? HitTest(rect.CenterPoint()) : -1);
}

void CTamrolToolBar::OnMouseMove(UINT, CPoint)
{
    Default();
    if (!m_pTable)
        return;
    const int nCommand = CommandUnderCursor();
    const ToolButtonEntry* pEntry = FindEntry(nCommand);
    const int nIndex = CommandToIndex(static_cast<UINT>(nCommand));
    // The delay starts when the hovered command changes, so moving about inside one button does
    // not restart it. The standard tables carry neither the head nor the switching flag, so they
    // start no timer.
    if (nCommand != m_nHovered && pEntry && nIndex >= 0 && !(GetButtonStyle(nIndex) & TBBS_DISABLED))
    {
        KillTimer(kPopupTimer);
        if (pEntry->nFlags & kToolGroupHead)
            SetTimer(kPopupTimer, kPopupDelayHead);
        else if (pEntry->nFlags & kToolSwitching)
            SetTimer(kPopupTimer, kPopupDelaySwitching);
    }
    m_nHovered = nCommand;
}

void CTamrolToolBar::OnLButtonUp(UINT, CPoint)
{
    Default();
    // A click takes the pending pop-up away.
    KillTimer(kPopupTimer);
}

void CTamrolToolBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kPopupTimer)
        return;
    // A window timer repeats until it is killed; this makes it fire once.
    KillTimer(kPopupTimer);
    OpenPopup();
}

void CTamrolToolBar::OpenPopup()
{
    // The mouse may have moved on during the delay.
    if (m_nHovered == -1 || CommandUnderCursor() != m_nHovered)
        return;
    OpenGroup(m_nHovered);
}

void CTamrolToolBar::OpenGroup(int nCommand)
{
    const int nIndex = CommandToIndex(static_cast<UINT>(nCommand));
    const ToolButtonEntry* pHovered = FindEntry(nCommand);
    if (nIndex < 0)
        return;
    CRect rect;
    GetItemRect(nIndex, &rect);
    if (!pHovered || rect.IsRectEmpty())
        return;
    ClientToScreen(&rect);
    ClosePopup();
    m_pPopup = new CBtnPopup;
    if (!m_pPopup->Create(this, nCommand, nIndex, rect))
    {
        delete m_pPopup;
        m_pPopup = nullptr;
        return;
    }
    // The head is left out, but a switching member already on the bar is offered too.
    // ID_LEISTE_EXPORT gives six buttons in rows of three, one and two, since its fourth and fifth
    // members carry kToolNewRow.
    for (const ToolButtonEntry* pEntry = m_pTable; pEntry->nCommand != -1; ++pEntry)
        if (pEntry->nGroup == pHovered->nGroup && !(pEntry->nFlags & kToolGroupHead))
            m_pPopup->AddButton(pEntry->nCommand, pEntry->nPopupBitmap, pEntry->nDisabledBitmap,
                                (pEntry->nFlags & kToolNewRow) != 0);
    m_pPopup->Show();
}

void CTamrolToolBar::ClosePopup()
{
    if (!m_pPopup)
        return;
    if (m_pPopup->m_hWnd)
        m_pPopup->DestroyWindow();
    delete m_pPopup;
    m_pPopup = nullptr;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CTamrolToolBar::OnDestroy()
{
    // Closed before the base class handles the message, while the bar still has its window.
    ClosePopup();
    CToolBar::OnDestroy();
}

LRESULT CTamrolToolBar::OnClosePopup(WPARAM, LPARAM)
{
    ClosePopup();
    return 0;
}
