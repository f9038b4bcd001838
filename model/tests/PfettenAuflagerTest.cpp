/*
 * Tests the supports that purlins and joists get where they bear on a timber-frame wall: how a
 * bearing is found, how studs and nogs are laid under it, and how supports are stored, edited and
 * deleted. The fixture prepares one wall with its plane and stud division, and its helpers put
 * members and supports on it at known places. Some tests start from a member, whose crossing with
 * the wall yields the zone from m_Anfang to m_Ende; others write that zone by hand and call
 * ErzeugePfosten directly. Lengths along the wall count from m_a in the direction m_d.
 */
#include "model/computation/PfettenAuflager.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/HRBTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/sets/WandSetDienste.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Schwelle.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzbauWandTest.h"
#include "model/tests/PfettenAuflagerTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// Cross-section of the test purlins. With the purlin square to the wall the width lies along the
// wall, and half the height puts the purlin's underside at 2.0 - 0.2 / 2 = 1.9.
constexpr double kBreite = 0.12;
constexpr double kHoehe = 0.2;

::testing::AssertionResult GleicheWerte(const std::vector<double>& ist, const std::vector<double>& soll)
{
    // The sizes are compared first, so that the index below cannot run past the end of soll.
    if (ist.size() != soll.size())
        return ::testing::AssertionFailure() << ist.size() << " values, " << soll.size() << " expected";
    // Values are compared place by place, so a right set of values in another order fails too. The
    // tolerance is absolute.
    for (std::size_t i = 0; i < ist.size(); ++i)
        if (std::fabs(ist[i] - soll[i]) > 1e-12)
            return ::testing::AssertionFailure()
                   << "value " << i << ": " << ist[i] << ", expected " << soll[i];
    return ::testing::AssertionSuccess();
}

// Extends the wall fixture by a wall plane of known height and by helpers that work in the wall's
// own coordinates. The derived tests expect the values set in SetUp to stay unchanged while they
// run.
class PfettenAuflagerTest : public HolzbauWandTest
{
protected:
    void SetUp() override
    {
        // The base has to run first: the storey, body and wall used below are the members it
        // provides.
        HolzbauWandTest::SetUp();
        m_pProjekt->UebernehmeGeschoss(m_pGeschoss);
        m_pKoerper->AddToDataBase(TRUE);
        m_a = m_pWand->GetBezugsA();
        m_d = m_pWand->GetBezugsB() - m_a;
        // The length has to be read before Normiere; afterwards m_d has length 1 and no longer
        // tells how long the wall is.
        m_dLaenge = m_d.Betrag();
        m_d.Normiere();
        // The wall's plane on its load-bearing face, up to 2.5.
        ASSERT_TRUE(m_pKoerper->ZuordnenFlaeche(
            m_pWand, *TraegerRechteck(0, m_dLaenge, 0, 2.5, CPunkt(m_a.x, m_a.y, 0), m_d, CPunkt(0, 0, 1)),
            FALSE));
        ASSERT_GT(m_pKoerper->GetAnzahlFlaechen(), 0);
        // Faces are numbered from 1, so the count is also the number of the last face, here the
        // one just assigned.
        CTraegerFlaeche* pFlaeche = m_pKoerper->GetFlaeche(m_pKoerper->GetAnzahlFlaechen());
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtWand);
        TeileWand(pFlaeche);
    }

    // A support on the wall whose zone runs from 1 to 3 along it at height 2.
    CRefPointer<CPfettenAuflager> BreiterAuflager(int nPfosten, double dPfostenBreite, int nLage)
    {
        // No member is passed, so the zone written below is the support's geometry. The tests
        // using this helper therefore call ErzeugePfosten and not Berechnen.
        CRefPointer<CPfettenAuflager> pAuflager = AuflagerAn(m_pWand);
        // The zone is 2.0 wide with its middle at 2.0 along the wall. A stud of width 0.1 flush
        // with an end thus stands 1.0 - 0.05 = 0.95 from the middle.
        pAuflager->m_Anfang = m_a + 1.0 * m_d + CPunkt(0, 0, 2.0);
        pAuflager->m_Ende = m_a + 3.0 * m_d + CPunkt(0, 0, 2.0);
        pAuflager->m_PfostenAnzahl = Int(nPfosten);
        pAuflager->m_PfostenBreite = Double(dPfostenBreite);
        pAuflager->m_PfostenLage = Int(nLage);
        return pAuflager;
    }
    // The division coordinates of the support's studs, less the middle of its zone.
    std::vector<double> PfostenUmMitte(const CPfettenAuflager& auflager) const
    {
        // The studs keep the order in which SammlePfosten lists them, and the tests compare that
        // order along with the positions.
        std::vector<CTeilungsPosition*> pfosten;
        auflager.SammlePfosten(pfosten);
        // Both terms are coordinates of the same division, so its origin cancels out and the
        // expected values can be written as plain offsets.
        const double c = m_pTeilung->GetAchsposition(auflager.GetMitte());
        std::vector<double> werte;
        for (const CTeilungsPosition* pPfosten : pfosten)
            werte.push_back(pPfosten->GetPosition() - c);
        return werte;
    }

    // A purlin of 12/20 at height 2 with its middle the distance off the wall's middle (and moved
    // along the wall), its axis turned by the angle in plan from square to the wall.
    CRefPointer<CHolz> Pfette(double dWinkel, double dLaenge = 2.0, double dAbstand = 0.0,
                              int nArt = IDS_KIND_PURLIN, double dEntlang = 0.0)
    {
        // The wall's direction turned by a quarter in plan. A positive dAbstand moves the purlin
        // to this side, a negative one to the other.
        const CPunkt normale(-m_d.y, m_d.x, 0);
        // Angle 0 gives the normal, a purlin square to the wall; 90° gives m_d, a purlin running
        // along it. As the two directions are perpendicular unit vectors, the axis keeps length 1
        // at angles in between.
        const CPunkt x = std::cos(dWinkel) * normale + std::sin(dWinkel) * m_d;
        const CPunkt z(0, 0, 1);
        // Completes a right-handed set of axes. At angle 0 this is -m_d, which is why kBreite then
        // measures along the wall.
        const CPunkt y = z.Kreuzprodukt(x);
        const CPunkt mitte =
            m_a + (0.5 * m_dLaenge + dEntlang) * m_d + dAbstand * normale + CPunkt(0, 0, 2.0);
        CRefObjectArray<CObjPunkt> anfang;
        CRefObjectArray<CObjPunkt> ende;
        // One lower corner of the start section: half of each dimension back from the middle, so
        // that mitte is the centre of the finished body.
        const CPunkt ecke = mitte - 0.5 * dLaenge * x - 0.5 * kBreite * y - 0.5 * kHoehe * z;
        // The corners run once round the section. Each end corner is the start corner of the same
        // place moved along the axis by the length, so the two polygons match corner for corner.
        for (const CPunkt& p : {ecke, ecke + kBreite * y, ecke + kBreite * y + kHoehe * z, ecke + kHoehe * z})
        {
            anfang.Add(new CObjPunkt(p));
            ende.Add(new CObjPunkt(p + dLaenge * x));
        }
        CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        EXPECT_TRUE(pKoerper->CreateAusPolygonen(anfang, ende));
        CRefPointer<CHolz> pHolz(new CHolz(nArt));
        pHolz->SetRichtungen(x, y, z);
        pHolz->SetKoerper(pKoerper);
        return pHolz;
    }

    // The coordinate along the wall.
    double Entlang(const CPunkt& p) const { return (p - m_a).Skalarprodukt(m_d); }

    // Start of the wall's reference line, the zero point of Entlang.
    CPunkt m_a;
    // Must have unit length: BreiterAuflager multiplies it by distances, and Entlang gets a
    // distance by projecting on it.
    CPunkt m_d;
    double m_dLaenge = 0.0;
};

