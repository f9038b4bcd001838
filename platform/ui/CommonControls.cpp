/*
 * Puts image lists, trees, sliders, spin buttons and tab controls with the Win32 interface on top
 * of wxWidgets. Each control's CreatePeer() builds the toolkit control, binds its events and
 * attaches it; later methods fetch it back through TamWxWindow() and give a neutral answer when
 * there is none. What the user does travels the other way: an event lambda looks up the owning
 * CWnd and sends WM_NOTIFY or a scroll message to its parent, whose answer can refuse some
 * changes. The spin button keeps position and range in its own fields, while the slider leaves
 * both to the toolkit.
 */
#include "platform/ui/CommonControls.h"

#include "platform/res/ImageResource.h"
#include "platform/res/Resource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ToolkitNative.h"
#include "platform/ui/WxBridge.h"

#include <wx/imaglist.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace
{
// Sends the control's parent WM_NOTIFY with the header filled in; answers the parent's result.
LRESULT SendNotify(CWnd* pControl, NMHDR& hdr, UINT nCode)
{
    // The parent receives the address of hdr and reads the larger structure around it for codes
    // such as TVN_SELCHANGED, so hdr has to be the first member there. The structure lives on the
    // caller's stack: a parent must copy what it wants to keep.
    hdr.hwndFrom = pControl->m_hWnd;
    hdr.idFrom = static_cast<UINT_PTR>(pControl->GetDlgCtrlID());
    hdr.code = nCode;
    CWnd* pParent = pControl->GetParent();
    // Without a parent the answer is 0, which the callers take as no objection.
    return pParent ? pParent->SendMessage(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

// ---- tree items

class ItemData : public wxTreeItemData
{
public:
    // The tree owns the ItemData and deletes it with its item. dwData itself is a bare number, so
    // whatever the program lets it point to is not freed with it.
    DWORD_PTR dwData = 0;
};

// Null while the control has no peer, or when the peer is of another kind.
wxTreeCtrl* Tree(const CWnd* pWnd)
{
    return dynamic_cast<wxTreeCtrl*>(TamWxWindow(pWnd));
}

wxTreeItemId Id(HTREEITEM hItem)
{
    return wxTreeItemId(hItem);
}

// A handle is the toolkit's own item pointer, with no table between, so it is good for as long as
// the item exists.
HTREEITEM Handle(const wxTreeItemId& id)
{
    return static_cast<HTREEITEM>(id.GetID());
}

// The item of a handle, the hidden root standing for TVI_ROOT; invalid for an unknown handle.
wxTreeItemId ItemOf(wxTreeCtrl* pTree, HTREEITEM hItem)
{
    // A missing tree gives an invalid id as well. Callers can therefore test IsOk() alone before
    // they use pTree.
    if (!pTree || !hItem)
        return wxTreeItemId();
    if (hItem == TVI_ROOT)
        return pTree->GetRootItem();
    return Id(hItem);
}

void FillItem(wxTreeCtrl* pTree, const wxTreeItemId& id, TVITEM& item)
{
    // Cleared first, so an invalid id, such as the old item when nothing was selected, reaches the
    // parent with a null hItem. Handle, images and lParam are filled in, but no text.
    item = {};
    if (!id.IsOk())
        return;
    item.hItem = Handle(id);
    item.iImage = pTree->GetItemImage(id);
    item.iSelectedImage = pTree->GetItemImage(id, wxTreeItemIcon_Selected);
    if (auto* pData = static_cast<ItemData*>(pTree->GetItemData(id)))
        item.lParam = static_cast<LPARAM>(pData->dwData);
}
} // namespace

// ---- CImageList

struct CImageList::Impl
{
    wxImageList* pList = nullptr;
};

CImageList::CImageList() : m_pImpl(new Impl) {}

CImageList::~CImageList()
{
    DeleteImageList();
    delete m_pImpl;
}

// The last parameter, the growth step, is ignored.
BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int)
{
    // A list that exists is not replaced: DeleteImageList() has to come first.
    if (m_pImpl->pList || cx <= 0 || cy <= 0 || !TamToolkitReady())
        return FALSE;
    m_pImpl->pList = new wxImageList(cx, cy, (nFlags & ILC_MASK) != 0, std::max(nInitial, 1));
    return TRUE;
}

// Makes a list from a bitmap holding images side by side. Their height is that of the bitmap and
// cx is the width of one: 64 by 16 pixels with cx = 16 give four images.
BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    const std::optional<CImageResource> picture = CImageResource::LoadBitmap(MAKEINTRESOURCE(nBitmapID));
    if (!picture || !Create(cx, picture->nHeight, ILC_COLOR24 | ILC_MASK, 1, nGrow))
        return FALSE;
    if (Add(nBitmapID, crMask) < 0)
    {
        // Leaves the object empty again, so that a later Create() is not refused because of the
        // half-made list.
        DeleteImageList();
        return FALSE;
    }
    return TRUE;
}

