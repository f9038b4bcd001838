// The running program over the roof-sheet tests' house computed: the 10 x 8 hipped rectangle on the
// roof-ground storey after a complete recalculation, its sides kept for the test.
#pragma once

#include "app/tests/DachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/TamrolAppTest.h"

#include "model/groundplan/Bauvorhaben.h"

#include <gtest/gtest.h>

#include <vector>

class TamrolDachRechteckTest : public TamrolShownSheetTest
{
protected:
    void SetUp() override
    {
        TamrolShownSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CGeschoss* pGeschoss = GetBauvorhaben()->GetDachgrundGeschoss();
        ASSERT_NE(pGeschoss, nullptr);
        m_Seiten = DachRechteck(*pGeschoss, 0);
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
    }

    std::vector<CKonstruktionsDachflaechenDialogTyp*> m_Seiten;
};
