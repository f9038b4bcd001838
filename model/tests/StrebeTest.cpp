// The bay brace: the diagonal, the three solvers checked against where the brace's long edges
// meet the bay edges, what too few given quantities and too short a span answer, the bays a
// spanning brace starts and ends in, the two-of-three rule of its dialog values, and its stored
// form against a golden record with the older versions and the user joist's old record.
#include "model/walls/Strebe.h"
#include "model/tests/GefachTestHilfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "core/tests/HeldObjects.h"
#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/walls/Stich.h"
#include "platform/base/File.h"
#include "sprache/common/ids/BraceIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace strebe_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;
using gefach_test::Gefach;

// Both cross-section sides use this one width, so each long edge lies 0.06 from the axis. The
// solver test below expects the end points at that distance.
constexpr double kBreite = 0.12;

// The distance of the point from the line through p along the unit vector d, signed up (positive
// on the side of increasing height, in the vertical plane of the line).
double HoeheUeberAchse(const CPunkt& punkt, const CPunkt& p, const CPunkt& d)
{
    // Subtracting the part of w that runs along d leaves the perpendicular from the axis to the
    // point. This holds for a d of length 1; a longer or shorter d would leave a share of the
    // along-part in the result.
    const CPunkt w = punkt - p;
    const CPunkt lot = w - w.Skalarprodukt(d) * d;
    // The sign comes from the height component alone, so it tells the two sides apart for any axis
    // that isn't vertical. With a vertical axis the perpendicular has no height, and both sides
    // would count as positive.
    return lot.z >= 0.0 ? lot.Betrag() : -lot.Betrag();
}

class StrebeTest : public ProjektSpeicherTest
{
protected:
    // A brace of the type and direction, 0.12 wide, in a 1.0 m wide and 2.0 m high bay from 1.0
    // along a wall of direction 0.
    CRefPointer<CStrebe> Strebe(int nTyp, int nRichtung, CStrebe* pStrebe = new CStrebe) const
    {
        // The reference pointer takes over the raw pointer. The default argument is evaluated at
        // each call, so every call without a third argument gets a new brace, while the user joist
        // test passes a CStich to have it set up in the same way.
        CRefPointer<CStrebe> s(pStrebe);
        s->SetQuerschnitt(kBreite, kBreite);
        s->m_StrebenTyp.m_Value = nTyp;
        s->m_StrebenRichtung.m_Value = nRichtung;
        return s;
    }
    // Without a bay given, the position lies in the fixture's bay. The test of too short a span
    // and the test of spanning braces pass bays of their own.
    CRefPointer<CGefachPosition> Position(CStrebe* pStrebe, CGefach* pGefach = nullptr)
    {
        // The conversion operator is called by name so that both branches of the conditional are
        // plain CGefach pointers.
        return new CGefachPosition(pStrebe, m_pWand, pGefach ? pGefach : m_pGefach.operator CGefach*(), 1);
    }
    // Writes a value as though the user had typed it. The status matters as much as the number:
    // the solver is chosen by which quantities are kEntered. The downcast is unchecked, so the
    // argument has to be a Double.
    static void Gib(CBasisWert& wert, double d)
    {
        static_cast<Double&>(wert).m_Value = d;
        wert.m_Status = CBasisWert::kEntered;
    }
    // TRUE makes the inclination a given quantity; the solver test relies on finding it still
    // kEntered after the brace has been laid.
    static void GibNeigung(CStrebe& strebe, double d) { strebe.SetWinkel2(d, TRUE); }
    // The brace's axis on the wall of direction 0: up the inclination, along the wall when
    // rising, against it when falling.
    static CPunkt Achse(const CStrebe& strebe)
    {
        // Cosine and sine of the same angle give a vector of length 1, as HoeheUeberAchse needs.
        // Only the x part changes sign for a falling brace, so the axis points upwards in both
        // directions.
        const double a2 = strebe.GetWinkel2Wert().m_Value;
        const double s = strebe.IstSteigend() ? 1.0 : -1.0;
        return CPunkt(s * std::cos(a2), 0.0, std::sin(a2), FALSE, FALSE);
    }

