#include "platform/base/File.h"
#include "platform/base/Exceptions.h"

#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace
{
// The file exception's cause, or none when the call succeeds.
int FileCause(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (CFileException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return CFileException::none;
}
} // namespace

TEST(CFileTest, OpeningFailuresNameTheirCause)
{
    ScratchFolder folder;
    folder.Put("Dach/Sparren.tam", "x");
    const struct
    {
        const char* name;
        UINT nFlags;
        int cause;
    } cases[] = {
        {"fehlt.tam", CFile::modeRead, CFileException::fileNotFound},
        {"fehlt/neu.tam", CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound},
        {"Dach/Sparren.tam/x", CFile::modeRead, CFileException::badPath},
        {"Dach", CFile::modeRead, CFileException::accessDenied},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(folder / c.name, c.nFlags, &error));
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_STREQ(error.m_strFileName, folder / c.name);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(FileCause([&] { CFile raising(folder / c.name, c.nFlags); }), c.cause);
    }
}

TEST(CFileTest, NoFollowRefusesALinkInTheFilesPlace)
{
    ScratchFolder folder;
    folder.Put("Ziel.tam", "Inhalt");
    std::filesystem::create_symlink(folder.Path() + "/Ziel.tam", folder.Path() + "/Verweis.tam");
    std::filesystem::create_symlink(folder.Path() + "/fehlt.tam", folder.Path() + "/Leer.tam");
    const struct
    {
        const char* name;
        UINT nFlags;
    } cases[] = {
        {"Verweis.tam", CFile::modeRead},
        {"Verweis.tam", CFile::modeCreate | CFile::modeWrite},
        {"Leer.tam", CFile::modeCreate | CFile::modeWrite},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(folder / c.name, c.nFlags | CFile::modeNoFollow, &error));
        EXPECT_EQ(error.m_cause, CFileException::badPath);
        EXPECT_FALSE(file.IsOpen());
    }
    // Neither the link's target nor the file a dangling link names was touched.
    EXPECT_EQ(folder.Get("Ziel.tam"), "Inhalt");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/fehlt.tam"));

    CFile plain(folder / "Ziel.tam", CFile::modeRead | CFile::modeNoFollow);
    EXPECT_EQ(plain.GetLength(), 6);
    CFile created(folder / "Neu.tam", CFile::modeCreate | CFile::modeWrite | CFile::modeNoFollow);
    EXPECT_TRUE(created.IsOpen());
}

TEST(CFileTest, ShareConflictLeavesTheFileUntouched)
{
    ScratchFolder folder;
    const CString name = folder.Put("Projekt.tam", "Inhalt");
    CFile holder(name, CFile::modeReadWrite | CFile::shareExclusive);

    const struct
    {
        UINT nFlags;
        int cause;
    } cases[] = {
        {CFile::modeRead | CFile::shareDenyWrite, CFileException::sharingViolation},
        {CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, CFileException::sharingViolation},
        {CFile::modeRead | CFile::shareDenyNone, CFileException::none},
    };
    for (const auto& c : cases)
    {
        CFile other;
        CFileException error;
        EXPECT_EQ(other.Open(name, c.nFlags, &error), c.cause == CFileException::none) << c.nFlags;
        EXPECT_EQ(error.m_cause, c.cause) << c.nFlags;
    }
    EXPECT_EQ(folder.Get("Projekt.tam"), "Inhalt");

    holder.Close();
    CFile reader(name, CFile::modeRead | CFile::shareDenyWrite);
    CFile secondReader(name, CFile::modeRead | CFile::shareDenyWrite);
    EXPECT_EQ(secondReader.GetLength(), 6);
}

