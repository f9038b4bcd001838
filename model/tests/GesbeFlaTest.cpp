/*
 * Checks the base behaviour of the area sets: which class the factory creates for a plane, how a
 * set fills itself from the carrier body, and how missing planes are searched for and cut out.
 * Init or InitKennung comes first, because it gives the set its planes and its base plane, and
 * searches without a base plane find nothing. The searches append to an array that the cutting
 * methods then subtract, and the area left in the set shows the result. Test positions offer a
 * known missing plane and remember which plane they were asked about, so both ends of that path
 * can be checked.
 */
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/tests/TraegerKoerperTest.h"

#include "core/FeldPtr.h"
#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/Kante.h"
#include "model/carriers/KopfMuster.h"
#include "model/computation/FehlFlaechenQuelle.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace
{
// The layers of the planes as the test sets them.
struct FSchichten : CGesbeFlaSchichten
{
    // The plane is ignored, so one setting holds for whichever plane the factory asks about and
    // the kind can be varied independently of the layer.
    SchichtArt GetSchichtArt(const CTraegerFlaeche&) const override { return m_nArt; }
    BOOL IsPfannenFlaeche(const CTraegerFlaeche&) const override { return m_bPfanne; }
    SchichtArt m_nArt = kKeineSchicht;
    BOOL m_bPfanne = FALSE;
};

// A ceiling set that counts its preparations and finds one missing plane in each.
struct FDeckenSet : CGesbeFla_Decke
{
    // Replaces the ceiling's own search, so the result does not depend on stored positions. The
    // plane added has area 1, which turns the layer's 4 into 3 when it is cut out.
    void SammleFehlFlaechen(DWORD, CTraegerArray& fehlFlaechen, const Feld_Ptr<CHolz>*, int) override
    {
        ++m_nVorbereitungen;
        fehlFlaechen.Add(TraegerRechteck(0, 1));
    }
    int m_nVorbereitungen = 0;
};

struct GesbeFlaTest : TraegerKoerperTest
{
};

// Takes ownership of the set the factory returns. The result is null where the factory has no set
// for the plane, so callers check before they use it.
std::unique_ptr<CGesbeFla> Erzeuge(CTraegerFlaeche* pFlaeche, DWORD dwStufe)
{
    return std::unique_ptr<CGesbeFla>(ErzeugeGesbeFla(pFlaeche, dwStufe));
}
} // namespace

TEST_F(GesbeFlaTest, TheFactoryPicksTheSetByPartnerLayerAndKind)
{
    FSchichten schichten;
    // Declared after the layers it installs, so it is destroyed first and the installed pointer
    // does not outlive its object.
    CScopedInstall<CGesbeFlaSchichten> installiert(&schichten);
    using S = CGesbeFlaSchichten;
    struct Fall
    {
        int nArt;
        S::SchichtArt nSchicht;
        BOOL bPfanne;
        std::type_index klasse;
    };
    // Stands for "no set", since no object can have the type void.
    const std::type_index keine = typeid(void);
    // Neither kind nor layer decides alone. Kind 14 gives a coupled-purlin set, a floor-cover set
    // or none, depending on the layer, while kind 1 stays a roof in the coupled-purlin layer. Kind
    // 5 becomes roof battening through the tile flag with no layer at all, but remains a wall in
    // the wall-batten layer.
    const Fall faelle[] = {
        {14, S::kKoppelpfettenSchicht, FALSE, typeid(CGesbeFla_Koppelpfette)},
        {1, S::kKoppelpfettenSchicht, FALSE, typeid(CGesbeFla_Dach)},
        {15, S::kDachSchicht, FALSE, typeid(CGesbeFla_Dach_Lattung)},
        {5, S::kKeineSchicht, TRUE, typeid(CGesbeFla_Dach_Lattung)},
        {11, S::kKeineSchicht, FALSE, typeid(CGesbeFla_Dach)},
        {5, S::kWandLattenSchicht, FALSE, typeid(CGesbeFla_Wand)},
        {6, S::kKeineSchicht, FALSE, typeid(CGesbeFla_Decke)},
        {7, S::kKeineSchicht, FALSE, typeid(CGesbeFla_Zange)},
        {16, S::kWandLattenSchicht, FALSE, typeid(CGesbeFla_Wand_Lattung)},
        {14, S::kBodendeckelSchicht, FALSE, typeid(CGesbeFla_Bodendeckel)},
        {14, S::kKeineSchicht, FALSE, keine},
        {8, S::kKeineSchicht, FALSE, keine},
    };
    for (const Fall& fall : faelle)
    {
        schichten.m_nArt = fall.nSchicht;
        schichten.m_bPfanne = fall.bPfanne;
        // The plane is not filed in the carrier body, which is enough here: the class of the set
        // is checked, not its contents.
        FTraegerFlaeche flaeche(fall.nArt, 0, m_pWand);
        const std::unique_ptr<CGesbeFla> pSet = Erzeuge(&flaeche, CGesbeFla::kStufeUebernehmen);
        // The null check is needed because typeid on a dereferenced null pointer throws
        // std::bad_typeid.
        const std::type_index klasse = pSet ? std::type_index(typeid(*pSet)) : keine;
        EXPECT_EQ(klasse, fall.klasse) << fall.nArt << " " << fall.nSchicht << " " << fall.bPfanne;
    }
    // A null plane gives a null set rather than an exception.
    EXPECT_EQ(Erzeuge(nullptr, CGesbeFla::kStufeUebernehmen), nullptr);
}

