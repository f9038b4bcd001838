#include "model/carriers/TraegerPtrArray.h"

#include "core/ReadObjectOf.h"

void CTraegerPtrArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
        for (int i = m_nBase; i <= GetUpperBound(); ++i)
            ar.WriteObject(GetAt(i));
        return;
    }
    // Each entry takes at least a reference tag, so a damaged count ends at the end of the file.
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n)
        Add(ReadObjectOf<CTraegerFlaeche>(ar));
}
