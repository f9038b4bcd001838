// A member position is drawn as its members: their paint, their rectangle and their objects with the
// position's graphic face once.
#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "model/services/AenderungsVermerk.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

namespace base_position_grafik_test
{
namespace
{
// A rafter position with a graphic face and members of the given lengths along x, side by side.
struct FPositionMitHoelzern
{
    // Each member goes both to the position and to m_hoelzer, so a test can ask the members
    // directly and compare with the position's answer. An empty list gives a position that has a
    // face but no members.
    explicit FPositionMitHoelzern(std::initializer_list<double> laengen)
    {
        m_pPosition->SetFlaeche(m_pFlaeche);
        for (const double dLaenge : laengen)
        {
            const CRefPointer<CHolz> pHolz = HolzMit(m_pPosition, Balken(dLaenge));
            m_pPosition->AddHolz(pHolz);
            m_hoelzer.Add(pHolz);
        }
    }
    CRefPointer<FPosition<CBasePosition>> m_pPosition = HolzPosition(1203, new CHolzMuster);
    CRefPointer<CGOFlaeche> m_pFlaeche{new CGOFlaeche(3, 14)};
    CRefObjectArray<CHolz> m_hoelzer;
};

TEST(BasePositionGrafik, TheObjectsAreThoseOfEveryMemberThenTheFaceOnce)
{
    // The lengths are in no sorted order, so the comparison also shows that the members keep the
    // order in which they were added.
    FPositionMitHoelzern drei({4.0, 2.0, 3.0});
    CTestArbeitsBereich bereich;
    CGraphObjArray erwartet;
    // Runs from m_nBase to GetUpperBound inclusive, which leaves the array's base open and passes
    // over an empty array.
    for (int i = drei.m_hoelzer.m_nBase; i <= drei.m_hoelzer.GetUpperBound(); ++i)
        ASSERT_TRUE(drei.m_hoelzer.GetAt(i)->BuildGOArray(&bereich, &erwartet));
    // Added once after the loop: three members, but a single face at the end.
    erwartet.Add(drei.m_pFlaeche);

    CGraphObjArray objekte;
    ASSERT_TRUE(drei.m_pPosition->BuildGOArray(&bereich, &objekte));
    // Asserted before the loop, whose index must be valid in both arrays.
    ASSERT_EQ(objekte.GetSize(), erwartet.GetSize());
    for (int i = 0; i < objekte.GetSize(); ++i)
        EXPECT_EQ(objekte.GetAt(i), erwartet.GetAt(i)) << i;

    FPositionMitHoelzern keine({});
    CGraphObjArray leer;
    EXPECT_FALSE(keine.m_pPosition->BuildGOArray(&bereich, &leer));
    EXPECT_EQ(leer.GetSize(), 0) << "a face alone is not drawn";
}

TEST(BasePositionGrafik, TheRectangleTakesInEveryMember)
{
    CTestZeichenBlatt blatt;
    CTestArbeitsBereich bereich;
    bereich.m_pBlatt = &blatt;
    FPositionMitHoelzern zwei({2.0, 5.0});
    CRect2D erwartet;
    // The expected rectangle is that of the last member, 5.0 long. It covers the one of 2.0, so
    // the union of both equals it, and a position that looked at its first member alone would
    // fail.
    ASSERT_TRUE(zwei.m_hoelzer.GetAt(zwei.m_hoelzer.GetUpperBound())->GetRect(&bereich, &erwartet));
    CRect2D rechteck;
    ASSERT_TRUE(zwei.m_pPosition->GetRect(&bereich, &rechteck));
    EXPECT_FALSE(rechteck != erwartet) << "the longer member holds the shorter one";

    FPositionMitHoelzern keine({});
    EXPECT_FALSE(keine.m_pPosition->GetRect(&bereich, &rechteck));
}

TEST(BasePositionGrafik, APaintDrawsTheMembersAndTellsWhetherThereWereAny)
{
    CTestZeichenBlatt blatt;
    CTestArbeitsBereich bereich;
    bereich.m_pBlatt = &blatt;
    CDC dc;
    // The empty position is painted first because both share one work area: its lines must still
    // be empty here, so that those found later come from the single member.
    FPositionMitHoelzern keine({});
    EXPECT_FALSE(keine.m_pPosition->Paint(&bereich, &dc, FALSE));
    EXPECT_TRUE(bereich.m_Linien.empty());

    FPositionMitHoelzern eins({4.0});
    EXPECT_TRUE(eins.m_pPosition->Paint(&bereich, &dc, FALSE));
    EXPECT_FALSE(bereich.m_Linien.empty());
}
// The kinds of change each update of the views was told of.
class FAnsichten : public CAnsichtenNachfuehrung
{
public:
    void AnsichtenNachfuehren(const SAenderungsVermerk& vermerk) override
    {
        m_Arten.push_back(vermerk.nArten);
    }
    std::vector<unsigned> m_Arten;
    // Installs itself on construction, so where a test declares its FAnsichten decides which
    // updates are counted.
    CScopedInstall<CAnsichtenNachfuehrung> m_Install{this};
};

TEST(BasePositionGrafik, TheHighlightGoesOnAndOffForTheMembersWithABodyAndTheViewsFollow)
{
    FPositionMitHoelzern zwei({2.0, 3.0});
    const CRefPointer<CHolz> pOhneKoerper = HolzMit(zwei.m_pPosition, nullptr);
    // Added to the position but not to zwei.m_hoelzer, so the loop below passes over it and it is
    // checked on its own.
    zwei.m_pPosition->AddHolz(pOhneKoerper);
    const auto markiert = [&](const CHolz& holz)
    { return (holz.GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT) != 0; };
    // Declared only after the members are added, so that just the two MarkiereHoelzer calls are
    // counted.
    FAnsichten ansichten;
    for (const BOOL bMarkieren : {TRUE, FALSE})
    {
        zwei.m_pPosition->MarkiereHoelzer(bMarkieren);
        for (int i = zwei.m_hoelzer.m_nBase; i <= zwei.m_hoelzer.GetUpperBound(); ++i)
            EXPECT_EQ(markiert(*zwei.m_hoelzer.GetAt(i)), bMarkieren != FALSE) << i;
        EXPECT_FALSE(markiert(*pOhneKoerper)) << "nothing to show";
    }
    // One update per call, not per member: two calls on a position of three members leave two
    // entries.
    EXPECT_EQ(ansichten.m_Arten,
              (std::vector<unsigned>{SAenderungsVermerk::kHoelzer, SAenderungsVermerk::kHoelzer}));
}

TEST(BasePositionGrafik, ShowingTheFaceOnlyLetsTheMembersShowThemselvesAnew)
{
    FAnsichten ansichten;
    FPositionMitHoelzern keine({});
    keine.m_pPosition->SetzeNurFlaeche(1);
    EXPECT_EQ(keine.m_pPosition->GetNurFlaeche(), 1);
    EXPECT_TRUE(ansichten.m_Arten.empty()) << "no member to show";

    FPositionMitHoelzern zwei({2.0, 3.0});
    zwei.m_pPosition->SetzeNurFlaeche(0);
    EXPECT_EQ(zwei.m_pPosition->GetNurFlaeche(), 0);
    // Here the number follows the members: one call on a position of two leaves two updates, and
    // the position without members above left none.
    EXPECT_EQ(ansichten.m_Arten.size(), 2u);
}
} // namespace
} // namespace base_position_grafik_test
