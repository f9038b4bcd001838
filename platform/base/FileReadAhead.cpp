/*
 * Runs one reading thread and its one consumer over a ring of four 256 KiB pieces. The thread
 * fills the pieces in file order; Take hands out pointers into them and gives a piece back only
 * once a later call finds it used up. Two running counts under the mutex settle which side owns a
 * piece, so the bytes themselves are filled and read without the lock. The end of the file or a
 * failed read travels with its piece and ends the thread.
 */
#include "platform/base/FileReadAhead.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

CFileReadAhead::CFileReadAhead(int fd, LONGLONG nOffset)
    : m_fd(fd), m_pRing(std::make_unique_for_overwrite<BYTE[]>(nPieces * nPiece)), m_nReadOffset(nOffset),
      m_nPosition(nOffset)
{
    for (std::size_t i = 0; i < nPieces; ++i)
        m_pieces[i].pBytes = m_pRing.get() + i * nPiece;
    // Comes last, since Run reads into the pieces as soon as it starts.
    m_thread = std::thread([this] { Run(); });
}

CFileReadAhead::~CFileReadAhead()
{
    {
        // Set under the mutex: a thread that has just tested its condition could otherwise miss
        // the wake, and the join would not return.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_freed.notify_one();
    m_thread.join();
}

CFileReadAhead::CTaken CFileReadAhead::Take(std::size_t nMax)
{
    CTaken taken;
    while (nMax > 0 && !m_bEnded)
    {
        if (!m_pHeld)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_filled.wait(lock, [this] { return m_nFilled > m_nGivenBack; });
            // Not yet counted as given back, so the thread leaves this piece alone after the lock
            // is released.
            m_pHeld = &m_pieces[m_nGivenBack % nPieces];
            m_nHeldTaken = 0;
        }
        const std::size_t nLeft = m_pHeld->nCount - m_nHeldTaken;
        const bool bLast = m_pHeld->bEnd || m_pHeld->nErrno;
        if (nLeft == 0 && !bLast)
        {
            // The thread sleeps while the ring is full and is woken once half of it is free again,
            // so that it is woken once for every few pieces.
            bool bWake = false;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                bWake = m_nFilled - ++m_nGivenBack == nPieces / 2;
            }
            if (bWake)
                m_freed.notify_one();
            m_pHeld = nullptr;
            continue;
        }
        taken.pBytes = m_pHeld->pBytes + m_nHeldTaken;
        taken.nCount = std::min(nLeft, nMax);
        // A plain read that reaches past the piece's last byte meets what ended it.
        if (bLast && nLeft < nMax)
        {
            // With 100 bytes left before the end, Take(100) gives them without bEnd; the next call
            // gives 0 bytes and bEnd.
            taken.bEnd = m_pHeld->bEnd;
            taken.nErrno = m_pHeld->nErrno;
            m_bEnded = true;
        }
        m_nHeldTaken += taken.nCount;
        m_nPosition += static_cast<LONGLONG>(taken.nCount);
        break;
    }
    return taken;
}

void CFileReadAhead::Run()
{
    for (;;)
    {
        CPiece* pPiece = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_nFilled - m_nGivenBack == nPieces)
                m_freed.wait(lock, [this] { return m_bStop || m_nFilled - m_nGivenBack <= nPieces / 2; });
            if (m_bStop)
                return;
            pPiece = &m_pieces[m_nFilled % nPieces];
        }
        Fill(*pPiece);
        bool bWake = false;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // The reader waits only when it has taken every piece filled before.
            bWake = ++m_nFilled - m_nGivenBack == 1;
        }
        if (bWake)
            m_filled.notify_one();
        if (pPiece->bEnd || pPiece->nErrno)
            return;
    }
}

// Goes on after short reads, so a piece that is not full carries bEnd or nErrno. Bytes read before
// a failure stay counted and reach the reader ahead of it.
void CFileReadAhead::Fill(CPiece& piece)
{
    piece.nCount = 0;
    piece.bEnd = false;
    piece.nErrno = 0;
    while (piece.nCount < nPiece)
    {
        const ssize_t n = ::pread(m_fd, piece.pBytes + piece.nCount, nPiece - piece.nCount, m_nReadOffset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            piece.nErrno = errno;
            return;
        }
        if (n == 0)
        {
            piece.bEnd = true;
            return;
        }
        piece.nCount += static_cast<std::size_t>(n);
        m_nReadOffset += n;
    }
}
