// The machining base: its stored record in every version it reads (a cleared member entry read back
// cleared, damaged records refused), the turn and its command, the messages of a member being
// deleted, the replacement of an older joint and the feature words; the deletion of members.
#include "model/machining/BaseBearbeitung.h"
#include "core/iter/SimpleIter.h"
#include "model/machining/BlattWenden.h"
#include "model/machining/HolzLoeschen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace base_bearbeitung_test
{
using archiv_test::Bytes;
using archiv_test::Le16;
using archiv_test::Le32;

// A machining that joins a hard and a soft member, and counts how often it was applied.
class FVerbindung : public CBaseBearbeitung
{
public:
    // This answer is what adds "HolzHolz" to the feature words tested below; the plain base class
    // with the same user flag gives only "3DCAM ".
    BOOL IstHolzHolz() const override { return TRUE; }
    BOOL ModifyKoerper(CBearbeitetesHolz*) override
    {
        // The member's body is not touched here, so a joint of this class leaves the boxes in
        // these tests as they were built.
        ++m_nAngewendet;
        return TRUE;
    }
    int m_nAngewendet = 0;
};

// A member that counts its recomputations.
class FGezaehltesHolz : public CHolz
{
public:
    using CHolz::CHolz;
    BOOL Aktualisieren(int nBearbeiten) override
    {
        // Counted before the call is passed on, so a recomputation that fails in the base class is
        // counted too. The base class must still run, because a test below expects the member to
        // have a body afterwards.
        ++m_nAktualisiert;
        return CHolz::Aktualisieren(nBearbeiten);
    }
    int m_nAktualisiert = 0;
};

// The fixture derives from the project storage because the tests add machinings and members to the
// project's database and look them up there.
class BaseBearbeitung : public ProjektSpeicherTest
{
protected:
    CRefPointer<CHolz> Holz(double x = 0.0)
    {
        // The box is 2.0 long, 0.1 wide and 0.2 high and starts at x. Holz(3) reaches from 3 to 5,
        // so members placed 3 apart leave a gap of 1 and do not touch.
        return GespeichertesHolz(HolzPosition(1203), CPunkt(x, 0, 0), CPunkt(x + 2.0, 0.1, 0.2));
    }
    static std::vector<CBearbeitetesHolz*> Mitglieder(const CBaseBearbeitung& bearbeitung)
    {
        return bearbeitung.GetHoelzer();
    }
};

TEST_F(BaseBearbeitung, ClearedMemberEntryIsStoredAsNullAndReadBackCleared)
{
    const CRefPointer<CBaseBearbeitung> pBearbeitung(new CBaseBearbeitung);
    CRefPointer<CHolz> hoelzer[] = {Holz(), Holz(3), Holz(6), Holz(9)};
    for (const CRefPointer<CHolz>& pHolz : hoelzer)
        EXPECT_GT(pBearbeitung->AddHolz(*pHolz), 0);
    // Turn 2 and user flag 0 differ from the 0 and 1 that records without these fields are read
    // with in the next test, so a field lost on the way would show up.
    pBearbeitung->SetWendung(2);
    pBearbeitung->SetFlaechenArt(6);
    pBearbeitung->SetUserBearbeitung(0);
    // The member leaves the project first and then loses the reference held here. The machining is
    // not told directly; its third entry is expected to be cleared by this alone, while its place
    // in the list stays.
    hoelzer[2]->EntferneAusProjekt();
    hoelzer[2] = nullptr;

    // The members are written first, as the project writes them, so that the read holds them.
    const Bytes bytes = archiv_test::StoreWith(
        [&](CArchive& ar)
        {
            // The third pointer is null by now and is written as a null object. The archive stores
            // an object in full only once, so the entries of the machining written afterwards
            // refer back to the members written here.
            for (const CRefPointer<CHolz>& pHolz : hoelzer)
                ar.WriteObject(pHolz);
            ar.WriteObject(pBearbeitung);
        });
    std::vector<CRefPointer<CHolz>> gelesene;
    CRefPointer<CBaseBearbeitung> pGelesen;
    EXPECT_EQ(archiv_test::LoadWith(bytes,
                                    [&](CArchive& ar)
                                    {
                                        // The archive has no index, so the read has to repeat the
                                        // order of the write: four members, the null one among
                                        // them, then the machining. Because of the back
                                        // references, its entries are the very objects collected
                                        // here.
                                        for (int i = 0; i < 4; ++i)
                                            gelesene.emplace_back(ReadObjectOf<CHolz>(ar));
                                        pGelesen = ReadObjectOf<CBaseBearbeitung>(ar);
                                    }),
              CArchiveException::none);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(gelesene[2], nullptr);
    // The count includes the cleared entry, the list of members does not: four places, but only
    // the members 0, 1 and 3 come back from GetHoelzer.
    EXPECT_EQ(pGelesen->GetHolzAnzahl(), 4);
    const std::vector<CBearbeitetesHolz*> erwartet = {gelesene[0], gelesene[1], gelesene[3]};
    EXPECT_EQ(pGelesen->GetHoelzer(), erwartet) << "the deleted member's entry reads back cleared";
    EXPECT_EQ(pGelesen->GetErstesHolz(), gelesene[0]);
    EXPECT_EQ(pGelesen->GetWendung(), 2);
    EXPECT_EQ(pGelesen->GetFlaechenArt(), 6);
    EXPECT_EQ(pGelesen->GetNummer(), pBearbeitung->GetNummer());
    EXPECT_EQ(pGelesen->IstUserBearbeitung(), 0);
}

TEST_F(BaseBearbeitung, OlderVersionsAreReadWithTheFieldsTheyHad)
{
    // A cleared entry: the list's form without a member's record.
    CBearbeitetesHolz* const pHolz = nullptr;
    const auto fassung = [&](WORD wVersion, const std::function<void(CArchive&)>& schreibe)
    { return archiv_fassung::AlteFassung<CBaseBearbeitung, CDialogTarget>(wVersion, schreibe); };
    // The two list forms differ only in the width of the count, 32 bits here and 16 bits in the
    // older form. A reader that takes the wrong width is two bytes off for whatever follows.
    const auto neueListe = [&](CArchive& ar)
    {
        ar << static_cast<DWORD>(1);
        ar.WriteObject(pHolz);
    };
    const auto alteListe = [&](CArchive& ar)
    {
        ar << static_cast<WORD>(1);
        ar.WriteObject(pHolz);
    };
    struct Fall
    {
        WORD wVersion;
        std::function<void(CArchive&)> schreibe;
        int nUser;
    };
    // The user flag is missing in version 1 and then read as 1, stands before the list in version
    // 2 and after it from version 3 on. Version 4 goes back to the 16-bit count although version 3
    // has the wide one, so the width does not follow from "newer than". Version 6 starts with the
    // number. If version 2 were read as version 1, the zero flag's first two bytes would pass for
    // a count of 0.
    const Fall faelle[] = {
        {1, alteListe, 1},
        {2, [&](CArchive& ar) { ar << static_cast<LONG>(0), alteListe(ar); }, 0},
        {3, [&](CArchive& ar) { neueListe(ar), ar << static_cast<LONG>(0); }, 0},
        {4, [&](CArchive& ar) { alteListe(ar), ar << static_cast<LONG>(0); }, 0},
        {6, [&](CArchive& ar) { ar << static_cast<LONG>(42), neueListe(ar), ar << static_cast<LONG>(0); }, 0},
    };
    for (const Fall& fall : faelle)
    {
        const Bytes bytes = fassung(fall.wVersion, fall.schreibe);
        const CRefPointer<CBaseBearbeitung> pGelesen = archiv_test::Load<CBaseBearbeitung>(bytes);
        ASSERT_NE(pGelesen, nullptr) << fall.wVersion;
        // The single entry is null and still counts, as in the current form of the record.
        EXPECT_EQ(pGelesen->GetHolzAnzahl(), 1) << fall.wVersion;
        EXPECT_EQ(pGelesen->IstUserBearbeitung(), fall.nUser) << fall.wVersion;
        // None of the bodies above contains a turn, so it has to come out as 0.
        EXPECT_EQ(pGelesen->GetWendung(), 0) << fall.wVersion;
        // Among these cases only version 6 carries a number, so there is no fixed value to compare
        // for the others.
        if (fall.wVersion == 6)
        {
            EXPECT_EQ(pGelesen->GetNummer(), 42);
        }
        archiv_fassung::JederAbschnittScheitert<CBaseBearbeitung>(bytes);
    }
    // One version below and one above those that are read. Both records carry a list in a valid
    // form, so the version alone has to cause the refusal.
    for (const WORD wVersion : {0, 9})
        EXPECT_EQ(archiv_fassung::Ursache<CBaseBearbeitung>(fassung(wVersion, neueListe)),
                  CArchiveException::badSchema)
            << wVersion;
}

TEST_F(BaseBearbeitung, CountsTheBytesCannotHoldAndMembersOfAnotherClassAreRefused)
{
    // The record ends right after a count of 1,073,741,824 entries. With four bytes for each entry
    // that is 4 GiB, which wraps to 0 in 32 bits, so the count must not be trusted as a size.
    // Which error is reported is left open.
    const Bytes riesig = archiv_fassung::AlteFassung<CBaseBearbeitung, CDialogTarget>(
        5, [](CArchive& ar) { ar << static_cast<DWORD>(0x40000000); });
    EXPECT_NE(archiv_fassung::Ursache<CBaseBearbeitung>(riesig), CArchiveException::none);
    const CRefPointer<CBaseBearbeitung> pFremd(new CBaseBearbeitung);
    // The record is complete, with count, object and user flag, and differs from a valid one only
    // in the class of its entry: a machining where a member is expected. That pins the cause down
    // to badClass.
    const Bytes fremd =
        archiv_fassung::AlteFassung<CBaseBearbeitung, CDialogTarget>(5,
                                                                     [&](CArchive& ar)
                                                                     {
                                                                         ar << static_cast<DWORD>(1);
                                                                         ar.WriteObject(pFremd);
                                                                         ar << static_cast<LONG>(1);
                                                                     });
    EXPECT_EQ(archiv_fassung::Ursache<CBaseBearbeitung>(fremd), CArchiveException::badClass);
}

TEST_F(BaseBearbeitung, TurnsStayWithinFourQuarters)
{
    const CRefPointer<CBaseBearbeitung> pBearbeitung(new CBaseBearbeitung);
    // The turn is kept modulo 4 and lands in 0 to 3 for negative input too. The remainder operator
    // alone would give -1 for -1, where 3 is wanted; 7 gives 3 and 9 gives 1.
    for (const auto& [nGesetzt, nErwartet] : {std::pair{7, 3}, {-2, 2}, {-1, 3}, {9, 1}, {4, 0}})
    {
        pBearbeitung->SetWendung(nGesetzt);
        EXPECT_EQ(pBearbeitung->GetWendung(), nErwartet) << nGesetzt;
    }
    // "Change work side" turns by the default step; a machining picked twice is turned twice.
    pBearbeitung->SetWendung(2);
    // The command does its work in the constructor, from 2 to 3 here. The braces matter: with
    // round brackets this statement would declare a variable named pBearbeitung instead of passing
    // the machining.
    CBlatt_wenden{pBearbeitung};
    EXPECT_EQ(pBearbeitung->GetWendung(), 3);
    // Two more steps take the turn from 3 over 4, which is 0, to 1.
    CBlatt_wenden{pBearbeitung};
    CBlatt_wenden{pBearbeitung};
    EXPECT_EQ(pBearbeitung->GetWendung(), 1);
}

TEST_F(BaseBearbeitung, AMemberBeingDeletedEndsTheMachiningsLeftJoiningNothing)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> a = Holz(), b = Holz(3), c = Holz(6);
    const CRefPointer<FVerbindung> pZwei(new FVerbindung), pDrei(new FVerbindung);
    pZwei->AddToDataBase(FALSE);
    pDrei->AddToDataBase(FALSE);
    for (CHolz* pHolz : {static_cast<CHolz*>(a), static_cast<CHolz*>(b)})
        pZwei->AddHolz(pHolz);
    for (CHolz* pHolz : {static_cast<CHolz*>(a), static_cast<CHolz*>(b), static_cast<CHolz*>(c)})
        pDrei->AddHolz(pHolz);

    // This has to come before the removal message below, which takes the machining out of the
    // project. A message with another number is not acted on, even though the joint has just two
    // members.
    EXPECT_FALSE(pZwei->OnHolzMessage(2, a));
    // Without a the machining still joins b and c, so it goes on. The message itself does not take
    // the entry out, which is why the count stays at 3.
    EXPECT_FALSE(pDrei->OnHolzMessage(CBaseBearbeitung::kHolzEntfernt, a)) << "three members: it stays";
    EXPECT_EQ(pDrei->GetHolzAnzahl(), 3);
    // With a gone only b would be left and nothing to join it to. TRUE reports that the machining
    // ended itself, and it must also vanish from the list of the surviving member b.
    EXPECT_TRUE(pZwei->OnHolzMessage(CBaseBearbeitung::kHolzEntfernt, a));
    EXPECT_FALSE(pZwei->IsInDataBase());
    EXPECT_FALSE(b->GetBearbeitungen().Enthaelt(pZwei));
}

