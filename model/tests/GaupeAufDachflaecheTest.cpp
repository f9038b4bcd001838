// A dormer put on a roof plane: what it is made with, its kind applied once, and its own roof
// intersected on the main roof under it.
#include "model/openings/Gaupe.h"

#include "geometry/tests/GeoTestHilfen.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/openings/FachwerkKennung.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/MittlungsEbene.h"
#include "model/tests/RechteckhausTest.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gaupe_auf_dachflaeche_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;
// Angles are held in radians, so the tests write degrees times this factor: 45 * kGrad is about
// 0.785.
constexpr double kGrad = kPi / 180.0;

class GaupeAufDachflaeche : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        m_pHaus = Rechteckhaus(true);
    }
    // A new dormer on the house's side n.
    CGaupe& NeueGaupe(int n)
    {
        // The returned side is dereferenced unchecked, so n must be a side the house has; sides
        // count from 1.
        Seite& dach = *m_pHaus->GetDachflaechenTyp(n);
        dach.NeueGaupe();
        // Dormers also count from 1, so the count taken after the insertion is the index of the
        // new one. The caller gets a reference to a dormer that the roof plane holds, and it
        // dangles once the plane lets the dormer go.
        return *dach.GetGaupe(dach.GetGaupenAnzahl());
    }
    // Null until SetUp has run; the fixture never deletes the house itself.
    CHausGrund* m_pHaus = nullptr;
};

// The storey being edited, as the program's services answer it.
class FAktuellesGeschoss : public CTraegerFlaechenDienste
{
public:
    // Keeps the bare pointer without owning it, so the storey must outlive this object.
    explicit FAktuellesGeschoss(CGeschoss* pGeschoss) : m_pGeschoss(pGeschoss) {}
    CGeschoss* GetAktuellesGeschoss() const override { return m_pGeschoss; }

private:
    CGeschoss* m_pGeschoss;
};

TEST_F(GaupeAufDachflaeche, ANewDormerIsAOneMetreSquareOnTheEavesOriginToBeBuiltAsAShedDormer)
{
    Seite& dach = *m_pHaus->GetDachflaechenTyp(1);
    m_pGeschoss->m_AussenwandTyp = "Holzrahmen 16";
    FAktuellesGeschoss geschoss(m_pGeschoss);
    // Must stand before the dormer is made, because the new dormer takes its wall build-up from
    // the storey this service answers. Being declared after geschoss, it is destroyed first, while
    // the object it was given still exists.
    const CScopedInstall<CTraegerFlaechenDienste> installiert(&geschoss);
    CGaupe& gaupe = NeueGaupe(1);
    EXPECT_EQ(gaupe.GetStift(), CGaupe::kStift);
    EXPECT_EQ(gaupe.GetLayer(), CGaupe::kLayer);
    for (const String& aufbau : gaupe.m_Aufbau)
        EXPECT_EQ(aufbau.m_Text, CString("Holzrahmen 16")) << "its walls are built up as the storey's";
    ASSERT_EQ(dach.GetGaupenAnzahl(), 1);
    EXPECT_EQ(gaupe.GetDachflaechenPtr(), &dach);
    EXPECT_EQ(gaupe.GetIndexAufDachflaeche(), 1);
    EXPECT_TRUE(gaupe.m_bNeuBerechnen);
    EXPECT_DOUBLE_EQ(gaupe.m_UrsprungX.m_Value, dach.GetC().x);
    EXPECT_DOUBLE_EQ(gaupe.m_UrsprungY.m_Value, dach.GetC().y);
    ASSERT_EQ(gaupe.GetAnzahlHausseiten(), 4);
    for (int n = 1; n <= 4; ++n)
    {
        const Seite& seite = *gaupe.GetDachflaechenTyp(n);
        EXPECT_DOUBLE_EQ(seite.m_Laenge.m_Value, 1.0) << n;
        // The angles are turns from one side to the next, not directions: 0 and then three times
        // 90° closes the square, where directions would read 0°, 90°, 180° and 270°.
        EXPECT_NEAR(seite.m_Winkel.m_Value, n == 1 ? 0.0 : kPi / 2, 1e-12) << n;
        EXPECT_EQ(seite.GetHauptflaeche(), &seite) << n;
        EXPECT_EQ(seite.GetArt(), n == 3 ? Seite::kGaupenFlaeche2 : Seite::kGaupenFlaeche) << n;
    }
    EXPECT_EQ(gaupe.GetDachflaechenTyp(3)->GetDachart(), Seite::kGiebel) << "the back is a gable";
    EXPECT_NEAR(gaupe.GetDachflaechenTyp(3)->GetNeigung(), kPi / 2, 1e-12);
    // Only kind 1000 was recorded: the shed dormer comes with the next application.
    EXPECT_EQ(gaupe.m_nLetzteGaupenArt, CGaupe::kOhneAnschluss);
    EXPECT_EQ(gaupe.m_Art.m_Value, CGaupe::kSchlepp);
    // kSet rather than kEntered: the shed kind is a default, not something the user typed in.
    EXPECT_EQ(gaupe.m_Art.m_Status, CBasisWert::kSet);
    const std::pair<CFachwerkKennung*, int> kennungen[] = {
        {gaupe.m_pKennungVorne, 1}, {gaupe.m_pKennungLinks, 4}, {gaupe.m_pKennungRechts, 2}};
    for (const auto& [pKennung, n] : kennungen)
    {
        ASSERT_NE(pKennung, nullptr) << n;
        EXPECT_EQ(pKennung->GetSeite(), gaupe.GetHausseite(n));
    }
    // The casts give the four pointers one common type, which the braced list needs for its
    // element type to be deduced.
    for (const CTraegerMultiPlane* pKoerper : {static_cast<CTraegerMultiPlane*>(gaupe.m_pBogenKoerper),
                                               static_cast<CTraegerMultiPlane*>(gaupe.m_pBogenKoerper2),
                                               static_cast<CTraegerMultiPlane*>(gaupe.m_pUmrissKoerper),
                                               static_cast<CTraegerMultiPlane*>(gaupe.m_pTraegerKoerper)})
        EXPECT_NE(pKoerper, nullptr);
    EXPECT_EQ(gaupe.GetBezeichnung(), LoadLanguageString(IDS_GAUPE) + ":1");
}

