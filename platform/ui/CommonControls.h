// The common controls of dialogs: image lists, tree views, trackbars, up-down controls with their
// buddy and tab strips. They report to their parent through WM_NOTIFY (trackbars and up-down
// controls also through WM_HSCROLL/WM_VSCROLL).
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/ui/Wnd.h"

// Template classes of the common controls.
#define WC_TREEVIEW "SysTreeView32"
#define TRACKBAR_CLASS "msctls_trackbar32"
#define UPDOWN_CLASS "msctls_updown32"
#define WC_TABCONTROL "SysTabControl32"

constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
constexpr DWORD TBS_VERT = 0x0002;
constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_HORZ = 0x0040;

struct NMHDR
{
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
using LPNMHDR = NMHDR*;

// Notification codes.
constexpr UINT NM_CLICK = static_cast<UINT>(-2);
constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
constexpr UINT NM_RCLICK = static_cast<UINT>(-5);
constexpr UINT TVN_SELCHANGED = static_cast<UINT>(-402);
constexpr UINT TVN_ITEMEXPANDING = static_cast<UINT>(-405);
constexpr UINT TVN_ITEMEXPANDED = static_cast<UINT>(-406);
constexpr UINT TVN_KEYDOWN = static_cast<UINT>(-412);
constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551);
constexpr UINT TCN_SELCHANGING = static_cast<UINT>(-552);
constexpr UINT UDN_DELTAPOS = static_cast<UINT>(-722);

// WM_NOTIFY entries: void handler(NMHDR*, LRESULT*).
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                \
    {                                                                                                        \
        WM_NOTIFY, (int)(wNotifyCode), (UINT)(id), (UINT)(id),                                               \
            TAM_MSG_THUNK(LRESULT result = 0;                                                                \
                          (self->*(memberFxn))(reinterpret_cast<NMHDR*>(lParam), &result); return result;)   \
    }                                                                                                        \
    ,

using HIMAGELIST = struct HIMAGELIST__*;
using HTREEITEM = struct HTREEITEM__*;

constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_MASK = 0x0001;

// Pictures of equal size, by index, for tree views.
class CImageList
{
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // A strip of pictures cx wide from a bitmap of the resource handle; pixels of crMask are clear.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    // Adds the pictures of a bitmap resource cut into pieces of the list's width; answers the index
    // of the first one, -1 when the bitmap is missing or damaged.
    int Add(UINT nBitmapID, COLORREF crMask);
    int GetImageCount() const;
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const;

private:
    struct Impl;
    Impl* m_pImpl;
};

constexpr int TVSIL_NORMAL = 0;
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD));
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;
constexpr UINT TVGN_CARET = 0x0009;

struct TVITEM
{
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
};

struct NMTREEVIEW
{
    NMHDR hdr;
    UINT action;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};

// A key pressed in a tree view, by its virtual key.
struct NMTVKEYDOWN
{
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};

class CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The list is not owned; it must live as long as the tree shows it.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;

    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);

    // Top-level items have no parent item; the first one is the root item.
    HTREEITEM GetRootItem() const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM hItem);
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL EnsureVisible(HTREEITEM hItem);
    BOOL SortChildren(HTREEITEM hItem);

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;

private:
    CImageList* m_pImageList = nullptr;
};

// Trackbars send WM_HSCROLL (WM_VSCROLL when vertical) with TB_THUMBTRACK while dragged.
constexpr UINT TB_THUMBTRACK = 5;
constexpr UINT TB_ENDTRACK = 8;

class CSliderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    int GetPos() const;
    void SetPos(int nPos);
    void SetPageSize(int nSize);
    void SetLineSize(int nSize);
    // A tick every n positions, on a slider made with TBS_AUTOTICKS.
    void SetTicFreq(int nFreq);
    int GetTicFreq() const { return m_nTicFreq; }

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;

private:
    int m_nTicFreq = 0;
};

struct NMUPDOWN
{
    NMHDR hdr;
    int iPos;
    int iDelta;
};

// An up-down control steps its position within its range; with UDS_SETBUDDYINT it shows the
// position in its buddy and reads it back from there before each step. A nonzero answer to
// UDN_DELTAPOS refuses the step.
class CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& nLower, int& nUpper) const;
    int SetPos(int nPos);
    int GetPos() const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;

    // One step up (nDelta 1) or down (-1), as the arrows and keys make it.
    void Step(int nDelta);

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;

private:
    void ShowInBuddy() const;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    HWND m_hBuddy = nullptr;
};

struct TCITEM
{
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
constexpr UINT TCIF_TEXT = 0x0001;

// A strip of tabs without pages of its own: its owner shows what belongs to the chosen tab.
class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int nItem);

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;
};

// The control object for a common control's template class; null for other classes.
CWnd* AfxCreateCommonControlForClass(LPCTSTR lpszClass);