TEST_F(BaseBearbeitung, KillAlteBearbeitungDeletesTheFirstJointWithTheOtherMemberOnly)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> a = Holz(), b = Holz(3);
    const CRefPointer<FVerbindung> pErste(new FVerbindung), pZweite(new FVerbindung);
    const CRefPointer<CBaseBearbeitung> pEinzeln(new CBaseBearbeitung);
    // The order decides the outcome. The machining with one member enters the list of a first, so
    // the search has to pass over it, and pErste comes before pZweite.
    for (CBaseBearbeitung* pBearbeitung :
         {static_cast<CBaseBearbeitung*>(pEinzeln), static_cast<CBaseBearbeitung*>(pErste),
          static_cast<CBaseBearbeitung*>(pZweite)})
    {
        pBearbeitung->AddToDataBase(FALSE);
        pBearbeitung->AddHolz(a);
        if (pBearbeitung != pEinzeln)
            pBearbeitung->AddHolz(b);
    }
    // Called on a temporary that has no members itself: the two arguments alone select the joint.
    // Only one is deleted, so pZweite stays although it joins the same two members.
    CBaseBearbeitung().KillAlteBearbeitung(a, b);
    EXPECT_FALSE(a->GetBearbeitungen().Enthaelt(pErste));
    EXPECT_TRUE(a->GetBearbeitungen().Enthaelt(pZweite));
    EXPECT_TRUE(a->GetBearbeitungen().Enthaelt(pEinzeln));
}

