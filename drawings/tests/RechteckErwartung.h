// The expectation on a rectangle of the drawing and sheet tests: its corners within a tolerance.
#pragma once

#include "geometry/Rect2D.h"

#include <gtest/gtest.h>

// The rectangle's corners within dTol, a picometre unless told.
inline void ExpectRechteck(const CRect2D& r, double x1, double y1, double x2, double y2, double dTol = 1e-12)
{
    EXPECT_NEAR(r.GetMin().x, x1, dTol);
    EXPECT_NEAR(r.GetMin().y, y1, dTol);
    EXPECT_NEAR(r.GetMax().x, x2, dTol);
    EXPECT_NEAR(r.GetMax().y, y2, dTol);
}