// Cuts the bitmap into images of the list's width and appends them. Answers the index of the first
// new one, or -1 when nothing was added.
int CImageList::Add(UINT nBitmapID, COLORREF crMask)
{
    if (!m_pImpl->pList)
        return -1;
    const std::optional<CImageResource> picture = CImageResource::LoadBitmap(MAKEINTRESOURCE(nBitmapID));
    if (!picture)
        return -1;
    wxMemoryInputStream stream(picture->bytes.data(), picture->bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP))
        return -1;
    // Set on the whole picture before it is cut: the sub-images take the mask colour over.
    image.SetMaskColour(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
    int cx = 0, cy = 0;
    m_pImpl->pList->GetSize(0, cx, cy);
    // The height must match exactly, and the width must hold at least one image.
    if (image.GetHeight() != cy || image.GetWidth() < cx)
        return -1;
    // Taken before the loop: with four images in the list, the first new one gets index 4.
    const int nFirst = m_pImpl->pList->GetImageCount();
    // A remainder narrower than cx is dropped: 70 pixels with cx = 16 give images at 0, 16, 32 and
    // 48, and the last 6 pixels are left out.
    for (int x = 0; x + cx <= image.GetWidth(); x += cx)
        m_pImpl->pList->Add(wxBitmap(image.GetSubImage(wxRect(x, 0, cx, cy))));
    return nFirst;
}

int CImageList::GetImageCount() const
{
    return m_pImpl->pList ? m_pImpl->pList->GetImageCount() : 0;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_pImpl->pList)
        return FALSE;
    delete m_pImpl->pList;
    m_pImpl->pList = nullptr;
    return TRUE;
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    // The handle is the wxImageList pointer in disguise; CTreeCtrl::SetImageList() casts it back.
    return reinterpret_cast<HIMAGELIST>(m_pImpl->pList);
}

// ---- CTreeCtrl

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TREEVIEW, "", dwStyle, rect, pParentWnd, nID);
}

