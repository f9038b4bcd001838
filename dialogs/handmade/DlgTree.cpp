/*
 * Builds a folder tree out of backslash paths and returns the folder or entry the user picks.
 * Items are owned by m_Items, while the tree nodes carry plain pointers to them as item data.
 * Entries are added before the window exists; OnInitDialog then turns each path into nodes,
 * creating the folders in between. In kReadOnOpen mode a folder holds only a placeholder until
 * OnItemExpanding has ReadFolder replace it with the real contents; otherwise ListFolder reads the
 * whole subtree beforehand. A closing backslash is what tells a folder from a file throughout.
 */
#include "dialogs/handmade/DlgTree.h"

#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/res/Styles.h"
#include "platform/ui/MessageBeep.h"
#include "values/text/LanguageStrings.h"
#include "values/text/TextUtils.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <system_error>

namespace
{
// The picture of the file system's root: a fixed disk.
constexpr int kFixedDiskImage = 5;
// The tree keeps this far from the dialog's right and bottom edges, the buttons their places.
constexpr int kTreeRightMargin = 16;
constexpr int kTreeBottomMargin = 50;
constexpr int kOkFromRight = 84;
// Cancel stands left of OK: the left edges are 167 - 84 = 83 apart.
constexpr int kCancelFromRight = 167;
constexpr int kButtonsFromBottom = 30;

// The last component of a path, without a closing backslash.
CString LastComponent(const CString& pfad)
{
    const CString path = WithoutClosingBackslash(pfad);
    const int nSlash = path.ReverseFind('\\');
    return nSlash < 0 ? path : path.Mid(nSlash + 1);
}

// The root of the file system has the empty component; it shows as the root.
CString ShownText(const CString& component)
{
    return component.IsEmpty() ? CString("/") : component;
}
} // namespace

