/*
 * Runs the wall steps of a CGesamtBerechnung on a project of three storeys and checks which
 * storeys, walls, openings, dormers, panels and timber-frame layers they touch. The fixture
 * installs two recording services: FPhasen notes the collected storeys, supplies the current
 * storey and passes the wall phase on, while FDienste only writes down what it was asked. A test
 * sets marks or modes, calls one step or the whole computation, then compares the protocols and
 * the marks left behind. Protocols and marks outlast a call, so tests with several rounds clear or
 * set them again before each one.
 */
#include "model/tests/TraegerKoerperTest.h"

#include "model/computation/HRBTeilung.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/driver/WandBerechnungsDienste.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/walls/FachwerkLage.h"
#include "model/walls/Gefach.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace wand_phase_test
{
using Protokoll = std::vector<std::string>;

// The wall phase as the computation runs it, the storeys it collected noted first.
struct FPhasen : CBerechnungsPhasen
{
    // The storeys are collected through the running computation before the base phase starts,
    // because the tests expect no storey to be marked once the computation is over. The base phase
    // still gets both flags unchanged.
    void BerechneWaende(BOOL bStandardHoelzer, BOOL bSchichtHoelzer) override
    {
        CRefObjectArray<CGeschoss> geschosse;
        CGesamtBerechnung::GetLaufende()->SammleGeschosse(geschosse);
        // The upper bound is inclusive and the array starts at m_nBase, not necessarily at 0. An
        // empty collection runs no round and leaves the protocol as it was.
        for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
            m_Gesammelt.push_back(geschosse.GetAt(i)->GetName().GetString());
        CBerechnungsPhasen::BerechneWaende(bStandardHoelzer, bSchichtHoelzer);
    }
    // Steps that ask for the current storey get whatever the test has put into m_pAktuell. It owns
    // nothing; the dormer tests hold their attic storey in a reference of their own.
    CGeschoss* GetAktuellesGeschoss() override { return m_pAktuell; }
    Protokoll m_Gesammelt;
    CGeschoss* m_pAktuell = nullptr;
};

// The wall subsystems as a list of what the wall phase and the member step asked.
struct FDienste : CWandBerechnungsDienste
{
    // Nothing is computed here. The address is kept next to the protocol entry so that a test can
    // tell which panels came, not only how many.
    void BerechneWandPlatten(CWandPlatten& platten) override
    {
        m_Protokoll.push_back("Platten");
        m_Platten.push_back(&platten);
    }
    void BereiteRiegelVor() override { m_Protokoll.push_back("RiegelVor"); }
    void AktualisiereBinder() override { m_Protokoll.push_back("Binder"); }
    // The storey name becomes part of the entry, so a call for OG reads "Anschluesse OG" and can
    // be told from one for another storey.
    void BerechneSchichtAnschluesse(CGeschoss& geschoss) override
    {
        m_Protokoll.push_back("Anschluesse " + std::string(geschoss.GetName().GetString()));
    }
    void Konstruktionsdurchlauf(BOOL, BOOL, BOOL) override { m_Protokoll.push_back("Konstruktion"); }
    Protokoll m_Protokoll;
    std::vector<const CWandPlatten*> m_Platten;
};

// The declaration order of the members matters: they are destroyed in reverse, so each
// CScopedInstall goes before the service object whose address it was given, and m_Berechnung goes
// before both.
struct WandPhaseTest : TraegerKoerperTest
{
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
        m_Umgebung2.m_pProjekt = m_pProjekt;
        for (const char* pszName : {"EG", "OG", "DG"})
        {
            // The height is worked out before push_back lets the list grow, so size() counts the
            // storeys already there: EG lies at 0.0, OG at 2.7 and DG at 5.4.
            m_Geschosse.push_back(m_pProjekt->NeuesGeschoss(
                pszName, 2.7 * static_cast<double>(m_Geschosse.size()), 0.2, 2.5, 2.5));
            // Four sides of 8.0 with a right angle at each close to a square. Every storey thus
            // has walls, which the test of the dirty walls depends on.
            NeuerHausGrund(*m_Geschosse.back(), std::vector<std::pair<double, double>>(4, {8.0, kPi / 2}),
                           0.3);
        }
        m_Phasen.m_pAktuell = m_Geschosse[0];
        m_Berechnung.Einschalten();
    }
    void TearDown() override
    {
        // The link made in SetUp is undone before the base class tears down, so its teardown can
        // no longer reach the project through m_Umgebung2.
        m_Umgebung2.m_pProjekt = nullptr;
        TraegerKoerperTest::TearDown();
    }
    // The marks come in the order EG, OG, DG. Comparing with FALSE turns each BOOL into a plain
    // bool, so that the list can be compared as a whole.
    std::vector<bool> Markiert() const
    {
        std::vector<bool> markiert;
        for (const CGeschoss* pGeschoss : m_Geschosse)
            markiert.push_back(pGeschoss->IsNeuBerechnen() != FALSE);
        return markiert;
    }

    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CAufzeichnendeUmgebung m_Umgebung2;
    std::vector<CGeschoss*> m_Geschosse;
    FPhasen m_Phasen;
    CScopedInstall<CBerechnungsPhasen> m_PhasenInstall{&m_Phasen};
    FDienste m_Dienste;
    CScopedInstall<CWandBerechnungsDienste> m_DiensteInstall{&m_Dienste};
    CGesamtBerechnung m_Berechnung;
};
} // namespace wand_phase_test