// Builds the tree, translates the TVS_ style bits and turns tree events into notifications to the
// parent.
BOOL CTreeCtrl::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost)
        return FALSE;
    // Trees have any number of top-level items: they hang below a hidden root.
    long style = wxTR_HIDE_ROOT | wxTR_SINGLE;
    style |= (cs.style & TVS_HASBUTTONS) ? wxTR_HAS_BUTTONS : wxTR_NO_BUTTONS;
    style |= (cs.style & TVS_HASLINES) ? 0 : wxTR_NO_LINES;
    if (cs.style & TVS_LINESATROOT)
        style |= wxTR_LINES_AT_ROOT;
    if (!(cs.style & WS_BORDER))
        style |= wxBORDER_NONE;
    auto* pTree = new wxTreeCtrl(pHost, wxID_ANY, TamPeerPosition(cs), TamPeerSize(cs), style);
    // The root must exist before the first InsertItem(), as it is the parent of the top-level
    // items.
    pTree->AddRoot(wxString());
    pTree->Bind(wxEVT_TREE_SEL_CHANGED,
                [pTree](wxTreeEvent& e)
                {
                    // The owner is looked up when the event arrives; with none, the event is
                    // dropped.
                    CWnd* pWnd = TamOwnerOf(pTree);
                    if (!pWnd)
                        return;
                    NMTREEVIEW nm{};
                    FillItem(pTree, e.GetOldItem(), nm.itemOld);
                    FillItem(pTree, e.GetItem(), nm.itemNew);
                    SendNotify(pWnd, nm.hdr, TVN_SELCHANGED);
                });
    // Expanding and collapsing are told alike, with the action: before (the owner may refuse) and
    // after.
    struct SAufklappen
    {
        wxEventTypeTag<wxTreeEvent> type;
        UINT action;
        UINT code;
    };
    for (const SAufklappen& art : {SAufklappen{wxEVT_TREE_ITEM_EXPANDING, TVE_EXPAND, TVN_ITEMEXPANDING},
                                   SAufklappen{wxEVT_TREE_ITEM_COLLAPSING, TVE_COLLAPSE, TVN_ITEMEXPANDING},
                                   SAufklappen{wxEVT_TREE_ITEM_EXPANDED, TVE_EXPAND, TVN_ITEMEXPANDED},
                                   SAufklappen{wxEVT_TREE_ITEM_COLLAPSED, TVE_COLLAPSE, TVN_ITEMEXPANDED}})
        pTree->Bind(art.type,
                    [pTree, action = art.action, code = art.code](wxTreeEvent& e)
                    {
                        CWnd* pWnd = TamOwnerOf(pTree);
                        // The hidden root is an aid of this class, so its events are not reported
                        // to the program.
                        if (!pWnd || e.GetItem() == pTree->GetRootItem())
                            return;
                        NMTREEVIEW nm{};
                        nm.action = action;
                        FillItem(pTree, e.GetItem(), nm.itemNew);
                        // Both "before" events carry TVN_ITEMEXPANDING, so a nonzero answer stops
                        // expanding as well as collapsing. After the fact the answer is ignored.
                        if (SendNotify(pWnd, nm.hdr, code) != 0 && code == TVN_ITEMEXPANDING)
                            e.Veto();
                    });
    pTree->Bind(wxEVT_TREE_KEY_DOWN,
                [pTree](wxTreeEvent& e)
                {
                    // Called before any return, so that the tree still acts on the key itself
                    // whether or not there is an owner.
                    e.Skip();
                    CWnd* pWnd = TamOwnerOf(pTree);
                    if (!pWnd)
                        return;
                    NMTVKEYDOWN nm{};
                    nm.wVKey = static_cast<WORD>(TamVirtualKey(e.GetKeyEvent()));
                    SendNotify(pWnd, nm.hdr, TVN_KEYDOWN);
                });
    pTree->Bind(wxEVT_TREE_ITEM_ACTIVATED,
                [pTree](wxTreeEvent&)
                {
                    // The toolkit also raises this event when an item is activated from the
                    // keyboard, so NM_DBLCLK does not prove a mouse click.
                    NMHDR hdr{};
                    if (CWnd* pWnd = TamOwnerOf(pTree))
                        SendNotify(pWnd, hdr, NM_DBLCLK);
                });
    TamAttachPeer(this, pTree);
    return TRUE;
}

// The tree borrows the list: it remains the caller's and has to outlive its use here. The previous
// list is returned, not deleted.
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int)
{
    CImageList* pOld = m_pImageList;
    m_pImageList = pImageList;
    if (wxTreeCtrl* pTree = Tree(this))
        pTree->SetImageList(pImageList ? reinterpret_cast<wxImageList*>(pImageList->GetSafeHandle())
                                       : nullptr);
    return pOld;
}

CImageList* CTreeCtrl::GetImageList(int) const
{
    return m_pImageList;
}

// A null parent means the top level. Each way of inserting attaches a fresh ItemData, on which
// GetItemData() and SetItemData() depend.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId parent = ItemOf(pTree, hParent ? hParent : TVI_ROOT);
    if (!parent.IsOk())
        return nullptr;
    const wxString text = TamToWx(lpszItem);
    wxTreeItemId item;
    if (hInsertAfter == TVI_FIRST)
        item = pTree->PrependItem(parent, text, nImage, nSelectedImage, new ItemData);
    else if (hInsertAfter == TVI_SORT)
    {
        // Before the first sibling whose text sorts after the new one, letter case ignored.
        size_t nPos = 0;
        wxTreeItemIdValue cookie;
        // nPos counts the siblings passed. With "Apple" and "Cherry" present, "banana" stops at
        // "Cherry" with nPos = 1 and goes between them. If no sibling sorts after it, nPos ends as
        // their number and the item goes last; an equal text goes after its equals.
        for (wxTreeItemId child = pTree->GetFirstChild(parent, cookie); child.IsOk();
             child = pTree->GetNextChild(parent, cookie), ++nPos)
            if (TamFromWx(pTree->GetItemText(child)).CompareNoCase(lpszItem ? lpszItem : "") > 0)
                break;
        item = pTree->InsertItem(parent, nPos, text, nImage, nSelectedImage, new ItemData);
    }
    else if (hInsertAfter == TVI_LAST || !hInsertAfter)
        item = pTree->AppendItem(parent, text, nImage, nSelectedImage, new ItemData);
    else
        item = pTree->InsertItem(parent, Id(hInsertAfter), text, nImage, nSelectedImage, new ItemData);
    return item.IsOk() ? Handle(item) : nullptr;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // -1 stands for no image.
    return InsertItem(lpszItem, -1, -1, hParent, hInsertAfter);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    wxTreeCtrl* pTree = Tree(this);
    // Handled before the general case, because deleting the hidden root itself would leave later
    // items without a parent.
    if (hItem == TVI_ROOT)
        return DeleteAllItems();
    const wxTreeItemId id = ItemOf(pTree, hItem);
    if (!id.IsOk())
        return FALSE;
    pTree->Delete(id);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    wxTreeCtrl* pTree = Tree(this);
    if (!pTree)
        return FALSE;
    // The children go, the hidden root stays, so the tree can be filled again at once.
    pTree->DeleteChildren(pTree->GetRootItem());
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    wxTreeCtrl* pTree = Tree(this);
    return pTree ? static_cast<UINT>(pTree->GetCount()) : 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    return id.IsOk() ? TamFromWx(pTree->GetItemText(id)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    if (!id.IsOk())
        return FALSE;
    pTree->SetItemText(id, TamToWx(lpszItem));
    return TRUE;
}