// Appends the names found to both vectors and sorts them. A folder that can't be opened raises
// nothing and adds nothing; an error on the way ends the loop with the names read so far.
void ReadFolderEntries(const CString& folder, std::vector<CString>& folders, std::vector<CString>& files)
{
    std::error_code error;
    const std::filesystem::path path(static_cast<LPCTSTR>(AfxResolvePath(folder + "\\")));
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
    {
        const CString name(it->path().filename().string().c_str());
        // A separate error code, so that one unreadable entry doesn't end the loop; such an entry
        // counts as a file.
        std::error_code kindError;
        (it->is_directory(kindError) ? folders : files).push_back(name);
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
}

bool CTreeItem::IsFolder() const
{
    return EndsWithBackslash(GetPfad());
}

BEGIN_MESSAGE_MAP(CDlgTree, CDlgTamrol)
ON_NOTIFY(TVN_ITEMEXPANDING, CDlgTree::kTree, &CDlgTree::OnItemExpanding)
ON_NOTIFY(TVN_KEYDOWN, CDlgTree::kTree, &CDlgTree::OnTreeKeyDown)
ON_MESSAGE(CDlgTree::WM_TREE_DELETE, &CDlgTree::OnDeleteRequest)
ON_WM_SIZE()
END_MESSAGE_MAP()

CDlgTree::CDlgTree(CWnd* pParent, int nTitleId, UINT nTemplate, DWORD dwFlags)
    : CDlgTamrol(nTemplate, pParent), m_nTitleId(nTitleId), m_dwFlags(dwFlags)
{
}

CDlgTree::~CDlgTree() = default;

CTreeCtrl* CDlgTree::GetTree() const
{
    return dynamic_cast<CTreeCtrl*>(GetDlgItem(kTree));
}

void CDlgTree::AddItem(CTreeItem* pItem, BOOL bPreselect)
{
    m_Items.emplace_back(pItem);
    if (bPreselect)
        m_pPreselected = pItem;
}

void CDlgTree::Clear()
{
    // The nodes go before the items, because their data points into m_Items.
    if (CTreeCtrl* pTree = GetTree())
        pTree->DeleteAllItems();
    m_Items.clear();
    m_pPreselected = nullptr;
}

void CDlgTree::AddFolder(const CString& start, const CString& pattern, int nMode, BOOL bSkipDot,
                         BOOL bSkipDotDot, BOOL bOnlyWithMatches)
{
    m_Pattern = pattern;
    m_nMode = nMode;
    m_bSkipDot = bSkipDot;
    m_bSkipDotDot = bSkipDotDot;
    m_bOnlyWithMatches = bOnlyWithMatches;
    // The file system has one root where another system has its drives.
    auto* pRoot = new CTreeString("\\");
    pRoot->m_nFolderImage = pRoot->m_nOpenImage = kFixedDiskImage;
    AddItem(pRoot, FALSE);
    // When folders are read on opening, only the root is entered here and start is not used.
    if (nMode != kReadOnOpen)
    {
        ListFolder(WithoutClosingBackslash(start));
    }
}

bool CDlgTree::Matches(const CString& name) const
{
    // The pattern of every file of the other system names every file here.
    const CString pattern = m_Pattern == "*.*" ? CString("*") : m_Pattern;
    // Without flags fnmatch minds the case: "*.txt" takes "a.txt" but not "A.TXT".
    return ::fnmatch(pattern, name, 0) == 0;
}

bool CDlgTree::ListFolder(const CString& folder)
{
    std::vector<CString> folders, files;
    ReadFolderEntries(folder, folders, files);
    bool bFound = false;
    for (const CString& name : folders)
    {
        const CString path = folder + "\\" + name;
        // The recursion stands first in the condition, so it runs for every subfolder. The
        // contents are thus added before their folder; InsertItem creates the folder from the
        // first path that needs it and finds it again when its own entry follows. With
        // m_bOnlyWithMatches a folder without a match below it is left out.
        if (ListFolder(path) || !m_bOnlyWithMatches)
        {
            AddItem(new CTreeString(path + "\\"), FALSE);
            bFound = true;
        }
    }
    for (const CString& name : files)
        if (Matches(name))
        {
            AddItem(new CTreeString(folder + "\\" + name), FALSE);
            bFound = true;
        }
    return bFound;
}

HTREEITEM CDlgTree::Insert(CTreeItem& item, const CString& text, int nImage, int nSelected, HTREEITEM hParent)
{
    CTreeCtrl& tree = *GetTree();
    const HTREEITEM hNode = tree.InsertItem(ShownText(text), nImage, nSelected, hParent);
    // The node holds a plain pointer, so the item must already be in m_Items and stay there while
    // the node exists.
    tree.SetItemData(hNode, reinterpret_cast<DWORD_PTR>(&item));
    return hNode;
}

HTREEITEM CDlgTree::FindChild(HTREEITEM hParent, const CString& component) const
{
    const CTreeCtrl& tree = *GetTree();
    // The comparison uses the item's path, not the shown text, because the root shows "/" while
    // its component is empty. A placeholder has no item data and is passed over.
    for (HTREEITEM hChild = tree.GetChildItem(hParent); hChild; hChild = tree.GetNextSiblingItem(hChild))
        if (const auto* pItem = reinterpret_cast<const CTreeItem*>(tree.GetItemData(hChild));
            pItem && LastComponent(pItem->GetPfad()) == component)
            return hChild;
    return nullptr;
}

HTREEITEM CDlgTree::InsertItem(CTreeItem& item)
{
    const CString path = item.GetPfad();
    HTREEITEM hParent = TVI_ROOT;
    int nStart = 0;
    for (;;)
    {
        const int nSlash = path.Find('\\', nStart);
        const bool bFolderLevel = nSlash >= 0;
        const CString component = bFolderLevel ? path.Mid(nStart, nSlash - nStart) : path.Mid(nStart);
        const bool bLast = bFolderLevel ? nSlash == path.GetLength() - 1 : true;
        // Only an empty path gets here, since a closing backslash has already returned; the answer
        // is then TVI_ROOT.
        if (!bFolderLevel && component.IsEmpty())
            return hParent;
        HTREEITEM hNode = FindChild(hParent, component);
        if (!hNode && bFolderLevel)
        {
            CTreeItem* pNodeItem = &item;
            if (!bLast)
            {
                pNodeItem = new CTreeDefaultNode(path.Left(nSlash + 1));
                m_Items.emplace_back(pNodeItem);
            }
            hNode =
                Insert(*pNodeItem, component, pNodeItem->m_nFolderImage, pNodeItem->m_nOpenImage, hParent);
            // Only a node with a child can be opened, so the placeholder makes the folder
            // expandable before it is read.
            if (bLast && m_nMode == kReadOnOpen)
                GetTree()->InsertItem(kPlaceholder, item.m_nItemImage, item.m_nSelectedImage, hNode);
        }
        else if (!hNode)
            hNode = Insert(item, component, item.m_nItemImage, item.m_nSelectedImage, hParent);
        if (!bFolderLevel || bLast)
            return hNode;
        hParent = hNode;
        nStart = nSlash + 1;
    }
}

CString CDlgTree::GetItemPath(HTREEITEM hNode) const
{
    const auto* pItem = hNode ? reinterpret_cast<const CTreeItem*>(GetTree()->GetItemData(hNode)) : nullptr;
    if (!pItem)
        return CString();
    // Dropping the backslash lets callers append "\\" and a name alike for the root and for any
    // folder.
    return WithoutClosingBackslash(pItem->GetPfad());
}

BOOL CDlgTree::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    if (m_nTitleId != -1)
        SetTitleId(static_cast<UINT>(m_nTitleId));
    CTreeCtrl* pTree = GetTree();
    if (!pTree)
        return TRUE;
    // Black is clear in the pictures.
    m_Bilder.Create(16, 16, ILC_COLOR24 | ILC_MASK, static_cast<int>(kBilder.size()), 0);
    for (const UINT nBild : kBilder)
        m_Bilder.Add(nBild, RGB(0, 0, 0));
    pTree->SetImageList(&m_Bilder, TVSIL_NORMAL);
    HTREEITEM hPreselected = nullptr;
    // Entries added while this runs (folders between the paths) are inserted as well.
    for (std::size_t i = 0; i < m_Items.size(); ++i)
    {
        // InsertItem may append to m_Items and move its elements, so the item is held by a pointer
        // of its own, and the loop goes by index, not by iterator.
        CRefPointer<CTreeItem> pItem = m_Items[i];
        const HTREEITEM hNode = InsertItem(*pItem);
        if (static_cast<CTreeItem*>(pItem) == m_pPreselected)
            hPreselected = hNode;
    }
    if (hPreselected)
    {
        for (HTREEITEM hParent = pTree->GetParentItem(hPreselected); hParent;
             hParent = pTree->GetParentItem(hParent))
            pTree->Expand(hParent, TVE_EXPAND);
        pTree->SelectItem(hPreselected);
    }
    return TRUE;
}

