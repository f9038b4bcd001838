#include "model/tests/DachHoelzerTestHilfen.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"

#include "model/carriers/TraegerKennung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/FirstLinie.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/Aufschiebling.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/EinzelDach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "core/iter/SimpleIter.h"
#include "core/tests/LiveObjects.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace geometrie_phase_test
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// The storey the sheets show.
struct FPhasen : CBerechnungsPhasen
{
    CGeschoss* GetAktuellesGeschoss() override { return m_pGeschoss; }
    CGeschoss* m_pGeschoss = nullptr;
};

// Objects that note when the geometry phase re-binds them, with the flag word.
template <class Base> class FGebunden : public Base
{
public:
    template <class... Args>
    FGebunden(Protokoll& protokoll, const char* pszName, Args&&... args)
        : Base(std::forward<Args>(args)...), m_Protokoll(protokoll), m_strName(pszName)
    {
    }
    void Aktualisieren(DWORD dwFlags) override
    {
        m_Protokoll.push_back(m_strName + " " + std::to_string(dwFlags));
        if (m_bWirft)
            AfxThrowArchiveException(CArchiveException::genericException);
    }
    Protokoll& m_Protokoll;
    std::string m_strName;
    BOOL m_bWirft = FALSE;
};

// A division that answers the kind predicates as told.
struct FBindeTeilung : FGebunden<CTeilung>
{
    FBindeTeilung(Protokoll& protokoll, const char* pszName, BOOL bSparren, BOOL bZangen, BOOL bKnaggen)
        : FGebunden<CTeilung>(protokoll, pszName, TRUE), m_bSparren(bSparren), m_bZangen(bZangen),
          m_bKnaggen(bKnaggen)
    {
    }
    BOOL IsSparrenTeilung() const override { return m_bSparren; }
    BOOL IsZangenTeilung() const override { return m_bZangen; }
    BOOL IsKnaggenTeilung() const override { return m_bKnaggen; }
    BOOL m_bSparren, m_bZangen, m_bKnaggen;
};

// An opening of its kind on its plane, that notes its update with the flags of the run that asks
// for it.
struct FBindeOeffnung : CAuswechslung
{
    enum Art
    {
        kDachFenster,
        kKamin,
        kFenster,
        kTuer
    };
    FBindeOeffnung(Protokoll& protokoll, const char* pszName, Art art, CTraegerFlaeche* pFlaeche = nullptr)
        : CAuswechslung(pFlaeche, FALSE), m_Protokoll(protokoll), m_strName(pszName), m_Art(art)
    {
        GetStoerung()->SetMasse(CPunkt(), 1.0, 1.0, 1, pFlaeche);
    }
    void AktualisiereStoerung() override
    {
        m_Protokoll.push_back(m_strName + " " +
                              std::to_string(CGesamtBerechnung::kAn | CGesamtBerechnung::kDachGeometrie));
    }
    BOOL IsDachFenster() const override { return m_Art == kDachFenster; }
    BOOL IsKamin() const override { return m_Art == kKamin; }
    BOOL IsFenster() const override { return m_Art == kDachFenster || m_Art == kFenster; }
    Protokoll& m_Protokoll;
    std::string m_strName;
    Art m_Art;
};

struct FBindePosition : FGebunden<CFlaechenPosition>
{
    FBindePosition(Protokoll& protokoll, const char* pszName, CTraegerFlaeche* pFlaeche)
        : FGebunden<CFlaechenPosition>(protokoll, pszName)
    {
        SetTraegerFlaeche(pFlaeche);
    }
};

using FBindeGaupe = FGebunden<CGaupe>;

// A storey of one ground plan whose first side carries the dormer.
CGeschoss* GeschossMitGaupe(CGaupe* pGaupe)
{
    auto* pGeschoss = new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4);
    DachRechteck(*pGeschoss)->GetDachflaechenTyp(1)->AddGaupe(pGaupe);
    return pGeschoss;
}

struct GeometriePhaseTest : DachFlaechenTest
{
    // A definition holds its division, whose plane's identity holds the definition: the test's
    // definitions let go of theirs.
    void TearDown() override
    {
        for (CDachflaechenDialogTyp* pDefinition : m_Definitionen)
        {
            pDefinition->GibSparrenTeilungFrei();
            pDefinition->GibPfettenPositionFrei();
        }
        m_Definitionen.clear();
        DachFlaechenTest::TearDown();
    }
    template <class T> T* Definition(T* pDefinition)
    {
        m_Definitionen.emplace_back(pDefinition);
        return pDefinition;
    }

