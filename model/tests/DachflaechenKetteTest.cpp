// Roof-plane definitions and constructed house sides: their chains of following and sprocket
// planes, the values they register and take over, their names, what they answer by kind and the
// section they hand to the roof intersection.
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Aufschiebling.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/ProfilKurvenKante.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "core/tests/LiveObjects.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dachflaechen_kette_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// A side with n following planes and m sprocket planes.
CRefPointer<Seite> MitKetten(int nFolge, int nAufschieblinge)
{
    CRefPointer<Seite> pSeite(new Seite);
    for (int i = 0; i < nFolge; ++i)
        pSeite->NeueFolgeflaeche();
    for (int i = 0; i < nAufschieblinge; ++i)
        pSeite->NeuerAufschiebling();
    return pSeite;
}

// Every plane of the chain stands at its place, below it the main plane or the plane before it.
template <class Holen> void PruefeVerkettet(const Seite& seite, int nAnzahl, Holen holen)
{
    for (int i = 1; i <= nAnzahl; ++i)
    {
        const CDachflaechenDialogTyp* pEbene = holen(i);
        ASSERT_NE(pEbene, nullptr) << i;
        EXPECT_EQ(pEbene->GetIndex(), i);
        EXPECT_EQ(pEbene->GetHauptflaeche(), &seite) << i;
        EXPECT_EQ(pEbene->GetVorgaenger(), i == 1 ? static_cast<const CDachflaechenDialogTyp*>(&seite) : holen(i - 1))
            << i;
    }
}

TEST(DachflaechenKette, NewPlanesAreLinkedBelowOrAboveTheLastAndBecomeCurrent)
{
    const CRefPointer<Seite> pSeite = MitKetten(3, 2);
    EXPECT_EQ(pSeite->GetHauptflaeche(), pSeite) << "a side is its own main plane";
    EXPECT_EQ(pSeite->GetAktFolgeflaeche(), 3);
    EXPECT_EQ(pSeite->GetAktAufschiebling(), 2);
    PruefeVerkettet(*pSeite, 3, [&](int i) { return pSeite->GetFolgeflaeche(i); });
    PruefeVerkettet(*pSeite, 2, [&](int i) { return pSeite->GetAufschiebling(i); });
    EXPECT_EQ(pSeite->GetFolgeflaeche(1)->GetArt(), CDachflaechenDialogTyp::kFolgeflaeche);
    EXPECT_EQ(pSeite->GetAufschiebling(1)->GetArt(), CDachflaechenDialogTyp::kAufschiebling);
    EXPECT_EQ(pSeite->GetFolgeflaeche(4), nullptr);
}

TEST(DachflaechenKette, TheNextPlaneStopsAtTheLastAndThePreviousWrapsToIt)
{
    const CRefPointer<Seite> pSeite = MitKetten(3, 0);
    struct Fall
    {
        int nVon;
        bool bNaechste;
        int nNach;
    };
    for (const Fall& fall : {Fall{1, false, 3}, Fall{2, false, 1}, Fall{3, true, 3}, Fall{1, true, 2}})
    {
        ASSERT_EQ(pSeite->SetAktFolgeflaeche(fall.nVon), 3);
        const CDachflaechenDialogTyp* pEbene =
            fall.bNaechste ? pSeite->NaechsteFolgeflaeche() : pSeite->VorigeFolgeflaeche();
        EXPECT_EQ(pSeite->GetAktFolgeflaeche(), fall.nNach) << fall.nVon << fall.bNaechste;
        EXPECT_EQ(pEbene, pSeite->GetFolgeflaeche(fall.nNach));
    }
    // Neither 0 nor a place beyond the last is made current.
    pSeite->SetAktFolgeflaeche(2);
    EXPECT_EQ(pSeite->SetAktFolgeflaeche(0), 3);
    EXPECT_EQ(pSeite->SetAktFolgeflaeche(4), 3);
    EXPECT_EQ(pSeite->GetAktFolgeflaeche(), 2);
    EXPECT_EQ(MitKetten(0, 0)->NaechsteFolgeflaeche(), nullptr);
}

TEST(DachflaechenKette, RemovingAFollowingPlaneRelinksTheRestAndAppliesTheFirst)
{
    const CRefPointer<Seite> pSeite = MitKetten(3, 0);
    CDachflaechenDialogTyp* pDritte = pSeite->GetFolgeflaeche(3);
    CDachflaechenDialogTyp* pErste = pSeite->GetFolgeflaeche(1);
    pErste->RegisterWerte();
    pErste->m_Neigung.m_Changed = true;

    EXPECT_EQ(pSeite->LoescheFolgeflaeche(2), 1);
    ASSERT_EQ(pSeite->GetFolgeflaechenAnzahl(), 2);
    EXPECT_EQ(pSeite->GetFolgeflaeche(2), pDritte);
    EXPECT_EQ(pDritte->GetIndex(), 2);
    EXPECT_EQ(pDritte->GetVorgaenger(), pErste);
    EXPECT_FALSE(pErste->m_Neigung.m_Changed) << "plane 1 was applied";
    EXPECT_EQ(pSeite->GetAktFolgeflaeche(), 1);

    EXPECT_EQ(pSeite->LoescheFolgeflaeche(5), 0);
    EXPECT_EQ(pSeite->GetFolgeflaechenAnzahl(), 2);
    pSeite->LoescheFolgeflaeche(1);
    pSeite->LoescheFolgeflaeche(1);
    EXPECT_EQ(pSeite->GetAktFolgeflaeche(), 0);
}

