// The edge machining: each one turns the member's cross-section a quarter on, deleting one while the
// computation is on turns it back, while the computation is off the machining and the turn stay,
// and a machining read back turns nothing.
#include "model/machining/Kanten.h"
#include "model/crosssections/Querschnitt.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/removal/Loeschen.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/trusses/StrebenBock.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/ValueArchive.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

namespace kanten_test
{
// Fixture with one member, its section 0.12 by 0.24, whose quarter turns the tests count. It does
// not switch the computation on: a test that needs a deletion to take effect holds a
// CBerechnungEingeschaltet for its whole body.
class Kanten : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        auto* pMuster = new CHolzMuster;
        pMuster->SetDimension(new Dimension(0.12, 0.24));
        m_pHolz = HolzMit(HolzPosition(1203, pMuster), Balken(2.0));
    }
    void TearDown() override
    {
        // The fixture's reference goes before the base class tears down, so the member is not held
        // beyond it.
        m_pHolz = nullptr;
        ProjektSpeicherTest::TearDown();
    }
    // Quarter turns of the section, counted 0 to 3. It is read through the member's current
    // pattern on each call, because a turn can give the member's position another pattern, and a
    // pointer kept from SetUp would then miss it.
    int Lage() const { return m_pHolz->GetMuster()->GetDimension()->GetLageWert(); }
    int AnzahlBearbeitungen() const { return static_cast<int>(m_pHolz->GetBearbeitungen().GetCount()); }

    CRefPointer<CHolz> m_pHolz;
};

TEST_F(Kanten, TwoTurnAHalfAndDeletingOneTurnsAQuarterBack)
{
    const CBerechnungEingeschaltet berechnung;
    CRefPointer<CKanten> pErste(new CKanten(*m_pHolz));
    EXPECT_EQ(Lage(), 1);
    CRefPointer<CKanten> pZweite(new CKanten(*m_pHolz));
    EXPECT_EQ(Lage(), 2) << "a half turn";
    EXPECT_EQ(pZweite->GetHolz(), m_pHolz.operator CHolz*());
    EXPECT_EQ(AnzahlBearbeitungen(), 2);
    EXPECT_FALSE(pZweite->ModifyKoerper(m_pHolz)) << "it cuts nothing";

    // This drops only the test's reference. The machining stays in the member's list, so deleting
    // the other one leaves a count of 1.
    pErste = nullptr;
    LoescheBearbeitung(pZweite);
    // The test's last reference has to go before ReleaseDeferred, and the section is read after
    // it: 2 quarters less 1 gives 1.
    pZweite = nullptr;
    EXPECT_EQ(AnzahlBearbeitungen(), 1);
    ReleaseDeferred();
    EXPECT_EQ(Lage(), 1) << "one quarter from the start";
}

// A trestle of the given members that counts how often it is built anew.
class ZaehlenderBock : public CStrebenBock
{
public:
    // The trestle enters the store on construction, since the tests never hand it to the
    // machining, which has to find it by itself. The members are held as plain pointers, so the
    // caller keeps them alive.
    explicit ZaehlenderBock(std::vector<CHolz*> hoelzer) : m_hoelzer(std::move(hoelzer))
    {
        AddToDataBase(FALSE);
    }
    // Appends to whatever the caller's list already holds and returns the number of its own
    // members, not the length of the list.
    int GetHoelzer(std::vector<CHolz*>& hoelzer) const override
    {
        hoelzer.insert(hoelzer.end(), m_hoelzer.begin(), m_hoelzer.end());
        return static_cast<int>(m_hoelzer.size());
    }
    // Counts instead of building, so an expected 1 also rules out a second rebuild for the same
    // turn.
    void Neuberechnen() override { ++m_nNeu; }
    int m_nNeu = 0;

private:
    std::vector<CHolz*> m_hoelzer;
};

TEST_F(Kanten, EveryStrutTrestleThatHoldsTheTurnedMemberIsBuiltAnew)
{
    // This member stands in both trestles, so only the turned member tells them apart. The
    // computation is off here, and the turn and the rebuild happen all the same.
    const CRefPointer<CHolz> pFremd = HolzMit(HolzPosition(1203, new CHolzMuster), Balken(2.0));
    const CRefPointer<ZaehlenderBock> pMit(new ZaehlenderBock({pFremd, m_pHolz}));
    const CRefPointer<ZaehlenderBock> pOhne(new ZaehlenderBock({pFremd}));
    const CRefPointer<CKanten> pKanten(new CKanten(*m_pHolz));
    EXPECT_EQ(pMit->m_nNeu, 1);
    EXPECT_EQ(pOhne->m_nNeu, 0);
    EXPECT_EQ(Lage(), 1);
}

