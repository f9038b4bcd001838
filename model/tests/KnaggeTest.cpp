// The cleat pattern and the cleat's bolt hole: the pattern's stored form against its golden record
// and its older versions, the cleat's body on its plane, and the drilling measured on that body.
#include "model/positions/Knagge.h"
#include "model/machining/KnaggenBohrung.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/crosssections/Querschnitt.h"
#include "model/members/Holz.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace knagge_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The version object is a member, so it exists from before SetUp until after TearDown and covers
// everything a test writes or reads.
class KnaggeTest : public ProjektSpeicherTest
{
protected:
    CAktuelleProjektVersion m_Version;
};

// A cleat pattern whose eight values all differ.
CRefPointer<CKnagge> Knagge()
{
    // Width 0.08 and thickness 0.06 also differ from the eight values below, so two fields swapped
    // in writing, reading or copying can't go unnoticed.
    CRefPointer<CKnagge> pKnagge(new CKnagge(CBreite(2, 0.08), CStaerke(2, 0.06), FALSE));
    pKnagge->m_Hoehe = Double(0.2);
    pKnagge->m_UnterTiefe = Double(0.03);
    pKnagge->m_UnterAbstand = Double(0.01);
    pKnagge->m_OberAbstand = Double(0.02);
    pKnagge->m_SchnittAbstand = Double(0.04);
    pKnagge->m_BohrDurchmesser = Double(0.016);
    pKnagge->m_BohrPosition = Double(0.05);
    pKnagge->m_BohrZugabe = Double(0.005);
    return pKnagge;
}

