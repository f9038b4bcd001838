/*
 * Exercises files on disk, text files and memory files, checking the bytes, the positions and the
 * cause of each expected failure. FileCause turns a raised file exception into a number, so that
 * failures can be compared in tables. Files on disk live in a ScratchFolder declared before them,
 * which therefore outlives them; inner blocks close a file before the folder reads its bytes back.
 * The tests of reading ahead take their sizes from the reader's own piece and ring, and one of
 * them replays scripts of FileStep on a file and on a string that models it.
 */
#include "platform/base/File.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FileReadAhead.h"

#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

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
        // The exception is thrown by pointer: its cause is copied out before Delete destroys it.
        // Exceptions of other types pass through and fail the test.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return CFileException::none;
}

// The sizes below are built from these constants, so the cases stay on the borders of pieces and
// ring if the reader's sizes change.
constexpr std::size_t nPiece = CFileReadAhead::nPiece;
constexpr std::size_t nRing = CFileReadAhead::nPieces * nPiece;

// Bytes that differ from their neighbours and from those a piece further on, so that a byte lost or
// repeated shows.
std::string PatternBytes(std::size_t nCount)
{
    // The term i * 7 alone repeats after 256 bytes, as 7 * 256 is a multiple of 256; i / 251
    // shifts it. Byte 0 is 0, while byte 256 is 1792 + 1 = 1793, which leaves 1 in the low eight
    // bits.
    std::string bytes(nCount, '\0');
    for (std::size_t i = 0; i < nCount; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

// A step of a script run on a file and on the bytes it should hold.
struct FileStep
{
    enum Kind
    {
        read,
        readInPlace,
        seek,
        write
    } kind;
    LONGLONG nValue; // the bytes to read or write, the offset to seek to
    // Read by seek steps alone; the other kinds start at the current position.
    UINT nFrom = CFile::begin;
};
} // namespace

TEST(CFileTest, OpeningFailuresNameTheirCause)
{
    ScratchFolder folder;
    folder.Put("Dach/Sparren.tam", "x");
    // A missing parent folder reads as fileNotFound even when creating. The cause badPath stands
    // for a path that uses a file, here Sparren.tam, as if it were a folder, and opening a folder
    // itself is accessDenied.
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
        // The same failure by the other route: Open returns false and fills in the error, while
        // the constructor raises it.
        EXPECT_EQ(FileCause([&] { CFile raising(folder / c.name, c.nFlags); }), c.cause);
    }
}

TEST(CFileTest, NoFollowRefusesALinkInTheFilesPlace)
{
    ScratchFolder folder;
    folder.Put("Ziel.tam", "Inhalt");
    std::filesystem::create_symlink(folder.Path() + "/Ziel.tam", folder.Path() + "/Verweis.tam");
    std::filesystem::create_symlink(folder.Path() + "/fehlt.tam", folder.Path() + "/Leer.tam");
    // Creating through the links would empty Ziel.tam in the second case and bring fehlt.tam into
    // being in the third, so these two cases show that the refusal comes before any change on
    // disk.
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

    // The flag refuses links, not ordinary use: an existing plain file still opens, and a name not
    // yet taken can still be created.
    CFile plain(folder / "Ziel.tam", CFile::modeRead | CFile::modeNoFollow);
    EXPECT_EQ(plain.GetLength(), 6);
    CFile created(folder / "Neu.tam", CFile::modeCreate | CFile::modeWrite | CFile::modeNoFollow);
    EXPECT_TRUE(created.IsOpen());
}

