/*
 * Both public collectors hand the same store walk their own membership test, which compares the
 * member's carrier plane or wall by pointer. Matches are appended to the caller's array, which is
 * not emptied first, so the answer counts this call's additions and not the array's size.
 */
#include "model/members/HoelzerSammeln.h"

#include "core/iter/SimpleIter.h"
#include "model/members/Holz.h"

namespace
{
template <class TGehoertDazu>
int SammleHoelzer(int nArt, CRefObjectArray<CHolz>& hoelzer, const TGehoertDazu& gehoertDazu)
{
    int nAnzahl = 0;
    // The store's buckets hold one class each only while it has room for every class: the class is
    // asked again.
    for (CTypIter<CHolz> iter(TRUE); CHolz* pHolz = iter.GetNext();)
        if (pHolz->GetRuntimeClass() == RUNTIME_CLASS(CHolz) &&
            static_cast<int>(pHolz->GetBezeichnungsId()) == nArt && gehoertDazu(*pHolz))
        {
            hoelzer.Add(pHolz);
            ++nAnzahl;
        }
    return nAnzahl;
}
} // namespace

int SammleHoelzerDerFlaeche(const CTraegerFlaeche* pFlaeche, int nArt, CRefObjectArray<CHolz>& hoelzer)
{
    // Without this check a null plane would match the members of the kind that have no carrier
    // plane.
    if (!pFlaeche)
        return 0;
    return SammleHoelzer(nArt, hoelzer,
                         [pFlaeche](const CHolz& holz) { return holz.GetTraegerFlaeche() == pFlaeche; });
}

int SammleWandHoelzer(const CWand* pWand, int nArt, CRefObjectArray<CHolz>& hoelzer)
{
    if (!pWand)
        return 0;
    return SammleHoelzer(nArt, hoelzer, [pWand](const CHolz& holz) { return holz.GetWand() == pWand; });
}