    // The wall has to be declared before the bay: members are initialised in the order of
    // declaration, and the bay is built from the wall.
    CRefPointer<CTraegerFlaeche> m_pWand = gefach_test::Wandebene();
    CRefPointer<CGefach> m_pGefach = Gefach(m_pWand, 1.0, 0.0, 2.0, 2.0);
};

TEST_F(StrebeTest, ADiagonalBraceRunsFromCornerToCorner)
{
    const auto strebe = Strebe(0, 0);
    const auto position = Position(strebe);
    ASSERT_TRUE(strebe->BerechneLage(*position));
    // The bay is 1.0 wide and 2.0 high, so the diagonal has the slope 2.0 / 1.0, an angle of about
    // 1.107 radians.
    EXPECT_NEAR(strebe->GetWinkel2Wert().m_Value, std::atan(2.0), 1e-12);
    EXPECT_TRUE(PunktNahe(strebe->GetBezugspunkt(), CPunkt(1, 0, 0))) << "at the lower corner";
    CPunkt x, y, z, bezug;
    ASSERT_TRUE(strebe->Init_Berechnung(x, y, z, bezug, *position));
    // The length of the diagonal, from 1.0 squared plus 2.0 squared; dividing by it turns (1, 0,
    // 2) into the expected unit vector.
    const double l = std::sqrt(5.0);
    EXPECT_TRUE(PunktNahe(x, CPunkt(1 / l, 0, 2 / l, FALSE, FALSE))) << "along the diagonal";
    EXPECT_TRUE(PunktNahe(bezug, CPunkt(1, 0, 0)));
    EXPECT_NEAR(strebe->GetWinkel3Wert().m_Value, kPi / 2, 1e-12);

    // When falling, the reference point is still the lower corner, now at x = 2. The x axis from
    // Init_Berechnung keeps running along the wall and so points downwards, opposite to what Achse
    // returns for such a brace.
    const auto fallend = Strebe(0, 1);
    const auto fallendPosition = Position(fallend);
    ASSERT_TRUE(fallend->BerechneLage(*fallendPosition));
    EXPECT_TRUE(PunktNahe(fallend->GetBezugspunkt(), CPunkt(2, 0, 0))) << "at the lower corner after";
    ASSERT_TRUE(fallend->Init_Berechnung(x, y, z, bezug, *fallendPosition));
    EXPECT_TRUE(PunktNahe(x, CPunkt(1 / l, 0, -2 / l, FALSE, FALSE))) << "falling along the wall";

    // Init_Berechnung accepts the general position type but needs a bay, so a position without one
    // is answered with FALSE.
    CBasePosition keineGefachPosition;
    EXPECT_FALSE(strebe->Init_Berechnung(x, y, z, bezug, keineGefachPosition));
    // The position was made from this same bay, so emptying the bay here, with no height and no
    // plane, changes what the existing position leads to.
    m_pGefach->ZBis = m_pGefach->ZVon;
    m_pGefach->Flaeche = nullptr;
    // A marker that no solution in this bay could give. Finding it unchanged and exactly equal
    // shows that a refused computation leaves the earlier reference point alone.
    strebe->SetBezugspunkt(CPunkt(7, 7, 7));
    EXPECT_FALSE(strebe->BerechneLage(*position)) << "an empty bay";
    EXPECT_TRUE(strebe->GetBezugspunkt() == CPunkt(7, 7, 7));
}

