// What a member is to other members: the expected contacts of the clash check, the flush partner of
// a joint and of a lap at a third member, the dormer membership, head cut-offs and automatic planings, and
// the bodies derived from its own (the body with its partners' cuts, the ridge-slit body).
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/groundplan/Wand.h"
#include "model/machining/BeziehungsBearbeitungen.h"
#include "model/machining/Blatten.h"
#include "model/machining/FirstSpalt.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/KopfAbschnitt.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/openings/Gaupe.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/Pfette.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <functional>

namespace holz_beziehungen_test
{

// Builds members from boxes and joins them through machinings, so that a test can ask one member
// about another. Holz makes a member of a kind, a pattern and perhaps a carrier plane, Verbinde
// makes a machining and enters both members in it, and the question is then put to the members
// themselves. The fixture keeps the machinings, the test bodies keep the members.
class HolzBeziehungen : public ProjektSpeicherTest
{
public:
    // A member of the kind and pattern whose body is a box from the corner (0, 0, 0) to the given
    // one, on the carrier plane when one is given.
    CRefPointer<CHolz> Holz(UINT nArt, CHolzMuster* pMuster = nullptr, CPunkt ecke = CPunkt(2.0, 0.1, 0.2),
                            CTraegerFlaeche* pTraeger = nullptr)
    {
        // A null pattern is replaced by a fresh plain one, so the position is always made with a
        // pattern.
        return HolzMit(HolzPosition(nArt, pMuster ? pMuster : new CHolzMuster, pTraeger),
                       HolzKisten({{CPunkt(0, 0, 0), ecke}}));
    }
    // A purlin pattern with the notch setting on or off.
    static CHolzMuster* KervenTraeger(int nKerven = 1)
    {
        // The setting is kept as a number: 1 turns the notches on, 0 off. The test below builds
        // the same purlin with both values to show that it alone changes the answer.
        auto* pMuster = new CPfette;
        pMuster->m_ZusatzAngabe = Int(nKerven);
        return pMuster;
    }
    // A machining of the class joining the members, held by the fixture.
    template <class T> T* Verbinde(CHolz& a, CHolz& b)
    {
        // The array takes the machining before the members are entered, so the raw pointer handed
        // back stays good until the fixture ends. The order of the two AddHolz calls is the order
        // of the arguments.
        auto* pBearbeitung = new T;
        m_Bearbeitungen.Add(pBearbeitung);
        pBearbeitung->AddHolz(&a);
        pBearbeitung->AddHolz(&b);
        return pBearbeitung;
    }
    // Tests that make a machining with a plain new put it in here themselves. The array is a
    // member of the fixture, so it outlives the local pointers of a test body.
    CRefObjectArray<CBaseBearbeitung> m_Bearbeitungen{1};
};

TEST_F(HolzBeziehungen, ExpectedContactsAreNoClash)
{
    const CRefPointer<CWand> pWand(new CWand);
    // This plane carries the very wall that is given to the joint at the end of the test, while
    // the next plane gets a wall of its own. The two logs there differ in nothing else.
    const CRefPointer<CTraegerFlaeche> pWandFlaeche(new FTraegerFlaeche(CTraegerFlaeche::kArtWand, 1, pWand));
    const CRefPointer<CTraegerFlaeche> pAndereWand(
        new FTraegerFlaeche(CTraegerFlaeche::kArtWand, 2, new CWand));
    // The members are made by functions that take the fixture, so a row builds its own pair when
    // its turn comes and no joint or state passes from one row to the next.
    struct Fall
    {
        const char* pszName;
        std::function<CRefPointer<CHolz>(HolzBeziehungen&)> a;
        std::function<CRefPointer<CHolz>(HolzBeziehungen&)> b;
        // The question has a direction: bAB is the answer of a about b, bBA that of b about a. A
        // filling timber expects contact with a plain purlin (true), but the purlin does not
        // expect it back (false).
        bool bAB;
        bool bBA;
    };
    // Neighbouring rows differ in one thing. The rafter's answer turns from true to false with the
    // purlin's notch setting, and a purlin answers true about a filling timber with notches on but
    // false as a plain member.
    const Fall faelle[] = {
        {"two logs", [](HolzBeziehungen& t) { return t.Holz(CHolz::kArtBlockbohle); },
         [](HolzBeziehungen& t) { return t.Holz(CHolz::kArtBlockbohle); }, true, true},
        {"a rafter on a notch-carrying purlin",
         [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_RAFTER, new CSparren); },
         [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_PURLIN, KervenTraeger()); }, true, true},
        {"a rafter on a purlin without notches",
         [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_RAFTER, new CSparren); },
         [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_PURLIN, KervenTraeger(0)); }, false, false},
        {"an edge rafter on a notch carrier", [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_EDGE_RAFTER); },
         [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_PURLIN, KervenTraeger()); }, true, true},
        {"a filling timber touches anything", [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_FILLING); },
         [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_PURLIN); }, true, false},
        {"a notch carrier and a filling timber",
         [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_PURLIN, KervenTraeger()); },
         [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_FILLING); }, true, true},
        {"two plain members", [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_PURLIN); },
         [](HolzBeziehungen& t) { return t.Holz(IDS_KIND_PURLIN); }, false, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CHolz> a = fall.a(*this);
        const CRefPointer<CHolz> b = fall.b(*this);
        EXPECT_EQ(a->IstErwarteterKontakt(*b) != FALSE, fall.bAB);
        EXPECT_EQ(b->IstErwarteterKontakt(*a) != FALSE, fall.bBA);
    }

    // A member of an extra-rafter position rests in notches too.
    const CRefPointer<CBeisparrenTeilungsPosition> pBeisparren(new CBeisparrenTeilungsPosition);
    // The position is made here instead of through Holz, because its class is what decides and not
    // a kind number.
    const CRefPointer<CHolz> pBeisparrenHolz =
        HolzMit(pBeisparren, HolzKisten({{CPunkt(), CPunkt(1, 1, 1)}}));
    EXPECT_TRUE(pBeisparrenHolz->IstErwarteterKontakt(*Holz(IDS_KIND_PURLIN, KervenTraeger())));

    // A joint makes the contact of its members expected, of others not.
    const CRefPointer<CHolz> a = Holz(IDS_KIND_PURLIN);
    const CRefPointer<CHolz> b = Holz(IDS_KIND_PURLIN);
    // Two plain purlins gave false both ways in the table above, so the true below can come only
    // from this joint. The third purlin, which is not in it, still gets false.
    Verbinde<CBlatten>(*a, *b);
    EXPECT_TRUE(a->IstErwarteterKontakt(*b));
    EXPECT_FALSE(a->IstErwarteterKontakt(*Holz(IDS_KIND_PURLIN)));

    // A joist-to-wall joint decides a contact with a log by the log's wall.
    const CRefPointer<CHolz> pBalken = Holz(IDS_KIND_PURLIN);
    const CRefPointer<CHolz> pBohle =
        Holz(CHolz::kArtBlockbohle, nullptr, CPunkt(2.0, 0.1, 0.2), pWandFlaeche);
    const CRefPointer<CHolz> pFremdeBohle =
        Holz(CHolz::kArtBlockbohle, nullptr, CPunkt(2.0, 0.1, 0.2), pAndereWand);
    // The joint is made with another purlin and not with the log. The log is therefore no member
    // of it, and what links the two is the wall set on the next line.
    auto* pAnschluss = Verbinde<CDeckenbalken_an_Wand>(*pBalken, *Holz(IDS_KIND_PURLIN));
    pAnschluss->SetWand(pWand);
    EXPECT_TRUE(pBalken->IstErwarteterKontakt(*pBohle));
    EXPECT_FALSE(pBalken->IstErwarteterKontakt(*pFremdeBohle));
}

