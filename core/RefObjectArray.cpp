#include "core/RefObjectArray.h"

// The thread model its declaration names, so that this file reaches it without a call.
__thread CBaseRefObjectArray::CReleaseBatch* CBaseRefObjectArray::t_pReleaseBatches
    __attribute__((tls_model("initial-exec"))) = nullptr;

WORD CBaseRefObjectArray::ReadHeaderByFields(CArchive& ar, int& nBase)
{
    WORD wCount = 0;
    ar >> wCount;
    if (wCount != wMarker)
    {
        nBase = 1;
        return wCount;
    }
    DWORD dwStored = 0;
    ar.ReadNumbers(dwStored, wCount);
    // A version this program does not know: the rest of the array cannot be found in the stream.
    if (dwStored > dwVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    if (dwStored == dwVersion)
    {
        LONG lBase = 0;
        ar >> lBase;
        if (!IsBase(lBase))
            AfxThrowArchiveException(CArchiveException::endOfFile);
        nBase = lBase;
    }
    return wCount;
}
