// The counted objects alive, counted: a test that counts before and after some work finds what the
// work left alive, an object whose last holder forgot it or a ring of objects that hold each other.
#pragma once

#include "core/LiveObjectReport.h"
#include "core/RefObject.h"

#include <sstream>

// The number of counted objects alive that are a T: every one, arrays, lists and typed values among
// them, by default.
template <class T = CBaseRefObject> int CountLiveObjects()
{
    int nCount = 0;
    CLivingObjects::ForEach([&](const CBaseRefObject* pObject)
                            { nCount += dynamic_cast<const T*>(pObject) != nullptr; });
    return nCount;
}

// The classes whose number of live objects differs between two reports, each with both numbers
// ("3 CSchichten (0 before)"); empty when none does.
inline std::string LiveObjectsDifference(const std::map<std::string, int>& before,
                                         const std::map<std::string, int>& after)
{
    std::map<std::string, std::pair<int, int>> counts;
    for (const auto& [name, n] : before)
        counts[name].first = n;
    for (const auto& [name, n] : after)
        counts[name].second = n;
    std::ostringstream text;
    for (const auto& [name, n] : counts)
        if (n.first != n.second)
            text << (text.tellp() > 0 ? ", " : "") << n.second << " " << name << " (" << n.first
                 << " before)";
    return text.str();
}