TEST_F(HolzBeziehungen, FlushPartnerReachesTheSameTop)
{
    const struct
    {
        // Both boxes stand on z = 0, so the height is also the top. Member a is 0.2 high: a
        // partner at 0.2005 is 0.0005 off and still flush, one at 0.202 or 0.198 is 0.002 off and
        // not. The limit lies between the two and holds upwards and downwards.
        double dPartnerHoehe;
        int nEckblatt;
        bool bBuendig;
    } faelle[] = {
        {0.2, 1, true},    {0.2005, 1, true}, {0.202, 1, false}, // 0.002 higher
        {0.198, 1, false}, {0.2, 0, false},                      // a lap that is no corner lap is passed over
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dPartnerHoehe);
        const CRefPointer<CHolz> a = Holz(IDS_KIND_PURLIN);
        const CRefPointer<CHolz> b = Holz(IDS_KIND_PURLIN, nullptr, CPunkt(2.0, 0.1, fall.dPartnerHoehe));
        // This constructor joins the members itself, so no AddHolz follows. Member b is named
        // first although a is asked, so the lap must also be found from its second member.
        m_Bearbeitungen.Add(new CBlatten(*b, *a, 0, 0, fall.nEckblatt));
        CBaseBearbeitung* pBearbeitung = nullptr;
        EXPECT_EQ(a->GetBuendigerPartner(*b, pBearbeitung), fall.bBuendig ? static_cast<CHolz*>(b) : nullptr);
        // The joint and the partner are separate answers. At 0.202 no partner comes back but the
        // joint is still handed out, so a caller must look at the returned member to know whether
        // the tops are flush.
        EXPECT_EQ(pBearbeitung != nullptr, fall.nEckblatt != 0) << "the joint is handed out";
    }
    // Without a joining machining there is no partner.
    CBaseBearbeitung* pBearbeitung = nullptr;
    EXPECT_EQ(Holz(IDS_KIND_PURLIN)->GetBuendigerPartner(*Holz(IDS_KIND_PURLIN), pBearbeitung), nullptr);
    EXPECT_EQ(pBearbeitung, nullptr);
}

