// The bolts of a double tie: a tie along x over a purlin along y and beside a rafter; the drilled
// connection each makes with its diameter, the older bolt replaced, the connection going with the
// bolt and the bolt with a member that goes, the texts and the stored forms.
#include "model/machining/ZangenBohrung.h"

#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/positions/HolzMuster.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace zangen_bohrung_test
{
using namespace kopf_test;

namespace
{
// A bolt needs only two members, so there is no division and no pass here: the tests construct the
// bolts directly and watch the members' lists and the database.
class ZangenBohrung : public KopfBearbeitungTest
{
protected:
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        m_pZange = Holz(CPunkt(0, 0, 2.0), CPunkt(6, 0.06, 2.2));
        m_pPfette = Holz(CPunkt(2, -3, 1.9), CPunkt(2.16, 3, 2.14), CPunkt(0, 1, 0));
    }
    // Derived kinds count too, so asking for CBaseZangenBohrung takes in purlin and rafter bolts
    // alike.
    template <class T> static int Anzahl(const CHolz& holz)
    {
        int n = 0;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            n += KindCast<T>(static_cast<CBaseBearbeitung*>(pBearbeitung)) != nullptr;
        return n;
    }

    CHolz* m_pZange = nullptr;
    CHolz* m_pPfette = nullptr;
};
} // namespace

// Constructing a bolt is enough: it enters itself in the database and at its members and makes its
// drilled connection, with no further call.
TEST_F(ZangenBohrung, ABoltDrillsBothMembersAndANewOneReplacesTheOld)
{
    const CRefPointer<CZangenPfetteBohrung> pErster(new CZangenPfetteBohrung(*m_pZange, *m_pPfette));
    EXPECT_TRUE(pErster->IsInDataBase());
    EXPECT_EQ(pErster->IstUserBearbeitung(), 0);
    EXPECT_EQ(pErster->GetErstesHolz(), m_pZange);
    EXPECT_EQ(pErster->GetZweitesHolz(), m_pPfette);
    const CPtr<CBohrungsVerbindung> pVerbindung(pErster->GetVerbindung());
    ASSERT_NE(pVerbindung, nullptr);
    EXPECT_EQ(pVerbindung->m_Art.m_Value, 1) << "made by a bolt";
    EXPECT_EQ(pVerbindung->IstUserBearbeitung(), 0);
    EXPECT_DOUBLE_EQ(pVerbindung->m_Durchmesser.m_Value, 0.014) << "the first diameter for a purlin";
    EXPECT_TRUE(pErster->ModifyKoerper(m_pZange)) << "the connection cuts, the bolt changes nothing";

    // The same pair of members again, so the first bolt has to give way. The test's own reference
    // keeps that bolt's object alive, which is why it can be asked directly below while the
    // connection is checked for null first.
    const CRefPointer<CZangenPfetteBohrung> pZweiter(new CZangenPfetteBohrung(*m_pZange, *m_pPfette));
    EXPECT_EQ(Anzahl<CBaseZangenBohrung>(*m_pZange), 1);
    EXPECT_FALSE(pErster->IsInDataBase());
    EXPECT_FALSE(pVerbindung && pVerbindung->IsInDataBase()) << "the old bolt's connection went with it";
}

TEST_F(ZangenBohrung, ABoltThroughARafterTakesTheSecondDiameter)
{
    // The list has to be read in again after the change and before a bolt is made, since the bolt
    // takes its diameter on construction: the first entry for a purlin, the second for a rafter.
    // The third is not used here.
    m_einstellungen.Put("Settings", "Bohrdurchmesser", "0.014,0.018,0.02");
    m_einstellungen.m_Settings.ReadProfile();
    CHolz* pSparren = Holz(CPunkt(3, 0.06, 0), CPunkt(3.12, 0.18, 4), CPunkt(0, 0, 1));
    // The pattern is what makes this member a rafter, so it is set before the bolt is constructed
    // on it.
    static_cast<FPosition<CBasePosition>*>(pSparren->GetPosition())->m_pMuster = new CSparren;
    const CRefPointer<CZangenSparrenBohrung> pSparrenBolzen(new CZangenSparrenBohrung(*m_pZange, *pSparren));
    EXPECT_DOUBLE_EQ(pSparrenBolzen->GetVerbindung()->m_Durchmesser.m_Value, 0.018);
    const CRefPointer<CZangenPfetteBohrung> pPfettenBolzen(new CZangenPfetteBohrung(*m_pZange, *m_pPfette));
    EXPECT_DOUBLE_EQ(pPfettenBolzen->GetVerbindung()->m_Durchmesser.m_Value, 0.014);
    // Replacement goes by the pair of members: the purlin's bolt leaves the rafter's bolt on the
    // same tie in place.
    EXPECT_EQ(Anzahl<CBaseZangenBohrung>(*m_pZange), 2) << "one bolt for each member";
}

