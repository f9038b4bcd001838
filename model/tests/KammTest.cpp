// The cogging joint: a hard member ending in front of a soft member's side lengthens its head by the
// gap plus the comb depth and cuts a pocket of that depth; a crossing member cuts the part of the
// soft member its section occupies; a lap between the two wins; pockets that touch become one, those
// apart are cut as one comb; parallel members cog nothing; the texts and the stored form. The oracle
// of every cut is volume: what the soft member lost, and that the members no longer share any.
#include "model/machining/Kamm.h"

#include "core/ScopedInstall.h"
#include "core/iter/SimpleIter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "model/machining/AnschlussFraesung.h"
#include "model/machining/Blatten.h"
#include "model/machining/Stellbrettnut.h"
#include "model/members/Holz.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace kamm_test
{
constexpr double kToleranz = 1e-9;
// Written into the installed settings by SetUp, so the expected volumes do not depend on whatever
// depth the settings start with.
constexpr double kKammtiefe = 0.03;
// The soft member along x: 4 long, 0.1 wide (y from 0), 0.2 high.
constexpr double kWeichVolumen = 4.0 * 0.1 * 0.2;

class Kamm : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, so the store is set up before a test makes its first member.
        // The settings are already installed by then, as the fixture's fields are built before
        // SetUp runs.
        ProjektSpeicherTest::SetUp();
        m_einstellungen.m_Settings.SetKammtiefe(kKammtiefe, false);
    }

    // A member held by the test whose body is the box, its length along x.
    CRefPointer<CHolz> Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x)
    {
        const CRefPointer<CHolz> pHolz = HolzEntlang(a, b, x);
        // The fixture keeps the member until the test ends. Members from an earlier pass of a loop
        // therefore still exist in the next one, and each pass works on a fresh pair in the same
        // place.
        m_hoelzer.Add(pHolz);
        return pHolz;
    }
    // Fills y from 0 to 0.1 and z from 0 to 0.2. These sizes have to match kWeichVolumen, from
    // which every expected volume is derived.
    CRefPointer<CHolz> Weich() { return Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2), CPunkt(1, 0, 0)); }
    // A member along y from y = -2 whose end head lies the gap before the soft member's side y = 0,
    // over x0 to x0 + 0.1.
    CRefPointer<CHolz> Endend(double x0, double dFuge)
    {
        // The head is as high as the soft member, z from 0 to 0.2, so a pocket for it is open
        // above and below. With a gap of 0.05 the body ends at y = -0.05.
        return Holz(CPunkt(x0, -2, 0), CPunkt(x0 + 0.1, -dFuge, 0.2), CPunkt(0, 1, 0));
    }

    static double Ende(const CHolz& holz, const CPunkt& richtung)
    {
        double dMin = 0.0, dMax = 0.0;
        // EXPECT, as ASSERT cannot be used in a function that returns a value. The check matters
        // because dMax starts at 0.0, which is also the end the lap test expects: a failed query
        // would otherwise pass there unseen.
        EXPECT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), richtung, dMin, dMax));
        return dMax;
    }
    // Members that merely touch share a face but no volume and give 0, so this stays 0 for a head
    // that exactly fills its pocket.
    static double Gemeinsam(const CHolz& a, const CHolz& b)
    {
        return Volumen(Schnittmenge(a.GetKoerper(), b.GetKoerper()));
    }

    SettingsFixture m_einstellungen;
    // Takes the address of the settings above and so has to be declared after them. Fields are
    // destroyed in reverse order: the members go first, then the installation, and last the
    // settings it points to.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_installiert{&m_einstellungen.m_Settings};
    CRefObjectArray<CHolz> m_hoelzer{1};
};