// Each type and direction, solved from the inclination and the lower end, from the inclination
// and the upper end, and from both ends: the end points found lie on the long edges the edge rule
// gives them, width/2 above or below the axis.
TEST_F(StrebeTest, EachSolverPutsTheEndsOnTheLongEdgesOfTheEdgeRule)
{
    // Four types, two directions and three solvers make 24 cases. Type 0 is left out because a
    // diagonal brace has no end values to solve from.
    for (int nTyp = 1; nTyp <= 4; ++nTyp)
        for (int nRichtung : {0, 1})
            for (int nLoeser = 0; nLoeser < 3; ++nLoeser)
            {
                const auto strebe = Strebe(nTyp, nRichtung);
                const auto position = Position(strebe);
                const BOOL bSteigend = nRichtung == 0;
                // These references lead to whichever of the distance and height members is active
                // at the lower and upper end. They depend on type and direction, so they are
                // fetched after both have been set, and the test can fill them without knowing
                // which member it got.
                Double& unten = strebe->UntererWert();
                Double& oben = strebe->ObererWert();
                // No solver is named to the brace: exactly two of the three quantities are given,
                // and the one left open decides which computation runs.
                if (nLoeser == 0)
                {
                    GibNeigung(*strebe, 0.9);
                    Gib(unten, 0.3);
                }
                else if (nLoeser == 1)
                {
                    GibNeigung(*strebe, 0.9);
                    Gib(oben, 0.25);
                }
                else
                {
                    Gib(unten, 0.3);
                    Gib(oben, 0.25);
                }
                const std::string name = "type " + std::to_string(nTyp) + " direction " +
                                         std::to_string(nRichtung) + " solver " + std::to_string(nLoeser);
                ASSERT_TRUE(strebe->BerechneLage(*position)) << name;
                // The quantity left open must come back as kSet, which marks it as derived, while
                // given ones stay kEntered. With both ends given it is the inclination, checked
                // next, that is derived.
                EXPECT_EQ((nLoeser == 1 ? unten : oben).m_Status,
                          nLoeser == 2 ? CBasisWert::kEntered : CBasisWert::kSet)
                    << name;
                EXPECT_EQ(strebe->GetWinkel2Wert().m_Status,
                          nLoeser == 2 ? CBasisWert::kSet : CBasisWert::kEntered)
                    << name;
                // The end points from the corners along the edges of the active values.
                const double xVorher = 1.0, xNachher = 2.0;
                const double zUnten = 0.0, zOben = 2.0;
                const double xUnten = bSteigend ? xVorher : xNachher;
                const double xOben = bSteigend ? xNachher : xVorher;
                // The direction from the lower corner into the bay: towards larger x when rising
                // from x = 1, towards smaller x when falling from x = 2. The upper end uses the
                // opposite sign.
                const double sUnten = bSteigend ? 1.0 : -1.0;
                // End A belongs to the earlier side of the bay and end B to the later one. Thus
                // the lower end is A on a rising brace and B on a falling one.
                const BOOL bUntenAbstand = bSteigend ? strebe->IstAbstandA() : strebe->IstAbstandB();
                const BOOL bObenAbstand = bSteigend ? strebe->IstAbstandB() : strebe->IstAbstandA();
                // A distance is measured along the horizontal bay edge, a height along the
                // vertical one. For a rising brace with 0.3 at the lower end, type 1 gives (1.3,
                // 0, 0) and type 2 gives (1, 0, 0.3).
                const CPunkt P1 = bUntenAbstand ? CPunkt(xUnten + sUnten * unten.m_Value, 0, zUnten)
                                                : CPunkt(xUnten, 0, zUnten + unten.m_Value);
                // Measured back from the upper corner: with 0.25, a rising type 1 ends at (1.75,
                // 0, 2) and a rising type 2 at (2, 0, 1.75).
                const CPunkt P2 = bObenAbstand ? CPunkt(xOben - sUnten * oben.m_Value, 0, zOben)
                                               : CPunkt(xOben, 0, zOben - oben.m_Value);
                const CPunkt d = Achse(*strebe);
                const double r = kBreite / 2;
                // The offsets lead from the end point to the axis, hence the minus signs in the
                // checks. At the lower end a distance puts the point above the axis and a height
                // below it; at the upper end it is the other way round. So types 1 and 2 touch
                // opposite long edges, type 3 the lower edge twice and type 4 the upper edge
                // twice.
                const double h1 = nTyp == 1 || nTyp == 4 ? -r : r;
                const double h2 = nTyp == 2 || nTyp == 4 ? -r : r;
                // The reference point may lie anywhere along the axis, since the check measures
                // only across it.
                EXPECT_NEAR(HoeheUeberAchse(P1, strebe->GetBezugspunkt(), d), -h1, 1e-9)
                    << name << ": the lower end";
                EXPECT_NEAR(HoeheUeberAchse(P2, strebe->GetBezugspunkt(), d), -h2, 1e-9)
                    << name << ": the upper end";
            }
}

