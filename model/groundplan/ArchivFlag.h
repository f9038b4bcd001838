// A flag in the stored forms of the ground plan's classes: a 32-bit integer, nonzero meaning set.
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