    std::vector<CRefPointer<CDachflaechenDialogTyp>> m_Definitionen;
    CRefPointer<Seite> m_pSeite{Definition(new Seite)};
    FPhasen m_Phasen;
    CScopedInstall<CBerechnungsPhasen> m_PhasenInstall{&m_Phasen};
};

// The program's computation over a 10 m × 8 m hipped roof of house sides at 45 degrees.
struct WalmdachTest : DachProjektTest
{
    void SetUp() override
    {
        DachProjektTest::SetUp();
        ASSERT_TRUE(m_Library.IsLoaded());
        m_pHausGrund = DachRechteck(*m_pGeschoss);
        for (int i = 1; i <= 4; ++i)
        {
            Seite& seite = *m_pHausGrund->GetDachflaechenTyp(i);
            seite.m_Traufhoehe = Double(3.0);
            seite.m_Ueberstand = Double(0.0);
            seite.SetDachflaechenGeaendert(TRUE);
        }
        m_pHausGrund->m_bDachBerechnen = TRUE;
        ASSERT_TRUE(m_pHausGrund->BerechneDach());
        m_pBerechnung = GetGesamtBerechnung();
        m_pBerechnung->Einschalten();
    }
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        // The sides and the roof faces, divisions and positions bound to them hold each other: the
        // storey goes while the store stands, whose emptying frees such rings.
        m_pGeschoss = nullptr;
        DachProjektTest::TearDown();
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4)};
    CHausGrund* m_pHausGrund = nullptr;
    CGesamtBerechnung* m_pBerechnung = nullptr;
};
} // namespace geometrie_phase_test

using namespace geometrie_phase_test;

// A definition without purlin position and rafter division gets both, with their patterns, in the
// store; every later plane of the definition takes the same objects, the last one keeping them.
TEST_F(GeometriePhaseTest, EveryRoofPlaneDefinitionGetsItsPurlinPositionAndRafterDivision)
{
    CTraegerFlaeche* pErste = Dachflaeche(m_pSeite, 0, 1, 0, kPi / 6);
    CTraegerFlaeche* pZweite =
        Dachflaeche(m_pSeite, 1, 2, std::tan(kPi / 6), kPi / 6, CTraegerFlaeche::kArtDachArt3);
    Dachflaeche(m_pOben, 2, 3, 0, kPi / 6);
    m_Berechnung.InitDachflaechen();
    CFlaechenPosition* pPosition = m_pSeite->GetPfettenPosition();
    CTeilung* pTeilung = m_pSeite->GetSparrenTeilung();
    ASSERT_NE(pPosition, nullptr);
    ASSERT_NE(pTeilung, nullptr);
    EXPECT_NE(dynamic_cast<CPfette*>(pPosition->GetMuster()), nullptr);
    EXPECT_NE(dynamic_cast<CSparren*>(pTeilung->GetMuster()), nullptr);
    EXPECT_EQ(pTeilung->GetRuntimeClass(), RUNTIME_CLASS(CTeilung));
    for (const CDataBaseObject* pObjekt : {static_cast<const CDataBaseObject*>(pPosition),
                                           static_cast<const CDataBaseObject*>(pPosition->GetMuster()),
                                           static_cast<const CDataBaseObject*>(pTeilung),
                                           static_cast<const CDataBaseObject*>(pTeilung->GetMuster())})
        EXPECT_TRUE(pObjekt->IsInDataBase() && pObjekt->IsKept());
    EXPECT_EQ(pPosition->GetTraegerFlaeche(), pZweite);
    EXPECT_EQ(pTeilung->GetTraegerFlaeche(), pZweite);
    // On a dormer's roof plane the purlin takes its placement anew.
    EXPECT_EQ(static_cast<CPfette*>(pPosition->GetMuster())->GetZWert().m_Status, CBasisWert::kEntered);

    // Another run re-binds the same objects.
    pZweite->SetArt(0, CTraegerFlaeche::kArtDach);
    m_pKoerper->RemoveFlaeche(pZweite);
    m_Berechnung.InitDachflaechen();
    EXPECT_EQ(m_pSeite->GetPfettenPosition(), pPosition);
    EXPECT_EQ(m_pSeite->GetSparrenTeilung(), pTeilung);
    EXPECT_EQ(pTeilung->GetTraegerFlaeche(), pErste);
}

