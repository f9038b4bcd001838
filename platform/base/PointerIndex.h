// Numbers filed under addresses, as an archive numbers the objects and classes it writes. One flat
// table with open addressing: a save files every object once and looks each up again for every
// reference to it, so that an allocation per entry or a chain walk per look-up would cost more
// than the writing itself.
#pragma once

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CPointerIndex
{
public:
    // The number filed under the address, or null.
    const DWORD* Find(const void* pKey) const
    {
        if (m_slots.empty())
            return nullptr;
        for (std::size_t n = SlotOf(pKey);; n = (n + 1) & m_nMask)
        {
            const CSlot& slot = m_slots[n];
            if (slot.pKey == pKey)
                return &slot.nValue;
            if (!slot.pKey)
                return nullptr;
        }
    }
    bool Contains(const void* pKey) const { return Find(pKey) != nullptr; }
    // Fetches the slot where a look-up of the address starts, ahead of the look-up.
    void FetchAhead(const void* pKey) const
    {
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[SlotOf(pKey)]);
    }
    // Files a number under an address that holds none yet (never null).
    void Insert(const void* pKey, DWORD nValue)
    {
        if (2 * (m_nCount + 1) > m_slots.size())
            Grow();
        Place(pKey, nValue);
        ++m_nCount;
    }
    std::size_t GetCount() const { return m_nCount; }
    // Makes room for nCount numbers in all, so that filing them grows the table no more.
    void Reserve(std::size_t nCount)
    {
        while (2 * (nCount + 1) > m_slots.size())
            Grow();
    }

private:
    struct CSlot
    {
        const void* pKey = nullptr;
        DWORD nValue = 0;
    };

    std::size_t SlotOf(const void* pKey) const
    {
        // A save writes objects in about the order they lie in memory: the objects of one page keep
        // their order in one run of slots, so that consecutive look-ups share cache lines, and the
        // pages are spread by Fibonacci hashing (the multiplication mixes the bits, the top bits index).
        const auto n = reinterpret_cast<std::uintptr_t>(pKey);
        const auto nSeite = static_cast<std::size_t>(((n >> 12) * 0x9E3779B97F4A7C15ull) >> m_nShift);
        return (nSeite + ((n >> 4) & 0xFF)) & m_nMask;
    }
    void Place(const void* pKey, DWORD nValue)
    {
        std::size_t n = SlotOf(pKey);
        while (m_slots[n].pKey)
            n = (n + 1) & m_nMask;
        m_slots[n] = {pKey, nValue};
    }
    void Grow()
    {
        std::vector<CSlot> old;
        old.swap(m_slots);
        const std::size_t nSize = old.empty() ? 64 : 2 * old.size();
        m_slots.resize(nSize);
        m_nMask = nSize - 1;
        m_nShift = 64;
        for (std::size_t n = nSize; n > 1; n >>= 1)
            --m_nShift;
        for (const CSlot& slot : old)
            if (slot.pKey)
                Place(slot.pKey, slot.nValue);
    }

    std::vector<CSlot> m_slots;
    // The slot count less one, kept beside the table for the look-ups.
    std::size_t m_nMask = 0;
    std::size_t m_nCount = 0;
    unsigned m_nShift = 64;
};
