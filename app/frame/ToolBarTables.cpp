#include "app/frame/ToolBarTables.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace
{
constexpr ToolButtonEntry kEndOfTable{-1, 0, -1, -1, -1, 0};

// The pop-up mode with large symbols differs from the small one only in the pop-up pictures: each large
// picture follows the small normal and greyed pair of its button.
template <std::size_t N>
constexpr std::array<ToolButtonEntry, N> WithLargePictures(const ToolButtonEntry (&small)[N])
{
    std::array<ToolButtonEntry, N> large{};
    for (std::size_t i = 0; i < N; ++i)
    {
        large[i] = small[i];
        if (large[i].nPopupBitmap >= 0)
            large[i].nPopupBitmap += 2;
        if (large[i].nDisabledBitmap != 0)
            large[i].nDisabledBitmap += 2;
    }
    return large;
}

// General functions, standard mode.
constexpr ToolButtonEntry kStandard59394[] = {
    {57600, 0, 0, -1, -1, 0},  {57601, 0, 1, -1, -1, 0},  {57603, 0, 2, -1, -1, 0},
    {36029, 0, 3, -1, -1, 0},  {57607, 4, 4, -1, -1, 0},  {33940, 0, 5, -1, -1, 0},
    {34534, 0, 6, -1, -1, 0},  {34533, 0, 7, -1, -1, 0},  {34540, 0, 8, -1, -1, 0},
    {33942, 0, 9, -1, -1, 0},  {33941, 4, 10, -1, -1, 0}, {33361, 0, 11, -1, -1, 0},
    {406, 0, 12, -1, -1, 0},   {36375, 4, 13, -1, -1, 0}, {33347, 0, 14, -1, -1, 0},
    {33348, 0, 15, -1, -1, 0}, {33745, 0, 16, -1, -1, 0}, {34111, 4, 17, -1, -1, 0},
    {33349, 0, 18, -1, -1, 0}, {33839, 0, 19, -1, -1, 0}, {33841, 4, 20, -1, -1, 0},
    {32774, 0, 21, -1, -1, 0}, {32776, 0, 22, -1, -1, 0}, {33300, 0, 23, -1, -1, 0},
    {32785, 4, 24, -1, -1, 0}, {261, 4, 25, -1, -1, 0},   {33343, 4, 26, -1, -1, 0},
    {33560, 0, 27, -1, -1, 0}, {33561, 4, 28, -1, -1, 0}, {20111, 4, 29, -1, -1, 0},
    {57666, 0, 30, -1, -1, 0}, {57669, 0, 31, -1, -1, 0}, kEndOfTable,
};

// General functions, popup mode, small symbols.
constexpr ToolButtonEntry kPopup59394[] = {
    {57600, 0, 0, -1, -1, 0},          {57601, 0, 1, -1, -1, 0},
    {57603, 0, 2, -1, -1, 0},          {57607, 4, 4, -1, -1, 0},
    {34537, 6, 32, -1, 34537, 0},      {36324, 0, -1, 3000, 34537, 3001},
    {34330, 0, -1, 3004, 34537, 3005}, {34331, 0, -1, 3008, 34537, 3009},
    {36029, 8, -1, 3012, 34537, 3013}, {20004, 8, -1, 3016, 34537, 3017},
    {20002, 0, -1, 3020, 34537, 3021}, {34536, 6, 33, -1, 34536, 0},
    {33940, 0, -1, 3024, 34536, 3025}, {34534, 0, -1, 3028, 34536, 3029},
    {34533, 0, -1, 3032, 34536, 3033}, {34540, 0, -1, 3036, 34536, 3037},
    {33942, 0, -1, 3040, 34536, 3041}, {33941, 0, -1, 3044, 34536, 3045},
    {33361, 8, -1, 3048, 34536, 3049}, {406, 0, -1, 3052, 34536, 3053},
    {36375, 0, -1, 3056, 34536, 3057}, {33347, 0, 14, -1, -1, 0},
    {33348, 0, 15, -1, -1, 0},         {33745, 0, 16, -1, -1, 0},
    {34111, 4, 17, -1, -1, 0},         {33349, 0, 18, -1, -1, 0},
    {33839, 0, 19, -1, -1, 0},         {33841, 4, 20, -1, -1, 0},
    {32774, 0, 21, -1, -1, 0},         {32776, 0, 22, -1, -1, 0},
    {33300, 0, 23, -1, -1, 0},         {32785, 4, 24, -1, -1, 0},
    {261, 4, 25, -1, -1, 0},           {33343, 4, 26, -1, -1, 0},
    {33560, 0, 27, -1, -1, 0},         {33561, 4, 28, -1, -1, 0},
    {20111, 4, 29, -1, -1, 0},         {57666, 0, 30, -1, -1, 0},
    {57669, 0, 31, -1, -1, 0},         kEndOfTable,
};

constexpr auto kPopup59394Large = WithLargePictures(kPopup59394);

// Measure bar, standard mode.
constexpr ToolButtonEntry kStandard59395[] = {
    {33511, 0, 0, -1, -1, 0},
    {33512, 4, 1, -1, -1, 0},
    {33181, 0, 2, -1, -1, 0},
    {33558, 4, 3, -1, -1, 0},
    {33524, 0, 4, -1, -1, 0},
    {33525, 0, 5, -1, -1, 0},
    {33526, 0, 6, -1, -1, 0},
    {33527, 0, 7, -1, -1, 0},
    {33528, 0, 8, -1, -1, 0},
    {33559, 0, 9, -1, -1, 0},
    kEndOfTable,
};

// Measure bar, popup mode, small symbols.
constexpr ToolButtonEntry kPopup59395[] = {
    {33511, 5, 0, 3060, 33511, 3061},
    {33512, 1, 1, 3064, 33511, 3065},
    {33181, 0, 2, -1, -1, 0},
    {33558, 4, 3, -1, -1, 0},
    {33524, 1, 4, 3068, 33524, 3069},
    {33525, 1, 5, 3072, 33524, 3073},
    {33526, 1, 6, 3076, 33524, 3077},
    {33527, 1, 7, 3080, 33524, 3081},
    {33528, 1, 8, 3084, 33524, 3085},
    {33559, 1, 9, 3088, 33524, 3089},
    kEndOfTable,
};

constexpr auto kPopup59395Large = WithLargePictures(kPopup59395);

// 3D-Toolbox, standard mode.
constexpr ToolButtonEntry kStandard59397[] = {
    {33953, 0, 0, -1, -1, 0},
    {33989, 0, 1, -1, -1, 0},
    {34008, 0, 2, -1, -1, 0},
    {33954, 0, 3, -1, -1, 0},
    kEndOfTable,
};

// Timber processing, standard mode.
constexpr ToolButtonEntry kStandard59398[] = {
    {33648, 0, 0, -1, -1, 0}, {33649, 0, 1, -1, -1, 0}, {33650, 4, 2, -1, -1, 0},  {33965, 0, 3, -1, -1, 0},
    {33961, 0, 4, -1, -1, 0}, {33962, 4, 5, -1, -1, 0}, {33652, 0, 6, -1, -1, 0},  {33654, 0, 7, -1, -1, 0},
    {33653, 0, 8, -1, -1, 0}, {33655, 4, 9, -1, -1, 0}, {33656, 0, 10, -1, -1, 0}, kEndOfTable,
};

// Positioning, standard mode.
constexpr ToolButtonEntry kStandard59399[] = {
    {20032, 0, 0, -1, -1, 0},  {20033, 0, 1, -1, -1, 0},
    {20037, 0, 2, -1, -1, 0},  {20034, 0, 3, -1, -1, 0},
    {20077, 0, 4, -1, -1, 0},  {20081, 0, 5, -1, -1, 0},
    {20035, 0, 6, -1, -1, 0},  {20036, 4, 7, -1, -1, 0},
    {20072, 0, 8, -1, -1, 0},  {20073, 0, 9, -1, -1, 0},
    {20074, 4, 10, -1, -1, 0}, {20038, 0, 11, -1, -1, 0},
    {20039, 0, 12, -1, -1, 0}, {20076, 0, 13, -1, -1, 0},
    {20075, 0, 14, -1, -1, 0}, kEndOfTable,
};

// Positioning, popup mode, small symbols.
constexpr ToolButtonEntry kPopup59399[] = {
    {20032, 0, 0, -1, -1, 0},
    {20033, 0, 1, -1, -1, 0},
    {20037, 0, 2, -1, -1, 0},
    {20034, 0, 3, -1, -1, 0},
    {20077, 0, 4, -1, -1, 0},
    {20081, 0, 5, -1, -1, 0},
    {20035, 0, 6, -1, -1, 0},
    {20036, 4, 7, -1, -1, 0},
    {34535, 2, 15, -1, 34535, 0},
    {20072, 0, -1, 3092, 34535, 3093},
    {20073, 0, -1, 3096, 34535, 3097},
    {20074, 0, -1, 3100, 34535, 3101},
    {20038, 8, -1, 3104, 34535, 3105},
    {20039, 0, -1, 3108, 34535, 3109},
    {20076, 0, -1, 3112, 34535, 3113},
    {20075, 0, -1, 3116, 34535, 3117},
    kEndOfTable,
};

constexpr auto kPopup59399Large = WithLargePictures(kPopup59399);

// Navigation, standard mode.
constexpr ToolButtonEntry kStandard59400[] = {
    {34205, 0, 0, -1, -1, 0},
    {133, 0, 1, -1, -1, 0},
    {33727, 4, 2, -1, -1, 0},
    {33709, 0, 3, -1, -1, 0},
    {33490, 0, 4, -1, -1, 0},
    {33491, 0, 5, -1, -1, 0},
    {33744, 4, 6, -1, -1, 0},
    {33481, 0, 7, -1, -1, 0},
    {34271, 4, 8, -1, -1, 0},
    {34423, 0, 9, -1, -1, 0},
    {36056, 0, 10, -1, -1, 0},
    {36047, 0, 11, -1, -1, 0},
    kEndOfTable,
};

// Architecture, standard mode.
constexpr ToolButtonEntry kStandard59401[] = {
    {20007, 4, 0, -1, -1, 0},
    {20011, 0, 1, -1, -1, 0},
    {20012, 0, 2, -1, -1, 0},
    {20013, 0, 3, -1, -1, 0},
    {20014, 0, 4, -1, -1, 0},
    {20018, 4, 5, -1, -1, 0},
    {20066, 0, 6, -1, -1, 0},
    {20067, 0, 7, -1, -1, 0},
    {20068, 0, 8, -1, -1, 0},
    {20069, 4, 9, -1, -1, 0},
    {20114, 4, 10, -1, -1, 0},
    {20016, 0, 11, -1, -1, 0},
    kEndOfTable,
};

// Wall with measures, standard mode.
constexpr ToolButtonEntry kStandard59402[] = {
    {34110, 0, 0, -1, -1, 0}, {20001, 4, 1, -1, -1, 0}, {34470, 0, 2, -1, -1, 0},
    {36318, 0, 3, -1, -1, 0}, {34471, 0, 4, -1, -1, 0}, kEndOfTable,
};

// CAD-tools, standard mode.
constexpr ToolButtonEntry kStandard59403[] = {
    {20115, 0, 0, -1, -1, 0},  {20171, 0, 1, -1, -1, 0},
    {33558, 0, 2, -1, -1, 0},  {20117, 0, 3, -1, -1, 0},
    {20118, 4, 4, -1, -1, 0},  {20078, 0, 5, -1, -1, 0},
    {20089, 0, 6, -1, -1, 0},  {20172, 0, 7, -1, -1, 0},
    {20173, 0, 8, -1, -1, 0},  {20086, 0, 9, -1, -1, 0},
    {20087, 0, 10, -1, -1, 0}, {20170, 4, 11, -1, -1, 0},
    {20168, 0, 12, -1, -1, 0}, {20169, 0, 13, -1, -1, 0},
    {20175, 0, 14, -1, -1, 0}, kEndOfTable,
};

// CAD-tools, popup mode, small symbols.
constexpr ToolButtonEntry kPopup59403[] = {
    {20115, 5, 0, 3120, 20115, 3121},  {20171, 1, 1, 3124, 20115, 3125},
    {33558, 1, 2, 3128, 20115, 3129},  {20117, 1, 3, 3132, 20115, 3133},
    {20118, 1, 4, 3136, 20115, 3137},  {20078, 1, 5, 3140, 20078, 3141},
    {20089, 1, 6, 3144, 20078, 3145},  {20172, 1, 7, 3148, 20078, 3149},
    {20173, 1, 8, 3152, 20078, 3153},  {20086, 0, 9, -1, 20086, 0},
    {20087, 0, 10, -1, 20087, 0},      {20170, 4, 11, -1, 20170, 0},
    {20168, 1, 12, 3156, 20168, 3157}, {20169, 1, 13, 3160, 20168, 3161},
    {20175, 1, 14, 3164, 20168, 3165}, kEndOfTable,
};

constexpr auto kPopup59403Large = WithLargePictures(kPopup59403);

struct ToolBarTables
{
    UINT nBarID;
    const ToolButtonEntry* pStandard;
    // The pop-up mode's tables, whose pop-up pictures differ by size; the standard table where the
    // pop-up mode changes nothing.
    const ToolButtonEntry* pPopupSmall;
    const ToolButtonEntry* pPopupLarge;
    UINT nSmallBitmap;
    UINT nLargeBitmap;
};

constexpr ToolBarTables kBars[] = {
    {59394, kStandard59394, kPopup59394, kPopup59394Large.data(), 1269, 1270},
    {59395, kStandard59395, kPopup59395, kPopup59395Large.data(), 418, 1226},
    {59397, kStandard59397, kStandard59397, kStandard59397, 1288, 1289},
    {59398, kStandard59398, kStandard59398, kStandard59398, 2017, 2018},
    {59399, kStandard59399, kPopup59399, kPopup59399Large.data(), 1243, 1244},
    {59400, kStandard59400, kStandard59400, kStandard59400, 1259, 1260},
    {59401, kStandard59401, kStandard59401, kStandard59401, 2014, 2013},
    {59402, kStandard59402, kStandard59402, kStandard59402, 2015, 2016},
    {59403, kStandard59403, kPopup59403, kPopup59403Large.data(), 2047, 2048},
};
} // namespace

bool FindToolTable(UINT nBarID, bool bPopupMode, bool bLargeSymbols, const ToolButtonEntry*& pTable,
                   UINT& nBitmapID)
{
    for (const ToolBarTables& bar : kBars)
        if (bar.nBarID == nBarID)
        {
            pTable = !bPopupMode ? bar.pStandard : bLargeSymbols ? bar.pPopupLarge : bar.pPopupSmall;
            nBitmapID = bLargeSymbols ? bar.nLargeBitmap : bar.nSmallBitmap;
            return true;
        }
    return false;
}

bool IsShownOnBar(const ToolButtonEntry* pTable, int nIndex)
{
    const ToolButtonEntry& entry = pTable[nIndex];
    if (entry.nGroup == -1 || (entry.nFlags & kToolGroupHead))
        return true;
    for (int i = 0; i < nIndex; ++i)
        if (pTable[i].nGroup == entry.nGroup)
            return false;
    return true;
}
