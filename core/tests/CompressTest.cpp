#include "core/compress/Compress.h"
#include "platform/base/Process.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace
{
std::string RandomBytes(std::size_t nCount, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(nCount, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Words from a small vocabulary: compressible, but varied enough to fill the code table.
std::string WordSalad(std::size_t nCount, unsigned seed)
{
    static const char* const words[] = {"Sparren ",  "Pfette ", "Kehlbalken ", "Gaube ",  "Zapfen ",
                                        "Schwelle ", "Rähm ",   "Strebe ",     "Riegel ", "Traufe\n"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < nCount)
        text += words[random() % 10];
    text.resize(nCount);
    return text;
}

// 257 bytes in which no pair of neighbours repeats: every byte ends a code, and the last one fills
// the 9-bit table exactly at the end of the input.
std::string DistinctPairs()
{
    std::string bytes(1, '\0');
    bool used[256][256] = {};
    while (bytes.size() < 257)
    {
        const auto last = static_cast<unsigned char>(bytes.back());
        unsigned next = 0;
        while (used[last][next])
            ++next;
        used[last][next] = true;
        bytes += static_cast<char>(next);
    }
    return bytes;
}

struct Sample
{
    const char* name;
    std::string bytes;
};

std::vector<Sample> Samples()
{
    return {
        {"empty", ""},
        {"tiny", "a"},
        {"two", "ab"},
        {"distinct", DistinctPairs()},
        {"redundant", std::string(200000, 'x')},
        {"text", WordSalad(300000, 1)},
        {"random", RandomBytes(100000, 2)},
        // Fills the 16-bit table, then turns incompressible: the ratio falls and the table is reset.
        {"reset", WordSalad(1500000, 3) + RandomBytes(300000, 4)},
    };
}

std::string ReadDataFile(const std::string& name)
{
    std::ifstream in(TestDataFolder("core") / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a program from its argument vector in the folder; false when it is not installed.
bool RunProgram(const std::vector<CString>& args, const std::string& folder, DWORD* pExitCode)
{
    return AfxStartProgram(args, TRUE, pExitCode, folder.c_str()) == ERROR_SUCCESS;
}

class CompressTest : public ::testing::Test
{
protected:
    int Compress(const char* source, const char* target, BOOL bDecompress = FALSE)
    {
        return CCompress(m_folder / source, m_folder / target, bDecompress).GetStatus();
    }
    bool Exists(const char* name) const { return ::access(m_folder / name, F_OK) == 0; }

    ScratchFolder m_folder;
};

TEST_F(CompressTest, RoundTripsEveryKindOfInput)
{
    for (const Sample& sample : Samples())
    {
        SCOPED_TRACE(sample.name);
        m_folder.Put("in", sample.bytes);
        ASSERT_EQ(Compress("in", "in.tac"), CCompress::statusOk);
        const std::string packed = m_folder.Get("in.tac");
        ASSERT_GE(packed.size(), 3u);
        EXPECT_EQ(packed.substr(0, 3), "\x1F\x9D\x90");
        ASSERT_EQ(Compress("in.tac", "out", TRUE), CCompress::statusOk);
        EXPECT_TRUE(m_folder.Get("out") == sample.bytes);
        EXPECT_TRUE(Exists("in"));
    }
}

TEST_F(CompressTest, MatchesTheCompressToolByteForByte)
{
    for (const Sample& sample : Samples())
    {
        SCOPED_TRACE(sample.name);
        m_folder.Put("tool", sample.bytes);
        DWORD exitCode = 0;
        if (!RunProgram({"compress", "-f", "-b", "16", "tool"}, m_folder.Path(), &exitCode))
            GTEST_SKIP() << "the compress program (package ncompress) is not installed";
        ASSERT_EQ(exitCode, 0u);
        m_folder.Put("ours", sample.bytes);
        ASSERT_EQ(Compress("ours", "ours.Z"), CCompress::statusOk);
        EXPECT_TRUE(m_folder.Get("ours.Z") == m_folder.Get("tool.Z"));

        // What the tool wrote decompresses here, and what we wrote decompresses with gzip.
        ASSERT_EQ(Compress("tool.Z", "back", TRUE), CCompress::statusOk);
        EXPECT_TRUE(m_folder.Get("back") == sample.bytes);
        if (!RunProgram({"gzip", "-d", "-f", "ours.Z"}, m_folder.Path(), &exitCode))
            GTEST_SKIP() << "the gzip program is not installed";
        ASSERT_EQ(exitCode, 0u);
        EXPECT_TRUE(m_folder.Get("ours") == sample.bytes);
    }
}

TEST_F(CompressTest, OtherWidthsMatchTheTool)
{
    const std::string text = WordSalad(400000, 5);
    for (const char* width : {"10", "12", "13"})
    {
        SCOPED_TRACE(width);
        m_folder.Put("tool", text);
        DWORD exitCode = 0;
        if (!RunProgram({"compress", "-f", "-b", width, "tool"}, m_folder.Path(), &exitCode))
            GTEST_SKIP() << "the compress program (package ncompress) is not installed";
        ASSERT_EQ(exitCode, 0u);
        m_folder.Put("tool", text);
        EXPECT_EQ(
            CCompress({"compress", "-fq", CString("-b") + width, m_folder / "tool"}, m_folder / "ours.Z")
                .GetStatus(),
            CCompress::statusOk);
        EXPECT_TRUE(m_folder.Get("ours.Z") == m_folder.Get("tool.Z"));
        ASSERT_EQ(Compress("ours.Z", "back", TRUE), CCompress::statusOk);
        EXPECT_TRUE(m_folder.Get("back") == text);
    }
}

// The compress tool numbers new codes from 257 even without block mode, which neither its decoder nor
// gzip reads;
// here they start at 256 and gzip reads the result.
TEST_F(CompressTest, PlainModeIsReadByGzip)
{
    const std::string text = WordSalad(400000, 9) + RandomBytes(100000, 10);
    m_folder.Put("in", text);
    ASSERT_EQ(CCompress({"compress", "-fC", m_folder / "in"}, m_folder / "plain.Z").GetStatus(),
              CCompress::statusOk);
    EXPECT_EQ(m_folder.Get("plain.Z").substr(0, 3), "\x1F\x9D\x10");
    ASSERT_EQ(Compress("plain.Z", "back", TRUE), CCompress::statusOk);
    EXPECT_TRUE(m_folder.Get("back") == text);
    DWORD exitCode = 0;
    if (!RunProgram({"gzip", "-d", "-f", "plain.Z"}, m_folder.Path(), &exitCode))
        GTEST_SKIP() << "the gzip program is not installed";
    ASSERT_EQ(exitCode, 0u);
    EXPECT_TRUE(m_folder.Get("plain") == text);
}

// The compress tool's own plain mode writes a block-mode stream (codes numbered from 257, clear codes
// where the ratio falls) under the plain header; its decoder and gzip read plain streams with codes
// from 256, so neither reads such a file back. The file was made with ncompress 4.2.4.6, "compress -C"
// of the text below (6135 bytes), and holds codes of 9 and 10 bits; the second case, with a table of
// 10 bits that is cleared, is the encoder's own block-mode output with the header byte of -C -b10.
TEST_F(CompressTest, PlainModeOfTheToolIsReadToo)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "Sparren " + std::to_string(i) + " liegt auf Pfette " + std::to_string(i * 7 % 13) + "\n";
    const std::string packed = ReadDataFile("compress/plain-numbered-from-257.Z");
    ASSERT_EQ(packed.substr(0, 3), "\x1F\x9D\x10");
    m_folder.Put("tool.Z", packed);
    ASSERT_EQ(Compress("tool.Z", "back", TRUE), CCompress::statusOk);
    EXPECT_TRUE(m_folder.Get("back") == text);

    const std::string salad = WordSalad(400000, 11) + RandomBytes(100000, 12);
    m_folder.Put("salad", salad);
    ASSERT_EQ(CCompress({"compress", "-fq", "-b10", m_folder / "salad"}, m_folder / "cleared.Z").GetStatus(),
              CCompress::statusOk);
    std::string cleared = m_folder.Get("cleared.Z");
    ASSERT_EQ(cleared.substr(0, 3), "\x1F\x9D\x8A");
    cleared[2] = '\x0A';
    m_folder.Put("cleared.Z", cleared);
    ASSERT_EQ(Compress("cleared.Z", "back", TRUE), CCompress::statusOk);
    EXPECT_TRUE(m_folder.Get("back") == salad);
}

TEST_F(CompressTest, EmptySourceReplacesTheTarget)
{
    m_folder.Put("empty");
    m_folder.Put("empty.tac", "old contents");
    EXPECT_EQ(Compress("empty", "empty.tac"), CCompress::statusOk);
    EXPECT_EQ(m_folder.Get("empty.tac"), "\x1F\x9D\x90");
    m_folder.Put("empty.tam", "old contents");
    EXPECT_EQ(Compress("empty", "empty.tam", TRUE), CCompress::statusOk);
    EXPECT_EQ(m_folder.Get("empty.tam"), "");
}

TEST_F(CompressTest, ForceReplacesTargetAndKeepsLargerResult)
{
    m_folder.Put("in", "x");
    m_folder.Put("in.tac", "old contents");
    EXPECT_EQ(Compress("in", "in.tac"), CCompress::statusOk);
    EXPECT_EQ(m_folder.Get("in.tac").size(), 5u); // header and one 9-bit code
}

TEST_F(CompressTest, WithoutForceKeepsTargetAndLargerResultIsDropped)
{
    m_folder.Put("in", "x");
    m_folder.Put("in.tac", "old contents");
    EXPECT_EQ(CCompress({"compress", m_folder / "in"}, m_folder / "in.tac").GetStatus(),
              CCompress::statusError);
    EXPECT_EQ(m_folder.Get("in.tac"), "old contents");
    EXPECT_EQ(CCompress({"compress", m_folder / "in"}, m_folder / "new.tac").GetStatus(),
              CCompress::statusNotSmaller);
    EXPECT_FALSE(Exists("new.tac"));
}

TEST_F(CompressTest, TargetCarriesSourceTimeAndMode)
{
    m_folder.Put("in", WordSalad(5000, 7));
    const struct timespec times[2] = {{1000000000, 0}, {1200000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, m_folder / "in", times, 0), 0);
    ASSERT_EQ(::chmod(m_folder / "in", 0640), 0);
    ASSERT_EQ(Compress("in", "in.tac"), CCompress::statusOk);
    struct stat target;
    ASSERT_EQ(::stat(m_folder / "in.tac", &target), 0);
    EXPECT_EQ(target.st_mtim.tv_sec, 1200000000);
    EXPECT_EQ(target.st_mode & 07777, 0640u);
}

TEST_F(CompressTest, MissingSourceIsAnError)
{
    EXPECT_EQ(Compress("nothing", "out.tac"), CCompress::statusError);
    EXPECT_EQ(Compress("nothing", "out.tam", TRUE), CCompress::statusError);
    EXPECT_FALSE(Exists("out.tac"));
    EXPECT_FALSE(Exists("out.tam"));
}

// Damaged archives end with the error status, leave no output and leave an existing target alone.
TEST_F(CompressTest, DamagedArchivesGiveTheirStatusAndNoOutput)
{
    m_folder.Put("in", WordSalad(50000, 8));
    ASSERT_EQ(Compress("in", "good.tac"), CCompress::statusOk);
    const std::string good = m_folder.Get("good.tac");
    const struct
    {
        const char* name;
        std::string bytes;
        int status;
    } cases[] = {
        {"one byte", "\x1F", CCompress::statusError},
        {"two bytes", "\x1F\x9D", CCompress::statusError},
        {"other magic", "\x1F\x8B\x08\x00", CCompress::statusError},
        {"17 bits", std::string("\x1F\x9D\x91\x61\x00", 5), CCompress::statusTooManyBits},
        {"8 bits", std::string("\x1F\x9D\x88\x61\x00", 5), CCompress::statusError},
        {"first code 257", std::string("\x1F\x9D\x90\x01\x03", 5), CCompress::statusError},
        {"first code 256 (clear)", std::string("\x1F\x9D\x90\x00\x01", 5), CCompress::statusError},
        {"code past the next free", std::string("\x1F\x9D\x90\x61\x04\x03", 6), CCompress::statusError},
        // 'a', then code 300: past the next free code, read as plain or as block mode.
        {"plain: code past the next free", std::string("\x1F\x9D\x10\x61\x58\x02", 6),
         CCompress::statusError},
        {"truncated", good.substr(0, good.size() - 7), CCompress::statusError},
        {"trailing bits", good + '\xFF', CCompress::statusError},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_folder.Put("bad.tac", c.bytes);
        EXPECT_EQ(Compress("bad.tac", "fresh.tam", TRUE), c.status);
        EXPECT_FALSE(Exists("fresh.tam"));
        m_folder.Put("kept.tam", "previous project");
        EXPECT_EQ(Compress("bad.tac", "kept.tam", TRUE), c.status);
        EXPECT_EQ(m_folder.Get("kept.tam"), "previous project");
    }
}
} // namespace
