// The post pattern: its frame at a division position, the offset out of a wall's plane, its copy,
// the values it registers, its material check under strut trestles, the shoring's share of its
// changes, the fixed points a loaded project takes from the division points, and its stored form
// against a golden record with every truncation.
#include "model/positions/Pfosten.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerKennung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/crosssections/QuerschnittFormen.h"
#include "model/groundplan/Wand.h"
#include "model/trusses/StrebenBock.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace pfosten_test
{
namespace
{
using namespace golden_satz;

// The centre of the face's area.
CPunkt Mitte(const CTraegerFlaeche& flaeche)
{
    // The check on GetSchwerpunkt is not fatal: a face without a centroid marks the test as
    // failed, yet s is still returned and the caller goes on comparing.
    CPunkt s;
    EXPECT_TRUE(flaeche.GetSchwerpunkt(s));
    return s;
}

// Points and directions are compared by distance with a fixed 1e-9. Exact equality would not do
// for the frame, where the cosine of kPi / 2 comes out near 6e-17 instead of 0.
bool Gleich(const CPunkt& a, const CPunkt& b)
{
    return a.Abstand(b) < 1e-9;
}

// Holds one division, one post pattern and one level plane that are not connected at first.
// PostenBei ties them together, so a test that skips it, such as the one without a frame, works
// with a division that was given no plane, origin or direction.
class PfostenTest : public ProjektSpeicherTest
{
protected:
    // A division along x from the origin on a level plane of direction 0, its position at v with
    // a post pattern of its own.
    CTeilungsPosition* PostenBei(double v, CTraegerFlaeche* pFlaeche)
    {
        // The plane is given twice, here to the division and below to the position.
        m_pTeilung->m_pFlaeche = pFlaeche;
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        // m_pPosition keeps the position alive, so the returned raw pointer is good until the next
        // call of PostenBei replaces it or the fixture ends.
        m_pPosition = new FArtPosition(IDS_KIND_STUD, m_pPfosten, m_pTeilung, pFlaeche);
        m_pPosition->SetPosition(v);
        return m_pPosition;
    }

    // Declared before the objects below, so it is constructed ahead of them and destroyed after
    // them.
    CAktuelleProjektVersion m_Version;
    CRefPointer<FTeilung> m_pTeilung{new FTeilung};
    CRefPointer<CPfosten> m_pPfosten{new CPfosten(FALSE)};
    CRefPointer<CTraegerFlaeche> m_pEbene{TraegerRechteck(0.0, 5.0, 0.0, 3.0)};
    CRefPointer<CTeilungsPosition> m_pPosition;
};

TEST_F(PfostenTest, OnALevelPlaneOfDirectionZeroItRunsAlongYAndStandsOnTheDivisionsAxis)
{
    // The axes expected below hold only for direction 0 and pitch 0, so both are asserted before
    // anything is computed.
    ASSERT_NEAR(m_pEbene->GetRichtung(), 0.0, 1e-12);
    ASSERT_NEAR(m_pEbene->GetNeigung(), 0.0, 1e-12);
    // The pattern's own angle is a quarter turn. Added to the plane's direction 0 it gives x =
    // (cos 90°, sin 90°, 0) = (0, 1, 0). With z as the plane's normal (0, 0, 1), y = z × x = (-1,
    // 0, 0). The reference point is the origin plus 1.5 along the division's direction, (1.5, 0,
    // 0).
    EXPECT_DOUBLE_EQ(m_pPfosten->GetWinkel1Wert().m_Value, kPi / 2);
    CTeilungsPosition* pPosition = PostenBei(1.5, m_pEbene);
    CPunkt x, y, z, bezug;
    ASSERT_TRUE(m_pPfosten->Init_Berechnung(x, y, z, bezug, *pPosition));
    EXPECT_TRUE(Gleich(x, CPunkt(0, 1, 0))) << x.x << " " << x.y << " " << x.z;
    EXPECT_TRUE(Gleich(y, CPunkt(-1, 0, 0))) << y.x << " " << y.y << " " << y.z;
    EXPECT_TRUE(Gleich(z, CPunkt(0, 0, 1))) << z.x << " " << z.y << " " << z.z;
    EXPECT_TRUE(Gleich(bezug, CPunkt(1.5, 0, 0)));
}

TEST_F(PfostenTest, WithoutDivisionPositionPlaneOrDivisionThereIsNoFrame)
{
    // A value no frame here would produce. The same four points go through all three refused calls
    // and are compared once at the end, so a call that returned FALSE after writing an output
    // would be caught.
    const CPunkt unberuehrt(7, 7, 7);
    CPunkt x = unberuehrt, y = unberuehrt, z = unberuehrt, bezug = unberuehrt;
    // This position has a plane but is not a CTeilungsPosition, so the refusal comes from its type
    // and not from a missing plane.
    const CRefPointer<FPosition<CBasePosition>> pKeineTeilung(
        new FPosition<CBasePosition>(IDS_KIND_STUD, m_pEbene));
    EXPECT_FALSE(m_pPfosten->Init_Berechnung(x, y, z, bezug, *pKeineTeilung)) << "no division position";
    const CRefPointer<CTeilungsPosition> pOhneEbene(new FArtPosition(IDS_KIND_STUD, m_pPfosten, m_pTeilung));
    EXPECT_FALSE(m_pPfosten->Init_Berechnung(x, y, z, bezug, *pOhneEbene)) << "no carrier plane";
    const CRefPointer<CTeilungsPosition> pOhneTeilung(
        new FArtPosition(IDS_KIND_STUD, m_pPfosten, nullptr, m_pEbene));
    EXPECT_FALSE(m_pPfosten->Init_Berechnung(x, y, z, bezug, *pOhneTeilung)) << "no division";
    for (const CPunkt* p : {&x, &y, &z, &bezug})
        EXPECT_TRUE(Gleich(*p, unberuehrt));
}

// The offset moves the contour off a wall's plane along its normal, and only beyond the tolerance.
TEST_F(PfostenTest, AnOffsetBeyondTheToleranceMovesTheContourAlongAWallPlanesNormal)
{
    const CRefPointer<CWand> pWand(new CWand);
    // A vertical rectangle, 5 along x and 2.5 along z.
    const CRefPointer<CTraegerFlaeche> pWandEbene =
        TraegerRechteck(0.0, 5.0, 0.0, 2.5, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
    // This identity is what ties the plane to the wall. m_pEbene gets none, which is why the last
    // case expects no movement with the same offset as the first.
    pWandEbene->SetKennung(new CTraegerKennung(nullptr, pWand));
    // Normalised on a copy, so that dWeg is a true length: 0.02 times the normal is a shift of
    // exactly 0.02.
    CPunkt normale = pWandEbene->GetEbene()->GetNormale();
    normale.Normiere();
    struct Fall
    {
        const char* pszWas;
        CTraegerFlaeche* pEbene;
        double dVersatz;
        double dWeg;
    };
    // The shift has the opposite sign of the offset: -0.02 gives +0.02 along the normal, 0.05
    // gives -0.05. An offset of exactly GeoEps() must still count as none, so the comparison in
    // the pattern has to be strict.
    const Fall faelle[] = {
        {"-0.02 on a wall moves 0.02 along its normal", pWandEbene, -0.02, 0.02},
        {"0.05 on a wall moves against it", pWandEbene, 0.05, -0.05},
        {"the tolerance moves nothing", pWandEbene, GeoEps(), 0.0},
        {"a plane of no wall is never moved", m_pEbene, -0.02, 0.0},
    };
    for (const Fall& fall : faelle)
    {
        m_pPfosten->m_Versatz.m_Value = fall.dVersatz;
        CTraegerArray kontur;
        // Two faces, so that moving just the first one of the contour would fail.
        kontur.Add(TraegerRechteck(1.0, 1.1, 0.0, 2.5, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1)));
        kontur.Add(TraegerRechteck(2.0, 2.1, 0.0, 2.5, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1)));
        std::vector<CPunkt> vorher;
        // The contour counts its faces from 1, the vector from 0, hence the i - 1 when the two are
        // matched below.
        for (int i = 1; i <= kontur.GetSize(); ++i)
            vorher.push_back(Mitte(*kontur.GetAt(i)));
        // The pattern is the same in each pass and only its offset value changes; the position is
        // made anew for the plane of the case.
        m_pPfosten->ModifyKontur(kontur, *PostenBei(1.0, fall.pEbene));
        for (int i = 1; i <= kontur.GetSize(); ++i)
        {
            const CPunkt weg = Mitte(*kontur.GetAt(i)) - vorher[static_cast<size_t>(i - 1)];
            EXPECT_TRUE(Gleich(weg, fall.dWeg * normale)) << fall.pszWas << ", face " << i;
        }
    }
}

TEST_F(PfostenTest, ACopyTakesTheValuesOfItsSourceAndFromNoSourceItIsLeftUnset)
{
    m_pPfosten->SetQuerschnitt(0.08, 0.14);
    SetzeGesetzt(m_pPfosten->m_Versatz, 0.03);
    const CRefPointer<CTeilungsPunkt> pPunkt(new CTeilungsPunkt);
    // The setter takes a point, but the getter answers with a number: 1 when a point is set, 0
    // when there is none.
    m_pPfosten->SetFestpunkt(pPunkt);
    m_pPfosten->SetFestpunktArt(2);
    // The second argument asks for the copy to be put in the store. It is honoured here, but not
    // below, where there is no source to copy from.
    const CRefPointer<CPfosten> pKopie(new CPfosten(m_pPfosten, TRUE));
    EXPECT_DOUBLE_EQ(pKopie->m_Versatz.m_Value, 0.03);
    EXPECT_EQ(pKopie->m_Versatz.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pKopie->GetFestpunkt(), 1);
    EXPECT_EQ(pKopie->GetFestpunktArt(), 2);
    EXPECT_DOUBLE_EQ(pKopie->GetBreiteMass(), 0.08);
    EXPECT_TRUE(pKopie->IsInDataBase());

    const CRefPointer<CPfosten> pOhneQuelle(new CPfosten(nullptr, TRUE));
    EXPECT_FALSE(pOhneQuelle->IsInDataBase()) << "not in the store, whatever it was asked";
    EXPECT_EQ(pOhneQuelle->m_Versatz.m_Status, CBasisWert::kUnset);
    EXPECT_DOUBLE_EQ(pOhneQuelle->m_Versatz.m_Value, 0.0);
}

TEST_F(PfostenTest, ItRegistersTheCrossSectionSizesOffsetAndFixedPointWithItselfAsOwner)
{
    m_pPfosten->CreateValueMap();
    const CValueMap* pWerte = m_pPfosten->GetValueMap();
    ASSERT_NE(pWerte, nullptr);
    std::vector<int> ids;
    for (int i = 0; i < pWerte->GetCount(); ++i)
    {
        ids.push_back(pWerte->GetIdAt(i));
        // Converted to the base pointer first, so that addresses of the same base are compared.
        const CDialogTarget* pEigner = m_pPfosten;
        EXPECT_EQ(pWerte->GetValue(i)->m_Owner, pEigner);
    }
    // The vectors are compared element by element, so the order of registration counts as well as
    // the set of ids. A value added to the pattern has to be entered here at its place.
    const std::vector<int> erwartet = {
        IDS_HOLZINFO_KERVEN, IDS_PFOSTEN_QUERSCHNITT, IDS_PFOSTEN_STAERKE,      IDS_PFOSTEN_BREITE,
        IDS_PFOSTEN_VERSATZ, IDS_PFOSTEN_FESTPUNKT,   IDS_PFOSTEN_FESTPUNKT_ART};
    EXPECT_EQ(ids, erwartet);
    EXPECT_EQ(m_pPfosten->GetTyp(), 5);
    EXPECT_EQ(m_pPfosten->GetBenutzerBezeichnungId(), IDS_KIND_STUD);
}

// A strut trestle standing on its post pattern.
class FBock : public CStrebenBock
{
public:
    const CHolzMuster* GetPfostenMuster() const override { return m_pMuster; }
    // Not owned. The test's last pattern belongs to the fixture, which outlives the trestle;
    // pAnderes is released before the trestle, but by then this no longer points to it.
    const CHolzMuster* m_pMuster = nullptr;
};

TEST_F(PfostenTest, AProfileIsNoMaterialWhileAStrutTrestleStandsOnThePattern)
{
    EXPECT_TRUE(m_pPfosten->WerkstoffPruefen()) << "a rectangle";
    // The profile stays set for the rest of the test, so from here on only the trestle and its
    // pattern decide the answer.
    m_pPfosten->SetDimension(CRefPointer<Dimension>(new Dimension_TT));
    EXPECT_TRUE(m_pPfosten->WerkstoffPruefen()) << "a profile no trestle uses";
    const CRefPointer<FBock> pBock(new FBock);
    // WerkstoffPruefen is handed no trestle, so this one goes into the store before the check is
    // asked again.
    pBock->AddToDataBase(FALSE);
    const CRefPointer<CPfosten> pAnderes(new CPfosten(FALSE));
    pBock->m_pMuster = pAnderes;
    EXPECT_TRUE(m_pPfosten->WerkstoffPruefen()) << "a trestle on another pattern";
    pBock->m_pMuster = m_pPfosten;
    EXPECT_FALSE(m_pPfosten->WerkstoffPruefen());
}

// Not stored, the fixed points come back from the division points of a loaded project.
TEST_F(PfostenTest, AfterLoadingAPositionsOwnPostTakesItsFixedPointFromTheDivisionPoint)
{
    CTeilungsPosition* pPosition = PostenBei(1.0, m_pEbene);
    struct Fall
    {
        int nPunktTyp; // -1: no point
        int nFestpunkt;
        int nArt;
    };
    for (const Fall& fall :
         {Fall{CTeilungsPunkt::kRestAmAnfang, 1, 0}, Fall{CTeilungsPunkt::kAbErstemFeld, 1, 1},
          Fall{CTeilungsPunkt::kRestBeidseits, 1, 2}, Fall{-1, 0, 1}})
    {
        m_pPfosten->SetFestpunkt(nullptr);
        SetzeGesetzt(m_pPfosten->m_Versatz, 0.0);
        // 7 is no expected result, so a kind left unwritten shows up. That covers the row without
        // a point too, where the kind must become 1.
        m_pPfosten->SetFestpunktArt(7);
        if (fall.nPunktTyp >= 0)
        {
            // The constructor's argument is the only link made here between the point and the
            // position.
            CRefPointer<CTeilungsPunkt> pPunkt(new CTeilungsPunkt(pPosition));
            pPunkt->SetTyp(fall.nPunktTyp);
        }
        else
            pPosition->LoescheTeilungsPunkt();
        CPfosten::TeileFestpunkteZu(*pPosition);
        EXPECT_EQ(m_pPfosten->GetFestpunkt(), fall.nFestpunkt) << fall.nPunktTyp;
        EXPECT_EQ(m_pPfosten->GetFestpunktArt(), fall.nArt) << fall.nPunktTyp;
    }
    // The division's own pattern, which its positions share, keeps its values.
    m_pTeilung->SetMuster(m_pPfosten);
    CRefPointer<CTeilungsPunkt> pPunkt(new CTeilungsPunkt(pPosition));
    m_pPfosten->SetFestpunkt(nullptr);
    CPfosten::TeileFestpunkteZu(*pPosition);
    EXPECT_EQ(m_pPfosten->GetFestpunkt(), 0);
}

TEST_F(PfostenTest, StoredAsItsGoldenRecord)
{
    m_pPfosten->SetQuerschnitt(0.06, 0.12);
    SetzeGesetzt(m_pPfosten->m_Versatz, -0.02);
    // Hands back the post that was read, so the checks below look at the loaded values and not at
    // those just set.
    const CRefPointer<CPfosten> pGelesen = WieGolden<CPfosten>(*m_pPfosten, "Pfosten-v5.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_Versatz.m_Value, -0.02);
    EXPECT_EQ(pGelesen->m_Versatz.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreiteMass(), 0.06);
    EXPECT_DOUBLE_EQ(pGelesen->GetWinkel1Wert().m_Value, kPi / 2);
    // Without a point the post reads back as 0 and kind 1, the same pair as in the row without a
    // point above; TeileFestpunkteZu has to supply the rest after loading.
    EXPECT_EQ(pGelesen->GetFestpunkt(), 0) << "not stored";
    EXPECT_EQ(pGelesen->GetFestpunktArt(), 1);
}

} // namespace
} // namespace pfosten_test