TEST_F(GesbeFlaTest, APairedPlaneGetsNoSetAndAnIdentityWithoutPlanesAnEmptyOne)
{
    CTraegerFlaeche* pFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    // The test holds the partner by a counted reference, so it decides when the partner ends.
    CRefPointer<CTraegerFlaeche> pPartner = TraegerRechteck(0, 1);
    pFlaeche->SetPartner(pPartner);
    EXPECT_EQ(Erzeuge(pFlaeche, CGesbeFla::kStufeBerechnen), nullptr);
    // Letting go of the partner must end the pairing without another SetPartner call, so the plane
    // must not keep its partner alive.
    pPartner = nullptr;
    EXPECT_NE(Erzeuge(pFlaeche, CGesbeFla::kStufeBerechnen), nullptr) << "the partner went";

    // This plane names an identity for which nothing is filed in the carrier body. The factory
    // still returns a set, but it is empty and its base plane is null, so a non-null set does not
    // guarantee a base plane.
    FTraegerFlaeche ohneEbenen(CTraegerFlaeche::kArtWand, 0, m_pDecke);
    const std::unique_ptr<CGesbeFla> pLeer = Erzeuge(&ohneEbenen, CGesbeFla::kStufeBerechnen);
    ASSERT_NE(pLeer, nullptr);
    EXPECT_TRUE(pLeer->IsLeer());
    EXPECT_EQ(pLeer->GetBezugsFlaeche(), nullptr);
}

TEST_F(GesbeFlaTest, ASetHoldsItsIdentitysPlanesWithTheFirstAsBasePlane)
{
    CTraegerFlaeche* pErste = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage, 0, 4);
    CTraegerFlaeche* pZweite = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage, 5, 6);
    Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    // Created from the second plane on purpose: the base plane is the first one filed under the
    // identity, not the one handed in.
    const std::unique_ptr<CGesbeFla> pSet = Erzeuge(pZweite, CGesbeFla::kStufeVerteilen);
    ASSERT_NE(dynamic_cast<CGesbeFla_Decke*>(pSet.get()), nullptr);
    ASSERT_EQ(pSet->GetSize(), 2);
    EXPECT_EQ(pSet->GetBezugsFlaeche(), pErste);
    // Positions in a set count from 1, so the second plane is at 2.
    EXPECT_EQ(pSet->GetAt(2), pZweite);
    EXPECT_EQ(pSet->GetKennungsObjekt(), m_pDecke);

    // A first plane of another kind fills nothing.
    CGesbeFla_Wand wand;
    // The first plane filed under this identity is a joist layer, so a wall set refuses it,
    // returns 0 and stays empty.
    EXPECT_EQ(wand.InitKennung(m_pDecke, CGesbeFla::kStufeVerteilen), 0);
    EXPECT_TRUE(wand.IsLeer());
    EXPECT_EQ(wand.InitKennung(m_pWand, CGesbeFla::kStufeVerteilen), 1);
    EXPECT_EQ(wand.GetSize(), 1);
    // The set still holds the wall plane from the call before. A failing Init must empty it, not
    // leave the old content behind.
    m_Umgebung.m_pKoerper = nullptr;
    EXPECT_EQ(wand.Init(pErste, CGesbeFla::kStufeVerteilen), 0) << "no carrier body";
    EXPECT_TRUE(wand.IsLeer());
}