TEST(DachflaechenKette, RemovingASprocketPlaneRelinksItHereAndOnTheSidesEditedTogether)
{
    const CRefPointer<Seite> pSeite = MitKetten(0, 3);
    const CRefPointer<Seite> pMitSeite = MitKetten(0, 3);
    const CRefPointer<Seite> pKurz = MitKetten(0, 1);
    pSeite->AddMitSeite(pMitSeite);
    pSeite->AddMitSeite(pKurz);

    EXPECT_EQ(pSeite->LoescheAufschiebling(4), 0) << "beyond the count";
    EXPECT_EQ(pSeite->GetAufschieblingAnzahl(), 3);
    EXPECT_EQ(pSeite->GetAktAufschiebling(), 3);

    CAufschiebling* pLetzte = pMitSeite->GetAufschiebling(3);
    EXPECT_EQ(pSeite->LoescheAufschiebling(2), 1);
    EXPECT_EQ(pSeite->GetAufschieblingAnzahl(), 2);
    PruefeVerkettet(*pSeite, 2, [&](int i) { return pSeite->GetAufschiebling(i); });
    ASSERT_EQ(pMitSeite->GetAufschieblingAnzahl(), 2);
    EXPECT_EQ(pMitSeite->GetAufschiebling(2), pLetzte);
    PruefeVerkettet(*pMitSeite, 2, [&](int i) { return pMitSeite->GetAufschiebling(i); });
    EXPECT_EQ(pKurz->GetAufschieblingAnzahl(), 1) << "a side with fewer planes keeps its own";
}

TEST(DachflaechenKette, ASideEditedTogetherThatDiesLeavesNoDanglingEntry)
{
    const CRefPointer<Seite> pSeite = MitKetten(0, 2);
    {
        const CRefPointer<Seite> pMitSeite = MitKetten(0, 2);
        pSeite->AddMitSeite(pMitSeite);
    }
    EXPECT_EQ(pSeite->LoescheAufschiebling(1), 1);
    EXPECT_EQ(pSeite->GetAufschieblingAnzahl(), 1);
    pSeite->DialogEnde();
}

TEST(DachflaechenWerte, TakingOverCopiesWhatDiffersAndMarksTheDefinitionChanged)
{
    struct Fall
    {
        const char* name;
        std::function<void(CDachflaechenDialogTyp&)> aendere;
        bool bGeaendert;
    };
    const Fall faelle[] = {
        {"identical", [](CDachflaechenDialogTyp&) {}, false},
        {"second chord", [](CDachflaechenDialogTyp& d) { d.m_Sehne2 = Double(1.25); }, true},
        {"entry kind", [](CDachflaechenDialogTyp& d) { d.m_EingabeArt = Int(1); }, true},
        {"name only", [](CDachflaechenDialogTyp& d) { d.m_Bezeichnung = String("anders"); }, false},
        {"added pitch only", [](CDachflaechenDialogTyp& d) { d.m_Zusatzneigung = Winkel(0.1); }, false},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CDachflaechenDialogTyp> pZiel(new CDachflaechenDialogTyp);
        const CRefPointer<CDachflaechenDialogTyp> pQuelle(new CDachflaechenDialogTyp);
        for (CDachflaechenDialogTyp* p : {pZiel.operator CDachflaechenDialogTyp*(), pQuelle.operator CDachflaechenDialogTyp*()})
        {
            p->m_Neigung = Winkel(kPi / 5);
            p->m_Traufhoehe = Double(3.0);
        }
        fall.aendere(*pQuelle);
        pZiel->UebernimmWerte(*pQuelle);
        EXPECT_EQ(pZiel->IsDachflaechenGeaendert(), fall.bGeaendert) << fall.name;
        EXPECT_TRUE(pZiel->m_Sehne2 == pQuelle->m_Sehne2) << fall.name;
        EXPECT_EQ(pZiel->m_EingabeArt.m_Value, pQuelle->m_EingabeArt.m_Value) << fall.name;
        EXPECT_EQ(pZiel->m_Bezeichnung.GetString(), "") << fall.name << ": the name is never copied";
        EXPECT_DOUBLE_EQ(pZiel->m_Zusatzneigung, 0.0) << fall.name << ": nor the added pitch";
    }
}

TEST(DachflaechenWerte, ValuesAreRegisteredInTheirOrderWithTheirOwner)
{
    const CRefPointer<CDachflaechenDialogTyp> pDefinition(new CDachflaechenDialogTyp);
    pDefinition->RegisterWerte();
    const std::vector<int> definition = {40061, 40062, 40006, 40004, 40030, 40035, 40036, 40033, 40034,
                                         40032, 40031, 40045, 40044, 40090, 40091, 40088, 40089, 40240};
    const CValueMap* pMap = pDefinition->GetValueMap();
    ASSERT_NE(pMap, nullptr);
    ASSERT_EQ(pMap->GetCount(), static_cast<int>(definition.size()));
    for (int i = 0; i < pMap->GetCount(); ++i)
    {
        EXPECT_EQ(pMap->GetIdAt(i), definition[i]) << i;
        EXPECT_EQ(pMap->GetValue(i)->m_Owner, pDefinition) << i;
    }

    const CRefPointer<Seite> pSeite(new Seite);
    pSeite->RegisterWerte();
    const std::vector<int> seite = {40119, 40116, 40046, 40047, 40048, 40050, 40051, 40010, 40029, 40037,
                                    40038, 40039, 40040, 40041, 40004, 40063, 40064, 40065, 40067, 40066,
                                    40070, 40071, 40068, 40069, 40073, 40072, 40075, 40074, 40076, 40077,
                                    40112, 40113, 40114, 40115, 40055, 40144};
    const CValueMap* pSeitenMap = pSeite->GetValueMap();
    ASSERT_EQ(pSeitenMap->GetCount(), static_cast<int>(definition.size() + seite.size()));
    for (std::size_t i = 0; i < seite.size(); ++i)
        EXPECT_EQ(pSeitenMap->GetIdAt(static_cast<int>(definition.size() + i)), seite[i]) << i;
    // "Transom width" edits the wall width itself.
    CBasisWert* pSchwelle = pSeitenMap->GetValue(pSeitenMap->FindId(40040));
    EXPECT_EQ(pSchwelle, &pSeite->m_Wandstaerke);
    static_cast<Double&>(*pSchwelle) = Double(0.36);
    EXPECT_DOUBLE_EQ(pSeite->m_Wandstaerke, 0.36);

    EXPECT_EQ(pDefinition->GetKlassenZahl(), 18);
    EXPECT_EQ(pSeite->GetKlassenZahl(), 18 + 37);
}

