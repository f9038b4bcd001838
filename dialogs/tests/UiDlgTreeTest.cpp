// The tree selection dialog: entries of one folder share its node, a folder is read only when it is
// first opened, and OK takes only what the flags let be chosen (picture ui-dlg-tree.png).
#include "dialogs/handmade/DlgTree.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/res/Styles.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace
{
class UiDlgTree : public UiTest
{
protected:
    // The children's texts of a node.
    static std::vector<CString> Children(const CTreeCtrl& tree, HTREEITEM hNode)
    {
        std::vector<CString> texts;
        // Only direct children are listed, in sibling order, and nothing is opened by it, so an
        // unread folder yields just its placeholder. TVI_ROOT gives the top-level nodes.
        for (HTREEITEM h = tree.GetChildItem(hNode); h; h = tree.GetNextSiblingItem(h))
            texts.push_back(tree.GetItemText(h));
        return texts;
    }
    // A scratch path in the program's form, with backslashes.
    static CString Backslashed(const std::string& path)
    {
        CString text(path.c_str());
        text.Replace('/', '\\');
        return text;
    }

    // Held as a member so that the English strings are loaded before a test body creates its
    // dialog; the caption check below relies on them.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
};
} // namespace

TEST_F(UiDlgTree, EntriesOfOneFolderShareItsNodeAndOnlyAllowedChoicesEndTheDialog)
{
    CDlgTree dialog(nullptr, -1, CDlgTree::IDD, CDlgTree::kChooseItem);
    // The pointer is kept because the chosen entry is later checked by identity, not by its text.
    auto* pLatten = new CTreeString("Holz\\Latten");
    dialog.AddItem(new CTreeString("Holz\\Balken"), FALSE);
    dialog.AddItem(pLatten, TRUE);
    // A trailing backslash names the folder itself: it adds neither a second "Holz" nor an empty
    // child, so two children remain.
    dialog.AddItem(new CTreeString("Holz\\"), FALSE);
    ASSERT_TRUE(dialog.Create(CDlgTree::IDD));
    CTreeCtrl& tree = *dialog.GetTree();
    EXPECT_EQ(Children(tree, TVI_ROOT), std::vector<CString>{"Holz"});
    const HTREEITEM hHolz = tree.GetRootItem();
    EXPECT_EQ(Children(tree, hHolz), (std::vector<CString>{"Balken", "Latten"}));
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), CString("Latten")) << "the preselected entry";
    EXPECT_EQ(dialog.GetItemPath(tree.GetSelectedItem()), CString("Holz\\Latten"));

    // A folder cannot be chosen with the item flag alone: the dialog stays.
    tree.SelectItem(hHolz);
    // SendMessage returns only after the dialog has handled the command, so the outcome can be
    // checked on the next line.
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_NE(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(dialog.GetPfad().IsEmpty());
    // The first child is Balken, its next sibling Latten, an item that kChooseItem lets be chosen.
    tree.SelectItem(tree.GetNextSiblingItem(tree.GetChildItem(hHolz)));
    dialog.SendMessage(WM_COMMAND, IDOK);
    // The choice comes back in two parts: "Holz\\Latten" gives the path "Holz\\" with its
    // backslash and the text "Latten".
    EXPECT_EQ(dialog.GetPfad(), CString("Holz\\"));
    EXPECT_EQ(dialog.GetChosenItem(), pLatten);
    EXPECT_EQ(dialog.GetChosenText(), CString("Latten"));
    // OK may already have taken the window away, so it is destroyed only while the handle is set.
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

TEST_F(UiDlgTree, FolderIsReadWhenItIsFirstOpened)
{
    ScratchFolder scratch;
    scratch.Put("Daten/Dach/a.txt");
    scratch.Put("Daten/b.txt");
    CDlgTree dialog(nullptr, 44032, CDlgTree::IDD, CDlgTree::kChooseFolder);
    dialog.AddFolder("\\", "*.*", CDlgTree::kReadOnOpen, TRUE, TRUE, TRUE);
    const CString daten = Backslashed(scratch.Path()) + "\\Daten\\";
    // The trailing backslash makes Daten a folder and TRUE preselects it. Its path runs down from
    // the root added above, so both sources must meet in the same nodes.
    dialog.AddItem(new CTreeString(daten), TRUE);
    ASSERT_TRUE(dialog.Create(CDlgTree::IDD));
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, CString("Select path"));
    CTreeCtrl& tree = *dialog.GetTree();
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), CString("/")) << "the file system's root";
    const std::vector<CString> top = Children(tree, tree.GetRootItem());
    // The path's first element is the root "/", the second the top folder: "/tmp/x" gives "tmp".
    // Reading the root and placing the entry both lead to this folder, hence the count of 1.
    const CString first(std::next(std::filesystem::path(scratch.Path()).begin())->string().c_str());
    EXPECT_EQ(std::count(top.begin(), top.end(), first), 1) << "the entry's folder listed once";
    const HTREEITEM hDaten = tree.GetSelectedItem();
    ASSERT_NE(hDaten, nullptr);
    // The placeholder gives an unread folder a child, so that the tree has something to open.
    EXPECT_EQ(Children(tree, hDaten), std::vector<CString>{CDlgTree::kPlaceholder}) << "not read yet";

    tree.Expand(hDaten, TVE_EXPAND);
    EXPECT_EQ(Children(tree, hDaten), (std::vector<CString>{"Dach", "b.txt"}));
    // Fetched only after the expansion, because until then Daten had no child but the placeholder.
    const HTREEITEM hDach = tree.GetChildItem(hDaten);
    EXPECT_EQ(Children(tree, hDach), std::vector<CString>{CDlgTree::kPlaceholder});
    // The file is added after the first reading; closing and reopening must not bring it into the
    // list.
    scratch.Put("Daten/c.txt");
    tree.Expand(hDaten, TVE_COLLAPSE);
    tree.Expand(hDaten, TVE_EXPAND);
    EXPECT_EQ(Children(tree, hDaten), (std::vector<CString>{"Dach", "b.txt"})) << "read once";

    tree.SelectItem(hDach);
    dialog.ShowWindow(SW_SHOW);
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "ui-dlg-tree.png"));
    dialog.SendMessage(WM_COMMAND, IDOK);
    // Dach is known only from the disk and no CTreeString was added for it, so the choice has a
    // path but no entry.
    EXPECT_EQ(dialog.GetPfad(), daten + "Dach\\");
    EXPECT_EQ(dialog.GetChosenItem(), nullptr);
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