TEST_F(StrebeTest, TooFewGivenQuantitiesLayNoBraceButAUserJoistFromItsEnds)
{
    const auto strebe = Strebe(1, 0);
    strebe->SetBezugspunkt(CPunkt(7, 7, 7));
    // Writing m_Value directly leaves the status as it was, so both ends hold numbers but neither
    // counts as given. That is what separates this brace from the ones filled through Gib.
    strebe->m_AbstandA.m_Value = 0.3;
    strebe->m_AbstandB.m_Value = 0.25;
    EXPECT_FALSE(strebe->BerechneLage(*Position(strebe)));
    EXPECT_TRUE(strebe->GetBezugspunkt() == CPunkt(7, 7, 7));

    const auto stich = Strebe(1, 0, new CStich);
    stich->m_AbstandA.m_Value = 0.3;
    stich->m_AbstandB.m_Value = 0.25;
    ASSERT_TRUE(stich->BerechneLage(*Position(stich)));
    // The ends lie at (1.3, 0, 0) and (1.75, 0, 2). In type 1 they touch opposite long edges at
    // equal distance from the axis, so their midpoint (1.525, 0, 1.0) lies on the axis itself.
    EXPECT_TRUE(PunktNahe(stich->GetBezugspunkt(), CPunkt((1.3 + 1.75) / 2, 0, 1.0)))
        << "the two-point solver: midway between the ends";
    EXPECT_EQ(stich->GetWinkel2Wert().m_Status, CBasisWert::kSet);
}

TEST_F(StrebeTest, EndsCloserThanTheWidthLeaveTheBraceAsItIs)
{
    // Both ends given 0.1 apart, the brace 0.12 wide: no brace can touch both.
    const auto strebe = Strebe(2, 0);
    // The bay is only 0.08 wide. The heights put the ends at z = 1.0 and z = 2.0 - 1.06 = 0.94, so
    // they are 0.08 apart along the wall and 0.06 in height, which makes 0.1. Type 2 needs them on
    // opposite long edges, 0.12 apart at the least.
    const auto gefach = Gefach(m_pWand, 3.0, 0.0, 3.08, 2.0);
    Gib(strebe->m_HoeheA, 1.0);
    Gib(strebe->m_HoeheB, 1.06);
    strebe->SetBezugspunkt(CPunkt(7, 7, 7));
    // A known starting inclination, so that the last check can tell whether the failed computation
    // wrote to it.
    strebe->SetWinkel2(0.4, FALSE);
    EXPECT_FALSE(strebe->BerechneLage(*Position(strebe, gefach)));
    EXPECT_TRUE(strebe->GetBezugspunkt() == CPunkt(7, 7, 7));
    EXPECT_DOUBLE_EQ(strebe->GetWinkel2Wert().m_Value, 0.4);
}

