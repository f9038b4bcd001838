// POSITION: the opaque place of an element in a list or of an association in a map.
#pragma once

#include "platform/base/Types.h"

struct CPositionTag;
using POSITION = CPositionTag*;

// What GetStartPosition of a non-empty map returns: before its first association.
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(~UINT_PTR{0}))