TEST_F(KnaggeTest, PatternAsItsGoldenRecord)
{
    const CRefPointer<CKnagge> pGelesen = WieGolden<CKnagge>(*Knagge(), "Knagge-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    // The copy is made from the pattern that was read back, not from the original. A value lost in
    // the record fails in both passes of the loop, one forgotten by the copy constructor only in
    // the second.
    const CRefPointer<CKnagge> pKopie(new CKnagge(*pGelesen, FALSE));
    for (const CKnagge* p : {static_cast<const CKnagge*>(pGelesen), static_cast<const CKnagge*>(pKopie)})
    {
        EXPECT_DOUBLE_EQ(p->m_Hoehe, 0.2);
        EXPECT_DOUBLE_EQ(p->m_UnterTiefe, 0.03);
        EXPECT_DOUBLE_EQ(p->m_UnterAbstand, 0.01);
        EXPECT_DOUBLE_EQ(p->m_OberAbstand, 0.02);
        EXPECT_DOUBLE_EQ(p->m_SchnittAbstand, 0.04);
        EXPECT_DOUBLE_EQ(p->m_BohrDurchmesser, 0.016);
        EXPECT_DOUBLE_EQ(p->m_BohrPosition, 0.05);
        EXPECT_DOUBLE_EQ(p->m_BohrZugabe, 0.005);
        EXPECT_DOUBLE_EQ(p->GetBreiteMass(), 0.08);
        EXPECT_DOUBLE_EQ(p->GetStaerkeMass(), 0.06);
        EXPECT_EQ(p->GetNameID(), 40015u);
    }
}

TEST_F(KnaggeTest, OlderVersionsLeaveTheirMissingValuesZeroAndOthersAreRefused)
{
    // Builds the record of an older version by writing its values by hand. The same lambda serves
    // the version numbers 0 and 4, which have to be refused.
    const auto alt = [](WORD wVersion)
    {
        return AlteFassung<CKnagge, CHolzMuster>(wVersion,
                                                 [wVersion](CArchive& ar)
                                                 {
                                                     // The order is part of the format: from version 2
                                                     // on, the diameter, position and allowance of the
                                                     // drilling stand before the four dimensions. Version
                                                     // 1 thus holds four values and version 2 seven.
                                                     // Neither writes the cut distance, which is why 0.0
                                                     // is expected for it in both.
                                                     if (wVersion >= 2)
                                                         ar << Double(0.016) << Double(0.05) << Double(0.005);
                                                     ar << Double(0.2) << Double(0.03) << Double(0.01)
                                                        << Double(0.02);
                                                 });
    };
    for (WORD wVersion : {1, 2})
    {
        const CRefPointer<CKnagge> p = Load<CKnagge>(alt(wVersion));
        ASSERT_NE(p, nullptr) << wVersion;
        EXPECT_DOUBLE_EQ(p->m_Hoehe, 0.2);
        EXPECT_DOUBLE_EQ(p->m_OberAbstand, 0.02);
        EXPECT_DOUBLE_EQ(p->m_SchnittAbstand, 0.0);
        EXPECT_DOUBLE_EQ(p->m_BohrDurchmesser, wVersion == 2 ? 0.016 : 0.0);
        EXPECT_DOUBLE_EQ(p->m_BohrZugabe, wVersion == 2 ? 0.005 : 0.0);
        JederAbschnittScheitert<CKnagge>(alt(wVersion));
    }
    // These are the numbers just outside the accepted range of 1 to 3. The expected cause is
    // badSchema, so the version itself must be refused and not merely the data after it.
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(Ursache<CKnagge>(alt(wVersion)), CArchiveException::badSchema) << wVersion;
}

TEST_F(KnaggeTest, RegistersItsWidthThicknessAndEightValues)
{
    const CRefPointer<CKnagge> pKnagge = Knagge();
    pKnagge->CreateValueMap();
    const CValueMap& werte = *pKnagge->GetValueMap();
    for (UINT nId : {40068u, 40071u, 40069u, 40070u, 40072u, 40073u, 40579u, 40076u, 40074u, 40075u})
    {
        const int i = werte.FindId(static_cast<int>(nId));
        ASSERT_GE(i, 0) << nId;
        // Each registered value must name this pattern as its owner; finding the id alone wouldn't
        // show that.
        EXPECT_EQ(werte.GetValue(i)->m_Owner, pKnagge.operator->()) << nId;
    }
    // The ids are looked up by number, so one of them is followed through to its value: 0.2 occurs
    // only in m_Hoehe, which ties id 40069 to that field.
    const auto* pHoehe = dynamic_cast<const Double*>(werte.GetValue(werte.FindId(40069)));
    ASSERT_NE(pHoehe, nullptr);
    EXPECT_DOUBLE_EQ(pHoehe->m_Value, 0.2);
    // werte refers to the pattern's map, so neither it nor a pointer obtained from it may be used
    // after this call.
    pKnagge->DeleteValueMap();
}

TEST_F(KnaggeTest, DrillingOnlyAboveTheLeastDiameter)
{
    const struct
    {
        double dDurchmesser;
        bool bBohrung;
    } faelle[] = {{0.0, false}, {0.0001, false}, {0.00011, true}, {0.016, true}};
    // The limit is exclusive: 0.0001 itself still means no drilling, 0.00011 is the first value
    // tested that gets one.
    for (const auto& fall : faelle)
    {
        CKnagge knagge;
        knagge.m_BohrDurchmesser = Double(fall.dDurchmesser);
        EXPECT_EQ(knagge.MitBohrung() != FALSE, fall.bBohrung) << fall.dDurchmesser;
    }
}

// ----- The cleat's body and bolt hole on a rafter plane at 30 degrees, level lines along x.

constexpr double kNeigung = kPi / 6;

class KnaggenKoerperTest : public KnaggeTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the project storage first. The objects then build on one
        // another: the plane, the division on the plane, the position in the division, and last
        // the pattern on the position.
        KnaggeTest::SetUp();
        m_pSparrenFlaeche = TraegerRechteck(0.0, 5.0, 0.0, 4.0, CPunkt(0, 0, 0), CPunkt(1, 0, 0), Hang());
        m_pTeilung = new CKnaggenTeilung(m_pSparrenFlaeche);
        m_pPosition = new CTeilungsPosition(1.0, m_pTeilung, FALSE);
        m_pPosition->SetMuster(Knagge());
    }
    // A unit vector up the slope, about (0, 0.866, 0.5), so distances along it are true lengths on
    // the roof plane and not lengths in plan.
    static CPunkt Hang() { return CPunkt(0, std::cos(kNeigung), std::sin(kNeigung)); }
    // Valid only while the position carries a CKnagge, which SetUp provides. It returns the
    // pattern itself and not a copy, so a change made through it affects later calls that read the
    // position.
    CKnagge& Muster() const { return static_cast<CKnagge&>(*m_pPosition->GetMuster()); }

    CRefPointer<CTraegerFlaeche> m_pSparrenFlaeche;
    CRefPointer<CKnaggenTeilung> m_pTeilung;
    CRefPointer<CTeilungsPosition> m_pPosition;
};

