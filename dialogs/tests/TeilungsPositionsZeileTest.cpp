// A division position as a row of the division grid: the texts of its cells and what an edit of a
// cell does to the position.
#include "dialogs/grid/TeilungsPositionsZeile.h"
#include "core/tests/StoreFixture.h"
#include "dialogs/tests/GridTestElements.h"
#include "model/computation/Teilung.h"
#include "model/tests/ModellAttrappen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"

#include <gtest/gtest.h>

namespace teilungs_positions_zeile_test
{
namespace
{
CString Laenge(double d)
{
    CString text;
    DoubleToDisplayText(text, Double(d), kFormatCurrent);
    return text;
}

// Positions at 1, 2 and 3 of a division whose pattern is 0.08 wide and 0.2 thick, in English.
class TeilungsPositionsZeileTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        m_pMuster->SetBreite(0.08);
        m_pMuster->SetStaerke(0.2);
        m_pTeilung = new CTeilung(m_pMuster, nullptr, 0.0, 0, TRUE);
        for (double dWert : {1.0, 2.0, 3.0})
        {
            const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(dWert, m_pTeilung, TRUE));
            m_pTeilung->SortiereEin(pPosition);
            m_Zeilen.emplace_back(*pPosition);
        }
    }
    void TearDown() override
    {
        m_Zeilen.clear();
        m_pTeilung = nullptr;
        m_pMuster = nullptr;
        StoreTest::TearDown();
    }
    CString Text(int nSpalte) const { return m_Zeilen[1].GetText(m_Tabelle, nSpalte); }
    CTeilungsPosition& Mitte() const { return m_Zeilen[1].GetPosition(); }

    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CRefPointer<CHolzMuster> m_pMuster{new FMuster(IDS_KIND_RAFTER)};
    CRefPointer<CTeilung> m_pTeilung;
    std::vector<CTeilungsPositionsZeile> m_Zeilen;
    GridTestOwner m_Owner;
    CGridWizTabelle m_Tabelle{1, m_Owner};
};

TEST_F(TeilungsPositionsZeileTest, CellsShowNameKindValueDistancesAndCrossSection)
{
    Mitte().SetPositionsWert(2.25);
    Mitte().SetBezuege(1.0, 3.0, FALSE, FALSE);
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteName), "Rafters");
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteArt), "Regular");
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteWert), Laenge(2.25));
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteLinks), Laenge(1.25));
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteRechts), Laenge(0.75));
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteBreite), Laenge(0.08));
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteStaerke), Laenge(0.2));
    EXPECT_EQ(Text(7), "leer");

    new CTeilungsPunkt(&Mitte());
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteArt), "Fixed");
    Mitte().GetTeilungsPunkt()->SetMitHolz(0);
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteArt), "Hip");

    const CRefPointer<CHolzMuster> pStaender(new FMuster(1199));
    pStaender->SetBreite(0.06);
    pStaender->SetStaerke(0.12);
    Mitte().SetMuster(pStaender);
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteName), "Studs");
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteBreite), Laenge(0.12)) << "studs show them exchanged";
    EXPECT_EQ(Text(CTeilungsPosition::kSpalteStaerke), Laenge(0.06));
}

TEST_F(TeilungsPositionsZeileTest, EditsMakeOrDropThePointAndMoveThePosition)
{
    CTeilungsPositionsZeile& zeile = m_Zeilen[1];
    zeile.OnValueChanged(CTeilungsPosition::kSpalteArt, "Fixed");
    ASSERT_NE(Mitte().GetTeilungsPunkt(), nullptr);
    EXPECT_TRUE(Mitte().GetTeilungsPunkt()->IstMitHolz());
    zeile.OnValueChanged(CTeilungsPosition::kSpalteArt, "Hip");
    ASSERT_NE(Mitte().GetTeilungsPunkt(), nullptr);
    EXPECT_FALSE(Mitte().GetTeilungsPunkt()->IstMitHolz());
    zeile.OnValueChanged(CTeilungsPosition::kSpalteArt, "Regular");
    EXPECT_EQ(Mitte().GetTeilungsPunkt(), nullptr);

    zeile.OnValueChanged(CTeilungsPosition::kSpalteWert, Laenge(3.5));
    EXPECT_DOUBLE_EQ(Mitte().GetPosition(), 3.5);
    EXPECT_EQ(m_pTeilung->GetPositionen().GetTail(), &Mitte()) << "sorted anew";
    zeile.OnValueChanged(CTeilungsPosition::kSpalteWert, "no number");
    EXPECT_DOUBLE_EQ(Mitte().GetPosition(), 3.5) << "a text that is no number changes nothing";

    // Between the neighbours at 1 and 3, with references at 0.5 and 3.5.
    zeile.OnValueChanged(CTeilungsPosition::kSpalteWert, Laenge(2.0));
    Mitte().SetBezuege(0.5, 3.5, FALSE, FALSE);
    zeile.OnValueChanged(CTeilungsPosition::kSpalteRechts, Laenge(1.0));
    EXPECT_DOUBLE_EQ(Mitte().GetPosition(), 2.5);
    EXPECT_DOUBLE_EQ(Mitte().GetAbstandLinks(), 2.0);
    EXPECT_DOUBLE_EQ(Mitte().GetAbstandRechts(), 1.0);
    zeile.OnValueChanged(CTeilungsPosition::kSpalteLinks, Laenge(5.0));
    EXPECT_DOUBLE_EQ(Mitte().GetPosition(), 3.0) << "held at the right neighbour";
    EXPECT_DOUBLE_EQ(Mitte().GetAbstandRechts(), 0.5);
}

TEST_F(TeilungsPositionsZeileTest, CrossSectionGoesIntoAPatternOfThePositionsOwn)
{
    CTeilungsPositionsZeile& zeile = m_Zeilen[1];
    zeile.OnValueChanged(CTeilungsPosition::kSpalteBreite, Laenge(0.1));
    CHolzMuster* pEigenes = Mitte().GetMuster();
    ASSERT_NE(pEigenes, m_pMuster);
    EXPECT_DOUBLE_EQ(pEigenes->GetBreiteMass(), 0.1);
    EXPECT_DOUBLE_EQ(pEigenes->GetStaerkeMass(), 0.2);
    EXPECT_DOUBLE_EQ(m_pMuster->GetBreiteMass(), 0.08) << "the division's pattern stays";

    zeile.OnValueChanged(CTeilungsPosition::kSpalteStaerke, Laenge(0.24));
    EXPECT_EQ(Mitte().GetMuster(), pEigenes) << "once the position's own, the pattern is kept";
    EXPECT_DOUBLE_EQ(pEigenes->GetStaerkeMass(), 0.24);
    EXPECT_EQ(m_Zeilen[0].GetPosition().GetMuster(), m_pMuster);
}
} // namespace
} // namespace teilungs_positions_zeile_test
