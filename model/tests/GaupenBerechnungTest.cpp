// A dormer computed again by the building computation: which dormers are taken, what of them is
// updated and which of the objects around them are marked.
#include "model/tests/TraegerKoerperTest.h"

#include "model/carriers/TraegerKante.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gaupen_berechnung_test
{
using Protokoll = std::vector<std::string>;

// Answers the query for the current storey from a pointer the fixture sets, and returns null until
// SetUp has assigned it. Everything else keeps the behaviour of the base phases.
struct FPhasen : CBerechnungsPhasen
{
    CGeschoss* GetAktuellesGeschoss() override { return m_pAktuell; }
    CGeschoss* m_pAktuell = nullptr;
};

// A dormer that notes its updates, named by its kind.
struct FGaupe : CGaupe
{
    // The kind is set here because each note carries it, so two dormers sharing one log can be
    // told apart. The log is held by reference and must outlive the dormer.
    FGaupe(Protokoll& protokoll, int nArt) : m_Protokoll(protokoll) { m_Art = Int(nArt); }
    // The three overrides replace the real updates instead of extending them: a computation leaves
    // a note here but changes no purlins, valley boards or walls of the dormer.
    void AktualisierePfetten() override { Notiere("Pfetten"); }
    void AktualisiereKehlbohlen() override { Notiere("Kehlbohlen"); }
    void AktualisiereWaende() override { Notiere("Waende"); }
    // Empty until a test assigns m_pPosition, so by default the computation meets a dormer without
    // a position of its own.
    CBasePosition* GetPosition() const override { return m_pPosition; }
    void Notiere(const char* pszWas)
    {
        // The kind is read at the time of the note: a purlin update of the round dormer gives
        // "Pfetten 6", one of the shed dormer "Pfetten 0".
        m_Protokoll.push_back(std::string(pszWas) + " " + std::to_string(m_Art.m_Value));
    }
    Protokoll& m_Protokoll;
    CPtr<CBasePosition> m_pPosition;
};

// A shed dormer (kind 0) and a round one (kind 6) on the first roof plane of the roof-ground
// storey, which is the current storey.
struct GaupenBerechnung : TraegerKoerperTest
{
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
        CKonstruktionsDachflaechenDialogTyp* pUnter = DachRechteck(*m_pDachgrund)->GetDachflaechenTyp(1);
        for (CGaupe* pGaupe : {static_cast<CGaupe*>(m_pSchlepp), static_cast<CGaupe*>(m_pRund)})
        {
            // The link is made in both directions: the roof plane lists the dormer, and the dormer
            // points back to the plane it stands on, which is how a test below reaches the roof
            // under it.
            pUnter->AddGaupe(pGaupe);
            pGaupe->SetDachflaechenPtr(pUnter);
        }
        // The storey becomes the current one before the computation is switched on; the assertion
        // then confirms that the computation has taken up this fixture's carrier body, without
        // which it would update nothing.
        m_Phasen.m_pAktuell = m_pDachgrund;
        m_Berechnung.Einschalten();
        ASSERT_EQ(m_Berechnung.GetTraegerMultiPlane(), m_pKoerper);
    }
    void TearDown() override
    {
        // The squares let go of their sides first, then the dormers and the storey are released,
        // all before the base fixture takes down what it set up.
        m_Schlepp.Leeren();
        m_Rund.Leeren();
        m_pSchlepp = m_pRund = nullptr;
        m_pDachgrund = nullptr;
        TraegerKoerperTest::TearDown();
    }

    // Declared before the dormers, which refer to it, so it is constructed before them and
    // destroyed after them.
    Protokoll m_Protokoll;
    CRefPointer<CGeschoss> m_pDachgrund{new CGeschoss(DachgrundName(), 5.4, 0.2, 2.5, 2.4)};
    CRefPointer<CGaupe> m_pSchlepp{new FGaupe(m_Protokoll, CGaupe::kSchlepp)};
    CRefPointer<CGaupe> m_pRund{new FGaupe(m_Protokoll, CGaupe::kRund)};
    Quadrat m_Schlepp{m_pSchlepp};
    Quadrat m_Rund{m_pRund};
    FPhasen m_Phasen;
    // Stands between m_Phasen and m_Berechnung on purpose: members are destroyed in reverse order,
    // so the computation goes first, then the installation ends, and only then does the phases
    // object it points to disappear.
    CScopedInstall<CBerechnungsPhasen> m_PhasenInstall{&m_Phasen};
    CGesamtBerechnung m_Berechnung;
};