TEST_F(StrebeTest, ASpanningBraceStartsInTheLowerOrEarlierBayAndTakesTheEndBaysCorner)
{
    // The last two arguments are the column and the row, which the offsets count in: this bay is
    // one row up, the next one a column further along.
    const auto oben = Gefach(m_pWand, 1.0, 2.0, 2.0, 3.0, 0, 1);
    const auto daneben = Gefach(m_pWand, 2.0, 0.0, 3.0, 2.0, 1, 0);
    struct Fall
    {
        const char* name;
        CGefach* pStart;
        int nSpalten, nZeilen;
        CGefach *pAnfang, *pEnde;
    };
    // A negative offset still yields the lower or earlier bay as the start: from the upper bay
    // with -1 the found bay comes first and the brace's own bay becomes the end. An offset that
    // leads to no bay keeps the start and leaves the end null.
    const Fall faelle[] = {
        {"no offset", m_pGefach, 0, 0, m_pGefach, m_pGefach},
        {"a row up", m_pGefach, 0, 1, m_pGefach, oben},
        {"a row down: swapped", oben, 0, -1, m_pGefach, oben},
        {"a column on", m_pGefach, 1, 0, m_pGefach, daneben},
        {"a column back: swapped", daneben, -1, 0, m_pGefach, daneben},
        {"no such bay", m_pGefach, 5, 0, m_pGefach, nullptr},
    };
    for (const Fall& f : faelle)
    {
        const auto strebe = Strebe(0, 0);
        strebe->m_nSpaltenVersatz = f.nSpalten;
        strebe->m_nZeilenVersatz = f.nZeilen;
        // Both are cleared for each case, so that a pointer from the case before can't pass as a
        // result.
        CGefach* pAnfang = nullptr;
        CGefach* pEnde = nullptr;
        strebe->GetGefache(pAnfang, pEnde, *Position(strebe, f.pStart));
        EXPECT_EQ(pAnfang, f.pAnfang) << f.name;
        EXPECT_EQ(pEnde, f.pEnde) << f.name;
    }

    const auto strebe = Strebe(0, 0);
    // One column on, the brace runs from the corner (1, 0) to the corner (3, 2), twice as wide as
    // a single bay. The slope is 2 / 2, hence the arctangent of 1.
    strebe->m_nSpaltenVersatz = 1;
    ASSERT_TRUE(strebe->BerechneLage(*Position(strebe)));
    EXPECT_NEAR(strebe->GetWinkel2Wert().m_Value, std::atan(1.0), 1e-12)
        << "to the upper corner of the next bay";
}

TEST_F(StrebeTest, TwoOfTheThreeQuantitiesStayGiven)
{
    // Type 1 with the inclination and the lower distance: the upper one is derived.
    const auto strebe = Strebe(1, 0);
    const auto position = Position(strebe);
    GibNeigung(*strebe, 0.9);
    Gib(strebe->m_AbstandA, 0.3);
    ASSERT_TRUE(strebe->BerechneLage(*position));
    EXPECT_EQ(strebe->m_AbstandB.m_Status, CBasisWert::kSet);

    int nResult = 0;
    // Each step starts from three given quantities, one more than the brace can use, and names the
    // field just edited. The edited one stays, and the one pushed out goes round in a ring: the
    // inclination drops A, A drops B, and B drops the inclination.
    strebe->m_AbstandB.m_Status = CBasisWert::kEntered;
    EXPECT_TRUE(strebe->OnUpdateDataItemEx(IDV_STREBE_NEIGUNG, 0, 0, nResult));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(strebe->m_AbstandA.m_Status, CBasisWert::kSet) << "the inclination pushes end A out";
    strebe->m_AbstandA.m_Status = CBasisWert::kEntered;
    strebe->OnUpdateDataItemEx(IDV_STREBE_ABSTAND_A, 0, 0, nResult);
    EXPECT_EQ(strebe->m_AbstandB.m_Status, CBasisWert::kSet) << "end A pushes end B out";
    strebe->m_AbstandB.m_Status = CBasisWert::kEntered;
    strebe->OnUpdateDataItemEx(IDV_STREBE_ABSTAND_B, 0, 0, nResult);
    EXPECT_EQ(strebe->GetWinkel2Wert().m_Status, CBasisWert::kSet) << "end B pushes the inclination out";

    // Two set of the three become given.
    struct Fall
    {
        // The first three are the statuses before the call, the next three those expected after
        // it, each in the order end A, end B, inclination.
        LONG nA, nB, nNeigung;
        LONG nAGegeben, nBGegeben, nNeigungGegeben;
    };
    constexpr LONG o = CBasisWert::kUnset, g = CBasisWert::kEntered, s = CBasisWert::kSet;
    for (const Fall& f :
         {Fall{o, s, s, o, g, g}, Fall{s, o, s, g, o, g}, Fall{s, s, o, g, g, o}, Fall{s, o, o, s, o, o}})
    {
        const auto zwei = Strebe(1, 0);
        zwei->m_AbstandA.m_Status = f.nA;
        zwei->m_AbstandB.m_Status = f.nB;
        // SetWinkel2 comes first because it may touch the status; the wanted one is then written
        // over it. The getter returns a const reference, hence the cast.
        zwei->SetWinkel2(0.5, FALSE);
        const_cast<Winkel&>(zwei->GetWinkel2Wert()).m_Status = f.nNeigung;
        zwei->OnUpdateDataItemEx(IDV_STREBE_ZUSATZTYP, 0, 0, nResult);
        EXPECT_EQ(zwei->m_AbstandA.m_Status, f.nAGegeben);
        EXPECT_EQ(zwei->m_AbstandB.m_Status, f.nBGegeben);
        EXPECT_EQ(zwei->GetWinkel2Wert().m_Status, f.nNeigungGegeben);
    }

    // What the strut sheet completes: end A, and end B unless given, without the inclination.
    for (const Fall& f :
         {Fall{o, o, o, g, g, o}, Fall{o, o, g, g, o, g}, Fall{o, g, g, o, g, g}, Fall{g, o, o, g, o, o}})
    {
        // With nothing given both ends become given; with only the inclination given, end A joins
        // it. Two given quantities are left as they are, and so is end A given alone.
        const auto vorgaben = Strebe(1, 0);
        vorgaben->m_AbstandA.m_Status = f.nA;
        vorgaben->m_AbstandB.m_Status = f.nB;
        const_cast<Winkel&>(vorgaben->GetWinkel2Wert()).m_Status = f.nNeigung;
        vorgaben->PruefeVorgaben();
        EXPECT_EQ(vorgaben->m_AbstandA.m_Status, f.nAGegeben);
        EXPECT_EQ(vorgaben->m_AbstandB.m_Status, f.nBGegeben);
        EXPECT_EQ(vorgaben->GetWinkel2Wert().m_Status, f.nNeigungGegeben);
    }

    // A diagonal brace has no end values.
    const auto diagonal = Strebe(0, 0);
    // A height left over from another type has to be cleared when the sheet adapts to type 0,
    // although it was entered.
    Gib(diagonal->m_HoeheA, 0.4);
    diagonal->StrebenDialogAnpassen();
    EXPECT_TRUE(diagonal->m_HoeheA.IsUnset());
}