// 0 is the answer for an unknown item as well as for an item whose value is 0.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    // The cast relies on InsertItem() having attached an ItemData. The hidden root was added
    // without one, hence the null test below.
    auto* pData = id.IsOk() ? static_cast<ItemData*>(pTree->GetItemData(id)) : nullptr;
    return pData ? pData->dwData : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    auto* pData = id.IsOk() ? static_cast<ItemData*>(pTree->GetItemData(id)) : nullptr;
    if (!pData)
        return FALSE;
    pData->dwData = dwData;
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    if (!id.IsOk())
        return FALSE;
    nImage = pTree->GetItemImage(id);
    nSelectedImage = pTree->GetItemImage(id, wxTreeItemIcon_Selected);
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    if (!id.IsOk())
        return FALSE;
    pTree->SetItemImage(id, nImage);
    pTree->SetItemImage(id, nSelectedImage, wxTreeItemIcon_Selected);
    return TRUE;
}

// The first top-level item, not the hidden root, which the program knows solely as TVI_ROOT.
HTREEITEM CTreeCtrl::GetRootItem() const
{
    return GetChildItem(TVI_ROOT);
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    if (!id.IsOk())
        return nullptr;
    const wxTreeItemId parent = pTree->GetItemParent(id);
    // A top-level item reports no parent, so a walk upwards ends there and does not reach the
    // hidden root.
    return parent.IsOk() && parent != pTree->GetRootItem() ? Handle(parent) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    if (!id.IsOk())
        return nullptr;
    wxTreeItemIdValue cookie;
    const wxTreeItemId child = pTree->GetFirstChild(id, cookie);
    return child.IsOk() ? Handle(child) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    // The hidden root has no siblings to ask for.
    if (!id.IsOk() || hItem == TVI_ROOT)
        return nullptr;
    const wxTreeItemId next = pTree->GetNextSibling(id);
    return next.IsOk() ? Handle(next) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    return GetChildItem(hItem) != nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    wxTreeCtrl* pTree = Tree(this);
    if (!pTree)
        return nullptr;
    const wxTreeItemId id = pTree->GetSelection();
    return id.IsOk() && id != pTree->GetRootItem() ? Handle(id) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    wxTreeCtrl* pTree = Tree(this);
    if (!pTree)
        return FALSE;
    if (!hItem)
    {
        // A null handle is a valid request: it clears the selection.
        pTree->UnselectAll();
        return TRUE;
    }
    const wxTreeItemId id = ItemOf(pTree, hItem);
    if (!id.IsOk() || hItem == TVI_ROOT)
        return FALSE;
    // wxTreeCtrl raises its selection event for this too, so the parent gets TVN_SELCHANGED
    // although the program made the change. CTabCtrl::SetCurSel() is silent in the same case.
    pTree->SelectItem(id);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    if (!id.IsOk() || hItem == TVI_ROOT || !pTree->ItemHasChildren(id))
        return FALSE;
    // Toggling expands an item that is closed; any code other than TVE_EXPAND and TVE_TOGGLE
    // collapses. The TRUE below says that the item had children, not that its state changed.
    const bool bExpand = nCode == TVE_EXPAND || (nCode == TVE_TOGGLE && !pTree->IsExpanded(id));
    bExpand ? pTree->Expand(id) : pTree->Collapse(id);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    wxTreeCtrl* pTree = Tree(this);
    const wxTreeItemId id = ItemOf(pTree, hItem);
    if (!id.IsOk() || hItem == TVI_ROOT)
        return FALSE;
    pTree->EnsureVisible(id);
    return TRUE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem)
{
    wxTreeCtrl* pTree = Tree(this);
    // A null handle sorts the top level.
    const wxTreeItemId id = ItemOf(pTree, hItem ? hItem : TVI_ROOT);
    if (!id.IsOk())
        return FALSE;
    // Uses the toolkit's comparison, which need not give the same order as the CompareNoCase()
    // used for TVI_SORT.
    pTree->SortChildren(id);
    return TRUE;
}