TEST_F(Kamm, AHardMemberEndingAtTheSoftMembersSideSitsInAPocketOfTheCombDepth)
{
    // With a gap of 0.05 the head grows by 0.08, from y = -0.05 to 0.03; without a gap it grows by
    // 0.03. Both passes end at the same place and cut the same pocket.
    for (const double dFuge : {0.05, 0.0})
    {
        SCOPED_TRACE(dFuge);
        const CRefPointer<CHolz> weich = Weich();
        const CRefPointer<CHolz> hart = Endend(1.95, dFuge);
        const CRefPointer<CKamm> pKamm(new CKamm(*hart, *weich, 1));
        // A false answer does not mean that nothing happened: the call lengthens the head, as the
        // next check shows. The result tells only whether a cut was made.
        EXPECT_FALSE(pKamm->ModifyKoerper(hart)) << "the hard member's part answers no cut";
        EXPECT_NEAR(Ende(*hart, CPunkt(0, 1, 0)), kKammtiefe, kToleranz) << "lengthened by gap + depth";
        ASSERT_TRUE(pKamm->ModifyKoerper(weich));
        // 0.08 less a pocket of 0.1 * 0.03 * 0.2 = 0.0006 leaves 0.0794. The gap does not enter
        // into it.
        EXPECT_NEAR(Volumen(*weich->GetKoerper()), kWeichVolumen - 0.1 * kKammtiefe * 0.2, kToleranz);
        // The lengthened head reaches 0.03 into the soft member, so without the pocket the two
        // would share 0.0006.
        EXPECT_NEAR(Gemeinsam(*hart, *weich), 0.0, kToleranz);
        EXPECT_EQ(FlaechenDerArt(*weich->GetKoerper(), CKamm::kKammFlaeche), 3) << "two sides and the bottom";
    }
}

TEST_F(Kamm, ACrossingMemberCutsThePartItsSectionOccupies)
{
    const CRefPointer<CHolz> weich = Weich();
    // Across the soft member, its underside 0.05 below the soft member's top.
    const CRefPointer<CHolz> hart = Holz(CPunkt(1.95, -2, 0.15), CPunkt(2.05, 2, 0.35), CPunkt(0, 1, 0));
    const CRefPointer<CKamm> pKamm(new CKamm(*hart, *weich, 1));
    ASSERT_TRUE(pKamm->ModifyKoerper(weich));
    // 0.1 along x, 0.1 across the soft member and 0.05 deep, from z = 0.15 to its top at 0.2. The
    // depth follows from where the members lie; the comb depth of 0.03 plays no part in a
    // crossing.
    EXPECT_NEAR(Volumen(*weich->GetKoerper()), kWeichVolumen - 0.1 * 0.1 * 0.05, kToleranz);
    EXPECT_NEAR(Gemeinsam(*hart, *weich), 0.0, kToleranz);
    EXPECT_NEAR(Ende(*hart, CPunkt(0, 1, 0)), 2.0, kToleranz) << "a crossing keeps the hard member";
}

TEST_F(Kamm, NoPocketForParallelMembersOrWhereALapJoinsTheTwo)
{
    const CRefPointer<CHolz> weich = Weich();
    // The two bodies do overlap, by 0.05 in y and 0.05 in z over the whole length of 4. The
    // refusal thus comes from the direction, not from a lack of shared volume.
    const CRefPointer<CHolz> parallel = Holz(CPunkt(0, -0.05, 0.15), CPunkt(4, 0.05, 0.35), CPunkt(1, 0, 0));
    const CRefPointer<CKamm> pParallel(new CKamm(*parallel, *weich, 1));
    EXPECT_FALSE(pParallel->ModifyKoerper(weich));
    // The soft member is used again below, so it has to be whole here for the last volume check to
    // mean anything.
    EXPECT_NEAR(Volumen(*weich->GetKoerper()), kWeichVolumen, kToleranz);

    const CRefPointer<CHolz> hart = Endend(1.95, 0.0);
    const CRefPointer<CKamm> pKamm(new CKamm(*hart, *weich, 1));
    // Not used again by name: that it exists for the same two members is enough for the cogging to
    // find it, even though it was made later.
    const CRefPointer<CBlatten> pBlatt(new CBlatten(*hart, *weich, 6, 6, 1));
    EXPECT_TRUE(pKamm->HatAndereVerbindung());
    // The hard member's part answers false in a working joint too, so this alone proves little.
    // The end measured below does: a cogging in force would have moved it from 0.0 to 0.03.
    EXPECT_FALSE(pKamm->ModifyKoerper(hart));
    EXPECT_FALSE(pKamm->ModifyKoerper(weich));
    EXPECT_NEAR(Ende(*hart, CPunkt(0, 1, 0)), 0.0, kToleranz) << "the head stays";
    EXPECT_NEAR(Volumen(*weich->GetKoerper()), kWeichVolumen, kToleranz);
}