TEST_F(BaseBearbeitung, FeatureWordsAndTexts)
{
    // The texts come from the language library, and "Timber deleted" at the end is English, so
    // this object has to live until the last comparison.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    struct Fall
    {
        CRefPointer<CBaseBearbeitung> pBearbeitung;
        int nUser;
        const char* pszWorte;
    };
    const Fall faelle[] = {
        {new CBaseBearbeitung, 1, "3DCAM "},
        {new CBaseBearbeitung, 0, "???"},
        {new FVerbindung, 1, "3DCAM HolzHolz "},
    };
    for (const Fall& fall : faelle)
    {
        fall.pBearbeitung->SetUserBearbeitung(fall.nUser);
        CString worte;
        EXPECT_TRUE(fall.pBearbeitung->GetMerkmalsText(worte));
        EXPECT_STREQ(worte, fall.pszWorte);
    }
    // A machining without members answers the questions for a member or a point with null instead
    // of failing, so callers have to check the result.
    const CRefPointer<CBaseBearbeitung> pLeer(new CBaseBearbeitung);
    CString text;
    EXPECT_TRUE(pLeer->GetText(text, nullptr));
    EXPECT_STREQ(text, "???");
    EXPECT_EQ(pLeer->GetErstesHolz(), nullptr);
    EXPECT_EQ(pLeer->GetZweitesHolz(), nullptr);
    EXPECT_EQ(pLeer->GetBezugsPunkt(CPunkt(1, 0, 0)), nullptr);
    EXPECT_TRUE(CHolzLoeschen().GetText(text, nullptr));
    EXPECT_STREQ(text, "Timber deleted");
}