TEST(DachflaechenWerte, PenAndLayerAndWhatAPlaneWithoutSideAnswers)
{
    const CRefPointer<Seite> pSeite = MitKetten(1, 1);
    for (CDachflaechenDialogTyp* p : {static_cast<CDachflaechenDialogTyp*>(pSeite), pSeite->GetFolgeflaeche(1),
                                      static_cast<CDachflaechenDialogTyp*>(pSeite->GetAufschiebling(1))})
    {
        EXPECT_EQ(p->GetStift(), 5);
        EXPECT_EQ(p->GetLayer(), 10);
    }
    for (int nArt : {CDachflaechenDialogTyp::kFolgeflaeche, CDachflaechenDialogTyp::kAufschiebling, 7})
    {
        const CRefPointer<CDachflaechenDialogTyp> pEbene(new CDachflaechenDialogTyp);
        pEbene->SetArt(nArt);
        EXPECT_DOUBLE_EQ(pEbene->GetAbsolutenWinkel(), 0.0) << nArt;
        EXPECT_EQ(pEbene->GetHausGrund(), nullptr) << nArt;
        EXPECT_EQ(pEbene->GetNummer(), 0) << nArt;
    }
}

class DachflaechenNamen : public ProjektSpeicherTest
{
protected:
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
};

TEST_F(DachflaechenNamen, NamesCountTheSideInItsStorey)
{
    // Side 12 of the storey: the second side of a ground plan after one of ten sides.
    const CRefPointer<CGeschoss> pGeschoss(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    std::vector<CRefPointer<Seite>> seiten;
    for (int nSeiten : {10, 2})
    {
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pGeschoss));
        for (int i = 0; i < nSeiten; ++i)
        {
            seiten.emplace_back(new Seite);
            pHausGrund->AnhaengenHausseite(seiten.back(), FALSE);
        }
        pGeschoss->AddHausGrund(pHausGrund);
    }
    Seite& seite = *seiten.back();
    seite.NeueFolgeflaeche();
    seite.NeueFolgeflaeche();
    seite.NeuerAufschiebling();
    const CDachflaechenDialogTyp& folge = *seite.GetFolgeflaeche(2);
    EXPECT_EQ(folge.GetLangname(), LoadLanguageString(IDS_FOLGEFLAECHE) + "  12  2");
    EXPECT_EQ(folge.GetKurzname(), " 12.2");
    EXPECT_EQ(folge.GetNummer(), 12);
    EXPECT_EQ(seite.GetLangname(), "Building Side:12");
    EXPECT_EQ(seite.GetKurzname(), "12");
    EXPECT_EQ(seite.GetAufschiebling(1)->GetLangname(), "Tilting fillet  12");
    EXPECT_EQ(seite.GetAufschiebling(1)->GetKurzname(), " 12T");

    const CRefPointer<Seite> pProfil(new Seite);
    pProfil->SetArt(CDachflaechenDialogTyp::kProfilflaeche);
    EXPECT_EQ(pProfil->GetLangname(), "HST_PROFILFLAECHENEINGABE");
    EXPECT_EQ(pProfil->GetKurzname(), "");
}

} // namespace
} // namespace dachflaechen_kette_test

namespace dachflaechen_profil_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// The curve's points and the planes of its sections.
std::vector<std::pair<CPunkt, const CKennungsObject*>> Abschnitte(const C3DProfil& profil)
{
    std::vector<std::pair<CPunkt, const CKennungsObject*>> abschnitte;
    for (int i = 1; const CPunkt* pPunkt = profil.GetKurve()->GetPunkt(i); ++i)
        abschnitte.emplace_back(*pPunkt, profil.GetKurve()->GetKante(i)->GetKennung());
    return abschnitte;
}

// A square ground plan in the project store: laying out a side's points makes its rafter and
// purlin patterns and its carrier plane.
class DachflaechenProfil : public ProjektSpeicherTest
{
protected:
    Quadrat quadrat;

    void TearDown() override
    {
        quadrat.Leeren();
        ProjektSpeicherTest::TearDown();
    }
};

TEST_F(DachflaechenProfil, TheEavesValuesOfTheRoofTypeGiveTheReferencePoints)
{
    Seite& seite = quadrat[1];
    seite.m_Traufhoehe = Double(2.5);
    seite.m_Ueberstand = Double(0.5);
    seite.m_SchwelleAussen = Double(2.0);
    const CPunkt s = seite.GetC();
    struct Fall
    {
        int nDachart;
        CPunkt erster, ursprung, fuss;
    };
    for (const Fall& fall : {Fall{0, s, s + CPunkt(0, 0, 2.5), s + CPunkt(0, -0.5, 2.5)}, Fall{1, s, s, s},
                             Fall{3, s + CPunkt(0, 0, 2.0), s + CPunkt(0, 0, 2.0), s + CPunkt(0, 0, 2.0)}})
    {
        seite.m_Dachart = Int(fall.nDachart);
        seite.AktualisiereKette();
        CPunkt erster, ursprung, fuss;
        double dWinkel = 0.0;
        seite.GetEbenenPunkte(erster, ursprung, fuss, dWinkel);
        EXPECT_TRUE(erster == fall.erster) << fall.nDachart;
        EXPECT_TRUE(ursprung == fall.ursprung) << fall.nDachart;
        EXPECT_TRUE(fuss == fall.fuss) << fall.nDachart;
    }
}

