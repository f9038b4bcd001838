// The stud division of a timber-frame wall: its defaults and stored form, the conversion between
// the two wall divisions, its axis, its insertion, the corner posts that every redistribution
// keeps, the studs beside openings and corner posts and at panel joints, the wall-end stud, the
// order of the member computation and the purlin supports that a solid wall skips.
#include "model/computation/HRBTeilung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/PfettenAuflager.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Stoerung.h"
#include "model/positions/EckPfosten.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/Pfosten.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzbauWandTest.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"
#include "model/walls/WandPlatten.h"

#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hrb_teilung_test
{
namespace
{
using namespace archiv_fassung;
using namespace golden_satz;

// The spacing that SetUp gives the division. The gap tests choose their distances around it, for
// example 0.9 as too wide for this spacing but narrow enough for one of 1.0.
constexpr double kAbstand = 0.625;

// A position whose member computation is recorded in the order it runs.
class FProtokollPosition : public CTeilungsPosition
{
public:
    // The log is taken by reference and outlives the constructor call, so the vector has to exist
    // for as long as the division may still compute this position.
    FProtokollPosition(double v, CTeilung* pTeilung, std::vector<const CBasePosition*>& protokoll)
        : CTeilungsPosition(v, pTeilung, TRUE), m_Protokoll(protokoll)
    {
    }
    using CTeilungsPosition::BerechneHoelzer;
    // Both ways of computing members are replaced by an entry of the position's own address.
    // Nothing is built, so the log shows the order of the calls whichever of the two the division
    // takes. The using-declaration above keeps the base's other overloads visible, which these
    // overrides would otherwise hide.
    void BerechneHoelzer(CGesbeFla&) override { m_Protokoll.push_back(this); }
    void BerechneHoelzerAusFeldern(CTraegerArray&, CGesbeFla&) override { m_Protokoll.push_back(this); }

private:
    std::vector<const CBasePosition*>& m_Protokoll;
};

// A wall opening with its reference point and width (no carrier plane: the point is in world
// coordinates) and its side studs.
class FOeffnung : public CAuswechslung
{
public:
    // The wall is kept here and answered by GetWand, which is how the division can tell its own
    // openings from those of other walls. No test hands the opening over for collecting studs; the
    // division has to find it by itself.
    FOeffnung(CWand* pWand, const CPunkt& bezugspunkt, double dBreite) : m_pWand(pWand)
    {
        GetStoerung()->SetMasse(bezugspunkt, dBreite, 1.0, 0, nullptr);
        AddToDataBase(FALSE);
    }
    CWand* GetWand() const override { return m_pWand; }
    // Index 0 is the left stud and 1 the right one. A side that the test leaves unset counts as
    // having no stud.
    SeitenStiel GetSeitenStiel(bool bRechts) const override { return m_Stiele[bRechts ? 1 : 0]; }

    SeitenStiel m_Stiele[2];

private:
    CPtr<CWand> m_pWand;
};

// A purlin support that keeps itself and records the stud width it places its studs with.
class FAuflager : public CPfettenAuflager
{
public:
    // The support and the wall node passed to the base are temporaries. They last until the base
    // constructor has returned, so both objects exist while it reads them.
    explicit FAuflager(CWand* pWand)
        : CPfettenAuflager(*CRefPointer<CPfettenAuflager>(new CPfettenAuflager),
                           *CRefPointer<CPfettenWandKnoten>(new CPfettenWandKnoten(nullptr, pWand, nullptr)),
                           TRUE)
    {
    }
    // Left empty so that a computation run does not replace the posts a test has entered by hand.
    void Berechnen() override {}
    // Adds one entry per call, so the length of the list also tells whether the division asked
    // this support for posts at all.
    void ErzeugePfosten(CTeilung& teilung) override { m_Breiten.push_back(StandardPfostenBreite(teilung)); }
    std::vector<double> m_Breiten;
};

// A corner that records the divisions it adjusted.
class FEcke : public CEckeWandWand
{
public:
    using CEckeWandWand::CEckeWandWand;
    // The method is const in the base, which is why the list it writes to is mutable. It changes
    // nothing in the division, so the fill under test goes on undisturbed.
    void PasseTeilungAn(CHRBTeilung& teilung) const override { m_Angepasst.push_back(&teilung); }
    mutable std::vector<const CHRBTeilung*> m_Angepasst;
};

// A solid layer.
class FMassivschicht : public CSchicht
{
public:
    FMassivschicht() : CSchicht(HolzbauWandTest::kWandDicke) {}
    // This answer alone is what makes the wall count as solid once the layer is put in place; the
    // project's kind of construction stays as it was.
    BOOL IsMassivschicht() const override { return TRUE; }
};

// Gives each test a division on side 1 of the ground plan, which runs from (0, 0) along x and is 4
// long. Axis coordinates such as 0.1 or 3.95 can therefore be read as x values. The helpers below
// read the division's list, place corner posts and describe studs for the gap tests.
class HRBTeilungTest : public HolzbauWandTest
{
protected:
    // The walls are built of layers from the start.
    HRBTeilungTest() { m_pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten); }
    void SetUp() override
    {
        // The base goes first, because the carrier body, the wall and the ground plan used below
        // are its members. The project's kind of construction is already set by then, as the
        // constructor has run.
        HolzbauWandTest::SetUp();
        // The wall's plane, filed under the wall in a carrier body.
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pWand, *TraegerRechteck(0, 4), FALSE));
        // The plane just filed is the last one in the wall's list, hence the upper bound as index.
        // TeileWand has to come before the lines that use m_pTeilung and m_pFlaeche.
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(m_pWand);
        TeileWand(pListe->GetAt(pListe->GetUpperBound()));
        ASSERT_EQ(m_pFlaeche->GetWand(), m_pWand);
        // The pattern gets the thickness that Stiel() also uses, so inserted studs count as being
        // as thick as the bearing layer.
        m_pTeilung->GetMuster()->SetStaerke(kWandDicke);
        m_pTeilung->SetAbstand(kAbstand);
    }

    // The division's values in list order.
    std::vector<double> Werte() const
    {
        // Nothing is sorted here. A test that expects ascending values therefore also checks that
        // the division keeps its list in order. An empty division gives an empty vector, as the
        // head position is then null.
        std::vector<double> werte;
        const CTeilungsListe& positionen = m_pTeilung->GetPositionen();
        for (POSITION pos = positionen.GetHeadPosition(); pos;)
            werte.push_back(positionen.GetNext(pos)->GetPosition());
        return werte;
    }
    // The axis coordinates of the wall's start and end.
    double Anfang() const { return m_pTeilung->GetAchsposition(m_pWand->GetStartPunkt()); }
    double Ende() const { return m_pTeilung->GetAchsposition(m_pWand->GetEndPunkt()); }
    // A corner post of the corner with that number, placed at v.
    CTeilungsPosition* EckPfosten(double v, int nIndex)
    {
        // Makes a new post object on every call. If the division answers with a position it
        // already has, it must have matched the corner and the number, not the object. Both are
        // therefore set before the post is handed over.
        const CRefPointer<CEckPfosten> pPfosten(new CEckPfosten);
        pPfosten->SetBreite(kStielBreite);
        pPfosten->m_pEcke = m_pEcke;
        pPfosten->m_nIndex = nIndex;
        return m_pTeilung->GetEckPfostenPosition(v, *pPfosten);
    }
    // The regular studs of the pair's gap test: a stud with the thickness of the bearing layer.
    CHRBPos Stiel(double v, const CTeilungsPosition* pPosition = nullptr) const
    {
        // Without a position the entry stands for the side stud of an opening, which is not in the
        // division's list. With one, the position tells whether the stud is a regular one or a
        // corner post.
        return {pPosition, v, kStielBreite, kWandDicke};
    }

    // The corner whose posts the tests place.
    CRefPointer<CEckeWandWand> m_pEcke{
        new CEckeWandWand(nullptr, CEckeWandWand::Lage::kAnfang, nullptr, CEckeWandWand::Lage::kEnde, FALSE)};
    CGesbeFla_Wand m_Set;
};

