// The division tests' helpers: a pattern of a width, the values of positions (PositionsWerte.h),
// and a fixture whose carrier body the division's update and marking
// reach, with the computation made for it and deleted after it.
#pragma once

#include "model/computation/TeilungsListe.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/PositionsWerte.h"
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