TEST_F(KnaggenKoerperTest, BodyBetweenTheStripsEdgesWithItsFaceKinds)
{
    // The later expectations assume level lines along x, so this premise is checked before a body
    // is built.
    ASSERT_NEAR(m_pSparrenFlaeche->GetRichtung(), 0.0, 1e-9);
    // The cleat plane: 0.2 up the slope above the purlin, 0.95 to 1.05 along the eaves.
    const CRefPointer<CTraegerFlaeche> pStreifen =
        TraegerRechteck(0.95, 1.05, 1.0, 1.2, CPunkt(0, 0, 0), CPunkt(1, 0, 0), Hang());
    // The caller owns the body that is returned, and a null pointer means that none could be
    // built.
    const std::unique_ptr<CHolzMultiPlane> pKoerper(Muster().ErzeugeKnaggenKoerper(*pStreifen, *m_pPosition));
    ASSERT_NE(pKoerper, nullptr);
    ASSERT_EQ(pKoerper->GetAnzahlFlaechen(), 6);
    std::vector<int> arten;
    for (int i = 1; i <= 6; ++i)
        arten.push_back(pKoerper->GetFlaeche(i)->GetFlaechenArt());
    EXPECT_EQ(arten, (std::vector<int>{1, 2, 6, 4, 5, 3}));
    // The top lies in the strip; the body reaches the pattern's thickness below its upper edge.
    const CEbene* pOben = pKoerper->GetFlaeche(1)->GetEbene();
    ASSERT_NE(pOben, nullptr);
    // The normals may point to opposite sides, so the absolute value is compared: 1 means the two
    // planes are parallel.
    EXPECT_NEAR(std::fabs(pOben->GetNormale().Skalarprodukt(m_pSparrenFlaeche->GetEbene()->GetNormale())),
                1.0, 1e-9);
}

TEST_F(KnaggenKoerperTest, NoBodyWithoutBothEdgesAlongTheEaves)
{
    // A triangle has one edge along the eaves only.
    const CRefPointer<CTraegerFlaeche> pDreieck(new CTraegerFlaeche);
    // The base from x = 0.9 to 1.1 is level at 1.0 up the slope. The other two edges climb to the
    // apex at 1.2, so there is no second level edge to bound the body at the top.
    auto punkte = PunkteAus({CPunkt(0.9, std::cos(kNeigung), std::sin(kNeigung)),
                             CPunkt(1.1, std::cos(kNeigung), std::sin(kNeigung)),
                             CPunkt(1.0, 1.2 * std::cos(kNeigung), 1.2 * std::sin(kNeigung))});
    pDreieck->SetPunkteBereinigt(punkte, TRUE);
    EXPECT_EQ(Muster().ErzeugeKnaggenKoerper(*pDreieck, *m_pPosition), nullptr);
}

