// The layer set of a wall as far as the dialogs need it so far: its layers in order from a first
// index (0 or 1), each with its name and the filter flag that the layer filter sets (1 hidden,
// 0 shown). The layer build-ups fill in the layers' materials and bodies.
#pragma once

#include "core/RefObject.h"
#include "core/RefPointer.h"
#include "values/Int.h"
#include "values/String.h"

#include <vector>

class CSchicht : public CRefObject
{
public:
    explicit CSchicht(const CString& name) : m_Name(name) {}

    String m_Name;
    // 1 hidden, 0 shown.
    Int m_Filter{0};
};

class CSchichten : public CRefObject
{
public:
    // nFirst is the index of the first layer: 0 or 1.
    explicit CSchichten(int nFirst = 1) : m_nFirst(nFirst) {}

    void Add(CSchicht* pSchicht) { m_Schichten.emplace_back(pSchicht); }
    int GetFirstIndex() const { return m_nFirst; }
    int GetLastIndex() const { return m_nFirst + GetCount() - 1; }
    int GetCount() const { return static_cast<int>(m_Schichten.size()); }
    // The layer of index i (from the first index); null outside.
    CSchicht* GetSchicht(int i) const
    {
        const int nPosition = i - m_nFirst;
        return nPosition >= 0 && nPosition < GetCount()
                   ? static_cast<CSchicht*>(m_Schichten[static_cast<std::size_t>(nPosition)])
                   : nullptr;
    }

private:
    int m_nFirst;
    std::vector<CRefPointer<CSchicht>> m_Schichten;
};