// Follows one purlin from the angle check through the zone and the cut body to the face missing
// from the wall, then repeats the last two steps with a zone of no length.
TEST_F(PfettenAuflagerTest, APurlinNearlySquareToTheWallRestsOnItAndGivesItsZone)
{
    // The limit for a bearing lies between 0.5° and 1.0° off square, and turning to either side by
    // 0.5° is accepted alike.
    const struct
    {
        double dGrad;
        bool bKnoten;
    } faelle[] = {{0.0, true}, {0.5, true}, {-0.5, true}, {1.0, false}, {90.0, false}};
    for (const auto& fall : faelle)
    {
        const CRefPointer<CHolz> pPfette = Pfette(fall.dGrad * kPi / 180);
        // A new body for each angle, so that IsLeer tells what this call left in it and not what
        // an earlier angle produced.
        CHolzMultiPlane koerper;
        EXPECT_EQ(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *pPfette, *m_pWand) != FALSE,
                  fall.bKnoten)
            << fall.dGrad << "°";
        EXPECT_EQ(koerper.IsLeer() == FALSE, fall.bKnoten) << fall.dGrad << "°";
    }
    const CRefPointer<CHolz> pPfette = Pfette(0.0);
    const CRefPointer<CPfettenAuflager> pVorlage(new CPfettenAuflager);
    pVorlage->m_Ueberstand = Double(0.05);
    const CRefPointer<CPfettenWandKnoten> pKnoten(new CPfettenWandKnoten(pPfette, m_pWand, nullptr));
    // The template brings the values, such as the overhang of 0.05, and the node brings member and
    // wall. BerechneGeometrie then has to derive the zone: 0.12 / 2 + 0.05 = 0.11 to either side
    // of the wall's middle.
    const CRefPointer<CPfettenAuflager> pAuflager(new CPfettenAuflager(*pVorlage, *pKnoten, FALSE));
    ASSERT_TRUE(pAuflager->BerechneGeometrie());
    EXPECT_NEAR(Entlang(pAuflager->m_Anfang), 0.5 * m_dLaenge - kBreite / 2 - 0.05, 1e-9);
    EXPECT_NEAR(Entlang(pAuflager->m_Ende), 0.5 * m_dLaenge + kBreite / 2 + 0.05, 1e-9);
    EXPECT_NEAR(pAuflager->m_Anfang.z, 2.0 - kHoehe / 2, 1e-9) << "the zone's underside";

    // The cut body stands on the zone up to 1.0 above the wall's plane, which ends at 2.5.
    CHolzMultiPlane schnitt;
    ASSERT_TRUE(pAuflager->ErzeugeSchnittKoerper(schnitt));
    CRefObjectArray<CObjPunkt> ecken;
    schnitt.GetPunkte(ecken);
    ASSERT_EQ(ecken.GetSize(), 8);
    // Taking the extremes over the corners keeps the check independent of the order in which
    // GetPunkte lists them.
    double dVon = 1e9, dBis = -1e9, dUnten = 1e9, dOben = -1e9;
    for (int i = ecken.m_nBase; i <= ecken.GetUpperBound(); ++i)
    {
        dVon = std::min(dVon, Entlang(*ecken.GetAt(i)));
        dBis = std::max(dBis, Entlang(*ecken.GetAt(i)));
        dUnten = std::min(dUnten, ecken.GetAt(i)->z);
        dOben = std::max(dOben, ecken.GetAt(i)->z);
    }
    EXPECT_NEAR(dVon, Entlang(pAuflager->m_Anfang), 1e-9);
    EXPECT_NEAR(dBis, Entlang(pAuflager->m_Ende), 1e-9);
    EXPECT_NEAR(dUnten, pAuflager->m_Anfang.z, 1e-9);
    EXPECT_NEAR(dOben, 3.5, 1e-9);

    // What the wall set takes out of the wall: the body's face on the wall's plane.
    CRefPointer<CTraegerFlaeche> pFehl;
    ASSERT_TRUE(CWandSetDienste().GetAuflagerFehlFlaeche(*pAuflager, pFehl));
    ASSERT_NE(pFehl, nullptr);
    CEbene wandEbene;
    m_pFlaeche->GetEbene(wandEbene);
    // The foot of the perpendicular from the zone's start on the wall's plane, since the zone
    // itself need not lie in that plane: the signed distance times the normal is taken off.
    const CPunkt unten =
        pAuflager->m_Anfang - wandEbene.Abstand(pAuflager->m_Anfang) * wandEbene.GetNormale();
    const CPunkt entlang = (Entlang(pAuflager->m_Ende) - Entlang(pAuflager->m_Anfang)) * m_d;
    EXPECT_TRUE(HatEcken(
        *pFehl,
        {unten, unten + entlang, CPunkt(unten.x, unten.y, 3.5) + entlang, CPunkt(unten.x, unten.y, 3.5)},
        1e-9));

    // Start and end coincide, so there is nothing to cut. Both calls must fail and also clear
    // their output, which still holds the body and the face of the successful calls above.
    pAuflager->m_Ende = pAuflager->m_Anfang;
    EXPECT_FALSE(pAuflager->ErzeugeSchnittKoerper(schnitt)) << "no zone";
    EXPECT_TRUE(schnitt.IsLeer());
    EXPECT_FALSE(CWandSetDienste().GetAuflagerFehlFlaeche(*pAuflager, pFehl));
    EXPECT_EQ(pFehl, nullptr);
}