TEST_F(DachflaechenProfil, GablesLinksAndRingsOfLinks)
{
    for (int n = 1; n <= 4; ++n)
    {
        quadrat[n].m_Neigung = Winkel(kPi / 4);
        quadrat[n].m_Traufhoehe = Double(2.5);
        quadrat[n].m_Ueberstand = Double(0.5);
    }
    C3DProfil profil;

    // The side with overhang: after the start edge a section from the origin out to the foot point,
    // then the slope.
    ASSERT_EQ(quadrat[2].Erzeuge3DProfil(profil), 1);
    const auto zweite = Abschnitte(profil);
    ASSERT_EQ(zweite.size(), 3u);
    EXPECT_TRUE(zweite[2].first == CPunkt(-0.5, 0.0, 0.0)) << "the slope starts at the foot point";
    EXPECT_EQ(zweite[1].second, &quadrat[2]);
    EXPECT_EQ(zweite[2].second, &quadrat[2]);

    // A side linked to side 2 hands over side 2's section.
    quadrat[1].m_VMT = Int(2);
    ASSERT_EQ(quadrat[1].Erzeuge3DProfil(profil), 1);
    EXPECT_EQ(Abschnitte(profil), zweite);
    EXPECT_EQ(quadrat[1].GetVerbundHauptflaeche(), &quadrat[2]);

    // A gable, a link to a side the storey has not and a ring of links give no section.
    quadrat[3].m_Dachart = Int(Seite::kGiebel);
    quadrat[4].m_VMT = Int(9);
    for (int n : {3, 4})
    {
        EXPECT_EQ(quadrat[n].Erzeuge3DProfil(profil), 0) << n;
        EXPECT_EQ(profil.GetKurve()->GetPunkt(2), nullptr) << n << ": only the start edge";
    }
    quadrat[2].m_VMT = Int(1);
    EXPECT_EQ(quadrat[1].Erzeuge3DProfil(profil), 0) << "a ring";
    EXPECT_EQ(quadrat[1].GetVerbundHauptflaeche(), &quadrat[2]) << "the ring's last side";
    EXPECT_EQ(quadrat[1].GetVMTWert(), 2) << "the links stay as entered";
    EXPECT_EQ(quadrat[4].GetVerbundHauptflaeche(), &quadrat[4]);
}

// The section a side builds names the side on its edges; once the section handed over is gone, the
// side and all it made die with their last holder.
TEST_F(DachflaechenProfil, ASideDiesWithItsGroundPlanAfterBuildingItsSection)
{
    CProfilKurve::GetKantenSet(); // the one edge set of every section, made on first use
    const int nVorher = CountLiveObjects();
    {
        Quadrat haus;
        haus[1].m_Neigung = Winkel(kPi / 4);
        haus[1].NeueFolgeflaeche();
        haus[1].NeuerAufschiebling();
        C3DProfil profil;
        ASSERT_EQ(haus[1].Erzeuge3DProfil(profil), 1);
        const CPtr<Seite> pSeite = &haus[1];
        haus.Leeren();
        EXPECT_NE(pSeite, nullptr) << "the section handed over still holds it";
    }
    GetDataBase()->Clear(); // the store holds the side's rafter division
    EXPECT_EQ(CountLiveObjects(), nVorher);
}

// A dormer that makes a section of one slope for each of its own planes and counts its calls.
class FGaupe : public CGaupe
{
public:
    BOOL BaueSeitenprofil(C3DProfil& profil, int nSeite) override
    {
        m_pEbene = GetHausseite(nSeite);
        profil.GetKurve()->Leeren(nullptr);
        profil.GetKurve()->AddPunkt(1.0, 1.0, m_pEbene);
        return TRUE;
    }
    CWand* m_pEbene = nullptr;
};

TEST_F(DachflaechenProfil, ADormersOwnPlaneTakesItsSectionFromTheDormerEvenWhenLinked)
{
    const CRefPointer<FGaupe> pGaupe(new FGaupe);
    const CRefPointer<Seite> pEbene(new Seite);
    pEbene->SetArt(Seite::kGaupenFlaeche);
    pEbene->m_VMT = Int(2);
    pGaupe->AnhaengenHausseite(pEbene, FALSE);
    C3DProfil profil;
    EXPECT_EQ(pEbene->Erzeuge3DProfil(profil), 1);
    EXPECT_EQ(pGaupe->m_pEbene, pEbene);
    EXPECT_NE(profil.GetKurve()->GetPunkt(2), nullptr);

    // Outside a dormer the plane gets no section.
    quadrat[1].SetArt(Seite::kGaupenFlaeche);
    EXPECT_EQ(quadrat[1].Erzeuge3DProfil(profil), 0);
    EXPECT_EQ(profil.GetKurve()->GetPunkt(2), nullptr);
}

TEST_F(DachflaechenProfil, ASideWithoutOverhangOrChainHoldsOnlyTheFinalSection)
{
    Seite& seite = quadrat[1];
    seite.m_Dachart = Int(Seite::kPfettenDachTraufeNull);
    seite.m_Neigung = Winkel(kPi / 6);
    C3DProfil profil;
    ASSERT_EQ(seite.Erzeuge3DProfil(profil), 1);
    const auto abschnitte = Abschnitte(profil);
    ASSERT_EQ(abschnitte.size(), 2u);
    EXPECT_EQ(abschnitte[1].second, &seite);
    const CPunkt ende = profil.GetKurve()->EndPunkt();
    EXPECT_NEAR(ende.x, std::cos(kPi / 6), 1e-12);
    EXPECT_NEAR(ende.y, std::sin(kPi / 6), 1e-12);
    // The top point, with no following plane 3.0 up the slope, is brought up to date too.
    const CPunkt anstieg(0, 3.0 * std::cos(kPi / 6), 3.0 * std::sin(kPi / 6));
    EXPECT_LT(CPunkt(seite.GetPunkt(4)).Abstand(CPunkt(seite.GetPunkt(3)) + anstieg), 1e-12);
}