TEST(CFileTest, ShareConflictLeavesTheFileUntouched)
{
    ScratchFolder folder;
    const CString name = folder.Put("Projekt.tam", "Inhalt");
    // Stays open during the loop below, so each case meets an exclusive holder.
    CFile holder(name, CFile::modeReadWrite | CFile::shareExclusive);

    // The second case would empty the file if truncation came before the check for sharing. The
    // third asks for no protection and gets in even beside the exclusive holder.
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
    // Two readers that both deny writing do not conflict with each other. The holder had to be
    // closed first, since the first case above fails against it.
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
        // Seven bytes are written, so four back from there is offset 3, and the rest of "Sparren"
        // from there is "rren". The read asks for 8 and returns 4: reaching the end shortens a
        // read and raises nothing.
        EXPECT_EQ(file.Seek(-4, CFile::current), 3);
        char buf[8] = {};
        EXPECT_EQ(file.Read(buf, sizeof buf), 4u);
        EXPECT_STREQ(buf, "rren");
        EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
        // Cuts the file to "Spa", which the next block extends.
        file.SetLength(3);
        EXPECT_EQ(file.GetLength(), 3);
        EXPECT_EQ(file.SeekToEnd(), 3);
        EXPECT_STREQ(file.GetFileName(), "Daten.bin");
        EXPECT_STREQ(file.GetFilePath(), name);
        file.Flush();
    }
    {
        // With modeNoTruncate an existing file keeps its content, so the write at the end gives
        // "Spa!". The block after this one opens with modeCreate alone, and that empties the file
        // without a single write.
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
        // Here nPiece is the loop's counter and hides the constant of that name. The loop writes
        // 30 * 100000 = 3000000 bytes.
        for (int nPiece = 0; nPiece < 30; ++nPiece)
        {
            const std::string piece(100000, static_cast<char>('a' + nPiece % 26));
            file.Write(piece.data(), static_cast<UINT>(piece.size()));
            expected += piece;
            if (nPiece == 15)
            {
                // By now 1600000 bytes are written, and offset 10 lies in the first of them.
                // SeekToEnd has to follow, or the next piece would overwrite the bytes behind
                // "Pfette" instead of extending the file.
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
            // Two pieces fit and half of the third: 100000 + 100000 + 50000. The block ends the
            // cap before the checks after it, so the failures there come from what the file
            // remembers and not from a new lack of room.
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
        // Close raises the remembered failure as well, so Abort is what ends the file without
        // raising.
        EXPECT_EQ(FileCause([&] { file.Close(); }), CFileException::diskFull);
        file.Abort();
    }
    const std::string written = folder.Get("Voll.bin");
    // The half of the third piece that still fitted is kept, too.
    EXPECT_EQ(written.size(), 250000u);
    EXPECT_EQ(written.find_first_not_of('x'), std::string::npos);
}

// Reading ahead only overlaps the reading with the caller's work: every read, seek and write of a
// script, with the file reading ahead and without, meets the bytes and positions of the file's model.
TEST(CFileTest, ReadingAheadMeetsWhatAPlainReadMeets)
{
    // Five and a half pieces and a bit, so that the end of the file falls inside a piece and not
    // on its border.
    const std::size_t nSize = 5 * nPiece + nPiece / 2 + 123;
    const auto readAll = [](FileStep::Kind kind, std::size_t nChunk)
    {
        // The division rounds down, so one step more covers the remainder and another reads at the
        // end of the file, where 0 bytes are expected. Reads in place may return less than a full
        // chunk, so those scripts need not get that far.
        std::vector<FileStep> steps(nSize / nChunk + 2, {kind, static_cast<LONGLONG>(nChunk)});
        return steps;
    };
    // The first script stops three bytes before the border of a piece: three single bytes reach
    // the border, the fourth is the first one beyond it. A last step of nSize bytes asks for more
    // than is left and so checks the short read at the end.
    const struct
    {
        const char* name;
        std::vector<FileStep> steps;
    } cases[] = {
        {"bytes one by one over the end of a piece",
         {{FileStep::read, static_cast<LONGLONG>(nPiece) - 3},
          {FileStep::read, 1},
          {FileStep::read, 1},
          {FileStep::read, 1},
          {FileStep::read, 1},
          {FileStep::readInPlace, 1},
          {FileStep::read, static_cast<LONGLONG>(nSize)}}},
        {"reads of 4093", readAll(FileStep::read, 4093)},
        {"reads a byte short of a piece", readAll(FileStep::read, nPiece - 1)},
        {"reads of a piece", readAll(FileStep::read, nPiece)},
        {"reads a byte past a piece", readAll(FileStep::read, nPiece + 1)},
        {"reads over three pieces", readAll(FileStep::read, 3 * nPiece + 5)},
        {"in place, 65536 at a time", readAll(FileStep::readInPlace, 65536)},
        {"in place, a piece and more at a time", readAll(FileStep::readInPlace, nPiece + 3)},
        {"seeks back, ahead past the ring and into the rest",
         {{FileStep::read, 1000},
          {FileStep::seek, 10},
          {FileStep::read, 2 * static_cast<LONGLONG>(nPiece)},
          {FileStep::seek, -5, CFile::current},
          {FileStep::readInPlace, 100},
          {FileStep::seek, static_cast<LONGLONG>(nRing) + 77},
          {FileStep::read, 3000},
          {FileStep::seek, 0, CFile::current},
          {FileStep::read, 10},
          {FileStep::seek, -1000, CFile::end},
          {FileStep::read, 2000},
          {FileStep::read, 1},
          {FileStep::seek, 1},
          {FileStep::read, static_cast<LONGLONG>(nSize)}}},
        {"a write in the middle ends reading ahead",
         {{FileStep::read, 300000},
          {FileStep::write, 5000},
          {FileStep::read, 70000},
          {FileStep::seek, 299990},
          {FileStep::read, 5020},
          {FileStep::seek, 0},
          {FileStep::read, static_cast<LONGLONG>(nSize)}}},
    };
    // The plain run checks the script and the model themselves; the run reading ahead must then
    // give the same results. Each run gets a new folder and model, because a write step changes
    // both.
    for (const bool bAhead : {false, true})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (bAhead ? ", reading ahead" : ", plain"));
            ScratchFolder folder;
            std::string model = PatternBytes(nSize);
            CFile file(folder.Put("Stapel.bin", model), CFile::modeReadWrite);
            if (bAhead)
                file.ReadAhead();
            std::size_t nPosition = 0;
            std::vector<char> buffer;
            for (const FileStep& step : c.steps)
            {
                const auto nValue = static_cast<std::size_t>(step.nValue);
                // The inner minimum keeps the unsigned subtraction from wrapping around if the
                // position lies beyond the end.
                const std::size_t nLeft = model.size() - std::min(nPosition, model.size());
                switch (step.kind)
                {
                case FileStep::read:
                {
                    // Cleared for each step, so that bytes left by an earlier read cannot pass for
                    // new ones.
                    buffer.assign(nValue, '\0');
                    const UINT n = file.Read(buffer.data(), static_cast<UINT>(nValue));
                    // A plain read must deliver the full amount unless the file ends first,
                    // however many pieces it spans.
                    ASSERT_EQ(n, std::min(nValue, nLeft));
                    ASSERT_TRUE(std::string_view(buffer.data(), n) ==
                                std::string_view(model).substr(nPosition, n));
                    nPosition += n;
                    break;
                }
                case FileStep::readInPlace:
                {
                    buffer.assign(nValue, '\0');
                    const BYTE* pBytes = nullptr;
                    // Reading in place promises less than Read: it may return fewer bytes than
                    // asked for, but 0 just at the end of the file. The bytes are checked through
                    // pBytes, which the call sets, and not through buffer.
                    const UINT n = file.ReadInPlace(pBytes, buffer.data(), static_cast<UINT>(nValue));
                    ASSERT_LE(n, std::min(nValue, nLeft));
                    ASSERT_TRUE(n > 0 || nLeft == 0);
                    ASSERT_TRUE(std::string_view(reinterpret_cast<const char*>(pBytes), n) ==
                                std::string_view(model).substr(nPosition, n));
                    nPosition += n;
                    break;
                }
                case FileStep::seek:
                {
                    // The model works out the target by itself. In the script with seeks, reading
                    // two pieces from offset 10 and then seeking -5 from the current position
                    // gives 2 * nPiece + 5.
                    const LONGLONG nBase = step.nFrom == CFile::begin ? 0
                                           : step.nFrom == CFile::current
                                               ? static_cast<LONGLONG>(nPosition)
                                               : static_cast<LONGLONG>(model.size());
                    ASSERT_EQ(file.Seek(step.nValue, step.nFrom), nBase + step.nValue);
                    nPosition = static_cast<std::size_t>(nBase + step.nValue);
                    break;
                }
                case FileStep::write:
                {
                    const std::string bytes(nValue, 'W');
                    file.Write(bytes.data(), static_cast<UINT>(nValue));
                    // Replaces as many bytes as it inserts, so the model keeps its length. The
                    // script writes 5000 bytes at 300000 and later reads 5020 from 299990, which
                    // covers the written part and ten old bytes on either side of it.
                    model.replace(nPosition, nValue, bytes);
                    nPosition += nValue;
                    break;
                }
                }
                // The position must be the reader's own, not the point up to which the file has
                // been read ahead.
                ASSERT_EQ(file.GetPosition(), static_cast<LONGLONG>(nPosition));
            }
            char by = 0;
            file.SeekToEnd();
            EXPECT_EQ(file.Read(&by, 1), 0u);
        }
}

