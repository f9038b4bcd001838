// CFileReadAhead: the thread with which a file reads its next bytes while its reader works on the
// ones it has. The thread reads a ring of pieces straight from the file; the reader takes its bytes
// where the thread put them, so that no byte is copied twice, and gives a piece back to be read into
// again once it asks for bytes beyond it. The thread reads at its own offset and leaves the file's
// position alone: the reader's position is kept here.
#pragma once

#include "platform/base/Types.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>

class CFileReadAhead
{
public:
    // Pieces large enough that the thread wakes seldom (once for every two), in a ring of a
    // mebibyte, which costs a load little room.
    static constexpr std::size_t nPiece = std::size_t{256} << 10;
    static constexpr std::size_t nPieces = 4;

    // Reads the file from nOffset on. Raises std::system_error when no thread can be started.
    CFileReadAhead(int fd, LONGLONG nOffset);
    // Waits for the read under way; the bytes read ahead and not taken are dropped.
    ~CFileReadAhead();
    CFileReadAhead(const CFileReadAhead&) = delete;
    CFileReadAhead& operator=(const CFileReadAhead&) = delete;

    // What a plain read of up to nMax bytes at the reader's position would meet: nCount bytes
    // (fewer than asked where a piece ends), then the end of the file (bEnd) or the errno of a read
    // that failed. The bytes stay where they are until the next call to Take.
    struct CTaken
    {
        const BYTE* pBytes = nullptr;
        std::size_t nCount = 0;
        bool bEnd = false;
        int nErrno = 0;
    };
    CTaken Take(std::size_t nMax);

    // The offset of the next byte Take gives.
    LONGLONG GetPosition() const { return m_nPosition; }
    // Whether Take met the end of the file or a failure: the thread reads no more.
    bool HasEnded() const { return m_bEnded; }

private:
    struct CPiece
    {
        BYTE* pBytes = nullptr;
        std::size_t nCount = 0;
        // The piece ends where the file ended or a read failed.
        bool bEnd = false;
        int nErrno = 0;
    };

    void Run();
    // Fills the piece from the file at m_nReadOffset, up to its end, the file's end or a failure.
    void Fill(CPiece& piece);

    const int m_fd;
    // The pieces' room, in one block.
    const std::unique_ptr<BYTE[]> m_pRing;
    CPiece m_pieces[nPieces];
    // The thread's alone: where it reads next.
    LONGLONG m_nReadOffset;
    // The reader's alone: the piece it takes its bytes from (null until it waited for one), how far
    // it took them, its position, whether it met the end.
    const CPiece* m_pHeld = nullptr;
    std::size_t m_nHeldTaken = 0;
    LONGLONG m_nPosition;
    bool m_bEnded = false;

    std::mutex m_mutex;
    std::condition_variable m_filled;
    std::condition_variable m_freed;
    // Under m_mutex, counted from the start: the pieces the thread filled and those the reader gave
    // back; piece n lies at m_pieces[n % nPieces]. The end.
    std::size_t m_nFilled = 0;
    std::size_t m_nGivenBack = 0;
    bool m_bStop = false;
    std::thread m_thread;
};
