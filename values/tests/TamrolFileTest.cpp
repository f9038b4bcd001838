/*
 * Checks the exact bytes a file object writes in text and binary mode, then that binary data reads
 * back and that a damaged length raises an exception. The byte checks run a write callback on a
 * scratch file and compare its content once the file object is gone.
 */
#include "values/text/TamrolFile.h"

#include "platform/base/Exceptions.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The bytes a CTamrolFile in the given mode writes.
std::string Written(BOOL bTextMode, const std::function<void(CTamrolFile&)>& write)
{
    ScratchFolder scratch;
    {
        // The inner block destroys the file object, and so closes the file, before the content is
        // read back.
        CTamrolFile file(scratch / "out.dat", CFile::modeCreate | CFile::modeWrite, bTextMode);
        EXPECT_TRUE(file.IsOpen());
        write(file);
    }
    return scratch.Get("out.dat");
}

TEST(TamrolFile, ByteFormsOfTextAndBinaryMode)
{
    EXPECT_EQ(Written(TRUE, [](CTamrolFile& f) { f.WriteText("a\nb"); }), "a\r\nb");
    // Binary text is a four-byte length, low byte first, then the characters with the line feed
    // untouched: 4 + 3 = 7 bytes. The size is passed because the zero bytes would end a C string
    // early.
    EXPECT_EQ(Written(FALSE, [](CTamrolFile& f) { f.WriteText("a\nb"); }), std::string("\x03\0\0\0a\nb", 7));
    EXPECT_EQ(Written(TRUE, [](CTamrolFile& f) { f.WriteNumber(-12); }), "-12\r\n");
    EXPECT_EQ(Written(FALSE, [](CTamrolFile& f) { f.WriteNumber(-2); }), "\xfe\xff\xff\xff");
    // Mode 2 centres: (10 - 4) / 2 = 3 blanks in front and none behind. Mode 1 puts all 6 in
    // front.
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
        CTamrolFile file(scratch / "t.dat", CFile::modeCreate | CFile::modeWrite);
        file.WriteNumber(70000);
        file.WriteText("Sparren");
    }
    CTamrolFile in(scratch / "t.dat", CFile::modeRead);
    EXPECT_EQ(in.ReadNumber(), 70000);
    EXPECT_EQ(in.ReadText(), CString("Sparren"));

    // In turn: a length of 256 with no characters, a length of all one bits, five characters
    // promised but two present, and a length cut off after two bytes.
    for (const std::string& damaged : {std::string("\x00\x01\x00\x00", 4), std::string("\xff\xff\xff\xff"),
                                       std::string("\x05\0\0\0ab", 6), std::string("\x05\0", 2)})
    {
        const CString path = scratch.Put("d.dat", damaged);
        CTamrolFile file(path, CFile::modeRead);
        try
        {
            file.ReadText();
            ADD_FAILURE() << "a damaged text was read";
        }
        catch (CFileException* e)
        {
            // MFC exceptions are caught by pointer, and the catcher has to release them.
            e->Delete();
        }
    }
}

TEST(TamrolFile, AFileThatCannotBeOpenedStaysClosed)
{
    CTamrolFile file("/nirgends/da.dat", CFile::modeRead);
    EXPECT_FALSE(file.IsOpen());
}
} // namespace