TEST_F(DachflaechenProfil, TheOutlineRunsAlongTheSideAndThreeUpThePlaneOrToTheNextPlane)
{
    Seite& seite = quadrat[1];
    seite.m_Neigung = Winkel(kPi / 6);
    seite.m_Traufhoehe = Double(2.5);
    seite.m_Ueberstand = Double(0.5);
    seite.AktualisiereKette();
    const auto umriss = [](const CDachflaechenDialogTyp& ebene)
    {
        std::vector<CPunkt> punkte;
        for (int n = 1; n <= ebene.GetUmrissAnzahl(); ++n)
            punkte.push_back(*ebene.GetUmrissPunkt(n));
        return punkte;
    };
    const CPunkt fuss(0, -0.5, 2.5);
    const CPunkt wand(5, 0, 0);
    const CPunkt anstieg(0, 3.0 * std::cos(kPi / 6), 3.0 * std::sin(kPi / 6));
    seite.ErzeugeUmriss();
    EXPECT_EQ(umriss(seite), (std::vector<CPunkt>{fuss, fuss + wand, fuss + wand + anstieg, fuss + anstieg}));

    // A following plane: the same strip from its own foot point along the main plane's side, and
    // the main plane's outline reaches up to the following plane's first point.
    seite.NeueFolgeflaeche();
    CDachflaechenDialogTyp& folge = *seite.GetFolgeflaeche(1);
    folge.m_Neigung = Winkel(kPi / 3);
    const CPunkt knick(0, 2.0, 4.0);
    folge.GetPunkt(1) = knick;
    folge.GetPunkt(3) = knick;
    folge.ErzeugeUmriss();
    const CPunkt steil(0, 3.0 * std::cos(kPi / 3), 3.0 * std::sin(kPi / 3));
    EXPECT_EQ(umriss(folge), (std::vector<CPunkt>{knick, knick + wand, knick + wand + steil, knick + steil}));
    seite.ErzeugeUmriss();
    EXPECT_EQ(umriss(seite), (std::vector<CPunkt>{fuss, fuss + wand, knick + wand, knick}));
}

// The provisional carrier planes of a side with a chain, its patterns made on every plane.
class DachflaechenTraeger : public DachflaechenSeiteTest
{
protected:
    // Puts a plane at its kink point k with the given pitch, its patterns made and marked changed.
    static void Stelle(CDachflaechenDialogTyp& ebene, const CPunkt& k, double dNeigung)
    {
        ebene.m_Neigung = Winkel(dNeigung);
        for (int n = 1; n <= 3; ++n)
            ebene.GetPunkt(n) = k;
        ebene.ErzeugeSparrenUndPfette();
        ebene.SetDachflaechenGeaendert(TRUE);
    }
    static bool AufDerFlaeche(const CDachflaechenDialogTyp& ebene)
    {
        CEbene e;
        ebene.GetTraegerFlaeche()->GetEbene(e);
        for (int n = 1; n <= 4; ++n)
            if (!e.Enthaelt(*ebene.GetUmrissPunkt(n)))
                return false;
        return true;
    }
};

TEST_F(DachflaechenTraeger, TheFirstPlaneIsTheStripWithItsPatternsOnIt)
{
    // A following plane's carrier is a provisional one in the store; the house side holds its own.
    seite.NeueFolgeflaeche();
    CDachflaechenDialogTyp& folge = *seite.GetFolgeflaeche(1);
    Stelle(folge, CPunkt(0, 2.0, 4.0), kPi / 4);
    ASSERT_NE(folge.GetTraegerFlaeche(), nullptr);
    EXPECT_TRUE(folge.GetTraegerFlaeche()->IsInDataBase());
    EXPECT_EQ(folge.GetTraegerFlaeche()->GetZustand(), 2);
    seite.LoescheFolgeflaeche(1);

    seite.ErzeugeSparrenUndPfette();
    CTraegerFlaeche* pFlaeche = seite.GetTraegerFlaeche();
    ASSERT_NE(pFlaeche, nullptr);
    EXPECT_FALSE(pFlaeche->IsInDataBase());
    EXPECT_NE(pFlaeche->GetZustand(), 2);
    EXPECT_TRUE(AufDerFlaeche(seite));
    EXPECT_NEAR(pFlaeche->GetNeigung(), kPi / 6, 1e-12);
    // Above the side's start, on the plane rising from the foot point (0, -0.5, 2.5).
    EXPECT_TRUE(PunktNahe(pFlaeche->GetBezugspunkt(), CPunkt(0, 0, 2.5 + 0.5 * std::tan(kPi / 6))));
    ASSERT_NE(seite.GetSparrenTeilung(), nullptr);
    EXPECT_EQ(seite.GetSparrenTeilung()->GetTraegerFlaeche(), pFlaeche);
    EXPECT_NEAR(seite.GetSparrenTeilung()->GetAbstand(), 5.0, 1e-12) << "the division spans the side";
    ASSERT_NE(seite.GetPfettenPosition(), nullptr);
    EXPECT_EQ(seite.GetPfettenPosition()->GetTraegerFlaeche(), pFlaeche);
    EXPECT_EQ(seite.GetPfettenPosition()->GetFlag(), 1);

    // A second call keeps what is there.
    seite.ErzeugeSparrenUndPfette();
    EXPECT_EQ(seite.GetTraegerFlaeche(), pFlaeche);

    // A side of no length encloses nothing: no carrier plane, its patterns all the same.
    const CRefPointer<Quadrat::Seite> pOhneLaenge(new Quadrat::Seite);
    pOhneLaenge->ErzeugeSparrenUndPfette();
    EXPECT_EQ(pOhneLaenge->GetTraegerFlaeche(), nullptr);
    EXPECT_TRUE(pOhneLaenge->HatSparrenUndPfette());
}