TEST_F(StrebeTest, ItsTypeAndDirectionChooseTheActiveEndValues)
{
    struct Fall
    {
        int nTyp, nRichtung;
        BOOL bAbstandA, bAbstandB;
    };
    // Types 1 and 2 use the same kind of value at both ends. Type 3 takes a height at the lower
    // end and a distance at the upper one, type 4 the reverse. Changing the direction swaps which
    // of A and B is the lower end, so the flags of types 3 and 4 swap with it.
    const Fall faelle[] = {{1, 0, TRUE, TRUE},   {1, 1, TRUE, TRUE},  {2, 0, FALSE, FALSE},
                           {2, 1, FALSE, FALSE}, {3, 0, FALSE, TRUE}, {3, 1, TRUE, FALSE},
                           {4, 0, TRUE, FALSE},  {4, 1, FALSE, TRUE}};
    for (const Fall& f : faelle)
    {
        const auto strebe = Strebe(f.nTyp, f.nRichtung);
        EXPECT_EQ(strebe->IstAbstandA(), f.bAbstandA) << f.nTyp << " " << f.nRichtung;
        EXPECT_EQ(strebe->IstAbstandB(), f.bAbstandB) << f.nTyp << " " << f.nRichtung;
    }

    const auto strebe = Strebe(0, 0);
    EXPECT_EQ(strebe->GetNameID(), static_cast<UINT>(IDS_KIND_STRUT));
    EXPECT_EQ(strebe->GetBenutzerBezeichnungId(), IDS_KIND_STRUT);
    EXPECT_EQ(strebe->GetTyp(), 10);
    strebe->CreateValueMap();
    const CValueMap* pWerte = strebe->GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    // The ids are collected in the map's own order, so the comparison checks their sequence as
    // well as that none is lacking or added.
    std::vector<int> ids;
    for (int i = 0; i < pWerte->GetCount(); ++i)
        ids.push_back(pWerte->GetIdAt(i));
    const std::vector<int> erwartet = {IDS_HOLZINFO_KERVEN,
                                       IDS_QUERSCHNITT_DATENSATZ,
                                       IDV_STREBE_STAERKE,
                                       IDV_STREBE_BREITE,
                                       IDV_STREBE_TYP,
                                       IDV_STREBE_RICHTUNG,
                                       IDV_STREBE_ZUSATZTYP,
                                       IDV_STREBE_NEIGUNG,
                                       IDV_STREBE_ABSTAND_A,
                                       IDV_STREBE_HOEHE_A,
                                       IDV_STREBE_ABSTAND_B,
                                       IDV_STREBE_HOEHE_B,
                                       IDV_OBHOLZ};
    EXPECT_EQ(ids, erwartet);
}

