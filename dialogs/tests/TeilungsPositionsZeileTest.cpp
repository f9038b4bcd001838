// A division position as a row of the division grid: the texts of its cells and what an edit of a
// cell does to the position.
#include "dialogs/grid/TeilungsPositionsZeile.h"
#include "core/tests/StoreFixture.h"
#include "dialogs/tests/GridTestElements.h"
#include "model/computation/Teilung.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/PositionsWerte.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

namespace teilungs_positions_zeile_test
{
namespace
{

// Positions at 1, 2 and 3 of a division whose pattern is 0.08 wide and 0.2 thick, in English.
class TeilungsPositionsZeileTest : public StoreTest
{
protected:
    // The pattern gets its measures before the division is built on it. The positions go in by
    // rising value, so row i stands at i + 1 and row 1 has a neighbour on both sides.
    void SetUp() override
    {
        StoreTest::SetUp();
        m_pMuster->SetBreite(0.08);
        m_pMuster->SetStaerke(0.2);
        m_pTeilung = new CTeilung(m_pMuster, nullptr, 0.0, 0, TRUE);
        for (double dWert : {1.0, 2.0, 3.0})
        {
            // The local reference holds the new position while the division sorts it in and a row
            // is built over it.
            const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(dWert, m_pTeilung, TRUE));
            m_pTeilung->SortiereEin(pPosition);
            m_Zeilen.emplace_back(*pPosition);
        }
    }
    // Rows, division and pattern are let go from the user inward and before the base class tears
    // down; left to the member destructors they would go only after that.
    void TearDown() override
    {
        m_Zeilen.clear();
        m_pTeilung = nullptr;
        m_pMuster = nullptr;
        StoreTest::TearDown();
    }
    // The three positions back at 1, 2 and 3.
    void SetUp1To3()
    {
        // Goes by row, not by the division's order: row 0 gets 1.0, row 1 gets 2.0, row 2 gets
        // 3.0, wherever an earlier case moved them.
        for (size_t i = 0; i < m_Zeilen.size(); ++i)
            m_Zeilen[i].GetPosition()->SetPosition(1.0 + static_cast<double>(i));
    }
    CString Text(int nSpalte) const { return m_Zeilen[1].GetText(m_Tabelle, nSpalte); }
    // The position of row 1, which stays the same object when an edit moves it past its
    // neighbours.
    CTeilungsPosition& Mitte() const { return *m_Zeilen[1].GetPosition(); }

    // Declared first, so the English texts are there before the other members are built and until
    // they are gone.
    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CRefPointer<CHolzMuster> m_pMuster{new FMuster(IDS_KIND_RAFTER)};
    CRefPointer<CTeilung> m_pTeilung;
    std::vector<CTeilungsPositionsZeile> m_Zeilen;
    GridTestOwner m_Owner;
    // Has to follow m_Owner, which its constructor is given.
    CGridWizTabelle m_Tabelle{1, m_Owner};
};

TEST_F(TeilungsPositionsZeileTest, CellsShowNameKindValueDistancesAndCrossSection)
{
    Mitte().SetPositionsWert(2.25);
    // With references at 1.0 and 3.0, the position at 2.25 shows 2.25 - 1.0 = 1.25 to the left and
    // 3.0 - 2.25 = 0.75 to the right.
    Mitte().SetBezuege(1.0, 3.0, FALSE, FALSE);
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteName), "Rafters");
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteArt), "Regular");
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteWert), LaengenText(2.25));
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteLinks), LaengenText(1.25));
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteRechts), LaengenText(0.75));
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteBreite), LaengenText(0.08));
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteStaerke), LaengenText(0.2));
    EXPECT_EQ(Text(7), "leer");

    // The new point attaches itself to the position it is given, which is why its pointer is not
    // kept here; having a point turns the kind from "Regular" to "Fixed".
    new CTeilungsPunkt(&Mitte());
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteArt), "Fixed");
    // The kind cell depends on two things: whether there is a point, and whether that point is
    // with timber. A point without it reads "Hip".
    Mitte().GetTeilungsPunkt()->SetMitHolz(0);
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteArt), "Hip");

    const CRefPointer<CHolzMuster> pStaender(new FMuster(1199));
    pStaender->SetBreite(0.06);
    pStaender->SetStaerke(0.12);
    // A pattern set on the position takes precedence over the division's, for the name as well as
    // for both measures. This one is 0.06 wide and 0.12 thick, so the width cell is expected to
    // show 0.12.
    Mitte().SetMuster(pStaender);
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteName), "Studs");
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteBreite), LaengenText(0.12)) << "studs show them exchanged";
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteStaerke), LaengenText(0.06));
}