using namespace wand_phase_test;

TEST_F(WandPhaseTest, TheMarkedStoreysOrWithTheRoofChangedAllAreRecomputedAndNoneStaysMarked)
{
    // Marks and results run in different orders: vorher is listed from EG to DG, gesammelt in the
    // order of collection. In the third case only OG is marked, yet the changed roof brings in all
    // three storeys.
    const struct
    {
        BOOL bDachGeometrie;
        std::vector<bool> vorher;
        Protokoll gesammelt;
    } faelle[] = {
        {FALSE, {false, true, false}, {"OG"}},
        {FALSE, {false, false, false}, {}},
        // From the last storey to the first.
        {TRUE, {false, true, false}, {"DG", "OG", "EG"}},
    };
    for (const auto& fall : faelle)
    {
        // Every mark is set, the false ones too, so that no case depends on what the previous one
        // left.
        for (size_t i = 0; i < m_Geschosse.size(); ++i)
            m_Geschosse[i]->SetNeuBerechnen(fall.vorher[i]);
        m_Phasen.m_Gesammelt.clear();
        m_Berechnung.Berechnen(fall.bDachGeometrie, FALSE, FALSE);
        // Order counts in this comparison. For the case without marks an empty list is enough,
        // whether the phase ran with nothing collected or did not run at all.
        EXPECT_EQ(m_Phasen.m_Gesammelt, fall.gesammelt) << fall.bDachGeometrie;
        EXPECT_EQ(Markiert(), (std::vector<bool>{false, false, false})) << fall.bDachGeometrie;
    }
}

TEST_F(WandPhaseTest, TheCollectedStoreysHaveAllTheirWallsDirty)
{
    m_Geschosse[2]->SetNeuBerechnen(TRUE);
    CRefObjectArray<CGeschoss> geschosse;
    // No phase is run here: collecting alone has to set the walls of the marked storey dirty and
    // leave those of the other two as they are.
    m_Berechnung.SammleGeschosse(geschosse);
    for (size_t i = 0; i < m_Geschosse.size(); ++i)
    {
        CRefObjectArray<CWand> waende;
        m_Geschosse[i]->GetAlleWaende(waende, FALSE, FALSE);
        // Without this check a storey with no walls would pass, as the loop below would compare
        // nothing.
        ASSERT_GT(waende.GetSize(), 0);
        for (int w = waende.m_nBase; w <= waende.GetUpperBound(); ++w)
            EXPECT_EQ(waende.GetAt(w)->IsBerechnen() != FALSE, i == 2) << i;
    }
}

// The layer connections run for the collected storeys only in projects of kind 2; the
// construction pass only with walls in scope; the member step only with something to do.
TEST_F(WandPhaseTest, TheLayerConnectionsRunOnlyInProjectsOfKindTwo)
{
    for (const int nArt : {CBauvorhaben::kEineSchicht, CBauvorhaben::kMehrereSchichten})
    {
        m_pProjekt->m_Konstruktionsart = Int(nArt);
        // The mark is set anew in each round because the computation before has cleared it.
        m_Geschosse[1]->SetNeuBerechnen(TRUE);
        m_Dienste.m_Protokoll.clear();
        m_Berechnung.Berechnen(FALSE, FALSE, FALSE);
        const bool bAnschluesse = std::find(m_Dienste.m_Protokoll.begin(), m_Dienste.m_Protokoll.end(),
                                            "Anschluesse OG") != m_Dienste.m_Protokoll.end();
        EXPECT_EQ(bAnschluesse, nArt == CBauvorhaben::kMehrereSchichten);
        // OG is marked in both rounds, but no scope has been set, so the construction pass must
        // stay out for either kind of project.
        EXPECT_EQ(std::count(m_Dienste.m_Protokoll.begin(), m_Dienste.m_Protokoll.end(), "Konstruktion"), 0);
    }
}