// Three members are stored, yet each mode must yield exactly one node: one member drops out for
// its place, and the kind separates the other two.
TEST_F(PfettenAuflagerTest, TheNodesOfEachModeAreItsMembersCrossingATimberFrameWall)
{
    const CRefPointer<CHolz> pPfette = Pfette(0.0);
    // Of the purlin kind, but only 0.3 long and 0.5 off the wall's line: it spans 0.35 to 0.65
    // from that line and does not reach the wall. It would show up as a second node if the kind
    // alone decided.
    const CRefPointer<CHolz> pDaneben = Pfette(0.0, 0.3, 0.5);
    // Lies exactly where pPfette lies, so only its kind can keep it out of the purlin mode, and
    // the purlin out of this one.
    const CRefPointer<CHolz> pBalken = Pfette(0.0, 2.0, 0.0, IDS_KIND_JOIST);
    for (CHolz* pHolz :
         {static_cast<CHolz*>(pPfette), static_cast<CHolz*>(pDaneben), static_cast<CHolz*>(pBalken)})
        pHolz->AddToDataBase(FALSE);
    for (const auto& [nModus, pErwartet] :
         {std::pair{CPfettenAuflager::kPfette, static_cast<CHolz*>(pPfette)},
          std::pair{CPfettenAuflager::kBalken, static_cast<CHolz*>(pBalken)}})
    {
        CArrPfettenWandKnoten knoten;
        CPfettenAuflager::SucheWandKnoten(knoten, nModus);
        ASSERT_EQ(knoten.GetSize(), 1) << "mode " << nModus;
        EXPECT_EQ(knoten.GetAt(knoten.m_nBase)->GetHolz(), pErwartet);
        EXPECT_EQ(knoten.GetAt(knoten.m_nBase)->GetWand(), m_pWand);
        EXPECT_FALSE(knoten.GetAt(knoten.m_nBase)->GetKoerper()->IsLeer());
    }
}

// Covers the life of a support that hangs on a member: the division's pass computes it while the
// member is stored and deletes it, with its studs and nog, once the member is gone.
TEST_F(PfettenAuflagerTest, TheWallsDivisionRecomputesItsSupportsWhichGoWithTheirMember)
{
    CRefPointer<CHolz> pPfette = Pfette(0.0);
    pPfette->AddToDataBase(FALSE);
    const CRefPointer<CPfettenAuflager> pAuflager = AuflagerAn(m_pWand, pPfette);
    // The test does not call Berechnen on the support; the pass over the wall's openings has to
    // reach it.
    m_pTeilung->BearbeiteWandOeffnungen();
    ASSERT_TRUE(pAuflager->IsInDataBase());
    EXPECT_NEAR(Entlang(pAuflager->GetMitte()), 0.5 * m_dLaenge, 1e-9) << "the zone under the purlin";
    Feld_Ptr<CBasePosition> positionen;
    EXPECT_EQ(pAuflager->SammlePositionen(positionen), 4) << "two edge studs, one support stud, one nog";
    // The two edge studs come first, so the third entry is the support stud and the last one the
    // nog. CPtr is used because these positions are expected to disappear; the checks at the end
    // accept a null pointer as well as an object outside the database.
    const CPtr<CBasePosition> pStud(positionen.GetAt(positionen.m_nBase + 2));
    const CPtr<CBasePosition> pNog(positionen.GetAt(positionen.GetUpperBound()));
    // The mark is cleared first, so that finding it set afterwards proves the work of
    // MarkiereWaende.
    m_pWand->SetBerechnen(FALSE);
    CPfettenAuflager::MarkiereWaende(*pPfette);
    EXPECT_TRUE(m_pWand->IsBerechnen()) << "a changed purlin marks the wall of its support";

    pPfette->RemoveFromDataBase();
    // Gives up the test's own reference too, so the purlin is not kept alive from here when the
    // division runs again.
    pPfette = nullptr;
    m_pTeilung->BearbeiteWandOeffnungen();
    EXPECT_FALSE(pAuflager->IsInDataBase()) << "its member is gone";
    EXPECT_FALSE(pStud && pStud->IsInDataBase()) << "its studs went with it";
    EXPECT_FALSE(pNog && pNog->IsInDataBase()) << "and its nog";
}

