// The division tests' helpers: a pattern of a width, the values of a position list in order and
// their check against the values expected, and a fixture whose carrier body the division's update and marking
// reach, with the computation made for it and deleted after it.
#pragma once

#include "model/computation/TeilungsListe.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/TraegerKoerperTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

template <class Muster = CHolzMuster> CRefPointer<CHolzMuster> MusterDerBreite(double dBreite)
{
    CRefPointer<CHolzMuster> pMuster(new Muster);
    pMuster->SetBreite(dBreite);
    return pMuster;
}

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

struct TeilungsKoerperTest : TraegerKoerperTest
{
    void SetUp() override
    {
        // The computation installs its carrier body's environment when it is made; the fixture's
        // must come after it.
        GetGesamtBerechnung();
        TraegerKoerperTest::SetUp();
    }
    void TearDown() override
    {
        TraegerKoerperTest::TearDown();
        LoescheGesamtBerechnung();
    }
};