TEST_F(GesbeFlaTest, GatheringStagesMakeNoHeadPatternsAndNoMissingPlanes)
{
    CTraegerFlaeche* pFlaeche = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage);
    // The head pattern on this edge is the marker: a stage that processes head patterns takes it
    // off the edge.
    CTraegerKante* pKante = pFlaeche->GetTraegerKanten().front();
    struct Fall
    {
        DWORD dwStufe;
        int nVorbereitungen;
        bool bKopfMuster;
        double dInhalt;
    };
    // Stages 100 and 200 leave the pattern on the edge and the area at 4. Stages 500 and 1000
    // prepare once, remove the pattern and cut the missing plane out, which leaves 4 - 1 = 3.
    for (const Fall& fall : {Fall{100, 0, true, 4.0}, Fall{200, 0, true, 4.0}, Fall{500, 1, false, 3.0},
                             Fall{1000, 1, false, 3.0}})
    {
        // Set anew in each pass, because the later stages remove it from the edge of the shared
        // plane.
        pKante->SetKopfMuster(new CKopfMuster(0.5, 0.0));
        FDeckenSet set;
        EXPECT_EQ(set.Init(pFlaeche, fall.dwStufe), 1);
        EXPECT_EQ(set.m_nVorbereitungen, fall.nVorbereitungen) << fall.dwStufe;
        EXPECT_EQ(pKante->GetKopfMuster() != nullptr, fall.bKopfMuster) << fall.dwStufe;
        EXPECT_NEAR(set.GetInhalt(), fall.dInhalt, 1e-9) << "the missing plane is cut out, " << fall.dwStufe;
    }
}

TEST_F(GesbeFlaTest, MembershipLeavesLayerPlanesOutAndTakesEitherPlaneOfAHipRafter)
{
    CTraegerFlaeche* pDach = Ablegen(m_pDecke, CTraegerFlaeche::kArtDach);
    // A roof as well, but of another identity, so the kind alone does not make it a member.
    CTraegerFlaeche* pAndere = Ablegen(m_pWand, CTraegerFlaeche::kArtDach);
    CGesbeFla_Dach set;
    ASSERT_EQ(set.Init(pDach, CGesbeFla::kStufeUebernehmen), 1);
    EXPECT_TRUE(set.IsFlaecheZugehoerig(pDach));
    EXPECT_FALSE(set.IsFlaecheZugehoerig(pAndere));
    EXPECT_FALSE(set.IsFlaecheZugehoerig(nullptr));
    for (int nSchicht : {14, 15, 16})
    {
        // Has the identity of the set's own plane, so only its layer kind can keep it out.
        FTraegerFlaeche schicht(nSchicht, 0, m_pDecke);
        EXPECT_FALSE(set.IsFlaecheZugehoerig(&schicht)) << nSchicht;
    }
    struct Fall
    {
        UINT nBez;
        bool bZugehoerig;
    };
    // The position lies between a foreign plane and the set's plane, with the foreign one first.
    // Hip rafters and round logs belong through either plane; the edge rafter does not belong
    // through its second one.
    for (const Fall& fall :
         {Fall{IDS_KIND_HIP_RAFTER, true}, Fall{IDS_KIND_ROUND_LOG, true}, Fall{IDS_KIND_EDGE_RAFTER, false}})
    {
        FPosition<CKantenPosition> zwischen(fall.nBez, pAndere, pDach);
        EXPECT_EQ(set.IsPositionZugehoerig(zwischen), fall.bZugehoerig) << fall.nBez;
    }
}

