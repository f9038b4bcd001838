// The values of division positions as the tests compare them: of a position list in order, their
// check against the values expected, and a length as the user types it.
#pragma once

#include "model/computation/TeilungsListe.h"
#include "model/computation/TeilungsPosition.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

inline std::vector<double> PositionsWerte(const CTeilungsListe& liste)
{
    std::vector<double> werte;
    for (POSITION pos = liste.GetHeadPosition(); pos;)
        werte.push_back(liste.GetNext(pos)->GetPosition());
    return werte;
}

// The values are those expected, in any order, each within 1e-9.
inline void ErwarteWerte(const std::vector<double>& ist, std::vector<double> soll)
{
    std::sort(soll.begin(), soll.end());
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
        EXPECT_NEAR(ist[i], soll[i], 1e-9) << i;
}

// The length in the current display unit, as a cell shows it and the user types it.
inline CString LaengenText(double d)
{
    CString text;
    DoubleToDisplayText(text, Double(d), kFormatCurrent);
    return text;
}
