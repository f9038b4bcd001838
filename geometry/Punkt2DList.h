// CPunkt2DList: the plain list of 2D points of the point-picking tools (blocks of 10 nodes).
#pragma once

#include "geometry/Punkt2D.h"
#include "platform/base/List.h"

using CPunkt2DList = CList<CPunkt2D, const CPunkt2D&>;
