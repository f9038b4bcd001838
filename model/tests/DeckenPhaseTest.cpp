/*
 * Runs the computation's ceiling steps on a small project and checks when planes are recomputed,
 * when joist divisions arise and which positions and members are updated. The test floors stand in
 * for real ones: they file a joist-layer plane in the carrier body when BerechneDecken asks them,
 * and the division is then looked up in the store. The other doubles only write down that they
 * were called, into counters or lists the test owns. A test that needs a plane or a division has
 * to run BerechneDecken first, because the fixture sets up just the project, a storey and the
 * floor.
 */
#include "model/tests/DachHoelzerTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ModellAttrappen.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/BalkenTeilung.h"
#include "model/floors/BodenPlatten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/positions/Balken.h"
#include "model/positions/UnterzugGeschossPosition.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace decken_phase_test
{
// A floor whose carrier computation files its joist layer over [0, 4] × [0, 1] once, leaving it in
// the given change state.
class FBoden : public CBoden
{
public:
    // Counts each call but files the plane only while none is held, so repeated runs meet the same
    // plane object and whatever is attached to it.
    void TraegerBerechnen(CTraegerMultiPlane& koerper) override
    {
        ++m_nBerechnet;
        if (!m_pFlaeche)
        {
            koerper.ZuordnenFlaeche(this, *TraegerRechteck(0, 4), FALSE);
            // The floor's own list ends with the plane just filed, so the upper bound picks it.
            const CTraegerPtrArray* pListe = koerper.FindKennungsListe(this);
            m_pFlaeche = pListe->GetAt(pListe->GetUpperBound());
            m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtBalkenlage);
        }
        // Stands outside the condition so that a later run states the change state again on a
        // plane that is already filed.
        m_pFlaeche->SetZustand(m_nZustand);
    }
    int m_nBerechnet = 0;
    int m_nZustand = CTraegerFlaeche::Unveraendert;
    // Does not keep the plane alive: once the plane is deleted this becomes null, and the next run
    // files a new one.
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

// A floor whose only joist-layer plane is a layer carrier plane.
class FSchichtBoden : public CBoden
{
public:
    void TraegerBerechnen(CTraegerMultiPlane& koerper) override
    {
        if (m_pFlaeche)
            return;
        // The plane's type is what this floor is about: its kind is the same joist layer as
        // FBoden's, and only the class differs.
        CRefPointer<CSchichtTraegerFlaeche> pFlaeche(new CSchichtTraegerFlaeche(nullptr));
        // Spans y from 2 to 3, clear of the other floor's strip from 0 to 1, so the two planes
        // cannot touch or overlap.
        auto punkte = PunkteAus({{0, 2, 0}, {4, 2, 0}, {4, 3, 0}, {0, 3, 0}});
        pFlaeche->SetPunkteBereinigt(punkte, TRUE);
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtBalkenlage);
        // The plane is put into the carrier body first and then assigned to this floor, which
        // makes it findable through the floor's list.
        koerper.AddObjFlaeche(*pFlaeche);
        CRefObjectArray<CTraegerFlaeche> flaechen;
        flaechen.Add(pFlaeche);
        koerper.ZuordnenFlaechen(this, flaechen, FALSE);
        m_pFlaeche = pFlaeche;
    }
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

// A position on its plane that notes when it is re-bound.
class FBindePosition : public CFlaechenPosition
{
public:
    // The counter is held by reference, so it has to outlive the position. A null plane is allowed
    // and gives a position bound to nothing.
    FBindePosition(int& nGebunden, CTraegerFlaeche* pFlaeche) : m_nGebunden(nGebunden)
    {
        SetTraegerFlaeche(pFlaeche);
    }
    void Aktualisieren(DWORD) override { ++m_nGebunden; }
    int& m_nGebunden;
};

// A bearer that records the reason of each computation instead of computing, so a test sees both
// how often and why it was asked.
class FUnterzug : public CUnterzug_Geschoss_Position
{
public:
    void Berechnen(int nGrund) override { m_Gruende.push_back(nGrund); }
    std::vector<int> m_Gruende;
};

// Floor plates that enter themselves in a list shared by several of them. A plate computed twice
// would appear twice.
class FPlattenLauf : public CBodenPlatten
{
public:
    explicit FPlattenLauf(std::vector<CBodenPlatten*>& reihenfolge) : m_Reihenfolge(reihenfolge) {}
    void Berechnen() override { m_Reihenfolge.push_back(this); }
    std::vector<CBodenPlatten*>& m_Reihenfolge;
};

// Fixture with one storey and one FBoden, both in the project that the environment names as
// current. The floor is in the storey and in the store, and it is shared by all cases of a test,
// so its counters and flags must be reset per case.
struct DeckenPhaseTest : DachFlaechenTest
{
    void SetUp() override
    {
        DachFlaechenTest::SetUp();
        m_Umgebung.m_pProjekt = m_pProjekt;
        m_pGeschoss = m_pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5);
        m_pGeschoss->AddBoden(m_pBoden);
        m_pBoden->AddToDataBase(FALSE);
    }
    // A new joist division asks the program's computation, which it makes on first use.
    void TearDown() override
    {
        // Has to go before the floor and the base fixture, while the objects it may still refer to
        // exist.
        LoescheGesamtBerechnung();
        m_pBoden->RemoveFromDataBase();
        DachFlaechenTest::TearDown();
    }
    // Collects the joist divisions the type iterator finds, up to its closing null. The pointers
    // do not own anything, so a test that compares them across a second run must hold a reference
    // itself.
    static std::vector<CBalkenTeilung*> BalkenTeilungen()
    {
        std::vector<CBalkenTeilung*> teilungen;
        CTypIter<CBalkenTeilung> iter(TRUE);
        for (CBalkenTeilung* p = iter.GetNext(); p; p = iter.GetNext())
            teilungen.push_back(p);
        return teilungen;
    }

    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CGeschoss* m_pGeschoss = nullptr;
    CRefPointer<FBoden> m_pBoden{new FBoden};
};
} // namespace decken_phase_test

