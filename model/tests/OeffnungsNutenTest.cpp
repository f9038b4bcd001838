// The grooves and slots the frames of openings ask of the studs beside them and the logs around
// them, and the face of a member that looks in a direction.
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/object/HolzSeiten.h"

#include "model/groundplan/Wand.h"
#include "model/machining/NutenFalzen.h"
#include "model/machining/Schlitzen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/openings/Stoerung.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace oeffnungs_nuten_test
{
// A vertical wall plane in y = 0 over x in [0, 6] and z in [0, 2.5].
class FWandEbene : public CTraegerFlaeche
{
public:
    // The four points go round the rectangle in order. The kind kArtWand marks the plane as a
    // wall's.
    explicit FWandEbene(CWand* pWand) : m_pWand(pWand)
    {
        auto punkte = PunkteAus({CPunkt(0, 0, 0), CPunkt(6, 0, 0), CPunkt(6, 0, 2.5), CPunkt(0, 0, 2.5)});
        SetPunkteBereinigt(punkte, TRUE);
        SetArt(0, kArtWand);
    }
    // This is how a member's plane names its wall. The log test relies on it: a log whose plane
    // returns another wall gets no cuts from the opening.
    CWand* GetWand() const override { return m_pWand; }
    CRefPointer<CWand> m_pWand;
};

// A window of its wall from (1, 0, 0.8), 1.2 wide and 1.3 high, made from its macro.
class FOeffnung : public CAuswechslung
{
public:
    explicit FOeffnung(CWand* pWand) : m_pWand(pWand)
    {
        // The expected numbers in the tests follow from this: the sides stand at x = 1.0 and 2.2,
        // the bottom line at z = 0.8 and the top line at 2.1.
        GetStoerung()->SetMasse(CPunkt(1.0, 0.0, 0.8), 1.2, 1.3, 0, nullptr);
        // Offset, width and depth all differ, so a groove that mixed them up would be noticed.
        m_pMakro->m_NutVersatz = Double(0.01);
        m_pMakro->m_NutBreite = Double(0.03);
        m_pMakro->m_NutTiefe = Double(0.02);
        // All four edges start switched on; a test that needs one off changes it in the macro.
        for (Int* pSchalter :
             {&m_pMakro->m_ErsteSeite, &m_pMakro->m_ZweiteSeite, &m_pMakro->m_Unten, &m_pMakro->m_Oben})
            *pSchalter = Int(1);
        // The opening works with this same macro object, so a switch changed later through
        // m_pMakro takes effect at the next computation without setting the macro again.
        SetMakro(m_pMakro);
    }
    CWand* GetWand() const override { return m_pWand; }

    // Created by its initializer before the constructor's body runs, which is why the body can
    // fill it at once.
    CRefPointer<CAuswechslungsMakro> m_pMakro{new CAuswechslungsMakro};
    CPtr<CWand> m_pWand;
};

// Collects the frame grooves among a member's machinings, in their stored order. The pointers keep
// nothing alive, and a new computation may replace the grooves, so the tests fetch the list again
// after each run.
std::vector<CNuten_Falzen_Auswechslung*> Nuten(const CHolz& holz)
{
    std::vector<CNuten_Falzen_Auswechslung*> nuten;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (auto* pNut = KindCast<CNuten_Falzen_Auswechslung>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            nuten.push_back(pNut);
    return nuten;
}

// The same walk for log slots, kept separate so that a test can count slots and grooves
// independently on one log.
std::vector<CSchlitzen_Blockbohle*> Schlitze(const CHolz& holz)
{
    std::vector<CSchlitzen_Blockbohle*> schlitze;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (auto* pSchlitz = KindCast<CSchlitzen_Blockbohle>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            schlitze.push_back(pSchlitz);
    return schlitze;
}

// The null check ends only this helper: a missing point is reported as a failure and not
// dereferenced, and the calling test goes on.
void ErwartePunkt(const CObjPunkt* pPunkt, const CPunkt& erwartet)
{
    ASSERT_NE(pPunkt, nullptr);
    EXPECT_NEAR(pPunkt->x, erwartet.x, 1e-9);
    EXPECT_NEAR(pPunkt->y, erwartet.y, 1e-9);
    EXPECT_NEAR(pPunkt->z, erwartet.z, 1e-9);
}

class OeffnungsNuten : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        // Comes after the project's storage is set up, and TearDown undoes the two in the opposite
        // order.
        GetGesamtBerechnung()->Einschalten();
        // The computation is later handed only a stud or a log, so the opening has to be stored
        // beforehand for it to be found.
        m_pOeffnung->AddToDataBase(FALSE);
    }
    void TearDown() override
    {
        // The members are released first, while the opening, the computation and the storage are
        // still there; the storage is closed last.
        m_hoelzer.clear();
        m_pOeffnung->RemoveFromDataBase();
        LoescheGesamtBerechnung();
        ProjektSpeicherTest::TearDown();
    }

    // A stored member of the kind on the plane, its body the box from a to b, in the frame x, y, z.
    CHolz* Holz(UINT nArt, CTraegerFlaeche* pEbene, const CPunkt& a, const CPunkt& b, const CPunkt& x,
                const CPunkt& y, const CPunkt& z)
    {
        // The plane is given to the position here and to the member itself below, so both name the
        // same one.
        auto* pPosition = new FArtPosition(nArt, new FMuster(nArt), m_pTeilung, pEbene);
        // x, y and z are the member's own axes in world coordinates. They decide which face counts
        // as left, right, top or bottom, so the expected sides depend on them.
        pPosition->SetRahmen({x, y, z, CPunkt()});
        // The reference is taken before the member is built on the position, and it lasts as long
        // as the fixture.
        m_positionen.emplace_back(pPosition);
        m_hoelzer.push_back(GespeichertesHolz(pPosition, a, b));
        m_hoelzer.back()->SetTraegerFlaeche(pEbene);
        // The pointer stays valid until TearDown clears m_hoelzer, so tests may use it without
        // holding a reference.
        return m_hoelzer.back();
    }
    // A stud standing from x0 to x1 along the wall, the opening's height through.
    CHolz* Stiel(double x0, double x1)
    {
        // The member's X points up, its Y along the wall and its Z through the wall. A stud's face
        // towards larger x is therefore its +Y face, kSeiteLinks, and the opposite one
        // kSeiteRechts.
        return Holz(1199, m_pEbene, CPunkt(x0, 0, 0), CPunkt(x1, 0.12, 2.5), CPunkt(0, 0, 1), CPunkt(1, 0, 0),
                    CPunkt(0, 1, 0));
    }
    // A log of the plane's wall from a to b along the wall.
    CHolz* Bohle(CTraegerFlaeche* pEbene, const CPunkt& a, const CPunkt& b)
    {
        // The member's axes are the world's, so a log's ends lie along the wall and its top face
        // is kSeiteOben.
        return Holz(CHolz::kArtBlockbohle, pEbene, a, b, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    }

    // Has to stay ahead of the plane and the opening: members are initialized in the order of
    // declaration, and both of them are built with this wall.
    CRefPointer<CWand> m_pWand{new CWand};
    CRefPointer<FWandEbene> m_pEbene{new FWandEbene(m_pWand)};
    CRefPointer<FOeffnung> m_pOeffnung{new FOeffnung(m_pWand)};
    CRefPointer<CTeilung> m_pTeilung{new FTeilung};
    std::vector<CRefPointer<CBasePosition>> m_positionen;
    std::vector<CRefPointer<CHolz>> m_hoelzer;
};
} // namespace oeffnungs_nuten_test

using namespace oeffnungs_nuten_test;

TEST(SeiteZuRichtung, TheAxesAreTriedYThenZThenXAndALaterOneMustBeStrictlyBetter)
{
    // Used for both components of the 45 degree case, so they are exactly equal and the tie is a
    // real one: Y is tried first and Z, no better, does not replace it.
    const double c = std::sqrt(0.5);
    struct Fall
    {
        const char* name;
        CPunkt richtung;
        int nSeite;
    } const faelle[] = {
        {"-X", CPunkt(-1, 0, 0), kSeiteAnfang},
        {"+X", CPunkt(1, 0, 0), kSeiteEnde},
        {"+Z", CPunkt(0, 0, 1), kSeiteOben},
        {"-Z", CPunkt(0, 0, -1), kSeiteUnten},
        {"+Y", CPunkt(0, 1, 0), kSeiteLinks},
        {"-Y", CPunkt(0, -1, 0), kSeiteRechts},
        {"45 degrees between +Y and +Z", CPunkt(0, c, c), kSeiteLinks},
        {"Z a little better than Y", CPunkt(0, 0.7, 0.71), kSeiteOben},
        {"exactly 0.01 along Y is not enough", CPunkt(0, 0.01, 0), kSeiteKeine},
        {"just above 0.01", CPunkt(0, 0, -0.0101), kSeiteUnten},
    };
    const auto position = HolzPosition(1203);
    // Without a body there are no faces to fall back on, so the answers come from the axes alone
    // and kSeiteKeine can be seen.
    const CRefPointer<CHolz> pOhneKoerper(new CHolz(position, FALSE));
    for (const Fall& fall : faelle)
        EXPECT_EQ(GetSeiteZuRichtung(*pOhneKoerper, fall.richtung), fall.nSeite) << fall.name;
}

TEST(SeiteZuRichtung, BelowTheThresholdOnEveryAxisTheBodysFaceKindsDecide)
{
    // The member frame is turned 45 degrees about Z against its body, whose faces are kinded along
    // the world axes: a small direction along world x is under 0.01 on every axis of the frame but
    // over it against the normal of the body's end face.
    const double c = std::sqrt(0.5);
    const auto position = HolzPosition(1203);
    // Sets X and Y of the frame at 45 degrees to the world axes and leaves Z as it is.
    position->SetRahmen({CPunkt(c, c, 0), CPunkt(-c, c, 0), CPunkt(0, 0, 1), CPunkt()});
    const CRefPointer<CHolz> pHolz(HolzMit(position, Balken(4.0)));
    const CRefPointer<CHolz> pOhneKoerper(new CHolz(position, FALSE));
    // Along the turned X axis this gives 0.012 * 0.7071, about 0.0085, and along Y the same amount
    // negative, both within 0.01. Against the end face's normal it gives the full 0.012.
    const CPunkt klein(0.012, 0, 0);
    EXPECT_EQ(GetSeiteZuRichtung(*pHolz, klein), kSeiteEnde);
    EXPECT_EQ(GetSeiteZuRichtung(*pOhneKoerper, klein), kSeiteKeine) << "no faces to fall back on";
}

TEST_F(OeffnungsNuten, AStudBesideAnOpeningHasOneGrooveIntoItWhileItsSidesSwitchIsOn)
{
    struct Fall
    {
        const char* name;
        BOOL bErste;
        double x0, x1;
        int nSeite;
    } const faelle[] = {
        {"first side", TRUE, 0.88, 1.0, kSeiteLinks},    // looks along the wall
        {"second side", FALSE, 2.2, 2.32, kSeiteRechts}, // looks back against it
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CHolz* pStiel = Stiel(fall.x0, fall.x1);
        // Makes the stud the opening's neighbour on that side. The computation starts from the
        // stud and needs this link to know which edge of the opening it stands at.
        m_pOeffnung->SetSeitenPosition(fall.bErste, KindCast<CTeilungsPosition>(pStiel->GetPosition()));
        // A reference into the opening's own macro, so the assignments in the loop below switch
        // the side the computation reads.
        Int& schalter =
            fall.bErste ? m_pOeffnung->m_pMakro->m_ErsteSeite : m_pOeffnung->m_pMakro->m_ZweiteSeite;

        // The second 1 repeats a run with nothing changed, the 0 takes the groove away, and the
        // last 1 brings it back for the checks after the loop.
        for (const int nSchalter : {1, 1, 0, 1})
        {
            schalter = Int(nSchalter);
            CGesamtBerechnung::StielOeffnungsNuten(*pStiel);
            const auto nuten = Nuten(*pStiel);
            ASSERT_EQ(nuten.size(), nSchalter ? 1u : 0u) << "renewed, never added twice; gone while off";
        }
        const CNuten_Falzen_Auswechslung* pNut = Nuten(*pStiel).front();
        EXPECT_EQ(pNut->GetMaschinenSeite(), fall.nSeite);
        EXPECT_EQ(pNut->GetMakro(), m_pOeffnung->m_pMakro);
        EXPECT_DOUBLE_EQ(pNut->GetVersatz().m_Value, 0.01);
        EXPECT_DOUBLE_EQ(pNut->GetBreite().m_Value, 0.03);
        EXPECT_DOUBLE_EQ(pNut->GetTiefe().m_Value, 0.02);
        // From the opening's reference point to its top, the offset further at both ends.
        ErwartePunkt(pNut->GetAnfangsPunkt(), CPunkt(1.0, 0, 0.79));
        // The height is 0.8 + 1.3 + 0.01 = 2.11, as the start is 0.8 - 0.01 = 0.79. Both points
        // keep x = 1.0 for the second side too, although that side stands at 2.2.
        ErwartePunkt(pNut->GetEndPunkt(), CPunkt(1.0, 0, 2.11));
        // Unlinks the stud, which stays stored until TearDown, so that the next row starts with an
        // opening without neighbours.
        m_pOeffnung->SetSeitenPosition(fall.bErste, nullptr);
    }
}

TEST_F(OeffnungsNuten, ALogIsSlottedAtAnEndThatMeetsTheOpeningAndGroovedWhereItsLinesCrossIt)
{
    // This plane has the same geometry as the fixture's, so only the wall it belongs to keeps the
    // opening from cutting the log in the last row.
    CRefPointer<CWand> pAndereWand(new CWand);
    CRefPointer<FWandEbene> pAndereEbene(new FWandEbene(pAndereWand));
    struct Fall
    {
        const char* name;
        bool bAndereWand;
        // The box of the log. An end 0.005 away from a side at x = 1.0 or 2.2 still counts as
        // meeting it, while one 0.02 away does not.
        CPunkt a, b;
        int nErsteSeite;
        int nSchlitz;               // the end slotted, 0 for none
        std::vector<int> nutSeiten; // the faces grooved
        // The macro's 0.02 plus the log's part on the opening's side of the line. For the bottom
        // line at 0.8 the log reaches up to 0.9, for the top line at 2.1 it reaches down to 2.0:
        // 0.1 + 0.02 = 0.12 each time.
        double dTiefe;              // the groove's depth
    } const faelle[] = {
        {"its end 0.005 before the first side", false, {0, 0, 1.0}, {0.995, 0.12, 1.2}, 1, kSeiteEnde, {}, 0},
        {"its start 0.005 past the second", false, {2.205, 0, 1.0}, {4, 0.12, 1.2}, 1, kSeiteAnfang, {}, 0},
        {"its end 0.02 before the first side", false, {0, 0, 1.0}, {0.98, 0.12, 1.2}, 1, 0, {}, 0},
        {"the first side's switch off", false, {0, 0, 1.0}, {0.995, 0.12, 1.2}, 0, 0, {}, 0},
        {"the bottom line crosses it", false, {0, 0, 0.7}, {4, 0.12, 0.9}, 1, 0, {kSeiteOben}, 0.12},
        {"the top line crosses it", false, {0, 0, 2.0}, {4, 0.12, 2.2}, 1, 0, {kSeiteUnten}, 0.12},
        {"in another wall", true, {0, 0, 0.7}, {0.995, 0.12, 0.9}, 1, 0, {}, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // Set in every row because the opening is shared by all of them and one row turns the
        // switch off.
        m_pOeffnung->m_pMakro->m_ErsteSeite = Int(fall.nErsteSeite);
        CHolz* pBohle =
            Bohle(fall.bAndereWand ? pAndereEbene.operator->() : m_pEbene.operator->(), fall.a, fall.b);
        // Two runs on the same log, since a computation may be repeated: the counts below must be
        // those of a single run.
        for (int nLauf = 0; nLauf < 2; ++nLauf)
            CGesamtBerechnung::BlockbohlenOeffnungen(*pBohle);

        const auto schlitze = Schlitze(*pBohle);
        ASSERT_EQ(schlitze.size(), fall.nSchlitz ? 1u : 0u) << "a second run replaces the slot";
        if (fall.nSchlitz)
        {
            EXPECT_EQ(schlitze.front()->GetHolzKopf(), fall.nSchlitz);
            EXPECT_EQ(schlitze.front()->GetOeffnung(), m_pOeffnung);
            EXPECT_DOUBLE_EQ(schlitze.front()->GetBreite().m_Value,
                             m_pOeffnung->m_pMakro->m_NutBreite.m_Value);
            EXPECT_DOUBLE_EQ(schlitze.front()->GetTiefe().m_Value, m_pOeffnung->m_pMakro->m_NutTiefe.m_Value);
        }
        const auto nuten = Nuten(*pBohle);
        ASSERT_EQ(nuten.size(), fall.nutSeiten.size());
        // Grooves are compared by position, so nutSeiten has to list the faces in the order in
        // which the computation adds them.
        for (size_t i = 0; i < nuten.size(); ++i)
        {
            EXPECT_EQ(nuten[i]->GetMaschinenSeite(), fall.nutSeiten[i]);
            // The macro's depth and the part of the log beyond the opening's line.
            EXPECT_NEAR(nuten[i]->GetTiefe().m_Value, fall.dTiefe, 1e-9);
            // Along the wall the groove runs from 1.0 - 0.01 = 0.99 to 2.2 + 0.01 = 2.21. The
            // height is 0.8, that of the opening's reference point, in the top line's row as well.
            ErwartePunkt(nuten[i]->GetAnfangsPunkt(), CPunkt(0.99, 0, 0.8));
            ErwartePunkt(nuten[i]->GetEndPunkt(), CPunkt(2.21, 0, 0.8));
        }
    }
}

TEST_F(OeffnungsNuten, ALogsOldGroovesGoWhenTheOpeningNoLongerAsksForThem)
{
    CHolz* pBohle = Bohle(m_pEbene, CPunkt(0, 0, 0.7), CPunkt(4, 0.12, 0.9));
    CGesamtBerechnung::BlockbohlenOeffnungen(*pBohle);
    // Makes sure there was a groove to begin with; otherwise the empty list at the end would prove
    // nothing.
    ASSERT_EQ(Nuten(*pBohle).size(), 1u);
    m_pOeffnung->m_pMakro->m_Unten = Int(0);
    CGesamtBerechnung::BlockbohlenOeffnungen(*pBohle);
    EXPECT_TRUE(Nuten(*pBohle).empty());
}

TEST_F(OeffnungsNuten, GroovesAndSlotsReadBackAndRefuseEveryTruncation)
{
    CHolz* pBohle = Bohle(m_pEbene, CPunkt(0, 0, 0.7), CPunkt(4, 0.12, 0.9));
    // The last argument is added to the macro's depth: 0.1 + 0.02 gives the 0.12 expected after
    // reading.
    CNuten_Falzen_Auswechslung* pNut =
        NutAnAuswechslung(pBohle, kSeiteOben, m_pOeffnung->m_pMakro, Double(0.1));
    // The end points are set by hand because no computation runs here; they are then part of the
    // stored record.
    pNut->SetEndpunkte(CPunkt(0.99, 0, 0.8), CPunkt(2.21, 0, 0.8));
    const archiv_test::Bytes nutSatz = archiv_test::Store(pNut);
    const CRefPointer<CNuten_Falzen_Auswechslung> pNutGelesen =
        archiv_test::Load<CNuten_Falzen_Auswechslung>(nutSatz);
    ASSERT_NE(pNutGelesen, nullptr);
    EXPECT_EQ(pNutGelesen->GetMaschinenSeite(), kSeiteOben);
    EXPECT_DOUBLE_EQ(pNutGelesen->GetVersatz().m_Value, 0.01);
    EXPECT_DOUBLE_EQ(pNutGelesen->GetBreite().m_Value, 0.03);
    // The full depth is read back although the macro is not available any more, so the groove's
    // record carries its own measures.
    EXPECT_NEAR(pNutGelesen->GetTiefe().m_Value, 0.12, 1e-12);
    // The groove does not keep its macro: read alone, the macro it names has no owner and goes.
    EXPECT_EQ(pNutGelesen->GetMakro(), nullptr);
    ErwartePunkt(pNutGelesen->GetAnfangsPunkt(), CPunkt(0.99, 0, 0.8));
    ErwartePunkt(pNutGelesen->GetEndPunkt(), CPunkt(2.21, 0, 0.8));
    archiv_fassung::JederAbschnittScheitert<CNuten_Falzen_Auswechslung>(nutSatz);
}

TEST_F(OeffnungsNuten, ALogSlotReadOrConvertedFromTheOlderRecordMakesWayForTheComputationsNewOne)
{
    // The log's end 0.005 before the opening's first side.
    CHolz* pBohle = Bohle(m_pEbene, CPunkt(0, 0, 1.0), CPunkt(0.995, 0.12, 1.2));
    // Lets the computation make the slot, so that the stored record is one of a slot with an
    // opening.
    CGesamtBerechnung::BlockbohlenOeffnungen(*pBohle);
    ASSERT_EQ(Schlitze(*pBohle).size(), 1u);
    const archiv_test::Bytes satz = archiv_test::Store(Schlitze(*pBohle).front());
    archiv_fassung::JederAbschnittScheitert<CSchlitzen_Blockbohle>(satz);
    // The older record: after the machining base its version word 1, the end (32 bits), a mode and
    // the opening.
    const archiv_test::Bytes alt = archiv_fassung::AlteFassung<CSchlitzen_Blockbohle, CBaseBearbeitung>(
        1,
        [](CArchive& ar)
        {
            ar << static_cast<int32_t>(kSeiteEnde) << static_cast<int32_t>(1);
            // Null fills the opening's place, so the record is complete and converts to a slot
            // without an opening.
            ar.WriteObject(nullptr);
        });
    archiv_fassung::JederAbschnittScheitert<CSchlitzen_Blockbohle>(alt);
    for (const archiv_test::Bytes* pSatz : {&satz, &alt})
    {
        // At the start of each round the log has exactly one slot, from the run before the loop or
        // from the end of the previous round. It is removed so that the slot read from the record
        // is the only one on the log.
        CLoeschDienste::Get().LoescheBearbeitung(Schlitze(*pBohle).front(), TRUE);
        const CRefPointer<CSchlitzen_Blockbohle> pGelesen = archiv_test::Load<CSchlitzen_Blockbohle>(*pSatz);
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->GetHolzKopf(), kSeiteEnde);
        // Expected of both records: the older one names no opening, and the newer one is read on
        // its own, apart from the opening it was made for.
        EXPECT_EQ(pGelesen->GetOeffnung(), nullptr);
        // The slot is stored and tied to the log before the body is asked for, so that its removal
        // from both can be observed afterwards.
        pGelesen->AddToDataBase(FALSE);
        pGelesen->AddHolz(*pBohle);
        // With no opening the slot changes nothing and answers FALSE. pGelesen holds a reference,
        // so the object can still be questioned after it has taken itself out of the database.
        EXPECT_FALSE(pGelesen->ModifyKoerper(pBohle));
        EXPECT_FALSE(pGelesen->IsInDataBase()) << "without its opening it deletes itself";
        EXPECT_TRUE(Schlitze(*pBohle).empty());
        // The log's end still lies 0.005 before the opening, so the computation adds a new slot,
        // this time with its opening, which also prepares the next round.
        CGesamtBerechnung::BlockbohlenOeffnungen(*pBohle);
        ASSERT_EQ(Schlitze(*pBohle).size(), 1u);
        EXPECT_EQ(Schlitze(*pBohle).front()->GetOeffnung(), m_pOeffnung);
    }
}