TEST_F(WandPhaseTest, TheMemberStepRunsOnlyWithMarksWallsInScopeOrADirtyWall)
{
    // With nothing changed the step must not ask for anything, not even the binders.
    m_Berechnung.BerechneWandHoelzerSchritt();
    EXPECT_TRUE(m_Dienste.m_Protokoll.empty());

    CRefPointer<CDialogTarget> pObjekt(new CDialogTarget);
    m_Berechnung.SetGeaendert(pObjekt, 1);
    m_Berechnung.BerechneWandHoelzerSchritt();
    // The whole protocol is compared, so one changed object leads to the binder update and to no
    // nog preparation or construction pass.
    EXPECT_EQ(m_Dienste.m_Protokoll, (Protokoll{"Binder"}));
}

// Wall panels are computed only in projects of kind 2, and only there is the layer count cleared.
TEST_F(WandPhaseTest, WallPanelsAreComputedOnlyInProjectsOfKindTwo)
{
    CWandPlatten* pPlatten = Speichern(new CWandPlatten);
    CRefPointer<CDialogTarget> pSchicht(new CDialogTarget);
    for (const int nArt : {CBauvorhaben::kEineSchicht, CBauvorhaben::kMehrereSchichten})
    {
        m_pProjekt->m_Konstruktionsart = Int(nArt);
        pPlatten->m_nMarkiert = 1;
        // In the first round the entry raises the layer count to 1 and the step leaves it there.
        // In the second round the step for kind 2 has to bring the count down to 0.
        m_Berechnung.SetSchichtGeaendert(pSchicht);
        m_Dienste.m_Protokoll.clear();
        m_Berechnung.BerechneWandHoelzerSchritt();
        const bool bArt2 = nArt == CBauvorhaben::kMehrereSchichten;
        EXPECT_EQ(std::count(m_Dienste.m_Protokoll.begin(), m_Dienste.m_Protokoll.end(), "Platten"),
                  bArt2 ? 1 : 0);
        EXPECT_EQ(m_Berechnung.GetBuffer().GetSchichtAnzahl(), bArt2 ? 0 : 1);
    }
}

// Panels handed in are computed alone, each as its own edit; without a list the marked ones are.
TEST_F(WandPhaseTest, HandedPanelsAloneAreComputedAsTheirOwnEditWithoutAListTheMarkedOnes)
{
    m_pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten);
    CWandPlatten* pErste = Speichern(new CWandPlatten);
    CWandPlatten* pZweite = Speichern(new CWandPlatten);
    CWandPlatten* pUnmarkiert = Speichern(new CWandPlatten);
    pErste->m_nMarkiert = 1;
    pZweite->m_nMarkiert = 1;
    Feld_Ptr<CWandPlatten> liste;
    liste.Add(pZweite);
    // pErste is marked as well but not in the list, so this shows that a list takes precedence
    // over the marks.
    m_Berechnung.BerechneWandPlatten(&liste);
    EXPECT_EQ(m_Dienste.m_Platten, std::vector<const CWandPlatten*>{pZweite});
    EXPECT_EQ(pZweite->m_byModus, 1);
    EXPECT_EQ(pErste->m_byModus, 0);

    m_Dienste.m_Platten.clear();
    // pZweite is expected again, so its mark has to outlast the first call.
    m_Berechnung.BerechneWandPlatten(nullptr);
    // Both lists are sorted by address because the order in which the marked panels are found is
    // not part of the test. The exact comparison also rules out pUnmarkiert and duplicates.
    std::sort(m_Dienste.m_Platten.begin(), m_Dienste.m_Platten.end());
    std::vector<const CWandPlatten*> markiert{pErste, pZweite};
    std::sort(markiert.begin(), markiert.end());
    EXPECT_EQ(m_Dienste.m_Platten, markiert);
    // Mode 1 comes only with a list: pErste has now been computed through its mark and still has
    // mode 0. pZweite is not checked again, as it kept its 1 from the first call.
    EXPECT_EQ(pErste->m_byModus, 0);
    (void)pUnmarkiert;
}

