// CDlgTree: the choice of one entry of a hierarchy in a tree. The entries name their place by a path
// of components separated by backslashes (a path ending with one is a folder); the dialog builds
// the tree from the paths, making the folders between them itself. As a folder browser it lists the
// file system's root and the folders below it, each folder read when it is first opened.
#pragma once

#include "core/RefObject.h"
#include "core/RefPointer.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "platform/ui/CommonControls.h"
#include "platform/ui/Messages.h"
#include "sprache/common/ids/DialogIds.h"

#include <array>
#include <vector>

// The entries of a folder (given without its closing backslash), each list sorted by name: the
// names of its subfolders and of its files. A folder that cannot be read has none.
void ReadFolderEntries(const CString& folder, std::vector<CString>& folders, std::vector<CString>& files);

// An entry of the tree with its pictures: folder, open folder, item, selected item.
class CTreeItem : public CRefObject
{
public:
    virtual CString GetPfad() const = 0;
    bool IsFolder() const;

    int m_nFolderImage = 0;
    int m_nOpenImage = 1;
    int m_nItemImage = 2;
    int m_nSelectedImage = 3;
};

// An entry whose path is given.
class CTreeString : public CTreeItem
{
public:
    explicit CTreeString(const CString& pfad) : m_Pfad(pfad) {}
    CString GetPfad() const override { return m_Pfad; }

private:
    CString m_Pfad;
};

// The folder the dialog makes between the entries: its path ends with a backslash.
class CTreeDefaultNode : public CTreeString
{
public:
    using CTreeString::CTreeString;
};

class CDlgTree : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_DLG_TREE;
    static constexpr int kTree = IDC_DLG_TREE;
    // What may be chosen or deleted.
    static constexpr DWORD kDeleteItem = 0x01;
    static constexpr DWORD kDeleteFolder = 0x02;
    static constexpr DWORD kChooseFolder = 0x10;
    static constexpr DWORD kChooseItem = 0x20;
    // Browser mode: a folder is read when it is first opened.
    static constexpr int kReadOnOpen = 1;
    // The child that stands for a folder not read yet.
    static constexpr const char* kPlaceholder = "__ekh§ns.ds6";
    // The tree tells its dialog that Delete was pressed.
    static constexpr UINT WM_TREE_DELETE = WM_USER + 3000;
    // The pictures of the image list, by index: folder, open folder, item, selected item, then
    // CD-ROM, fixed disk, network, removable and RAM drives.
    static constexpr std::array<UINT, 9> kBilder = {
        IDB_TREE_FOLDER, IDB_TREE_FOLDER_OPEN, IDB_TREE_ITEM,      IDB_TREE_ITEM_SELECTED, IDB_TREE_CDROM,
        IDB_TREE_DISK,   IDB_TREE_NETWORK,     IDB_TREE_REMOVABLE, IDB_TREE_RAMDISK};

    // nTitleId -1 keeps the template's caption.
    CDlgTree(CWnd* pParent, int nTitleId, UINT nTemplate, DWORD dwFlags);
    ~CDlgTree() override;

    void AddItem(CTreeItem* pItem, BOOL bPreselect);
    // The browser's entries: the file system's root and, unless folders are read when opened, the
    // folders below the start folder with the files that match the pattern.
    void AddFolder(const CString& start, const CString& pattern, int nMode, BOOL bSkipDot, BOOL bSkipDotDot,
                   BOOL bOnlyWithMatches);
    void Clear();
    // Whether Delete may take the item or the folder; only where the flags allow it at all.
    virtual BOOL CanDeleteItem(CTreeItem* pItem);
    virtual BOOL CanDeleteFolder(CTreeItem* pItem);

    // After OK: a folder's path with its backslash, or the folder that holds the chosen item.
    const CString& GetPfad() const { return m_Pfad; }
    CTreeItem* GetChosenItem() const { return m_pChosen; }
    const CString& GetChosenText() const { return m_ChosenText; }
    // The template's tree; null before the dialog is made.
    CTreeCtrl* GetTree() const;
    // The node's full path: its components joined by backslashes, without a closing one.
    CString GetItemPath(HTREEITEM hNode) const;
    // The node of the path, made with the folders before it where they are missing.
    HTREEITEM InsertItem(CTreeItem& item);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnDeleteRequest(WPARAM, LPARAM);
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM Insert(CTreeItem& item, const CString& text, int nImage, int nSelected, HTREEITEM hParent);
    HTREEITEM FindChild(HTREEITEM hParent, const CString& component) const;
    // The folder's subfolders and matching files under the node.
    void ReadFolder(HTREEITEM hNode);
    bool Matches(const CString& name) const;
    // Lists the folder depth first into the entries; whether it held a match.
    bool ListFolder(const CString& folder);

    int m_nTitleId;
    DWORD m_dwFlags;
    std::vector<CRefPointer<CTreeItem>> m_Items;
    CTreeItem* m_pPreselected = nullptr;
    CString m_Pattern;
    int m_nMode = 0;
    BOOL m_bSkipDot = TRUE;
    BOOL m_bSkipDotDot = TRUE;
    BOOL m_bOnlyWithMatches = FALSE;
    CImageList m_Bilder;
    CString m_Pfad;
    CString m_ChosenText;
    CTreeItem* m_pChosen = nullptr;
};