TEST(CFileTest, ReadWriteSeekAndLength)
{
    ScratchFolder folder;
    const CString name = folder / "Daten.bin";
    {
        CFile file(name, CFile::modeCreate | CFile::modeReadWrite);
        file.Write("Sparren", 7);
        EXPECT_EQ(file.Seek(-4, CFile::current), 3);
        char buf[8] = {};
        EXPECT_EQ(file.Read(buf, sizeof buf), 4u);
        EXPECT_STREQ(buf, "rren");
        EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
        file.SetLength(3);
        EXPECT_EQ(file.GetLength(), 3);
        EXPECT_EQ(file.SeekToEnd(), 3);
        EXPECT_STREQ(file.GetFileName(), "Daten.bin");
        EXPECT_STREQ(file.GetFilePath(), name);
        file.Flush();
    }
    {
        CFile file(name, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        file.SeekToEnd();
        file.Write("!", 1);
    }
    EXPECT_EQ(folder.Get("Daten.bin"), "Spa!");
    {
        CFile file(name, CFile::modeCreate | CFile::modeWrite);
    }
    EXPECT_EQ(folder.Get("Daten.bin"), "");
}

// Writing behind only starts the disk early: the bytes, a part written over after a seek back among
// them, are what a plain write leaves.
TEST(CFileTest, WritingBehindKeepsEveryByte)
{
    ScratchFolder folder;
    std::string expected;
    {
        CFile file(folder / "Gross.bin", CFile::modeCreate | CFile::modeReadWrite);
        file.WriteBehind();
        for (int nPiece = 0; nPiece < 30; ++nPiece)
        {
            const std::string piece(100000, static_cast<char>('a' + nPiece % 26));
            file.Write(piece.data(), static_cast<UINT>(piece.size()));
            expected += piece;
            if (nPiece == 15)
            {
                file.Seek(10, CFile::begin);
                file.Write("Pfette", 6);
                expected.replace(10, 6, "Pfette");
                file.SeekToEnd();
            }
        }
        file.Flush();
    }
    EXPECT_TRUE(folder.Get("Gross.bin") == expected);
}

// A write behind that runs out of room is raised as a full disk, by the Flush at the latest, and
// again by every later call; the bytes written before it stay, and closing without raising keeps them.
TEST(CFileTest, AWriteBehindThatRunsOutOfRoomFailsAsAFullDisk)
{
    ScratchFolder folder;
    const std::string piece(100000, 'x');
    {
        CFile file(folder / "Voll.bin", CFile::modeCreate | CFile::modeWrite);
        file.WriteBehind();
        int cause = CFileException::none;
        {
            const FileSizeLimit knapp(250000);
            ASSERT_TRUE(knapp.IsSet());
            cause = FileCause(
                [&]
                {
                    for (int nPiece = 0; nPiece < 30; ++nPiece)
                        file.Write(piece.data(), static_cast<UINT>(piece.size()));
                    file.Flush();
                });
        }
        EXPECT_EQ(cause, CFileException::diskFull);
        EXPECT_EQ(FileCause([&] { file.Write("x", 1); }), CFileException::diskFull);
        EXPECT_EQ(FileCause([&] { file.Close(); }), CFileException::diskFull);
        file.Abort();
    }
    const std::string written = folder.Get("Voll.bin");
    EXPECT_EQ(written.size(), 250000u);
    EXPECT_EQ(written.find_first_not_of('x'), std::string::npos);
}

TEST(CFileTest, ClosedFileRaisesAndAbortNeverDoes)
{
    CFile file;
    char by;
    EXPECT_EQ(FileCause([&] { file.Read(&by, 1); }), CFileException::invalidFile);
    EXPECT_EQ(FileCause([&] { file.Write("x", 1); }), CFileException::invalidFile);
    file.Abort();
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

TEST(CFileTest, RemoveRenameAndStatus)
{
    ScratchFolder folder;
    const CString alt = folder.Put("alt.tam", "alt");
    const CString other = folder.Put("anderes.tam", "anderes");

    EXPECT_EQ(FileCause([&] { CFile::Rename(alt, other); }), CFileException::accessDenied);
    EXPECT_EQ(folder.Get("anderes.tam"), "anderes");
    CFile::Rename(alt, folder / "Neu.tam");
    EXPECT_EQ(folder.Get("Neu.tam"), "alt");
    CFile::Remove(folder / "Neu.tam");
    EXPECT_EQ(FileCause([&] { CFile::Remove(folder / "Neu.tam"); }), CFileException::fileNotFound);

    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(folder / "Neu.tam", status));
    ASSERT_TRUE(CFile::GetStatus(other, status));
    EXPECT_EQ(status.m_size, 7);
    EXPECT_STREQ(status.m_szFullName, other);

    const CTime noon(2024, 3, 15, 12, 30, 5);
    EXPECT_EQ(noon.GetYear() * 10000 + noon.GetMonth() * 100 + noon.GetDay(), 20240315);
    EXPECT_EQ(noon.GetHour() * 10000 + noon.GetMinute() * 100 + noon.GetSecond(), 123005);
    EXPECT_EQ(noon.GetDayOfWeek(), 6); // a Friday
    EXPECT_STREQ(noon.Format("%d.%m.%Y %H:%M"), "15.03.2024 12:30");
    status.m_mtime = noon;
    status.m_atime = CTime();
    status.m_attribute = CFile::readOnly;
    CFile::SetStatus(other, status);
    ASSERT_TRUE(CFile::GetStatus(other, status));
    EXPECT_EQ(status.m_mtime, noon);
    EXPECT_TRUE(status.m_attribute & CFile::readOnly);

    status.m_attribute = CFile::normal;
    CFile::SetStatus(other, status);
    ASSERT_TRUE(CFile::GetStatus(other, status));
    EXPECT_FALSE(status.m_attribute & CFile::readOnly);
    EXPECT_TRUE(CFile::GetStatus(folder.Path().c_str(), status));
    EXPECT_TRUE(status.m_attribute & CFile::directory);
}

TEST(CStdioFileTest, LinesEndWithCrLfOrLf)
{
    ScratchFolder folder;
    const CString name = folder.Put("Liste.txt", "Pfette\r\nSparren\n\r\nKehl\rbalken\r\nFirst");

    CStdioFile file(name, CFile::modeRead);
    CString line;
    for (const char* want : {"Pfette", "Sparren", "", "Kehl\rbalken", "First"})
    {
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_STREQ(line, want);
    }
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());

    // The buffer form keeps the line end, as "\n"; a short buffer takes the line in pieces.
    file.SeekToBegin();
    char buf[5];
    for (const char* want : {"Pfet", "te\n", "Spar"})
        EXPECT_STREQ(file.ReadString(buf, sizeof buf), want);
    // Reading ahead does not move the position the caller sees.
    EXPECT_EQ(file.GetPosition(), 12);
    char raw[4] = {};
    EXPECT_EQ(file.Read(raw, 3), 3u);
    EXPECT_STREQ(raw, "ren");
}