// ---- CSliderCtrl

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(TRACKBAR_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

// Builds a slider from 0 to 100 standing at 0; the program sets its own range afterwards.
BOOL CSliderCtrl::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost)
        return FALSE;
    const bool bVertical = (cs.style & TBS_VERT) != 0;
    auto* pSlider = new wxSlider(pHost, wxID_ANY, 0, 0, 100, TamPeerPosition(cs), TamPeerSize(cs),
                                 (bVertical ? wxSL_VERTICAL : wxSL_HORIZONTAL) |
                                     ((cs.style & TBS_AUTOTICKS) ? wxSL_AUTOTICKS : 0));
    // A trackbar thinner than the toolkit draws one grows about its middle line.
    const wxSize least = pSlider->GetBestSize();
    // Half of the missing thickness goes to either side. A horizontal bar at y = 50 with height
    // 10, where the toolkit needs 24, moves to y = 50 - 7 = 43, and its middle stays at 55.
    wxRect rect = pSlider->GetRect();
    if (!bVertical && rect.height < least.y)
        pSlider->SetSize(rect.x, rect.y - (least.y - rect.height) / 2, rect.width, least.y);
    else if (bVertical && rect.width < least.x)
        pSlider->SetSize(rect.x - (least.x - rect.width) / 2, rect.y, least.x, rect.height);
    // Tells the parent the way a trackbar does, by scroll message with the control's handle in
    // lParam. The lambdas below keep a copy of it, since this local is gone when events come. The
    // position travels in 16 bits: 70000 would arrive as 4464, so larger ranges need GetPos().
    auto report = [pSlider, bVertical](UINT nCode)
    {
        CWnd* pWnd = TamOwnerOf(pSlider);
        if (CWnd* pParent = pWnd ? pWnd->GetParent() : nullptr)
            pParent->SendMessage(bVertical ? WM_VSCROLL : WM_HSCROLL,
                                 MAKEWPARAM(nCode, static_cast<WORD>(pSlider->GetValue())),
                                 reinterpret_cast<LPARAM>(pWnd->m_hWnd));
    };
    pSlider->Bind(wxEVT_SCROLL_THUMBTRACK, [report](wxScrollEvent&) { report(TB_THUMBTRACK); });
    pSlider->Bind(wxEVT_SCROLL_CHANGED, [report](wxScrollEvent&) { report(TB_ENDTRACK); });
    TamAttachPeer(this, pSlider);
    return TRUE;
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL)
{
    // Accepts the ends in either order: 100 and 0 become 0 to 100.
    if (auto* pSlider = dynamic_cast<wxSlider*>(TamWxWindow(this)))
        pSlider->SetRange(std::min(nMin, nMax), std::max(nMin, nMax));
}
int CSliderCtrl::GetRangeMin() const
{
    auto* pSlider = dynamic_cast<wxSlider*>(TamWxWindow(this));
    return pSlider ? pSlider->GetMin() : 0;
}
int CSliderCtrl::GetRangeMax() const
{
    auto* pSlider = dynamic_cast<wxSlider*>(TamWxWindow(this));
    return pSlider ? pSlider->GetMax() : 0;
}
int CSliderCtrl::GetPos() const
{
    auto* pSlider = dynamic_cast<wxSlider*>(TamWxWindow(this));
    return pSlider ? pSlider->GetValue() : 0;
}
void CSliderCtrl::SetPos(int nPos)
{
    // Clamped to the current range, so the range has to be set first: 130 in a range up to 100
    // becomes 100.
    if (auto* pSlider = dynamic_cast<wxSlider*>(TamWxWindow(this)))
        pSlider->SetValue(std::clamp(nPos, pSlider->GetMin(), pSlider->GetMax()));
}
void CSliderCtrl::SetPageSize(int nSize)
{
    if (auto* pSlider = dynamic_cast<wxSlider*>(TamWxWindow(this)))
        pSlider->SetPageSize(nSize);
}
void CSliderCtrl::SetLineSize(int nSize)
{
    if (auto* pSlider = dynamic_cast<wxSlider*>(TamWxWindow(this)))
        pSlider->SetLineSize(nSize);
}
void CSliderCtrl::SetTicFreq(int nFreq)
{
    m_nTicFreq = nFreq;
    if (auto* pSlider = dynamic_cast<wxSlider*>(TamWxWindow(this)))
        pSlider->SetTickFreq(nFreq);
}

