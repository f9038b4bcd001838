/*
 * Finds an entry by binary search in a table that must already be sorted by the key built here.
 * Both public overloads go through Find: a null name selects the numeric form, a given name goes
 * with id 0.
 */
#include "platform/res/ResourceTableLookup.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace
{

// The table's order: type, numeric ids before names, ids ascending, names byte-wise.
auto SortKey(std::uint16_t type, std::uint16_t id, const char* name)
{
    // False sorts before true, so type 4 with id 300 comes before type 4 named "MAIN". The
    // string_view makes names compare by content instead of by pointer.
    return std::make_tuple(type, name != nullptr, id,
                           name != nullptr ? std::string_view(name) : std::string_view());
}

const TamResourceEntry* Find(const TamResourceTable& table, std::uint16_t type, std::uint16_t id,
                             const char* name)
{
    const TamResourceEntry* begin = table.entries;
    const TamResourceEntry* end = table.entries + table.count;
    const auto wanted = SortKey(type, id, name);
    const TamResourceEntry* found = std::lower_bound(begin, end, wanted,
                                                     [](const TamResourceEntry& e, const auto& key)
                                                     { return SortKey(e.type, e.id, e.name) < key; });
    // lower_bound gives the first entry not less than the key, which may be a neighbour, hence the
    // test for equality.
    return found != end && SortKey(found->type, found->id, found->name) == wanted ? found : nullptr;
}

} // namespace

const TamResourceEntry* TamFindResourceEntry(const TamResourceTable& table, std::uint16_t type,
                                             std::uint16_t id)
{
    return Find(table, type, id, nullptr);
}

const TamResourceEntry* TamFindResourceEntry(const TamResourceTable& table, std::uint16_t type,
                                             const char* name)
{
    return Find(table, type, 0, name);
}
