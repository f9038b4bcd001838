// Interim pointer block under the object arrays until the framework's CObArray is in place.
#pragma once

#include "platform/base/Object.h"

#include <vector>

// Keeps a growable row of object pointers in a vector and owns none of them: removing, overwriting
// or destroying entries deletes no object. Callers keep indexes within the current size, except in
// SetAtGrow.
class CObArray : public CObject
{
public:
    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    CObject** GetData() { return m_data.data(); }
    CObject* const* GetData() const { return m_data.data(); }
    CObject* GetAt(int i) const { return m_data[static_cast<std::size_t>(i)]; }
    void SetAt(int i, CObject* p) { m_data[static_cast<std::size_t>(i)] = p; }
    void SetAtGrow(int i, CObject* p)
    {
        // Places skipped by the growth become null: with 2 entries, index 5 resizes to 6 and
        // leaves 2 to 4 null.
        if (i >= GetSize())
            m_data.resize(static_cast<std::size_t>(i) + 1);
        SetAt(i, p);
    }
    int Add(CObject* p)
    {
        m_data.push_back(p);
        return GetSize() - 1;
    }
    void InsertAt(int i, CObject* p, int n = 1)
    {
        m_data.insert(m_data.begin() + i, static_cast<std::size_t>(n), p);
    }
    void InsertAt(int i, const CObArray* pOther)
    {
        // Copied first, because pOther may be this array, whose iterators the insertion would
        // invalidate.
        const std::vector<CObject*> copy = pOther->m_data;
        m_data.insert(m_data.begin() + i, copy.begin(), copy.end());
    }
    void RemoveAt(int i, int n = 1) { m_data.erase(m_data.begin() + i, m_data.begin() + i + n); }
    void SetSize(int n, int = -1)
    {
        m_data.resize(static_cast<std::size_t>(n));
        // Resizing to zero keeps the capacity, so the room is given back by a separate request.
        if (n == 0)
            m_data.shrink_to_fit();
    }
    static CRuntimeClass classCObArray;

private:
    std::vector<CObject*> m_data;
};