TEST_F(HolzBeziehungen, TheLapPartnerAtAThirdMemberIsTheOtherLappedMemberWhenTheirTopsAreFlush)
{
    // Member a along x and b along y lapped where they cross at x = 2, y = 0; member c lies across
    // that crossing, the far member away from it.
    const struct
    {
        double dPartnerHoehe;
        bool bBuendig;
    } faelle[] = {{0.2, true}, {0.2005, true}, {0.202, false}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dPartnerHoehe);
        // Member a spans x from 0 to 2.3 and b from 2.0 to 2.1, and both pass y from 0 to 0.1,
        // which is where they cross. Both run 0.2 past the crossing.
        const CRefPointer<CHolz> a = HolzEntlang(CPunkt(0, 0, 0), CPunkt(2.3, 0.1, 0.2), CPunkt(1, 0, 0));
        const CRefPointer<CHolz> b =
            HolzEntlang(CPunkt(2.0, -0.2, 0), CPunkt(2.1, 3, fall.dPartnerHoehe), CPunkt(0, 1, 0));
        // Member c starts at z = 0.2, the top of a, and covers x from 1.5 to 3.5, so the crossing
        // lies under it. The far member is at y = 5, beyond the end of b at y = 3.
        const CRefPointer<CHolz> c =
            HolzEntlang(CPunkt(1.5, -0.1, 0.2), CPunkt(3.5, 0.1, 0.4), CPunkt(1, 0, 0));
        const CRefPointer<CHolz> fern = HolzEntlang(CPunkt(0, 5, 0), CPunkt(4, 5.1, 0.2), CPunkt(1, 0, 0));
        auto* pBlatt = new CBlatten(*a, *b, 6, 5, 1);
        m_Bearbeitungen.Add(pBlatt);
        CBaseBearbeitung* pBearbeitung = nullptr;
        EXPECT_EQ(a->GetVerbindungsPartner(*c, pBearbeitung),
                  fall.bBuendig ? static_cast<CHolz*>(b) : nullptr);
        EXPECT_EQ(pBearbeitung, pBlatt) << "the lap is handed out";
        // Asked from the other side the answer is a, with the same limit on the height, so it does
        // not matter which lapped member is asked.
        EXPECT_EQ(b->GetVerbindungsPartner(*c, pBearbeitung),
                  fall.bBuendig ? static_cast<CHolz*>(a) : nullptr);
        // pBearbeitung still holds the lap from the call before. That it is null afterwards shows
        // that the method clears it when it finds nothing.
        EXPECT_EQ(a->GetVerbindungsPartner(*fern, pBearbeitung), nullptr) << "the crossing lies not at it";
        EXPECT_EQ(pBearbeitung, nullptr);
    }
    // Another joint of the two is no lap.
    const CRefPointer<CHolz> a = HolzEntlang(CPunkt(0, 0, 0), CPunkt(2.3, 0.1, 0.2), CPunkt(1, 0, 0));
    const CRefPointer<CHolz> b = HolzEntlang(CPunkt(2.0, -0.2, 0), CPunkt(2.1, 3, 0.2), CPunkt(0, 1, 0));
    // The members lie as in the first row above, with equal tops, so the class of the joint is
    // what rules out a partner.
    Verbinde<CDeckenbalken_an_Wand>(*a, *b);
    CBaseBearbeitung* pBearbeitung = nullptr;
    EXPECT_EQ(a->GetVerbindungsPartner(*b, pBearbeitung), nullptr);
}