// Checks position, length and section of the nogs for several types, then what happens to existing
// nogs when the support is computed again with other values.
TEST_F(PfettenAuflagerTest, NogsLieStackedUnderTheZoneAndTypesZeroAndThreeLengthenTheLowest)
{
    // A division the wall already has is kept; the fixture's one is set only where there is none.
    if (!m_pWand->GetPfostenTeilung())
        m_pWand->SetPfostenTeilung(m_pTeilung);
    const CRefPointer<CHolz> pPfette = Pfette(0.0);
    pPfette->AddToDataBase(FALSE);
    const double dSchicht = m_pWand->GetTragschichtDicke();
    const CPunkt& bezug = m_pFlaeche->GetBezugspunkt();
    // Types 0 and 3 expect the lowest nog to be longer. With a count of 1, as for type 0, the
    // single nog is top and lowest at once and is therefore the longer one.
    const struct
    {
        int nTyp;
        int nAnzahl;
        bool bVerlaengert;
    } faelle[] = {{3, 2, true}, {0, 1, true}, {1, 2, false}, {5, 1, false}, {4, 3, false}};
    for (const auto& fall : faelle)
    {
        const CRefPointer<CPfettenAuflager> pAuflager = AuflagerAn(m_pWand, pPfette);
        pAuflager->m_Typ = Int(fall.nTyp);
        pAuflager->m_RiegelAnzahl = Int(fall.nAnzahl);
        pAuflager->m_RiegelStaerke = Double(0.08);
        pAuflager->Berechnen();
        ASSERT_TRUE(pAuflager->IsInDataBase());
        ASSERT_EQ(pAuflager->m_Riegel.GetSize(), fall.nAnzahl) << "type " << fall.nTyp;
        // Read after Berechnen, so these are the ends it left. They are taken relative to the
        // face's reference point because the nog patterns are checked in coordinates of that face.
        const double a = Entlang(pAuflager->m_Anfang) - Entlang(bezug);
        const double e = Entlang(pAuflager->m_Ende) - Entlang(bezug);
        for (int i = 0; i < fall.nAnzahl; ++i)
        {
            const CFlaechenPosition* pRiegel = pAuflager->m_Riegel.GetAt(pAuflager->m_Riegel.m_nBase + i);
            ASSERT_NE(pRiegel, nullptr);
            EXPECT_EQ(pRiegel->GetTraegerFlaeche(), m_pFlaeche);
            const auto* pMuster = dynamic_cast<const CSchwelle*>(pRiegel->GetMuster());
            ASSERT_NE(pMuster, nullptr);
            // Only the last nog, the lowest, of types 0 and 3 grows, by one stud width at each
            // end; the others end with the zone.
            const double w = fall.bVerlaengert && i == fall.nAnzahl - 1 ? kStielBreite : 0.0;
            const auto was = ::testing::Message() << "type " << fall.nTyp << ", nog " << i;
            EXPECT_NEAR(pMuster->GetAnfangswert(), a - w, 1e-9) << was;
            EXPECT_NEAR(pMuster->GetEndwert(), e + w, 1e-9) << was;
            EXPECT_EQ(pMuster->GetAnfangswert().m_Status, CBasisWert::kEntered) << was;
            EXPECT_NEAR(pMuster->GetEbenenBezug().x, a - w, 1e-9) << was;
            // The reference height is a nog's lower edge. With the zone's underside at 1.9 and a
            // strength of 0.08, the first nog has its edge at 1.82 and the second at 1.74, less
            // the height of the reference point.
            EXPECT_NEAR(pMuster->GetEbenenBezug().z, pAuflager->m_Anfang.z - bezug.z - 0.08 * (i + 1), 1e-9)
                << was << ": directly under the one above";
            EXPECT_DOUBLE_EQ(pMuster->GetBreite()->m_Wert.m_Value, 0.08) << was;
            EXPECT_DOUBLE_EQ(pMuster->GetStaerke()->m_Wert.m_Value, dSchicht) << was;
            EXPECT_EQ(pMuster->GetAusrichtung(), CSchwelle::kAusrichtungRiegel) << was;
        }
        // Each type starts from a wall without the support and nogs of the one before.
        CPfettenAuflager::LoescheAuflager(*pAuflager);
    }

    // Fewer nogs delete the surplus; no strength lays none.
    const CRefPointer<CPfettenAuflager> pAuflager = AuflagerAn(m_pWand, pPfette);
    pAuflager->m_RiegelAnzahl = Int(2);
    pAuflager->Berechnen();
    ASSERT_EQ(pAuflager->m_Riegel.GetSize(), 2);
    const CPtr<CFlaechenPosition> pOben(pAuflager->m_Riegel.GetAt(pAuflager->m_Riegel.m_nBase));
    const CPtr<CFlaechenPosition> pUnten(pAuflager->m_Riegel.GetAt(pAuflager->m_Riegel.m_nBase + 1));
    // The list runs from the top down, so reducing the count must take away the lower nog and
    // leave the object of the upper one in use.
    pAuflager->m_RiegelAnzahl = Int(1);
    pAuflager->Berechnen();
    ASSERT_EQ(pAuflager->m_Riegel.GetSize(), 1);
    EXPECT_EQ(pAuflager->m_Riegel.GetAt(pAuflager->m_Riegel.m_nBase), pOben) << "the top nog is laid again";
    EXPECT_FALSE(pUnten && pUnten->IsInDataBase()) << "the surplus nog";
    // The count is still 1 here; the strength of zero alone has to remove the remaining nog.
    pAuflager->m_RiegelStaerke = Double(0.0);
    pAuflager->Berechnen();
    EXPECT_EQ(pAuflager->m_Riegel.GetSize(), 0);
    EXPECT_FALSE(pOben && pOben->IsInDataBase());
}

