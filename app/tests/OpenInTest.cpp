/*
 * Hands OpenIn a missing point and then a real one, and checks the value and status of its three
 * insertion coordinates.
 */
#include "app/document/OpenIn.h"
#include "geometry/ObjPunkt.h"

#include <gtest/gtest.h>

#include <utility>

TEST(OpenIn, PickedPointBecomesTheInsertionPoint)
{
    OpenIn befehl;
    befehl.m_EinfuegeX.m_Value = 9.0;
    // A null point must leave the earlier 9.0 alone and must not mark it as set.
    befehl.SetEinfuegePunkt(nullptr);
    EXPECT_EQ(befehl.m_EinfuegeX.m_Value, 9.0);
    EXPECT_NE(befehl.m_EinfuegeX.m_Status, CBasisWert::kSet);

    const CPunktRef punkt(new CObjPunkt(CPunkt(1.5, -2, 3)));
    befehl.SetEinfuegePunkt(punkt);
    for (const auto& [wert, soll] :
         {std::pair{&befehl.m_EinfuegeX, 1.5}, std::pair{&befehl.m_EinfuegeY, -2.0},
          std::pair{&befehl.m_EinfuegeZ, 3.0}})
    {
        EXPECT_EQ(wert->m_Value, soll);
        EXPECT_EQ(wert->m_Status, CBasisWert::kSet);
    }
}
