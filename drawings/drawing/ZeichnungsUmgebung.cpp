/*
 * Holds one pointer to the installed environment, without owning it; Get answers the do-nothing
 * default while that pointer is null.
 */
#include "drawings/drawing/ZeichnungsUmgebung.h"

#include <utility>

namespace
{
const CZeichnungsUmgebung s_Ohne;
const CZeichnungsUmgebung* s_pUmgebung = nullptr;
} // namespace

const CZeichnungsUmgebung& CZeichnungsUmgebung::Get()
{
    return s_pUmgebung ? *s_pUmgebung : s_Ohne;
}

const CZeichnungsUmgebung* CZeichnungsUmgebung::Install(const CZeichnungsUmgebung* pUmgebung)
{
    return std::exchange(s_pUmgebung, pUmgebung);
}
