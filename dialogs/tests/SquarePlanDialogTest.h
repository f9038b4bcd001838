// The fixture of the window tests of the dialogs that a side of a square ground plan shows: the
// generated dialogs' fixture with the ground-plan input recorded and a square of four 5 m sides made
// for each test; the dialogs' window environment goes first, then the square, while the project
// store still stands.
#pragma once

#include "dialogs/tests/GeneratedDialogTest.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"

#include <optional>

class UiSquarePlanDialogTest : public UiGeneratedDialogTest
{
protected:
    void SetUp() override
    {
        UiGeneratedDialogTest::SetUp();
        if (IsSkipped())
            return;
        m_pQuadrat.emplace();
    }
    void TearDown() override
    {
        m_Install.reset();
        m_pQuadrat.reset();
        UiGeneratedDialogTest::TearDown();
    }
    CKonstruktionsDachflaechenDialogTyp& Hausseite(int n = 1) { return (*m_pQuadrat)[n]; }
    // Gives side n a roof: its pitch (radians), eaves height and overhang.
    void Dach(int n, double dNeigung, double dTraufhoehe, double dUeberstand)
    {
        Hausseite(n).m_Neigung = Winkel(dNeigung);
        Hausseite(n).m_Traufhoehe = Double(dTraufhoehe);
        Hausseite(n).m_Ueberstand = Double(dUeberstand);
    }

    CAufzeichnendeUmgebung m_Grundriss;
    std::optional<Quadrat> m_pQuadrat;
};
