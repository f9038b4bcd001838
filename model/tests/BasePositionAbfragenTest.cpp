// What a member position answers of its pattern's kind, its own class and where it lies, and what it
// passes on to its pattern and its dependents.
#include "model/positions/BasePosition.h"

#include "core/ProgramExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "model/computation/TeilungsPosition.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/openings/Gaupe.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/positions/Pfosten.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/walls/Band.h"

#include <gtest/gtest.h>

#include <functional>

namespace base_position_abfragen_test
{
namespace
{
// A pattern with the names of its kind, which counts its moves.
class FBenanntesMuster : public CHolzMuster
{
public:
    // The two names are set separately so that a test can tell which of them a question reads.
    FBenanntesMuster(UINT nArt, int nBenutzer) : m_nArt(nArt), m_nBenutzer(nBenutzer) {}
    UINT GetNameID() const override { return m_nArt; }
    int GetBenutzerBezeichnungId() const override { return m_nBenutzer; }
    // Only the call is counted; the mapping is ignored, so the pattern has no geometry to check.
    void Transformiere(const CAffineAbbildung&) override { ++m_nBewegt; }
    UINT m_nArt;
    int m_nBenutzer;
    int m_nBewegt = 0;
};

// A dependent that counts what it hears and takes the notification when told to.
class FAbhaengiger : public CDialogTarget
{
public:
    explicit FAbhaengiger(BOOL bNimmt = FALSE) : m_bNimmt(bNimmt) {}
    // The comma operator counts first and then returns 0.
    int OnPositionGeaendert() override { return ++m_nGemeldet, 0; }
    BOOL OnAbhaengigeMeldung(int a, int b) override
    {
        // Both arguments go into one number, so (3, 4) is kept as 34. This is unambiguous for
        // single digits, and 0 means that nothing was heard.
        m_nMeldung = a * 10 + b;
        return m_bNimmt;
    }
    BOOL m_bNimmt;
    int m_nGemeldet = 0;
    int m_nMeldung = 0;
};

CRefPointer<CBasePosition> PositionMit(CHolzMuster* pMuster)
{
    // The pattern may come straight from new or already be held by the caller; the tests below do
    // both.
    return new CBasePosition(pMuster, FALSE);
}

TEST(BasePositionAbfragen, TheKindTestsFollowThePatternsClass)
{
    struct Fall
    {
        const char* name;
        CRefPointer<CHolzMuster> pMuster;
        BOOL bPfette, bKantenPfette, bSchwelle, bKantenSchwelle, bPfosten, bRiegel, bBand;
    };
    // In each row at most one flag is set. An edge purlin is no purlin and an edge sill no sill,
    // although the names suggest it, while a subclass counts as its base: FSchwelle as a sill, the
    // timber-frame edge sill as an edge sill.
    const Fall faelle[] = {
        {"purlin", new CPfette, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"edge purlin", new CKantenPfette, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"sill of a subclass", new FSchwelle, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE},
        {"edge sill", new CKantenSchwelle, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE},
        {"timber-frame edge sill", new CKantenSchwelleHRB, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE},
        {"post", new CPfosten, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE},
        {"nog", new CRiegel(0.0, 0.0), FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE},
        {"brace", new CBand, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE},
        {"plain pattern", new CHolzMuster, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const CRefPointer<CBasePosition> pPosition = PositionMit(fall.pMuster);
        EXPECT_EQ(pPosition->IstPfette(), fall.bPfette);
        EXPECT_EQ(pPosition->IstKantenPfette(), fall.bKantenPfette);
        EXPECT_EQ(pPosition->IstSchwelle(), fall.bSchwelle);
        EXPECT_EQ(pPosition->IstKantenSchwelle(), fall.bKantenSchwelle);
        // The combined question has no column of its own; it has to agree with the two single ones
        // in every row.
        EXPECT_EQ(pPosition->IstSchwelleOderKantenSchwelle(), fall.bSchwelle || fall.bKantenSchwelle);
        EXPECT_EQ(pPosition->IstPfosten(), fall.bPfosten);
        EXPECT_EQ(pPosition->IstRiegel(), fall.bRiegel);
        EXPECT_EQ(pPosition->IstBand(), fall.bBand);
        // No strut is in the table, so the answer is FALSE throughout; a brace in particular is
        // not one.
        EXPECT_FALSE(pPosition->IstStrebe());
        // Runtime class objects exist once per class, so comparing their addresses compares the
        // classes.
        EXPECT_EQ(pPosition->GetMusterKlasse(), fall.pMuster->GetRuntimeClass());
    }
}

TEST(BasePositionAbfragen, WithoutAPatternTheClassTestsThrowAndTheOthersAnswerTheirDefaults)
{
    const CRefPointer<CBasePosition> pPosition(new CBasePosition);
    // These five need the pattern's class and fail without one. The questions for post, strut, nog
    // and brace further down answer FALSE instead, so a caller without a pattern cannot treat the
    // two groups alike.
    const std::function<BOOL()> werfende[] = {
        [&] { return pPosition->IstPfette(); },
        [&] { return pPosition->IstKantenPfette(); },
        [&] { return pPosition->IstSchwelle(); },
        [&] { return pPosition->IstKantenSchwelle(); },
        [&] { return pPosition->IstSchwelleOderKantenSchwelle(); },
    };
    for (const auto& frage : werfende)
    {
        try
        {
            frage();
            // Reached only if the question returned. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no failure without a pattern";
        }
        catch (CNullPointerException* pFehler)
        {
            EXPECT_EQ(pFehler->m_strText, CString(CNullPointerException::kNullRefPointer));
            // MFC exceptions are thrown as pointers, and whoever catches one has to release it
            // this way.
            pFehler->Delete();
        }
    }
    EXPECT_FALSE(pPosition->IstPfosten());
    EXPECT_FALSE(pPosition->IstStrebe());
    EXPECT_FALSE(pPosition->IstRiegel());
    EXPECT_FALSE(pPosition->IstBand());
    EXPECT_EQ(pPosition->GetMusterKlasse(), nullptr);
    // Both names fall back to the same "unknown" entry. The cast is needed here because this name
    // is unsigned, while the user name below is a plain int.
    EXPECT_EQ(pPosition->GetNameID(), static_cast<UINT>(IDS_KIND_UNKNOWN));
    EXPECT_EQ(pPosition->GetBenutzerBezeichnungId(), IDS_KIND_UNKNOWN);
    EXPECT_FALSE(pPosition->IstStich());
    // There is nothing to pass the move on to. The call has no result to check; it only has to
    // return without throwing.
    pPosition->Transformiere(CAffineAbbildung());
}

TEST(BasePositionAbfragen, TheNameTestsReadTheKindsNames)
{
    struct Fall
    {
        UINT nArt;
        int nBenutzer;
        BOOL bStich, bSchraegSchifter, bFlugSparren;
    };
    // The questions read different names: IstStich and IstFlugSparren the kind, IstSchraegSchifter
    // the user name. The last row carries two of the same identifiers in the opposite places, and
    // there all three have to answer FALSE.
    const Fall faelle[] = {
        {IDS_KIND_FREE_JOIST, IDS_KIND_RAFTER, TRUE, FALSE, FALSE},
        {IDS_KIND_RAFTER, IDS_KIND_OBLIQUE_JACK_RAFTER, FALSE, TRUE, FALSE},
        {IDS_KIND_EDGE_RAFTER, IDS_KIND_RAFTER, FALSE, FALSE, TRUE},
        {IDS_KIND_OBLIQUE_JACK_RAFTER, IDS_KIND_FREE_JOIST, FALSE, FALSE, FALSE},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.nArt);
        const CRefPointer<CBasePosition> pPosition =
            PositionMit(new FBenanntesMuster(fall.nArt, fall.nBenutzer));
        EXPECT_EQ(pPosition->GetNameID(), fall.nArt);
        EXPECT_EQ(pPosition->GetBenutzerBezeichnungId(), fall.nBenutzer);
        EXPECT_EQ(pPosition->IstStich(), fall.bStich);
        EXPECT_EQ(pPosition->IstSchraegSchifter(), fall.bSchraegSchifter);
        EXPECT_EQ(pPosition->IstFlugSparren(), fall.bFlugSparren);
    }
}

TEST(BasePositionAbfragen, EachPositionClassAnswersItsOwnCastAndNoOther)
{
    const CRefPointer<CBasePosition> pBasis(new CBasePosition);
    const CRefPointer<CFlaechenPosition> pFlaeche(new CFlaechenPosition);
    const CRefPointer<CKantenPosition> pKante(new CKantenPosition);
    const CRefPointer<CTeilungsPosition> pTeilung(new CTeilungsPosition);
    const CRefPointer<CGefachPosition> pGefach(new CGefachPosition);
    // The raw base pointers are borrowed; the five references above keep the objects alive during
    // the loop.
    CBasePosition* const positionen[] = {pBasis, pFlaeche, pKante, pTeilung, pGefach};
    for (CBasePosition* pPosition : positionen)
    {
        SCOPED_TRACE(pPosition->GetRuntimeClass()->m_lpszClassName);
        // The conversion operator is called by name to get the raw pointer, which the comparison
        // then turns into a pointer to the base class.
        const bool bGefach = pPosition == pGefach.operator CGefachPosition*();
        // A bay position is a position on its carrier plane.
        const bool bFlaeche = pPosition == pFlaeche.operator CFlaechenPosition*() || bGefach;
        const bool bKante = pPosition == pKante.operator CKantenPosition*();
        const bool bTeilung = pPosition == pTeilung.operator CTeilungsPosition*();
        // The cast and the yes-or-no question for a class are checked against the same
        // expectation, so they cannot drift apart. For the bay position both the bay and the plane
        // cast succeed.
        EXPECT_EQ(pPosition->AsFlaechenPosition() != nullptr, bFlaeche);
        EXPECT_EQ(pPosition->AsKantenPosition() != nullptr, bKante);
        EXPECT_EQ(pPosition->AlsTeilungsPosition() != nullptr, bTeilung);
        EXPECT_EQ(pPosition->AsGefachPosition() != nullptr, bGefach);
        // A BOOL is an int, so it is compared with FALSE first; any value other than zero then
        // counts as true.
        EXPECT_EQ(pPosition->IstFlaechenPosition() != FALSE, bFlaeche);
        EXPECT_EQ(pPosition->IstKantenPosition() != FALSE, bKante);
        EXPECT_EQ(pPosition->IstTeilungsPosition() != FALSE, bTeilung);
        EXPECT_EQ(pPosition->IstGefachPosition() != FALSE, bGefach);
        // These three answers are the same for all five classes, whatever their casts say.
        EXPECT_FALSE(pPosition->IstSonderPosition2());
        EXPECT_FALSE(pPosition->HatKehlBohlenKante());
        EXPECT_TRUE(pPosition->HatKontur());
    }
}

TEST(BasePositionAbfragen, TheCarrierPlanesKindTellsWhereThePositionLies)
{
    const CRefPointer<CSchicht> pLage(new CSchicht(0.1));
    CRefPointer<CSchichtTraegerFlaeche> pSchicht(new CSchichtTraegerFlaeche(pLage));
    pSchicht->SetArt(0, CTraegerFlaeche::kArtSchichtInnen);
    // It has a layer kind like the plane above but no layer behind it, which separates the two
    // conditions: the kind alone does not make a layer position.
    CRefPointer<CSchichtTraegerFlaeche> pOhneSchicht(new CSchichtTraegerFlaeche(nullptr));
    pOhneSchicht->SetArt(0, CTraegerFlaeche::kArtSchichtAussen);
    struct Fall
    {
        const char* name;
        UINT nArt;
        CRefPointer<CTraegerFlaeche> pFlaeche;
        BOOL bDach, bBalkenlage, bWandOderSchicht;
    };
    // The plane is asked first, and the kind's name helps where the plane does not settle it. A
    // cleat on a wall counts as a roof position and a wall position at once, but without a plane
    // it is neither. A hip rafter and a purlin belong to the roof even without a plane. A layer
    // position needs a layer plane that still has its layer; a plain plane of a layer kind is not
    // enough.
    const Fall faelle[] = {
        {"rafter on a roof plane", IDS_KIND_RAFTER, new FTraegerFlaeche(CTraegerFlaeche::kArtDach), TRUE,
         FALSE, FALSE},
        {"tie on a tie-beam plane", IDS_KIND_RAFTER, new FTraegerFlaeche(CTraegerFlaeche::kArtZangen), TRUE,
         FALSE, FALSE},
        {"cleat on a wall", IDS_KIND_CLEAT, new FTraegerFlaeche(CTraegerFlaeche::kArtWand), TRUE, FALSE,
         TRUE},
        {"joist", IDS_KIND_JOIST, new FTraegerFlaeche(CTraegerFlaeche::kArtBalkenlage), FALSE, TRUE, FALSE},
        {"member on a layer", IDS_KIND_STUD, pSchicht.operator CSchichtTraegerFlaeche*(), FALSE, FALSE, TRUE},
        {"member on a layer plane that lost its layer", IDS_KIND_STUD,
         pOhneSchicht.operator CSchichtTraegerFlaeche*(), FALSE, FALSE, FALSE},
        {"plain plane of a layer kind", IDS_KIND_STUD, new FTraegerFlaeche(CTraegerFlaeche::kArtSchichtKopf),
         FALSE, FALSE, FALSE},
        {"hip rafter without a plane", IDS_KIND_HIP_RAFTER, nullptr, TRUE, FALSE, FALSE},
        {"purlin without a plane", IDS_KIND_PURLIN, nullptr, TRUE, FALSE, FALSE},
        {"cleat without a plane", IDS_KIND_CLEAT, nullptr, FALSE, FALSE, FALSE},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // The pattern plays no part here: the position is given its name and its plane directly,
        // and the plane may be null.
        const CRefPointer<FPosition<CBasePosition>> pPosition(
            new FPosition<CBasePosition>(fall.nArt, fall.pFlaeche));
        EXPECT_EQ(pPosition->IstDachPosition(), fall.bDach);
        EXPECT_EQ(pPosition->IstBalkenlagenPosition(), fall.bBalkenlage);
        EXPECT_EQ(pPosition->IstWandOderSchichtPosition(), fall.bWandOderSchicht);
        // No row has a floor, not even the joist on its joist plane, so the answer has to be null
        // and not a failure.
        EXPECT_EQ(pPosition->GetBoden(), nullptr);
    }
}

TEST(BasePositionAbfragen, APositionOfADormerKnowsIt)
{
    const CRefPointer<CBasePosition> pPosition(new CBasePosition);
    EXPECT_FALSE(pPosition->IstGaupenPosition());
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    // The class of the owner decides. The first check above shows that a position without an owner
    // simply answers FALSE.
    pPosition->SetBesitzer(pGaupe);
    EXPECT_TRUE(pPosition->IstGaupenPosition());
    const CRefPointer<CDialogTarget> pAnderer(new CDialogTarget);
    // The new owner replaces the dormer, and the answer follows at once: nothing remembers that
    // the position once belonged to a dormer.
    pPosition->SetBesitzer(pAnderer);
    EXPECT_FALSE(pPosition->IstGaupenPosition());
}

// Only this test needs a project, because the definition it looks for has to be in the database.
// The tests without a fixture work on loose objects.
struct BasePositionImProjekt : ProjektSpeicherTest
{
};

TEST_F(BasePositionImProjekt, APurlinPositionFindsTheRoofPlaneDefinitionThatHoldsIt)
{
    const CRefPointer<CDachflaechenDialogTyp> pSeite(new CDachflaechenDialogTyp);
    pSeite->AddToDataBase(FALSE);
    const CRefPointer<FTraegerFlaeche> pFlaeche(new FTraegerFlaeche(CTraegerFlaeche::kArtDach));
    // The definition is in the database and bound to its plane before it is asked for its purlin
    // position.
    pSeite->BindeAnTraegerFlaeche(*pFlaeche);
    CFlaechenPosition* pPfette = pSeite->GetPfettenPosition();
    // Stops the test here on null, because the next line calls a method through the pointer.
    ASSERT_NE(pPfette, nullptr);
    EXPECT_EQ(pPfette->FindeDachflaechenTyp(), pSeite.operator CDachflaechenDialogTyp*());
    // This position has a purlin pattern too, but no definition holds it. The search therefore has
    // to go by the position itself and not by its kind.
    const CRefPointer<CBasePosition> pAndere(new CBasePosition(new CPfette, TRUE));
    EXPECT_EQ(pAndere->FindeDachflaechenTyp(), nullptr);
}

TEST(BasePositionAbfragen, TheFrameComesOutAsDirectionsAndAsTheMatrixOfTheirRows)
{
    const CRefPointer<CBasePosition> pPosition(new CBasePosition);
    const CPunkt x(0, 1, 0, FALSE, FALSE), y(-1, 0, 0, FALSE, FALSE), z(0, 0, 1, FALSE, FALSE);
    // The frame is turned by 90 degrees about Z, so that rows and columns of the matrix differ;
    // with an unturned frame a transposed matrix would pass. The origin (2, 3, 4) must not show up
    // in the directions or the matrix.
    pPosition->SetRahmen({x, y, z, CPunkt(2, 3, 4)});
    CPunkt rx, ry, rz;
    pPosition->GetRichtungen(rx, ry, rz);
    EXPECT_TRUE(rx == x && ry == y && rz == z);
    CMatrix matrix;
    pPosition->GetMatrix(matrix);
    // The rows take a model direction into the frame: X along the member becomes (1, 0, 0).
    const CPunkt entlang = matrix.Multipliziere(x);
    // Each result is the product of a row with the direction: (0, 1, 0) with itself gives 1, and
    // with the second row (-1, 0, 0) gives 0. Had the directions been stored as columns, the
    // result would be (-1, 0, 0).
    EXPECT_NEAR(entlang.x, 1.0, 1e-12);
    EXPECT_NEAR(entlang.y, 0.0, 1e-12);
    const CPunkt quer = matrix.Multipliziere(y);
    // The second row with itself, (-1)(-1), gives 1: the direction across the member becomes the
    // frame's Y.
    EXPECT_NEAR(quer.y, 1.0, 1e-12);
}

TEST(BasePositionAbfragen, DependentsHearOfEveryChangeAndEachOneHearsANotification)
{
    const CRefPointer<CBasePosition> pPosition(new CBasePosition);
    EXPECT_FALSE(pPosition->OnAbhaengigeMeldung(1, 2)) << "no dependents";
    const CRefPointer<FAbhaengiger> pNimmt(new FAbhaengiger(TRUE));
    const CRefPointer<FAbhaengiger> pNimmtNicht(new FAbhaengiger);
    // The one that takes the notification is added first on purpose. In the other order, a loop
    // that stops at the first taker would still reach both.
    pPosition->AddAbhaengigen(pNimmt);
    pPosition->AddAbhaengigen(pNimmtNicht);
    {
        // The reference held here ends with the block, before anything is reported. The reports
        // below must still reach the two others.
        const CRefPointer<FAbhaengiger> pGegangen(new FAbhaengiger);
        pPosition->AddAbhaengigen(pGegangen);
    }
    pPosition->MeldeAbhaengigen();
    EXPECT_EQ(pNimmt->m_nGemeldet, 1);
    EXPECT_EQ(pNimmtNicht->m_nGemeldet, 1);
    // The answer is TRUE as soon as one dependent takes it, but the loop must go on. Joining the
    // answers with a short-circuit "or" would leave the second dependent's value at 0.
    EXPECT_TRUE(pPosition->OnAbhaengigeMeldung(3, 4));
    EXPECT_EQ(pNimmt->m_nMeldung, 34);
    EXPECT_EQ(pNimmtNicht->m_nMeldung, 34) << "a dependent after the one that took it hears it too";
}

TEST(BasePositionAbfragen, AMoveOfThePositionMovesThePattern)
{
    // The test keeps its own reference, because the position in the next line is a temporary that
    // is gone before the counter is read.
    const CRefPointer<FBenanntesMuster> pMuster(new FBenanntesMuster(IDS_KIND_RAFTER, IDS_KIND_RAFTER));
    PositionMit(pMuster)->Transformiere(CAffineAbbildung());
    EXPECT_EQ(pMuster->m_nBewegt, 1);
}
} // namespace
} // namespace base_position_abfragen_test
