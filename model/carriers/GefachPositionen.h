// CGefachPositionen: the bay positions in a bay, in the order they came into it, which the bay
// holds and stores. The bay holds them by this name alone; its code lives with the bay positions
// (model/walls/GefachPositionen.cpp), where a stored entry is read as a bay position and anything
// else in its place is refused as a damaged file. The entries do not own their positions, and a
// position that goes is gone from the list.
#pragma once

#include "core/RefPointer.h"

#include <vector>

class CArchive;
class CGefachPosition;

class CGefachPositionen
{
public:
    CGefachPositionen();
    ~CGefachPositionen();
    CGefachPositionen(const CGefachPositionen&) = delete;
    CGefachPositionen& operator=(const CGefachPositionen&) = delete;

    int GetAnzahl() const;
    // Position i from 0; null outside.
    CGefachPosition* GetAt(int i) const;
    // Appends the position, once.
    void Add(CGefachPosition* pPosition);
    // The position leaves the list; nothing when it is not in it.
    void Entferne(const CGefachPosition* pPosition);

    // The framework's form of a pointer array: the count, then each position.
    void Serialize(CArchive& ar);

private:
    // Those that went are let go before the list is used.
    void OhneGegangene();

    std::vector<CPtr<CGefachPosition>> m_Positionen;
};