TEST_F(DachflaechenTraeger, MovingAFollowingPlaneRebuildsTheCarrierPlanesDownTheChain)
{
    seite.NeueFolgeflaeche();
    seite.NeueFolgeflaeche();
    CDachflaechenDialogTyp& erste = *seite.GetFolgeflaeche(1);
    CDachflaechenDialogTyp& zweite = *seite.GetFolgeflaeche(2);
    Stelle(zweite, CPunkt(0, 3.0, 5.0), kPi / 3);
    Stelle(erste, CPunkt(0, 2.0, 4.0), kPi / 4);
    seite.ErzeugeSparrenUndPfette();
    seite.SetDachflaechenGeaendert(TRUE);
    seite.AktualisiereTraegerFlaeche();
    const CTraegerFlaeche* alt[] = {seite.GetTraegerFlaeche(), erste.GetTraegerFlaeche(), zweite.GetTraegerFlaeche()};

    // Unmoved, every plane keeps its carrier.
    zweite.AktualisiereTraegerFlaeche();
    EXPECT_EQ(zweite.GetTraegerFlaeche(), alt[2]);
    EXPECT_EQ(erste.GetTraegerFlaeche(), alt[1]);
    EXPECT_EQ(seite.GetTraegerFlaeche(), alt[0]);

    // The upper plane steeper and the middle plane's kink point moved with it: the update runs
    // from the top plane down to the main plane, whose outline reaches up to the middle one.
    zweite.m_Neigung = Winkel(kPi * 0.4);
    for (int n = 1; n <= 3; ++n)
        erste.GetPunkt(n) = CPunkt(0, 2.2, 4.0);
    zweite.AktualisiereTraegerFlaeche();
    for (const CDachflaechenDialogTyp* pEbene : {static_cast<CDachflaechenDialogTyp*>(&seite), &erste, &zweite})
    {
        const int i = pEbene->GetIndex();
        EXPECT_NE(pEbene->GetTraegerFlaeche(), alt[i]) << i;
        EXPECT_EQ(pEbene->GetTraegerFlaeche()->GetZustand(), 2) << i;
        EXPECT_TRUE(AufDerFlaeche(*pEbene)) << i;
        EXPECT_EQ(pEbene->GetSparrenTeilung()->GetTraegerFlaeche(), pEbene->GetTraegerFlaeche()) << i;
        EXPECT_EQ(pEbene->GetPfettenPosition()->GetTraegerFlaeche(), pEbene->GetTraegerFlaeche()) << i;
    }
    EXPECT_NEAR(zweite.GetTraegerFlaeche()->GetNeigung(), kPi * 0.4, 1e-12);
}

TEST_F(DachflaechenTraeger, APlaneWithinTheToleranceOrNotReadyKeepsItsCarrier)
{
    seite.NeueFolgeflaeche();
    CDachflaechenDialogTyp& folge = *seite.GetFolgeflaeche(1);
    Stelle(folge, CPunkt(0, 2.0, 4.0), kPi / 4);
    const CTraegerFlaeche* pAlt = folge.GetTraegerFlaeche();
    // Off the plane by a tenth of the tolerance, and within the plane by a long way: no rebuild.
    const CPunkt normale = *pAlt->GetNormale();
    for (const CPunkt& k : {CPunkt(0, 2.0, 4.0) + 0.1 * GeoEps() * normale, CPunkt(0, 3.0, 5.0)})
    {
        for (int n = 1; n <= 3; ++n)
            folge.GetPunkt(n) = k;
        folge.AktualisiereTraegerFlaeche();
        EXPECT_EQ(folge.GetTraegerFlaeche(), pAlt);
    }
    // Off by ten times the tolerance, but the definition not marked changed: kept; marked: rebuilt.
    for (int n = 1; n <= 3; ++n)
        folge.GetPunkt(n) = CPunkt(0, 2.0, 4.0) + 10.0 * GeoEps() * normale;
    folge.SetDachflaechenGeaendert(FALSE);
    folge.AktualisiereTraegerFlaeche();
    EXPECT_EQ(folge.GetTraegerFlaeche(), pAlt);
    folge.SetDachflaechenGeaendert(TRUE);
    folge.AktualisiereTraegerFlaeche();
    EXPECT_NE(folge.GetTraegerFlaeche(), pAlt);

    // A plane without rafter and purlin patterns has nothing to rebuild.
    seite.NeueFolgeflaeche();
    CDachflaechenDialogTyp& ohne = *seite.GetFolgeflaeche(2);
    ohne.SetDachflaechenGeaendert(TRUE);
    ohne.AktualisiereTraegerFlaeche();
    EXPECT_EQ(ohne.GetTraegerFlaeche(), nullptr);
}

TEST_F(DachflaechenTraeger, ASprocketPlaneHandsTheUpdateToItsOwnPredecessor)
{
    // Two sprocket planes and no following plane: the second updates the first, then the main.
    seite.NeuerAufschiebling();
    seite.NeuerAufschiebling();
    CDachflaechenDialogTyp& erste = *seite.GetAufschiebling(1);
    CDachflaechenDialogTyp& zweite = *seite.GetAufschiebling(2);
    Stelle(erste, CPunkt(0, -0.5, 2.5), kPi / 8);
    Stelle(zweite, CPunkt(0, -1.0, 2.3), kPi / 10);
    seite.ErzeugeSparrenUndPfette();
    seite.SetDachflaechenGeaendert(TRUE);
    const CTraegerFlaeche* pErste = erste.GetTraegerFlaeche();
    const CTraegerFlaeche* pHaupt = seite.GetTraegerFlaeche();
    erste.m_Neigung = Winkel(kPi / 9);
    seite.m_Neigung = Winkel(kPi / 5);
    zweite.AktualisiereTraegerFlaeche();
    EXPECT_NE(erste.GetTraegerFlaeche(), pErste);
    EXPECT_NE(seite.GetTraegerFlaeche(), pHaupt);
}

TEST_F(DachflaechenTraeger, AVerticalPlaneKeepsTheReferencePointItself)
{
    // The laid-out side's reference point lies on its carrier plane, above the side's start; a
    // vertical plane, which no vertical line meets, leaves it there.
    CPunkt lot;
    seite.GetLotpunkt(lot);
    const CPunkt aufDemTraeger(0, 0, 2.5 + 0.5 * std::tan(kPi / 6));
    EXPECT_TRUE(PunktNahe(lot, aufDemTraeger));
    seite.m_Neigung = Winkel(kPi / 2);
    seite.GetLotpunkt(lot);
    EXPECT_TRUE(PunktNahe(lot, aufDemTraeger));
}

