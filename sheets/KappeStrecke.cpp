#include "sheets/KappeStrecke.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace
{
// The coordinate along the other axis at u on the segment p-q, where u runs along the first axis;
// the product first, the division truncating toward zero.
LONG Interpoliere(LONG u, LONG pu, LONG pv, LONG qu, LONG qv)
{
    const std::int64_t nZaehler = static_cast<std::int64_t>(u - pu) * (static_cast<std::int64_t>(qv) - pv);
    return static_cast<LONG>(pv + nZaehler / (static_cast<std::int64_t>(qu) - pu));
}

// Clips the segment along one axis (u) to [0, nGrenze], keeping the other axis (v) on the line.
// The members u and v are the axes of a point as given by the two accessors.
template <LONG POINT::*U, LONG POINT::*V> bool KappeAchse(LONG nGrenze, POINT& a, POINT& b)
{
    if (a.*U == b.*U)
        return a.*U >= 0 && a.*U <= nGrenze;
    const POINT p = a;
    const POINT q = b;
    const LONG nLo = std::max(std::min(p.*U, q.*U), LONG{0});
    const LONG nHi = std::min(std::max(p.*U, q.*U), nGrenze);
    if (nHi < nLo)
        return false;
    // The end at the smaller u and the one at the larger, each moved onto its limit.
    POINT lo;
    lo.*U = nLo;
    lo.*V = Interpoliere(nLo, p.*U, p.*V, q.*U, q.*V);
    POINT hi;
    hi.*U = nHi;
    hi.*V = Interpoliere(nHi, p.*U, p.*V, q.*U, q.*V);
    if (p.*U < q.*U)
    {
        a = lo;
        b = hi;
    }
    else
    {
        a = hi;
        b = lo;
    }
    return true;
}
} // namespace

BOOL KappeStrecke(int nBreite, int nHoehe, POINT& a, POINT& b)
{
    POINT p = a;
    POINT q = b;
    if (!KappeAchse<&POINT::y, &POINT::x>(nHoehe, p, q) || !KappeAchse<&POINT::x, &POINT::y>(nBreite, p, q))
        return FALSE;
    a = p;
    b = q;
    return TRUE;
}