TEST_F(HRBTeilungTest, ANewDivisionHasTypeThreeNoEndPostsAndIsStored)
{
    EXPECT_EQ(m_pTeilung->GetArt(), 3);
    EXPECT_EQ(m_pTeilung->GetAnfangsPfosten(), 0);
    EXPECT_EQ(m_pTeilung->GetEndPfosten(), 0);
    EXPECT_TRUE(m_pTeilung->IsInDataBase());
    EXPECT_TRUE(m_pTeilung->StaerkeAusWand());
    // A pattern of another kind would make the cast null, so this checks that the division brings
    // a post pattern along and not just some pattern.
    EXPECT_NE(dynamic_cast<CPfosten*>(m_pTeilung->GetMuster()), nullptr);
}

TEST_F(HRBTeilungTest, StoredAsVersionOneAfterThePostDivision)
{
    // The archive's division, without a pattern: the record is the frame-wall division's own.
    const CRefPointer<CHRBTeilung> pTeilung(new CHRBTeilung);
    pTeilung->SetArt(3);
    pTeilung->SetAbstand(kAbstand);
    const CRefPointer<CHRBTeilung> pGelesen = WieGolden<CHRBTeilung>(*pTeilung, "HRBTeilung-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetArt(), 3);
    EXPECT_DOUBLE_EQ(pGelesen->GetAbstand(), kAbstand);
    // Version 2 carries nothing further; 0 and 3 are refused.
    const auto fassung = [](WORD wVersion)
    { return Ursache<CHRBTeilung>(AlteFassung<CHRBTeilung, CPfostenTeilung>(wVersion, [](CArchive&) {})); };
    // The four calls differ in the version number alone, since the writer callback adds no fields.
    // 1 and 2 are the ends of the accepted range, 0 and 3 their nearest neighbours outside it.
    EXPECT_EQ(fassung(1), CArchiveException::none);
    EXPECT_EQ(fassung(2), CArchiveException::none);
    EXPECT_EQ(fassung(0), CArchiveException::badSchema);
    EXPECT_EQ(fassung(3), CArchiveException::badSchema);
}

TEST_F(HRBTeilungTest, TheWallsDivisionChangesVariantAndKeepsItsPositions)
{
    // The conversion starts from the wall and not from a division, so the wall has to hold this
    // one first.
    m_pWand->SetPfostenTeilung(m_pTeilung);
    m_pTeilung->FuegePositionEin(1.0);
    // Remembered before the conversion, to show afterwards that the same pattern object was handed
    // on and not a copy.
    CHolzMuster* pMuster = m_pTeilung->GetMuster();

    CPfostenTeilung* pPfosten = CHRBTeilung::WandleInPfostenTeilung(*m_pWand);
    ASSERT_NE(pPfosten, nullptr);
    // A frame-wall division is itself a CPfostenTeilung, so a pointer that is not null does not
    // prove the change. Only the failed cast shows that the plain variant was made.
    EXPECT_EQ(dynamic_cast<CHRBTeilung*>(pPfosten), nullptr);
    EXPECT_EQ(m_pWand->GetPfostenTeilung(), pPfosten);
    // Old and new division swap places in the database. The pattern must not leave together with
    // the old division, as the new one goes on using it; that is checked below.
    EXPECT_FALSE(m_pTeilung->IsInDataBase());
    EXPECT_TRUE(pPfosten->IsInDataBase());
    EXPECT_EQ(pPfosten->GetPositionen().GetCount(), 1);
    EXPECT_EQ(pPfosten->GetMuster(), pMuster);
    EXPECT_TRUE(pMuster->IsInDataBase());

    // The way back makes a frame-wall division again, and the one position put in at the start is
    // still there after both conversions.
    CPfostenTeilung* pHRB = CHRBTeilung::WandleInHRBTeilung(*m_pWand);
    ASSERT_NE(dynamic_cast<CHRBTeilung*>(pHRB), nullptr);
    EXPECT_EQ(m_pWand->GetPfostenTeilung(), pHRB);
    EXPECT_EQ(pHRB->GetPositionen().GetCount(), 1);
    // Converting to the variant the wall has changes nothing.
    EXPECT_EQ(CHRBTeilung::WandleInHRBTeilung(*m_pWand), pHRB);
}

TEST_F(HRBTeilungTest, TheComputationGivesAWallTheVariantTheProjectAsksFor)
{
    CGesamtBerechnung berechnung;
    CWand* pWand = m_pHausGrund->GetHausseite(2);
    CPfostenTeilung* pTeilung = berechnung.ErzeugePfostenTeilung(*pWand);
    EXPECT_NE(dynamic_cast<CHRBTeilung*>(pTeilung), nullptr);
    EXPECT_EQ(pWand->GetPfostenTeilung(), pTeilung);
    // Asking again while the variant fits must return the same object; a new one would lose the
    // positions the wall already has.
    EXPECT_EQ(berechnung.ErzeugePfostenTeilung(*pWand), pTeilung);
    // Once the project is no timber-frame project the wall's division becomes a post division.
    m_pProjekt->m_Konstruktionsart = Int(0);
    CPfostenTeilung* pPfosten = berechnung.ErzeugePfostenTeilung(*pWand);
    // The same method also converts: the wall still has the frame-wall division from above, and
    // the changed project setting is enough to have it replaced.
    EXPECT_EQ(dynamic_cast<CHRBTeilung*>(pPfosten), nullptr);
    EXPECT_EQ(pWand->GetPfostenTeilung(), pPfosten);
    pWand->SetPfostenTeilung(nullptr);
}

TEST_F(HRBTeilungTest, TheAxisRunsAlongTheWallAtItsLowerHeight)
{
    // The height has to be changed before SetAchseVonWand, which takes the wall as it stands at
    // that moment. The expected origin is the wall's start point with its z replaced by 0.5.
    m_pWand->GetWandhoehe()->SetUntereHoehe(0.5);
    m_pTeilung->SetAchseVonWand(*m_pWand);
    CPunkt ursprung = m_pWand->GetStartPunkt();
    ursprung.z = 0.5;
    EXPECT_TRUE(PunktNahe(m_pTeilung->GetUrsprung(), ursprung));
    CPunkt richtung = m_pWand->GetEndPunkt() - m_pWand->GetStartPunkt();
    // The direction has length 1. Other tests rely on this when they reach a place on the axis as
    // origin plus distance times direction, such as 1.5 along the wall.
    richtung.Normiere();
    EXPECT_TRUE(PunktNahe(m_pTeilung->GetRichtung(), richtung));
}

TEST_F(HRBTeilungTest, InsertionAlwaysAddsAPositionWithAPatternOfItsOwn)
{
    CTeilungsPosition* pErste = m_pTeilung->FuegePositionEin(1.0);
    CTeilungsPosition* pZweite = m_pTeilung->FuegePositionEin(1.0);
    // Put in last but expected first: insertion sorts by value. The two positions at 1.0 both
    // stay, so an equal value does not merge with the one already there.
    m_pTeilung->FuegePositionEin(0.5);
    ASSERT_NE(pErste, nullptr);
    ASSERT_NE(pZweite, nullptr);
    EXPECT_NE(pErste, pZweite);
    EXPECT_EQ(Werte(), (std::vector<double>{0.5, 1.0, 1.0}));
    for (const CTeilungsPosition* pPosition : {pErste, pZweite})
    {
        // Each position has a pattern of its own, different from the division's and from that of
        // its twin at the same place. Changing one stud therefore does not change the others.
        EXPECT_NE(pPosition->GetMuster(), m_pTeilung->GetMuster());
        EXPECT_NE(dynamic_cast<const CPfosten*>(pPosition->GetMuster()), nullptr);
        EXPECT_DOUBLE_EQ(pPosition->GetBreite(), kStielBreite);
    }
    EXPECT_NE(pErste->GetMuster(), pZweite->GetMuster());
}

TEST_F(HRBTeilungTest, ACornerPostIsFoundAgainByItsCornerAndNumber)
{
    CTeilungsPosition* pErster = EckPfosten(2.0, 1);
    m_pTeilung->FuegePositionEin(1.0);
    // The same corner and number ask for 0.1 instead of 2.0. The division returns the post it has
    // and moves it, and it also moves in the list: from behind the stud at 1.0 to in front of it.
    EXPECT_EQ(EckPfosten(0.1, 1), pErster);
    EXPECT_EQ(pErster->GetLage(), 0);
    // Another number at the same corner is another post, so a third position appears.
    EXPECT_NE(EckPfosten(3.0, 2), pErster);
    EXPECT_EQ(Werte(), (std::vector<double>{0.1, 1.0, 3.0}));
    CTeilungsListe eckPfosten;
    // With FALSE the corner posts are listed but stay in the division: two in the list, and still
    // all three positions in the division afterwards.
    m_pTeilung->EntnimmEckPfosten(eckPfosten, FALSE);
    EXPECT_EQ(eckPfosten.GetCount(), 2);
    EXPECT_EQ(m_pTeilung->GetPositionen().GetCount(), 3);
}

TEST_F(HRBTeilungTest, DistributionPlacesTheEndsOfTheWallsLineByType)
{
    struct Fall
    {
        int nArt;
        double dEinzug;
    };
    // Type 3 stands at the line's ends, type 0 half a stud inside; outside a timber-frame project
    // no wall-end stud joins them.
    m_pProjekt->m_Konstruktionsart = Int(0);
    for (const Fall fall : {Fall{3, 0.0}, Fall{0, kStielBreite / 2}})
    {
        // Each case starts from an empty division, so the first and last values come from this
        // distribution and not from the case before.
        m_pTeilung->GetPositionen().LoescheAlle();
        m_pTeilung->SetArt(fall.nArt);
        m_pTeilung->SetWandEndeVorgabe(CHRBTeilung::kSchicht1, 0.0);
        ASSERT_TRUE(m_pTeilung->Verteilen(m_Set));
        const std::vector<double> werte = Werte();
        // Stops the test before front() and back(), which must not be called on an empty vector.
        ASSERT_GE(werte.size(), 2u) << fall.nArt;
        // With type 0 the outermost stud is centred half its width inside, so its outer face is
        // flush with the end of the line. With type 3 the centre itself lies on the end.
        EXPECT_NEAR(werte.front(), Anfang() + fall.dEinzug, 1e-9) << fall.nArt;
        EXPECT_NEAR(werte.back(), Ende() - fall.dEinzug, 1e-9) << fall.nArt;
        const CTeilungsPunkt* pPunkt = m_pTeilung->GetPositionen().GetFirst()->GetTeilungsPunkt();
        ASSERT_NE(pPunkt, nullptr);
        // The distribution's points carry no timber of their own but do carry the division's
        // spacing. The wall-end stud is the opposite case, a point with timber.
        EXPECT_FALSE(pPunkt->IstMitHolz());
        EXPECT_DOUBLE_EQ(pPunkt->GetFeldAbstand(), kAbstand);
    }
    // Locked: nothing.
    m_pTeilung->GetPositionen().LoescheAlle();
    // Mode 1 locks the division. Verteilen then answers FALSE and leaves the list as it found it,
    // here empty.
    m_pTeilung->SetModus(1);
    EXPECT_FALSE(m_pTeilung->Verteilen(m_Set));
    EXPECT_TRUE(Werte().empty());
}

// A division whose insertion of points fails.
class FScheiterndeTeilung : public CHRBTeilung
{
public:
    using CHRBTeilung::CHRBTeilung;
    // The distribution puts in its points through this virtual method. Throwing here breaks it off
    // at a moment when the corner posts have been set aside.
    CTeilungsPosition* FuegeTeilungsPunktEin(double, BOOL, const double*) override
    {
        throw std::runtime_error("no room");
    }
};

TEST_F(HRBTeilungTest, CornerPostsSurviveEveryRedistributionAndAFailureIsAnswered)
{
    EckPfosten(0.05, 1);
    EckPfosten(3.95, 2);
    // An ordinary stud for contrast: it is in the list at first but must not survive the clearing
    // at the end.
    m_pTeilung->FuegePositionEin(2.0);
    // Compared for exact equality and not within a margin, so the posts have to come back with the
    // very values they had.
    const std::vector<double> eckWerte{0.05, 3.95};
    const auto eckPfostenWerte = [this]
    {
        // FALSE leaves the posts in the division, so looking at them between the steps does not
        // disturb what is being tested.
        CTeilungsListe eckPfosten;
        m_pTeilung->EntnimmEckPfosten(eckPfosten, FALSE);
        std::vector<double> werte;
        for (POSITION pos = eckPfosten.GetHeadPosition(); pos;)
            werte.push_back(eckPfosten.GetNext(pos)->GetPosition());
        return werte;
    };
    ASSERT_TRUE(m_pTeilung->Verteilen(m_Set));
    EXPECT_EQ(eckPfostenWerte(), eckWerte);
    m_pTeilung->Berechnen(m_Set);
    EXPECT_EQ(eckPfostenWerte(), eckWerte);
    // Clearing with lock 0 takes every other position.
    EXPECT_EQ(m_pTeilung->VorbereitenVerteilung(), 0);
    EXPECT_EQ(Werte(), eckWerte);

    // A distribution that fails half-way still puts the corner posts back, and says so.
    const CRefPointer<FScheiterndeTeilung> pScheiternd(new FScheiterndeTeilung(m_pWand));
    // This division is made by hand and not by SetUp, so it needs its plane and axis before it can
    // be distributed.
    pScheiternd->SetTraegerFlaeche(m_pFlaeche);
    pScheiternd->SetAchseVonWand(*m_pWand);
    const CRefPointer<CEckPfosten> pPfosten(new CEckPfosten);
    pScheiternd->GetEckPfostenPosition(0.05, *pPfosten);
    // The exception must not leave Verteilen; the caller learns of the failure from the FALSE. The
    // count of 1 afterwards is the corner post alone, with no half-finished points beside it.
    EXPECT_FALSE(pScheiternd->Verteilen(m_Set));
    ASSERT_EQ(pScheiternd->GetPositionen().GetCount(), 1);
    EXPECT_TRUE(pScheiternd->GetPositionen().GetFirst()->IstEckPfosten());
}

TEST_F(HRBTeilungTest, AnOpeningAddsAnEntryForEachSideStudItHas)
{
    // The reference point lies 1.5 along the axis and marks the left edge of the opening, so the
    // opening reaches from 1.5 to 2.3.
    const CPunkt bezug = m_pTeilung->GetUrsprung() + 1.5 * m_pTeilung->GetRichtung();
    const CRefPointer<FOeffnung> pOeffnung(new FOeffnung(m_pWand, bezug, 0.8));
    pOeffnung->m_Stiele[0] = {TRUE, 0.08, 0.16, 0.01};
    m_pTeilung->FuegePositionEin(0.5);
    CHRBPosArr stiele;
    m_pTeilung->SammleHRBPos(stiele);
    // One entry is the regular stud at 0.5, the other the opening's left stud. The right side has
    // none yet and adds no entry.
    ASSERT_EQ(stiele.size(), 2u);
    EXPECT_EQ(stiele[1].pPosition, nullptr);
    // The stud stands outside the opening: 1.5 less the gap of 0.01 less half its width of 0.04
    // puts its centre at 1.45.
    EXPECT_NEAR(stiele[1].dWert, 1.5 - 0.01 - 0.04, 1e-9);
    EXPECT_DOUBLE_EQ(stiele[1].dBreite, 0.08);
    EXPECT_DOUBLE_EQ(stiele[1].dStaerke, 0.16);
    // With the right one too, on the far side of the opening.
    pOeffnung->m_Stiele[1] = {TRUE, 0.1, 0.2, 0.02};
    // Emptied first, so that the size checked below counts the entries of this call alone.
    stiele.clear();
    m_pTeilung->SammleHRBPos(stiele);
    ASSERT_EQ(stiele.size(), 3u);
    // Right of the opening the sum runs the other way: 1.5 + 0.8 for the far edge, then the gap of
    // 0.02 and half of 0.1, which gives 2.37.
    EXPECT_NEAR(stiele[2].dWert, 1.5 + 0.02 + 0.05 + 0.8, 1e-9);
    // An opening of another wall adds nothing.
    const CRefPointer<FOeffnung> pAndere(new FOeffnung(m_pHausGrund->GetHausseite(2), bezug, 0.8));
    // It has the same reference point as the first opening but belongs to side 2. The wall
    // decides, not the place.
    pAndere->m_Stiele[0] = {TRUE, 0.08, 0.16, 0.0};
    stiele.clear();
    m_pTeilung->SammleHRBPos(stiele);
    EXPECT_EQ(stiele.size(), 3u);
}

TEST_F(HRBTeilungTest, AGapWiderThanTheSpacingGetsAStudBesideTheOpeningOrCornerPost)
{
    // The two positions serve the cases below as a regular stud and as a corner post. What counts
    // there is the kind of position; where the stud stands is given by the value in each entry.
    CTeilungsPosition* pRegel = m_pTeilung->FuegePositionEin(0.0);
    CTeilungsPosition* pEck = EckPfosten(0.0, 1);
    struct Fall
    {
        const char* pszName;
        CHRBPos s;
        CHRBPos r;
        // The stud expected, or none.
        bool bStiel;
        double dWert;
    };
    // The widest distance between stud centres that still needs no further stud. The first case
    // lies exactly on it, the second 0.00001 above.
    const double dGrenze = kAbstand + CHRBTeilung::kSpielraum;
    const double w = kStielBreite;
    // A new stud is centred one stud width from its neighbour, so the two touch. It goes beside
    // the opening stud or corner post, never beside the regular one: from 0 to 1.0 it stands at w
    // or at 1.0 - w, depending on the side. In the last case the centres are 0.7 apart, but the
    // wide stud's left face is already at 0.7 - 0.65 = 0.05, which leaves no room for a stud.
    const Fall faelle[] = {
        {"gap of exactly the spacing and its margin", Stiel(0.0, pRegel), Stiel(dGrenze), false, 0.0},
        {"gap just above: beside the opening stud", Stiel(0.0, pRegel), Stiel(dGrenze + 1e-5), true,
         dGrenze + 1e-5 - w},
        {"from an opening stud to a regular stud: beside the opening stud", Stiel(0.0), Stiel(1.0, pRegel),
         true, w},
        {"from a corner post to a regular stud: beside the corner post", Stiel(0.0, pEck), Stiel(1.0, pRegel),
         true, w},
        {"from a regular stud to a corner post: beside the corner post", Stiel(0.0, pRegel), Stiel(1.0, pEck),
         true, 1.0 - w},
        {"a thinner stud bounds no gap", Stiel(0.0, pRegel), {nullptr, 1.0, w, kWandDicke / 2}, false, 0.0},
        {"no room beside the opening stud", Stiel(0.0, pRegel), {nullptr, 0.7, 1.3, kWandDicke}, false, 0.0},
    };
    for (const Fall& fall : faelle)
    {
        CHRBPosArr stiele;
        stiele.push_back(fall.s);
        stiele.push_back(fall.r);
        // Studs added by earlier cases stay in the division, so the growth is checked and not the
        // total.
        const INT_PTR nVorher = m_pTeilung->GetPositionen().GetCount();
        const CHRBPosArr neue = m_pTeilung->ErgaenzeStiele(stiele);
        // One stud for each gap, not a row that fills it. Between 0 and 1.0 the remaining distance
        // is still wider than 0.625 and is left alone here.
        ASSERT_EQ(neue.size(), fall.bStiel ? 1u : 0u) << fall.pszName;
        EXPECT_EQ(m_pTeilung->GetPositionen().GetCount(), nVorher + static_cast<INT_PTR>(neue.size()))
            << fall.pszName;
        if (fall.bStiel)
        {
            EXPECT_NEAR(neue[0].dWert, fall.dWert, 1e-9) << fall.pszName;
        }
    }
}

TEST_F(HRBTeilungTest, TheSpacingOfAStudsPointHoldsForTheGapsAfterIt)
{
    CTeilungsPosition* pMitPunkt = m_pTeilung->FuegeTeilungsPunktEin(0.0, TRUE);
    pMitPunkt->GetTeilungsPunkt()->SetAbstand(1.0);
    // No spacing is set on this stud. The 1.0 from the point at 0.0 has to carry on past it, or
    // the second gap, from 0.9 to 1.8, would be judged by 0.625 and get a stud.
    CTeilungsPosition* pRegel = m_pTeilung->FuegePositionEin(0.9);
    CHRBPosArr stiele;
    stiele.push_back(Stiel(0.0, pMitPunkt));
    stiele.push_back(Stiel(0.9, pRegel));
    stiele.push_back(Stiel(1.8));
    // Both gaps are narrower than the point's spacing 1.0, wider than the division's 0.625.
    EXPECT_TRUE(m_pTeilung->ErgaenzeStiele(stiele).empty());
}

TEST(HRBPosArr, FindsTheStudWhoseSpanHoldsAValueTheLastOneToo)
{
    CHRBPosArr stiele;
    constexpr double w = HolzbauWandTest::kStielBreite, t = HolzbauWandTest::kWandDicke;
    stiele.push_back({nullptr, 1.0, w, t});
    stiele.push_back({nullptr, 2.0, w, t});
    const struct
    {
        double x;
        int nEintrag;
    } faelle[] = {{1.0, 0}, {2.0, 1}, {2.03, 1}, {1.97, 1}, {2.031, -1}, {1.5, -1}};
    for (const auto& fall : faelle)
    {
        const CHRBPos* pStiel = stiele.FindePos(fall.x);
        // The result points into the array, so subtracting the array's start gives the index; null
        // becomes -1. Both edges belong to the span: the stud at 2.0 holds 1.97 and 2.03 but no
        // longer 2.031, and 1.5 lies between the two studs.
        EXPECT_EQ(pStiel ? pStiel - stiele.data() : -1, fall.nEintrag) << fall.x;
    }
}

TEST_F(HRBTeilungTest, PanelJointsGetAStudUnlessOneCoversThem)
{
    // A joint point across the wall from the axis: only its place along the axis counts.
    const auto stoss = [this](double x) {
        // Moved 0.1 off the axis on purpose. A joint measured by its distance from the origin
        // instead of along the axis would come out at the wrong place.
        return m_pTeilung->GetUrsprung() + x * m_pTeilung->GetRichtung() +
               CPunkt(0.0, 0.1, 0.0, FALSE, FALSE);
    };
    const auto platten = [&](int nArt, std::initializer_list<double> stoesse)
    {
        const CRefPointer<CWandPlatten> pPlatten(new CWandPlatten);
        pPlatten->SetWand(m_pWand);
        pPlatten->SetPlattenArt(nArt);
        for (const double x : stoesse)
            pPlatten->AddStoss(stoss(x));
        // The panels are found through the database and not passed to the division. The pointers
        // returned here keep them alive until the end of the test.
        pPlatten->AddToDataBase(FALSE);
        return pPlatten;
    };
    // Joints at 2.0 and 3.03 are covered (the latter by the last stud only), the one at 1.0 is
    // not; the second sheathing's joint at 1.0 is covered by the stud the first one got. Panels of
    // kind 2 get no studs.
    const auto pAussen = platten(CWandPlatten::kStielPlatten, {1.0, 2.0, 3.03});
    const auto pInnen = platten(CWandPlatten::kStielPlatten, {1.0});
    const auto pAndere = platten(2, {1.5});
    CHRBPosArr stiele;
    // Each stud goes both into the division and into the array, because the search for covering
    // studs works on the array.
    for (const double v : {2.0, 3.0})
        stiele.push_back({m_pTeilung->FuegePositionEin(v), v, kStielBreite, kWandDicke});
    m_pTeilung->StieleAnPlattenStoessen(stiele);
    const std::vector<double> werte = Werte();
    // Two studs from the start and one new one at 1.0. The joint at 3.03 lies on the edge of the
    // stud at 3.0, and a stud for the joint at 1.5 would have made a fourth.
    ASSERT_EQ(werte.size(), 3u);
    EXPECT_NEAR(werte[0], 1.0, 1e-9);
    // The new stud was added to the array as well. Without that, the inner sheathing's joint at
    // 1.0 would find no cover and get a second stud at the same place.
    EXPECT_EQ(stiele.size(), 3u);
}

TEST_F(HRBTeilungTest, TheWallEndStudFollowsTheMethodAndTheType)
{
    constexpr double d = 0.1;
    CPunkt p1, p2, p3, p4;
    // Layer 1 gets a thickness of its own, so that its edge differs from that of the bearing
    // layer. The contour has to be computed after this change, since the expected value is read
    // from it.
    m_pWand->GetSchichten()->SetStaerke(1, 0.05);
    m_pWand->MakeDirty();
    m_pWand->GetSchichten()->BerechneSchichtKontur(1, p1, p2, p3, p4);
    const double dSchicht1 = m_pTeilung->GetAchsposition(p1);
    // The wall runs from (0, 0) along x; its bearing layer lies 0.2 inside, towards +y.
    struct Fall
    {
        int nMethode;
        int nArt;
        double v;
    };
    // Type 3 measures inwards from the start of the wall, type 2 from its end. On the outer face
    // that gives 0.1 and 4.0 - 0.1 = 3.9. On the inside, 0.2 from each end, it gives 0.2 + 0.1 =
    // 0.3 and 3.8 - 0.1 = 3.7.
    const Fall faelle[] = {
        {CHRBTeilung::kSchicht1, 3, dSchicht1 + d}, {CHRBTeilung::kSchicht0Aussen, 3, d},
        {CHRBTeilung::kSchicht0Aussen, 2, 4.0 - d}, {CHRBTeilung::kEcke, 3, 0.2 + d},
        {CHRBTeilung::kAlleSchichten, 2, 3.8 - d},
    };
    for (const Fall& fall : faelle)
    {
        // Emptied for every case, because GetFirst below has to be the stud just placed.
        m_pTeilung->GetPositionen().LoescheAlle();
        m_pTeilung->SetArt(fall.nArt);
        m_pTeilung->SetWandEndeVorgabe(fall.nMethode, d);
        ASSERT_TRUE(m_pTeilung->SetzeWandEndStiel()) << fall.nMethode << " " << fall.nArt;
        const CTeilungsPosition* pStiel = m_pTeilung->GetPositionen().GetFirst();
        EXPECT_NEAR(pStiel->GetPosition(), fall.v, 1e-9) << fall.nMethode << " " << fall.nArt;
        EXPECT_TRUE(pStiel->GetTeilungsPunkt()->IstMitHolz());
    }
    // An axis beside the outline (a reference line across the wall) measures the stud along the
    // axis, not by its distance from the origin.
    m_pTeilung->GetPositionen().LoescheAlle();
    // The origin now lies 0.3 beside the wall's outer face. The stud is still 0.1 along the axis,
    // whereas its straight distance from the origin would be about 0.316.
    m_pTeilung->SetUrsprung(m_pTeilung->GetUrsprung() + CPunkt(0.0, -0.3, 0.0, FALSE, FALSE));
    m_pTeilung->SetArt(3);
    m_pTeilung->SetWandEndeVorgabe(CHRBTeilung::kSchicht0Aussen, d);
    ASSERT_TRUE(m_pTeilung->SetzeWandEndStiel());
    EXPECT_NEAR(Werte().front(), d, 1e-9);
    // Puts the axis back on the wall, so the refusals below come from the type and the project and
    // not from the shifted origin.
    m_pTeilung->SetAchseVonWand(*m_pWand);

    // Types 0, 1 and 4 and a project that is no timber-frame project place none.
    m_pTeilung->GetPositionen().LoescheAlle();
    for (const int nArt : {0, 1, 4})
    {
        m_pTeilung->SetArt(nArt);
        EXPECT_FALSE(m_pTeilung->SetzeWandEndStiel()) << nArt;
    }
    // Type 3 placed a stud above, so the refusal that follows is due to the project's kind of
    // construction alone.
    m_pTeilung->SetArt(3);
    m_pProjekt->m_Konstruktionsart = Int(0);
    EXPECT_FALSE(m_pTeilung->SetzeWandEndStiel());
    EXPECT_TRUE(Werte().empty());
}

TEST_F(HRBTeilungTest, AtTheCornerTheStudMovesToWhereTheOtherWallsFaceCrossesTheWalls)
{
    // A corner that makes side 2 the neighbour at the start: its inner face x = 3.8 crosses side 1's
    // inner face y = 0.2 at (3.8, 0.2).
    const CRefPointer<CEckeWandWand> pEcke(new CEckeWandWand(m_pWand, CEckeWandWand::Lage::kAnfang,
                                                             m_pHausGrund->GetHausseite(2),
                                                             CEckeWandWand::Lage::kEnde, TRUE));
    // The type measures from the start and the distance is 0, so the result is the crossing
    // itself. Measured from the wall's own inner side it would be 0.2; the 3.8 can come only from
    // the neighbour's face.
    m_pTeilung->SetArt(3);
    m_pTeilung->SetWandEndeVorgabe(CHRBTeilung::kEcke, 0.0);
    ASSERT_TRUE(m_pTeilung->SetzeWandEndStiel());
    EXPECT_NEAR(Werte().front(), 3.8, 1e-9);
}

TEST_F(HRBTeilungTest, SupportsAndOpeningsSeeTheirStudsBuiltFirstCornerPostsAreLeft)
{
    // Declared before the positions, which keep a reference to it.
    std::vector<const CBasePosition*> protokoll;
    const auto position = [&](double v, BOOL bInListe)
    {
        const CRefPointer<FProtokollPosition> pPosition(new FProtokollPosition(v, m_pTeilung, protokoll));
        // Appending does not sort, so the positions are made in ascending order. With FALSE the
        // position stays outside the division's list, like a post that belongs to the support
        // alone.
        if (bInListe)
            m_pTeilung->HaengePositionAn(pPosition);
        return static_cast<FProtokollPosition*>(pPosition);
    };
    FProtokollPosition* pRest = position(0.5, TRUE);
    FProtokollPosition* pAuflagerStiel = position(1.0, TRUE);
    FProtokollPosition* pOeffnungsStiel = position(2.0, TRUE);
    FProtokollPosition* pEckPfosten = position(3.0, TRUE);
    FProtokollPosition* pAuflagerEigene = position(1.0, FALSE);
    const CRefPointer<CEckPfosten> pPfosten(new CEckPfosten);
    // The pattern is what makes this position a corner post; its class is the same as that of the
    // other three.
    pEckPfosten->SetMuster(pPfosten);
    const CRefPointer<FAuflager> pAuflager(new FAuflager(m_pWand));
    pAuflager->m_Pfosten.Add(pAuflagerStiel);
    pAuflager->m_pRandpfosten1 = pAuflagerEigene;
    const CRefPointer<FOeffnung> pOeffnung(new FOeffnung(m_pWand, m_pTeilung->GetUrsprung(), 1.0));
    pOeffnung->SetSeitenPositionLinks(pOeffnungsStiel);

    // Set to a value other than 0 beforehand, so that the check below shows the computation
    // resetting it.
    m_pTeilung->m_nMarkiert = 1;
    m_pTeilung->Berechnen(m_Set);
    // Addresses are compared, so the order and the number of calls both count. The support's stud
    // and the opening's stud are also in the division's list, yet each is computed once. The
    // support's own edge post is computed although it is not in the list, and the corner post does
    // not appear.
    EXPECT_EQ(protokoll,
              (std::vector<const CBasePosition*>{pAuflagerStiel, pAuflagerEigene, pOeffnungsStiel, pRest}));
    EXPECT_EQ(m_pTeilung->m_nMarkiert, 0);
    // The computation leaves the list alone: the corner post at 3.0 is still in it, and the
    // support's own post did not add a second 1.0.
    EXPECT_EQ(Werte(), (std::vector<double>{0.5, 1.0, 2.0, 3.0}));
}

TEST_F(HRBTeilungTest, ASolidWallSkipsPurlinSupportsAndOpenings)
{
    const CRefPointer<FAuflager> pAuflager(new FAuflager(m_pWand));
    m_pTeilung->BearbeiteWandOeffnungen();
    // First the counter-check with the layered wall: the support is asked once and sees the
    // division's stud width.
    EXPECT_EQ(pAuflager->m_Breiten, std::vector<double>{kStielBreite});
    // Replacing layer 0 is enough to make the wall solid. The size stays at 1 after the second
    // call, so the support was not asked again.
    m_pWand->GetSchichten()->SetAt(0, CRefPointer<CSchicht>(new FMassivschicht));
    m_pTeilung->BearbeiteWandOeffnungen();
    EXPECT_EQ(pAuflager->m_Breiten.size(), 1u);
}

TEST_F(HRBTeilungTest, TheFillLetsTheCornersAdjustTheDivision)
{
    CHausGrund& hausGrund = *m_pHausGrund;
    // The corners are not passed to the division. It has to recognise its wall in either role: as
    // the second wall of this corner and as the first, continuous one of the next. The third
    // corner joins sides 2 and 3 and must be left out.
    const CRefPointer<FEcke> pAmAnfang(new FEcke(hausGrund.GetHausseite(4), CEckeWandWand::Lage::kEnde,
                                                 m_pWand, CEckeWandWand::Lage::kAnfang, TRUE));
    const CRefPointer<FEcke> pDurch(new FEcke(m_pWand, CEckeWandWand::Lage::kDurchlaufend,
                                              hausGrund.GetHausseite(3), CEckeWandWand::Lage::kEnde, TRUE));
    const CRefPointer<FEcke> pFremd(new FEcke(hausGrund.GetHausseite(2), CEckeWandWand::Lage::kEnde,
                                              hausGrund.GetHausseite(3), CEckeWandWand::Lage::kAnfang, TRUE));
    m_pTeilung->FuelleZwischenPunkten();
    // A size of 1 also rules out that a corner adjusts the division twice in one fill.
    EXPECT_EQ(pAmAnfang->m_Angepasst.size(), 1u);
    EXPECT_EQ(pDurch->m_Angepasst.size(), 1u);
    EXPECT_TRUE(pFremd->m_Angepasst.empty());
}

} // namespace
} // namespace hrb_teilung_test
