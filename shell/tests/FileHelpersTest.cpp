/*
 * Checks the helpers that work on path text (kind, extension, temporary name) and those that touch
 * the disk (making, finding and deleting). The disk checks run in one scratch folder and build on
 * each other, so their order matters.
 */
#include "shell/start/FileHelpers.h"

#include "platform/base/Exceptions.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace
{
TEST(FileHelpers, FileKindByExtensionWhateverItsCase)
{
    EXPECT_EQ(GetFileKind("/p/Haus.tam"), FILEKIND_TAM);
    EXPECT_EQ(GetFileKind("/p/Haus.BAK"), FILEKIND_BAK);
    EXPECT_EQ(GetFileKind("/p/Haus.TaC"), FILEKIND_TAC);
    EXPECT_EQ(GetFileKind("/p/plan.dxf"), FILEKIND_DXF);
    EXPECT_EQ(GetFileKind("/p/x.dns"), FILEKIND_DNS);
    EXPECT_EQ(GetFileKind("/p/Haus"), FILEKIND_OTHER);
    // The dot belongs to the folder; the file itself has no extension.
    EXPECT_EQ(GetFileKind("/p.tam/Haus"), FILEKIND_OTHER);
    EXPECT_EQ(GetFileKind("/p/Haus.tamx"), FILEKIND_OTHER);
}

TEST(FileHelpers, ChangeExtensionReplacesOrAddsIt)
{
    // Leading dots of the new extension are dropped, however many, and one is put in.
    for (const char* extension : {"tac", "..tac", ".tac"})
    {
        CString path = "\\PROJEKTE\\HAUS.TAM";
        ChangeExtension(extension, path);
        EXPECT_EQ(path, CString("\\PROJEKTE\\HAUS.tac")) << extension;
    }
    // The dot in "daten.v2" must not be taken for the start of an extension, or "/Haus" would be
    // lost.
    CString bare = "/daten.v2/Haus";
    ChangeExtension("tam", bare);
    EXPECT_EQ(bare, CString("/daten.v2/Haus.tam"));
}

TEST(FileHelpers, TempFileNameCarriesTheExtension)
{
    const CString name = MakeTempFileName("dxf");
    EXPECT_EQ(name.Left(5), CString("tmpDS"));
    EXPECT_EQ(name.Right(4), CString(".dxf"));
}

TEST(FileHelpers, FoldersAndFiles)
{
    ScratchFolder scratch;
    CString folder = scratch / "a";
    EXPECT_FALSE(FolderExists(""));
    EXPECT_FALSE(FolderExists(folder));
    // Both separators count, even mixed. Only components closed by a separator are made, so a path
    // ending in a file name yields just its folders.
    EXPECT_TRUE(CreateFolderChain(scratch / "a/b\\c\\"));
    EXPECT_TRUE(FolderExists(scratch / "a/b/c"));
    EXPECT_TRUE(CreateFolderChain(scratch / "a/b/d")) << "the last component has no separator";
    EXPECT_FALSE(FolderExists(scratch / "a/b/d"));
    scratch.Put("a/plain", "x");
    EXPECT_FALSE(CreateFolderChain(scratch / "a/plain/e/")) << "a file where a folder should be";
    AppendBackslash(folder);
    EXPECT_EQ(folder, scratch / "a\\");
    // A second call must not add a second backslash.
    AppendBackslash(folder);
    EXPECT_EQ(folder, scratch / "a\\");

    const CString file = scratch.Put("a/f.txt", "x");
    EXPECT_FALSE(FolderExists(file));
    ::chmod(file, 0444);
    ClearReadOnly(file);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(file, &info), 0);
    EXPECT_TRUE(info.st_mode & S_IWUSR);
    // The result tells whether a file was deleted, so the repeat answers false.
    EXPECT_TRUE(DeleteFileIfExists(file));
    EXPECT_FALSE(DeleteFileIfExists(file));
    EXPECT_FALSE(FileExists(file));
}
} // namespace