TEST_F(GaupeAufDachflaeche, AHippedDormersKindIsAppliedOnceAndAnUnknownKindOnlyRecorded)
{
    CGaupe& gaupe = NeueGaupe(1);
    gaupe.m_Neigung = Winkel(40 * kGrad);
    gaupe.m_Walmwinkel = Winkel(55 * kGrad);
    gaupe.m_Breite = Double(1.6);
    gaupe.m_Art = Int(CGaupe::kWalm);
    // Returns 1 because the kind differs from the one applied last. The hip angle goes to the
    // front side 1, while the dormer's pitch goes to the cheek sides 4 and 2.
    EXPECT_EQ(gaupe.WendeGaupenArtAn(), 1);
    EXPECT_NEAR(gaupe.GetDachflaechenTyp(1)->GetNeigung(), 55 * kGrad, 1e-12);
    for (const int n : {4, 2})
        EXPECT_NEAR(gaupe.GetDachflaechenTyp(n)->GetNeigung(), 40 * kGrad, 1e-12) << n;
    EXPECT_EQ(gaupe.GetDachflaechenTyp(3)->GetDachart(), Seite::kGiebel);
    EXPECT_DOUBLE_EQ(gaupe.m_Breite2.m_Value, 1.6);
    for (const int n : {4, 2, 3})
        EXPECT_NEAR(gaupe.GetDachflaechenTyp(n)->m_Winkel.m_Value, kPi / 2, 1e-12) << n;
    // The kind now equals the recorded one, so the call has nothing to apply and returns 0.
    EXPECT_EQ(gaupe.WendeGaupenArtAn(), 0);

    gaupe.m_Art = Int(9);
    // The 1 reports a change of the recorded kind, not a change of geometry: the unknown kind is
    // remembered, yet the front keeps its 55°.
    EXPECT_EQ(gaupe.WendeGaupenArtAn(), 1);
    EXPECT_EQ(gaupe.m_nLetzteGaupenArt, 9);
    EXPECT_NEAR(gaupe.GetDachflaechenTyp(1)->GetNeigung(), 55 * kGrad, 1e-12) << "no side changed";
}

TEST_F(GaupeAufDachflaeche, ADormerStaysWhileItsRoofPlaneHasACarrierPlaneAndGoesWithIt)
{
    Seite& dach = *m_pHaus->GetDachflaechenTyp(1);
    // This pointer turns null when the dormer is destroyed and does not keep it alive, so it can
    // be tested after the removal where a plain reference would dangle.
    const CPtr<CGaupe> pGaupe(&NeueGaupe(1));
    // Creates the carrier plane that the dormer looks up through its roof plane; the first update
    // depends on it.
    Traeger();
    ASSERT_NE(pGaupe->GetDachTraegerFlaeche(), nullptr);
    pGaupe->Aktualisieren(0);
    EXPECT_EQ(dach.GetGaupenAnzahl(), 1);

    m_pTraeger->RemoveFromDataBase();
    // Cleared by hand so that the fixture is not left with a pointer to the removed carrier.
    m_pTraeger = nullptr;
    // The update itself takes the dormer off its plane and thereby ends its life, so nothing may
    // go through pGaupe after this call.
    pGaupe->Aktualisieren(0);
    EXPECT_EQ(dach.GetGaupenAnzahl(), 0);
    EXPECT_EQ(pGaupe, nullptr) << "the plane held it last";
}