// Deletion is tried from both ends: first the bolt itself, then one of its members. In either case
// neither bolt nor connection may stay behind at the member that remains.
TEST_F(ZangenBohrung, TheConnectionGoesWithTheBoltAndTheBoltWithAMemberThatGoes)
{
    CPtr<CBohrungsVerbindung> pVerbindung;
    {
        // The block ends the test's own reference to the bolt before the connection is checked, so
        // the result does not depend on it.
        const CRefPointer<CZangenPfetteBohrung> pBolzen(new CZangenPfetteBohrung(*m_pZange, *m_pPfette));
        pVerbindung = pBolzen->GetVerbindung();
        // The way back from a connection to the bolt that made it.
        EXPECT_EQ(CBaseZangenBohrung::FindeBesitzer(*pVerbindung), pBolzen);
        CLoeschDienste::Get().LoescheBearbeitung(pBolzen);
    }
    EXPECT_FALSE(pVerbindung && pVerbindung->IsInDataBase());
    EXPECT_EQ(Anzahl<CBohrungsVerbindung>(*m_pPfette), 0);

    // No counted reference is kept this time, so the bolt may vanish with the purlin; the check
    // below therefore tests the pointer before using it.
    const CPtr<CBaseBearbeitung> pBolzen(new CZangenPfetteBohrung(*m_pZange, *m_pPfette));
    // The inner cast takes the plain pointer out of the CPtr, the outer one goes down to the bolt
    // class that knows the connection.
    pVerbindung = static_cast<CBaseZangenBohrung*>(static_cast<CBaseBearbeitung*>(pBolzen))->GetVerbindung();
    CLoeschDienste::Get().LoescheHolz(m_pPfette);
    EXPECT_FALSE(pBolzen && pBolzen->IsInDataBase()) << "the purlin took its bolt along";
    EXPECT_FALSE(pVerbindung && pVerbindung->IsInDataBase());
    EXPECT_EQ(Anzahl<CBaseZangenBohrung>(*m_pZange), 0);
    EXPECT_EQ(Anzahl<CBohrungsVerbindung>(*m_pZange), 0);
}

TEST_F(ZangenBohrung, TextsAndStoredForms)
{
    // The texts compared below are English, so the language library is switched for the length of
    // this test.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CString text;
    // Bolts without members are enough, as the text depends on the kind alone; the base kind has
    // none and answers false.
    CZangenPfetteBohrung().GetText(text, m_pZange);
    EXPECT_STREQ(text, "Double Tie - Purlin drill hole");
    CZangenSparrenBohrung().GetText(text, m_pZange);
    EXPECT_STREQ(text, "Double Tie - Rafter drill hole");
    EXPECT_FALSE(CBaseZangenBohrung().GetText(text, m_pZange));

    // The counter goes back before each record, so that the bytes do not depend on how many
    // machinings were made earlier in the run.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CBaseZangenBohrung> pBasis(new CBaseZangenBohrung);
    EXPECT_NE(golden_satz::WieGolden(*pBasis, "BaseZangenBohrung-v2.hex"), nullptr);
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CZangenPfetteBohrung> pPfette(new CZangenPfetteBohrung);
    EXPECT_NE(golden_satz::WieGolden(*pPfette, "ZangenPfetteBohrung-v1.hex"), nullptr);
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CZangenSparrenBohrung> pSparren(new CZangenSparrenBohrung);
    EXPECT_NE(golden_satz::WieGolden(*pSparren, "ZangenSparrenBohrung-v1.hex"), nullptr);
    // Version 1 holds the two drillings only.
    const CRefPointer<CBaseZangenBohrung> pAlt = archiv_test::Load<CBaseZangenBohrung>(
        archiv_fassung::AlteFassung<CBaseZangenBohrung, CBaseBearbeitung>(1,
                                                                          [](CArchive& ar)
                                                                          {
                                                                              // Two empty drillings and nothing after them: the
                                                                              // connection is not part of this version, so it must
                                                                              // come out null instead of being read from the
                                                                              // stream.
                                                                              ar.WriteObject(nullptr);
                                                                              ar.WriteObject(nullptr);
                                                                          }));
    ASSERT_NE(pAlt, nullptr);
    EXPECT_EQ(pAlt->GetVerbindung(), nullptr);
    // Version 3 lies above the current 2 and must be refused with badSchema. Its body is left
    // empty, since the refusal comes from the version number.
    EXPECT_EQ(archiv_fassung::Ursache<CBaseZangenBohrung>(
                  archiv_fassung::AlteFassung<CBaseZangenBohrung, CBaseBearbeitung>(3, [](CArchive&) {})),
              CArchiveException::badSchema);
}
} // namespace zangen_bohrung_test
