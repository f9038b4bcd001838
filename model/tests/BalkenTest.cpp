// The joist pattern: its frame at a division position against the rotations written out, the
// positions that get none, its dialog values, and its stored form against a golden record, the
// older versions and every truncation.
#include "model/positions/Balken.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/TeilungTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/floors/Boden.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace balken_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The axes written out: about z by a, about x by b (the plane's direction and pitch), then about z
// by the joist's first angle w.
CPunkt Gedreht(const CPunkt& p, double a, double b, double w)
{
    // The point is turned in the reverse of the order named above: first by w about z, then tilted
    // by b, then turned by a. For a = b = 0 and w = pi/2, (1, 0, 0) becomes (0, 1, 0); with a tilt
    // b that vector goes on to (0, cos b, sin b).
    const CPunkt q(std::cos(w) * p.x - std::sin(w) * p.y, std::sin(w) * p.x + std::cos(w) * p.y, p.z);
    const CPunkt r(q.x, std::cos(b) * q.y - std::sin(b) * q.z, std::sin(b) * q.y + std::cos(b) * q.z);
    return CPunkt(std::cos(a) * r.x - std::sin(a) * r.y, std::sin(a) * r.x + std::cos(a) * r.y, r.z);
}

class BalkenTest : public TeilungsKoerperTest
{
protected:
    CAktuelleProjektVersion m_Version;
};

TEST_F(BalkenTest, ItsFrameIsThePlanesTurnByItsAnglesAtThePositionsPlaceAlongTheDivision)
{
    const double s = 20.0 * kPi / 180.0;
    const double r = 35.0 * kPi / 180.0;
    // u is level and points 35 degrees round from x; v stands square to it and rises by 20
    // degrees. Both have length 1, so the rectangle's measures are true lengths on the plane.
    const CPunkt u(std::cos(r), std::sin(r), 0.0);
    const CPunkt v(-std::sin(r) * std::cos(s), std::cos(r) * std::cos(s), std::sin(s));
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0.0, 6.0, 0.0, 4.0, CPunkt(1, 2, 3), u, v);
    const CRefPointer<CBalken> pBalken(new CBalken);
    const CRefPointer<CTeilung> pTeilung(new CTeilung(pBalken, pFlaeche, 0.0, 0, FALSE));
    pTeilung->SetUrsprung(CPunkt(1, 2, 3));
    pTeilung->SetRichtung(CPunkt(0.6, 0.8, 0.0, FALSE, FALSE));
    // Besides no turn and a quarter turn, the negative angle checks the sense of the rotation.
    for (const double w : {0.0, kPi / 2, -0.4})
    {
        SCOPED_TRACE(w);
        pBalken->SetWinkel1(w, TRUE);
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(1.5, pTeilung, FALSE));
        pPosition->SetMuster(pBalken);
        CPunkt x, y, z, bezug;
        ASSERT_TRUE(pBalken->Init_Berechnung(x, y, z, bezug, *pPosition));
        const double a = pFlaeche->GetRichtung();
        const double b = pFlaeche->GetNeigung();
        EXPECT_NEAR(x.Abstand(Gedreht(CPunkt(1, 0, 0), a, b, w)), 0.0, 1e-12);
        EXPECT_NEAR(y.Abstand(Gedreht(CPunkt(0, 1, 0), a, b, w)), 0.0, 1e-12);
        EXPECT_NEAR(z.Abstand(Gedreht(CPunkt(0, 0, 1), a, b, w)), 0.0, 1e-12);
        // The division's direction has length 1, so 1.5 along it from (1, 2, 3) adds (0.9, 1.2, 0)
        // and gives (1.9, 3.2, 3).
        EXPECT_NEAR(bezug.Abstand(CPunkt(1.9, 3.2, 3.0)), 0.0, 1e-12);
        EXPECT_TRUE(bezug.IsPosition());
        EXPECT_FALSE(x.IsPosition());
    }
}