TEST_F(Kanten, AMemberWhosePatternAnotherPositionSharesIsTurnedAlone)
{
    // One pattern under two positions: turned in place, it would turn the section of the other
    // position too.
    auto* pMuster = new CHolzMuster(TRUE);
    pMuster->SetDimension(new Dimension(0.12, 0.24));
    const CRefPointer<CBasePosition> pEine(new CBasePosition(pMuster, TRUE));
    const CRefPointer<CBasePosition> pAndere(new CBasePosition(pMuster, TRUE));
    const CRefPointer<CHolz> pHolz = HolzMit(pEine, Balken(2.0));
    const CRefPointer<CKanten> pKanten(new CKanten(*pHolz));
    ASSERT_NE(pHolz->GetMuster(), pMuster) << "the member's position took a pattern of its own";
    EXPECT_EQ(pHolz->GetMuster()->GetDimension()->GetLageWert(), 1);
    EXPECT_TRUE(pHolz->GetMuster()->IsInDataBase());
    EXPECT_EQ(pAndere->GetMuster(), pMuster);
    EXPECT_EQ(pMuster->GetDimension()->GetLageWert(), 0) << "the other position keeps its section";
}

TEST_F(Kanten, FourTurnTheSectionRoundAndDeletingOneTurnsItThreeQuartersOn)
{
    const CBerechnungEingeschaltet berechnung;
    std::vector<CRefPointer<CKanten>> kanten;
    // The count runs 1, 2, 3 and then wraps to 0.
    for (int i = 0; i < 4; ++i)
        kanten.emplace_back(new CKanten(*m_pHolz));
    EXPECT_EQ(Lage(), 0) << "back at the start";
    // One reference is kept past the clearing, for the deletion; the other three machinings live
    // on in the member's list.
    CRefPointer<CKanten> pLetzte = kanten.back();
    kanten.clear();
    LoescheBearbeitung(pLetzte);
    pLetzte = nullptr;
    ReleaseDeferred();
    EXPECT_EQ(AnzahlBearbeitungen(), 3);
    // One quarter back from 0 wraps to 3, the same as the three remaining turns.
    EXPECT_EQ(Lage(), 3);
}

TEST_F(Kanten, WithTheComputationOffTheMachiningAndItsTurnStay)
{
    CRefPointer<CKanten> pKanten(new CKanten(*m_pHolz));
    LoescheBearbeitung(pKanten);
    pKanten = nullptr;
    ReleaseDeferred();
    EXPECT_EQ(AnzahlBearbeitungen(), 1);
    EXPECT_EQ(Lage(), 1);
}

TEST_F(Kanten, AMachiningReadBackTurnsNothingAndKeepsItsMemberAndText)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CKanten> pKanten(new CKanten(*m_pHolz));
    CString text;
    EXPECT_TRUE(pKanten->GetText(text, m_pHolz));
    EXPECT_EQ(text, "Holzstab/Stab umkanten\numkanten");
    const archiv_test::Bytes bytes = archiv_test::Store(pKanten);
    const CRefPointer<CKanten> pGelesen = archiv_test::Load<CKanten>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_NE(bytes.find("CHolz"), std::string::npos) << "the member is stored with it";
    // The 1 comes from constructing pKanten above; reading the copy adds no turn to this member.
    EXPECT_EQ(Lage(), 1);
    archiv_fassung::JederAbschnittScheitert<CKanten>(bytes);
}

TEST_F(Kanten, AVersionOneMachiningHoldsTheCountAloneAndOtherVersionsAreRefused)
{
    // Builds a record with the given version number whose own part is a single count, without a
    // member.
    const auto fassung = [](WORD wVersion)
    {
        return archiv_fassung::AlteFassung<CKanten, CBaseBearbeitung>(wVersion,
                                                                      [](CArchive& ar)
                                                                      {
                                                                          Int kantenzahl(1);
                                                                          SerializeItems(ar, kantenzahl);
                                                                      });
    };
    const CRefPointer<CKanten> pEins = archiv_test::Load<CKanten>(fassung(1));
    ASSERT_NE(pEins, nullptr);
    // The record names no member, so the machining read from it has none.
    EXPECT_EQ(pEins->GetHolz(), nullptr);
    EXPECT_EQ(Lage(), 0) << "reading turns nothing";
    // Both records have the same body as the version 1 record that loads above, so the version
    // number alone causes the refusal.
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(archiv_fassung::Ursache<CKanten>(fassung(wVersion)), CArchiveException::badSchema)
            << wVersion;
}
} // namespace kanten_test