// A read that fails while the file reads ahead raises the cause a plain read raises, after the bytes
// before it; from there on the file reads as a plain one. Reading through a descriptor opened for
// writing only makes every read fail.
TEST(CFileTest, AFailureWhileReadingAheadIsRaisedWhereTheReaderMeetsIt)
{
    ScratchFolder folder;
    const std::string bytes = PatternBytes(3 * nRing);
    const CString name = folder.Put("Bruch.bin", bytes);
    const auto failReads = [&](CFile& file)
    {
        const int fd = ::open(name, O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // dup2 closes the file behind m_hFile and puts the write-only one under the same number.
        // The CFile keeps its handle and later closes it as usual; the temporary descriptor is
        // closed here.
        EXPECT_GE(::dup2(fd, file.m_hFile), 0);
        ::close(fd);
    };
    std::vector<char> buffer(nPiece);
    const auto readAll = [&](CFile& file, std::size_t& nRead)
    {
        // Starting n at 1 just gets the loop going. If Read raises, the increment is skipped, so
        // nRead holds the bytes of completed reads, and being a reference it survives the
        // exception.
        for (UINT n = 1; n > 0; nRead += n)
        {
            n = file.Read(buffer.data(), static_cast<UINT>(buffer.size()));
            ASSERT_TRUE(std::string_view(buffer.data(), n) == std::string_view(bytes).substr(nRead, n));
        }
    };
    // The cause is taken from a plain file and not written down, so the comparison below is
    // between the two ways of reading.
    int plainCause = CFileException::none;
    {
        CFile file(name, CFile::modeRead);
        failReads(file);
        std::size_t nRead = 0;
        plainCause = FileCause([&] { readAll(file, nRead); });
        EXPECT_EQ(nRead, 0u);
    }
    ASSERT_NE(plainCause, CFileException::none);
    // The failure is met at the very start, inside the first piece, and inside the second.
    for (const std::size_t nBefore : {std::size_t{0}, std::size_t{1}, nPiece + 1})
    {
        SCOPED_TRACE(nBefore);
        CFile file(name, CFile::modeRead);
        // With nothing read before, the descriptor is swapped before reading ahead starts, so that
        // its first read fails already. In the other cases the swap has to wait until the first
        // bytes have arrived.
        if (nBefore == 0)
            failReads(file);
        file.ReadAhead();
        std::string before(nBefore, '\0');
        EXPECT_EQ(file.Read(before.data(), static_cast<UINT>(nBefore)), nBefore);
        EXPECT_TRUE(before == bytes.substr(0, nBefore));
        std::size_t nRead = nBefore;
        // The thread may have fetched any number of pieces by the time of the swap, which is why
        // the position of the failure is checked below against bounds and not against one value.
        if (nBefore > 0)
            failReads(file);
        EXPECT_EQ(FileCause([&] { readAll(file, nRead); }), plainCause);
        // The failing read took what the thread read before the failure: at least the piece it
        // was taking from, at most its ring.
        const LONGLONG nFailedAt = file.GetPosition();
        EXPECT_GE(nFailedAt, static_cast<LONGLONG>(nRead));
        if (nBefore > 0)
        {
            // For nPiece + 1 bytes the division gives 1, so the bound is 2 * nPiece, the end of
            // the second piece; for a single byte it is nPiece.
            EXPECT_GE(nFailedAt, static_cast<LONGLONG>((nBefore / nPiece + 1) * nPiece));
        }
        EXPECT_LE(nFailedAt, static_cast<LONGLONG>(nBefore + nRing));
        // The failure is lasting: another read raises the same cause and moves nothing.
        EXPECT_EQ(FileCause([&] { file.Read(buffer.data(), 1); }), plainCause);
        EXPECT_EQ(file.GetPosition(), nFailedAt);
    }
}

// Closing, aborting or dropping a file in the middle of reading ahead waits for the thread, which
// never outlives the file; the file opens again as a plain one.
TEST(CFileTest, ReadingAheadEndsWithTheFile)
{
    ScratchFolder folder;
    const std::string bytes = PatternBytes(3 * nRing);
    const CString name = folder.Put("Mitte.bin", bytes);
    const std::function<void(CFile&)> endings[] = {
        [](CFile& file) { file.Close(); },
        [](CFile& file) { file.Abort(); },
        [](CFile& file)
        {
            file.Seek(-10, CFile::end);
            file.Close();
        },
    };
    for (const auto& end : endings)
    {
        CFile file(name, CFile::modeRead);
        file.ReadAhead();
        char by = 0;
        // Reading one byte of three rings' worth leaves the thread with work to do when the file
        // is ended.
        ASSERT_EQ(file.Read(&by, 1), 1u);
        end(file);
        EXPECT_FALSE(file.IsOpen());
        // The same object is opened again without ReadAhead, so leftovers of the ended reading
        // would show up as wrong bytes here.
        ASSERT_TRUE(file.Open(name, CFile::modeRead));
        std::string again(100, '\0');
        ASSERT_EQ(file.Read(again.data(), 100), 100u);
        EXPECT_TRUE(again == bytes.substr(0, 100));
    }
    // These files are ended by their destructor: before anything is read, after one piece, and
    // after the ring has been gone through twice with a third of the file left.
    for (const std::size_t nTaken : {std::size_t{0}, nPiece, 2 * nRing})
    {
        CFile dropped(name, CFile::modeRead);
        dropped.ReadAhead();
        std::vector<char> buffer(nTaken);
        EXPECT_EQ(dropped.Read(buffer.data(), static_cast<UINT>(nTaken)), nTaken);
    }
}

TEST(CFileTest, ClosedFileRaisesAndAbortNeverDoes)
{
    CFile file;
    char by;
    EXPECT_EQ(FileCause([&] { file.Read(&by, 1); }), CFileException::invalidFile);
    EXPECT_EQ(FileCause([&] { file.Write("x", 1); }), CFileException::invalidFile);
    // Unlike Read and Write above, neither of these raises on a file that was never opened.
    file.Abort();
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

TEST(CFileTest, RemoveRenameAndStatus)
{
    ScratchFolder folder;
    const CString alt = folder.Put("alt.tam", "alt");
    const CString other = folder.Put("anderes.tam", "anderes");

    // A plain POSIX rename would silently replace the target; this one refuses and leaves the
    // other file's bytes alone.
    EXPECT_EQ(FileCause([&] { CFile::Rename(alt, other); }), CFileException::accessDenied);
    EXPECT_EQ(folder.Get("anderes.tam"), "anderes");
    CFile::Rename(alt, folder / "Neu.tam");
    EXPECT_EQ(folder.Get("Neu.tam"), "alt");
    CFile::Remove(folder / "Neu.tam");
    EXPECT_EQ(FileCause([&] { CFile::Remove(folder / "Neu.tam"); }), CFileException::fileNotFound);

    CFileStatus status;
    // A missing file is answered with false, where Remove just above raises.
    EXPECT_FALSE(CFile::GetStatus(folder / "Neu.tam", status));
    ASSERT_TRUE(CFile::GetStatus(other, status));
    EXPECT_EQ(status.m_size, 7);
    EXPECT_STREQ(status.m_szFullName, other);

    const CTime noon(2024, 3, 15, 12, 30, 5);
    // Packs the date into one number: 2024 * 10000 + 3 * 100 + 15 = 20240315. The time below is
    // packed in the same way.
    EXPECT_EQ(noon.GetYear() * 10000 + noon.GetMonth() * 100 + noon.GetDay(), 20240315);
    EXPECT_EQ(noon.GetHour() * 10000 + noon.GetMinute() * 100 + noon.GetSecond(), 123005);
    // Days count from 1 for Sunday, so Friday is 6.
    EXPECT_EQ(noon.GetDayOfWeek(), 6); // a Friday
    EXPECT_STREQ(noon.Format("%d.%m.%Y %H:%M"), "15.03.2024 12:30");
    status.m_mtime = noon;
    status.m_atime = CTime();
    status.m_attribute = CFile::readOnly;
    // The status is read, changed and written back, then read afresh, so the checks see what the
    // disk holds and not the values set above.
    CFile::SetStatus(other, status);
    ASSERT_TRUE(CFile::GetStatus(other, status));
    EXPECT_EQ(status.m_mtime, noon);
    EXPECT_TRUE(status.m_attribute & CFile::readOnly);

    // Takes the write protection off again, which shows that SetStatus clears the attribute as
    // well as setting it.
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
    // A lone "\r" belongs to its line, an empty line counts as a line, and the last one needs no
    // line end. After it ReadString returns false and empties the string.
    for (const char* want : {"Pfette", "Sparren", "", "Kehl\rbalken", "First"})
    {
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_STREQ(line, want);
    }
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());

    // The buffer form keeps the line end, as "\n"; a short buffer takes the line in pieces.
    file.SeekToBegin();
    // Room for four characters and the terminating zero. The pieces use up "Pfette\r\n", 8 bytes
    // although "\r\n" arrives as one character, and 4 bytes of "Sparren": 8 + 4 = 12, where Read
    // then goes on with "ren".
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
            // A line may be built from several calls: the line end is added where a "\n" stands
            // and not after each call. In the binary case "\n" stays a single byte.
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
    // Seeking past the end is allowed, and the write then fills the gap: bytes 6 and 7 become zero
    // and the length 9. The expected string needs its explicit length, as it would otherwise end
    // at the first zero.
    file.Seek(8, CFile::begin);
    file.Write("!", 1);
    EXPECT_EQ(file.GetData(), std::string("Balken\0\0!", 9));
    file.SeekToBegin();
    char buf[16];
    EXPECT_EQ(file.Read(buf, sizeof buf), 9u);
    // Ten back from a length of 9 would be offset -1.
    EXPECT_EQ(FileCause([&] { file.Seek(-10, CFile::end); }), CFileException::badSeek);
    // The read left the position at 9; shortening the file pulls it back to the new end.
    file.SetLength(3);
    EXPECT_EQ(file.GetPosition(), 3);
    EXPECT_EQ(file.GetData(), "Bal");
}