TEST_F(Kamm, TheGroupedCutMergesTouchingPocketsAndCutsPocketsApartAsOneComb)
{
    // The first head covers x from 1.85 to 1.95. A second one from 1.95 continues it, giving one
    // pocket 0.2 wide with two sides and a bottom; one from 2.15 leaves wood standing between
    // them, giving two pockets of three faces each.
    const struct
    {
        double x2;
        int nFlaechen;
    } faelle[] = {{1.95, 3}, {2.15, 6}}; // touching: one pocket; 0.1 apart: two
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.x2);
        const CRefPointer<CHolz> weich = Weich();
        const CRefPointer<CHolz> erster = Endend(1.85, 0.0);
        const CRefPointer<CHolz> zweiter = Endend(fall.x2, 0.0);
        const CRefPointer<CKamm> pErster(new CKamm(*erster, *weich, 0));
        const CRefPointer<CKamm> pZweiter(new CKamm(*zweiter, *weich, 0));
        // The grouped cut below is handed only the soft member, so both heads are lengthened here
        // first. Heads still ending at y = 0 would share nothing with it anyway, and the check for
        // common volume would be empty.
        pErster->ModifyKoerper(erster);
        pZweiter->ModifyKoerper(zweiter);
        // Stands between the two coggings in the list, so the grouping has to find them although
        // they are not neighbours, and has to leave other machinings in place.
        CRefPointer<CBaseBearbeitung> pAndere(new CBaseBearbeitung);
        CBearbeitungsFolge folge = {pErster.operator CKamm*(), pAndere, pZweiter.operator CKamm*()};
        CKamm::KaemmeBearbeiten(folge, weich);
        // ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(folge.size(), 1u) << "both coggings are done with";
        EXPECT_EQ(folge.front(), pAndere);
        // Two pockets of 0.0006 each leave 0.0788 in both cases. Volume cannot tell a merged
        // pocket from two separate ones; the face count at the end does that.
        EXPECT_NEAR(Volumen(*weich->GetKoerper()), kWeichVolumen - 2 * 0.1 * kKammtiefe * 0.2, kToleranz);
        EXPECT_NEAR(Gemeinsam(*erster, *weich) + Gemeinsam(*zweiter, *weich), 0.0, kToleranz);
        EXPECT_EQ(FlaechenDerArt(*weich->GetKoerper(), CKamm::kKammFlaeche), fall.nFlaechen);
    }
}

TEST_F(Kamm, FindeKammFindsTheCoggingOfTheTwoEitherWay)
{
    const CRefPointer<CHolz> weich = Weich();
    const CRefPointer<CHolz> hart = Endend(1.95, 0.0);
    const CRefPointer<CKamm> pKamm(new CKamm(*hart, *weich, 1));
    // With FALSE the members have to be given in the order of the constructor, hard before soft;
    // TRUE accepts both orders.
    EXPECT_EQ(CKamm::FindeKamm(hart, weich, FALSE), pKamm.operator CKamm*());
    EXPECT_EQ(CKamm::FindeKamm(weich, hart, FALSE), nullptr) << "the soft member is not the second";
    EXPECT_EQ(CKamm::FindeKamm(weich, hart, TRUE), pKamm.operator CKamm*());
    EXPECT_EQ(CKamm::FindeKamm(hart, nullptr, TRUE), nullptr);
}

TEST_F(Kamm, TheTextsNameTheMembersPart)
{
    // Lives until the end of the test, as the expected texts are the English ones.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CHolz> weich = Weich();
    const CRefPointer<CHolz> hart = Endend(1.95, 0.0);
    const CRefPointer<CKamm> pKamm(new CKamm(*hart, *weich, 1));
    CString text;
    EXPECT_TRUE(pKamm->GetText(text, hart));
    // The numbers do not follow the constructor's order: the hard member, passed first, reads as
    // the 2nd timber and the soft one as the 1st.
    EXPECT_STREQ(text, "Comb, 2nd timber");
    EXPECT_TRUE(pKamm->GetText(text, weich));
    EXPECT_STREQ(text, "Comb, 1st timber");
}