TEST_F(GesbeFlaTest, MissingPlaneSearchesVisitTheirClassesAndKinds)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pFremd = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage);
    // The positions differ from one another in class, kind or plane, so each search has near
    // misses to leave out: for the edge search of kind 1202, one on a foreign plane, one of kind
    // 1297 and one of the area class.
    auto* pKante = Speichern(new FFehlPosition<CKantenPosition>(1202, pWand));
    auto* pKanteFremd = Speichern(new FFehlPosition<CKantenPosition>(1202, pFremd));
    auto* pKanteAndereArt = Speichern(new FFehlPosition<CKantenPosition>(1297, pWand));
    auto* pFlaeche = Speichern(new FFehlPosition<CFlaechenPosition>(1202, pWand));
    auto* pBasis = Speichern(new FFehlPosition<CBasePosition>(1297, pWand));
    auto* pUnterzug = Speichern(new FFehlPosition<CUnterzug_Geschoss_Position>(33997, pFremd));
    // A head pattern on the missing plane itself. The area search has to process it too, so it
    // must be gone from the edge afterwards.
    pFlaeche->m_pFehl->GetTraegerKanten().front()->SetKopfMuster(new CKopfMuster(0.5, 0.0));

    CGesbeFla_Wand set;
    ASSERT_EQ(set.Init(pWand, CGesbeFla::kStufeUebernehmen), 1);
    CTraegerArray kanten, flaechen, basis, keine, geschoss;
    set.FF_KantenPos(kanten, 1202);
    set.FF_FlaechenPos(flaechen, 1202);
    CArray<DWORD> bezeichnungen;
    // Called while the list of kinds is still empty, which has to find nothing rather than match
    // everything.
    set.FF_BasePos(keine, bezeichnungen);
    bezeichnungen.Add(1297);
    set.FF_BasePos(basis, bezeichnungen);
    set.FF_GeschossPos(geschoss);

    EXPECT_EQ(kanten.GetSize(), 1);
    EXPECT_TRUE(kanten.Enthaelt(pKante->m_pFehl));
    EXPECT_EQ(pKante->m_pGefragt, pWand) << "asked about the base plane";
    // The position on the foreign plane must not even be asked; finding nothing from it would not
    // be enough.
    EXPECT_EQ(pKanteFremd->m_pGefragt, nullptr);
    EXPECT_TRUE(flaechen.Enthaelt(pFlaeche->m_pFehl));
    EXPECT_EQ(flaechen.GetSize(), 1);
    EXPECT_EQ(pFlaeche->m_pFehl->GetTraegerKanten().front()->GetKopfMuster(), nullptr);
    EXPECT_EQ(keine.GetSize(), 0);
    // An edge position and a base position share kind 1297 on the wall, and this search takes both
    // because it goes by kind and not by class.
    EXPECT_EQ(basis.GetSize(), 2) << "any class of the kind";
    EXPECT_TRUE(basis.Enthaelt(pKanteAndereArt->m_pFehl));
    EXPECT_TRUE(basis.Enthaelt(pBasis->m_pFehl));
    EXPECT_TRUE(geschoss.Enthaelt(pUnterzug->m_pFehl)) << "bearers whatever set they lie on";

    // Never initialised, so it has no base plane. The four searches then add nothing, not even the
    // bearer that is found wherever it lies.
    CGesbeFla_Wand ohneBasis;
    CTraegerArray nichts;
    ohneBasis.FF_KantenPos(nichts, 1202);
    ohneBasis.FF_FlaechenPos(nichts, 1202);
    ohneBasis.FF_BasePos(nichts, bezeichnungen);
    ohneBasis.FF_GeschossPos(nichts);
    EXPECT_EQ(nichts.GetSize(), 0);
}

TEST_F(GesbeFlaTest, AFailingPositionEndsTheSearchAndShowsItsPlaceUnderCatch)
{
    // A position whose missing planes cannot be made.
    struct FKaputt : FFehlPosition<CUnterzug_Geschoss_Position>
    {
        using FFehlPosition<CUnterzug_Geschoss_Position>::FFehlPosition;
        // Throws in the middle of the search, before anything is added to the array.
        void FehlFlaechen_Pos(CTraegerArray&, CTraegerFlaeche*) const override { ThrowNullPointer(); }
    };
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    // One object serves both searches: it is found by its kind 1297 and, as a bearer, by its
    // class.
    Speichern(new FKaputt(1297, pWand));
    CGesbeFla_Wand set;
    ASSERT_EQ(set.Init(pWand, CGesbeFla::kStufeUebernehmen), 1);
    CArray<DWORD> bezeichnungen;
    bezeichnungen.Add(1297);

    // Has to exist before the searches run, so that their messages are recorded.
    RecordedMessageBoxes boxen;
    // In this mode the searches catch the exception themselves and show their own signature, so
    // the second search still runs after the first one failed. The mode is reset right after them
    // and does not carry over to other tests.
    SetCatchMode(TRUE);
    CTraegerArray fehlFlaechen;
    set.FF_BasePos(fehlFlaechen, bezeichnungen);
    set.FF_GeschossPos(fehlFlaechen);
    SetCatchMode(FALSE);
    // One text for each search, in the order of the calls. The texts are compared literally, odd
    // spacing included.
    EXPECT_EQ(RecordedMessageBoxes::Texts(),
              (std::vector<std::string>{
                  "void CGesbeFla::FF_BasePos(CTraegerArray& FehlFlaechen , CArray<DWORD , DWORD>& BezArr)",
                  "void CGesbeFla::FF_GeschossPos(CTraegerArray& FehlFlaechen , DWORD /*dwBez*/)const"}));
    EXPECT_EQ(fehlFlaechen.GetSize(), 0);
}

