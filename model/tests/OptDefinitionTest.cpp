// A construction definition as the optimisation changes it: its plane turned through a target
// point 2 m inside its side, the values it had written back with their states, no target for a
// gable or below the eaves, and one adapter per definition.
#include "model/roof/OptDefinition.h"

#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace opt_definition_test
{
using Ebene = CKonstruktionsDachflaechenDialogTyp;

class OptDefinition : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        CHausGrund* pHausGrund = DachRechteck(*m_pGeschoss);
        m_pSeite = dynamic_cast<Ebene*>(pHausGrund->GetHausseite(2));
        ASSERT_NE(m_pSeite, nullptr);
        m_pSeite->m_Ueberstand = Double(0.5);
    }
    // The point 2 m inside the side, 3 m along it, at the height.
    CPunkt Ziel(double dHoehe) const
    {
        CPunkt q;
        m_pSeite->GetBezugspunkt(q);
        const double a = m_pSeite->GetAbsolutenWinkel();
        return CPunkt(q.x + 3.0 * std::cos(a) - 2.0 * std::sin(a),
                      q.y + 3.0 * std::sin(a) + 2.0 * std::cos(a), dHoehe);
    }

    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("DG", 3.0, 0.2, 2.5, 2.4)};
    Ebene* m_pSeite = nullptr;
};

TEST_F(OptDefinition, ThePlaneTurnsThroughTheTargetAndTheOldValuesComeBackWithTheirStates)
{
    COptDefinition definition(*m_pSeite);
    const CProfilDaten vorher = definition.GetProfilDaten();
    ASSERT_TRUE(m_pSeite->m_Traufhoehe.IsUnset());

    // Adjusting the wall plate height keeps the eaves point and turns the plane about it.
    CProfilDaten neu;
    ASSERT_TRUE(definition.BerechneProfilDaten(Ziel(3.0), 0, neu));
    definition.SetProfilDaten(neu);
    EXPECT_NEAR(m_pSeite->GetNeigung(), std::atan2(3.0, 0.5 + 2.0), 1e-12);
    EXPECT_DOUBLE_EQ(m_pSeite->m_Ueberstand.m_Value, 0.5);

    // Adjusting the eaves height keeps the pitch's side of 90 degrees and sets a height.
    ASSERT_TRUE(definition.BerechneProfilDaten(Ziel(4.0), 2, neu));
    definition.SetProfilDaten(neu);
    EXPECT_FALSE(m_pSeite->m_Traufhoehe.IsUnset());

    definition.SetProfilDaten(vorher);
    EXPECT_NEAR(m_pSeite->GetNeigung(), kPi / 4, 1e-12);
    EXPECT_TRUE(m_pSeite->m_Traufhoehe.IsUnset()) << "an unset eaves height is unset again";
    EXPECT_DOUBLE_EQ(m_pSeite->m_Ueberstand.m_Value, 0.5);
}

TEST_F(OptDefinition, AGableOrATargetBelowTheEavesTakesNoNewData)
{
    COptDefinition definition(*m_pSeite);
    CProfilDaten neu;
    EXPECT_FALSE(definition.BerechneProfilDaten(Ziel(0.0), 0, neu)) << "not above the eaves";
    m_pSeite->m_Neigung = Winkel(kPi / 2);
    EXPECT_FALSE(definition.BerechneProfilDaten(Ziel(3.0), 0, neu)) << "a gable";
    EXPECT_NEAR(m_pSeite->GetNeigung(), kPi / 2, 1e-12) << "nothing is written";
}

TEST_F(OptDefinition, EachDefinitionHasOneAdapterForTheSession)
{
    COptDefinitionen definitionen;
    COptDefinition& erste = definitionen.Von(*m_pSeite);
    EXPECT_EQ(&definitionen.Von(*m_pSeite), &erste);
    EXPECT_EQ(erste.GetDefinition(), m_pSeite);
}

// The undo buffer on real sides: the first saved values stay, restoring gives the pitch from
// before the first change, and a side deleted meanwhile is passed over, never written into.
TEST_F(OptDefinition, TheUndoBufferKeepsTheFirstValuesAndPassesOverDeletedSides)
{
    CHausGrund* pHausGrund = m_pSeite->GetHausGrund();
    auto* pAndere = dynamic_cast<Ebene*>(pHausGrund->GetHausseite(4));
    ASSERT_NE(pAndere, nullptr);
    COptDefinitionen definitionen;
    COptDefinition& seite = definitionen.Von(*m_pSeite);
    COptDefinition& andere = definitionen.Von(*pAndere);
    COptUndoBuffer buffer;
    EXPECT_EQ(buffer.Optimiere(&seite, Ziel(3.0), 0), 1);
    EXPECT_EQ(buffer.Optimiere(&seite, Ziel(4.0), 0), 0) << "saved once";
    EXPECT_NEAR(m_pSeite->GetNeigung(), std::atan2(4.0, 2.5), 1e-12);
    EXPECT_EQ(buffer.Optimiere(&seite, Ziel(0.0), 0), 0) << "no plane through a point below the eaves";
    EXPECT_EQ(buffer.Optimiere(&andere, Ziel(3.0), 2), 1);
    EXPECT_EQ(buffer.Entferne(&andere), 1);
    EXPECT_EQ(buffer.Entferne(&andere), 0);
    EXPECT_EQ(buffer.Optimiere(&andere, Ziel(3.0), 2), 1);

    // The other side goes while the buffer still holds it.
    pHausGrund->RemoveHausseite(pAndere);
    pAndere = nullptr;
    EXPECT_FALSE(andere.IstVorhanden());
    EXPECT_EQ(buffer.Optimiere(&andere, Ziel(3.0), 2), 0);
    EXPECT_EQ(buffer.Leeren(true), 1);
    EXPECT_NEAR(m_pSeite->GetNeigung(), kPi / 4, 1e-12) << "the pitch before the first change";
    EXPECT_EQ(buffer.Leeren(true), 0);
}
} // namespace opt_definition_test