// Covers the ways a member can miss the wall: beside it, beyond its ends, or without a body at
// all.
TEST_F(PfettenAuflagerTest, APurlinShortOfTheWallOrWithoutBodyGivesNoBearing)
{
    CHolzMultiPlane koerper;
    // Centred on the wall's line, a length of 0.3 reaches 0.15 to either side, which is enough.
    // The temporary pointer from Pfette lives until the end of the statement, so the reference
    // stays valid during the call. The body is filled here, and the failing call that follows has
    // to empty it.
    EXPECT_TRUE(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *Pfette(0.0, 0.3), *m_pWand));
    // 0.3 long, its middle 0.5 off the wall's face: neither face of the load-bearing layer is reached.
    EXPECT_FALSE(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *Pfette(0.0, 0.3, 0.5), *m_pWand));
    EXPECT_TRUE(koerper.IsLeer());
    EXPECT_FALSE(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *Pfette(0.0, 0.3, -0.5), *m_pWand));
    // Crossing the wall's line just beyond either end of the wall, and half on its end.
    for (const double dEntlang :
         {0.5 * m_dLaenge + 0.01 + kBreite / 2, -0.5 * m_dLaenge - 0.01 - kBreite / 2})
        EXPECT_FALSE(CPfettenAuflager::BerechneAuflagerKoerper(
            koerper, *Pfette(0.0, 2.0, 0.0, IDS_KIND_PURLIN, dEntlang), *m_pWand))
            << dEntlang;
    // The purlin's axis stands exactly at the wall's end, so 0.06 of its width of 0.12 still lies
    // on the wall, and that counts as a bearing.
    EXPECT_TRUE(CPfettenAuflager::BerechneAuflagerKoerper(
        koerper, *Pfette(0.0, 2.0, 0.0, IDS_KIND_PURLIN, 0.5 * m_dLaenge), *m_pWand))
        << "half on the wall's end";
    const CRefPointer<CHolz> pOhneKoerper(new CHolz(IDS_KIND_PURLIN));
    EXPECT_FALSE(CPfettenAuflager::BerechneAuflagerKoerper(koerper, *pOhneKoerper, *m_pWand));
}