TEST_F(GaupenBerechnung, AListIsWorkedThroughWithoutListOnlyTheMarkedDormers)
{
    // The shed dormer stays unmarked on the same roof plane, so a note ending in 0 would show that
    // the mark was ignored. Comparing whole logs also fixes the order and number of the updates.
    m_pRund->m_nMarkiert = 1;
    m_Berechnung.BerechneGaupen(nullptr);
    EXPECT_EQ(m_Protokoll, (Protokoll{"Pfetten 6", "Kehlbohlen 6"}))
        << "only the marked dormer; a curved one updates its valley boards too";

    m_Protokoll.clear();
    Feld_Ptr<CGaupe> liste(0);
    liste.Add(m_pSchlepp);
    m_Berechnung.BerechneGaupen(&liste);
    EXPECT_EQ(m_Protokoll, (Protokoll{"Pfetten 0"})) << "a listed dormer, marked or not";

    // Without carrier body nothing is computed.
    m_Protokoll.clear();
    // This computation is never switched on and so has no carrier body; the list is the one that
    // produced a note just before.
    CGesamtBerechnung ohneKoerper;
    ohneKoerper.BerechneGaupen(&liste);
    EXPECT_TRUE(m_Protokoll.empty());
}

TEST_F(GaupenBerechnung, AComputedDormerMarksTheEdgesOfItsRoofPlanesThePurlinsOnItsSidesAndItsPosition)
{
    // The dormer's roof plane on its front side, an edge of it between roof planes and one of
    // another kind, each with an edge position; a purlin on the plane, one on a plane elsewhere.
    CTraegerFlaeche* pDach = Ablegen(&m_Schlepp[1], CTraegerFlaeche::kArtDach);
    CTraegerFlaeche* pAnderes = Ablegen(m_pWand, CTraegerFlaeche::kArtDach, 5.0, 6.0);
    const std::vector<CTraegerKante*> kanten = pDach->GetTraegerKanten();
    ASSERT_GE(kanten.size(), 2u);
    // Both edges belong to the same plane and both carry a position, so only the kind of edge, 2
    // against 1, can decide which position is marked.
    kanten[0]->SetArt(2);
    kanten[1]->SetArt(1);
    auto* pZwischen = Speichern(new CKantenPosition(nullptr, kanten[0], FALSE, pDach));
    auto* pAndereKante = Speichern(new CKantenPosition(nullptr, kanten[1], FALSE, pDach));
    auto* pPfette = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN, pDach));
    auto* pFremdePfette = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN, pAnderes));
    auto* pEigene = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_PURLIN));
    // The cast is valid because the fixture creates its dormers as FGaupe. This position is
    // created without a plane, unlike the other two purlins, so the computation finds it through
    // GetPosition.
    static_cast<FGaupe&>(*m_pSchlepp).m_pPosition = pEigene;

    CTraegerPtrArray dachflaechen;
    // Of the two roof planes stored, only the one defined by a side of the dormer is collected;
    // the other has m_pWand as its definition.
    EXPECT_EQ(m_Berechnung.SammleGaupenDachflaechen(dachflaechen, *m_pSchlepp), 1);
    EXPECT_EQ(dachflaechen.GetAt(dachflaechen.m_nBase), pDach);

    m_Berechnung.BerechneGaupe(*m_pSchlepp);
    EXPECT_NE(pZwischen->m_nMarkiert, 0) << "the edge between roof planes";
    EXPECT_EQ(pAndereKante->m_nMarkiert, 0) << "an edge of another kind";
    EXPECT_NE(pPfette->m_nMarkiert, 0) << "the purlin on the dormer's side";
    EXPECT_EQ(pFremdePfette->m_nMarkiert, 0) << "a purlin elsewhere";
    EXPECT_NE(pEigene->m_nMarkiert, 0) << "the dormer's own position";
}

