#include "platform/base/ChunkPopulator.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>

bool CChunkPopulator::PopulateForWriting(std::byte* p, std::size_t nBytes) noexcept
{
    return ::madvise(p, nBytes, MADV_POPULATE_WRITE) == 0;
}

CChunkPopulator::CChunkPopulator(std::vector<std::byte*> chunks, std::size_t nChunk, Populate populate)
    : m_chunks(std::move(chunks)), m_nChunk(nChunk), m_populate(populate)
{
    // The thread keeps off the core its user is on: woken there, it would take its turns instead of
    // the user's rather than beside them. Where the user has no other core, nothing is populated.
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int nCpu = ::sched_getcpu();
    if (::sched_getaffinity(0, sizeof cpus, &cpus) != 0 || nCpu < 0 || !CPU_ISSET(nCpu, &cpus) ||
        CPU_COUNT(&cpus) < 2)
        return;
    CPU_CLR(nCpu, &cpus);
    m_thread = std::thread([this] { Run(); });
    ::pthread_setaffinity_np(m_thread.native_handle(), sizeof cpus, &cpus);
}

CChunkPopulator::~CChunkPopulator()
{
    Taken(m_chunks.size());
    if (m_thread.joinable())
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
