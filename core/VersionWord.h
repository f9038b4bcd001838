// The version word that every persistent class writes after its base class's part and before its
// own data.
#pragma once

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

// Storing writes the current version; loading reads the stored one and raises the archive's
// bad-schema error for a version outside wLowest to wCurrent, which the class could not read
// without losing its place in the stream. Answers the version.
inline WORD SerializeVersion(CArchive& ar, WORD wCurrent, WORD wLowest)
{
    if (ar.IsStoring())
    {
        ar << wCurrent;
        return wCurrent;
    }
    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion < wLowest || wVersion > wCurrent)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return wVersion;
}

// The same for a class that writes an older version than the newest it reads: storing writes
// wWritten, loading accepts wLowest to wHighest.
inline WORD SerializeVersion(CArchive& ar, WORD wWritten, WORD wHighest, WORD wLowest)
{
    if (ar.IsStoring())
    {
        ar << wWritten;
        return wWritten;
    }
    return SerializeVersion(ar, wHighest, wLowest);
}
