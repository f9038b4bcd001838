/*
 * Finds a member's trestle by searching the member list of one trestle after another until one
 * holds it.
 */
#include "model/trusses/StrebenBock.h"

#include "core/iter/SimpleIter.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStrebenBock, CDialogTarget)

CStrebenBock* CStrebenBock::FindeMit(const CHolz* pHolz)
{
    if (!pHolz)
        return nullptr;
    for (CTypIter<CStrebenBock> iter; CStrebenBock* pBock = iter.GetNext();)
    {
        // Fresh for each trestle, because GetHoelzer appends.
        std::vector<CHolz*> hoelzer;
        pBock->GetHoelzer(hoelzer);
        if (std::find(hoelzer.begin(), hoelzer.end(), pHolz) != hoelzer.end())
            return pBock;
    }
    return nullptr;
}
