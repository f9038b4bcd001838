#include "core/RefString.h"

#include "core/RefPointer.h"

void CRefStringArray::AddText(TamString text)
{
    bool bFound = false;
    for (int i = 1; i <= GetSize() && !bFound; ++i)
        bFound = GetAt(i)->Compare(text) == 0;
    // Held while it is decided, so that a text not added dies here.
    const CRefPointer<CRefString> pString = new CRefString(text);
    if (!bFound)
        Add(pString);
}
