// What the dialogs of division positions and points rely on: the neighbours and distances fixed
// before a dialog opens (over the positions or the points of the division, with the plane's start
// and end where there is no neighbour), an edited distance moving the position, and the OK of the
// double ties' command, which gives the tie's pattern to the selected ties and leaves the other
// members alone.
#include "model/computation/TeilungsPosition.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/ZangenTeilung.h"
#include "model/members/Holz.h"
#include "model/positions/Zange.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/OffenesHolzBlatt.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace teilungs_position_dialog_test
{
namespace
{
// A division along x on a plane over [0, 10] x [0, 4].
class TeilungsPositionDialog : public ProjektSpeicherTest
{
protected:
    // Hiding the base SetUp means it has to be called by hand. With the origin at 0 and the
    // direction (1, 0, 0), a position's value is its x coordinate, so the ends of the plane read
    // as 0 and 10 in the tests below.
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pTeilung = new CTeilung(new CSparren, TraegerRechteck(0, 10, 0, 4), 0.0, 0, TRUE);
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
    }
    // The local reference ends with the call, while the tests go on using the raw pointer; they
    // count on the division's list to keep the position alive.
    CTeilungsPosition* Position(double dWert, bool bPunkt = false)
    {
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(dWert, m_pTeilung, TRUE));
        m_pTeilung->SortiereEin(pPosition);
        // The new point is not kept here, because its constructor enters it in the position. From
        // then on the position counts as a point when neighbours are looked up with
        // kNachbarnPunkte.
        if (bPunkt)
            new CTeilungsPunkt(pPosition);
        return pPosition;
    }
    // Values in list order, deliberately not sorted here, so that a comparison checks the order
    // the division keeps.
    std::vector<double> Werte() const
    {
        std::vector<double> werte;
        for (POSITION pos = m_pTeilung->GetPositionen().GetHeadPosition(); pos;)
            werte.push_back(m_pTeilung->GetPositionen().GetNext(pos)->GetPosition());
        return werte;
    }

    CAktuelleProjektVersion m_Version;
    CRefPointer<CTeilung> m_pTeilung;
};

// Each case fills the division, asks for the neighbours of one value and compares the flags, the
// neighbours and the distances.
TEST_F(TeilungsPositionDialog, NeighboursOfTheEntryOfThePositionsValue)
{
    struct Fall
    {
        const char* pszName;
        std::vector<double> positionen;
        std::vector<double> punkte;
        int nArt;
        double dWert;
        // TRUE where there is no neighbour on that side; the expected neighbour value is then the
        // plane's start 0 or its end 10.
        BOOL bOhneLinken, bOhneRechten;
        // The distances follow from the neighbours: left is dWert - dLinks, right is dRechts -
        // dWert. For 3 between 1 and 7 that is 2 and 4; for the point 6 with the point 2 on its
        // left and the plane's end on its right it is 4 and 4.
        double dLinks, dRechts, dAbstandLinks, dAbstandRechts;
    };
    const Fall faelle[] = {
        {"the only position: both distances from the plane",
         {4},
         {},
         CTeilungsPosition::kNachbarnPositionen,
         4,
         TRUE,
         TRUE,
         0,
         10,
         4,
         6},
        {"the first of three",
         {1, 3, 7},
         {},
         CTeilungsPosition::kNachbarnPositionen,
         1,
         TRUE,
         FALSE,
         0,
         3,
         1,
         2},
        {"between two", {1, 3, 7}, {}, CTeilungsPosition::kNachbarnPositionen, 3, FALSE, FALSE, 1, 7, 2, 4},
        {"the last of three",
         {1, 3, 7},
         {},
         CTeilungsPosition::kNachbarnPositionen,
         7,
         FALSE,
         TRUE,
         3,
         10,
         4,
         3},
        // The second 5 decides: its left neighbour is the first 5, and there is none after it.
        {"two of equal value",
         {2, 5, 5},
         {},
         CTeilungsPosition::kNachbarnPositionen,
         5,
         FALSE,
         TRUE,
         5,
         10,
         0,
         5},
        {"over the points, the regular position between them left out",
         {4},
         {2, 6},
         CTeilungsPosition::kNachbarnPunkte,
         6,
         FALSE,
         TRUE,
         2,
         10,
         4,
         4},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // The cases share one division, so positions left over from the case before would count as
        // neighbours.
        m_pTeilung->GetPositionen().RemoveAll();
        for (double v : fall.positionen)
            Position(v);
        // Points go into the same list as regular positions. In the last case the list reads 2, 4,
        // 6, and the lookup over the points has to step past 4.
        for (double v : fall.punkte)
            Position(v, true);
        // The position asked is not in the list and starts at 0.0. BerechneNachbarn finds the
        // entry by the value it is given and takes that value over, which the first check below
        // shows.
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(0.0, m_pTeilung, FALSE));
        pPosition->BerechneNachbarn(fall.nArt, fall.dWert);
        EXPECT_DOUBLE_EQ(pPosition->GetPosition(), fall.dWert);
        EXPECT_EQ(pPosition->IstOhneLinken(), fall.bOhneLinken);
        EXPECT_EQ(pPosition->IstOhneRechten(), fall.bOhneRechten);
        EXPECT_DOUBLE_EQ(pPosition->GetNachbarLinks(), fall.dLinks);
        EXPECT_DOUBLE_EQ(pPosition->GetNachbarRechts(), fall.dRechts);
        EXPECT_DOUBLE_EQ(pPosition->GetAbstandLinks(), fall.dAbstandLinks);
        EXPECT_DOUBLE_EQ(pPosition->GetAbstandRechts(), fall.dAbstandRechts);
    }
}

