/*
 * Keeps one table for the whole program in which Vergib files a member under a new number and
 * Einloesen takes it out again; the CPtr entries read as null once their member is gone.
 */
#include "model/members/HolzHandle.h"

#include "core/RefPointer.h"
#include "model/members/Holz.h"

#include <iterator>
#include <map>

namespace
{
struct SHandles
{
    LPARAM nLetzte = 0;
    std::map<LPARAM, CPtr<CHolz>> eintraege;
};

SHandles& Handles()
{
    static SHandles handles;
    return handles;
}
} // namespace

LPARAM HolzHandle::Vergib(CHolz* pHolz)
{
    if (!pHolz)
        return 0;
    SHandles& handles = Handles();
    // Numbers of messages that never arrived go once their member is gone.
    for (auto it = handles.eintraege.begin(); it != handles.eintraege.end();)
        it = it->second ? std::next(it) : handles.eintraege.erase(it);
    // Counting starts at 1, so 0 stays free for "no member".
    const LPARAM nHandle = ++handles.nLetzte;
    handles.eintraege.emplace(nHandle, CPtr<CHolz>(pHolz));
    return nHandle;
}

CHolz* HolzHandle::Einloesen(LPARAM nHandle)
{
    SHandles& handles = Handles();
    const auto it = handles.eintraege.find(nHandle);
    if (it == handles.eintraege.end())
        return nullptr;
    CHolz* pHolz = it->second;
    // The entry goes even if the member proves unusable, so a number works only once.
    handles.eintraege.erase(it);
    return pHolz && pHolz->IsInDataBase() ? pHolz : nullptr;
}