TEST_F(BaseBearbeitung, ReferencePointIsTheCornerFarthestAlongTheDirection)
{
    const CRefPointer<CHolz> hart = Holz(), weich = GespeichertesHolz(HolzPosition(1203), CPunkt(0.5, -1, 0),
                                                                      CPunkt(0.6, 1, 0.3));
    // The frame is turned by 90 degrees about Z, so the soft member runs along Y and crosses the
    // hard one, which runs along X.
    weich->GetPosition()->SetRahmen({CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    const CRefPointer<CBaseBearbeitung> pBearbeitung(new CBaseBearbeitung);
    pBearbeitung->AddHolz(hart);
    pBearbeitung->AddHolz(weich);
    // In plan the members overlap from 0.5 to 0.6 in X and from 0 to 0.1 in Y. Along (1, 1, 0) the
    // corner (0.6, 0.1) scores 0.7, more than the other three. Its X comes from the soft member
    // and its Y from the hard one; the hard member's own end at X = 2 is not taken.
    const CRefPointer<CObjPunkt> pPunkt = pBearbeitung->GetBezugsPunkt(CPunkt(1, 1, 0));
    ASSERT_NE(pPunkt, nullptr);
    EXPECT_NEAR(pPunkt->x, 0.6, 1e-9);
    EXPECT_NEAR(pPunkt->y, 0.1, 1e-9);
    EXPECT_NEAR(pPunkt->z, 0.3, 1e-9) << "at the level of the highest corner";
}

TEST_F(BaseBearbeitung, OneDeletionHidesItsMembersAndRecomputesTheirPartners)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> a = Holz(), b = Holz(3), c = Holz(6);
    // Built by hand because the fixture's helper returns plain members, which do not count. Its
    // box continues the row at 9.
    const CRefPointer<FGezaehltesHolz> partner(new FGezaehltesHolz(HolzPosition(1203), TRUE));
    partner->SetKoerper(HolzKisten({{CPunkt(9, 0, 0), CPunkt(11, 0.1, 0.2)}}));
    const CRefPointer<FVerbindung> pAnschnitt(new FVerbindung);
    pAnschnitt->AddToDataBase(FALSE);
    pAnschnitt->AddHolz(partner);
    pAnschnitt->AddHolz(b);
    CRefPointer<CHolzLoeschen> pLoeschen(new CHolzLoeschen);
    pLoeschen->AddToDataBase(FALSE);
    for (CHolz* pHolz : {static_cast<CHolz*>(a), static_cast<CHolz*>(b), static_cast<CHolz*>(c)})
        pLoeschen->AddHolz(pHolz);
    pLoeschen->ModifyAlleHoelzer();

    // Three members share one machining; applying it must not have left further deletions in the
    // project.
    int nLoeschungen = 0;
    for (CTypIter<CHolzLoeschen> iter; iter.GetNext();)
        ++nLoeschungen;
    EXPECT_EQ(nLoeschungen, 1);
    for (CHolz* pHolz : {static_cast<CHolz*>(a), static_cast<CHolz*>(b), static_cast<CHolz*>(c)})
        EXPECT_EQ(pHolz->GetKoerper(), nullptr);
    // The partner is reached through the joint it shares with b. The counter runs from the start
    // of the test, so 1 also means that joining it to b did not recompute it.
    EXPECT_EQ(partner->m_nAktualisiert, 1) << "the partner joined to a deleted member is recomputed";
    EXPECT_NE(partner->GetKoerper(), nullptr);

    // A second deletion, without members, is used for the record, so that the bytes hold no stored
    // members.
    const CRefPointer<CHolzLoeschen> pOhneHoelzer(new CHolzLoeschen);
    const Bytes bytes = archiv_test::Store(pOhneHoelzer);
    EXPECT_NE(archiv_test::Load<CHolzLoeschen>(bytes), nullptr);
    archiv_fassung::JederAbschnittScheitert<CHolzLoeschen>(bytes);
    Bytes version2 = bytes;
    // The byte is addressed from the end of the record and overwritten with a version that is
    // refused. If fields behind it are added or change size, the offset of 6 has to change with
    // them.
    version2[bytes.size() - 6] = 2;
    EXPECT_EQ(archiv_fassung::Ursache<CHolzLoeschen>(version2), CArchiveException::badSchema);

    // The service ends the machining first, then the last reference held here is dropped. The
    // bodies have to be back after both steps.
    CLoeschDienste::Get().LoescheBearbeitung(pLoeschen);
    pLoeschen = nullptr;
    for (CHolz* pHolz : {static_cast<CHolz*>(a), static_cast<CHolz*>(b), static_cast<CHolz*>(c)})
        EXPECT_NE(pHolz->GetKoerper(), nullptr) << "deleting the machining shows the members again";
}
} // namespace base_bearbeitung_test