TEST(CStdioFileTest, TextModeWritesCrLf)
{
    ScratchFolder folder;
    const struct
    {
        UINT nType;
        const char* bytes;
    } cases[] = {
        {CFile::typeText, "Zeile 1\r\nZeile 2\r\n"},
        {CFile::typeBinary, "Zeile 1\nZeile 2\n"},
    };
    for (const auto& c : cases)
    {
        {
            CStdioFile file(folder / "Ausgabe.txt", CFile::modeCreate | CFile::modeWrite | c.nType);
            file.WriteString("Zeile 1\nZeile ");
            file.WriteString("2\n");
        }
        EXPECT_EQ(folder.Get("Ausgabe.txt"), c.bytes);
    }
}

TEST(CMemFileTest, GrowsAndSeeks)
{
    CMemFile file;
    file.Write("Balken", 6);
    file.Seek(8, CFile::begin);
    file.Write("!", 1);
    EXPECT_EQ(file.GetData(), std::string("Balken\0\0!", 9));
    file.SeekToBegin();
    char buf[16];
    EXPECT_EQ(file.Read(buf, sizeof buf), 9u);
    EXPECT_EQ(FileCause([&] { file.Seek(-10, CFile::end); }), CFileException::badSeek);
    file.SetLength(3);
    EXPECT_EQ(file.GetPosition(), 3);
    EXPECT_EQ(file.GetData(), "Bal");
}
