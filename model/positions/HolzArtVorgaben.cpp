#include "model/positions/HolzArtVorgaben.h"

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
    {1152, 5, 3},   {1153, 8, 7},    {1154, 5, 3},    {1170, 26, 41},   {1172, 28, 34},  {1175, 12, 15},
    {1176, 12, 15}, {1180, 18, 9},   {1181, 29, 36},  {1182, 5, 11},    {1183, 19, 10},  {1188, 8, 7},
    {1189, 13, 14}, {1190, 13, 14},  {1191, 8, 7},    {1199, 20, 1199}, {1201, 30, 35},  {1202, 24, 12},
    {1203, 5, 3},   {1205, 25, 39},  {1206, 7, 8},    {1207, 7, 8},     {1208, 7, 8},    {1219, 38, 34},
    {1220, 38, 34}, {1297, 32, 38},  {1623, 39, 15},  {1624, 39, 15},   {1625, 39, 15},  {1717, 27, 40},
    {2143, 62, 3},  {2341, 58, 45},  {2357, 57, 45},  {2358, 59, 45},   {2359, 1, 45},   {2360, 1, 45},
    {2395, 58, 45}, {2499, 6, 2},    {2601, 66, 65},  {2622, 68, 63},   {3302, 28, 34},  {3303, 28, 34},
    {13176, 60, 0}, {13177, 61, 0},  {32803, 36, 45}, {32804, 37, 45},  {33997, 45, 53}, {34302, 46, 8},
    {40006, 6, 2},  {40015, 31, 42},
};
static_assert(std::is_sorted(std::begin(kVorgaben), std::end(kVorgaben),
                             [](const CArtVorgabe& a, const CArtVorgabe& b) { return a.nArt < b.nArt; }));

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

WORD StandardStiftNachArt(UINT nArt)
{
    const CArtVorgabe* pVorgabe = VorgabeVon(nArt);
    return pVorgabe ? pVorgabe->wStift : 0;
}