// The position at 1 has no left neighbour, so its left distance counts from the plane's start: an
// entry of 4 gives 0 + 4 = 4, which takes it past the neighbour at 3.
TEST_F(TeilungsPositionDialog, TheFirstPositionMovesFromThePlanesStartAndSortsAnew)
{
    CTeilungsPosition* pErste = Position(1);
    Position(3);
    Position(7);
    // The neighbours have to be fixed before the edit, since the new value is worked out from
    // them. They are not looked up again afterwards: the right distance becomes 3 - 4 = -1.
    pErste->BerechneNachbarn(CTeilungsPosition::kNachbarnPositionen, pErste->GetPosition());
    pErste->CreateValueMap();
    CValueMap& werte = *pErste->GetValueMap();
    // Stands in for typing into the dialog: the value is written into the map, and
    // OnUpdateDataItem then applies it. The cast is unchecked, so the entry under this id must be
    // a Double.
    static_cast<Double*>(werte.GetValue(werte.FindId(IDS_TEILUNGSPOSITION_ABSTAND_LINKS)))->m_Value = 4.0;
    pErste->OnUpdateDataItem(IDS_TEILUNGSPOSITION_ABSTAND_LINKS, 0);
    EXPECT_DOUBLE_EQ(pErste->GetPosition(), 4.0);
    EXPECT_DOUBLE_EQ(pErste->GetAbstandRechts(), -1.0) << "still measured to the old right neighbour";
    EXPECT_EQ(Werte(), (std::vector<double>{3, 4, 7}));
}
TEST_F(TeilungsPositionDialog, ChangedDoubleTiesTakeTheTiesPatternAndOtherMembersStayAlone)
{
    const CRefPointer<CZangenTeilung> pZangen(new CZangenTeilung(TraegerRechteck(0, 10, 0, 4), 2.0, FALSE));
    // Each position gets a pattern object of its own. If the two started with the same one, the
    // check for a shared pattern at the end would pass without the command doing anything.
    const auto zange = [&](double v)
    {
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(v, pZangen, TRUE));
        pZangen->SortiereEin(pPosition);
        pPosition->SetMuster(CRefPointer<CHolzMuster>(new CZange(TRUE)));
        return pPosition;
    };
    // The edited position has no member in the selection; it is the source of the pattern, and the
    // position at 5 is the target.
    const CRefPointer<CTeilungsPosition> pBearbeitet = zange(2.0);
    const CRefPointer<CTeilungsPosition> pGewaehlt = zange(5.0);
    // A member on an edge of the roof, on no division position, with a pattern of its own.
    const CRefPointer<CHolzMuster> pEigenes(new CZange(TRUE));
    const CRefPointer<FPosition<CBasePosition>> pKante = HolzPosition(IDS_KIND_DOUBLE_TIE, pEigenes);
    FOffenesHolzBlatt blatt;
    // One selected member sits on a position of the tie division, the other on the edge, so the
    // command has to tell them apart by their positions.
    blatt.m_Hoelzer = {CRefPointer<CRefObject>(new CHolz(pGewaehlt, TRUE)),
                       CRefPointer<CRefObject>(new CHolz(pKante, TRUE))};
    EXPECT_EQ(pBearbeitet->EndData(ID_ZANGEN_AENDERN, nullptr), 0);
    EXPECT_EQ(pGewaehlt->GetMuster(), pBearbeitet->GetMuster()) << "shared, not copied";
    // Pointers are compared: the edge member keeps the very pattern object it was given.
    EXPECT_EQ(pKante->GetMuster(), pEigenes);
    EXPECT_EQ(pZangen->GetModus(), 2);
    // One refresh for the whole command, although two members are selected.
    EXPECT_EQ(blatt.m_nAktualisiert, 1);
    EXPECT_EQ(pBearbeitet->GetMuster()->GetSchnittTyp(), 1);
}
} // namespace
} // namespace teilungs_position_dialog_test