void CDlgTree::ReadFolder(HTREEITEM hNode)
{
    CTreeCtrl& tree = *GetTree();
    const HTREEITEM hFirst = tree.GetChildItem(hNode);
    // The placeholder goes in together with its node and is therefore the first child. Once it is
    // gone the folder counts as read, and opening it again changes nothing.
    if (!hFirst || tree.GetItemText(hFirst) != kPlaceholder)
        return;
    tree.DeleteItem(hFirst);
    const CString folder = GetItemPath(hNode);
    std::vector<CString> folders, files;
    ReadFolderEntries(folder, folders, files);
    for (const CString& name : folders)
    {
        // A folder an entry's path has already placed keeps its node.
        if ((name == "." && m_bSkipDot) || (name == ".." && m_bSkipDotDot) || FindChild(hNode, name))
            continue;
        auto* pFolder = new CTreeDefaultNode(folder + "\\" + name + "\\");
        m_Items.emplace_back(pFolder);
        const HTREEITEM hChild =
            Insert(*pFolder, name, pFolder->m_nFolderImage, pFolder->m_nOpenImage, hNode);
        // Each subfolder gets its own placeholder, so one opening reads one level.
        tree.InsertItem(kPlaceholder, pFolder->m_nItemImage, pFolder->m_nSelectedImage, hChild);
    }
    for (const CString& name : files)
        if (Matches(name))
        {
            auto* pFile = new CTreeString(folder + "\\" + name);
            m_Items.emplace_back(pFile);
            Insert(*pFile, name, pFile->m_nItemImage, pFile->m_nSelectedImage, hNode);
        }
}

void CDlgTree::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pView = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    const HTREEITEM hNode = pView->itemNew.hItem;
    // The notification comes before the node opens or closes, which lets ReadFolder add the
    // children in time to be shown. Closing takes the other branch and puts back the closed
    // picture.
    const bool bExpand = pView->action == TVE_EXPAND;
    if (const auto* pItem = reinterpret_cast<const CTreeItem*>(GetTree()->GetItemData(hNode)))
    {
        const int nImage = bExpand ? pItem->m_nOpenImage : pItem->m_nFolderImage;
        GetTree()->SetItemImage(hNode, nImage, nImage);
    }
    if (bExpand && m_nMode == kReadOnOpen)
        ReadFolder(hNode);
    *pResult = 0;
}