TEST_F(GaupenBerechnung, TheDivisionsOfTheDormersRoofPlanesAndOfTheRoofUnderItAreMarked)
{
    CTraegerFlaeche* pDach = Ablegen(&m_Schlepp[1], CTraegerFlaeche::kArtDach);
    CTraegerFlaeche* pUnter = Ablegen(m_pSchlepp->GetDachflaechenPtr(), CTraegerFlaeche::kArtDach, 5.0, 6.0);
    CTraegerFlaeche* pAnderes = Ablegen(m_pWand, CTraegerFlaeche::kArtDach, 7.0, 8.0);
    // The three divisions differ only in their plane, so a difference in their marks can come only
    // from where they lie.
    const auto teilung = [](CTraegerFlaeche* pFlaeche)
    { return new CTeilung(new CSparren, pFlaeche, 0.8, 0, TRUE); };
    const CTeilung* pAufGaupe = teilung(pDach);
    const CTeilung* pUnterGaupe = teilung(pUnter);
    const CTeilung* pFremde = teilung(pAnderes);
    m_Berechnung.BerechneGaupe(*m_pSchlepp);
    EXPECT_NE(pAufGaupe->m_nMarkiert, 0) << "on the dormer's roof plane";
    EXPECT_NE(pUnterGaupe->m_nMarkiert, 0) << "on the roof plane under the dormer";
    EXPECT_EQ(pFremde->m_nMarkiert, 0) << "elsewhere";
}

TEST_F(GaupenBerechnung, TheSideDefinitionsPurlinAndRaftersMoveOntoTheirCarrierPlane)
{
    // The front definition's purlin and rafters on a plane of an earlier computation; the cheek's
    // definition has none, and the other cheek's no plane.
    CRefPointer<CTraegerFlaeche> pAlt(TraegerRechteck(0, 1));
    // Gives the front definition a purlin and rafters on the old plane, which pAlt keeps alive for
    // the whole test. The new front plane is stored only afterwards, so the checks below pass only
    // if the computation moves both.
    m_Schlepp[1].BindeAnTraegerFlaeche(*pAlt);
    CTraegerFlaeche* pFront = Ablegen(&m_Schlepp[1], CTraegerFlaeche::kArtDach);
    CTraegerFlaeche* pWange = Ablegen(&m_Schlepp[4], CTraegerFlaeche::kArtDach, 5.0, 6.0);
    m_Berechnung.BerechneGaupe(*m_pSchlepp);
    EXPECT_EQ(m_Schlepp[1].GetPfettenPosition()->GetTraegerFlaeche(), pFront);
    EXPECT_EQ(m_Schlepp[1].GetSparrenTeilung()->GetTraegerFlaeche(), pFront);
    // Side 4 does have a carrier plane, yet its missing purlin is neither required nor created by
    // the computation.
    EXPECT_FALSE(m_Schlepp[4].GetPfettenPosition()) << "a definition without purlin is left alone";
    EXPECT_NE(pWange, nullptr);
}

TEST_F(GaupenBerechnung, TheMarkedDormersWallsAreUpdatedAndWhatLiesOnThemMarked)
{
    m_pRund->m_pKennungVorne = new CFachwerkKennung(&m_Rund[1]);
    // The front wall is stored under the dormer's front identification and not under side 1
    // itself, while the back wall is stored under side 3 directly.
    CTraegerFlaeche* pFront = Ablegen(m_pRund->m_pKennungVorne, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pRueckseite = Ablegen(&m_Rund[3], CTraegerFlaeche::kArtWand, 5.0, 6.0);
    auto* pSchwelle = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_SILL, pFront));
    auto* pHinten = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_SILL, pRueckseite));
    m_pRund->m_nMarkiert = 1;
    m_Berechnung.MarkiereGaupenWaende();
    EXPECT_EQ(m_Protokoll, (Protokoll{"Waende 6"})) << "only the marked dormer";
    // The mark is used up by this call.
    EXPECT_EQ(m_pRund->m_nMarkiert, 0);
    EXPECT_NE(pSchwelle->m_nMarkiert, 0) << "the bottom plate on its front";
    EXPECT_EQ(pHinten->m_nMarkiert, 0) << "its back wall is the main roof's";
}
} // namespace gaupen_berechnung_test