using namespace decken_phase_test;

// The floor counts its computations, and each case expects exactly none or one. A changed floor is
// enough only if the carrier body is already known, while the scope and the force also work
// without one.
TEST_F(DeckenPhaseTest, TheCeilingPlanesAreRecomputedWhenAFloorTheScopeOrTheForceAsks)
{
    const struct
    {
        const char* pszFall;
        BOOL bKoerperBekannt;
        BOOL bBodenGeaendert;
        BOOL bDecken;
        BOOL bErzwingen;
        BOOL bBerechnet;
    } faelle[] = {
        {"nothing asks", TRUE, FALSE, FALSE, FALSE, FALSE},
        {"a changed floor alone", TRUE, TRUE, FALSE, FALSE, TRUE},
        {"a changed floor, no carrier body known", FALSE, TRUE, FALSE, FALSE, FALSE},
        {"the ceilings in scope", FALSE, FALSE, TRUE, FALSE, TRUE},
        {"forced", FALSE, FALSE, FALSE, TRUE, TRUE},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // A new computation per case, so that neither a carrier body nor a scope from the case
        // before can decide the result.
        CGesamtBerechnung berechnung;
        berechnung.Einschalten();
        // The call is made for its effect alone: afterwards the computation knows a carrier body.
        if (fall.bKoerperBekannt)
            berechnung.GetTraegerMultiPlane();
        if (fall.bDecken)
            berechnung.SetBereich(CGesamtBerechnung::kBereichDecken, FALSE, nullptr);
        m_pBoden->m_bNeuBerechnen = fall.bBodenGeaendert;
        m_pBoden->m_nBerechnet = 0;
        berechnung.BerechneDecken(FALSE, FALSE, fall.bErzwingen);
        EXPECT_EQ(m_pBoden->m_nBerechnet, fall.bBerechnet ? 1 : 0);
    }
}

// The first forced run has to create the division together with its joist pattern, and the second
// has to find it and leave it alone.
TEST_F(DeckenPhaseTest, AJoistLayerWithoutJoistDivisionGetsOneWithANewJoistPatternInTheStore)
{
    m_Berechnung.BerechneDecken(FALSE, FALSE, TRUE);
    const std::vector<CBalkenTeilung*> teilungen = BalkenTeilungen();
    ASSERT_EQ(teilungen.size(), 1u);
    EXPECT_EQ(teilungen[0]->GetTraegerFlaeche(), m_pBoden->m_pFlaeche);
    ASSERT_TRUE(dynamic_cast<CBalken*>(teilungen[0]->GetMuster()));
    EXPECT_TRUE(teilungen[0]->GetMuster()->IsInDataBase());
    // Holding the first division keeps its address taken. Otherwise a replacement could be created
    // at the same address and pass for the old one.
    const CRefPointer<CBalkenTeilung> pErste(teilungen[0]);

    m_Berechnung.BerechneDecken(FALSE, FALSE, TRUE);
    EXPECT_EQ(BalkenTeilungen(), std::vector<CBalkenTeilung*>{pErste}) << "the division is kept";
}