namespace wand_phase_test
{
// An opening on its carrier plane that notes its updates.
class FWandOeffnung : public CAuswechslung
{
public:
    // The protocol is held by reference, so several openings write into one list and their order
    // of update can be seen.
    FWandOeffnung(Protokoll& protokoll, const char* pszName, CTraegerFlaeche* pFlaeche)
        : CAuswechslung(pFlaeche, FALSE), m_Protokoll(protokoll), m_strName(pszName)
    {
    }
    void AktualisiereStoerung() override { m_Protokoll.push_back(m_strName); }
    Protokoll& m_Protokoll;
    std::string m_strName;
};
} // namespace wand_phase_test

TEST_F(WandPhaseTest, AWindowMarksTheBottomPlatesAndStudsOfItsWallAndUpdatesItselfAWindowInARoofDoesNot)
{
    CTraegerFlaeche* pWandFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pDachFlaeche = Ablegen(m_pDecke, CTraegerFlaeche::kArtDach);
    auto* pSchwelle = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_SILL, pWandFlaeche));
    // Same kind as pSchwelle but on the roof plane, so only the plane can account for the
    // different modes below.
    auto* pAndere = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_SILL, pDachFlaeche));
    auto* pTeilung = Speichern(new CPfostenTeilung(new CHolzMuster, pWandFlaeche, 0.0, 0));
    Protokoll aktualisiert;
    Feld_Ptr<CAuswechslung> fenster;
    fenster.Add(Speichern(new FWandOeffnung(aktualisiert, "Wand", pWandFlaeche)));
    fenster.Add(Speichern(new FWandOeffnung(aktualisiert, "Dach", pDachFlaeche)));
    m_Berechnung.BerechneWandFenster(fenster);
    // The call empties the list it is given, including the roof window it did not update.
    EXPECT_EQ(fenster.GetSize(), 0);
    EXPECT_EQ(aktualisiert, Protokoll{"Wand"});
    EXPECT_EQ(pSchwelle->m_byModus, 1);
    EXPECT_EQ(pAndere->m_byModus, 0);
    EXPECT_EQ(pTeilung->m_byModus, 1);

    // A door in a roof plane is a door all the same.
    Feld_Ptr<CAuswechslung> tueren;
    tueren.Add(Speichern(new FWandOeffnung(aktualisiert, "Tuer", pDachFlaeche)));
    m_Berechnung.BerechneTueren(tueren);
    // The protocol was not cleared after the windows, so "Wand" is still in front of the new
    // entry.
    EXPECT_EQ(aktualisiert, (Protokoll{"Wand", "Tuer"}));
}

TEST_F(WandPhaseTest, AMarkedDormersStudDivisionsFollowItsTimberFrameChoice)
{
    CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 5.4, 0.2, 2.5, 2.4));
    CRefPointer<CGaupe> pGaupe(new CGaupe);
    Quadrat gaupe(pGaupe);
    DachRechteck(*pDachgrund)->GetDachflaechenTyp(1)->AddGaupe(pGaupe);
    // Each side starts with a plain division, so hrbSeiten yields four times false until a step
    // exchanges them. The sides count from 1 to 4.
    for (int nSeite = 1; nSeite <= 4; ++nSeite)
        gaupe[nSeite].SetPfostenTeilung(
            CRefPointer<CPfostenTeilung>(new CPfostenTeilung(&gaupe[nSeite], TRUE)));
    m_Phasen.m_pAktuell = pDachgrund;
    ASSERT_TRUE(m_Berechnung.GetTraegerMultiPlane());
    const auto hrbSeiten = [&]
    {
        std::vector<bool> hrb;
        for (int nSeite = 1; nSeite <= 4; ++nSeite)
            hrb.push_back(dynamic_cast<CHRBTeilung*>(gaupe[nSeite].GetPfostenTeilung()) != nullptr);
        return hrb;
    };
    pGaupe->m_Holzrahmen = Int(1);
    m_Berechnung.BerechneGaupenWaende();
    EXPECT_EQ(hrbSeiten(), std::vector<bool>(4, false)) << "an unmarked dormer is left alone";

    pGaupe->m_nMarkiert = 1;
    m_Berechnung.BerechneGaupenWaende();
    EXPECT_EQ(hrbSeiten(), std::vector<bool>(4, true));
    EXPECT_TRUE(pDachgrund->IsNeuBerechnen());

    // The dormer is not marked again. An unmarked one would be left alone, so the change back to
    // plain divisions also shows that the mark outlasts the step.
    pGaupe->m_Holzrahmen = Int(0);
    m_Berechnung.BerechneGaupenWaende();
    EXPECT_EQ(hrbSeiten(), std::vector<bool>(4, false));
    for (int nSeite = 1; nSeite <= 4; ++nSeite)
        gaupe[nSeite].SetPfostenTeilung(nullptr);
    pDachgrund->SetNeuBerechnen(FALSE);
    gaupe.Leeren();
}