TEST_F(GesbeFlaTest, CuttingDropsTheSmallestAreaOfAFailingBooleanAndKeepsThePlanesWhenNoneIsLeft)
{
    FMeldungen meldungen;
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 0, 4);
    CTraegerArray oeffnungen;
    // The openings have areas of 1 * 0.6 = 0.6 and 0.1 * 0.1 = 0.01, far enough apart to tell from
    // the remaining area which one was dropped.
    oeffnungen.Add(TraegerRechteck(1, 2, 0.2, 0.8));
    oeffnungen.Add(TraegerRechteck(3, 3.1, 0.2, 0.3));
    struct Fall
    {
        int nFehlschlaege;
        double dInhalt;
        int nMeldungen;
    };
    // Without a failure both openings are cut, leaving 3.39. After one failure the smaller is
    // dropped and the retry leaves 3.4. After two, none is left, so the wall keeps its 4. A
    // failing cut is reported once, however often it is retried.
    for (const Fall& fall : {Fall{0, 4.0 - 0.6 - 0.01, 0}, Fall{1, 4.0 - 0.6, 1}, Fall{2, 4.0, 1}})
    {
        meldungen.m_nMeldungen = 0;
        CGesbeFla_Wand set;
        ASSERT_EQ(set.Init(pWand, CGesbeFla::kStufeUebernehmen), 1);
        {
            // The forced failures are confined to the cut by this inner scope, so the area is
            // measured afterwards under normal conditions.
            FlaechenFehlschlaege fehlschlaege(fall.nFehlschlaege);
            set.VerschneideFlaechen(oeffnungen);
        }
        EXPECT_NEAR(set.GetInhalt(), fall.dInhalt, 1e-9) << fall.nFehlschlaege;
        EXPECT_EQ(meldungen.m_nMeldungen, fall.nMeldungen) << fall.nFehlschlaege;
        if (fall.nFehlschlaege == 2)
        {
            EXPECT_EQ(set.GetAt(1), pWand) << "the set keeps its planes";
        }
    }

    CGesbeFla_Wand set;
    ASSERT_EQ(set.Init(pWand, CGesbeFla::kStufeUebernehmen), 1);
    // No failure is forced here; the object just counts the boolean operations.
    FlaechenFehlschlaege fehlschlaege(0);
    // With no openings the call succeeds without a single boolean operation, and the set goes on
    // holding the carrier body's own plane.
    EXPECT_EQ(set.VerschneideFlaechen(CTraegerArray()), 1);
    EXPECT_EQ(set.GetAt(1), pWand);
    EXPECT_EQ(fehlschlaege.GetOperationen(), 0);
}

TEST_F(GesbeFlaTest, PositionsCutTheirMissingPlanesOutOfTheSet)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 0, 4);
    CGesbeFla_Wand set;
    ASSERT_EQ(set.Init(pWand, CGesbeFla::kStufeUebernehmen), 1);
    // These positions are not stored in the database, so the set can know them from the list
    // alone.
    FFehlPosition<CKantenPosition> erste(1202, pWand), zweite(1202, pWand);
    zweite.m_pFehl = TraegerRechteck(3, 3.5);
    Feld_Ptr<CBasePosition> positionen;
    positionen.Add(&erste);
    // A null entry in the list has to be skipped without ending the loop, or the second position
    // would not be cut.
    positionen.Add(nullptr);
    positionen.Add(&zweite);
    // The list has three entries including the null one, and the call returns 3 although two
    // positions cut. Their planes take 1 and 0.5 off the wall's 4, which leaves 2.5.
    EXPECT_EQ(set.VerschneideMitPositionen(positionen), 3);
    EXPECT_NEAR(set.GetInhalt(), 2.5, 1e-9);
    EXPECT_EQ(erste.m_pGefragt, pWand);
}

