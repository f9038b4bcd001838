/*
 * Hands out fixed-size nodes from blocks allocated whole. CNodePool threads its free nodes into a
 * list through their own storage. Beside the CPlex chain that owns the memory it keeps a table of
 * blocks sorted by address, with which Locate maps a pointer to its block and index. AddBlock
 * refills the list when Allocate finds it empty.
 */
#include "platform/base/Plex.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>

static_assert(alignof(CPlex) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

CPlex* CPlex::Create(CPlex*& pHead, UINT_PTR nMax, UINT_PTR cbElement)
{
    if (nMax == 0 || cbElement == 0)
        throw std::invalid_argument("CPlex: a block needs at least one element of at least one byte");
    // Dividing instead of multiplying catches a size that would wrap before it is computed.
    if (nMax > (SIZE_MAX - sizeof(CPlex)) / cbElement)
        AfxThrowMemoryException();
    BYTE* pBytes = new BYTE[sizeof(CPlex) + nMax * cbElement];
    CPlex* pBlock = new (pBytes) CPlex{pHead};
    pHead = pBlock;
    return pBlock;
}

void CPlex::FreeDataChain()
{
    for (CPlex* p = this; p;)
    {
        CPlex* pNext = p->pNext;
        delete[] reinterpret_cast<BYTE*>(p);
        p = pNext;
    }
}

// A node is at least as large as a free-list link and rounded up to its alignment, so that each
// can hold one: with 8-byte links, 5 becomes 8 and 20 becomes 24.
CNodePool::CNodePool(std::size_t cbNode, INT_PTR nBlockSize)
    : m_cbNode(std::max(cbNode, sizeof(CFreeNode))), m_nBlockSize(static_cast<std::size_t>(nBlockSize))
{
    if (nBlockSize < 1)
        throw std::invalid_argument("CNodePool: the block size must be at least 1");
    // Free nodes hold the free-list link at their start.
    m_cbNode = (m_cbNode + alignof(CFreeNode) - 1) / alignof(CFreeNode) * alignof(CFreeNode);
}

void* CNodePool::Allocate()
{
    if (!m_pFreeList)
        AddBlock();
    CFreeNode* pNode = m_pFreeList;
    m_pFreeList = pNode->pNext;
    std::size_t nBlock = 0;
    std::size_t nNode = 0;
    Locate(pNode, nBlock, nNode);
    m_blocks[nBlock].inUse[nNode] = true;
    return pNode;
}

void CNodePool::Release(void* pNode)
{
    std::size_t nBlock = 0;
    std::size_t nNode = 0;
    // This also rejects a node released twice, which would otherwise enter the free list twice.
    if (!Locate(pNode, nBlock, nNode) || !m_blocks[nBlock].inUse[nNode])
        throw std::out_of_range("CNodePool: the node is not in use");
    m_blocks[nBlock].inUse[nNode] = false;
    m_pFreeList = new (pNode) CFreeNode{m_pFreeList};
}

bool CNodePool::Owns(const void* p) const
{
    std::size_t nBlock = 0;
    std::size_t nNode = 0;
    return Locate(p, nBlock, nNode) && m_blocks[nBlock].inUse[nNode];
}

void CNodePool::FreeAll()
{
    if (m_pBlocks)
        m_pBlocks->FreeDataChain();
    m_pBlocks = nullptr;
    m_pFreeList = nullptr;
    m_blocks.clear();
}

bool CNodePool::Locate(const void* p, std::size_t& nBlock, std::size_t& nNode) const
{
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    // Only the last block starting at or below the address can hold it. With 24-byte nodes, 10 to
    // a block, offset 48 is node 2, 50 lies inside a node and 240 is past the end.
    auto it = std::upper_bound(m_blocks.begin(), m_blocks.end(), address, StartsAfter);
    if (it == m_blocks.begin())
        return false;
    --it;
    const std::uintptr_t offset = address - it->first;
    if (offset % m_cbNode != 0 || offset / m_cbNode >= m_nBlockSize)
        return false;
    nBlock = static_cast<std::size_t>(it - m_blocks.begin());
    nNode = offset / m_cbNode;
    return true;
}

void CNodePool::AddBlock()
{
    // Everything that can fail is allocated before the block joins the chain.
    CBlock block{0, std::vector<bool>(m_nBlockSize, false)};
    // With room reserved, the insert below need not allocate, so it cannot fail once the chain
    // owns the new block.
    m_blocks.reserve(m_blocks.size() + 1);
    CPlex* pPlex = CPlex::Create(m_pBlocks, m_nBlockSize, m_cbNode);
    BYTE* pFirst = static_cast<BYTE*>(pPlex->data());
    block.first = reinterpret_cast<std::uintptr_t>(pFirst);
    // Linked from the last node back, so that nodes are handed out in address order.
    for (std::size_t i = m_nBlockSize; i-- > 0;)
        m_pFreeList = new (pFirst + i * m_cbNode) CFreeNode{m_pFreeList};
    m_blocks.insert(std::upper_bound(m_blocks.begin(), m_blocks.end(), block.first, StartsAfter),
                    std::move(block));
}