// ---- CSpinButtonCtrl

namespace
{
// An up-down control at its template's rectangle. The theme pads the toolkit's spin control's entry
// and its two buttons so that it asks more width than a template gives an up-down control (the
// control's own entry stays empty: the buddy shows the position); allocated less than it asks, the
// toolkit logs a critical at every layout. Without the side padding the entry gives way and the
// buttons keep their arrows whole at the rectangle's right edge.
class TemplateRectSpinButton : public wxSpinButton
{
public:
    template <class... Arguments>
    explicit TemplateRectSpinButton(Arguments&&... arguments)
        : wxSpinButton(std::forward<Arguments>(arguments)...)
    {
        // Applied in the body, when the base constructor has already made the widget that the
        // style is for.
        GTKApplyCssStyle("spinbutton entry, spinbutton button"
                         " { min-width: 0; padding-left: 0; padding-right: 0; }");
    }
};
} // namespace

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(UPDOWN_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

// Builds the two buttons and turns their clicks into Step() calls; value and limits stay in this
// object.
BOOL CSpinButtonCtrl::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost)
        return FALSE;
    auto* pSpin = new TemplateRectSpinButton(pHost, wxID_ANY, TamPeerPosition(cs), TamPeerSize(cs),
                                             (cs.style & UDS_HORZ) ? wxSP_HORIZONTAL : wxSP_VERTICAL);
    // The control keeps its own position and range; the toolkit's buttons only report the direction.
    pSpin->SetRange(-1, 1);
    // Zero lies in the middle of -1 to 1, leaving room for one step either way.
    pSpin->SetValue(0);
    auto step = [pSpin](int nDelta)
    {
        // Back to the middle after each click. Left at 1, the toolkit's value would be at its
        // limit, and a second click upwards would report nothing.
        pSpin->SetValue(0);
        if (auto* pWnd = dynamic_cast<CSpinButtonCtrl*>(TamOwnerOf(pSpin)))
            pWnd->Step(nDelta);
    };
    pSpin->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent&) { step(1); });
    pSpin->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent&) { step(-1); });
    TamAttachPeer(this, pSpin);
    // An automatic buddy is the control before it in the tab order.
    if ((cs.style & UDS_AUTOBUDDY) && cs.pParent)
    {
        CWnd* pPrevious = nullptr;
        // Keeps the last child other than this one. The search runs once, at creation, so controls
        // created later are not considered; SetBuddy() can change the choice.
        for (CWnd* pChild = cs.pParent->GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
            if (pChild != this)
                pPrevious = pChild;
        m_hBuddy = pPrevious ? pPrevious->m_hWnd : nullptr;
    }
    return TRUE;
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    // Stored as given, even reversed, because Step() takes the direction of "up" from the order.
    // Comparisons therefore go through min and max.
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nPos = std::clamp(m_nPos, std::min(nLower, nUpper), std::max(nLower, nUpper));
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const
{
    nLower = m_nLower;
    nUpper = m_nUpper;
}

// Answers the position stored before, which can differ from a number the user has typed into the
// buddy.
int CSpinButtonCtrl::SetPos(int nPos)
{
    const int nOld = m_nPos;
    m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    ShowInBuddy();
    return nOld;
}

int CSpinButtonCtrl::GetPos() const
{
    // A buddy that shows the position is where the user may have typed a new one.
    if (CWnd* pBuddy = GetBuddy(); pBuddy && (GetStyle() & UDS_SETBUDDYINT))
    {
        CString text;
        pBuddy->GetWindowText(text);
        char* pEnd = nullptr;
        const long value = std::strtol(text, &pEnd, 10);
        // No digits at all, or a number outside the range, falls back to the stored position. Text
        // after the number is ignored: "12 mm" gives 12, while "80" in a range of 0 to 50 gives
        // m_nPos.
        if (pEnd != static_cast<LPCTSTR>(text) && value >= std::min(m_nLower, m_nUpper) &&
            value <= std::max(m_nLower, m_nUpper))
            return static_cast<int>(value);
    }
    return m_nPos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    CWnd* pOld = GetBuddy();
    m_hBuddy = pWndBuddy ? pWndBuddy->m_hWnd : nullptr;
    ShowInBuddy();
    return pOld;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    // Looked up from the handle at each call; no pointer to the buddy is kept.
    return CWnd::FromHandle(m_hBuddy);
}

// One click of a button: works out the new position, asks the parent, then stores, shows and
// reports it. With a range from 100 down to 0, "up" means -1, so 40 becomes 39.
void CSpinButtonCtrl::Step(int nDelta)
{
    // Towards the upper end of the range for "up", whichever way round the range is given.
    const int nDirection = m_nUpper >= m_nLower ? nDelta : -nDelta;
    // Starts from GetPos(), not m_nPos, so a number typed into the buddy counts.
    const int nFrom = GetPos();
    int nTo = nFrom + nDirection;
    const int nMin = std::min(m_nLower, m_nUpper), nMax = std::max(m_nLower, m_nUpper);
    if (nTo < nMin || nTo > nMax)
    {
        if (!(GetStyle() & UDS_WRAP))
            return;
        // Past one end it goes on at the other: in 0 to 10, a step up from 10 gives 11 and wraps
        // to 0.
        nTo = nTo < nMin ? nMax : nMin;
    }
    NMUPDOWN nm{};
    nm.iPos = nFrom;
    // The real distance, wrapping included: -10 in that case, not 1.
    nm.iDelta = nTo - nFrom;
    // Asked before anything changes, so a refusal leaves both position and buddy as they were.
    if (SendNotify(this, nm.hdr, UDN_DELTAPOS) != 0)
        return;
    m_nPos = nTo;
    // Comes before the scroll message: a parent that calls GetPos() in its handler reads the buddy
    // and must find the new number there.
    ShowInBuddy();
    if (CWnd* pParent = GetParent())
        pParent->SendMessage((GetStyle() & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                             MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(m_nPos)),
                             reinterpret_cast<LPARAM>(m_hWnd));
}

// Writes the number for a control with UDS_SETBUDDYINT and a buddy; otherwise it does nothing.
void CSpinButtonCtrl::ShowInBuddy() const
{
    if (CWnd* pBuddy = GetBuddy(); pBuddy && (GetStyle() & UDS_SETBUDDYINT))
    {
        CString text;
        text.Format("%d", m_nPos);
        pBuddy->SetWindowText(text);
    }
}

// ---- CTabCtrl

namespace
{
// A tab control at its template's rectangle. A template gives a row of tabs over empty pages (what a
// tab shows belongs to the owner) as little as 16 dialog units of height, less than the theme's
// padded tabs ask; allocated less than it asks, the toolkit logs a critical at every layout. A row
// higher than its rectangle loses the padding above and below its tabs and their scroll arrows, and
// then fits; tabs that do not fit the width scroll behind the arrows.
class TemplateRectNotebook : public wxNotebook
{
public:
    using wxNotebook::wxNotebook;

    // Called with each new tab: the row's height is known once it has one.
    void FitTabRowIntoHeight()
    {
        const TamToolkitNative* pToolkit = TamToolkit();
        if (m_bTabsUnpadded || !pToolkit)
            return;
        int nMinimum = 0, nNatural = 0;
        pToolkit->widgetGetPreferredHeight(GetHandle(), &nMinimum, &nNatural);
        // A row that fits keeps the theme's look; one that asks 34 pixels in a rectangle of 26
        // loses its padding.
        if (nMinimum <= GetSize().y)
            return;
        GTKApplyCssStyle(
            "notebook tab, notebook arrow { min-height: 0; padding-top: 0; padding-bottom: 0; }");
        m_bTabsUnpadded = true;
    }

private:
    // Set once and not cleared, so the style is applied a single time and the padding does not
    // return when tabs are deleted.
    bool m_bTabsUnpadded = false;
};
} // namespace

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TABCONTROL, "", dwStyle, rect, pParentWnd, nID);
}

