/*
 * Checks how CFolderBookmarks finds, reads and extends the GTK bookmarks file, comparing its full
 * text after each change so that foreign lines and line ends are covered too.
 */
#include "app/filedialog/FolderBookmarks.h"

#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
TEST(FolderBookmarks, LivesInTheConfigurationHome)
{
    ScratchFolder scratch; // sets XDG_CONFIG_HOME
    EXPECT_EQ(CFolderBookmarks::DefaultFile(), scratch / "gtk-3.0/bookmarks");
}

TEST(FolderBookmarks, AddsFoldersOnceAndKeepsOtherLines)
{
    ScratchFolder scratch;
    const CString file =
        scratch.Put("gtk-3.0/bookmarks", "sftp://server/share Server\nfile:///home/anna/Musik");
    CFolderBookmarks bookmarks(file);
    EXPECT_TRUE(bookmarks.Contains("/home/anna/Musik/"));

    // In the address ä, blank and percent sign are escaped, while the label stays readable. The
    // second Add succeeds without a new line, and the first label remains.
    const CString odd = "/home/anna/Dächer 50%";
    EXPECT_TRUE(bookmarks.Add(odd + "\\", "Dächer"));
    EXPECT_TRUE(bookmarks.Add(odd, "again"));
    EXPECT_EQ(scratch.Get("gtk-3.0/bookmarks"), std::string("sftp://server/share Server\n"
                                                            "file:///home/anna/Musik\n"
                                                            "file:///home/anna/D%E4cher%2050%25 Dächer\n"));
    // The sftp line stays in the file but is not listed as a folder.
    const std::vector<CString> folders = bookmarks.Folders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[1], odd);
}

TEST(FolderBookmarks, AMissingFileIsCreated)
{
    ScratchFolder scratch;
    CFolderBookmarks bookmarks(scratch / "neu/gtk-3.0/bookmarks");
    EXPECT_TRUE(bookmarks.Folders().empty());
    // Missing parent folders are created as well, and an empty label leaves no trailing blank.
    EXPECT_TRUE(bookmarks.Add("/srv/Projekte", ""));
    EXPECT_EQ(scratch.Get("neu/gtk-3.0/bookmarks"), "file:///srv/Projekte\n");
}
} // namespace