TEST_F(GaupeAufDachflaeche, TheStoreysSecondDormerOnHouseSideThreeNumbersItsPlanesThere)
{
    NeueGaupe(1);
    CGaupe& zweite = NeueGaupe(3);
    // The dormer is the first on side 3 but the second of the storey, and the number follows the
    // storey's count: 3 for the house side, 02 for the dormer, 04 for its own side.
    EXPECT_EQ(zweite.GetDachflaechenTyp(4)->GetNummer(), 30204);
}

// A shed dormer 1.6 m wide 3 m along the eaves of the house's first side (45°, eaves 3.0), its
// front 1 m up the roof, its purlin's top at 5.0, at 15°: its roof meets the main roof where the
// line from (1, 5) at 15° meets z = 3 + y.
TEST_F(GaupeAufDachflaeche, AShedDormersRoofRunsFromItsFrontEavesAtItsPitchToTheMainRoof)
{
    CGaupe& gaupe = NeueGaupe(1);
    // The status matters as much as the value: a shed dormer whose height offset is not marked as
    // entered gets no dimensions worked out.
    for (Double* pWert : {&gaupe.m_Abstand, &gaupe.m_Versatz, &gaupe.m_Breite, &gaupe.m_Hoehenversatz})
        pWert->m_Status = CBasisWert::kEntered;
    gaupe.m_Abstand.m_Value = 3.0;
    gaupe.m_Versatz.m_Value = 1.0;
    gaupe.m_Breite.m_Value = 1.6;
    gaupe.m_Hoehenversatz.m_Value = 5.0;
    gaupe.m_Neigung = Winkel(15 * kGrad);
    gaupe.m_Neigung.m_Status = CBasisWert::kEntered;
    for (Double& u : gaupe.m_SeitenMass)
        u = Double(0.0);

    ASSERT_TRUE(gaupe.Neuaufbau(FALSE));
    const double t = std::tan(15 * kGrad);
    // Setting 5 + t(y - 1) equal to 3 + y gives y = (2 - t) / (1 - t). With t = 0.268 that is
    // about 2.366, so the roofs meet at height 5.366 and the depth behind the front is 1.366.
    const double yTreffer = (5.0 - 3.0 - t) / (1.0 - t);
    EXPECT_NEAR(gaupe.m_dPlanTiefe, yTreffer - 1.0, 1e-9);
    EXPECT_NEAR(gaupe.m_Hoehe.m_Value, 3.0 + yTreffer, 1e-9);
    EXPECT_NEAR(gaupe.m_dBasishoehe, 5.0, 1e-9) << "at the front eaves";
    EXPECT_TRUE(PunktNahe(gaupe.m_Anschlusspunkt, CPunkt(3.0, yTreffer, 3.0 + yTreffer)))
        << "where its roof meets the main roof";

    // The dormer's roof intersection holds its sides in the order 4, 1, 2 and then its back.
    const CEinzelDach* pDach = GetDachObjekt()->FindeEinzelDach(&gaupe);
    ASSERT_NE(pDach, nullptr);
    std::vector<const CObject*> seiten;
    // The callback answers false for every profile so that the search runs on to the end and
    // serves as a loop. A profile without a lowest plane still adds a null entry, which keeps the
    // count honest.
    pDach->SucheProfil(
        [&](const CEbenenProfil& profil)
        {
            const CEbenenKnoten* pUnten = profil.GetAeltestes();
            seiten.push_back(pUnten && pUnten->GetEbene() ? pUnten->GetEbene()->GetBesitzer() : nullptr);
            return false;
        });
    ASSERT_EQ(seiten.size(), 4u);
    EXPECT_EQ(seiten.front(), gaupe.GetHausseite(4));
    for (const int n : {1, 2, 3})
        EXPECT_NE(std::find(seiten.begin(), seiten.end(), gaupe.GetHausseite(n)), seiten.end()) << n;

    // Its roof face in the plane through the front eaves (y = 1, z = 5) at 15°, and its back in
    // the main roof's plane z = 3 + y under it, facing up as the main roof does: each between the
    // cheeks at x = 3 and x = 4.6, from the front to where the roof meets the main roof.
    ASSERT_EQ(gaupe.m_pDachKoerper->GetAnzahlFlaechen(), 2);
    // Height at the front (y = 1) and rise per metre for each face. The main roof is at 3 + 1 = 4
    // there, and both lines reach 5.366 at y = 2.366, where the faces meet.
    const struct
    {
        int nRolle;
        double dHoeheVorne, dSteigung;
    } flaechen[] = {{1, 5.0, t}, {3, 4.0, 1.0}};
    for (const auto& soll : flaechen)
    {
        SCOPED_TRACE(soll.nRolle);
        const CDachFlaeche* pFlaeche = nullptr;
        // The faces are looked up by role, so the test does not depend on their order in the body.
        for (int i = 1; i <= gaupe.m_pDachKoerper->GetAnzahlFlaechen(); ++i)
            if (CDachKoerper::GetFlaechenRolle(*gaupe.m_pDachKoerper->GetFlaeche(i)) == soll.nRolle)
                pFlaeche = gaupe.m_pDachKoerper->GetFlaeche(i);
        ASSERT_NE(pFlaeche, nullptr);
        EXPECT_GT(pFlaeche->GetNormale()->z, 0.0);
        const CKurve& aussen = *pFlaeche->GetAussenKurve();
        // The limits start far outside the model, so the first corner replaces them.
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
        for (int i = 1; i <= aussen.GetAnzahlKanten(); ++i)
        {
            // Start points suffice, since on a closed outline the end of one edge is the start of
            // the next.
            const CPunkt& p = *aussen.GetKante(i)->GetAnfangsPunkt();
            EXPECT_NEAR(p.z, soll.dHoeheVorne + soll.dSteigung * (p.y - 1.0), 1e-6) << i;
            xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
        }
        EXPECT_NEAR(xMin, 3.0, 1e-6);
        // The left cheek at 3.0 plus the width of 1.6.
        EXPECT_NEAR(xMax, 4.6, 1e-6);
        EXPECT_NEAR(yMin, 1.0, 1e-6);
        EXPECT_NEAR(yMax, yTreffer, 1e-6);
    }
    EXPECT_TRUE(gaupe.IsGueltig());
}

