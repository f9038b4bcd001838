// The roof computation of ground plans, end to end: the planes of the house sides fed into the
// single roofs, the error report, and the roof object's body from the roofs.
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/roof/Dach.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/MittlungsEbene.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/FortschrittsAnzeige.h"
#include "model/tests/DachProjektTest.h"
#include "model/tests/DachTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/tests/ArchivTestHilfen.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace
{
using Ebene = CKonstruktionsDachflaechenDialogTyp;

// One side of a ground plan: its length, the kind, pitch, eaves height and link of its plane, and
// its angle to the side before.
struct Seite
{
    double dLaenge;
    double dNeigung = kPi / 4;
    int nArt = 0;
    double dTraufe = 3.0;
    int nVerbund = 0;
    double dWinkel = kPi / 2;
};

// The faces of a roof body that are roof faces, by plan area; and the highest points.
struct DachBild
{
    std::vector<double> grundflaechen;
    std::vector<CPunkt> firstpunkte;
};

class HausGrundDach : public DachProjektTest
{
protected:
    // A ground plan of the roof-ground storey at the origin, side 1 along +x, its sides turning
    // left by a quarter, every plane changed and the roof asked for.
    CHausGrund* DachHausGrund(const std::vector<Seite>& seiten, double x = 0.0, double y = 0.0)
    {
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(m_pGeschoss));
        pHausGrund->SetUrsprung(x, y, 0.0);
        for (const Seite& seite : seiten)
        {
            CRefPointer<Ebene> pEbene(new Ebene);
            pEbene->SetLaenge(seite.dLaenge);
            pEbene->SetWinkel(seite.dWinkel);
            pEbene->m_Dachart = Int(seite.nArt);
            pEbene->m_Neigung = Winkel(seite.dNeigung);
            pEbene->m_Traufhoehe = Double(seite.dTraufe);
            pEbene->m_Ueberstand = Double(0.0);
            if (seite.nVerbund)
                pEbene->m_VMT = Int(seite.nVerbund);
            pEbene->SetDachflaechenGeaendert(TRUE);
            pHausGrund->AnhaengenHausseite(pEbene, FALSE);
        }
        m_pGeschoss->AddHausGrund(pHausGrund);
        pHausGrund->m_bDachBerechnen = TRUE;
        return pHausGrund;
    }
    static std::vector<Seite> Rechteck(int nGiebelArt = 0)
    {
        return {{10.0}, {8.0, kPi / 4, nGiebelArt}, {10.0}, {8.0, kPi / 4, nGiebelArt}};
    }
    // The roof object's body brought up to date, read as plan areas and ridge points.
    static DachBild Dachkoerper()
    {
        DachBild bild;
        CDach* pDach = GetDachObjekt();
        if (!pDach)
            return bild;
        pDach->Aktualisieren(FALSE);
        const CDachKoerper* pKoerper = pDach->m_Koerper;
        if (!pKoerper)
            return bild;
        double zMax = -1e9;
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        {
            const CDachFlaeche& flaeche = *pKoerper->GetFlaeche(i);
            if (!flaeche.IstDachFlaeche())
                continue;
            bild.grundflaechen.push_back(flaeche.GetInhalt() * std::fabs(flaeche.GetNormale()->z));
            const CKurve& kurve = *flaeche.GetAussenKurve();
            for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
            {
                const CPunkt p = *kurve.GetKante(k)->GetAnfangsPunkt();
                if (p.z > zMax + 1e-9)
                    bild.firstpunkte.clear(), zMax = p.z;
                if (std::fabs(p.z - zMax) <= 1e-9 &&
                    std::ranges::none_of(bild.firstpunkte,
                                         [&](const CPunkt& q) { return q.Abstand(p) < 1e-6; }))
                    bild.firstpunkte.push_back(p);
            }
        }
        std::ranges::sort(bild.grundflaechen);
        std::ranges::sort(bild.firstpunkte, [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
        return bild;
    }

    // The roof faces' plan areas, ascending, and the two ends of the ridge, by x.
    static void ErwarteDach(const std::vector<double>& grundflaechen, const CPunkt& firstA,
                            const CPunkt& firstB)
    {
        const DachBild bild = Dachkoerper();
        ASSERT_EQ(bild.grundflaechen.size(), grundflaechen.size());
        for (size_t i = 0; i < grundflaechen.size(); ++i)
            EXPECT_NEAR(bild.grundflaechen[i], grundflaechen[i], 1e-6);
        ASSERT_EQ(bild.firstpunkte.size(), 2u);
        EXPECT_LT(bild.firstpunkte.front().Abstand(firstA), 1e-6);
        EXPECT_LT(bild.firstpunkte.back().Abstand(firstB), 1e-6);
    }

    static CGeschoss* NeuesDachgrundGeschoss() { return new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4); }

    // A ground plan that no roof covers, entered on a fresh roof-ground storey: its roof
    // computation stops with one of its codes, shown to the user, and keeps no body.
    void ErwarteKeinDach(const std::vector<Seite>& seiten)
    {
        SchliesseDach();
        m_pGeschoss = NeuesDachgrundGeschoss();
        CRecordingUmgebung boxen;
        CHausGrund* pHausGrund = DachHausGrund(seiten);
        ASSERT_TRUE(pHausGrund->BerechneDach());
        GetDachObjekt()->Aktualisieren(FALSE);
        const CEinzelDach& dach = *GetEinzelDach(pHausGrund);
        EXPECT_GE(dach.GetFehlerCode(), CAusmittlung::ErsterAbbruch);
        EXPECT_FALSE(boxen.m_Boxes.empty()) << "the user is told";
        EXPECT_FALSE(static_cast<const CDachKoerper*>(dach.m_Koerper)) << "no roof kept";
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{NeuesDachgrundGeschoss()};
};

TEST_F(HausGrundDach, ARectangleGivesItsHippedAndItsGableRoof)
{
    struct Fall
    {
        const char* pszName;
        int nGiebelArt;
        std::vector<double> grundflaechen;
        CPunkt firstA;
        CPunkt firstB;
    };
    const Fall faelle[] = {
        {"hipped", 0, {16, 16, 24, 24}, {4, 4, 7}, {6, 4, 7}},
        {"gables on sides 2 and 4", Ebene::kGiebel, {40, 40}, {0, 4, 7}, {10, 4, 7}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        SchliesseDach();
        m_pGeschoss = NeuesDachgrundGeschoss();
        CHausGrund* pHausGrund = DachHausGrund(Rechteck(fall.nGiebelArt));
        ASSERT_TRUE(pHausGrund->BerechneDach());
        EXPECT_TRUE(m_Umgebung.m_Fehler.empty());
        EXPECT_FALSE(pHausGrund->m_bDachBerechnen) << "computed";
        EXPECT_FALSE(pHausGrund->BerechneDach()) << "nothing changed since";
        // The roof computation gave each eaves side its rafter and purlin patterns with their
        // division and position; the ground plan is saved and opened again with them.
        const CRefPointer<CHausGrund> pGeoeffnet =
            archiv_test::Load<CHausGrund>(archiv_test::Store(pHausGrund));
        ASSERT_NE(pGeoeffnet, nullptr);
        ASSERT_EQ(pGeoeffnet->GetAnzahlHausseiten(), pHausGrund->GetAnzahlHausseiten());
        for (int i = 1; i <= pHausGrund->GetAnzahlHausseiten(); ++i)
        {
            const BOOL bTraufe = pHausGrund->GetDachflaechenTyp(i)->m_Dachart.m_Value != Ebene::kGiebel;
            EXPECT_EQ(pHausGrund->GetDachflaechenTyp(i)->HatSparrenUndPfette(), bTraufe) << i;
            const Ebene& geoeffnet = *pGeoeffnet->GetDachflaechenTyp(i);
            EXPECT_EQ(geoeffnet.HatSparrenUndPfette(), bTraufe) << i;
            EXPECT_EQ(geoeffnet.GetSparrenTeilung() != nullptr, bTraufe) << i;
            EXPECT_EQ(geoeffnet.GetPfettenPosition() != nullptr, bTraufe) << i;
        }
        ErwarteDach(fall.grundflaechen, fall.firstA, fall.firstB);
    }
}
TEST_F(HausGrundDach, LinkedSidesAreFedAsCompoundsAndRoofedByTheEndPlanesSlope)
{
    struct Fall
    {
        const char* pszName;
        // Per side, the side its link leads to (0: none) and the side whose plane roofs it.
        std::vector<int> verbuende;
        std::vector<int> dachseiten;
        std::vector<double> grundflaechen;
        CPunkt firstA;
        CPunkt firstB;
    };
    const Fall faelle[] = {
        // Side 4's plane runs over sides 2 and 3, whose walls rise to it as gables: the roof is
        // that plane and side 1's, meeting along the valley from the first corner.
        {"sides 2 and 3 through their links to side 4",
         {0, 3, 4, 0},
         {1, 4, 4, 4},
         {32, 48},
         {8, 8, 11},
         {10, 8, 11}},
        // Side 1's plane runs over side 2, whose wall rises to it and to side 3's plane as a
        // gable: the ridge runs from the hips' meeting to that wall.
        {"side 2 linked to the side before it",
         {0, 1, 0, 0},
         {1, 1, 3, 4},
         {16, 32, 32},
         {4, 4, 7},
         {10, 4, 7}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        SchliesseDach();
        m_pGeschoss = NeuesDachgrundGeschoss();
        std::vector<Seite> seiten = Rechteck();
        for (size_t i = 0; i < seiten.size(); ++i)
            seiten[i].nVerbund = fall.verbuende[i];
        CHausGrund* pHausGrund = DachHausGrund(seiten);
        ASSERT_TRUE(pHausGrund->BerechneDach());
        EXPECT_TRUE(m_Umgebung.m_Fehler.empty());
        const CEinzelDach& dach = *GetEinzelDach(pHausGrund);
        ASSERT_EQ(dach.GetProfilAnzahl(), 4);
        for (int i = 1; i <= 4; ++i)
        {
            SCOPED_TRACE(i);
            Ebene* pEbene = pHausGrund->GetDachflaechenTyp(i);
            EXPECT_FALSE(pEbene->IsDachflaechenGeaendert());
            const CEbenenProfil* pProfil =
                dach.SucheProfil([&](CEbenenProfil& profil)
                                 { return profil.GetAeltestes()->GetEbene()->GetBesitzer() == pEbene; });
            ASSERT_NE(pProfil, nullptr);
            const bool bVerbund = fall.verbuende[i - 1] != 0;
            EXPECT_EQ(pProfil->GetArt(), bVerbund ? CEbenenProfil::Frei : CEbenenProfil::Traufe);
            const CEbenenKnoten* pDachEbene = pProfil->GetAeltestes()->GetVorheriges();
            ASSERT_NE(pDachEbene, nullptr);
            EXPECT_EQ(pDachEbene->GetEbene()->GetBesitzer(),
                      pHausGrund->GetDachflaechenTyp(fall.dachseiten[i - 1]))
                << "the slope of the compound's end";
        }
        ErwarteDach(fall.grundflaechen, fall.firstA, fall.firstB);
    }
}

TEST_F(HausGrundDach, BrokenLinksStopTheComputationBeforeOrWhileFeeding)
{
    struct Fall
    {
        const char* pszName;
        std::vector<int> verbuende;
        std::vector<int> arten;
        BOOL bErgebnis;
        // The user's box: a composed text or a numbered error.
        const char* pszText;
        UINT nFehler;
    };
    const Fall faelle[] = {
        {"a plane linked to itself",
         {0, 2, 0, 0},
         {0, 0, 0, 0},
         FALSE,
         "VMT at building side # 2  closes a ring through building side # 2",
         0},
        {"a link onto a gable",
         {3, 0, 0, 0},
         {0, 0, Ebene::kGiebel, 0},
         FALSE,
         "VMT cannot be referenced to one gable side\nQuellhausseite =  1 Zielhausseite =  3",
         0},
        {"a link to no plane", {9, 0, 0, 0}, {0, 0, 0, 0}, FALSE, nullptr, 8026},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        m_Umgebung.m_Texte.clear();
        m_Umgebung.m_Fehler.clear();
        m_pGeschoss = NeuesDachgrundGeschoss();
        std::vector<Seite> seiten = Rechteck();
        for (size_t i = 0; i < seiten.size(); ++i)
            seiten[i].nVerbund = fall.verbuende[i], seiten[i].nArt = fall.arten[i];
        CHausGrund* pHausGrund = DachHausGrund(seiten);
        EXPECT_EQ(pHausGrund->BerechneDach(), fall.bErgebnis);
        EXPECT_TRUE(pHausGrund->m_bDachBerechnen) << "still to be computed";
        EXPECT_EQ(GetEinzelDach(pHausGrund)->GetProfilAnzahl(), 0) << "no partial roof";
        if (fall.pszText)
        {
            ASSERT_EQ(m_Umgebung.m_Texte.size(), 1u);
            EXPECT_EQ(m_Umgebung.m_Texte.front(), CString(fall.pszText));
        }
        if (fall.nFehler)
        {
            ASSERT_EQ(m_Umgebung.m_Fehler.size(), 1u);
            EXPECT_EQ(m_Umgebung.m_Fehler.front().first, fall.nFehler);
            EXPECT_EQ(
                m_Umgebung.m_Fehler.front().second,
                CString(
                    "VMT 9  at building side 1 cannot be considered\nPhase:CAusmittlung Ausmittlung(NULL , "
                    "FALSE);"));
        }
    }
}

TEST_F(HausGrundDach, ARefusedProfileIsReportedWithItsSideAndPhase)
{
    std::vector<Seite> seiten = Rechteck();
    // A pitch of 180 degrees leaves a horizontal last section.
    seiten[1].dNeigung = kPi;
    CHausGrund* pHausGrund = DachHausGrund(seiten);
    EXPECT_FALSE(pHausGrund->BerechneDach()) << "it stopped with its report";
    ASSERT_EQ(m_Umgebung.m_Fehler.size(), 1u);
    EXPECT_EQ(m_Umgebung.m_Fehler.front().first, 8012u);
    EXPECT_EQ(m_Umgebung.m_Fehler.front().second,
              CString("Building side # 2 cannot be included in computation\nPhase:Ausmittlung.AddProfil"));
    EXPECT_TRUE(pHausGrund->m_bDachBerechnen);
    EXPECT_TRUE(pHausGrund->m_bDachGescheitert);
    EXPECT_EQ(GetEinzelDach(pHausGrund)->GetProfilAnzahl(), 0) << "the roof was reset";
    EXPECT_TRUE(Dachkoerper().grundflaechen.empty());
    // Side 1 was fed before the stop; the roof it went into is gone, so it is fed again: mended,
    // side 2 alone gives the whole roof.
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(pHausGrund->GetDachflaechenTyp(i)->IsDachflaechenGeaendert()) << "side " << i;
    pHausGrund->GetDachflaechenTyp(2)->m_Neigung = Winkel(kPi / 4);
    EXPECT_TRUE(pHausGrund->BerechneDach());
    EXPECT_FALSE(pHausGrund->m_bDachGescheitert);
    EXPECT_EQ(GetEinzelDach(pHausGrund)->GetProfilAnzahl(), 4);
}

// A progress display that fails as soon as the computation names a side: a failure that is no
// refusal of the solver.
class CVersagendeAnzeige : public CFortschrittsAnzeige
{
public:
    void SetText(const CString& strText) override
    {
        (void)strText;
        ThrowNullPointer();
    }
};

TEST_F(HausGrundDach, ARoofThatCannotBeComputedFailsWithItsReportAndNoRedraw)
{
    struct Fall
    {
        const char* pszName;
        bool bSeite2Waagrecht;
        bool bAnzeigeVersagt;
        UINT nFehler;
        const char* pszText;
    };
    const Fall faelle[] = {
        {"a profile the solver refuses", true, false, 8012,
         "Building side # 2 cannot be included in computation\nPhase:Ausmittlung.AddProfil"},
        {"an unexpected failure while feeding", false, true, 8014,
         "Unexpected error during roof design\nPhase:CAusmittlung Ausmittlung(NULL , FALSE);"},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        m_Umgebung.m_Fehler.clear();
        m_Umgebung.m_Vermerke.clear();
        m_pGeschoss = NeuesDachgrundGeschoss();
        std::vector<Seite> seiten = Rechteck();
        if (fall.bSeite2Waagrecht)
            seiten[1].dNeigung = kPi;
        CHausGrund* pHausGrund = DachHausGrund(seiten);
        CVersagendeAnzeige versagend;
        const CScopedInstall<CFortschrittsAnzeige> anzeige(fall.bAnzeigeVersagt ? &versagend : nullptr);
        EXPECT_FALSE(m_pGeschoss->BerechneDaecher());
        ASSERT_EQ(m_Umgebung.m_Fehler.size(), 1u);
        EXPECT_EQ(m_Umgebung.m_Fehler.front().first, fall.nFehler);
        EXPECT_EQ(m_Umgebung.m_Fehler.front().second, CString(fall.pszText));
        EXPECT_TRUE(m_Umgebung.m_Vermerke.empty()) << "nothing redrawn as if the roof stood";
        EXPECT_TRUE(pHausGrund->m_bDachBerechnen) << "still to be computed";
        EXPECT_EQ(GetEinzelDach(pHausGrund)->GetProfilAnzahl(), 0) << "no partial roof";
    }

    // The same storey with a sound roof: computed, and the views asked to redraw.
    m_Umgebung.m_Fehler.clear();
    m_Umgebung.m_Vermerke.clear();
    m_pGeschoss = NeuesDachgrundGeschoss();
    DachHausGrund(Rechteck());
    EXPECT_TRUE(m_pGeschoss->BerechneDaecher());
    EXPECT_TRUE(m_Umgebung.m_Fehler.empty());
    EXPECT_EQ(m_Umgebung.m_Vermerke.size(), 1u) << "outside a command, at once";
}

TEST_F(HausGrundDach, ARoofComputedInACommandAsksTheViewsOnceAndAStoppedOrIdleOneNot)
{
    struct Fall
    {
        const char* pszName;
        int nVerbund;
        BOOL bBerechnen;
        std::size_t nUpdates;
    };
    const Fall faelle[] = {
        {"the roof computed", 0, TRUE, 1},
        {"a link to no plane stops it", 9, TRUE, 0},
        {"nothing asked for", 0, FALSE, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        m_pGeschoss = NeuesDachgrundGeschoss();
        std::vector<Seite> seiten = Rechteck();
        seiten[0].nVerbund = fall.nVerbund;
        CHausGrund* pHausGrund = DachHausGrund(seiten);
        pHausGrund->m_bDachBerechnen = fall.bBerechnen;
        m_Umgebung.m_Vermerke.clear();
        {
            const CBefehlsKlammer befehl;
            pHausGrund->BerechneDach();
            EXPECT_TRUE(m_Umgebung.m_Vermerke.empty()) << "the computation itself asks the views nothing";
        }
        ASSERT_EQ(m_Umgebung.m_Vermerke.size(), fall.nUpdates);
        if (fall.nUpdates == 0)
            continue;
        const SAenderungsVermerk& vermerk = m_Umgebung.m_Vermerke.front();
        EXPECT_EQ(vermerk.nArten, SAenderungsVermerk::kDach);
        EXPECT_EQ(vermerk.pGeschoss, static_cast<const CGeschoss*>(m_pGeschoss));
        EXPECT_EQ(vermerk.pHausGrund, pHausGrund);
    }
}

// Plans whose neighbouring sides run on in one line, as a side of no length leaves them: the solver
// stops on their planes. One command tells the stop once, however often its steps ask for the roof;
// the roof is computed again, and its stop told again, only once its plan changed.
TEST_F(HausGrundDach, ARoofTheSolverStopsOnIsToldOnceUntilItsPlanChanges)
{
    Seite gerade{8.0};
    gerade.dWinkel = kPi;
    Seite halbeGerade{5.0};
    halbeGerade.dWinkel = kPi;
    struct Fall
    {
        const char* pszName;
        std::vector<Seite> seiten;
    };
    const Fall faelle[] = {
        {"a side of no length", {{10.0}, {8.0}, {10.0}, {0.0}, gerade}},
        {"two sides in one line", {{10.0}, {8.0}, {5.0}, halbeGerade, {8.0}}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        SchliesseDach();
        m_pGeschoss = NeuesDachgrundGeschoss();
        CRecordingUmgebung boxen;
        CHausGrund* pHausGrund = DachHausGrund(fall.seiten);
        ASSERT_TRUE(m_pGeschoss->BerechneDaecher()) << "every plane is taken";
        // What one command's steps ask of the roof: the editors' update, the carriers', the body.
        const auto FrageDach = []
        {
            CTraegerMultiPlane traeger;
            AktualisiereDach();
            BerechneDachTraegerFlaechen(traeger);
            AktualisiereDach();
            GetDachObjekt()->Aktualisieren(FALSE);
        };
        FrageDach();
        ASSERT_EQ(boxen.m_Boxes.size(), 1u);
        const CString box = boxen.m_Boxes.front();
        EXPECT_EQ(box.Find("8019|Error in "), 0) << box;
        EXPECT_GT(box.Find("Computation cancelled.\n\nThe inner angle between two neighbor profiles is 0"), 0)
            << box;
        const CEinzelDach& dach = *GetEinzelDach(pHausGrund);
        EXPECT_EQ(dach.GetFehlerCode(), CAusmittlung::WinkelNullOder180) << "the stop stays readable";
        EXPECT_FALSE(static_cast<const CDachKoerper*>(dach.m_Koerper));
        EXPECT_FALSE(static_cast<const CDachKoerper*>(GetDachObjekt()->m_Koerper));

        // A steeper first side: the roof is computed anew, and stops again.
        Ebene& erste = *pHausGrund->GetDachflaechenTyp(1);
        erste.m_Neigung = Winkel(kPi / 3);
        erste.SetDachflaechenGeaendert(TRUE);
        pHausGrund->m_bDachBerechnen = TRUE;
        ASSERT_TRUE(m_pGeschoss->BerechneDaecher());
        FrageDach();
        ASSERT_EQ(boxen.m_Boxes.size(), 2u);
        EXPECT_EQ(boxen.m_Boxes.back(), box);
    }
}

// The complete recalculation (Ctrl+Q) of a project whose roof the solver stops on: the roof is made
// anew from its plan, and each recalculation tells its stop once and answers that it failed.
TEST_F(HausGrundDach, TheCompleteRecalculationTellsAStoppedRoofOnce)
{
    Seite gerade{5.0};
    gerade.dWinkel = kPi;
    DachHausGrund({{10.0}, {8.0}, {5.0}, gerade, {8.0}});
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    pProjekt->UebernehmeGeschoss(m_pGeschoss);
    m_Umgebung.m_pProjekt = pProjekt;
    GetGesamtBerechnung()->Einschalten();
    CRecordingUmgebung boxen;
    for (std::size_t nLauf = 1; nLauf <= 2; ++nLauf)
    {
        SCOPED_TRACE(nLauf);
        EXPECT_FALSE(KompletteNeuberechnung());
        ASSERT_EQ(boxen.m_Boxes.size(), nLauf);
        EXPECT_EQ(boxen.m_Boxes.back().Find("8019|"), 0) << boxen.m_Boxes.back();
    }
    LoescheGesamtBerechnung();
    m_Umgebung.m_pProjekt = nullptr;
    // The storey's sides and the members bound to them hold each other: it goes while the store
    // stands, whose emptying frees such rings.
    m_pGeschoss = nullptr;
}

TEST_F(HausGrundDach, NothingIsComputedUnlessAskedForAndChanged)
{
    CHausGrund* pHausGrund = DachHausGrund(Rechteck());
    pHausGrund->m_bDachBerechnen = FALSE;
    EXPECT_FALSE(pHausGrund->BerechneDach());
    EXPECT_EQ(GetDachObjekt(), nullptr) << "not even a roof made";
    pHausGrund->m_bDachBerechnen = TRUE;
    for (int i = 1; i <= 4; ++i)
        pHausGrund->GetDachflaechenTyp(i)->SetDachflaechenGeaendert(FALSE);
    EXPECT_FALSE(pHausGrund->BerechneDach());
}

TEST_F(HausGrundDach, ASideWithoutDefinedPlaneLeavesTheRoofEmpty)
{
    // No pitch and no link: the plane of side 3 is not defined yet.
    std::vector<Seite> seiten = Rechteck();
    seiten[2].dNeigung = 0.0;
    CHausGrund* pHausGrund = DachHausGrund(seiten);
    EXPECT_FALSE(pHausGrund->IsBerechenbar());
    EXPECT_FALSE(pHausGrund->BerechneDach());
    EXPECT_TRUE(pHausGrund->m_bDachBerechnen);
    EXPECT_TRUE(pHausGrund->m_bDachAusstehend) << "the roof is still pending";
    EXPECT_EQ(GetEinzelDach(pHausGrund)->GetProfilAnzahl(), 0);
    EXPECT_TRUE(m_Umgebung.m_Fehler.empty());
    EXPECT_TRUE(m_pGeschoss->BerechneDaecher()) << "no roof failed while the plan is entered";
    EXPECT_TRUE(m_Umgebung.m_Fehler.empty());
}

// The complete recalculation asks for the whole building: a side without pitch is named, and the
// recalculation answers that it failed.
TEST_F(HausGrundDach, TheCompleteRecalculationNamesASideWithoutPlane)
{
    std::vector<Seite> seiten = Rechteck();
    seiten[2].dNeigung = 0.0;
    DachHausGrund(seiten);
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    pProjekt->UebernehmeGeschoss(m_pGeschoss);
    m_Umgebung.m_pProjekt = pProjekt;
    GetGesamtBerechnung()->Einschalten();
    EXPECT_FALSE(KompletteNeuberechnung());
    ASSERT_EQ(m_Umgebung.m_Fehler.size(), 1u);
    EXPECT_EQ(m_Umgebung.m_Fehler.front().first, 8012u);
    EXPECT_EQ(m_Umgebung.m_Fehler.front().second,
              CString("Building side # 3 cannot be included in computation\nPhase:START"));
    LoescheGesamtBerechnung();
    m_Umgebung.m_pProjekt = nullptr;
    m_pGeschoss = nullptr;
}

TEST_F(HausGrundDach, EavesHeightsWithinAMillimetreAreDerivedAfresh)
{
    struct Fall
    {
        int nSeite;
        double dHoehe;
        double dErwartet;
    };
    // The bounds are exclusive; only a side with a later side in its band is derived, the last
    // side of the four with none after it.
    for (const Fall& fall : {Fall{1, 3.0005, 3.0}, Fall{1, 2.9995, 3.0}, Fall{1, 3.001, 3.001},
                             Fall{1, 2.999, 2.999}, Fall{3, 3.0005, 3.0}, Fall{4, 3.0005, 3.0005}})
    {
        SCOPED_TRACE(testing::Message() << fall.nSeite << ": " << fall.dHoehe);
        std::vector<Seite> seiten = Rechteck();
        seiten[fall.nSeite - 1].dTraufe = fall.dHoehe;
        CHausGrund* pHausGrund = DachHausGrund(seiten);
        // The side's own values put its eaves at 3 m: the member pattern's line at 3 m over the
        // side, no overhang, no build-up.
        Ebene& seite = *pHausGrund->GetDachflaechenTyp(fall.nSeite);
        seite.m_Traufhoehe.m_Status = CBasisWert::kSet;
        seite.m_PfetteHoehe = Double(3.0);
        EXPECT_TRUE(pHausGrund->CleanUpHUE());
        EXPECT_NEAR(seite.m_Traufhoehe.m_Value, fall.dErwartet, 1e-12);
    }
}

TEST_F(HausGrundDach, JointRoofsAreUnitedPerRoofGroup)
{
    // Two 10 x 8 plans overlapping in 5 x 4: united their roof covers the plans' union once.
    struct Fall
    {
        int nZweiteGruppe;
        double dGrundflaeche;
    };
    for (const Fall& fall : {Fall{2, 160.0}, Fall{1, 140.0}})
    {
        SCOPED_TRACE(fall.nZweiteGruppe);
        SchliesseDach();
        m_pGeschoss = NeuesDachgrundGeschoss();
        CHausGrund* pErster = DachHausGrund(Rechteck());
        CHausGrund* pZweiter = DachHausGrund(Rechteck(), 5.0, 4.0);
        pErster->m_DachGruppe = Int(1);
        pZweiter->m_DachGruppe = Int(fall.nZweiteGruppe);
        ASSERT_TRUE(pErster->BerechneDach());
        ASSERT_TRUE(pZweiter->BerechneDach());
        const DachBild bild = Dachkoerper();
        EXPECT_TRUE(GetDachObjekt()->m_EinzelDaecher.m_bVerbund);
        double dSumme = 0.0;
        for (double d : bild.grundflaechen)
            dSumme += d;
        EXPECT_NEAR(dSumme, fall.dGrundflaeche, 1e-6);
        // Every face carries the planes it was made from.
        const CDachKoerper& koerper = *GetDachObjekt()->m_Koerper;
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        {
            const CDachFlaeche& flaeche = *koerper.GetFlaeche(i);
            EXPECT_TRUE(!flaeche.IstDachFlaeche() || !flaeche.GetKennung().IsEmpty()) << i;
        }
    }
}
// A stepped plan whose two north sides, of different pitches, end at one corner line: the roof
// object's eaves cleaning moves no eaves onto another face of the same roof, so its body is the
// single roof as intersected, covering the plan once with every eaves at its face.
TEST_F(HausGrundDach, TheEavesCleaningLeavesTheFacesOfASingleRoofAlone)
{
    const std::vector<CPunkt> ecken = {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {4, 8, 0}, {4, 7, 0}, {0, 7, 0}};
    std::vector<Seite> seiten = {{8.0}, {8.0}, {4.0, kPi / 6}, {1.0}, {4.0, 50 * kPi / 180}, {7.0}};
    seiten[4].dWinkel = 3 * kPi / 2;
    CHausGrund* pHausGrund = DachHausGrund(seiten);
    ASSERT_TRUE(pHausGrund->BerechneDach());
    ASSERT_EQ(GetDachObjekt()->GetModus() & 0x80, 0x80) << "eaves cleaning on, as by default";
    GetDachObjekt()->Aktualisieren(FALSE);
    const CDachKoerper* pEinzel = GetEinzelDach(pHausGrund)->m_Koerper;
    const CDachKoerper* pKoerper = GetDachObjekt()->m_Koerper;
    ASSERT_NE(pEinzel, nullptr);
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_TRUE(dach_test::DeckenGrundriss(*pKoerper, ecken, FALSE));
    EXPECT_TRUE(dach_test::IstGesund(*pKoerper, ecken, std::vector<bool>(6, true), 3.0));
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), pEinzel->GetAnzahlFlaechen());
}

TEST_F(HausGrundDach, TheRoofFacesBecomeCarrierPlanes)
{
    for (const auto& [nGiebelArt, nTraeger] : {std::pair{0, 4}, {Ebene::kGiebel, 2}})
    {
        SCOPED_TRACE(nGiebelArt);
        SchliesseDach();
        m_pGeschoss = NeuesDachgrundGeschoss();
        ASSERT_TRUE(DachHausGrund(Rechteck(nGiebelArt))->BerechneDach());
        CTraegerMultiPlane traeger;
        EXPECT_TRUE(BerechneDachTraegerFlaechen(traeger));
        EXPECT_EQ(traeger.GetAnzahlFlaechen(), nTraeger);
        EXPECT_FALSE(BerechneDachTraegerFlaechen(traeger)) << "nothing changed since";
    }
}

TEST_F(HausGrundDach, AnUpdateForEditorsBuildsTheBodyOnlyWhileOneIsAttachedAndTheCarriersGetIt)
{
    ASSERT_TRUE(DachHausGrund(Rechteck())->BerechneDach());
    AktualisiereDach();
    EXPECT_TRUE(IstDachVeraltet());
    EXPECT_FALSE(GetDachObjekt()->m_Koerper);

    struct CAnzeige : CDachEditBase
    {
        void KoerperGeaendert(CDachKoerper* pKoerper) override { pGezeigt = pKoerper; }
        CDachKoerper* pGezeigt = nullptr;
    } anzeige;
    GetDachObjekt()->m_Koerper.EditorAnmelden(&anzeige);
    EXPECT_NE(AktualisiereDach(), 0);
    EXPECT_FALSE(IstDachVeraltet());
    ASSERT_NE(anzeige.pGezeigt, nullptr) << "the editor is shown the new body";
    EXPECT_EQ(anzeige.pGezeigt, static_cast<CDachKoerper*>(GetDachObjekt()->m_Koerper));

    // The body the editor asked for reaches the building computation's carriers all the same.
    CTraegerMultiPlane traeger;
    EXPECT_TRUE(BerechneDachTraegerFlaechen(traeger));
    EXPECT_EQ(traeger.GetAnzahlFlaechen(), 4);
    EXPECT_FALSE(BerechneDachTraegerFlaechen(traeger)) << "nothing changed since";
}
} // namespace

namespace
{
// A random ground plan as a carpenter enters it, side by side: its corners counter-clockwise from
// the origin with side 1 along x, and each side's pitch or a gable.
struct Hausplan
{
    std::vector<CPunkt> ecken;
    std::vector<double> neigungen;
    std::vector<bool> giebel;
};

// The corners of a skyline: a base of random length and columns of random heights above it (4 to
// 2n + 2 sides); or of a polygon around the origin, corners at sorted random angles and random
// distances.
std::vector<CPunkt> ZufallsUmriss(std::mt19937& zufall, bool bRechtwinklig)
{
    std::vector<CPunkt> ecken;
    if (bRechtwinklig)
    {
        std::uniform_int_distribution<int> spalten(1, 6), breite(2, 5), hoehe(3, 9);
        const int n = spalten(zufall);
        std::vector<double> x{0.0}, y;
        for (int i = 0; i < n; ++i)
        {
            x.push_back(x.back() + breite(zufall));
            const double h = hoehe(zufall);
            if (!y.empty() && y.back() == h)
                x.erase(x.end() - 2);
            else
                y.push_back(h);
        }
        ecken = {{0, 0, 0}, {x.back(), 0, 0}};
        for (size_t i = y.size(); i-- > 0;)
        {
            ecken.emplace_back(x[i + 1], y[i], 0);
            ecken.emplace_back(x[i], y[i], 0);
        }
        return ecken;
    }
    std::uniform_int_distribution<int> seiten(3, 14);
    std::uniform_real_distribution<double> winkel(0.0, 2 * kPi), radius(5.0, 12.0);
    std::vector<double> a(static_cast<size_t>(seiten(zufall)));
    // No gap between the angles of half a turn or more: the origin lies inside, the corners run
    // counter-clockwise.
    for (double dLuecke = kPi; dLuecke >= kPi;)
    {
        for (double& w : a)
            w = winkel(zufall);
        std::sort(a.begin(), a.end());
        dLuecke = a.front() + 2 * kPi - a.back();
        for (size_t i = 1; i < a.size(); ++i)
            dLuecke = std::max(dLuecke, a[i] - a[i - 1]);
    }
    // One distance per corner, so that the outline is star-shaped about the origin and never
    // crosses itself.
    for (double w : a)
    {
        const double r = radius(zufall);
        ecken.emplace_back(r * std::cos(w), r * std::sin(w), 0.0);
    }
    return ecken;
}

Hausplan ZufallsHausplan(std::mt19937& zufall, bool bRechtwinklig)
{
    Hausplan plan;
    // Moved and turned to start at the origin along x.
    const std::vector<CPunkt> umriss = ZufallsUmriss(zufall, bRechtwinklig);
    const CPunkt d = umriss[1] - umriss[0];
    const double c = d.x / d.Betrag(), s = d.y / d.Betrag();
    for (const CPunkt& p : umriss)
        plan.ecken.emplace_back(c * (p.x - umriss[0].x) + s * (p.y - umriss[0].y),
                                -s * (p.x - umriss[0].x) + c * (p.y - umriss[0].y), 0.0);
    std::uniform_real_distribution<double> neigung(20 * kPi / 180, 60 * kPi / 180);
    std::bernoulli_distribution giebel(0.15), gleich(0.5);
    const double dNeigung = neigung(zufall);
    const bool bGleich = gleich(zufall);
    for (size_t i = 0; i < plan.ecken.size(); ++i)
    {
        plan.neigungen.push_back(bGleich ? dNeigung : neigung(zufall));
        plan.giebel.push_back(giebel(zufall));
    }
    return plan;
}

// The sides of a plan by length and the inner angle to the side before.
std::vector<Seite> Seiten(const Hausplan& plan)
{
    const size_t n = plan.ecken.size();
    std::vector<Seite> seiten;
    for (size_t i = 0; i < n; ++i)
    {
        const CPunkt d = plan.ecken[(i + 1) % n] - plan.ecken[i];
        const CPunkt vorher = plan.ecken[i] - plan.ecken[(i + n - 1) % n];
        Seite seite{d.Betrag()};
        seite.dWinkel = kPi - std::atan2(vorher.Kreuzprodukt(d).z, vorher.Skalarprodukt(d));
        seite.dNeigung = plan.neigungen[i];
        seite.nArt = plan.giebel[i] ? Ebene::kGiebel : 0;
        seiten.push_back(seite);
    }
    return seiten;
}
} // namespace

// Random ground plans, orthogonal and oblique, of one pitch or many and with gables, through the
// whole computation: the house sides fed into the single roof, intersected and built into its body
// when the roof object is brought up to date. Each either gives a sound roof over the plan, or
// stops with one of the roof intersection's codes, shown to the user, and keeps no body; none
// crashes or hangs.
TEST_F(HausGrundDach, RandomGroundPlansGiveSoundRoofsOrStopWithAnError)
{
#ifdef __SANITIZE_ADDRESS__
    constexpr int kPlaene = 40;
#else
    constexpr int kPlaene = 400;
#endif
    std::mt19937 zufall(20261230u);
    CRecordingUmgebung boxen;
    std::map<int, int> gestoppt;
    int nGesund = 0;
    for (int nFall = 0; nFall < kPlaene; ++nFall)
    {
        SCOPED_TRACE(nFall);
        const Hausplan plan = ZufallsHausplan(zufall, nFall % 2);
        std::vector<bool> bTraufe;
        for (const bool bGiebel : plan.giebel)
            bTraufe.push_back(!bGiebel);
        SchliesseDach();
        m_pGeschoss = NeuesDachgrundGeschoss();
        CHausGrund* pHausGrund = DachHausGrund(Seiten(plan));
        ASSERT_TRUE(pHausGrund->BerechneDach());
        boxen.m_Boxes.clear();
        CDach* pDach = GetDachObjekt();
        ASSERT_NE(pDach, nullptr);
        pDach->Aktualisieren(FALSE);
        const CEinzelDach& dach = *GetEinzelDach(pHausGrund);
        const int nCode = dach.GetFehlerCode();
        if (nCode >= CAusmittlung::ErsterAbbruch)
        {
            ++gestoppt[nCode];
            EXPECT_TRUE(nCode == 594 || nCode == 595 || nCode == 599 || nCode == 600) << nCode;
            EXPECT_FALSE(boxen.m_Boxes.empty()) << "the user is told";
            EXPECT_FALSE(static_cast<const CDachKoerper*>(dach.m_Koerper)) << "no roof kept";
            continue;
        }
        // The single roof's body, which the roof object takes its faces from.
        const CDachKoerper* pKoerper = dach.m_Koerper;
        ASSERT_NE(pKoerper, nullptr);
        EXPECT_TRUE(dach_test::DeckenGrundriss(*pKoerper, plan.ecken, FALSE));
        EXPECT_TRUE(dach_test::IstGesund(*pKoerper, plan.ecken, bTraufe, 3.0));
        // The roof object's body, cleaned and handed on to the carriers, is that roof too.
        const CDachKoerper* pDachKoerper = pDach->m_Koerper;
        ASSERT_NE(pDachKoerper, nullptr);
        EXPECT_TRUE(dach_test::DeckenGrundriss(*pDachKoerper, plan.ecken, FALSE));
        EXPECT_TRUE(dach_test::IstGesund(*pDachKoerper, plan.ecken, bTraufe, 3.0));
        ++nGesund;
    }
    std::printf("%d of %d ground plans give a sound roof;", nGesund, kPlaene);
    for (const auto& [nCode, nAnzahl] : gestoppt)
        std::printf(" %d: %d", nCode, nAnzahl);
    std::printf("\n");
}

// An outline that crosses itself, as a slip of the pen enters it: no roof covers it, so the
// computation stops with one of its codes, shown to the user, and keeps no body.
TEST_F(HausGrundDach, AnOutlineThatCrossesItselfStopsWithAnError)
{
    Hausplan plan;
    plan.ecken = {{0, 0, 0},       {8.9, 0, 0},    {10.4, 2.9, 0},  {12.3, 5.6, 0},  {11.6, 16.6, 0},
                  {5.5, 17.2, 0},  {1.7, 15.1, 0}, {-0.6, 12.9, 0}, {-2.0, 11.4, 0}, {-1.9, 12.5, 0},
                  {-1.5, 10.8, 0}, {-3.0, 8.5, 0}, {-2.7, 5.3, 0}};
    plan.neigungen.assign(plan.ecken.size(), 0.375);
    plan.giebel.assign(plan.ecken.size(), false);
    ErwarteKeinDach(Seiten(plan));
}

// Plans of mostly gables that no roof covers stop with an error the user is told: gables alone give
// no sloped face, where part of a plan lies behind the eaves lines of all its sloped sides, their
// planes run below their eaves there and no face covers it, and no sloped face crosses a gable's wall
// or the line it runs on across the plan.
TEST_F(HausGrundDach, PlansThatNoRoofCoversStopWithAnError)
{
    const struct Fall
    {
        const char* pszName;
        Hausplan plan;
    } faelle[] = {
        {"four gables",
         {{{0, 0, 0}, {3, 0, 0}, {3, 8, 0}, {0, 8, 0}},
          std::vector<double>(4, 0.9),
          std::vector<bool>(4, true)}},
        {"a plan reaching behind the eaves line of its one sloped side",
         {{{0, 0, 0}, {3.07, 0, 0}, {2.68, 2.81, 0}, {-13.08, 11.5, 0}, {-15.75, -4.4, 0}},
          std::vector<double>(5, 0.35),
          {false, true, true, true, true}}},
        {"a plan reaching behind the eaves lines of both its sloped sides",
         {{{0, 0, 0},
           {2.22, 0, 0},
           {7.32, -3.83, 0},
           {18.48, -3.44, 0},
           {17.72, -1.69, 0},
           {13.01, 12.32, 0}},
          {0.65, 0.59, 1.0, 0.46, 0.63, 0.53},
          {false, true, true, false, true, true}}},
        // The gables stand still while the sloped sides move in: from the turns at (9, 4) and (5, 3)
        // the lines of the gables' walls run on across the plan and, with the gables along y = 0 and
        // x = 11, close in the block x = 5 to 11, y = 0 to 4, which no sloped plane reaches.
        {"a block closed in by gables and the lines of their walls",
         {{{0, 0, 0},
           {11, 0, 0},
           {11, 4, 0},
           {9, 4, 0},
           {9, 5, 0},
           {7, 5, 0},
           {7, 7, 0},
           {5, 7, 0},
           {5, 3, 0},
           {0, 3, 0}},
          std::vector<double>(10, 0.52),
          {true, true, true, false, true, false, false, true, false, false}}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        ErwarteKeinDach(Seiten(fall.plan));
    }
}

// House plans whose faces once folded over themselves while their areas added up: a notch's face
// closed into a corner whose line met the valley beside it only behind that face, just below the
// corner's level, and that meeting was taken as a step back. With the eaves at the storey's height
// the corner's other meeting, far above the roof, lies beyond the heights the engine computes, so
// this meeting was the corner's only event. The last rows split their outline where the line from a
// corner beside a gable (or where two gables meet) runs into the face of a side across the plan, or a
// valley into the line of a gable's wall; in the last, the line of the corner a split leaves meets its
// neighbour's only below the split point. In the rows after them a corner's line meets its
// neighbour's only below the corner, where the face on its other side never reached. Each side's face
// is the skeleton's with the gables standing still.
TEST_F(HausGrundDach, EachSideGetsTheFaceOfItsPlane)
{
    const struct Fall
    {
        const char* pszName;
        Hausplan plan;
        std::vector<double> flaechen;
    } faelle[] = {
        {"a comb of two notches and a gable, the valley from the notch's inner corner passing by its face",
         {{{0, 0, 0},
           {21, 0, 0},
           {21, 8, 0},
           {16, 8, 0},
           {16, 5, 0},
           {12, 5, 0},
           {12, 7, 0},
           {10, 7, 0},
           {10, 4, 0},
           {7, 4, 0},
           {7, 7, 0},
           {5, 7, 0},
           {5, 4, 0},
           {0, 4, 0}},
          {0.76771824932082311, 0.68367521029776068, 0.48718242963663755, 0.6742446430423068,
           0.52398251639193361, 0.82522201594084543, 0.98003958340008501, 0.99288631883349598,
           0.8231503776912007, 0.8532449912700506, 0.51927795909551766, 0.50278048107474826,
           0.99457077315708853, 0.57602068077930679},
          {false, false, true, false, false, false, false, false, false, false, false, false, false, false}},
         {37.010941, 17.219910, 0, 11.901784, 18.656625, 3.297835, 0.851325, 2.618459, 8.171433, 2.266009,
          1.300139, 3.502010, 5.897003, 7.306526}},
        {"two gables and a notch whose face closes into the corner beside a reflex corner's valley",
         {{{0, 0, 0},
           {20, 0, 0},
           {20, 5, 0},
           {11, 5, 0},
           {11, 7, 0},
           {9, 7, 0},
           {9, 4, 0},
           {6, 4, 0},
           {6, 5, 0},
           {4, 5, 0},
           {4, 9, 0},
           {0, 9, 0}},
          {0.86262425294308209, 0.93089328105092206, 0.38580253060967562, 1.0455037533759526,
           0.78170537556335629, 0.89219202438151379, 0.54107155137635243, 0.48014883977574874,
           0.40808727358201047, 0.67315391235691524, 0.95367584000189609, 0.92888060872731604},
          {false, true, false, false, true, false, false, false, false, false, false, false}},
         {25.838939, 0, 35.007256, 3.169851, 0, 4.888000, 13.685018, 1.480008, 5.300539, 13.687068, 2.836014,
          11.107306}},
        // Once folded, or wrong by their areas: the line from a corner beside a gable ran on under the face
        // of a side across the plan, left to a step back, instead of splitting the outline there.
        {"two gables; the line from the corner beside one of them runs into the face of the long side across "
         "the plan",
         {{{0, 0, 0},
           {3.5588871326157352, 0, 0},
           {-1.9278685837615825, 3.5723100076207501, 0},
           {-3.483444702267688, 7.2861437627644969, 0},
           {-9.554163619152833, 6.1212760975915801, 0},
           {-11.779534748509368, 4.0943279127029513, 0},
           {-16.267944460850483, 5.756189135119727, 0},
           {-16.121551264326438, 3.3285940428939469, 0},
           {-16.333571708160594, -2.5002489711334657, 0},
           {-11.6439894981111, -1.8878653485870942, 0},
           {-10.202368814108034, -3.2438293078391123, 0},
           {-8.99358558022365, -7.3019982826780341, 0},
           {2.8026120465050206, -6.3578500004824932, 0},
           {3.0827670076200144, -0.82190508342396784, 0}},
          {0.89042282421895025, 0.89042282421895025, 0.89042282421895025, 0.89042282421895025,
           0.89042282421895025, 0.89042282421895025, 0.89042282421895025, 0.89042282421895025,
           0.89042282421895025, 0.89042282421895025, 0.89042282421895025, 0.89042282421895025,
           0.89042282421895025, 0.89042282421895025},
          {false, false, true, false, false, true, false, false, false, false, false, false, false, false}},
         {33.833488, 4.428468, 0, 20.974679, 5.474350, 0, 6.415054, 11.065605, 9.752007, 8.321453, 12.167699,
          32.764556, 9.107964, 38.200945}},
        {"two gables; the line from the corner beside one runs into the face of a side across a neck while a "
         "valley runs into the other's wall",
         {{{0, 0, 0},
           {3.3184502429756013, 0, 0},
           {-2.7223726718658972, 3.6678077806822103, 0},
           {-0.9626973831876795, 4.9782833801054531, 0},
           {-8.6398003960093988, 11.7843523796206, 0},
           {-17.763164705378429, 0.16316812304731876, 0},
           {-14.917163594865741, -6.0946980946016005, 0},
           {-13.059023812353548, -4.681703701682129, 0},
           {-13.633967922717673, -8.2992172276839504, 0},
           {-11.171667497757934, -10.414606012844605, 0},
           {-9.5704609923418609, -7.067908953952081, 0},
           {0.78750244606270814, -3.6915418414799821, 0}},
          {0.99370419185098458, 0.99370419185098458, 0.99370419185098458, 0.99370419185098458,
           0.99370419185098458, 0.99370419185098458, 0.99370419185098458, 0.99370419185098458,
           0.99370419185098458, 0.99370419185098458, 0.99370419185098458, 0.99370419185098458},
          {false, true, false, true, false, false, false, false, false, false, false, false}},
         {11.857982, 0, 13.013009, 0, 59.072409, 12.701356, 21.490281, 34.756637, 2.826656, 5.499974,
          41.021057, 26.103286}},
        {"four gables, pitches apart; the line from the corner beside a gable runs into the face of the long "
         "side across the plan",
         {{{0, 0, 0},
           {2.3302426410458241, 0, 0},
           {3.8234202190358282, 3.5631664106708154, 0},
           {4.0357847297337495, -2.0391393158554849, 0},
           {5.0902892939071727, 2.127250302919395, 0},
           {9.4006379665694944, -0.50734256466330185, 0},
           {8.4325672613178231, 4.5014389925399056, 0},
           {15.284157991100804, 6.4568305190872337, 0},
           {12.285928205223572, 7.2259296858260953, 0},
           {15.526402164632504, 7.4877486435183762, 0},
           {16.614368096805578, 9.5126798381790252, 0},
           {7.0338769856185532, 15.362942689930129, 0},
           {-4.8463188524089418, 14.944970179485296, 0},
           {-4.7331556907651935, 8.7525523073481768, 0}},
          {0.4143742451740422, 0.51514893648929583, 0.50082263927680304, 0.39426049430127702,
           0.79871560503796346, 1.0044675146934339, 0.38917643162998161, 0.70360219389947321,
           0.9699844125631909, 0.7919908112605305, 0.44335283276596288, 0.45179329951227842,
           0.99881858533386314, 0.8272150055006422},
          {false, false, true, false, true, true, false, false, false, false, false, true, false, false}},
         {7.929046, 37.826212, 0, 2.985653, 0, 0, 9.213483, 31.928409, 12.814774, 1.167796, 84.723594, 0,
          10.465865, 23.540286}},
        {"two gables; the line from the corner beside one of them runs into the face of the short side "
         "across the plan",
         {{{0, 0, 0},
           {5.8532534605910591, 0, 0},
           {6.8367787221217124, -1.7236167302925369, 0},
           {8.3145177436915478, 2.7976243279462301, 0},
           {12.84443955894854, 9.9574658834780578, 0},
           {9.4258985943326827, 9.8329969804440811, 0},
           {9.8557564069604044, 13.764138177641815, 0},
           {6.8826974525862239, 19.442971221115936, 0},
           {2.9365361506858676, 15.89793997801257, 0},
           {-3.6436518865710492, 3.4484767767178237, 0},
           {-0.95636744464933843, 4.8989564578579188, 0}},
          {0.39773937346555566, 0.39773937346555566, 0.39773937346555566, 0.39773937346555566,
           0.39773937346555566, 0.39773937346555566, 0.39773937346555566, 0.39773937346555566,
           0.39773937346555566, 0.39773937346555566, 0.39773937346555566},
          {false, false, true, false, false, true, false, false, false, false, false}},
         {30.617339, 5.858613, 0, 6.142989, 4.860559, 0, 39.773164, 9.603332, 46.815617, 2.410906,
          23.024087}},
        // Once folded, or wrong by their areas: a valley ran on past the line of a gable's wall, which
        // split the outline only when the roof was computed again.
        {"two gables; valleys run into the line of a short gable's wall far inside the plan, and the line of "
         "its corner into the face of the first side",
         {{{0, 0, 0},
           {12.003052755408049, 0, 0},
           {15.877321470672449, 3.2943306839564546, 0},
           {12.281654829847806, 7.4287023450334884, 0},
           {13.778911919814501, 7.9433127343345413, 0},
           {11.96497543309842, 10.527843558629419, 0},
           {13.110930733348166, 12.256308920314861, 0},
           {14.549426683441119, 16.02956107318527, 0},
           {12.244290513033482, 14.915177246515366, 0},
           {6.4839687703495166, 17.556613490085255, 0},
           {6.419023761904989, 16.332510354208193, 0},
           {5.9412696583086548, 17.389755740029095, 0},
           {0.69942837037866479, 14.000502102525937, 0},
           {-0.45570104432782577, 8.8335114808409578, 0}},
          {0.63432568077840945, 0.63432568077840945, 0.63432568077840945, 0.63432568077840945,
           0.63432568077840945, 0.63432568077840945, 0.63432568077840945, 0.63432568077840945,
           0.63432568077840945, 0.63432568077840945, 0.63432568077840945, 0.63432568077840945,
           0.63432568077840945, 0.63432568077840945},
          {false, false, false, false, false, false, false, false, false, true, false, false, false, true}},
         {49.851033, 9.378051, 31.081649, 8.053756, 7.703424, 12.924573, 3.263374, 1.601727, 21.835518, 0,
          15.893651, 12.399475, 42.548506, 0}},
        {"four gables, pitches apart; a valley runs into the line of a gable's wall across the plan",
         {{{0, 0, 0},
           {1.5212147278849539, 0, 0},
           {7.5797473023437867, -8.6458928784240037, 0},
           {13.148214967201595, -4.2920757560750218, 0},
           {15.706939431693888, -4.2450463518751063, 0},
           {17.966843907567299, -3.7598044118964169, 0},
           {14.269396298741979, -0.53555762605182711, 0},
           {14.843333162760551, -0.80672824572431945, 0},
           {16.884345338130192, 1.7990705754131802, 0},
           {11.574280712337211, 10.685764356322906, 0},
           {8.7860723709371129, 10.868688035053637, 0},
           {8.2899627751310589, 11.266478677609856, 0},
           {5.655247270912465, 5.2258113949314149, 0},
           {3.2862356036134845, 4.8156824249714107, 0}},
          {0.63474512039338693, 0.68765031150868761, 0.5096634097109235, 0.78259875848691141,
           0.39940868972812893, 0.55914460776061925, 0.96071338310681864, 0.54507676289271256,
           0.8106541542132808, 0.37795794453181292, 0.69110935238036875, 0.45896292561208502,
           0.46354499723026532, 0.97218806721282092},
          {false, true, false, false, true, false, false, false, false, false, false, true, true, false}},
         {0.581065, 0, 39.975181, 7.226788, 0, 50.027265, 17.197809, 11.139827, 13.388321, 10.702227,
          20.876678, 0, 0, 12.717329}},
        // Once wrong by its areas: the straight-up line where two gables meet split nothing.
        {"three gables in a row; the face of the side before them runs into the corner where the last two "
         "meet",
         {{{0, 0, 0},
           {3.3872394674528805, 0, 0},
           {3.0275376152762012, 5.4150952227371905, 0},
           {3.8502573420679478, 5.7484842404372385, 0},
           {3.7904459383070899, 13.252459254911555, 0},
           {-0.081099330770318723, 8.3730957847557335, 0},
           {2.1279736543135552, 13.028632276159774, 0},
           {0.30082480442859438, 15.095151959337725, 0},
           {-10.116064966736731, 13.696962445684134, 0},
           {-8.4435241605977609, 7.7850147040951327, 0},
           {-8.5125329622405435, 6.5185243221186582, 0},
           {-7.9199824548415663, -4.8278600637969067, 0}},
          {0.55816975032381055, 0.55816975032381055, 0.55816975032381055, 0.55816975032381055,
           0.55816975032381055, 0.55816975032381055, 0.55816975032381055, 0.55816975032381055,
           0.55816975032381055, 0.55816975032381055, 0.55816975032381055, 0.55816975032381055},
          {false, false, false, true, true, true, false, false, false, false, false, false}},
         {7.281311, 25.701796, 20.530737, 0, 0, 0, 12.153081, 32.325745, 18.954816, 9.003684, 36.699247,
          29.324133}},
        // Once wrong by its areas: that meeting below the split was taken as a step back.
        {"three gables; after the valley of a notch splits the outline at the face across it, the line of "
         "the corner it leaves there meets its neighbour's only below the split",
         {{{0, 0, 0},
           {1.1059068482846954, 0, 0},
           {4.8329775684641154, -1.4292720610914189, 0},
           {-2.7452062078450785, 12.77583989919315, 0},
           {-4.2675126306804332, 8.6234893512950705, 0},
           {-4.1922209419660597, 10.541074107391781, 0},
           {-7.8484456948093451, 13.123247839506451, 0},
           {-7.6949152053780487, 12.183012031160789, 0},
           {-7.951930821249757, 12.819005685037508, 0},
           {-7.5935679007336621, 7.7181421490696929, 0},
           {-13.7546625219611, 7.2796324303194808, 0},
           {-10.360309728959002, 0.28592609224688381, 0},
           {-7.1980127198097392, -4.165338717769214, 0},
           {-6.9087718129296185, -3.8162518123944249, 0}},
          {0.77317535498876255, 0.77317535498876255, 0.77317535498876255, 0.77317535498876255,
           0.77317535498876255, 0.77317535498876255, 0.77317535498876255, 0.77317535498876255,
           0.77317535498876255, 0.77317535498876255, 0.77317535498876255, 0.77317535498876255,
           0.77317535498876255, 0.77317535498876255},
          {false, false, false, false, false, true, false, false, false, true, false, false, false, true}},
         {0.376273, 2.886705, 37.644029, 37.338409, 16.482184, 0, 7.781330, 13.168235, 2.068688, 0, 24.457152,
          13.677462, 0.026700, 0}},
        // Once wrong by its areas: where the face behind a notch reached the line of the notch's gable,
        // the gable closed, and the line of the corner left there met its neighbour's behind the
        // gable's wall, below the corner; that meeting was taken as a step back.
        {"four gables; the face behind a notch reaches its gable's line, and the line from the corner it "
         "closes at rises away from the wall",
         {{{0, 0, 0}, {16, 0, 0}, {16, 6, 0}, {7, 6, 0}, {7, 4, 0}, {4, 4, 0}, {4, 9, 0}, {0, 9, 0}},
          {0.72511399016060674, 0.39656761080723046, 0.85318315561466229, 1.0185760679208642,
           0.45470177500965592, 0.85334630457953065, 0.40067758691911415, 0.79566014731312928},
          {true, false, true, false, true, false, false, true}},
         {0, 44.803923, 0, 4.252274, 0, 4.620154, 48.323649, 0}},
        // Once wrong by their areas: a corner's line met its neighbour's below the corner, where the face
        // on its other side had not reached at that height, and that meeting was taken as a step back.
        {"two gables closing into the corner they share; the line from there meets its neighbour's only "
         "below it, beyond the second gable's line",
         {{{0, 0, 0},
           {5.1075167459421422, 0, 0},
           {2.5051096859589075, 8.600390877294231, 0},
           {7.338853215813093, 9.638643515920025, 0},
           {1.0645962638273496, 9.4684484531926891, 0},
           {-7.300456837908742, 15.049921328458471, 0},
           {-8.6300329864488319, 10.942639854108702, 0},
           {-15.115456897937527, 6.3416841364492607, 0},
           {-12.465212517321708, 2.6638381619245131, 0},
           {-9.7827451990292307, 3.4501729815550117, 0},
           {-9.5400970263173477, 2.9090606586557026, 0},
           {-8.128074118984193, 3.7091735105528705, 0},
           {-7.3000357319605467, 3.6121808847569228, 0}},
          {0.4498152569948341, 0.87966542125457203, 0.82609958420892604, 0.53920989093092586,
           1.009495868089753, 0.85279001464377857, 0.79125719346310563, 0.37045320028860584,
           0.84303105003577272, 0.75909080303335852, 0.4265250756449116, 0.55654255103047223,
           0.95888772879425432},
          {false, false, false, false, false, false, false, true, false, false, true, true, false}},
         {63.793668, 13.708671, 0.856918, 2.286498, 21.987618, 12.887297, 24.992801, 0, 12.055890, 4.103099,
          0, 0, 4.461236}},
        {"two gables; a slope's line runs on along the line of a notch's gable across the plan and meets its "
         "neighbour's only below it",
         {{{0, 0, 0},
           {21, 0, 0},
           {21, 8, 0},
           {18, 8, 0},
           {18, 4, 0},
           {14, 4, 0},
           {14, 7, 0},
           {12, 7, 0},
           {12, 5, 0},
           {8, 5, 0},
           {8, 9, 0},
           {0, 9, 0}},
          {0.36580445284690671, 0.81345458682704708, 0.66200741870519209, 0.86767089695306088,
           0.54022426911575039, 1.0226191177755346, 0.49771938277923988, 0.98892075232439192,
           0.60949933251718091, 0.80614367580642465, 1.0352199869179035, 0.66600970820942085},
          {true, false, false, false, true, false, false, false, false, false, false, false}},
         {0, 25.857563, 3.220332, 4.150495, 0, 1.491352, 2.901885, 10.637181, 34.113576, 18.917760, 8.508113,
          36.201743}},
        {"four gables; a gable closes between two sloped sides facing one way, and the line from the end of "
         "their level line meets its neighbour's only below it",
         {{{0, 0, 0},
           {23, 0, 0},
           {23, 3, 0},
           {20, 3, 0},
           {20, 5, 0},
           {14, 5, 0},
           {14, 4, 0},
           {9, 4, 0},
           {9, 6, 0},
           {5, 6, 0},
           {5, 7, 0},
           {0, 7, 0}},
          {0.71968183887423054, 1.008999994660071, 0.47117990703271506, 0.97412257177868522,
           0.54000378080518863, 0.55863389606086922, 0.8101035513120165, 0.8461072005500363,
           0.38869033908604622, 0.39000448008108946, 0.40092872802721879, 0.79456589101015818},
          {true, false, true, false, true, false, false, true, false, false, false, false}},
         {0, 7.623486, 0, 3.576424, 0, 18.154048, 7.758966, 0, 59.710449, 3.778097, 8.636209, 8.762319}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        SchliesseDach();
        m_pGeschoss = NeuesDachgrundGeschoss();
        CHausGrund* pHausGrund = DachHausGrund(Seiten(fall.plan));
        ASSERT_TRUE(pHausGrund->BerechneDach());
        CDach* pDach = GetDachObjekt();
        ASSERT_NE(pDach, nullptr);
        pDach->Aktualisieren(FALSE);
        const CEinzelDach& dach = *GetEinzelDach(pHausGrund);
        ASSERT_LT(dach.GetFehlerCode(), CAusmittlung::ErsterAbbruch);
        const CDachKoerper* pKoerper = dach.m_Koerper;
        ASSERT_NE(pKoerper, nullptr);
        // The sides' planes rise from the eaves at the storey's height; a gable's has no sloped face.
        std::vector<CPunkt> traufen = fall.plan.ecken;
        std::vector<double> neigungen = fall.plan.neigungen;
        for (size_t i = 0; i < traufen.size(); ++i)
        {
            traufen[i].z = 3.0;
            if (fall.plan.giebel[i])
                neigungen[i] = kPi / 2;
        }
        const std::vector<double> flaechen = dach_test::FlaechenJeSeite(*pKoerper, traufen, neigungen);
        for (size_t k = 0; k < flaechen.size(); ++k)
            EXPECT_NEAR(flaechen[k], fall.flaechen[k], 1e-5) << "side " << k;
    }
}