TEST_F(TeilungsPositionsZeileTest, EditsMakeOrDropThePointAndMoveThePosition)
{
    CTeilungsPositionsZeile& zeile = m_Zeilen[1];
    // The kind is recognised by its text in the loaded language. "Fixed" makes a point with
    // timber, "Hip" one without, and "Regular" removes the point.
    zeile.OnValueChanged(CTeilungsPosition::kSpalteArt, "Fixed");
    ASSERT_NE(Mitte().GetTeilungsPunkt(), nullptr);
    EXPECT_TRUE(Mitte().GetTeilungsPunkt()->IstMitHolz());
    zeile.OnValueChanged(CTeilungsPosition::kSpalteArt, "Hip");
    ASSERT_NE(Mitte().GetTeilungsPunkt(), nullptr);
    EXPECT_FALSE(Mitte().GetTeilungsPunkt()->IstMitHolz());
    zeile.OnValueChanged(CTeilungsPosition::kSpalteArt, "Regular");
    EXPECT_EQ(Mitte().GetTeilungsPunkt(), nullptr);

    // 3.5 lies beyond the last position at 3.0, so the edit must also change the order: the middle
    // row's position becomes the tail of the division's list.
    zeile.OnValueChanged(CTeilungsPosition::kSpalteWert, LaengenText(3.5));
    EXPECT_DOUBLE_EQ(Mitte().GetPosition(), 3.5);
    EXPECT_EQ(m_pTeilung->GetPositionen().GetTail(), &Mitte()) << "sorted anew";
    zeile.OnValueChanged(CTeilungsPosition::kSpalteWert, "no number");
    EXPECT_DOUBLE_EQ(Mitte().GetPosition(), 3.5) << "a text that is no number changes nothing";
}

// A distance is measured from the neighbour the division has there, whatever the references said
// before; the member keeps a member's width (0.08) off the other neighbour, when there is one.
TEST_F(TeilungsPositionsZeileTest, ADistanceMovesThePositionFromItsNeighbour)
{
    const struct
    {
        int nZeile;
        int nSpalte;
        double dAbstand;
        double dPosition;
        // Distance expected on the side that was not edited; 0.0 means there is no neighbour there
        // and the check is left out.
        double dAnderer;
        const char* pszFall;
    } faelle[] = {
        {1, CTeilungsPosition::kSpalteLinks, 0.5, 1.5, 1.5, "inside the gap"},
        {1, CTeilungsPosition::kSpalteRechts, 0.75, 2.25, 1.25, "inside the gap from the right"},
        {1, CTeilungsPosition::kSpalteLinks, 5.0, 2.92, 0.08, "held a width off the right neighbour"},
        {1, CTeilungsPosition::kSpalteRechts, 5.0, 1.08, 0.08, "held a width off the left neighbour"},
        {2, CTeilungsPosition::kSpalteLinks, 1.5, 3.5, 0.0, "no right neighbour: placed at the distance"},
        {0, CTeilungsPosition::kSpalteRechts, 1.5, 0.5, 0.0, "no left neighbour: placed at the distance"},
    };
    for (const auto& fall : faelle)
    {
        SetUp1To3();
        CTeilungsPosition& position = *m_Zeilen[static_cast<size_t>(fall.nZeile)].GetPosition();
        // References far from the real neighbours show which of the two is used: measured from
        // -10, a left distance of 0.5 would give -9.5 instead of the expected 1.5.
        position.SetBezuege(-10.0, 10.0, FALSE, FALSE);
        // Row 1 with 5.0 on the left would land at 1 + 5 = 6, past the neighbour at 3, so it is
        // held at 3 - 0.08 = 2.92. From the right, 3 - 5 = -2 is held at 1 + 0.08 = 1.08. Row 2
        // has nothing to its right and simply goes to 2 + 1.5 = 3.5.
        m_Zeilen[static_cast<size_t>(fall.nZeile)].OnValueChanged(fall.nSpalte, LaengenText(fall.dAbstand));
        EXPECT_NEAR(position.GetPosition(), fall.dPosition, 1e-12) << fall.pszFall;
        if (fall.dAnderer > 0.0)
        {
            EXPECT_NEAR(fall.nSpalte == CTeilungsPosition::kSpalteLinks ? position.GetAbstandRechts()
                                                                        : position.GetAbstandLinks(),
                        fall.dAnderer, 1e-12)
                << fall.pszFall;
        }
    }
}

TEST_F(TeilungsPositionsZeileTest, CrossSectionGoesIntoAPatternOfThePositionsOwn)
{
    CTeilungsPositionsZeile& zeile = m_Zeilen[1];
    zeile.OnValueChanged(CTeilungsPosition::kSpalteBreite, LaengenText(0.1));
    // The first edit of a measure gives the position a pattern of its own. It takes over the
    // measure that was not edited, here the thickness of 0.2, and the division's pattern keeps its
    // 0.08.
    CHolzMuster* pEigenes = Mitte().GetMuster();
    ASSERT_NE(pEigenes, m_pMuster);
    EXPECT_DOUBLE_EQ(pEigenes->GetBreiteMass(), 0.1);
    EXPECT_DOUBLE_EQ(pEigenes->GetStaerkeMass(), 0.2);
    EXPECT_DOUBLE_EQ(m_pMuster->GetBreiteMass(), 0.08) << "the division's pattern stays";

    zeile.OnValueChanged(CTeilungsPosition::kSpalteStaerke, LaengenText(0.24));
    EXPECT_EQ(Mitte().GetMuster(), pEigenes) << "once the position's own, the pattern is kept";
    EXPECT_DOUBLE_EQ(pEigenes->GetStaerkeMass(), 0.24);
    // The neighbouring row still uses the division's pattern, so the edit reached one position and
    // not the whole division.
    EXPECT_EQ(m_Zeilen[0].GetPosition()->GetMuster(), m_pMuster);
}
} // namespace
} // namespace teilungs_positions_zeile_test