// Each cogging kind enters the store once it is whole: the store files it by its own class, which
// its kind's lookup and its removal ask for.
TEST_F(Kamm, EachCoggingKindIsFiledByItsOwnClassAndLeavesTheStoreAgain)
{
    // A pair of members for each of the three, so that no two of them join the same timbers.
    const CRefPointer<CHolz> a(new CHolz(0)), b(new CHolz(0)), c(new CHolz(0)), d(new CHolz(0));
    const CRefPointer<CHolz> e(new CHolz(0)), f(new CHolz(0));
    const CRefPointer<CKamm> pKamm(new CKamm(*a, *b, 0));
    const CRefPointer<CAnschlussKamm> pAnschluss(new CAnschlussKamm(*c, *d, 0));
    const CRefPointer<CStellbrettnut> pNut(new CStellbrettnut(*e, *f, 0));
    // What the store holds of exactly the class.
    const auto genau = []<class T>(const T*)
    {
        std::vector<const CBaseBearbeitung*> gefunden;
        CTypIter<T> iter(TRUE);
        for (const T* p = iter.GetNext(); p; p = iter.GetNext())
            gefunden.push_back(p);
        return gefunden;
    };
    // All three kinds are in the store at this point. One filed under another's class would appear
    // as a second entry in that list and be missing from its own.
    EXPECT_EQ(genau(static_cast<const CKamm*>(pKamm)), std::vector<const CBaseBearbeitung*>{pKamm});
    EXPECT_EQ(genau(static_cast<const CAnschlussKamm*>(pAnschluss)),
              std::vector<const CBaseBearbeitung*>{pAnschluss});
    EXPECT_EQ(genau(static_cast<const CStellbrettnut*>(pNut)), std::vector<const CBaseBearbeitung*>{pNut});
    for (CBaseBearbeitung* pBearbeitung :
         {static_cast<CBaseBearbeitung*>(pKamm), static_cast<CBaseBearbeitung*>(pAnschluss),
          static_cast<CBaseBearbeitung*>(pNut)})
    {
        // Called through the base class, as for a caller that does not know the kind. The test's
        // own references keep the object alive, so it can still be asked afterwards.
        pBearbeitung->RemoveFromDataBase();
        EXPECT_FALSE(pBearbeitung->IsInDataBase());
    }
}

TEST_F(Kamm, TheCoggingRecordIsItsGoldenRecord)
{
    // Comes before anything is made, so that the record does not depend on what earlier tests in
    // the same process created.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CHolz> a(new CHolz(0)), b(new CHolz(0));
    const CRefPointer<CKamm> pKamm(new CKamm(*a, *b, 1));
    // The test gives up its own references before the record is written, which is why a and b are
    // not const.
    a = nullptr;
    b = nullptr;
    const CRefPointer<CKamm> pGelesen = golden_satz::WieGolden(*pKamm, "Kamm-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    // The 1 passed as the constructor's third argument has to survive writing and reading.
    EXPECT_EQ(pGelesen->IstUserBearbeitung(), 1);
    // The neighbours below and above the version 1 of the golden record. Both have to be refused
    // as a bad schema; the lambda writes no fields, as the version alone decides.
    for (const WORD wVersion : {0, 2})
        EXPECT_EQ(archiv_fassung::Ursache<CKamm>(
                      archiv_fassung::AlteFassung<CKamm, CBaseBearbeitung>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

TEST_F(Kamm, TheConnectionCoggingRecordsAreTheirGoldenRecords)
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CHolz> a(new CHolz(0)), b(new CHolz(0));
    const CRefPointer<CAnschlussKamm> pKamm(new CAnschlussKamm(*a, *b, 0));
    const CRefPointer<CStellbrettnut> pNut(new CStellbrettnut(*a, *b, 0));
    const CRefPointer<CAnschlussFraesung> pFraesung(new CAnschlussFraesung(*a, 0));
    a = nullptr;
    b = nullptr;
    const CRefPointer<CAnschlussKamm> pKammGelesen = golden_satz::WieGolden(*pKamm, "AnschlussKamm-v1.hex");
    ASSERT_NE(pKammGelesen, nullptr);
    // The counterpart to the test above: here the third argument was 0 and has to come back as 0.
    EXPECT_EQ(pKammGelesen->IstUserBearbeitung(), 0);
    const CRefPointer<CStellbrettnut> pNutGelesen = golden_satz::WieGolden(*pNut, "Stellbrettnut-v1.hex");
    ASSERT_NE(pNutGelesen, nullptr);
    EXPECT_EQ(pNutGelesen->GetKopfseite(), 0);
    EXPECT_NE(golden_satz::WieGolden(*pFraesung, "AnschlussFraesung-v1.hex"), nullptr);
    for (const WORD wVersion : {0, 2})
        EXPECT_EQ(
            archiv_fassung::Ursache<CAnschlussFraesung>(
                archiv_fassung::AlteFassung<CAnschlussFraesung, CAnschlussKamm>(wVersion, [](CArchive&) {})),
            CArchiveException::badSchema)
            << wVersion;
}

} // namespace kamm_test
