/*
 * Checks the path and folder helpers against plain strings and a scratch folder, then the exact
 * bytes CTamrolFile writes and reads. Written runs one write call on a new file and returns its
 * content, so text and binary mode can be compared literally. The reading tests cover a round
 * trip, damaged text lengths and a file that cannot be opened.
 */
#include "app/start/FileHelpers.h"
#include "app/start/TamrolFile.h"

#include "platform/base/Exceptions.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace
{
// Only the text after the last dot of the file name counts, and it must match as a whole: neither
// the dot in the folder "/p.tam" nor "tamx" makes a TAM file.
TEST(FileHelpers, FileKindByExtensionWhateverItsCase)
{
    EXPECT_EQ(GetFileKind("/p/Haus.tam"), FILEKIND_TAM);
    EXPECT_EQ(GetFileKind("/p/Haus.BAK"), FILEKIND_BAK);
    EXPECT_EQ(GetFileKind("/p/Haus.TaC"), FILEKIND_TAC);
    EXPECT_EQ(GetFileKind("/p/plan.dxf"), FILEKIND_DXF);
    EXPECT_EQ(GetFileKind("/p/x.dns"), FILEKIND_DNS);
    EXPECT_EQ(GetFileKind("/p/Haus"), FILEKIND_OTHER);
    EXPECT_EQ(GetFileKind("/p.tam/Haus"), FILEKIND_OTHER);
    EXPECT_EQ(GetFileKind("/p/Haus.tamx"), FILEKIND_OTHER);
}

TEST(FileHelpers, ChangeExtensionReplacesOrAddsIt)
{
    // Leading dots of the new extension are dropped, so all three spellings give a single dot.
    for (const char* extension : {"tac", "..tac", ".tac"})
    {
        CString path = "\\PROJEKTE\\HAUS.TAM";
        ChangeExtension(extension, path);
        EXPECT_EQ(path, CString("\\PROJEKTE\\HAUS.tac")) << extension;
    }
    // The dot in the folder name must not be taken for the start of an extension; cutting there
    // would give "/daten.tam".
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
    // Both kinds of separator are accepted, and only components followed by one are created. A
    // path ending in a file name can therefore be passed to prepare its folder.
    EXPECT_TRUE(CreateFolderChain(scratch / "a/b\\c\\"));
    EXPECT_TRUE(FolderExists(scratch / "a/b/c"));
    EXPECT_TRUE(CreateFolderChain(scratch / "a/b/d")) << "the last component has no separator";
    EXPECT_FALSE(FolderExists(scratch / "a/b/d"));
    scratch.Put("a/plain", "x");
    EXPECT_FALSE(CreateFolderChain(scratch / "a/plain/e/")) << "a file where a folder should be";
    AppendBackslash(folder);
    EXPECT_EQ(folder, scratch / "a\\");
    // A second call adds nothing, since the separator is already there.
    AppendBackslash(folder);
    EXPECT_EQ(folder, scratch / "a\\");

    const CString file = scratch.Put("a/f.txt", "x");
    EXPECT_FALSE(FolderExists(file));
    ::chmod(file, 0444);
    // Mode 0444 took the owner's write permission away; the call must bring it back.
    ClearReadOnly(file);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(file, &info), 0);
    EXPECT_TRUE(info.st_mode & S_IWUSR);
    EXPECT_TRUE(DeleteFileIfExists(file));
    EXPECT_FALSE(DeleteFileIfExists(file));
    EXPECT_FALSE(FileExists(file));
}

// The bytes a CTamrolFile in the given mode writes.
std::string Written(BOOL bTextMode, const std::function<void(CTamrolFile&)>& write)
{
    // The inner block destroys the file object, and so closes the file, before its content is read
    // back.
    ScratchFolder scratch;
    {
        CTamrolFile file(scratch / "out.dat", CFile::modeCreate | CFile::modeWrite, FALSE, bTextMode);
        EXPECT_TRUE(file.IsOpen());
        write(file);
    }
    return scratch.Get("out.dat");
}

TEST(TamrolFile, ByteFormsOfTextAndBinaryMode)
{
    EXPECT_EQ(Written(TRUE, [](CTamrolFile& f) { f.WriteText("a\nb"); }), "a\r\nb");
    // Binary text is a four-byte length, lowest byte first, then the characters with the newline
    // untouched: 4 + 3 = 7 bytes. The explicit 7 is needed because the literal contains zero
    // bytes.
    EXPECT_EQ(Written(FALSE, [](CTamrolFile& f) { f.WriteText("a\nb"); }), std::string("\x03\0\0\0a\nb", 7));
    EXPECT_EQ(Written(TRUE, [](CTamrolFile& f) { f.WriteNumber(-12); }), "-12\r\n");
    EXPECT_EQ(Written(FALSE, [](CTamrolFile& f) { f.WriteNumber(-2); }), "\xfe\xff\xff\xff");
    // Mode 2 centres with leading blanks only, (10 - 4) / 2 = 3; mode 1 aligns right with 10 - 4 =
    // 6. Text wider than the field is written whole.
    EXPECT_EQ(Written(TRUE, [](CTamrolFile& f) { f.WriteAligned(10, "Holz", 2); }), "   Holz");
    EXPECT_EQ(Written(TRUE, [](CTamrolFile& f) { f.WriteAligned(10, "Holz", 1); }), "      Holz");
    EXPECT_EQ(Written(TRUE, [](CTamrolFile& f) { f.WriteAligned(3, "Holz", 1); }), "Holz");
    EXPECT_EQ(Written(TRUE, [](CTamrolFile& f) { f.WriteAligned(10, "Holz", 0); }), "Holz");
    EXPECT_EQ(Written(TRUE, [](CTamrolFile& f) { f.WriteRaw("x\ny"); }), "x\ny");
}

TEST(TamrolFile, ReadsBackWhatItWroteAndRefusesDamagedLengths)
{
    ScratchFolder scratch;
    {
        CTamrolFile file(scratch / "t.dat", CFile::modeCreate | CFile::modeWrite, FALSE);
        file.WriteNumber(70000);
        file.WriteText("Sparren");
    }
    CTamrolFile in(scratch / "t.dat", CFile::modeRead, FALSE);
    EXPECT_EQ(in.ReadNumber(), 70000);
    EXPECT_EQ(in.ReadText(), CString("Sparren"));

    // In turn: a length of 256 with no text behind it, a length with all bits set, a length of 5
    // followed by two characters, and a length field cut off after two bytes. Each must throw
    // rather than return a partial text.
    for (const std::string& damaged : {std::string("\x00\x01\x00\x00", 4), std::string("\xff\xff\xff\xff"),
                                       std::string("\x05\0\0\0ab", 6), std::string("\x05\0", 2)})
    {
        const CString path = scratch.Put("d.dat", damaged);
        CTamrolFile file(path, CFile::modeRead, FALSE);
        try
        {
            file.ReadText();
            ADD_FAILURE() << "a damaged text was read";
        }
        catch (CFileException* e)
        {
            // MFC throws its exceptions as pointers, so the handler that ends one has to free it.
            e->Delete();
        }
    }
}

// The constructor does not throw here; the caller learns of the failure from IsOpen.
TEST(TamrolFile, AFileThatCannotBeOpenedStaysClosed)
{
    CTamrolFile file("/nirgends/da.dat", CFile::modeRead, TRUE);
    EXPECT_FALSE(file.IsOpen());
}
} // namespace