TEST_F(HolzBeziehungen, MembersOfADormerLieOnItsPlanes)
{
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    const CRefPointer<CGaupe> pAndere(new CGaupe);
    const CRefPointer<CWand> pGaupenWand(new CWand);
    // The way from a member to its dormer goes over the position's carrier plane to the plane's
    // wall and from there to this ground. Without this line the plane would not lead to pGaupe.
    pGaupenWand->SetHausGrund(pGaupe);
    const CRefPointer<CTraegerFlaeche> pGaupenFlaeche(
        new FTraegerFlaeche(CTraegerFlaeche::kArtGaupe, 1, pGaupenWand));
    const CRefPointer<CTraegerFlaeche> pDach(new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 2));

    // The roof plane is given first and the dormer's plane second, so a check that looked at the
    // first plane alone would miss the dormer.
    const CRefPointer<CHolz> pGaupenHolz =
        HolzMit(CTestPositionen::Halte(new FPosition<CBasePosition>(IDS_KIND_RAFTER, pDach, pGaupenFlaeche)),
                HolzKisten({{CPunkt(), CPunkt(1, 1, 1)}}));
    EXPECT_TRUE(pGaupenHolz->IstInGaupe(pGaupe)) << "by its second plane";
    EXPECT_TRUE(pGaupenHolz->IstInGaupe(nullptr)) << "any dormer";
    EXPECT_FALSE(pGaupenHolz->IstInGaupe(pAndere));
    EXPECT_FALSE(Holz(IDS_KIND_RAFTER, nullptr, CPunkt(1, 1, 1), pDach)->IstInGaupe(nullptr));
    EXPECT_FALSE(CRefPointer<CHolz>(new CHolz)->IstInGaupe(nullptr)) << "no position";
}

TEST_F(HolzBeziehungen, HeadCutOffsAndAutomaticPlanings)
{
    const CRefPointer<CHolz> pHolz = Holz(IDS_KIND_PURLIN);
    EXPECT_FALSE(pHolz->HatKopfAbschnittArt6());
    // The sections pile up on the same member, so the order matters. After the first pass it has a
    // section of kind 5 and must still answer false, after the second also one of kind 6. With 6
    // first, the pass for 5 would fail.
    for (const int nArt : {5, 6})
    {
        const CRefPointer<CKopfAbschnitt> pAbschnitt(new CKopfAbschnitt);
        pAbschnitt->SetFlaechenArt(nArt);
        m_Bearbeitungen.Add(pAbschnitt);
        pAbschnitt->AddHolz(pHolz);
        EXPECT_EQ(pHolz->HatKopfAbschnittArt6() != FALSE, nArt == 6) << "the section at the end head";
    }

    // The automatic planings go, the user's stays.
    const CBerechnungEingeschaltet berechnung;
    // It ends up at the second automatic planing and is expected to be null after the removal, so
    // it must follow the object's end and not keep it alive.
    CPtr<CBaseBearbeitung> pAuto;
    // The user's planing stands between two automatic ones, so the removal has to step over it and
    // go on to the last entry.
    for (const bool bAuto : {true, false, true})
    {
        auto* pHobel = bAuto ? new CHobel_AutoBearbeitung : new CHobel_Bearbeitung;
        // The planings go to the database and not into m_Bearbeitungen, so the fixture holds none
        // of those about to be removed.
        pHobel->AddToDataBase(FALSE);
        pHobel->AddHolz(pHolz);
        if (bAuto)
            pAuto = pHobel;
    }
    const CRefPointer<CHobelMultiPlane> pHobelKoerper(new CHobelMultiPlane); // the member only points at it
    pHolz->GetHobel().Add(pHobelKoerper);
    pHolz->EntferneAutoHobel();
    int nHobel = 0;
    int nAuto = 0;
    for (POSITION position = pHolz->GetBearbeitungen().GetHeadPosition(); position;)
        if (CBaseBearbeitung* pBearbeitung = *pHolz->GetBearbeitungen().GetNext(position))
        {
            // The automatic class derives from the plain one, so an automatic planing would count
            // in both sums. One in nHobel with none in nAuto therefore means that the user's
            // planing is the one left.
            nHobel += pBearbeitung->IsKindOf(RUNTIME_CLASS(CHobel_Bearbeitung)) ? 1 : 0;
            nAuto += pBearbeitung->IsKindOf(RUNTIME_CLASS(CHobel_AutoBearbeitung)) ? 1 : 0;
        }
    EXPECT_EQ(nAuto, 0);
    EXPECT_EQ(nHobel, 1);
    EXPECT_EQ(pAuto, nullptr);
    // The list of planing bodies is emptied as a whole, although a user's planing remains in the
    // list of machinings.
    EXPECT_EQ(pHolz->GetHobel().GetSize(), 0);
}

