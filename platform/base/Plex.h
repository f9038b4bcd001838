// CPlex, the framework's node-block allocator, and CNodePool, the node pool of lists and maps
// built on it. Nodes are handed out one at a time from blocks of a fixed number of nodes; blocks are
// released only all together.
#pragma once

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One block in a chain of blocks; its nodes follow the header, aligned for any type.
struct alignas(std::max_align_t) CPlex
{
    CPlex* pNext;

    void* data() { return this + 1; }

    // Allocates a block of nMax elements of cbElement bytes and puts it at the head of the chain.
    // Raises CMemoryException when the block cannot be allocated.
    static CPlex* Create(CPlex*& pHead, UINT_PTR nMax, UINT_PTR cbElement);
    // Frees this block and every block after it.
    void FreeDataChain();
};

// Raw storage for the nodes of one list or map. Node objects are constructed and destroyed by the
// owner; the pool keeps the free nodes and knows which of its nodes are in use, so that a position
// handed back by a caller can be checked before it is dereferenced.
class CNodePool
{
public:
    CNodePool(std::size_t cbNode, INT_PTR nBlockSize);
    ~CNodePool() { FreeAll(); }
    CNodePool(const CNodePool&) = delete;
    CNodePool& operator=(const CNodePool&) = delete;

    INT_PTR GetBlockSize() const { return static_cast<INT_PTR>(m_nBlockSize); }

    // Storage for one node; a new block is allocated when no node is free.
    void* Allocate();
    // Gives back a node whose object has been destroyed.
    void Release(void* pNode);
    // Whether p is a node of this pool that is in use.
    bool Owns(const void* p) const;
    // Frees every block; the owner has destroyed all node objects before.
    void FreeAll();

private:
    struct CFreeNode
    {
        CFreeNode* pNext;
    };
    struct CBlock
    {
        std::uintptr_t first; // address of the first node
        std::vector<bool> inUse;
    };

    // The block holding node p and the node's index in it; false when p is no node of this pool.
    bool Locate(const void* p, std::size_t& nBlock, std::size_t& nNode) const;
    static bool StartsAfter(std::uintptr_t address, const CBlock& block) { return address < block.first; }
    void AddBlock();

    std::size_t m_cbNode;
    std::size_t m_nBlockSize;
    CPlex* m_pBlocks = nullptr;
    CFreeNode* m_pFreeList = nullptr;
    std::vector<CBlock> m_blocks; // sorted by address
};