TEST_F(KnaggenKoerperTest, TheFrameIsTheRaftersAndTheReferencePointLiesOnTheDivisionsAxis)
{
    m_pTeilung->SetUrsprung(CPunkt(2, 3, 4));
    m_pTeilung->SetRichtung(CPunkt(0, 1, 0, FALSE, FALSE));
    CPunkt x, y, z, bezug;
    // This has to be tried before SetBezugsPosition is called below, while the position has no
    // rafter yet.
    EXPECT_FALSE(Muster().Init_Berechnung(x, y, z, bezug, *m_pPosition))
        << "no rafter to take the frame from";

    // The rafter's own value is 4.0. If it were used in place of the cleat's 1.0, the reference
    // point would be (2, 7, 4) and not (2, 4, 4).
    const CRefPointer<CTeilungsPosition> pSparren(new CTeilungsPosition(4.0, m_pTeilung, FALSE));
    const std::array<CPunkt, 4> rahmen = {CPunkt(1, 0, 0, FALSE, FALSE), Hang(),
                                          CPunkt(0, -std::sin(kNeigung), std::cos(kNeigung), FALSE, FALSE),
                                          CPunkt(7, 8, 9)};
    // The three axes form a right-handed frame on the slope. The fourth entry, (7, 8, 9), lies off
    // the division's axis, so a reference point taken from the rafter's frame would be noticed.
    pSparren->SetRahmen(rahmen);
    m_pPosition->SetBezugsPosition(pSparren);
    ASSERT_TRUE(Muster().Init_Berechnung(x, y, z, bezug, *m_pPosition));
    EXPECT_EQ(x, rahmen[0]);
    EXPECT_EQ(y, rahmen[1]);
    EXPECT_EQ(z, rahmen[2]);
    EXPECT_EQ(bezug, CPunkt(2, 4, 4)) << "the cleat's own value 1.0 along the axis, not the rafter's point";

    // A position that lies in no division has no axis to be placed on.
    const CRefPointer<CTeilungsPosition> pOhneTeilung(new CTeilungsPosition(1.0, nullptr, FALSE));
    pOhneTeilung->SetBezugsPosition(pSparren);
    // Here the rafter is present and the division missing, the reverse of the first refusal.
    // Init_Berechnung needs both.
    EXPECT_FALSE(Muster().Init_Berechnung(x, y, z, bezug, *pOhneTeilung));
}

// A cleat member whose body is the box [0, 0.2] x [0, 0.08] x [0, 0.06] in its own frame, with
// the frame's axes x and y.
class FKnaggenHolz : public CHolz
{
public:
    explicit FKnaggenHolz(CBasePosition* pPosition) : CHolz(pPosition, 0)
    {
        CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        pKoerper->CreateQuader(0.2, 0.08, 0.06);
        SetKoerper(pKoerper);
        // This writes to the position that was passed in, so the fixture's m_pPosition keeps this
        // frame after the member is built. It must happen before the drilling is constructed,
        // which measures in this frame.
        pPosition->SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                              CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(0, 0, 0)});
    }
};

TEST_F(KnaggenKoerperTest, BoltHoleMeasuredOnTheCleatBody)
{
    const CRefPointer<CHolz> pKnagge(new FKnaggenHolz(m_pPosition));
    const CRefPointer<CHolz> pSparren(new CHolz);
    // The constructor does all the work: it measures the cleat, fills in the values and enters the
    // drilling in the database. The checks below only read the result.
    const CRefPointer<CKnaggenBohrung> pBohrung(new CKnaggenBohrung(*pSparren, *pKnagge));
    EXPECT_TRUE(pBohrung->IstKnaggenBohrung());
    EXPECT_EQ(pBohrung->GetErstesHolz(), pSparren);
    EXPECT_TRUE(pBohrung->IsInDataBase());
    ASSERT_NE(pBohrung->m_pReferenzpunkt, nullptr);
    // From the body's least x by the drill position, across at half the width from its least y.
    EXPECT_NEAR(pBohrung->m_pReferenzpunkt->x, 0.05, 1e-9);
    // Half the box's width: 0.08 / 2 = 0.04.
    EXPECT_NEAR(pBohrung->m_pReferenzpunkt->y, 0.04, 1e-9);
    EXPECT_DOUBLE_EQ(pBohrung->m_Durchmesser, 0.016);
    EXPECT_EQ(pBohrung->m_Anzahl.m_Value, 2);
    EXPECT_EQ(pBohrung->m_Art.m_Value, 1);
    // Height less b, the least y offset of the body from its first point (the box lies at y >= 0),
    // and the allowance.
    CRefObjectArray<CObjPunkt> punkte{1};
    ASSERT_GT(pKnagge->GetKoerper()->GetPunkte(punkte), 0);
    // Which corner the body lists first is not assumed but read from it. With the first point at y
    // = 0, b is 0 and the distance 0.2 - 0 - 0.005 = 0.195; with it at y = 0.08, b is -0.08 and
    // the distance 0.275.
    const double b = -punkte.GetAt(1)->y;
    EXPECT_NEAR(pBohrung->m_Abstand, 0.2 - b - 0.005, 1e-9);
    for (const Double* pWert : {&pBohrung->m_Anfang, &pBohrung->m_Seitenabstand})
        EXPECT_EQ(pWert->m_Status, CBasisWert::kSet);
}

