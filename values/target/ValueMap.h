// CValueMap: the value map of a dialog target, the pairs of value id and typed value that its
// generated dialog shows, in the order they were added. The map owns its pairs, never the values,
// and knows the target that owns it; the generated dialog reaches the target's closing hooks
// through it.
#pragma once

#include "platform/base/Types.h"

#include <vector>

class CBasisWert;
class CDialogTarget;

class CValueMap
{
public:
    explicit CValueMap(CDialogTarget* pOwner) : m_pOwner(pOwner) {}

    // Appends the pair; answers 1.
    int Add(UINT nId, CBasisWert* pValue);
    // Appends the pairs of the other map in their order; answers 1.
    int Append(const CValueMap& other);

    int GetCount() const { return static_cast<int>(m_Pairs.size()); }
    // The value of pair nIndex (0-based, within the count).
    CBasisWert* GetAt(int nIndex) const { return m_Pairs.at(static_cast<std::size_t>(nIndex)).pValue; }
    UINT GetIdAt(int nIndex) const { return m_Pairs.at(static_cast<std::size_t>(nIndex)).nId; }
    // The first pair with the id; -1 when none.
    int IndexOfId(UINT nId) const;
    // The id of the first pair holding that value object; 0 when none.
    UINT IdOfValue(const CBasisWert* pValue) const;
    // The first pair whose id is the value's id; -1 when the value is in no pair.
    int IndexOfValue(const CBasisWert* pValue) const;
    CDialogTarget* GetOwner() const { return m_pOwner; }

    // The owner's closing hooks. EndData answers the owner's answer, 0 when it fails or there is no
    // owner; RollBack runs the owner's roll-back and close (0 without owner); Button answers the
    // owner's OnDialogButton (0 without owner).
    int EndData(UINT nCBID, void* uData);
    int RollBack(UINT nCBID, void* uData);
    int Button(UINT nCommandId);

private:
    struct SPair
    {
        UINT nId;
        CBasisWert* pValue;
    };
    std::vector<SPair> m_Pairs;
    CDialogTarget* m_pOwner;
};
