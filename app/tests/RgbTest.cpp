/*
 * Writes colours to a temporary stream and reads them back, pinning the stored form: a four-byte
 * version, then one byte for each colour component. A read that fails must leave the colour as it
 * was.
 */
#include "app/pens/Rgb.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// The bytes a write leaves in a stream, and a colour read back from given bytes.
std::string Written(const CRgb& colour)
{
    std::FILE* pStream = std::tmpfile();
    colour.Write(pStream);
    std::rewind(pStream);
    // Sixteen bytes are more than the seven expected, so a longer write would show.
    std::string bytes(16, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), pStream));
    std::fclose(pStream);
    return bytes;
}

bool ReadBack(CRgb& colour, const std::string& bytes, long* pConsumed)
{
    std::FILE* pStream = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), pStream);
    std::rewind(pStream);
    const bool ok = colour.Read(pStream);
    *pConsumed = std::ftell(pStream);
    std::fclose(pStream);
    return ok;
}
} // namespace

TEST(Rgb, StreamFormIsVersionAndThreeBytes)
{
    CRgb colour;
    EXPECT_EQ(Written(colour), std::string("\x01\0\0\0\0\0\0", 7));
    colour.Set(10, 20, 200);
    EXPECT_EQ(Written(colour), std::string("\x01\0\0\0\x0A\x14\xC8", 7));

    CRgb read;
    long consumed = 0;
    EXPECT_TRUE(ReadBack(read, Written(colour), &consumed));
    EXPECT_EQ(read.m_Blue, 200);
    EXPECT_EQ(consumed, 7);
}

TEST(Rgb, OtherVersionOrShortStreamLeavesTheColour)
{
    CRgb colour;
    colour.Set(1, 2, 3);
    long consumed = 0;
    EXPECT_FALSE(ReadBack(colour, std::string("\x02\0\0\0\x0A\x14\xC8", 7), &consumed));
    // With another version the read stops right after the four version bytes.
    EXPECT_EQ(consumed, 4);
    // Here the version fits but the stream ends after red, which must not be taken over alone.
    EXPECT_FALSE(ReadBack(colour, std::string("\x01\0\0\0\x0A", 5), &consumed));
    EXPECT_EQ(colour.m_Red, 1);
    EXPECT_EQ(colour.m_Blue, 3);
}