TEST_F(StrebeTest, StoredAsItsGoldenRecordWithTheOlderVersions)
{
    const auto strebe = Strebe(3, 1);
    strebe->m_bVomBinder = TRUE;
    strebe->m_nSpaltenVersatz = 2;
    strebe->m_nZeilenVersatz = -1;
    // The four end values differ from each other, so a mix-up in the order of reading or writing
    // can't go unnoticed.
    Gib(strebe->m_AbstandA, 0.1);
    Gib(strebe->m_HoeheA, 0.2);
    Gib(strebe->m_AbstandB, 0.3);
    Gib(strebe->m_HoeheB, 0.4);
    const CRefPointer<CStrebe> pGelesen = WieGolden<CStrebe>(*strebe, "Strebe-v5.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_TRUE(pGelesen->m_bVomBinder);
    EXPECT_EQ(pGelesen->m_nSpaltenVersatz, 2);
    EXPECT_EQ(pGelesen->m_nZeilenVersatz, -1);
    EXPECT_EQ(pGelesen->m_StrebenTyp.m_Value, 3);
    EXPECT_EQ(pGelesen->m_StrebenRichtung.m_Value, 1);
    EXPECT_DOUBLE_EQ(pGelesen->m_HoeheB.m_Value, 0.4);
    EXPECT_EQ(pGelesen->m_HoeheB.m_Status, CBasisWert::kEntered);

    // The older versions: what each holds before the type, and the additional type after it.
    const auto enden = [](CArchive& ar)
    { ar << Int(1) << Double(0.1) << Double(0.2) << Double(0.3) << Double(0.4); };
    struct Fall
    {
        WORD wVersion;
        int nZusatz, nZusatzGelesen;
        BOOL bVomBinder;
        LONG nVersatz;
    };
    // Version 4 begins with the flag, versions 2 and up hold the offsets, and version 1 has
    // neither, so its offset reads as 0. The additional type is taken as stored from version 3 on;
    // a stored 3 in version 2 becomes 5, and a stored 1 in version 1 becomes 2.
    for (const Fall& f :
         {Fall{4, 3, 3, TRUE, 2}, Fall{3, 3, 3, FALSE, 2}, Fall{2, 3, 5, FALSE, 2}, Fall{1, 1, 2, FALSE, 0}})
    {
        const auto werte = [&](CArchive& ar)
        {
            if (f.wVersion == 4)
                ar << LONG(1);
            if (f.wVersion >= 2)
                ar << LONG(2) << LONG(3);
            ar << Int(4) << Int(f.nZusatz);
            enden(ar);
        };
        const Bytes alt = AlteFassung<CStrebe, CGefachHolz>(f.wVersion, werte);
        int nUrsache = 0;
        const CRefPointer<CStrebe> pAlt = Load<CStrebe>(alt, &nUrsache);
        ASSERT_NE(pAlt, nullptr) << f.wVersion << " cause " << nUrsache;
        EXPECT_EQ(pAlt->m_bVomBinder, f.bVomBinder) << f.wVersion;
        EXPECT_EQ(pAlt->m_nSpaltenVersatz, f.nVersatz) << f.wVersion;
        EXPECT_EQ(pAlt->m_StrebenTyp.m_Value, 4) << f.wVersion;
        EXPECT_EQ(pAlt->m_ZusatzTyp.m_Value, f.nZusatzGelesen) << f.wVersion;
        EXPECT_EQ(pAlt->m_StrebenRichtung.m_Value, 1) << f.wVersion;
        EXPECT_DOUBLE_EQ(pAlt->m_HoeheB.m_Value, 0.4) << f.wVersion;
        JederAbschnittScheitert<CStrebe>(alt);
    }
    // The numbers just outside the range of versions 1 to 5. The cause has to be badSchema and not
    // an early end of data: the version is refused before the content is read.
    for (WORD wVersion : {0, 6})
        EXPECT_EQ(Ursache<CStrebe>(AlteFassung<CStrebe, CGefachHolz>(wVersion, enden)),
                  CArchiveException::badSchema)
            << wVersion;
}

// A user joist whose bay-member record is of version 1 has no brace record: the word 4 that
// follows is the joist's own, and the reader steps back before it, in memory and in a file.
TEST_F(StrebeTest, AUserJoistOfTheOldFormHasNoBraceRecord)
{
    const Bytes alt = StoreWith(
        [](CArchive& ar)
        {
            CRefPointer<CStich> pAlt(new CStich);
            // The qualified call writes the CFlaechenHolz part alone. The words after it are laid
            // down by hand: 1 for the bay member, 4 for the joist, and 77 as a marker to show
            // where reading stands.
            pAlt->CFlaechenHolz::Serialize(ar);
            ar << WORD(1) << WORD(4) << WORD(77);
        });
    const auto lies = [](CArchive& ar)
    {
        CRefPointer<CStich> pStich(new CStich);
        // Only the brace's part is read, not the joist's, so the test can look at the exact place
        // in the archive where the brace stopped.
        pStich->CStrebe::Serialize(ar);
        EXPECT_TRUE(pStich->IstAlterStich());
        EXPECT_EQ(pStich->m_StrebenTyp.m_Value, 0) << "the brace keeps its defaults";
        WORD w1 = 0, w2 = 0;
        // Getting 4 and then 77 shows the step back is exactly one word. Without it the first word
        // read here would be 77.
        ar >> w1 >> w2;
        EXPECT_EQ(w1, 4) << "the joist's own version word comes next";
        EXPECT_EQ(w2, 77);
    };
    EXPECT_EQ(LoadWith(alt, lies), CArchiveException::none);

    const ScratchFolder ordner;
    const std::string strPfad = ordner.Path() + "/stich.bin";
    {
        // The block ends the life of the writing file, which closes it before the same path is
        // opened for reading.
        CFile datei(strPfad.c_str(), CFile::modeCreate | CFile::modeWrite);
        datei.Write(alt.data(), static_cast<UINT>(alt.size()));
    }
    CFile datei(strPfad.c_str(), CFile::modeRead);
    // Declared before the archive that is given a pointer to it, so it is destroyed after the
    // archive.
    CHeldObjects gehalten;
    CArchive ar(&datei, CArchive::load);
    ar.SetLoadListener(&gehalten);
    lies(ar);

    // A brace of that form is no user joist: its version 4 is its own, and a short record fails.
    const Bytes strebe = StoreWith(
        [](CArchive& ar)
        {
            CRefPointer<CStrebe> pAlt(new CStrebe);
            pAlt->CFlaechenHolz::Serialize(ar);
            // With nothing behind the 4, a brace that takes it as its own version runs out of
            // data. The check asks for some failure, not for a particular cause.
            ar << WORD(1) << WORD(4);
        });
    EXPECT_NE(LoadWith(strebe,
                       [](CArchive& ar)
                       {
                           CRefPointer<CStrebe> pStrebe(new CStrebe);
                           pStrebe->Serialize(ar);
                       }),
              CArchiveException::none);
}

} // namespace
} // namespace strebe_test
