/*
 * Looks up the default layer and pen of a member kind in one constant table ordered by kind id.
 * Both public functions go through the same binary search and differ only in the column they
 * return and in the fallback for a kind without a row. Nothing is stored between calls, so their
 * order doesn't matter.
 */
#include "model/positions/HolzArtVorgaben.h"

#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <iterator>

namespace
{
struct CArtVorgabe
{
    UINT nArt;
    WORD wLayer;
    WORD wStift;
};

// By kind id, for the lookup.
constexpr CArtVorgabe kVorgaben[] = {
    {IDS_KIND_ROUND_RAFTER, 5, 3},
    {IDS_KIND_ROUND_LOG, 8, 7},
    {IDS_KIND_FIRST_ROUND_RAFTER, 5, 3},
    {IDS_KIND_NOG, 26, 41},
    {IDS_KIND_JOIST, 28, 34},
    {IDS_KIND_WINDOW_TRIMMER, 12, 15},
    {IDS_KIND_WINDOW_FILLING, 12, 15},
    {IDS_KIND_EDGE_RAFTER, 18, 9},
    {IDS_KIND_FREE_JOIST, 29, 36},
    {IDS_KIND_FREE_TRIMMER, 5, 11},
    {IDS_KIND_USER, 19, 10},
    {IDS_KIND_HIP_RAFTER, 8, 7},
    {IDS_KIND_CHIMNEY_FILLING, 13, 14},
    {IDS_KIND_CHIMNEY_TRIMMER, 13, 14},
    {IDS_KIND_VALLEY_BEAM, 8, 7},
    {IDS_KIND_STUD, 20, 1199},
    {IDS_KIND_EDGE_JOIST, 30, 35},
    {IDS_KIND_SILL, 24, 12},
    {IDS_KIND_RAFTER, 5, 3},
    {IDS_KIND_STRUT, 25, 39},
    {IDS_KIND_DOUBLE_TIE, 7, 8},
    {IDS_KIND_DOUBLE_TIE_FILLING, 7, 8},
    {IDS_KIND_TRIMMER, 7, 8},
    {IDS_KIND_WALL_TRIMMER, 38, 34},
    {IDS_KIND_FILLING, 38, 34},
    {IDS_KIND_CORNER_STUD, 32, 38},
    {IDS_KIND_DOOR_LINTEL, 39, 15},
    {IDS_KIND_DOOR_BOTTOM_PLATE, 39, 15},
    {IDS_KIND_DOOR_FILLING, 39, 15},
    {IDS_KIND_WALL_BRACE, 27, 40},
    {IDS_KIND_SETTING_BOARD, 62, 3},
    {IDS_KIND_WALL_LATHING, 58, 45},
    {IDS_KIND_FACADE, 57, 45},
    {IDS_KIND_INSTALLATION_LAYER, 59, 45},
    {IDS_KIND_INSULATION, 1, 45},
    {IDS_KIND_MASSIVE, 1, 45},
    {IDS_KIND_BOARDING, 58, 45},
    {IDS_KIND_BRACKET, 6, 2},
    {IDS_KIND_LAP_JOINTED_PURLIN, 66, 65},
    {IDS_KIND_LOG, 68, 63},
    {IDS_KIND_CEILING_FILLING, 28, 34},
    {IDS_KIND_CEILING_TRIMMER, 28, 34},
    {IDS_LAYER_INSULATION, 60, 0},
    {IDS_LAYER_MASSIVE, 61, 0},
    {IDS_KIND_BATTEN, 36, 45},
    {IDS_KIND_COUNTER_BATTEN, 37, 45},
    {IDS_KIND_BEARER, 45, 53},
    {IDS_KIND_RIDGE_CLEAT, 46, 8},
    {IDS_KIND_PURLIN, 6, 2},
    {IDS_KIND_CLEAT, 31, 42},
};
// The binary search below relies on ascending ids, so a row placed by name rather than by numeric
// id stops the build here. Two rows with one id would pass, and the first would be found.
static_assert(std::is_sorted(std::begin(kVorgaben), std::end(kVorgaben),
                             [](const CArtVorgabe& a, const CArtVorgabe& b) { return a.nArt < b.nArt; }));

// The search gives the first row whose id is not smaller, which for an id between two rows is the
// larger neighbour; hence the test for equality, after the test for the end.
const CArtVorgabe* VorgabeVon(UINT nArt)
{
    const auto* pGefunden = std::lower_bound(std::begin(kVorgaben), std::end(kVorgaben), nArt,
                                             [](const CArtVorgabe& v, UINT n) { return v.nArt < n; });
    return pGefunden != std::end(kVorgaben) && pGefunden->nArt == nArt ? pGefunden : nullptr;
}
} // namespace

WORD StandardLayerNachArt(UINT nArt)
{
    const CArtVorgabe* pVorgabe = VorgabeVon(nArt);
    return pVorgabe ? pVorgabe->wLayer : 1;
}

// A pen of 0 is no sign of an unknown kind: IDS_LAYER_INSULATION has a row with layer 60 and pen
// 0.
WORD StandardStiftNachArt(UINT nArt)
{
    const CArtVorgabe* pVorgabe = VorgabeVon(nArt);
    return pVorgabe ? pVorgabe->wStift : 0;
}