// A computation of the walls rebuilds the walls of the storey's timber-frame dormers: each is
// entered as a changed ground plan with its sides to recompute; other dormers are left alone.
TEST_F(WandPhaseTest, AComputationOfTheWallsMarksTheStoreysTimberFrameDormersWithTheirSides)
{
    CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 5.4, 0.2, 2.5, 2.4));
    CRefPointer<CGaupe> pRahmen(new CGaupe);
    CRefPointer<CGaupe> pOhne(new CGaupe);
    Quadrat rahmen(pRahmen);
    Quadrat ohne(pOhne);
    CKonstruktionsDachflaechenDialogTyp* pEbene = DachRechteck(*pDachgrund)->GetDachflaechenTyp(1);
    pEbene->AddGaupe(pRahmen);
    pEbene->AddGaupe(pOhne);
    pRahmen->m_Holzrahmen = Int(1);
    pOhne->m_Holzrahmen = Int(0);
    m_Phasen.m_pAktuell = pDachgrund;
    const auto seitenNeu = [](Quadrat& gaupe)
    {
        std::vector<bool> neu;
        for (int nSeite = 1; nSeite <= 4; ++nSeite)
            neu.push_back(gaupe[nSeite].IsBerechnen() != FALSE);
        return neu;
    };
    // The sides of both dormers start clean, so a dirty side further down can only come from
    // SetBereich.
    for (int nSeite = 1; nSeite <= 4; ++nSeite)
    {
        rahmen[nSeite].SetBerechnen(FALSE);
        ohne[nSeite].SetBerechnen(FALSE);
    }

    // The roof scope has to come first: after the wall scope the mark would already be set and
    // this check could not hold.
    m_Berechnung.SetBereich(CGesamtBerechnung::kBereichDaecher, FALSE, nullptr);
    EXPECT_EQ(pRahmen->m_nMarkiert, 0) << "the roofs alone leave the dormers alone";

    m_Berechnung.SetBereich(CGesamtBerechnung::kBereichWaende, FALSE, nullptr);
    EXPECT_EQ(pRahmen->m_nMarkiert, 1);
    EXPECT_EQ(pRahmen->m_byModus, 1);
    EXPECT_EQ(seitenNeu(rahmen), std::vector<bool>(4, true));
    EXPECT_EQ(pOhne->m_nMarkiert, 0);
    EXPECT_EQ(seitenNeu(ohne), std::vector<bool>(4, false));
    rahmen.Leeren();
    ohne.Leeren();
}