// The dormer's roof leaves the roof object's dormer roofs when the dormer goes; the house's stays.
TEST_F(GaupeAufDachflaeche, ADeletedDormersRoofLeavesTheDormerRoofsAndTheHousesRoofStays)
{
    Seite& dach = *m_pHaus->GetDachflaechenTyp(1);
    const CPtr<CGaupe> pGaupe(&NeueGaupe(1));
    for (Double* pWert :
         {&pGaupe->m_Abstand, &pGaupe->m_Versatz, &pGaupe->m_Breite, &pGaupe->m_Hoehenversatz})
        pWert->m_Status = CBasisWert::kEntered;
    pGaupe->m_Abstand.m_Value = 3.0;
    pGaupe->m_Versatz.m_Value = 1.0;
    pGaupe->m_Breite.m_Value = 1.6;
    pGaupe->m_Hoehenversatz.m_Value = 5.0;
    pGaupe->m_Neigung = Winkel(15 * kGrad);
    pGaupe->m_Neigung.m_Status = CBasisWert::kEntered;
    // The dormer's roof is entered in the roof object by this rebuild, so it has to succeed before
    // there is anything to remove.
    ASSERT_TRUE(pGaupe->Neuaufbau(FALSE));
    const CDach& dachObjekt = *GetDachObjekt();
    ASSERT_EQ(dachObjekt.m_GaupenDaecher.m_nAnzahl, 1);

    // Takes the dormer's index on the plane, counted from 1. Dropping the plane's hold destroys
    // the dormer, and its roof must leave the list with it, or the roof object would keep an entry
    // for a dormer that is gone.
    ASSERT_TRUE(dach.EntferneGaupe(1));
    EXPECT_EQ(pGaupe, nullptr);
    // Head pointer and counter are checked separately, as the list keeps both and they must agree.
    EXPECT_EQ(dachObjekt.m_GaupenDaecher.m_pErstes, nullptr);
    EXPECT_EQ(dachObjekt.m_GaupenDaecher.m_nAnzahl, 0);
    // The house's roof sits in a list of its own, yet the same lookup finds house roofs and dormer
    // roofs by their owner.
    EXPECT_NE(dachObjekt.FindeEinzelDach(m_pHaus), nullptr);
    EXPECT_EQ(dachObjekt.m_EinzelDaecher.m_nAnzahl, 1);
}
} // namespace
} // namespace gaupe_auf_dachflaeche_test