// With the first argument every plain rafter, tie and cleat division, roof window, chimney,
// dormer of the current storey and position on a roof plane, without one or on a provisional
// plane is re-bound, though the roof did not change; division positions never are.
TEST_F(GeometriePhaseTest, ARunForcingTheRoofGeometryReBindsTheRoofObjects)
{
    CTraegerFlaeche* pDach = Dachflaeche(m_pDach, 0, 1, 0, kPi / 6);
    CTraegerFlaeche* pWand = Dachflaeche(m_pOben, 1, 2, 0, kPi / 2, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pAlteWand = Dachflaeche(m_pWand, 2, 3, 0, kPi / 2, CTraegerFlaeche::kArtWand);
    pAlteWand->SetZustand(CTraegerFlaeche::Alt);
    Speichern(new FBindeTeilung(m_Protokoll, "Sparren", TRUE, FALSE, FALSE));
    Speichern(new FBindeTeilung(m_Protokoll, "Zangen", FALSE, TRUE, FALSE));
    // One division that fails its update keeps none of the others from theirs.
    Speichern(new FBindeTeilung(m_Protokoll, "Knaggen", FALSE, FALSE, TRUE))->m_bWirft = TRUE;
    Speichern(new FBindeTeilung(m_Protokoll, "Balken", FALSE, FALSE, FALSE));
    Speichern(new FBindeOeffnung(m_Protokoll, "Dachfenster", FBindeOeffnung::kDachFenster));
    Speichern(new FBindeOeffnung(m_Protokoll, "Kamin", FBindeOeffnung::kKamin));
    // A window counts as a roof window by the plane it lies in.
    Speichern(new FBindeOeffnung(m_Protokoll, "Fenster im Dach", FBindeOeffnung::kFenster, pDach));
    Speichern(new FBindeOeffnung(m_Protokoll, "Wandfenster", FBindeOeffnung::kFenster, pWand));
    Speichern(new FBindeOeffnung(m_Protokoll, "Tuer im Dach", FBindeOeffnung::kTuer, pDach));
    CRefPointer<FBindeGaupe> pGaupe(new FBindeGaupe(m_Protokoll, "Gaupe"));
    CRefPointer<FBindeGaupe> pFremde(new FBindeGaupe(m_Protokoll, "fremde Gaupe"));
    const CRefPointer<CGeschoss> pGeschoss(GeschossMitGaupe(pGaupe));
    const CRefPointer<CGeschoss> pAnderes(GeschossMitGaupe(pFremde));
    m_Phasen.m_pGeschoss = pGeschoss;
    Speichern(new FBindePosition(m_Protokoll, "auf dem Dach", pDach));
    Speichern(new FBindePosition(m_Protokoll, "ohne Flaeche", nullptr));
    Speichern(new FBindePosition(m_Protokoll, "in der Wand", pWand));
    Speichern(new FBindePosition(m_Protokoll, "auf alter Wand", pAlteWand));
    CRefPointer<CTeilungsPosition> pTeilungsPosition(
        new FGebunden<CTeilungsPosition>(m_Protokoll, "Teilungsposition"));
    Speichern<CDialogTarget>(pTeilungsPosition);

    m_Berechnung.Berechnen(TRUE, TRUE, TRUE);
    const std::string strFlags = std::to_string(CGesamtBerechnung::kAn | CGesamtBerechnung::kDachGeometrie);
    std::sort(m_Protokoll.begin(), m_Protokoll.end());
    Protokoll erwartet;
    for (const char* pszName : {"Dachfenster", "Fenster im Dach", "Gaupe", "Kamin", "Knaggen", "Sparren",
                                "Zangen", "auf alter Wand", "auf dem Dach", "ohne Flaeche"})
        erwartet.push_back(pszName + (" " + strFlags));
    EXPECT_EQ(m_Protokoll, erwartet);
    ASSERT_EQ(m_Berechnung.GetFehler().GetSize(), 1);
    EXPECT_STREQ(m_Berechnung.GetFehler()[0], "CTeilung::Aktualisieren");

    m_Protokoll.clear();
    m_Berechnung.Berechnen(FALSE, TRUE, TRUE);
    EXPECT_TRUE(m_Protokoll.empty()) << "the roof did not change";
}

TEST_F(GeometriePhaseTest, TheRafterHeadsFollowTheRoofTypeAndASprocketsMainPlane)
{
    struct Fall
    {
        int nDachart;
        int nAnfang;
    };
    for (const Fall& fall :
         {Fall{Seite::kPfettenDachMitUeberstand, 2}, Fall{Seite::kPfettenDachTraufeNull, 1},
          Fall{Seite::kSparrenDachMitUeberstand, 2}, Fall{Seite::kSparrenDachOhneUeberstand, 2},
          Fall{Seite::kGiebel, 2}, Fall{Seite::kSteigendeTraufe, 2}})
    {
        SCOPED_TRACE(fall.nDachart);
        m_pKoerper->RemoveAll();
        m_pSeite = Definition(new Seite);
        m_pSeite->m_Dachart = Int(fall.nDachart);
        Dachflaeche(m_pSeite, 0, 1, 0, kPi / 6);
        m_Berechnung.InitDachflaechen();
        m_Berechnung.SetSparrenKopfMuster();
        const CHolzMuster* pMuster = m_pSeite->GetSparrenTeilung()->GetMuster();
        EXPECT_EQ(pMuster->GetKopfMusterAnfang()->GetElement(0).GetArt(), fall.nAnfang);
        EXPECT_EQ(pMuster->GetKopfMusterEnde()->GetElement(0).GetArt(), CAbschnittMuster::kLotrecht);
    }

    m_pKoerper->RemoveAll();
    m_pSeite = Definition(new Seite);
    m_pSeite->m_Neigung = Winkel(kPi / 4);
    CRefPointer<CAufschiebling> pAufschiebling(Definition(new CAufschiebling));
    pAufschiebling->SetHauptflaeche(m_pSeite);
    Dachflaeche(pAufschiebling, 0, 1, 0, kPi / 8, CTraegerFlaeche::kArtAufschiebling);
    m_Berechnung.InitDachflaechen();
    m_Berechnung.SetSparrenKopfMuster();
    const CHolzMuster* pMuster = pAufschiebling->GetSparrenTeilung()->GetMuster();
    ASSERT_TRUE(pMuster->m_pKopfMusterAnfang && pMuster->m_pKopfMusterEnde);
    EXPECT_EQ(pMuster->m_pKopfMusterAnfang->GetElement(0).GetArt(), 1);
    EXPECT_EQ(pMuster->m_pKopfMusterEnde->GetElement(0).GetArt(), CAbschnittMuster::kFreierWinkel);
    EXPECT_DOUBLE_EQ(pMuster->m_pKopfMusterEnde->GetElement(0).GetWinkel(), kPi / 4 - 3.141592653589793);
}

// The user's recomputation (Ctrl+Q) of a project just begun: the roof's four faces become carrier
// planes, each definition's rafter division and purlin position move onto its face, the rafters
// are distributed over it, and the project's request is consumed.
TEST_F(WalmdachTest, TheRecomputationPutsTheRaftersOnTheComputedRoofFaces)
{
    m_pBerechnung->SetVollBerechnungAngefordert(TRUE);
    m_pBerechnung->BerechneBereich(7, FALSE, nullptr, TRUE, TRUE);
    EXPECT_TRUE(m_pBerechnung->GetFehler().IsEmpty());
    EXPECT_FALSE(m_pBerechnung->IsVollBerechnungAngefordert());
    const CTraegerMultiPlane* pKoerper = m_pBerechnung->GetTraegerMultiPlane();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 4);
    for (int i = 1; i <= 4; ++i)
    {
        SCOPED_TRACE(i);
        Seite& seite = *m_pHausGrund->GetDachflaechenTyp(i);
        CTeilung* pTeilung = seite.GetSparrenTeilung();
        ASSERT_NE(pTeilung, nullptr);
        const CTraegerFlaeche* pFlaeche = pTeilung->GetTraegerFlaeche();
        ASSERT_NE(pFlaeche, nullptr);
        EXPECT_EQ(pFlaeche->GetKennungsObjekt(), &seite);
        bool bImKoerper = false;
        for (int f = 1; f <= pKoerper->GetAnzahlFlaechen(); ++f)
            bImKoerper = bImKoerper || pKoerper->GetFlaeche(f) == pFlaeche;
        EXPECT_TRUE(bImKoerper) << "a face of the roof";
        EXPECT_EQ(seite.GetPfettenPosition()->GetTraegerFlaeche(), pFlaeche);
        EXPECT_NEAR(pFlaeche->GetNeigung(), kPi / 4, 1e-9);
        // The rafters stand over the face, the first and last at its ends.
        double dMin = 1e9, dMax = -1e9;
        for (const CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
        {
            dMin = std::min(dMin, pTeilung->GetAchsposition(*pKante->GetAnfangsPunkt()));
            dMax = std::max(dMax, pTeilung->GetAchsposition(*pKante->GetAnfangsPunkt()));
        }
        ASSERT_GE(pTeilung->GetPositionen().GetCount(), 2);
        EXPECT_EQ(pTeilung->m_nMarkiert, 0);
        const double w = pTeilung->GetHalbeBreite() + 1e-9;
        for (POSITION pos = pTeilung->GetPositionen().GetHeadPosition(); pos;)
        {
            const double v = pTeilung->GetPositionen().GetNext(pos)->GetPosition();
            EXPECT_TRUE(v >= dMin - w && v <= dMax + w) << v << " in " << dMin << " " << dMax;
        }
    }
}

// The project closed as the document closes it: the computation is switched off, the roof object
// goes, the store is emptied, and the storey loses its holder last. Each side holds its rafter
// division and purlin position on its computed face, whose identification names the side: when
// the computation's carrier body has gone, none of them is left alive.
TEST_F(WalmdachTest, TheComputedRoofClosedLeavesNoneOfItsObjectsAlive)
{
    m_pBerechnung->SetVollBerechnungAngefordert(TRUE);
    m_pBerechnung->BerechneBereich(7, FALSE, nullptr, TRUE, TRUE);
    ASSERT_TRUE(m_pBerechnung->GetFehler().IsEmpty());
    Seite* pSeite = m_pHausGrund->GetDachflaechenTyp(1);
    const CTraegerFlaeche* pFlaeche = pSeite->GetSparrenTeilung()->GetTraegerFlaeche();
    ASSERT_TRUE(pFlaeche && pFlaeche->GetKennungsObjekt() == pSeite)
        << "the division lies on the side's own face";

    m_pBerechnung->Abschalten();
    SchliesseDach();
    GetDataBase()->Clear();
    m_pHausGrund = nullptr;
    m_pGeschoss = nullptr;
    const std::map<std::string, int> lebend{{"sides", CountLiveObjects<Seite>()},
                                            {"faces", CountLiveObjects<CTraegerFlaeche>()},
                                            {"identifications", CountLiveObjects<CTraegerKennung>()},
                                            {"divisions", CountLiveObjects<CTeilung>()},
                                            {"positions", CountLiveObjects<CBasePosition>()}};
    for (const auto& [strArt, nAnzahl] : lebend)
        EXPECT_EQ(nAnzahl, 0) << strArt << " alive";
}

// The document's emptying switches the computation off and takes what depends on the building out
// of the store first: the roof's divisions and positions leave it and the ridge lines are
// forgotten, while the ground plan stays for the store's close.
TEST_F(WalmdachTest, SwitchingOffForTheDocumentTakesTheDependentObjectsOutOfTheStore)
{
    m_pBerechnung->SetVollBerechnungAngefordert(TRUE);
    m_pBerechnung->BerechneBereich(7, FALSE, nullptr, TRUE, TRUE);
    ASSERT_TRUE(m_pBerechnung->GetFehler().IsEmpty());
    const auto ImSpeicher = [](auto* pTyp)
    {
        CTypIter<std::remove_pointer_t<decltype(pTyp)>> iter;
        int n = 0;
        while (iter.GetNext())
            ++n;
        return n;
    };
    ASSERT_GE(ImSpeicher(static_cast<CTeilung*>(nullptr)), 4);
    ASSERT_GE(ImSpeicher(static_cast<CBasePosition*>(nullptr)), 4);
    // The run gathered the hipped roof's ridge into its one line.
    ASSERT_EQ(m_pBerechnung->GetFirstLinien().size(), 1u);
    EXPECT_EQ(m_pBerechnung->GetFirstLinien().front()->kanten.size(), 1u);

    m_pBerechnung->Abschalten();
    EXPECT_EQ(ImSpeicher(static_cast<CTeilung*>(nullptr)), 0);
    EXPECT_EQ(ImSpeicher(static_cast<CBasePosition*>(nullptr)), 0);
    EXPECT_TRUE(m_pBerechnung->GetFirstLinien().empty());
    EXPECT_EQ(m_pHausGrund->GetAnzahlHausseiten(), 4);
}

// The complete recalculation empties the roof object: each ground plan of the project's roof-ground
// storey hands it its roof again, and the run puts every side's rafters on that roof's faces.
TEST_F(WalmdachTest, TheCompleteRecalculationComputesTheRoofAnewFromItsGroundPlan)
{
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    pProjekt->UebernehmeGeschoss(m_pGeschoss);
    ASSERT_EQ(pProjekt->GetDachgrundGeschoss(), m_pGeschoss);
    m_Umgebung.m_pProjekt = pProjekt;
    m_pBerechnung->Berechnen(FALSE, TRUE, TRUE);
    const CEinzelDach* pVorher = GetDachObjekt()->FindeEinzelDach(m_pHausGrund);
    ASSERT_NE(pVorher, nullptr);

    KompletteNeuberechnung();
    EXPECT_TRUE(m_pBerechnung->GetFehler().IsEmpty());
    const CEinzelDach* pDach = GetDachObjekt()->FindeEinzelDach(m_pHausGrund);
    ASSERT_NE(pDach, nullptr) << "the ground plan's roof is there again";
    ASSERT_NE(pDach->m_Koerper, nullptr);
    EXPECT_EQ(pDach->m_Koerper->GetAnzahlFlaechen(), 4);
    const CTraegerMultiPlane* pKoerper = m_pBerechnung->GetTraegerMultiPlane();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 4);
    for (int i = 1; i <= 4; ++i)
    {
        Seite& seite = *m_pHausGrund->GetDachflaechenTyp(i);
        const CTraegerFlaeche* pFlaeche = seite.GetSparrenTeilung()->GetTraegerFlaeche();
        ASSERT_NE(pFlaeche, nullptr) << "side " << i;
        EXPECT_EQ(pFlaeche->GetKennungsObjekt(), &seite) << "side " << i;
    }
    m_Umgebung.m_pProjekt = nullptr;
}

