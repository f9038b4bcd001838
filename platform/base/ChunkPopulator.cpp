#include "platform/base/ChunkPopulator.h"

#include <algorithm>
#include <sys/mman.h>

bool CChunkPopulator::PopulateForWriting(std::byte* p, std::size_t nBytes) noexcept
{
    return ::madvise(p, nBytes, MADV_POPULATE_WRITE) == 0;
}

CChunkPopulator::CChunkPopulator(std::vector<std::byte*> chunks, std::size_t nChunk, Populate populate)
    : m_chunks(std::move(chunks)), m_nChunk(nChunk), m_populate(populate)
{
    m_thread = std::thread([this] { Run(); });
}

CChunkPopulator::~CChunkPopulator()
{
    Taken(m_chunks.size());
    m_thread.join();
}

void CChunkPopulator::Taken(std::size_t nTaken) noexcept
{
    m_nTaken.store(nTaken, std::memory_order_relaxed);
    m_nTaken.notify_one();
}

void CChunkPopulator::Run() noexcept
{
    for (std::size_t nNext = 0;;)
    {
        const std::size_t nTaken = m_nTaken.load(std::memory_order_relaxed);
        // A chunk taken before the thread reached it has its pages from the user's own writes.
        nNext = std::max(nNext, nTaken);
        if (nNext >= m_chunks.size())
            return;
        if (nNext >= nTaken + nAhead)
        {
            m_nTaken.wait(nTaken, std::memory_order_relaxed);
            continue;
        }
        if (!m_populate(m_chunks[nNext], m_nChunk))
            return;
        ++nNext;
    }
}
