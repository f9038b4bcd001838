// The small helpers other parts rely on: the wall a layer belongs to and the copy of the division
// options.
#include "model/computation/TeilungsOptionen.h"
#include "model/floors/BodenSchichten.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"

#include <gtest/gtest.h>

namespace
{
// Checks two unrelated helpers: how a layer finds its wall through the set that holds it, and how
// assigning division options carries over the values with their state. The layer test goes from a
// loose layer to a wall's set and then to a floor's. The options test compares source and copy
// through two lists of pointers, which must name the members in the same order.
TEST(WertHelfer, ALayerAnswersTheWallOfItsSetAndNullWithoutOne)
{
    const CRefPointer<CSchicht> pLose(new CSchicht(0.1));
    EXPECT_EQ(pLose->GetWand(), nullptr) << "a layer in no set";

    const CRefPointer<CWand> pWand(new CWand);
    pWand->GetSchichten()->SetStaerke(0, 0.12);
    ASSERT_NE(pWand->GetSchichten()->GetSchicht(0), nullptr);
    EXPECT_EQ(pWand->GetSchichten()->GetSchicht(0)->GetWand(), pWand.operator->());

    const CRefPointer<CBodenschichten> pBoden(new CBodenschichten);
    pBoden->SetStaerke(0, 0.2);
    ASSERT_NE(pBoden->GetSchicht(0), nullptr);
    EXPECT_EQ(pBoden->GetSchicht(0)->GetWand(), nullptr) << "a floor's layer belongs to no wall";
}

TEST(WertHelfer, TheDivisionOptionsCopyEveryValueWithItsStateAndSurviveSelfAssignment)
{
    CTeilungsOptionen quelle;
    Int* werte[] = {&quelle.m_Kanten,    &quelle.m_Knicke,    &quelle.m_Nachbarn,
                    &quelle.m_Wert40145, &quelle.m_Wert40146, &quelle.m_UeberKanten};
    for (int i = 0; i < 6; ++i)
    {
        // The values 1 to 6 are all different, so two members swapped in the copy would show. The
        // status alternates, and the flag is set for index 3 only, m_Wert40145.
        werte[i]->m_Value = i + 1;
        werte[i]->m_Status = i % 2 ? CBasisWert::kEntered : CBasisWert::kSet;
        werte[i]->m_Flag = i == 3;
    }
    quelle.SetNewObject(FALSE);

    CTeilungsOptionen ziel;
    ziel = quelle;
    const Int* kopien[] = {&ziel.m_Kanten,    &ziel.m_Knicke,    &ziel.m_Nachbarn,
                           &ziel.m_Wert40145, &ziel.m_Wert40146, &ziel.m_UeberKanten};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(kopien[i]->m_Value, i + 1) << i;
        EXPECT_EQ(kopien[i]->m_Status, werte[i]->m_Status) << i;
        EXPECT_EQ(kopien[i]->m_Flag, werte[i]->m_Flag) << i;
    }
    EXPECT_FALSE(ziel.IsNewObject()) << "the dialog target's part comes along";

    CTeilungsOptionen& selbst = ziel;
    // The reference makes this a true self-assignment, after which value and flag must be
    // unchanged.
    ziel = selbst;
    EXPECT_EQ(ziel.m_UeberKanten.m_Value, 6);
    EXPECT_EQ(ziel.m_Wert40145.m_Flag, TRUE);
}
} // namespace
