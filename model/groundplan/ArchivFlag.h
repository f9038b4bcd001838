// Flags and plain 32-bit words in the stored forms of the model's classes: a flag is a 32-bit integer,
// nonzero meaning set.
#pragma once

#include "platform/base/Archive.h"

inline void SchreibeFlag(CArchive& ar, bool bFlag)
{
    ar << static_cast<LONG>(bFlag ? 1 : 0);
}

inline bool LiesFlag(CArchive& ar)
{
    LONG nFlag = 0;
    ar >> nFlag;
    return nFlag != 0;
}

// A 32-bit word of a stored form kept as it is, written or read by the archive's direction.
inline void SerializeWort(CArchive& ar, int& nWort)
{
    if (ar.IsStoring())
        ar << static_cast<DWORD>(nWort);
    else
    {
        DWORD dwWort = 0;
        ar >> dwWort;
        nWort = static_cast<int>(dwWort);
    }
}

// A stored 32-bit word that no reader needs: 0 written, whatever is read dropped.
inline void SerializeLeerWort(CArchive& ar)
{
    int nLeer = 0;
    SerializeWort(ar, nLeer);
}