BOOL CDlgTree::CanDeleteItem(CTreeItem*)
{
    // The kDeleteItem flag alone therefore deletes nothing: OnDeleteRequest wants both the flag
    // and a consent from this method.
    return FALSE;
}

BOOL CDlgTree::CanDeleteFolder(CTreeItem*)
{
    return FALSE;
}

void CDlgTree::OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Posted and not called, so the node is deleted after the tree has finished handling its key.
    if (reinterpret_cast<const NMTVKEYDOWN*>(pNMHDR)->wVKey == VK_DELETE)
        PostMessage(WM_TREE_DELETE);
    *pResult = 0;
}

LRESULT CDlgTree::OnDeleteRequest(WPARAM, LPARAM)
{
    CTreeCtrl* pTree = GetTree();
    const HTREEITEM hNode = pTree ? pTree->GetSelectedItem() : nullptr;
    auto* pItem = hNode ? reinterpret_cast<CTreeItem*>(pTree->GetItemData(hNode)) : nullptr;
    const bool bFolder = pItem && pItem->IsFolder();
    // A folder and an entry each have their own flag and their own consent; without a selected
    // item both are skipped and the request ends in a beep.
    const bool bDelete = pItem && (bFolder ? (m_dwFlags & kDeleteFolder) && CanDeleteFolder(pItem)
                                           : (m_dwFlags & kDeleteItem) && CanDeleteItem(pItem));
    if (!bDelete)
    {
        MessageBeep(MB_OK);
        return 0;
    }
    pTree->DeleteItem(hNode);
    // The node is already gone, so no node data points to the item being released. A folder's item
    // stays in m_Items.
    if (!bFolder)
        std::erase_if(m_Items, [pItem](const CRefPointer<CTreeItem>& p) { return p == pItem; });
    return 0;
}

// Without a selection, or when the flags don't allow the selected kind, this returns without
// ending the dialog, so it stays open.
void CDlgTree::OnOK()
{
    CTreeCtrl* pTree = GetTree();
    const HTREEITEM hNode = pTree ? pTree->GetSelectedItem() : nullptr;
    if (!hNode)
        return;
    auto* pItem = reinterpret_cast<CTreeItem*>(pTree->GetItemData(hNode));
    if (!pItem)
        return;
    m_ChosenText = pTree->GetItemText(hNode);
    const CString path = GetItemPath(hNode);
    if (pItem->IsFolder())
    {
        if (!(m_dwFlags & kChooseFolder))
            return;
        // The root's path is empty here, so adding the backslash gives "\" again. The null
        // m_pChosen tells the caller that a folder was chosen.
        m_Pfad = path + "\\";
        m_pChosen = nullptr;
    }
    else
    {
        if (!(m_dwFlags & kChooseItem))
            return;
        m_Pfad = path.Left(path.ReverseFind('\\') + 1);
        m_pChosen = pItem;
    }
    EndDialog(IDOK);
}

void CDlgTree::OnSize(UINT, int cx, int cy)
{
    // A size message can arrive before the controls are created, hence the tests. For a client
    // area of 400 by 300 the tree becomes 384 wide and 250 high, OK moves to 316, 270 and Cancel
    // to 233, 270.
    if (CTreeCtrl* pTree = GetTree())
    {
        CRect rect;
        pTree->GetWindowRect(&rect);
        ScreenToClient(&rect);
        pTree->MoveWindow(rect.left, rect.top, cx - kTreeRightMargin, cy - kTreeBottomMargin);
    }
    CRect button;
    if (CWnd* pOk = GetDlgItem(IDOK))
    {
        // These are screen coordinates, but only width and height are used, so no conversion is
        // needed as it is for the tree.
        pOk->GetWindowRect(&button);
        pOk->MoveWindow(cx - kOkFromRight, cy - kButtonsFromBottom, button.Width(), button.Height());
    }
    if (CWnd* pCancel = GetDlgItem(IDCANCEL))
    {
        pCancel->GetWindowRect(&button);
        pCancel->MoveWindow(cx - kCancelFromRight, cy - kButtonsFromBottom, button.Width(), button.Height());
    }
}