// Two joist-layer planes are filed, but only the fixture floor's may receive a division.
TEST_F(DeckenPhaseTest, ALayerCarrierPlaneOfAJoistLayerGetsNoJoistDivision)
{
    CRefPointer<FSchichtBoden> pSchichtBoden(new FSchichtBoden);
    m_pGeschoss->AddBoden(pSchichtBoden);
    pSchichtBoden->AddToDataBase(FALSE);
    m_Berechnung.BerechneDecken(FALSE, FALSE, TRUE);
    ASSERT_TRUE(pSchichtBoden->m_pFlaeche);
    // Shows that the layer plane really was filed; without this the missing division would prove
    // nothing.
    ASSERT_EQ(m_pKoerper->FindKennungsListe(pSchichtBoden)->GetSize(), 1);
    const std::vector<CBalkenTeilung*> teilungen = BalkenTeilungen();
    ASSERT_EQ(teilungen.size(), 1u);
    EXPECT_EQ(teilungen[0]->GetTraegerFlaeche(), m_pBoden->m_pFlaeche);
    // This floor belongs to the test alone, so it leaves the storey and the store here, before the
    // fixture is taken down.
    m_pGeschoss->RemoveBoden(pSchichtBoden);
    pSchichtBoden->RemoveFromDataBase();
}

// Three positions are watched: one on the ceiling plane, one without a plane and one on a roof
// plane. The first two are re-bound together, and the roof's is left alone in each case.
TEST_F(DeckenPhaseTest, TheJoistLayersObjectsAreReboundWhenAJoistLayerChangedOrTheScopeOrForceAsks)
{
    CTraegerFlaeche* pDach = Dachflaeche(m_pDach, 5, 6, 0, kPi / 6);
    m_Berechnung.GetTraegerMultiPlane();
    m_pBoden->m_bNeuBerechnen = TRUE;
    // Creates the ceiling plane and its division, which the positions and the angle check below
    // depend on.
    m_Berechnung.BerechneDecken(FALSE, FALSE, TRUE);
    int nAufDecke = 0, nOhneFlaeche = 0, nAufDach = 0;
    Speichern(new FBindePosition(nAufDecke, m_pBoden->m_pFlaeche));
    Speichern(new FBindePosition(nOhneFlaeche, nullptr));
    Speichern(new FBindePosition(nAufDach, pDach));
    // The order of the cases matters. The second turns the joists from 0.0 to 0.3, and the third
    // keeps 0.3, so there only the force can explain the re-binding.
    const struct
    {
        const char* pszFall;
        double dBodenWinkel;
        BOOL bErzwingen;
        BOOL bGebunden;
    } faelle[] = {
        {"the floor's joist direction unchanged", 0.0, FALSE, FALSE},
        {"the floor's joist direction turned", 0.3, FALSE, TRUE},
        {"forced", 0.3, TRUE, TRUE},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // Reset per case, which also discards anything counted while the positions were being
        // created and stored.
        nAufDecke = nOhneFlaeche = nAufDach = 0;
        m_pBoden->SetBalkenRichtung(fall.dBodenWinkel);
        m_Berechnung.BerechneDecken(FALSE, FALSE, fall.bErzwingen);
        EXPECT_DOUBLE_EQ(BalkenTeilungen().at(0)->GetBalkenWinkel(), fall.dBodenWinkel);
        EXPECT_EQ(nAufDecke, fall.bGebunden ? 1 : 0);
        EXPECT_EQ(nOhneFlaeche, fall.bGebunden ? 1 : 0);
        EXPECT_EQ(nAufDach, 0);
    }
}