BOOL CTabCtrl::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost)
        return FALSE;
    auto* pBook = new TemplateRectNotebook(pHost, wxID_ANY, TamPeerPosition(cs), TamPeerSize(cs));
    pBook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING,
                [pBook](wxBookCtrlEvent& e)
                {
                    NMHDR hdr{};
                    CWnd* pWnd = TamOwnerOf(pBook);
                    // Without an old selection there is nothing to leave, so the parent is not
                    // asked when the first tab becomes current. Otherwise a nonzero answer keeps
                    // the old tab.
                    if (pWnd && e.GetOldSelection() != wxNOT_FOUND &&
                        SendNotify(pWnd, hdr, TCN_SELCHANGING) != 0)
                        e.Veto();
                });
    pBook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED,
                [pBook](wxBookCtrlEvent&)
                {
                    NMHDR hdr{};
                    if (CWnd* pWnd = TamOwnerOf(pBook))
                        SendNotify(pWnd, hdr, TCN_SELCHANGE);
                });
    TamAttachPeer(this, pBook);
    return TRUE;
}

int CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    auto* pBook = dynamic_cast<TemplateRectNotebook*>(TamWxWindow(this));
    if (!pBook || nItem < 0)
        return -1;
    // A position past the end appends: with three tabs, 9 becomes 3, and 3 is what the caller gets
    // back.
    const auto nPos = std::min(static_cast<size_t>(nItem), pBook->GetPageCount());
    // The tabs carry empty pages: what the tab shows belongs to the owner.
    pBook->InsertPage(nPos, new wxWindow(pBook, wxID_ANY), TamToWx(lpszItem));
    // Has to follow the insertion, as the height of the row is measured with the tab in it.
    pBook->FitTabRowIntoHeight();
    return static_cast<int>(nPos);
}

int CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem)
{
    // pszText counts when the mask has TCIF_TEXT; the structure's other members are not used.
    return InsertItem(nItem, pTabCtrlItem && (pTabCtrlItem->mask & TCIF_TEXT) ? pTabCtrlItem->pszText : "");
}

BOOL CTabCtrl::DeleteItem(int nItem)
{
    auto* pBook = dynamic_cast<wxNotebook*>(TamWxWindow(this));
    // The index is checked here first, so a wrong one answers FALSE without reaching the toolkit.
    // Deleting a tab also destroys its empty page.
    return pBook && nItem >= 0 && static_cast<size_t>(nItem) < pBook->GetPageCount() &&
           pBook->DeletePage(static_cast<size_t>(nItem));
}

BOOL CTabCtrl::DeleteAllItems()
{
    auto* pBook = dynamic_cast<wxNotebook*>(TamWxWindow(this));
    return pBook && pBook->DeleteAllPages();
}

int CTabCtrl::GetItemCount() const
{
    auto* pBook = dynamic_cast<wxNotebook*>(TamWxWindow(this));
    return pBook ? static_cast<int>(pBook->GetPageCount()) : 0;
}

int CTabCtrl::GetCurSel() const
{
    auto* pBook = dynamic_cast<wxNotebook*>(TamWxWindow(this));
    return pBook ? pBook->GetSelection() : -1;
}

// Answers the tab that was current before, or -1 when there was none or nItem is out of range.
int CTabCtrl::SetCurSel(int nItem)
{
    auto* pBook = dynamic_cast<wxNotebook*>(TamWxWindow(this));
    if (!pBook || nItem < 0 || static_cast<size_t>(nItem) >= pBook->GetPageCount())
        return -1;
    // Set from the program, the selection sends no notifications.
    return pBook->ChangeSelection(static_cast<size_t>(nItem));
}

// ---- template controls

CWnd* AfxCreateCommonControlForClass(LPCTSTR lpszClass)
{
    // Class names are compared without regard to letter case, as Windows does. The caller gets a
    // new object that has no window yet, or null for a class that is not one of these four.
    const CString name(lpszClass ? lpszClass : "");
    if (name.CompareNoCase(WC_TREEVIEW) == 0)
        return new CTreeCtrl;
    if (name.CompareNoCase(TRACKBAR_CLASS) == 0)
        return new CSliderCtrl;
    if (name.CompareNoCase(UPDOWN_CLASS) == 0)
        return new CSpinButtonCtrl;
    if (name.CompareNoCase(WC_TABCONTROL) == 0)
        return new CTabCtrl;
    return nullptr;
}