TEST_F(GesbeFlaTest, AnObjectCutsItsMissingPlanesOnTheBasePlaneOutOfTheSet)
{
    struct FOeffnung : CFehlFlaechenQuelle
    {
        void FehlFlaechen(CTraegerArray& fehlFlaechen, CTraegerFlaeche* pTF) const override
        {
            // Remembers the plane handed in, so that the test can tell it was the set's base
            // plane.
            m_pGefragt = pTF;
            fehlFlaechen.Add(TraegerRechteck(1, 2, 0.25, 0.75));
        }
        // Mutable because the overridden method is const and still has to record its argument.
        mutable CTraegerFlaeche* m_pGefragt = nullptr;
    } oeffnung;
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 0, 4);
    CGesbeFla_Wand set;
    ASSERT_EQ(set.Init(pWand, CGesbeFla::kStufeUebernehmen), 1);
    EXPECT_EQ(set.VerschneideMitObjekt(oeffnung), 1);
    EXPECT_EQ(oeffnung.m_pGefragt, pWand);
    // The opening measures 1 * 0.5, so 4 - 0.5 = 3.5 remains.
    EXPECT_NEAR(set.GetInhalt(), 3.5, 1e-9);
}

TEST_F(GesbeFlaTest, EdgesAlongALineAreMovedOnCopiesOfThePlanes)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 0, 4);
    // A counted reference held by the test, because two cases share the pattern and it has to
    // outlive their sets.
    CRefPointer<CKopfMuster> pMuster(new CKopfMuster(0.5, 0.0));
    // The right end of the wall, and a piece of it only: both reach the whole edge.
    const CKante ende(CPunkt(4, -1, 0), CPunkt(4, 2, 0));
    // Covers a quarter of the edge's height. It still moves the edge as a whole: moving just that
    // piece outwards by 1 would add 0.25, not the expected 1.
    const CKante teil(CPunkt(4, 0.25, 0), CPunkt(4, 0.5, 0));
    // Parallel to the wall's right end but 1 beyond it, so no edge lies along it and the area
    // stays 4.
    const CKante daneben(CPunkt(5, 0, 0), CPunkt(5, 1, 0));
    struct Fall
    {
        const CKante* pLinie;
        double dAbstand;
        CKopfMuster* pMuster;
        double dInhalt;
    };
    // A positive distance moves an edge into the plane.
    for (const Fall& fall : {Fall{&ende, 0.5, pMuster, 3.5}, Fall{&teil, -1.0, nullptr, 5.0},
                             Fall{&daneben, 0.5, pMuster, 4.0}})
    {
        CGesbeFla_Wand set;
        ASSERT_EQ(set.Init(pWand, CGesbeFla::kStufeUebernehmen), 1);
        set.VerschiebeKanten(*fall.pLinie, fall.dAbstand, fall.pMuster);
        ASSERT_EQ(set.GetSize(), 1);
        // Holds for the line beside the wall as well: the planes are copied even if no edge turns
        // out to move.
        EXPECT_NE(set.GetAt(1), pWand) << "the set's planes are copies";
        // The wall is 1 high, so moving its right end from 4 to 3.5 gives 3.5, and to 5 gives 5.
        // The sign of the area is left out of the comparison.
        EXPECT_NEAR(std::fabs(set.GetInhalt()), fall.dInhalt, 1e-9) << fall.dAbstand;
        EXPECT_NEAR(pWand->BerechneInhalt(), 4.0, 1e-9) << "the carrier body's plane stays";
        int nMitMuster = 0;
        // Compares pointers, so an edge counts only if it carries the very pattern that was passed
        // in and not an equal copy.
        for (const CTraegerKante* pKante : set.GetAt(1)->GetTraegerKanten())
            nMitMuster += pKante->GetKopfMuster() == pMuster ? 1 : 0;
        // Exactly one edge gets the pattern, and only if one was passed and an edge lay along the
        // line. An expected area of 4 marks the case in which nothing moved.
        EXPECT_EQ(nMitMuster, fall.pMuster && fall.dInhalt != 4.0 ? 1 : 0) << fall.dAbstand;
    }
}
