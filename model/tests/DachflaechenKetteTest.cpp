// Roof-plane definitions and constructed house sides: their chains of following and sprocket
// planes, the values they register and take over, their names and what they answer by kind.
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Aufschiebling.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(folge.GetLangname(), LoadLanguageString(156) + "  12  2");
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