// After the user changes a side's pitch the sheet's recomputation brings the carrier planes up
// to date and distributes that side's rafters on its new face.
TEST_F(WalmdachTest, AfterARoofEditTheRecomputationFollowsTheNewFaces)
{
    m_pBerechnung->Berechnen(FALSE, TRUE, TRUE);
    // A request for the full computation waits for the next run that recomputes the roof planes.
    m_pBerechnung->SetVollBerechnungAngefordert(TRUE);
    m_pBerechnung->Berechnen(FALSE, TRUE, TRUE);
    EXPECT_TRUE(m_pBerechnung->IsVollBerechnungAngefordert()) << "the roof did not change";
    Seite& seite = *m_pHausGrund->GetDachflaechenTyp(1);
    seite.m_Neigung = Winkel(kPi / 6);
    seite.SetDachflaechenGeaendert(TRUE);
    m_pHausGrund->m_bDachBerechnen = TRUE;
    ASSERT_TRUE(m_pHausGrund->BerechneDach());
    m_pBerechnung->Berechnen(FALSE, TRUE, TRUE);
    EXPECT_TRUE(m_pBerechnung->GetFehler().IsEmpty());
    const CTraegerFlaeche* pFlaeche = seite.GetSparrenTeilung()->GetTraegerFlaeche();
    ASSERT_NE(pFlaeche, nullptr);
    EXPECT_NEAR(pFlaeche->GetNeigung(), kPi / 6, 1e-9);
    EXPECT_EQ(pFlaeche->GetKennungsObjekt(), &seite);
    EXPECT_GE(seite.GetSparrenTeilung()->GetPositionen().GetCount(), 2);
    EXPECT_FALSE(m_pBerechnung->IsVollBerechnungAngefordert());
}
