// Lookup in a resource table itself, for the loader and for code inside a language library.
#pragma once

#include "platform/res/ResourceTable.h"

// The entry of that type and id (or upper-case name); null when the table has none.
const TamResourceEntry* TamFindResourceEntry(const TamResourceTable& table, std::uint16_t type,
                                             std::uint16_t id);
const TamResourceEntry* TamFindResourceEntry(const TamResourceTable& table, std::uint16_t type,
                                             const char* name);