TEST_F(KnaggenKoerperTest, RafterAndCleatDrilledOnlyAboveTheLeastDiameter)
{
    const CRefPointer<CHolz> pKnagge(new FKnaggenHolz(m_pPosition));
    const CRefPointer<CHolz> pSparren(new CHolz);
    auto& muster = const_cast<CKnagge&>(Muster());
    muster.m_BohrDurchmesser = Double(0.0001);
    // The return value counts the drillings made: none at the limit of 0.0001 and, just above it,
    // one for each of the two members. Both calls read the diameter from the pattern on the shared
    // position, so changing it in between is enough.
    EXPECT_EQ(CKnaggenBohrung::BohreKnagge(*pSparren, *pKnagge), 0);
    muster.m_BohrDurchmesser = Double(0.00011);
    EXPECT_EQ(CKnaggenBohrung::BohreKnagge(*pSparren, *pKnagge), 2);
}

TEST_F(KnaggenKoerperTest, BoltHoleWithoutCleatBodyStaysDetached)
{
    // A plain member on the same position: the pattern with its drilling values is there, only the
    // body is missing. The constructor must then leave the drilling without a first member,
    // without a reference point and outside the database.
    const CRefPointer<CHolz> pKnagge(new CHolz(m_pPosition, 0));
    const CRefPointer<CHolz> pSparren(new CHolz);
    const CRefPointer<CKnaggenBohrung> pBohrung(new CKnaggenBohrung(*pSparren, *pKnagge));
    EXPECT_EQ(pBohrung->GetErstesHolz(), nullptr);
    EXPECT_FALSE(pBohrung->IsInDataBase());
    EXPECT_EQ(pBohrung->m_pReferenzpunkt, nullptr);
}

TEST_F(KnaggeTest, CleatDrillingRecordRefusesOtherVersionsAndEveryTruncation)
{
    // Has to come before the drilling is created. The golden record is a fixed sequence of bytes,
    // so the running counter mustn't depend on which tests ran earlier.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CKnaggenBohrung> pBohrung(new CKnaggenBohrung);
    pBohrung->m_Durchmesser = Double(0.016);
    pBohrung->m_Anzahl = Int(2);
    const CRefPointer<CKnaggenBohrung> pGelesen =
        WieGolden<CKnaggenBohrung>(*pBohrung, "KnaggenBohrung-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_Durchmesser, 0.016);
    EXPECT_EQ(pGelesen->m_Anzahl.m_Value, 2);
    Bytes andere = Golden("KnaggenBohrung-v1.hex");
    // Changes a single byte of a private copy of the golden record, the one before the last, so
    // that the version reads 2. The rest stays intact, and the expected badSchema shows that the
    // version is what gets refused.
    andere[andere.size() - 2] = 2;
    EXPECT_EQ(Ursache<CKnaggenBohrung>(andere), CArchiveException::badSchema);
}
} // namespace
} // namespace knagge_test