// A following plane over a 45° plane below with eaves height 3.0, overhang 0.5 and arris measure
// 0.0 kept for the chain.
class Folgeflaeche : public DachflaechenTraeger
{
protected:
    CDachflaechenDialogTyp* pFolge = nullptr;

    void SetUp() override
    {
        DachflaechenTraeger::SetUp();
        seite.m_Neigung = Winkel(kPi / 4);
        seite.m_Traufhoehe = Double(3.0);
        seite.m_KnickMassGesamt = Double(0.0);
        seite.NeueFolgeflaeche();
        pFolge = seite.GetFolgeflaeche(1);
        pFolge->m_Neigung = Winkel(kPi / 3);
        pFolge->m_Ueberstand = Double(0.0);
    }
    static Double Eingabe(double d)
    {
        Double wert(d);
        wert.m_Status = CBasisWert::kEntered;
        return wert;
    }
};

TEST_F(Folgeflaeche, TheArrisGivesItsOtherMeasureAndThePurlinPointUnderBothSurfaces)
{
    pFolge->m_Obholz = Double(0.12);
    pFolge->m_ObholzVorprofil = Double(0.0);
    // Height entered, or measure entered: the other follows on the 45° surface through (-0.5, 3).
    for (const bool bHoehe : {true, false})
    {
        pFolge->m_KnickHoehe = bHoehe ? Eingabe(4.0) : Double();
        pFolge->m_KnickMass = bHoehe ? Double() : Eingabe(0.5);
        EXPECT_EQ(pFolge->GleicheEingabenAb(), 1) << bHoehe;
        EXPECT_NEAR(pFolge->m_KnickMass.m_Value, 0.5, 1e-12) << bHoehe;
        EXPECT_NEAR(pFolge->m_KnickHoehe.m_Value, 4.0, 1e-12) << bHoehe;
        EXPECT_EQ((bHoehe ? pFolge->m_KnickMass : pFolge->m_KnickHoehe).m_Status, CBasisWert::kSet) << bHoehe;
        EXPECT_NEAR(pFolge->m_KnickMassGesamt.m_Value, 0.5, 1e-12) << bHoehe;
        // The purlin's top edge on the surface below, 0.12 square under the upper surface.
        const double x = pFolge->m_PfetteAbstand.m_Value, y = pFolge->m_PfetteHoehe.m_Value;
        EXPECT_NEAR(y - 3.0, x + 0.5, 1e-12) << bHoehe;
        EXPECT_NEAR(std::sin(kPi / 3) * (x - 0.5) - std::cos(kPi / 3) * (y - 4.0), 0.12, 1e-12) << bHoehe;
        EXPECT_EQ(pFolge->m_PfetteHoehe.m_Status, CBasisWert::kSet);
    }
    // Nothing entered: nothing to reconcile.
    pFolge->m_KnickMass = Double(0.5);
    pFolge->m_KnickHoehe = Double(4.0);
    pFolge->m_PfetteAbstand = Double(9.0);
    EXPECT_EQ(pFolge->GleicheEingabenAb(), 1);
    EXPECT_EQ(pFolge->m_PfetteAbstand.m_Value, 9.0);
}

TEST_F(Folgeflaeche, ThePurlinEnteredGivesBackTheArrisItCameFrom)
{
    pFolge->m_Obholz = Double(0.12);
    pFolge->m_ObholzVorprofil = Double(0.0);
    pFolge->m_KnickHoehe = Eingabe(4.0);
    pFolge->GleicheEingabenAb();
    const double dHoehe = pFolge->m_PfetteHoehe.m_Value, dAbstand = pFolge->m_PfetteAbstand.m_Value;

    pFolge->m_EingabeArt = Int(1);
    pFolge->m_KnickHoehe = Double(0.0);
    pFolge->m_KnickMass = Double(0.0);
    for (const bool bHoehe : {true, false})
    {
        pFolge->m_PfetteHoehe = bHoehe ? Eingabe(dHoehe) : Double(dHoehe + 1.0);
        pFolge->m_PfetteAbstand = bHoehe ? Double(dAbstand + 1.0) : Eingabe(dAbstand);
        EXPECT_EQ(pFolge->GleicheEingabenAb(), 1) << bHoehe;
        EXPECT_NEAR(pFolge->m_PfetteHoehe.m_Value, dHoehe, 1e-12) << bHoehe;
        EXPECT_NEAR(pFolge->m_PfetteAbstand.m_Value, dAbstand, 1e-12) << bHoehe;
        EXPECT_NEAR(pFolge->m_KnickHoehe.m_Value, 4.0, 1e-12) << bHoehe;
        EXPECT_NEAR(pFolge->m_KnickMass.m_Value, 0.5, 1e-12) << bHoehe;
        EXPECT_NEAR(pFolge->m_KnickMassGesamt.m_Value, 0.5, 1e-12) << bHoehe;
    }
}

TEST_F(Folgeflaeche, TheOverhangLowersTheArrisByItsShareOfTheSlope)
{
    // The purlin line reaches the surface below at (0.5, 4); an overhang of 0.3 moves the arris
    // down by 0.3·sin 45°·sin 60° / sin(45° − 60°).
    pFolge->m_EingabeArt = Int(1);
    pFolge->m_Ueberstand = Double(0.3);
    pFolge->m_PfetteHoehe = Double(4.0);
    pFolge->m_PfetteAbstand = Eingabe(0.5);
    pFolge->m_ObholzVorprofil = Double(0.0);
    pFolge->m_Obholz = Double(0.0);
    EXPECT_EQ(pFolge->GleicheEingabenAb(), 1);
    const double d = 0.3 * std::sin(kPi / 4) * std::sin(kPi / 3) / std::sin(kPi / 4 - kPi / 3);
    EXPECT_NEAR(pFolge->m_KnickHoehe.m_Value, 4.0 - d, 1e-12);
    EXPECT_NEAR(pFolge->m_KnickMass.m_Value, 0.5 - d, 1e-12);
}

