// The note of what a command changed: notes within a command reach the views once, when the
// outermost command ends, merged; a note outside any command at once; a command that changed
// nothing, or that an exception left, asks for no update.
#include "model/services/AenderungsVermerk.h"
#include "model/tests/GrundrissTestHilfen.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace aenderungs_vermerk_test
{
using Vermerk = SAenderungsVermerk;

class AenderungsVermerk : public ::testing::Test
{
protected:
    // The storeys must stay above the pointers and ground plans, since members are initialised in
    // the order of declaration and the later ones are built from these.
    CRefPointer<CGeschoss> m_EG{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CGeschoss> m_OG{new CGeschoss("OG", 2.7, 0.2, 2.5, 2.4)};
    const CGeschoss* const m_pEG = m_EG;
    const CGeschoss* const m_pOG = m_OG;
    // Both ground plans belong to the lower storey, so a test can change the plan while the storey
    // stays the same.
    const CHausGrund* const m_pHaus = NeuerHausGrund(*m_EG, {{10.0, 0.0}, {8.0, kPi / 2}}, 0.3);
    const CHausGrund* const m_pAnbau = NeuerHausGrund(*m_EG, {{4.0, 0.0}, {3.0, kPi / 2}}, 0.3);
    // Declared last, it comes into being after the storeys and plans and collects only what is
    // sent from then on.
    CAufzeichnendeUmgebung m_Umgebung;
};

TEST_F(AenderungsVermerk, TheNotesOfACommandReachTheViewsOnceWhenTheOutermostEnds)
{
    {
        // The command lasts as long as this object; its end at the closing brace is what sends the
        // notes, so the checks on the result stand outside the block.
        const CBefehlsKlammer befehl;
        VermerkeAenderung(Vermerk::kGrundriss, m_pHaus);
        {
            const CBefehlsKlammer innen;
            VermerkeAenderung(Vermerk::kDach, m_pHaus);
        }
        EXPECT_TRUE(m_Umgebung.m_Vermerke.empty()) << "an inner command ends inside the outer one";
        VermerkeAenderung(Vermerk::kHoelzer, m_pHaus);
    }
    ASSERT_EQ(m_Umgebung.m_Vermerke.size(), 1u);
    const Vermerk& vermerk = m_Umgebung.m_Vermerke.front();
    // The kinds are flags joined by or, the inner command's kDach among them.
    EXPECT_EQ(vermerk.nArten, Vermerk::kGrundriss | Vermerk::kDach | Vermerk::kHoelzer);
    // No note named the storey; it is derived from the ground plan.
    EXPECT_EQ(vermerk.pGeschoss, m_pEG);
    EXPECT_EQ(vermerk.pHausGrund, m_pHaus);
}

TEST_F(AenderungsVermerk, AStoreyOrGroundPlanIsNamedOnlyWhileEveryNoteNamesIt)
{
    // The second note names a storey if pZweitesGeschoss is set, otherwise pZweiter, where null
    // means a change of nothing in particular.
    struct Fall
    {
        const char* pszName;
        const CHausGrund* pZweiter;
        const CGeschoss* pZweitesGeschoss;
        bool bGeschoss;
        bool bHausGrund;
    };
    // The first note is always for m_pHaus on the lower storey. With m_pAnbau as the second, the
    // storey still agrees but the plan does not, so only the storey is kept; with the upper storey
    // neither agrees.
    const Fall faelle[] = {
        {"the same ground plan twice", m_pHaus, nullptr, true, true},
        {"two ground plans of one storey", m_pAnbau, nullptr, true, false},
        {"a ground plan and another storey", nullptr, m_pOG, false, false},
        {"a ground plan and a change of none in particular", nullptr, nullptr, false, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // The fixture is shared by all cases of the loop, so the notes of the case before must go
        // or the count of one would fail.
        m_Umgebung.m_Vermerke.clear();
        {
            const CBefehlsKlammer befehl;
            VermerkeAenderung(Vermerk::kDach, m_pHaus);
            if (fall.pZweitesGeschoss)
                VermerkeAenderung(Vermerk::kGrundriss, *fall.pZweitesGeschoss);
            else
                VermerkeAenderung(Vermerk::kGrundriss, fall.pZweiter);
        }
        ASSERT_EQ(m_Umgebung.m_Vermerke.size(), 1u);
        EXPECT_EQ(m_Umgebung.m_Vermerke.front().pGeschoss, fall.bGeschoss ? m_pEG : nullptr);
        EXPECT_EQ(m_Umgebung.m_Vermerke.front().pHausGrund, fall.bHausGrund ? m_pHaus : nullptr);
    }
}

TEST_F(AenderungsVermerk, ANoteOutsideAnyCommandIsACommandOfItsOwn)
{
    VermerkeAenderung(Vermerk::kGrundriss, *m_pOG);
    VermerkeAenderung(Vermerk::kGrundriss, *m_pOG);
    // Two equal notes stay two, as merging happens only within a command.
    ASSERT_EQ(m_Umgebung.m_Vermerke.size(), 2u);
    EXPECT_EQ(m_Umgebung.m_Vermerke.back().pGeschoss, m_pOG);
    EXPECT_EQ(m_Umgebung.m_Vermerke.back().pHausGrund, nullptr);
}

TEST_F(AenderungsVermerk, ACommandThatChangedNothingOrFailedAsksForNoUpdate)
{
    {
        const CBefehlsKlammer befehl;
    }
    EXPECT_TRUE(m_Umgebung.m_Vermerke.empty()) << "nothing changed";

    // The exception unwinds the block and ends the command just as a normal exit would; the end
    // must tell the two apart and send nothing.
    EXPECT_THROW(
        {
            const CBefehlsKlammer befehl;
            VermerkeAenderung(Vermerk::kDach, m_pHaus);
            throw std::runtime_error("the computation failed");
        },
        std::runtime_error);
    EXPECT_TRUE(m_Umgebung.m_Vermerke.empty()) << "a failed command is not shown as done";

    // What the failed command changed still reaches the views with the next command.
    {
        const CBefehlsKlammer befehl;
        VermerkeAenderung(Vermerk::kGrundriss, m_pAnbau);
    }
    ASSERT_EQ(m_Umgebung.m_Vermerke.size(), 1u);
    // kDach was noted by the failed command, kGrundriss by this one.
    EXPECT_EQ(m_Umgebung.m_Vermerke.front().nArten, Vermerk::kDach | Vermerk::kGrundriss);
    // The kept note named m_pHaus and the new one m_pAnbau, so no single ground plan can be named.
    EXPECT_EQ(m_Umgebung.m_Vermerke.front().pHausGrund, nullptr);
}
} // namespace aenderungs_vermerk_test
