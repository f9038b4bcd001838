// A dormer roof at a layer's level: the main roof's section and the cheeks placed anew on the raised
// dormer front, each in the plane it was the section of, and the dormers that add nothing.
#include "model/roof/GaupenFront.h"

#include "model/groundplan/Geschoss.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/SchichtQuelle.h"
#include "model/tests/GaupenTestHilfen.h"
#include "model/tests/GeoeffnetesRechteckHaus.h"

#include "core/ScopedInstall.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace gaupen_profil_uebertragung_test
{
namespace
{
constexpr double kToleranz = 1e-9;

// The corners of the placed section in the world: its origin, the start of every sloped edge and a
// point up its open end.
std::vector<CPunkt> WeltPunkte(const C3DProfil& profil)
{
    const CProfilKurve& kurve = *profil.GetKurve();
    const CAffineAbbildung abbildung = profil.GetAbbildung();
    std::vector<CPunkt> punkte;
    for (int i = 2; i <= kurve.GetAnzahlKanten(); ++i)
        punkte.push_back(abbildung.GetBild(*kurve.GetPunkt(i)));
    const double w = kurve.GetKante(kurve.GetAnzahlKanten())->GetWinkelXY();
    punkte.push_back(
        abbildung.GetBild(*kurve.GetPunkt(kurve.GetAnzahlKanten()) + CPunkt(std::cos(w), std::sin(w), 0)));
    return punkte;
}

struct GaupenFront : ::testing::Test
{
    CParameter bericht;
    CScopedInstall<CParameter> installiert{&bericht};
    CRefPointer<CKennungsObject> wand{new CKennungsObject};
    CRefPointer<CKennungsObject> dach{new CKennungsObject};
    CRefPointer<CKennungsObject> haupt{new CKennungsObject};
    // The dormer front 2 m up the roof from the main roof's eaves along +x: the plane y = 2, its
    // normal out of the dormer.
    const CEbene front{CPunkt(0, 2, 0), CPunkt(0, -1, 0)};
    // Where the dormer's roof meets the main roof, 1 m behind the front.
    const CPunkt anschluss{1, 3, 0};
};

// A 30° main roof with eaves at 2.5 along +x; the front stands over it at 2 m, where the roof is
// 2·tan 30° higher, and the dormer meets it at 3 m.
TEST_F(GaupenFront, TheMainRoofRunsOnFromWhereTheDormerMeetsItInItsOwnPlane)
{
    const CPunkt basis(0, 0, 2.5);
    const CPunkt richtung(1, 0, 0);
    C3DProfil profil(wand, &basis, &richtung);
    const double t = std::tan(kPi / 6);
    ASSERT_EQ(profil.GetKurve()->AddPolar(kPi / 6, 1.0, dach), 1);

    const std::optional<double> h = HauptdachAnDieFront(profil, front, anschluss, haupt);
    ASSERT_TRUE(h.has_value());
    EXPECT_NEAR(*h, 2.5 + 2 * t, kToleranz) << "the height where the front meets the roof";
    EXPECT_NEAR(profil.GetBasis().y, 3.0, kToleranz) << "behind the front, where the dormer meets the roof";
    EXPECT_NEAR(profil.GetBasis().z, 2.5 + 3 * t, kToleranz) << "on the roof";
    EXPECT_TRUE(PunktNahe(profil.GetRichtung(), CPunkt(-1, 0, 0)));
    const CProfilKurve& kurve = *profil.GetKurve();
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
        EXPECT_EQ(kurve.GetKante(i)->GetKennung(), static_cast<CKennungsObject*>(haupt)) << "edge " << i;
    for (const CPunkt& p : WeltPunkte(profil))
    {
        EXPECT_NEAR(p.z, 2.5 + p.y * t, kToleranz) << "in the main roof's plane";
        EXPECT_GT(p.y, 3.0 - kToleranz) << "up the main roof";
    }
}

TEST_F(GaupenFront, AMainRoofThatNeverReachesTheFrontStaysAsItWas)
{
    const CPunkt basis(0, 3, 2.5);
    const CPunkt richtung(1, 0, 0);
    C3DProfil profil(wand, &basis, &richtung);
    ASSERT_EQ(profil.GetKurve()->AddPunkt(1.0, 1.0, dach), 1);
    EXPECT_FALSE(HauptdachAnDieFront(profil, front, anschluss, haupt).has_value())
        << "its eaves behind the front";
    EXPECT_TRUE(PunktNahe(profil.GetBasis(), basis));
    EXPECT_EQ(profil.GetKurve()->GetKante(2)->GetKennung(), static_cast<CKennungsObject*>(dach));
}

// A 45° cheek over the side along +y at x = 3, eaves at 2.0 from y = 1; the front meets the main
// roof at 3.0. The cheek's plane is x + z = 5, so it starts on the front at (2, 2, 3).
TEST_F(GaupenFront, ACheekStartsWhereItsPlaneMeetsTheFrontAtTheMainRoof)
{
    const CPunkt basis(3, 1, 2);
    const CPunkt richtung(0, 1, 0);
    C3DProfil profil(wand, &basis, &richtung);
    ASSERT_EQ(profil.GetKurve()->AddPolar(kPi / 4, 1.0, dach), 1);
    ASSERT_TRUE(WangeAnDieFront(profil, front, 3.0));
    EXPECT_TRUE(PunktNahe(profil.GetBasis(), CPunkt(2, 2, 3)));
    EXPECT_TRUE(PunktNahe(profil.GetRichtung(), richtung));
    for (const CPunkt& p : WeltPunkte(profil))
        EXPECT_NEAR(p.x + p.z, 5.0, kToleranz) << "in the cheek's plane";
}

TEST_F(GaupenFront, ACheekThatMeetsTheFrontLevelOrNeverReachesTheHeightIsNotPlaced)
{
    const struct Fall
    {
        const char* pszName;
        CPunkt richtung;
        double dHoehe;
    } faelle[] = {
        {"a cheek along the front meets it on a level line", CPunkt(1, 0, 0), 3.0},
        {"a height below the cheek's eaves", CPunkt(0, 1, 0), 1.0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CPunkt basis(3, 1, 2);
        C3DProfil profil(wand, &basis, &fall.richtung);
        ASSERT_EQ(profil.GetKurve()->AddPolar(kPi / 4, 1.0, dach), 1);
        EXPECT_FALSE(WangeAnDieFront(profil, front, fall.dHoehe));
        EXPECT_TRUE(PunktNahe(profil.GetBasis(), basis));
    }
}

// No layers at all: the dormers below add nothing whatever their layers would be.
struct KeineSchichten : CSchichtQuelle
{
    BOOL HatSchichten() const override { return FALSE; }
    unsigned GetOptionen() const override { return 0; }
    BOOL Schichten(const CKennungsObject*, const CPunkt&, double&, CPunkt&) const override { return FALSE; }
};

struct GaupenDachUebertragung : GaupeAufHaus
{
    void SetUp() override
    {
        GaupeAufHaus::SetUp();
        SchliesseDach();
        haus[1].m_Neigung = Winkel(kPi / 6);
        haus[1].m_Traufhoehe = Double(2.5);
        haus[1].AktualisiereKette();
        // A dormer gets a roof once a ground plan has one.
        ASSERT_NE(GetEinzelDach(haus.pHausGrund), nullptr);
    }
    void TearDown() override
    {
        SchliesseDach();
        GaupeAufHaus::TearDown();
    }
};

// A curved dormer is left out at a layer's level, and so is a dormer roof without its front's
// plane, as every dormer roof is while the dormers make no sections of their own planes: the
// target is emptied and the transfer succeeds.
TEST_F(GaupenDachUebertragung, ACurvedDormerOrOneWithoutItsFrontsPlaneAddsNothing)
{
    for (const int nArt : {int(CGaupe::kFledermaus), int(CGaupe::kRund), int(CGaupe::kOchsenauge),
                           int(CGaupe::kSchlepp), int(CGaupe::kGiebel)})
    {
        SCOPED_TRACE(nArt);
        gaupe.m_Art = Int(nArt);
        CEinzelDach* pDach = GetEinzelDach(&gaupe);
        ASSERT_NE(pDach, nullptr);
        pDach->Reset(nullptr);
        C3DProfil hauptdach;
        ASSERT_TRUE(haus[1].Erzeuge3DProfil(hauptdach));
        ASSERT_TRUE(pDach->AddProfil(hauptdach, 0.0, 0.0));
        CAusmittlung ziel(nullptr, FALSE, FALSE);
        C3DProfil alt;
        ASSERT_TRUE(haus[1].Erzeuge3DProfil(alt));
        ASSERT_TRUE(ziel.AddProfil(alt, 0.0, 0.0));
        EXPECT_EQ(pDach->ProfileUebertragen(KeineSchichten(), ziel), 1);
        EXPECT_EQ(ziel.GetProfilAnzahl(), 0);
    }
}

// Layers of one thickness on every plane, or on every plane but the main roof's, each moved out
// along its normal.
struct GleicheSchichten : CSchichtQuelle
{
    GleicheSchichten(const CKennungsObject* pOhne, double d) : pOhneSchichten(pOhne), dDicke(d) {}
    BOOL HatSchichten() const override { return TRUE; }
    unsigned GetOptionen() const override { return 0; }
    BOOL Schichten(const CKennungsObject* pEbene, const CPunkt& normale, double& d,
                   CPunkt& versatz) const override
    {
        if (pOhneSchichten &&
            (pEbene == pOhneSchichten || (pEbene && pEbene->GetBezugsObjekt() == pOhneSchichten)))
            return FALSE;
        d += dDicke;
        versatz = versatz + dDicke * normale;
        versatz.SetPosition(FALSE);
        return TRUE;
    }
    const CKennungsObject* pOhneSchichten;
    double dDicke;
};

// The plane of the first sloped face of the body that passes the test; none when none does.
template <typename Test> std::optional<CEbene> DachEbene(const CDachKoerper& koerper, Test test)
{
    for (int i = 0; i < koerper.GetAnzahlFlaechen(); ++i)
    {
        const CDachFlaeche& flaeche = *koerper.GetFlaeche(i);
        if (flaeche.GetEbene() && flaeche.IstDachFlaeche() && test(flaeche))
            return *flaeche.GetEbene();
    }
    return std::nullopt;
}

// The plane moved up along its normal by d.
CEbene Angehoben(const CEbene& ebene, double d)
{
    CPunkt n = ebene.GetNormale();
    if (n.z < 0)
        n = -1.0 * n;
    n.SetPosition(FALSE);
    CPunkt p;
    ebene.GetAufpunkt(p);
    p = p + d * n;
    p.SetPosition(TRUE);
    return CEbene(p, n);
}

// Whether some corner of the body lies in every plane.
bool HatEckeIn(const CDachKoerper& koerper, const std::vector<CEbene>& ebenen)
{
    constexpr double kLage = 1e-6;
    for (int i = 0; i < koerper.GetAnzahlFlaechen(); ++i)
    {
        const CDachFlaeche& flaeche = *koerper.GetFlaeche(i);
        for (int k = 0; k < flaeche.GetAnzahlKurven(); ++k)
        {
            const CKurve& kurve = *flaeche.GetKurve(k);
            for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
            {
                const CPunkt& ecke = *kurve.GetKante(j)->GetAnfangsPunkt();
                if (std::all_of(ebenen.begin(), ebenen.end(),
                                [&](const CEbene& ebene) { return std::fabs(ebene.Abstand(ecke)) < kLage; }))
                    return true;
            }
        }
    }
    return false;
}

// A shed and a ridge dormer solve at a layer's level, with layers on the dormer's planes only and
// on the main roof's as well: the top of the raised dormer roof (a shed's back edge, a ridge's end)
// still meets the raised main roof where their planes cross, the planes taken from the roofs at
// their own level and moved up by the layers. The main roof rises by more than the flatter dormer
// roof, so the two meet elsewhere than on the roof's own level.
using GaupeImGeoeffnetenHaus = GeoeffnetesRechteckHaus;

TEST_F(GaupeImGeoeffnetenHaus, AShedDormerSolvesAtALayersLevel)
{
    constexpr double kDicke = 0.05;
    const struct Fall
    {
        const char* pszName;
        int nArt;
        std::vector<int> dachSeiten;
    } faelle[] = {
        {"shed", CGaupe::kSchlepp, {1}},
        {"ridge", CGaupe::kGiebel, {4, 2}},
    };
    CGaupe& gaupe = NeueSchleppGaupe();
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        gaupe.m_Art = Int(fall.nArt);
        ASSERT_TRUE(gaupe.Neuaufbau(FALSE));
        ASSERT_TRUE(GetGesamtBerechnung()->Berechnen(TRUE, FALSE, FALSE));
        CEinzelDach* pDach = GetEinzelDach(&gaupe);
        ASSERT_NE(pDach, nullptr);
        const CKennungsObject* pHaupt = gaupe.GetDachflaechenPtr();

        CRefPointer<CDachKoerper> pEben(new CDachKoerper);
        ASSERT_EQ(pDach->BerechneInKoerper(GleicheSchichten(nullptr, 0.0), 0, *pEben), 1);
        CRefPointer<CDachKoerper> pHausDach(new CDachKoerper);
        ASSERT_EQ(GetEinzelDach(GetBauvorhaben()->GetDachgrundGeschoss()->GetHausGrund(1))
                      ->BerechneInKoerper(GleicheSchichten(nullptr, 0.0), 0, *pHausDach),
                  1);
        const std::optional<CEbene> hauptdach = DachEbene(*pHausDach, [&](const CDachFlaeche& flaeche)
                                                          { return flaeche.GetKennung().HatBezug(pHaupt); });
        ASSERT_TRUE(hauptdach.has_value());

        for (const bool bHauptdachMit : {false, true})
        {
            SCOPED_TRACE(bHauptdachMit ? "layers on the main roof too" : "layers on the dormer only");
            CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
            EXPECT_EQ(pDach->BerechneInKoerper(GleicheSchichten(bHauptdachMit ? nullptr : pHaupt, kDicke), 0,
                                               *pKoerper),
                      1);
            std::vector<CEbene> ebenen{Angehoben(*hauptdach, bHauptdachMit ? kDicke : 0.0)};
            for (const int nSeite : fall.dachSeiten)
            {
                const std::optional<CEbene> dach =
                    DachEbene(*pEben, [&](const CDachFlaeche& flaeche)
                              { return flaeche.GetGaupenSeite(gaupe) == nSeite; });
                ASSERT_TRUE(dach.has_value()) << "the dormer roof of side " << nSeite;
                ebenen.push_back(Angehoben(*dach, kDicke));
            }
            EXPECT_TRUE(HatEckeIn(*pKoerper, ebenen)) << "where the dormer's top meets the main roof";
        }
    }
}
} // namespace
} // namespace gaupen_profil_uebertragung_test
