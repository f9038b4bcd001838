/*
 * Checks the stream format of CText byte by byte, its answers to damaged streams, and its
 * assignments. Streams are temporary files: StreamWith fills one for reading, WrittenBytes
 * collects what Write produced, and the cases compare both with bytes given in hex.
 */
#include "core/Text.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using FilePtr = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

FilePtr StreamWith(const std::string& bytes)
{
    FilePtr pFile(std::tmpfile(), &std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), pFile.get());
    std::rewind(pFile.get());
    return pFile;
}

std::string WrittenBytes(CText& text)
{
    FilePtr pFile(std::tmpfile(), &std::fclose);
    text.Write(pFile.get());
    // The position after writing is the length of the output, so it has to be taken before the
    // rewind.
    std::string bytes(static_cast<std::size_t>(std::ftell(pFile.get())), '\0');
    std::rewind(pFile.get());
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), pFile.get()), bytes.size());
    return bytes;
}

TEST(TextTest, WritesVersionLengthAndBytes)
{
    struct Case
    {
        const char* pszText;
        const char* hex;
    };
    // Version 1 and the length take four bytes each, lowest byte first, and the text follows
    // without a closing zero: five characters give 05000000 and five bytes. Null is written like
    // an empty text.
    const Case cases[] = {
        {"xyz", "01000000 03000000 78797A"},
        {"", "01000000 00000000"},
        {nullptr, "01000000 00000000"},
        {"\xC4pfel", "01000000 05000000 C4706665 6C"},
    };
    for (const Case& c : cases)
    {
        CText text(c.pszText);
        const std::string bytes = WrittenBytes(text);
        EXPECT_EQ(Hex(bytes), Hex(Bytes(c.hex)));
        // Starting from "old" shows that reading an empty text replaces the former one.
        CText readBack("old");
        EXPECT_EQ(readBack.Read(StreamWith(bytes).get()), 0);
        EXPECT_STREQ(readBack.GetText(), c.pszText ? c.pszText : "");
    }
}

TEST(TextTest, DamagedStreamsLeaveTheTextEmpty)
{
    struct Case
    {
        const char* what;
        const char* hex;
        int nResult;
        long nPositionAfter;
    };
    // The position shows how far Read got: a foreign version stops it after 4 bytes, a cut length
    // after 4 + 1 = 5. With a length larger than the rest, the 3 bytes present are consumed, 4 + 4
    // + 3 = 11.
    const Case cases[] = {
        {"version 2", "02000000 03000000 78797A", 1, 4},
        {"version 0", "00000000", -1, 4},
        {"no version", "0100", CText::nReadShort, 2},
        {"no length", "01000000 03", CText::nReadShort, 5},
        {"text cut short", "01000000 05000000 78797A", CText::nReadShort, 11},
        {"absurd length", "01000000 FFFFFFFF 78797A", CText::nReadShort, 11},
    };
    for (const Case& c : cases)
    {
        CText text("old");
        FilePtr pFile = StreamWith(Bytes(c.hex));
        EXPECT_EQ(text.Read(pFile.get()), c.nResult) << c.what;
        EXPECT_STREQ(text.GetText(), "") << c.what;
        EXPECT_EQ(std::ftell(pFile.get()), c.nPositionAfter) << c.what;
    }
}

TEST(TextTest, AssignmentCopiesAndKeepsItsOwnText)
{
    CText text("Sparren");
    text = text;
    EXPECT_STREQ(text.GetText(), "Sparren");
    // The source is the object's own buffer, so it must be copied before that buffer is given up.
    text = text.GetText();
    EXPECT_STREQ(text.GetText(), "Sparren");
    CText copy(text);
    text = "Pfette";
    EXPECT_STREQ(copy.GetText(), "Sparren");
    copy = nullptr;
    EXPECT_STREQ(copy.GetText(), "");
    text.Clear();
    EXPECT_STREQ(text.GetText(), "");
}
} // namespace
