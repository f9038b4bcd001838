// Where a sheet's plain work area lies on its page: 25 mm in from the page's edges, the right one
// leaving room for the legend strip (negative values count in from the right and top edges); and
// the area flags of a sheet's top view of the building.
#pragma once

#include "platform/base/Types.h"

namespace blatt_rand
{
inline constexpr double kLinks = 0.025;
inline constexpr double kUnten = 0.025;
inline constexpr double kRechts = -0.099;
inline constexpr double kOben = -0.025;
inline constexpr DWORD kDraufsichtFlags = 0x472;
} // namespace blatt_rand