TEST_F(HolzBeziehungen, DerivedBodiesLeaveTheMembersBody)
{
    // Without partners and head bodies the body stays as it is.
    const CRefPointer<CHolz> pHolz = Holz(IDS_KIND_PURLIN);
    // The pointer is kept so that the checks below can tell the same body from an equal new one.
    CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
    EXPECT_EQ(pHolz->BerechneBearbeitungen(), pHolz);
    EXPECT_EQ(pHolz->GetKoerper(), pKoerper);
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 6);

    // The ridge-slit body: the member keeps its body, every slit is switched off again.
    CRefPointer<CFirstSpalt> pSpalte[2] = {new CFirstSpalt, new CFirstSpalt};
    for (CFirstSpalt* pSpalt : pSpalte)
        pSpalt->AddHolz(pHolz);
    CRefPointer<CHolzMultiPlane> pSpaltKoerper;
    pHolz->GetFirstSpaltKoerper(pSpaltKoerper);
    EXPECT_EQ(pHolz->GetKoerper(), pKoerper);
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 6);
    for (CFirstSpalt* pSpalt : pSpalte)
    {
        // The switch must be 0 and also marked as set, so a value that was merely left unset would
        // not pass.
        EXPECT_EQ(pSpalt->m_Schalter.m_Value, 0);
        EXPECT_EQ(pSpalt->m_Schalter.m_Status, CBasisWert::kSet);
    }
}

TEST_F(HolzBeziehungen, PartnersCutTheirHeadBodiesIntoTheMember)
{
    // A purlin whose body a rafter's head body reaches into at its middle.
    const CRefPointer<CHolz> pPfette = Holz(IDS_KIND_PURLIN, nullptr, CPunkt(2.0, 0.2, 0.2));
    const CRefPointer<CHolz> pSparren = Holz(IDS_KIND_RAFTER);
    // The head body sinks 0.1 into the purlin, stands 0.1 above its top at 0.2 and keeps 0.05 from
    // both long sides. The pocket therefore opens at the top alone, and the head body's own top at
    // 0.3 leaves no face.
    const CRefPointer<CHolzMultiPlane> pKopf = HolzKisten({{CPunkt(0.9, 0.05, 0.1), CPunkt(1.1, 0.15, 0.3)}});
    pSparren->SetKopfKoerper(TRUE, pKopf);
    struct CKopf : CBaseBearbeitung
    {
        // Both members get the same answer, 1, whichever is asked about.
        int GetKopfSeite(const CBearbeitetesHolz*) const override { return 1; }
    };
    const CRefPointer<CKopf> pZapfen(new CKopf);
    pZapfen->AddHolz(pSparren);
    pZapfen->AddHolz(pPfette);

    pPfette->BerechneBearbeitungen();
    // The body is fetched after the calculation, because with a partner present the one from
    // before need not be the current one.
    const CHolzMultiPlane* pKoerper = pPfette->GetKoerper();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_TRUE(const_cast<CHolzMultiPlane*>(pKoerper)->IsGeschlossen());
    int nNeue = 0;
    int nOben = 0;
    // Faces are numbered from 1 up to and including their count.
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        nNeue += pKoerper->GetFlaeche(i)->GetFlaechenArt() == 9 ? 1 : 0;
        nOben += pKoerper->GetFlaeche(i)->GetFlaechenArt() == 1 ? 1 : 0;
    }
    EXPECT_EQ(nNeue, 5) << "the mortise's four sides and its bottom";
    // At least one and not exactly one: the test leaves open whether the top around the mortise
    // stays a single face or is divided.
    EXPECT_GE(nOben, 1) << "the top keeps its kind";
    CPunkt minimum;
    CPunkt maximum;
    pPfette->HuellKoerper(minimum, maximum);
    // The head body reaches up to 0.3. A maximum of 0.2 shows that it was taken away from the
    // purlin and not joined to it.
    EXPECT_NEAR(maximum.z, 0.2, 1e-9);
}
} // namespace holz_beziehungen_test