TEST_F(BalkenTest, APositionThatIsNoDivisionPositionOrLacksPlaneOrDivisionGetsNoFrame)
{
    const CRefPointer<CBalken> pBalken(new CBalken);
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0.0, 6.0, 0.0, 4.0);
    const CRefPointer<CTeilung> pOhneFlaeche(new CTeilung(FALSE));
    const CRefPointer<CBasePosition> pKeineTeilungsPosition(new CBasePosition(pBalken, FALSE));
    const CRefPointer<CTeilungsPosition> pOhneTeilung(new CTeilungsPosition(1.0, nullptr, FALSE));
    const CRefPointer<CTeilungsPosition> pAufTeilungOhneFlaeche(
        new CTeilungsPosition(1.0, pOhneFlaeche, FALSE));
    // Three ways to get no frame: a position of the base type, a division position without a
    // division, and one whose division has no plane. The casts give the list a single pointer
    // type.
    for (CBasePosition* pPosition :
         {pKeineTeilungsPosition.operator->(), static_cast<CBasePosition*>(pOhneTeilung),
          static_cast<CBasePosition*>(pAufTeilungOhneFlaeche)})
    {
        // No axis of length 1 could hold these sevens, so an x axis written before the refusal
        // would show.
        CPunkt x(7, 7, 7), y, z, bezug;
        EXPECT_FALSE(pBalken->Init_Berechnung(x, y, z, bezug, *pPosition));
        EXPECT_TRUE(x == CPunkt(7, 7, 7)) << "the frame is left as it was";
    }
}

TEST_F(BalkenTest, ItsDialogValuesAreTheRecordTheSizesAndTheAdditionalType)
{
    CBalken balken;
    EXPECT_EQ(balken.GetTyp(), 3);
    EXPECT_EQ(balken.GetNameID(), IDS_KIND_JOIST);
    EXPECT_EQ(balken.GetBenutzerBezeichnungId(), IDS_KIND_JOIST);
    balken.CreateValueMap();
    const CValueMap* pWerte = balken.GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    std::vector<int> ids;
    for (int i = 0; i < pWerte->GetCount(); ++i)
    {
        ids.push_back(pWerte->GetIdAt(i));
        EXPECT_EQ(pWerte->GetValue(i)->m_Owner, &balken);
    }
    // Compares the ids and their order at once, so an added, dropped or moved value fails here.
    const std::vector<int> erwartet = {IDS_HOLZINFO_KERVEN, IDS_QUERSCHNITT_DATENSATZ, IDV_BALKEN_BREITE,
                                       IDV_BALKEN_STAERKE, IDV_BALKEN_ZUSATZTYP};
    EXPECT_EQ(ids, erwartet);
    // Looks the value up by its address, which shows that the map points at the joist's own field
    // and not at a copy.
    EXPECT_EQ(pWerte->GetId(&balken.m_ZusatzTyp), IDV_BALKEN_ZUSATZTYP);
}

TEST_F(BalkenTest, StoredAsItsGoldenRecordWithTheVersionWordAlone)
{
    CRefPointer<CBalken> pBalken(new CBalken);
    pBalken->SetQuerschnitt(0.1, 0.22);
    pBalken->SetWinkel1(kPi / 2, FALSE);
    SetzeGesetzt(pBalken->m_ZusatzTyp, 4);
    const CRefPointer<CBalken> pGelesen = WieGolden<CBalken>(*pBalken, "Balken-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreiteMass(), 0.1);
    EXPECT_DOUBLE_EQ(pGelesen->GetStaerkeMass(), 0.22);
    EXPECT_EQ(pGelesen->m_ZusatzTyp.m_Value, 4) << "the pattern part keeps the additional type";
}

TEST_F(BalkenTest, OlderVersionsHoldTheAdditionalTypeWhichVersionOneCountedFromZero)
{
    // Version 1 gets one added on reading, except for zero: 4 becomes 5 and 2 becomes 3, but 0
    // stays 0. Version 2 is read as written.
    const struct
    {
        WORD wVersion;
        int nGeschrieben;
        int nGelesen;
    } faelle[] = {{1, 4, 5}, {1, 2, 3}, {1, 0, 0}, {2, 4, 4}, {2, 2, 2}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.wVersion);
        // The additional type directly follows the pattern part and is the last thing in these
        // records.
        const Bytes record = AlteFassung<CBalken, CHolzMuster>(fall.wVersion, [&](CArchive& ar)
                                                               { ar << Int(fall.nGeschrieben); });
        const CRefPointer<CBalken> pGelesen = Load<CBalken>(record);
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->m_ZusatzTyp.m_Value, fall.nGelesen);
        JederAbschnittScheitert<CBalken>(record);
    }
    // From version 3 the type travels in the pattern part, so the joist's own part ends with its
    // version word. Storing what was read must give the same bytes again.
    const Bytes v3 = AlteFassung<CBalken, CHolzMuster>(3, [](CArchive&) {});
    EXPECT_EQ(Store(Load<CBalken>(v3)), v3) << "version 3 holds nothing more";
    // A version above the current 3 must be refused for its number, not for running out of data.
    EXPECT_EQ(Ursache<CBalken>(AlteFassung<CBalken, CHolzMuster>(4, [](CArchive&) {})),
              CArchiveException::badSchema);
}

} // namespace
} // namespace balken_test