// The marked bearer is computed in both kinds of project, the marked plates only in the second.
TEST_F(DeckenPhaseTest, TheMemberStepComputesMarkedBearersAndFloorPlatesOnlyInTimberFrameProjects)
{
    m_Berechnung.GetTraegerMultiPlane();
    auto* pMarkiert = Speichern(new FUnterzug);
    auto* pUnmarkiert = Speichern(new FUnterzug);
    // An unmarked bearer's member is updated all the same: the update marks it changed.
    pUnmarkiert->SetMuster(new FMuster(1188));
    const CRefPointer<FHolz> pHolz(new FHolz(pUnmarkiert));
    pHolz->AddToDataBase(FALSE);
    pUnmarkiert->AddHolz(pHolz);
    GetGesamtBerechnung()->Einschalten();
    std::vector<CBodenPlatten*> reihenfolge;
    auto* pErste = Speichern(new FPlattenLauf(reihenfolge));
    auto* pZweite = Speichern(new FPlattenLauf(reihenfolge));
    for (const int nArt : {0, static_cast<int>(CBauvorhaben::kMehrereSchichten)})
    {
        SCOPED_TRACE(nArt);
        m_pProjekt->m_Konstruktionsart = Int(nArt);
        pMarkiert->m_Gruende.clear();
        reihenfolge.clear();
        // The marks are set anew in each round, so the second does not depend on what the first
        // left behind.
        for (CDialogTarget* pObjekt : std::initializer_list<CDialogTarget*>{pMarkiert, pErste, pZweite})
            m_Berechnung.SetGeaendert(pObjekt, 1);
        // Cleared so that the flag found afterwards must come from this round's step.
        pHolz->SetModified(FALSE);
        m_Berechnung.BerechneDeckenHoelzer();
        EXPECT_EQ(pMarkiert->m_Gruende, std::vector<int>{2});
        EXPECT_TRUE(pUnmarkiert->m_Gruende.empty());
        EXPECT_TRUE(pHolz->IsModified()) << "the unmarked bearer's member was updated";
        // The plates may be computed in either order, so both lists are sorted by address before
        // they are compared.
        std::sort(reihenfolge.begin(), reihenfolge.end());
        std::vector<CBodenPlatten*> erwartet;
        if (nArt)
            erwartet = {pErste, pZweite};
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(reihenfolge, erwartet);
    }
    pHolz->RemoveFromDataBase();
}

// The same division passes through both entry points: the ordinary one leaves mode 1 and no mark,
// the one for single joists mode 2 and one mark.
TEST_F(DeckenPhaseTest, TheJoistEntryPointsGiveThePositionsDivisionsTheirModeAndSingleJoistsMarkThem)
{
    m_Berechnung.BerechneDecken(FALSE, FALSE, TRUE);
    CBalkenTeilung* pTeilung = BalkenTeilungen().at(0);
    pTeilung->GetMuster()->SetBreite(0.1);
    pTeilung->GetMuster()->SetStaerke(0.2);
    for (const BOOL bEinzeln : {FALSE, TRUE})
    {
        SCOPED_TRACE(bEinzeln);
        // Mode 0 is neither of the expected values, so a 1 or 2 found later was set in this round.
        pTeilung->SetModus(0);
        pTeilung->m_nMarkiert = 0;
        CRefPointer<FTeilungsPosition> pPosition(Speichern(new FTeilungsPosition(pTeilung, 1.0)));
        pPosition->SetMuster(pTeilung->GetMuster());
        // A position without a division travels in the same list, so both entry points have to
        // cope with one.
        CRefPointer<FPosition<CFlaechenPosition>> pOhneTeilung(
            Speichern(new FPosition<CFlaechenPosition>(1172)));
        Feld_Ptr<CBasePosition> positionen;
        positionen.Add(pPosition);
        positionen.Add(pOhneTeilung);
        if (bEinzeln)
            m_Berechnung.BerechneEinzelbalken(positionen);
        else
            m_Berechnung.BerechneBalkenPositionen(positionen);
        EXPECT_EQ(pTeilung->GetModus(), bEinzeln ? 2 : 1);
        EXPECT_EQ(pTeilung->m_nMarkiert, bEinzeln ? 1 : 0);
        EXPECT_EQ(m_Berechnung.GetBuffer().GetPositionen().GetSize(), 0) << "the selections are emptied";
    }
}