// A computation of the walls lays the studs of the dormers' walls out afresh (mode 0): those on a
// plane of a dormer's roof-plane definition or of its front or cheek wall; a house wall's studs and
// a dormer's division without a plane keep their mode.
TEST_F(WandPhaseTest, AComputationOfTheWallsLaysTheStudsOfTheDormersWallsOutAfresh)
{
    CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 5.4, 0.2, 2.5, 2.4));
    CRefPointer<CGaupe> pGaupe(new CGaupe);
    Quadrat gaupe(pGaupe);
    DachRechteck(*pDachgrund)->GetDachflaechenTyp(1)->AddGaupe(pGaupe);
    m_Phasen.m_pAktuell = pDachgrund;
    const CRefPointer<CFachwerkKennung> pBacke(new CFachwerkKennung(&gaupe[4]));
    CWand& hauswand = *m_Geschosse[0]->GetHausGrund(1)->GetHausseite(1);
    // A case names the wall a division belongs to, the object its plane is filed under (null for
    // no plane) and the mode expected after the wall scope.
    struct SFall
    {
        const char* pszWas;
        CWand* pWand;
        CKennungsObject* pFlaeche;
        int nModus;
    };
    const SFall faelle[] = {{"on the dormer's roof-plane definition", &gaupe[1], &gaupe[1], 0},
                            {"on the dormer's cheek wall", &gaupe[4], pBacke, 0},
                            {"a dormer's without a plane", &gaupe[2], nullptr, 1},
                            {"on a house wall", &hauswand, &hauswand, 1}};
    std::vector<CRefPointer<CPfostenTeilung>> teilungen;
    for (const SFall& fall : faelle)
    {
        const CRefPointer<CPfostenTeilung> pTeilung(new CPfostenTeilung(fall.pWand, TRUE));
        if (fall.pFlaeche)
            pTeilung->SetTraegerFlaeche(Ablegen(fall.pFlaeche, CTraegerFlaeche::kArtWand));
        // Mode 1 is set beforehand so that the change to 0 shows. The cheek division ends at 0,
        // while the one without a plane keeps its 1.
        pTeilung->SetModus(1);
        teilungen.push_back(pTeilung);
    }

    m_Berechnung.SetBereich(CGesamtBerechnung::kBereichDaecher, FALSE, nullptr);
    for (const CRefPointer<CPfostenTeilung>& pTeilung : teilungen)
        EXPECT_EQ(pTeilung->GetModus(), 1) << "the roofs alone leave every division alone";

    m_Berechnung.SetBereich(CGesamtBerechnung::kBereichWaende, FALSE, nullptr);
    // Relies on teilungen being filled in the order of faelle, so that an index means the same
    // case in both.
    for (std::size_t i = 0; i < teilungen.size(); ++i)
        EXPECT_EQ(teilungen[i]->GetModus(), faelle[i].nModus) << faelle[i].pszWas;
    gaupe.Leeren();
}

namespace wand_phase_test
{
// A timber-frame layer of the kind on its plane with one infill position.
class FLage : public CFachwerkLage
{
public:
    FLage(UINT nNameID, CTraegerFlaeche* pFlaeche, CBasePosition* pPosition)
        : m_nNameID(nNameID), m_pFlaeche(pFlaeche), m_pPosition(pPosition)
    {
    }
    UINT GetNameID() const override { return m_nNameID; }
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pFlaeche; }
    // Adds to the list handed in without clearing it, so several layers can gather their positions
    // in one list.
    void SammleGefachPositionen(Feld_Ptr<CBasePosition>& positionen) const override
    {
        positionen.Add(m_pPosition);
    }
    UINT m_nNameID;
    CPtr<CTraegerFlaeche> m_pFlaeche;
    CPtr<CBasePosition> m_pPosition;
};

// An infill position that notes the sets it computes its members on.
class FGefach : public FPosition<CGefachPosition>
{
public:
    FGefach(Protokoll& protokoll, CTraegerFlaeche* pFlaeche)
        : FPosition<CGefachPosition>(1170, pFlaeche), m_Protokoll(protokoll)
    {
    }
    // Computes no members, but notes whether the set's reference plane is the position's own
    // m_pErste, that is, whether it was handed the set of its own plane.
    void BerechneHoelzer(CGesbeFla& set) override
    {
        m_Protokoll.push_back(set.GetBezugsFlaeche() == m_pErste ? "eigenes Set" : "fremdes Set");
    }
    Protokoll& m_Protokoll;
};
} // namespace wand_phase_test

TEST_F(WandPhaseTest, TheNogLayersComputeTheirInfillPositionsAndOnlyLayersOfTheirKind)
{
    CTraegerFlaeche* pFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    Protokoll berechnet;
    auto* pGefach = Speichern(new FGefach(berechnet, pFlaeche));
    Feld_Ptr<CFachwerkLage> lagen;
    lagen.Add(Speichern(new FLage(1718, pFlaeche, pGefach)));
    m_Berechnung.BerechneRiegelLagen(lagen);
    EXPECT_TRUE(berechnet.empty()) << "a brace layer is no nog layer";
    // The same list is handed on, so the call for the nogs must not have emptied it. A single
    // entry also shows that the position is computed just once.
    m_Berechnung.BerechneStrebenLagen(lagen);
    EXPECT_EQ(berechnet, Protokoll{"eigenes Set"});
}
