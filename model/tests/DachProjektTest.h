// A fixture of tests that make the project's roof object: it joins the project store, and each
// test starts and ends without one.
#pragma once

#include "model/roof/Dach.h"
#include "model/tests/ProjektSpeicherTest.h"

class DachProjektTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        SchliesseDach();
    }
    void TearDown() override
    {
        SchliesseDach();
        ProjektSpeicherTest::TearDown();
    }
};
