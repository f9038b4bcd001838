#include "platform/base/BlockPool.h"

CBlockPool::~CBlockPool()
{
    EndReservation();
    GiveBackChunksFrom(0);
}

bool CBlockPool::Reserve(std::size_t nBytes, CChunkPopulator::Populate populate)
{
    if (m_bReserving)
        return false;
    m_bReserving = true;
    m_nReserved = m_nUnused;
    const std::size_t nSpareBytes = m_nSpare * nBlock;
    const std::size_t nChunks = nBytes > nSpareBytes ? (nBytes - nSpareBytes) / nChunk : 0;
    if (nChunks == 0)
        return true;
    try
    {
        m_chunks.reserve(m_chunks.size() + nChunks);
        std::byte* const pFirst = NewChunks(nChunks);
        for (std::size_t i = 0; i < nChunks; ++i)
            m_chunks.push_back(pFirst + i * nChunk);
        m_pPopulator = std::make_unique<CChunkPopulator>(
            std::vector<std::byte*>(m_chunks.begin() + static_cast<std::ptrdiff_t>(m_nReserved),
                                    m_chunks.end()),
            nChunk, populate);
    }
    catch (const std::exception&)
    {
        // Without the memory up front nothing is reserved, and without a thread the chunks serve
        // unpopulated: the pieces find memory as without a reservation.
    }
    return true;
}

void CBlockPool::EndReservation() noexcept
{
    m_pPopulator.reset();
    GiveBackChunksFrom(m_nUnused);
    m_bReserving = false;
}

void* CBlockPool::AllocateFromNewBlock(std::size_t nClass)
{
    // Pieces given back by other threads may have made room where it is needed.
    TakeInOtherThreadsPieces();
    CBlock* pBlock = m_pCurrent[nClass];
    if (!pBlock->pFree && pBlock->pFresh == pBlock->pEnd)
    {
        // A full block leaves until a piece comes back to it.
        if (pBlock != &s_noRoom)
            pBlock->bServing = false;
        if (CBlock* pWithRoom = m_pWithRoom[nClass])
        {
            Unlist(pWithRoom);
            pBlock = pWithRoom;
        }
        else
        {
            pBlock = SpareBlock();
            const std::size_t nPiece = (nClass + 1) * nStep;
            std::byte* pFirst = reinterpret_cast<std::byte*>(pBlock) + nHead;
            pBlock->pFree = nullptr;
            pBlock->pFresh = pFirst;
            pBlock->pEnd = pFirst + (nBlock - nHead) / nPiece * nPiece;
            pBlock->nUsed = 0;
            pBlock->nClass = static_cast<std::uint16_t>(nClass);
        }
        pBlock->bServing = true;
        m_pCurrent[nClass] = pBlock;
    }
    return Allocate((nClass + 1) * nStep);
}

CBlockPool::CBlock* CBlockPool::SpareBlock()
{
    if (!m_pSpare)
    {
        std::byte* pChunk = nullptr;
        if (m_nUnused < m_chunks.size())
        {
            pChunk = m_chunks[m_nUnused++];
            if (m_pPopulator)
                m_pPopulator->Taken(m_nUnused - m_nReserved);
        }
        else
        {
            m_chunks.reserve(m_chunks.size() + 1);
            pChunk = NewChunks(1);
            m_chunks.push_back(pChunk);
            m_nUnused = m_chunks.size();
        }
        // Linked so that the blocks are taken in the order they lie.
        for (std::size_t n = nBlocksPerChunk; n-- > 0;)
        {
            auto* pBlock = reinterpret_cast<CBlock*>(pChunk + n * nBlock);
            pBlock->pPool = this;
            pBlock->nClass = nNoClass;
            pBlock->bListed = false;
            pBlock->bServing = false;
            pBlock->pNext = m_pSpare;
            m_pSpare = pBlock;
        }
        m_nSpare += nBlocksPerChunk;
    }
    CBlock* pBlock = m_pSpare;
    m_pSpare = pBlock->pNext;
    --m_nSpare;
    return pBlock;
}

std::byte* CBlockPool::NewChunks(std::size_t nChunks)
{
    // Aligned to their size, so that each can be one large page; only a hint, which the system may
    // decline.
    return static_cast<std::byte*>(LargePages::AllocateAdvised(nChunks * nChunk));
}

void CBlockPool::GiveBackChunksFrom(std::size_t nFirst) noexcept
{
    // Chunks that lie one after the other, as a reservation's do, go back in one call.
    for (std::size_t nRun = nFirst; nRun < m_chunks.size();)
    {
        std::size_t nEnd = nRun + 1;
        while (nEnd < m_chunks.size() && m_chunks[nEnd] == m_chunks[nEnd - 1] + nChunk)
            ++nEnd;
        LargePages::Free(m_chunks[nRun], (nEnd - nRun) * nChunk);
        nRun = nEnd;
    }
    m_chunks.resize(nFirst);
}

void CBlockPool::Settle(CBlock* pBlock) noexcept
{
    if (pBlock->nUsed != 0)
    {
        List(pBlock);
        return;
    }
    // An empty block starts again from its first piece; one that its class does not hand out from
    // becomes spare.
    if (m_pCurrent[pBlock->nClass] == pBlock)
    {
        pBlock->pFree = nullptr;
        pBlock->pFresh = reinterpret_cast<std::byte*>(pBlock) + nHead;
        return;
    }
    if (pBlock->bListed)
        Unlist(pBlock);
    pBlock->nClass = nNoClass;
    pBlock->bServing = false;
    pBlock->pNext = m_pSpare;
    m_pSpare = pBlock;
    ++m_nSpare;
}

void CBlockPool::FreeFromOtherThread(void* p) noexcept
{
    auto* pPiece = static_cast<CFree*>(p);
    CFree* pHead = m_pFromOtherThreads.load(std::memory_order_relaxed);
    do
        pPiece->pNext = pHead;
    while (!m_pFromOtherThreads.compare_exchange_weak(pHead, pPiece, std::memory_order_release,
                                                      std::memory_order_relaxed));
}

void CBlockPool::TakeInOtherThreadsPieces() noexcept
{
    if (!m_pFromOtherThreads.load(std::memory_order_relaxed))
        return;
    for (CFree* pPiece = m_pFromOtherThreads.exchange(nullptr, std::memory_order_acquire); pPiece;)
    {
        CFree* pNext = pPiece->pNext;
        Free(pPiece);
        pPiece = pNext;
    }
}

void CBlockPool::List(CBlock* pBlock) noexcept
{
    CBlock*& pFirst = m_pWithRoom[pBlock->nClass];
    pBlock->pPrev = nullptr;
    pBlock->pNext = pFirst;
    if (pFirst)
        pFirst->pPrev = pBlock;
    pFirst = pBlock;
    pBlock->bListed = true;
    pBlock->bServing = true;
}

void CBlockPool::Unlist(CBlock* pBlock) noexcept
{
    if (pBlock->pPrev)
        pBlock->pPrev->pNext = pBlock->pNext;
    else
        m_pWithRoom[pBlock->nClass] = pBlock->pNext;
    if (pBlock->pNext)
        pBlock->pNext->pPrev = pBlock->pPrev;
    pBlock->bListed = false;
}
