// Shared helpers of the geometry tests.
#pragma once

#include "geometry/MathSet.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"

#include <gtest/gtest.h>

#include <memory>

// Returns an AssertionResult, not a bool, so that a failed check prints both points. A distance
// equal to tol still counts as near; a NaN distance fails.
inline ::testing::AssertionResult PunktNahe(const CPunkt& ist, const CPunkt& soll, double tol = 1e-9)
{
    if (ist.Abstand(soll) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << ist.x << ", " << ist.y << ", " << ist.z << ") != ("
                                         << soll.x << ", " << soll.y << ", " << soll.z << ")";
}

// The same check in the plane. The default of 1e-9 is far finer than the 0.5e-5 at which a CGeoSet
// still merges points.
inline ::testing::AssertionResult Punkt2DNahe(const CPunkt2D& ist, const CPunkt2D& soll, double tol = 1e-9)
{
    if (ist.Abstand(soll) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << ist.x << ", " << ist.y << ") != (" << soll.x << ", " << soll.y << ")";
}

// Owns a set result handed out through an out-parameter.
using MengePtr = std::unique_ptr<CMathSet>;