// Guards the stored form: the present version against a recorded file, versions 1 and 2 against
// hand-written streams, and streams that must be refused.
TEST_F(PfettenAuflagerTest, StoredFormAsItsGoldenRecordTheOlderVersionsAndNoOther)
{
    using namespace archiv_fassung;
    const CRefPointer<CPfettenAuflager> pAuflager(new CPfettenAuflager);
    pAuflager->m_Modus = Int(CPfettenAuflager::kBalken);
    pAuflager->m_Typ = Int(3);
    pAuflager->m_PfostenAnzahl = Int(2);
    pAuflager->m_PfostenLage = Int(1);
    pAuflager->m_RiegelAnzahl = Int(2);
    pAuflager->m_RiegelStaerke = Double(0.08);
    pAuflager->m_Ueberstand = Double(0.02);
    pAuflager->m_PfostenBreite = Double(0.1);
    pAuflager->m_Kopfschnitt = Int(1);
    pAuflager->m_Anfang = CPunkt(1, 2, 3);
    pAuflager->m_Ende = CPunkt(1.5, 2, 3);
    // Compares the written support with the stored record and hands back what was read, so one
    // call covers both writing and reading.
    const CRefPointer<CPfettenAuflager> pGelesen =
        golden_satz::WieGolden<CPfettenAuflager>(*pAuflager, "PfettenAuflager-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_Modus.m_Value, CPfettenAuflager::kBalken);
    EXPECT_EQ(pGelesen->m_Typ.m_Value, 3);
    EXPECT_DOUBLE_EQ(pGelesen->m_PfostenBreite, 0.1);
    EXPECT_EQ(pGelesen->m_Kopfschnitt.m_Value, 1);
    EXPECT_DOUBLE_EQ(pGelesen->m_Ende.x, 1.5);

    // The fields as each version writes them, with the stud count and the member slot's object.
    const auto fassung = [](WORD wVersion, CObject* pHolzSlot = nullptr, DWORD dwPfosten = 0)
    {
        // Builds a stream field by field. The order is the format itself: fields added later stand
        // in front, so version 3 begins with the mode, version 2 with the stud width and version 1
        // with the type.
        return AlteFassung<CPfettenAuflager, CKennungsObject>(wVersion,
                                                              [&](CArchive& ar)
                                                              {
                                                                  if (wVersion >= 3)
                                                                      ar << Int(CPfettenAuflager::kBalken);
                                                                  if (wVersion >= 2)
                                                                      ar << Double(0.1);
                                                                  ar << Int(3) << Int(2) << Int(1) << Int(2)
                                                                     << Double(0.08) << Double(0.02)
                                                                     << Int(1);
                                                                  // Two counts, the zone's ends and four object slots
                                                                  // follow. A dwPfosten above zero announces entries
                                                                  // that are not written, which serves the last check;
                                                                  // of the slots only the first, the member's, is ever
                                                                  // filled.
                                                                  ar << dwPfosten << DWORD(0);
                                                                  CPunkt(1, 2, 3).Serialize(ar);
                                                                  CPunkt(1.5, 2, 3).Serialize(ar);
                                                                  ar.WriteObject(pHolzSlot);
                                                                  for (int i = 0; i < 3; ++i)
                                                                      ar.WriteObject(nullptr);
                                                              });
    };
    const CRefPointer<CPfettenAuflager> pZwei = archiv_test::Load<CPfettenAuflager>(fassung(2));
    ASSERT_NE(pZwei, nullptr);
    // A version without the mode field must still load, with the mode falling back to purlins.
    EXPECT_EQ(pZwei->m_Modus.m_Value, CPfettenAuflager::kPfette) << "version 2 knows only purlin supports";
    EXPECT_DOUBLE_EQ(pZwei->m_PfostenBreite, 0.1);
    const CRefPointer<CPfettenAuflager> pEins = archiv_test::Load<CPfettenAuflager>(fassung(1));
    ASSERT_NE(pEins, nullptr);
    EXPECT_EQ(pEins->m_Modus.m_Value, CPfettenAuflager::kPfette);
    EXPECT_DOUBLE_EQ(pEins->m_PfostenBreite, 0.0) << "version 1 has no stud width";
    EXPECT_EQ(pEins->m_RiegelAnzahl.m_Value, 2);
    // A stream cut off early must fail to load and not yield a half-filled support.
    JederAbschnittScheitert<CPfettenAuflager>(fassung(1));
    // The numbers just outside the known range of 1 to 3 must be refused for their version.
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(Ursache<CPfettenAuflager>(fassung(wVersion)), CArchiveException::badSchema) << wVersion;
    const CRefPointer<CWand> pWand(new CWand);
    // The slot holds a readable object, but of a class that is not a member, so loading must fail
    // on the class.
    EXPECT_EQ(Ursache<CPfettenAuflager>(fassung(3, pWand)), CArchiveException::badClass)
        << "a wall as the member";
    // 0x10000000 announces 268,435,456 studs. The exact cause is left open; what matters is that
    // loading fails.
    EXPECT_NE(Ursache<CPfettenAuflager>(fassung(3, nullptr, 0x10000000)), CArchiveException::none)
        << "more studs than bytes left";
}
// Runs the stud layout without a member on the zone of BreiterAuflager. Layout 0 packs the studs
// around the middle, layout 1 sets a pair flush with the zone's ends.
TEST_F(PfettenAuflagerTest, SupportStudsStandCentredOrFlushInTheZone)
{
    const double eps = GeoEps();
    // The values are stud axes in order of creation. Four studs of 0.08: the inner pair stands at
    // 0.04 plus eps, leaving 2 eps between their faces, and the next pair at 0.12 plus 6 eps,
    // leaving 5 eps. An odd count in layout 0 begins with a stud at 0, while in layout 1 the
    // middle stud comes after the pair.
    const struct
    {
        int nAnzahl;
        double p;
        int nLage;
        std::vector<double> erwartet;
    } faelle[] = {
        {4, 0.08, 0, {-0.04 - eps, 0.04 + eps, -0.12 - 6 * eps, 0.12 + 6 * eps}},
        {3, 0.06, 0, {0.0, -0.06 - 5 * eps, 0.06 + 5 * eps}},
        {2, 0.06, 0, {-0.03 - eps, 0.03 + eps}},
        {2, 0.1, 1, {-0.95, 0.95}},
        {3, 0.1, 1, {-0.95, 0.95, 0.0}},
    };
    for (const auto& fall : faelle)
    {
        const CRefPointer<CPfettenAuflager> pAuflager = BreiterAuflager(fall.nAnzahl, fall.p, fall.nLage);
        pAuflager->ErzeugePfosten(*m_pTeilung);
        EXPECT_TRUE(GleicheWerte(PfostenUmMitte(*pAuflager), fall.erwartet))
            << fall.nAnzahl << " " << fall.nLage;
        std::vector<CTeilungsPosition*> rand;
        pAuflager->SammleRandpfosten(rand);
        ASSERT_EQ(rand.size(), 2u);
        // Edge studs stand outside the zone with their inner face on its end, so their axis is
        // half a stud width beyond it, to the left at the start and to the right at the end.
        EXPECT_NEAR(rand[0]->GetPosition() - m_pTeilung->GetAchsposition(pAuflager->m_Anfang),
                    -kStielBreite / 2, 1e-12);
        EXPECT_NEAR(rand[1]->GetPosition() - m_pTeilung->GetAchsposition(pAuflager->m_Ende), kStielBreite / 2,
                    1e-12);
        EXPECT_DOUBLE_EQ(rand[0]->GetBreite(), kStielBreite);
        CPfettenAuflager::LoescheAuflager(*pAuflager);
    }
}

// Computes the same support three times with changed values and follows what becomes of the studs
// already there.
TEST_F(PfettenAuflagerTest, FlushStudsNeedRoomForAPairAndALowerCountDeletesTheSurplus)
{
    // Two flush studs of 1.5 would need 3.0 in a zone of 2.0, so the pair is left out and only the
    // middle stud of the three is made.
    const CRefPointer<CPfettenAuflager> pAuflager = BreiterAuflager(3, 1.5, 1);
    pAuflager->ErzeugePfosten(*m_pTeilung);
    EXPECT_TRUE(GleicheWerte(PfostenUmMitte(*pAuflager), {0.0})) << "no room for a pair; the middle stays";

    // With 0.1 the pair fits. The first stud then belongs to the pair, so its place changes from
    // the middle to -0.95.
    pAuflager->m_PfostenBreite = Double(0.1);
    pAuflager->ErzeugePfosten(*m_pTeilung);
    std::vector<CTeilungsPosition*> drei;
    pAuflager->SammlePfosten(drei);
    ASSERT_EQ(drei.size(), 3u);
    EXPECT_NEAR(drei[0]->GetPosition() - m_pTeilung->GetAchsposition(pAuflager->GetMitte()), -0.95, 1e-12)
        << "the first stud was moved";

    // Kept as CPtr because the next call deletes two of these studs, after which the raw pointers
    // in drei must not be used.
    const CPtr<CTeilungsPosition> pErster(drei[0]), pZweiter(drei[1]), pDritter(drei[2]);
    pAuflager->m_PfostenAnzahl = Int(1);
    pAuflager->ErzeugePfosten(*m_pTeilung);
    EXPECT_TRUE(GleicheWerte(PfostenUmMitte(*pAuflager), {0.0}));
    EXPECT_TRUE(pErster && pErster->IsInDataBase()) << "the kept stud";
    EXPECT_FALSE(pZweiter && pZweiter->IsInDataBase()) << "a surplus stud";
    EXPECT_FALSE(pDritter && pDritter->IsInDataBase());
}

// FiltereKontur decides by the stud it is given. A support stud keeps only what lies below the
// zone, an edge stud of type 0 or 3 only what lies above it, and a stud foreign to the support
// loses nothing.
TEST_F(PfettenAuflagerTest, SupportStudsEndUnderTheZoneEdgeStudsOfTypesOneAndFourStartAboveIt)
{
    const CRefPointer<CPfettenAuflager> pAuflager = BreiterAuflager(1, 0.06, 0);
    pAuflager->ErzeugePfosten(*m_pTeilung);
    std::vector<CTeilungsPosition*> pfosten;
    pAuflager->SammlePfosten(pfosten);
    // Appends to the same list, so entry 0 is the support stud and entries 1 and 2 are the edge
    // studs.
    pAuflager->SammleRandpfosten(pfosten);
    ASSERT_EQ(pfosten.size(), 3u);
    const CRefPointer<CTeilungsPosition> pFremd(new CTeilungsPosition);
    // Faces below, across and above the zone's underside at 2.
    const auto behalten = [&](int nTyp, const CBasePosition& position)
    {
        pAuflager->m_Typ = Int(nTyp);
        // FiltereKontur removes faces from the array it gets, so each call needs a full set of
        // three. The faces that remain are recognised by their middle heights 0.5, 2.0 and 2.3.
        CTraegerArray kontur;
        for (const auto& [z0, z1] : {std::pair{0.0, 1.0}, {1.5, 2.5}, {2.2, 2.4}})
            kontur.Add(TraegerRechteck(0, 1, z0, z1, CPunkt(), CPunkt(1, 0, 0), CPunkt(0, 0, 1)));
        pAuflager->FiltereKontur(kontur, position);
        std::vector<double> mitten;
        for (int i = kontur.m_nBase; i <= kontur.GetUpperBound(); ++i)
        {
            double dMin = 0.0, dMax = 0.0;
            kontur.GetAt(i)->GetHoehenbereich(dMin, dMax);
            mitten.push_back((dMin + dMax) / 2);
        }
        return mitten;
    };
    for (int nTyp = 0; nTyp < 6; ++nTyp)
    {
        // The face from 1.5 to 2.5 crosses the underside at 2 and is dropped as a whole, not
        // trimmed.
        EXPECT_EQ(behalten(nTyp, *pfosten[0]), (std::vector<double>{0.5})) << "support stud, type " << nTyp;
        const std::vector<double> rand =
            nTyp == 0 || nTyp == 3 ? std::vector<double>{2.3} : std::vector<double>{0.5, 2.0, 2.3};
        EXPECT_EQ(behalten(nTyp, *pfosten[1]), rand) << "edge stud, type " << nTyp;
        EXPECT_EQ(behalten(nTyp, *pfosten[2]), rand) << "edge stud, type " << nTyp;
        EXPECT_EQ(behalten(nTyp, *pFremd).size(), 3u) << "another stud, type " << nTyp;
    }
}
// Goes through what the tools do: create supports from a template, pass the first one's values on
// to the others, and list the supports open to choice.
TEST_F(PfettenAuflagerTest, TheToolsMakeSupportsFromTheTemplateEditThemAsTheFirstAndOfferThoseOfTheirMode)
{
    CWand* pZweite = m_pHausGrund->GetHausseite(2);
    ASSERT_NE(pZweite, nullptr);
    const CRefPointer<CHolz> pPfette = Pfette(0.0);
    const CRefPointer<CPfettenAuflager> pVorlage(new CPfettenAuflager);
    pVorlage->m_Typ = Int(4);
    pVorlage->m_RiegelAnzahl = Int(3);
    pVorlage->m_PfostenBreite = Double(0.1);
    // Two nodes of one purlin on different walls, built directly, so the search for crossings
    // plays no part here.
    const CRefPointer<CPfettenWandKnoten> pAnErster(new CPfettenWandKnoten(pPfette, m_pWand, nullptr));
    const CRefPointer<CPfettenWandKnoten> pAnZweiter(new CPfettenWandKnoten(pPfette, pZweite, nullptr));
    // Clears the marks, so that those found after the call come from ErzeugeAuflager.
    for (CWand* pWand : {m_pWand, pZweite})
        pWand->SetBerechnen(FALSE);
    CPfettenAuflager::ErzeugeAuflager(*pVorlage, {pAnErster, pAnZweiter});
    EXPECT_TRUE(m_pWand->IsBerechnen() && pZweite->IsBerechnen()) << "each new support marks its wall";
    std::vector<CPfettenAuflager*> neue = CPfettenAuflager::FindeAuflagerAnHolz(*pPfette);
    ASSERT_EQ(neue.size(), 2u);
    // The one on the second wall first.
    if (neue[0]->GetWand() != pZweite)
        std::swap(neue[0], neue[1]);
    ASSERT_EQ(neue[0]->GetWand(), pZweite);
    ASSERT_EQ(neue[1]->GetWand(), m_pWand);
    for (const CPfettenAuflager* pNeu : neue)
    {
        EXPECT_EQ(pNeu->m_Typ.m_Value, 4);
        EXPECT_EQ(pNeu->m_RiegelAnzahl.m_Value, 3);
        EXPECT_DOUBLE_EQ(pNeu->m_PfostenBreite, 0.1);
    }

    // Three edited: the first's values go to the other two, every wall is marked.
    const CRefPointer<CPfettenAuflager> pDritter = AuflagerAn(m_pWand, pPfette);
    // The order decides: the first entry gives the values, the others receive them. It is the
    // support on m_pWand, while a receiver stands on each of the two walls.
    std::vector<CPfettenAuflager*> bearbeitet = {neue[1], neue[0], pDritter};
    // m_RiegelAnzahl is left at the template's 3. It is checked below on pDritter too, which was
    // made from default values, so fields not edited here must be passed on as well.
    neue[1]->m_Typ = Int(2);
    neue[1]->m_PfostenAnzahl = Int(3);
    neue[1]->m_Ueberstand = Double(0.03);
    neue[1]->m_Kopfschnitt = Int(1);
    // Cleared again, as both walls still carry the mark from the creation.
    for (CWand* pWand : {m_pWand, pZweite})
        pWand->SetBerechnen(FALSE);
    CPfettenAuflager::UebertrageWerte(bearbeitet);
    for (const CPfettenAuflager* pAuflager : bearbeitet)
    {
        EXPECT_EQ(pAuflager->m_Typ.m_Value, 2);
        EXPECT_EQ(pAuflager->m_PfostenAnzahl.m_Value, 3);
        EXPECT_EQ(pAuflager->m_RiegelAnzahl.m_Value, 3);
        EXPECT_DOUBLE_EQ(pAuflager->m_Ueberstand, 0.03);
        EXPECT_EQ(pAuflager->m_Kopfschnitt.m_Value, 1);
    }
    EXPECT_TRUE(m_pWand->IsBerechnen() && pZweite->IsBerechnen());

    // Each tool offers only its mode's supports: on the wall shown, else on the storey's walls.
    pDritter->m_Modus = Int(CPfettenAuflager::kBalken);
    using V = std::vector<CPfettenAuflager*>;
    // Sorted by address, as the order of the result does not matter; the expected list is sorted
    // the same way.
    const auto wahl = [](int nModus, const CWand* pWand, const CGeschoss* pGeschoss)
    {
        V auflager = CPfettenAuflager::FindeAuflagerZurWahl(nModus, pWand, pGeschoss);
        std::sort(auflager.begin(), auflager.end());
        return auflager;
    };
    V purlins = {neue[0], neue[1]};
    std::sort(purlins.begin(), purlins.end());
    EXPECT_EQ(wahl(CPfettenAuflager::kPfette, nullptr, m_pGeschoss), purlins);
    EXPECT_EQ(wahl(CPfettenAuflager::kBalken, nullptr, m_pGeschoss), V{pDritter}) << "no purlin support";
    EXPECT_EQ(wahl(CPfettenAuflager::kPfette, pZweite, nullptr), V{neue[0]}) << "the wall view's wall";
    EXPECT_EQ(wahl(CPfettenAuflager::kBalken, pZweite, nullptr), V{});
    // A storey of its own without walls, so the supports of the fixture's storey must not appear
    // in its list.
    const CRefPointer<CGeschoss> pAnderes(new CGeschoss("OG", 2.7, 0.2, 2.5, 2.4));
    EXPECT_EQ(wahl(CPfettenAuflager::kPfette, nullptr, pAnderes), V{}) << "another storey";
    EXPECT_EQ(wahl(CPfettenAuflager::kPfette, nullptr, nullptr), V{}) << "no storey chosen";
}
} // namespace
