// A house and a dormer of four sides each in the project store; the dormer sits on the house's
// first roof plane.
#pragma once

#include "model/openings/Gaupe.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

class HausMitGaupe : public ProjektSpeicherTest
{
protected:
    Quadrat haus;
    Quadrat gaupe{new CGaupe};

    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        Dachgaupe().SetDachflaechenPtr(&haus[1]);
    }
    void TearDown() override
    {
        gaupe.Leeren();
        haus.Leeren();
        ProjektSpeicherTest::TearDown();
    }
    CGaupe& Dachgaupe() { return static_cast<CGaupe&>(*gaupe.pHausGrund); }
};