namespace
{
// A tree whose derived answer to a deletion is set by the test.
class CDeletingTree : public CDlgTree
{
public:
    // The flags go to the base class, while the agreement stays here, so a case can set the two
    // independently.
    CDeletingTree(DWORD dwFlags, BOOL bAgree)
        : CDlgTree(nullptr, -1, CDlgTree::IDD, dwFlags), m_bAgree(bAgree)
    {
    }
    // Both hooks give the same answer whatever node is asked about, so a case differs only in its
    // flags, its answer and the kind of node selected.
    BOOL CanDeleteItem(CTreeItem*) override { return m_bAgree; }
    BOOL CanDeleteFolder(CTreeItem*) override { return m_bAgree; }

private:
    BOOL m_bAgree;
};
} // namespace

TEST_F(UiDlgTree, DeleteTakesWhatTheFlagsAndTheDialogAllow)
{
    struct SCase
    {
        DWORD dwFlags;
        BOOL bAgree;
        bool bFolder;
        bool bDeleted;
    };
    // A deletion needs the flag for the selected kind of node as well as the dialog's agreement:
    // kDeleteItem with TRUE still leaves a folder alone, and with FALSE even an item stays.
    const SCase cases[] = {
        {CDlgTree::kDeleteItem, TRUE, false, true},    {CDlgTree::kDeleteItem, FALSE, false, false},
        {CDlgTree::kDeleteFolder, TRUE, false, false}, {CDlgTree::kDeleteFolder, TRUE, true, true},
        {CDlgTree::kDeleteItem, TRUE, true, false},
    };
    for (const SCase& test : cases)
    {
        // Each case gets a new dialog, since a deletion changes the tree the next case would start
        // from.
        CDeletingTree dialog(test.dwFlags, test.bAgree);
        // Balken is preselected, so the item cases need no selection of their own; the folder
        // cases move it to Holz.
        dialog.AddItem(new CTreeString("Holz\\Balken"), TRUE);
        dialog.AddItem(new CTreeString("Holz\\Latten"), FALSE);
        ASSERT_TRUE(dialog.Create(CDlgTree::IDD));
        CTreeCtrl& tree = *dialog.GetTree();
        if (test.bFolder)
            tree.SelectItem(tree.GetRootItem());
        // The notification is built by hand as the tree control would send it to its parent, so no
        // keyboard focus is needed.
        NMTVKEYDOWN key{};
        key.hdr.hwndFrom = tree.m_hWnd;
        key.hdr.idFrom = CDlgTree::kTree;
        key.hdr.code = TVN_KEYDOWN;
        key.wVKey = VK_DELETE;
        dialog.SendMessage(WM_NOTIFY, CDlgTree::kTree, reinterpret_cast<LPARAM>(&key));
        AfxPumpMessages();
        // What is left: the folder's children, none when the folder went.
        const std::size_t nLeft = test.bDeleted ? (test.bFolder ? 0u : 1u) : 2u;
        // The root is fetched again because Holz itself may be gone. Two items less one deleted
        // leaves 1; without a root the count is taken as 0.
        const HTREEITEM hHolz = tree.GetRootItem();
        EXPECT_EQ(hHolz ? Children(tree, hHolz).size() : 0u, nLeft)
            << test.dwFlags << " " << test.bAgree << " " << test.bFolder;
        dialog.DestroyWindow();
    }
}

TEST_F(UiDlgTree, NodesShowTheirPicturesOpenOrClosed)
{
    CDlgTree dialog(nullptr, -1, CDlgTree::IDD, CDlgTree::kChooseItem);
    dialog.AddItem(new CTreeString("Holz\\Balken"), FALSE);
    ASSERT_TRUE(dialog.Create(CDlgTree::IDD));
    CTreeCtrl& tree = *dialog.GetTree();
    ASSERT_NE(tree.GetImageList(TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL)->GetImageCount(), 9) << "folders, items and five drives";
    const HTREEITEM hHolz = tree.GetRootItem();
    // Starting at -1, which is no picture index, keeps a call that fills in nothing from passing
    // as picture 0.
    int nImage = -1, nSelected = -1;
    tree.Expand(hHolz, TVE_EXPAND);
    tree.GetItemImage(hHolz, nImage, nSelected);
    // Pictures 0 and 1 are the closed and the open folder, 2 and 3 an item unselected and
    // selected; with the five drives that makes the 9 counted above.
    EXPECT_EQ(nImage, 1);
    tree.Expand(hHolz, TVE_COLLAPSE);
    tree.GetItemImage(hHolz, nImage, nSelected);
    EXPECT_EQ(nImage, 0);
    tree.GetItemImage(tree.GetChildItem(hHolz), nImage, nSelected);
    EXPECT_EQ(nImage, 2);
    EXPECT_EQ(nSelected, 3);
    dialog.DestroyWindow();
}