TEST_F(Folgeflaeche, LaterPlanesMeasureThePurlinFromTheArrisBelow)
{
    // Plane 2 over plane 1 (60°, eaves height 4.0, overhang 0.3, arris measure 0.5): the purlin at
    // height 5.0 lies (5 − 4) / tan 60° back from the offset, which is the overhang for the first
    // plane and the arris measure and overhang back for later ones.
    seite.NeueFolgeflaeche();
    CDachflaechenDialogTyp& zweite = *seite.GetFolgeflaeche(2);
    pFolge->m_Traufhoehe = Double(4.0);
    pFolge->m_Ueberstand = Double(0.3);
    pFolge->m_KnickMass = Double(0.5);
    pFolge->m_KnickMassGesamt = Double(0.5);
    zweite.m_ObholzVorprofil = Double(0.0);
    zweite.m_PfetteHoehe = Eingabe(5.0);
    zweite.BerechnePfettenAbstand();
    const double dRueck = 1.0 / std::tan(kPi / 3);
    EXPECT_NEAR(zweite.m_PfetteAbstand.m_Value, dRueck + 0.8, 1e-12);
    zweite.m_PfetteHoehe = Double();
    zweite.BerechnePfettenHoehe();
    EXPECT_NEAR(zweite.m_PfetteHoehe.m_Value, 5.0, 1e-12);

    seite.m_Traufhoehe = Double(4.0);
    seite.m_Ueberstand = Double(0.3);
    seite.m_Neigung = Winkel(kPi / 3);
    pFolge->m_ObholzVorprofil = Double(0.0);
    pFolge->m_PfetteHoehe = Eingabe(5.0);
    pFolge->BerechnePfettenAbstand();
    EXPECT_NEAR(pFolge->m_PfetteAbstand.m_Value, dRueck - 0.3, 1e-12);
}

TEST_F(Folgeflaeche, OverALevelPlaneNothingInfiniteIsStored)
{
    seite.m_Neigung = Winkel(0.0);
    pFolge->m_KnickMass = Double(0.7);
    pFolge->m_KnickHoehe = Eingabe(4.0);
    EXPECT_EQ(pFolge->GleicheEingabenAb(), 0);
    EXPECT_EQ(pFolge->m_KnickMass.m_Value, 0.7);

    pFolge->m_PfetteAbstand = Double(0.4);
    pFolge->m_PfetteHoehe = Eingabe(5.0);
    pFolge->BerechnePfettenAbstand();
    EXPECT_EQ(pFolge->m_PfetteAbstand.m_Value, 0.4);

    // Equal eaves heights over a level plane: 0 / 0; the points stay.
    pFolge->m_KnickHoehe = Double();
    pFolge->m_Traufhoehe = Double(3.0);
    for (int n = 1; n <= 3; ++n)
        pFolge->GetPunkt(n) = CPunkt(1, 2, 3);
    pFolge->AktualisiereKette();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(pFolge->GetPunkt(n), CPunkt(1, 2, 3)) << n;
}

TEST_F(Folgeflaeche, TheKinkPointLiesUpTheSlopeBelowByTheEavesHeightsAndTheTopFollowsTheNextPlane)
{
    // The main plane's foot (0, -0.5, 3) at 45°; the following plane 1.0 higher, overhang 0.2.
    seite.AktualisiereKette();
    pFolge->m_Traufhoehe = Double(4.0);
    pFolge->m_Ueberstand = Double(0.2);
    pFolge->AktualisiereKette();
    const CPunkt knick(0, 0.5, 4.0);
    EXPECT_TRUE(PunktNahe(pFolge->GetPunkt(1), knick));
    EXPECT_TRUE(PunktNahe(pFolge->GetPunkt(2), knick));
    EXPECT_TRUE(PunktNahe(pFolge->GetPunkt(3), knick + CPunkt(0, -0.2, 0)));
    ASSERT_NE(pFolge->GetTraegerFlaeche(), nullptr) << "the first update makes the patterns";
    EXPECT_TRUE(AufDerFlaeche(*pFolge));

    CPunkt p1, p2, p3, oben;
    pFolge->BerechnePunkt4();
    pFolge->GetProfilPunkte(p1, p2, p3, oben);
    EXPECT_TRUE(PunktNahe(oben, p3 + CPunkt(0, 3.0 * std::cos(kPi / 3), 3.0 * std::sin(kPi / 3))));
    seite.NeueFolgeflaeche();
    seite.GetFolgeflaeche(2)->GetPunkt(1) = CPunkt(0, 1, 6);
    pFolge->BerechnePunkt4();
    pFolge->GetProfilPunkte(p1, p2, p3, oben);
    EXPECT_EQ(oben, CPunkt(0, 1, 6));
}

TEST_F(Folgeflaeche, TheMainPlaneLaidOutAgainCarriesItsFollowingPlanesAlong)
{
    // The following plane 1.0 above the main plane's eaves: its kink lies 1.0 up the 45° slope
    // from the main plane's foot, which moves out with the overhang.
    pFolge->m_Traufhoehe = Double(4.0);
    seite.AktualisiereKette();
    EXPECT_TRUE(PunktNahe(pFolge->GetPunkt(1), CPunkt(0, 0.5, 4.0)));
    ASSERT_NE(pFolge->GetTraegerFlaeche(), nullptr) << "the following plane's patterns are made with the main plane's";
    seite.m_Ueberstand = Double(1.0);
    seite.AktualisiereKette();
    EXPECT_TRUE(PunktNahe(seite.GetPunkt(3), CPunkt(0, -1.0, 3.0)));
    EXPECT_TRUE(PunktNahe(pFolge->GetPunkt(1), CPunkt(0, 0.0, 4.0)));
    EXPECT_TRUE(PunktNahe(pFolge->GetPunkt(3), CPunkt(0, 0.0, 4.0)));
}

} // namespace
} // namespace dachflaechen_profil_test
