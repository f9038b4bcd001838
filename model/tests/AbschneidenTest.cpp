// The cut-offs: at a plane (which head stays, the kind of the new face, a member without a body), at
// members (the soft member loses what the hard one holds, its head found on the first application,
// every further member cut by the others), at a circle (a cylinder cut out whose faces carry their
// own kind) and their texts.
#include "model/machining/Abschneiden.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

namespace abschneiden_test
{
// The least and greatest x of the member's body.
std::pair<double, double> LaengsAusdehnung(const CHolz& holz)
{
    // The direction (1, 0, 0) makes the two results plain world x values. The member must have a
    // body, since the pointer is dereferenced unchecked; were the query to fail, the test would go
    // on with the initial 0 and 0.
    double dMin = 0.0, dMax = 0.0;
    EXPECT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), CPunkt(1, 0, 0), dMin, dMax));
    return {dMin, dMax};
}

// Builds members as plain boxes, so the tests can state the lengths, volumes and face counts left
// after a cut as simple numbers.
class Abschneiden : public ProjektSpeicherTest
{
protected:
    // A member along x whose body is the box; its frame the world axes.
    CRefPointer<CHolz> Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x = CPunkt(1, 0, 0))
    {
        // The box is given in world coordinates and does not turn with x, so a caller must pass
        // the x that runs along the box's long side. The crossing members do this with (0, 1, 0)
        // for a box from y -1 to 1.
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        const CPunkt z(0, 0, 1);
        // The y axis is z cross x, which keeps the frame right-handed: x = (1, 0, 0) gives y = (0,
        // 1, 0), and x = (0, 1, 0) gives y = (-1, 0, 0). A vertical x would make this product
        // null, so x has to be horizontal.
        pHolz->SetRichtungen(x, z.Kreuzprodukt(x), z);
        pHolz->SetKoerper(HolzKisten({{a, b}}));
        m_hoelzer.Add(pHolz);
        return pHolz;
    }
    // Takes in each member that Holz makes, beside the reference the test itself gets.
    CRefObjectArray<CHolz> m_hoelzer{1};
};

TEST_F(Abschneiden, APlaneCutKeepsTheOtherHeadWithANewFaceOfTheCutHead)
{
    // Each head is cut with the plane's normal pointing both ways, and the expected range is the
    // same for both. The head kind decides which side goes; the direction of the normal must not
    // matter.
    const struct
    {
        int nKopfArt;
        CPunkt normale;
        double dVon, dBis;
    } faelle[] = {
        {CHolzFlaeche::kEndKopf, CPunkt(1, 0, 0), 0.0, 2.5},
        {CHolzFlaeche::kEndKopf, CPunkt(-1, 0, 0), 0.0, 2.5},
        {CHolzFlaeche::kAnfangsKopf, CPunkt(1, 0, 0), 2.5, 4.0},
        {CHolzFlaeche::kAnfangsKopf, CPunkt(-1, 0, 0), 2.5, 4.0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nKopfArt);
        // A new member for each case, because applying the cut changes the body and the next case
        // would start from a shortened one.
        const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
        const CRefPointer<CAbschneiden> pSchnitt(
            new CAbschneiden(*pHolz, CEbene(CPunkt(2.5, 0, 0), fall.normale), fall.nKopfArt, 1));
        EXPECT_TRUE(pSchnitt->IsInDataBase());
        EXPECT_EQ(pSchnitt->GetErstesHolz(), pHolz.operator CHolz*());
        EXPECT_EQ(pSchnitt->GetModus(), CAbschneiden::kModusEbene);
        EXPECT_EQ(pSchnitt->GetReserve(), 0);
        // A cut at one plane leaves the second plane at its default, which the stored form relies
        // on as well.
        EXPECT_TRUE(pSchnitt->GetSchnittebene2().IsIdentisch(CAbschneiden::Standardebene()));
        // A failed application ends the test here, as the measurements below would only describe
        // the uncut box.
        ASSERT_TRUE(pSchnitt->ModifyKoerper(pHolz));
        const auto [dVon, dBis] = LaengsAusdehnung(*pHolz);
        EXPECT_NEAR(dVon, fall.dVon, 1e-9);
        EXPECT_NEAR(dBis, fall.dBis, 1e-9);
        // The cross section is 0.1 by 0.2, so 0.02: cutting the end at 2.5 leaves 2.5 * 0.02 =
        // 0.05, cutting the start leaves 1.5 * 0.02 = 0.03.
        EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), (fall.dBis - fall.dVon) * 0.02, 1e-9);
        // The old head face lies in the part cut away and the new face takes over its kind, so the
        // count stays at one. Two would mean that the old face survived, none that the new face
        // got another kind.
        EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), fall.nKopfArt), 1) << "the cut face alone";
        // Subtracting from 11 turns one head kind into the other, which holds only while the two
        // constants add up to 11.
        EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), 11 - fall.nKopfArt), 1) << "the other head stays";
    }
}

TEST_F(Abschneiden, APlaneCutStoredWithoutItsHeadFindsTheHeadThePlaneLiesAt)
{
    // Near the start the start goes; near the end the end.
    const struct
    {
        // The plane's place along the member, which runs from 0 to 4: at 0.5 it is 0.5 from the
        // start and 3.5 from the end, so the start is cut and 0.5 to 4 remains.
        double x;
        int nKopfArt;
        double dVon, dBis;
    } faelle[] = {{0.5, CHolzFlaeche::kAnfangsKopf, 0.5, 4.0}, {3.5, CHolzFlaeche::kEndKopf, 0.0, 3.5}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.x);
        const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
        // The 0 stands for a head not yet known; the cut-off settles it when it is applied.
        const CRefPointer<CAbschneiden> pSchnitt(
            new CAbschneiden(*pHolz, CEbene(CPunkt(fall.x, 0, 0), CPunkt(1, 0, 0)), 0, 1));
        ASSERT_TRUE(pSchnitt->ModifyKoerper(pHolz));
        // Has to be read after ModifyKoerper, because the head found there is written back into
        // the cut-off and replaces the 0 given above.
        EXPECT_EQ(pSchnitt->GetKopfArt().m_Value, fall.nKopfArt);
        const auto [dVon, dBis] = LaengsAusdehnung(*pHolz);
        EXPECT_NEAR(dVon, fall.dVon, 1e-9);
        EXPECT_NEAR(dBis, fall.dBis, 1e-9);
    }
}

TEST_F(Abschneiden, APlaneCutOfAMemberWithoutBodyOrPastItsEndChangesNothing)
{
    const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
    // Cutting the end at x = -1 would keep only what lies below -1, where a member from 0 to 4 has
    // nothing. The cut-off then leaves the body whole instead of emptying it, and still reports
    // success.
    const CRefPointer<CAbschneiden> pJenseits(
        new CAbschneiden(*pHolz, CEbene(CPunkt(-1, 0, 0), CPunkt(1, 0, 0)), CHolzFlaeche::kEndKopf, 1));
    // The pointer is noted to show that the member keeps the very same body object, not merely one
    // of equal shape.
    CHolzMultiPlane* pVorher = pHolz->GetKoerper();
    EXPECT_TRUE(pJenseits->ModifyKoerper(pHolz)) << "nothing behind the plane: the body stays";
    EXPECT_EQ(pHolz->GetKoerper(), pVorher);
    // With no body there is nothing to cut, and this is reported as false, unlike the plane that
    // misses the member, which counts as done.
    pHolz->SetKoerper(nullptr);
    EXPECT_FALSE(pJenseits->ModifyKoerper(pHolz));
}

TEST_F(Abschneiden, AtMembersTheSoftMemberLosesWhatTheHardOneHoldsAtTheHeadItMeets)
{
    // The hard member crosses the soft one near its end (x 3.8 to 4.2), then near its start.
    const struct
    {
        // The hard box reaches from x0 to x0 + 0.4. With 3.8 it covers 3.8 to 4.2 and the soft
        // member keeps 0 to 3.8; with -0.2 it covers -0.2 to 0.2 and the soft member keeps 0.2 to
        // 4.
        double x0;
        int nKopfArt;
        double dVon, dBis;
    } faelle[] = {{3.8, CHolzFlaeche::kEndKopf, 0.0, 3.8}, {-0.2, CHolzFlaeche::kAnfangsKopf, 0.2, 4.0}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.x0);
        const CRefPointer<CHolz> pWeich = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
        // In y and z the hard box, -1 to 1 and -0.5 to 0.5, encloses the soft one's section of 0.1
        // by 0.2 completely. The cut therefore goes straight through and leaves a single new face
        // and no remnant beside the hard member.
        const CRefPointer<CHolz> pHart =
            Holz(CPunkt(fall.x0, -1, -0.5), CPunkt(fall.x0 + 0.4, 1, 0.5), CPunkt(0, 1, 0));
        // The order of the arguments sets the roles: the hard member first, then the soft one that
        // gives way. The head is left at 0 to be found.
        const CRefPointer<CAbschneiden> pSchnitt(new CAbschneiden(*pHart, *pWeich, 0, 1));
        EXPECT_EQ(pSchnitt->GetModus(), CAbschneiden::kModusHoelzer);
        CHolzMultiPlane* pHartKoerper = pHart->GetKoerper();
        // Applying the cut-off to the hard member is valid and succeeds, but must leave it alone;
        // it is done first, while the soft member is still whole.
        ASSERT_TRUE(pSchnitt->ModifyKoerper(pHart));
        EXPECT_EQ(pHart->GetKoerper(), pHartKoerper) << "the hard member is not cut";
        ASSERT_TRUE(pSchnitt->ModifyKoerper(pWeich));
        // The head is known only now that the soft member has been cut, so this check cannot move
        // above the application.
        EXPECT_EQ(pSchnitt->GetKopfArt().m_Value, fall.nKopfArt);
        const auto [dVon, dBis] = LaengsAusdehnung(*pWeich);
        EXPECT_NEAR(dVon, fall.dVon, 1e-9);
        EXPECT_NEAR(dBis, fall.dBis, 1e-9);
        // Unlike the cut at a plane, whose new face takes the kind of the head, a cut at a member
        // marks its face with a kind of its own.
        EXPECT_EQ(FlaechenDerArt(*pWeich->GetKoerper(), CAbschneiden::kSchnittFlaeche), 1);
        EXPECT_EQ(FlaechenDerArt(*pWeich->GetKoerper(), CHolzFlaeche::kOben), 1)
            << "the kept faces keep their kinds";
    }
}

TEST_F(Abschneiden, FurtherCuttingMembersAreCutByAllTheOthers)
{
    // The soft member ends at y = 0.1 and the third begins at y = 0.5, so the two never touch.
    // What the third loses can come only from the hard member.
    const CRefPointer<CHolz> pWeich = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
    const CRefPointer<CHolz> pHart = Holz(CPunkt(3.8, -1, -0.5), CPunkt(4.2, 1, 0.5), CPunkt(0, 1, 0));
    // A third member along x that runs into the hard one from the far side.
    const CRefPointer<CHolz> pDritter = Holz(CPunkt(4.0, 0.5, 0), CPunkt(6, 0.6, 0.2));
    const CRefPointer<CAbschneiden> pSchnitt(new CAbschneiden(*pHart, *pWeich, 0, 1));
    // The constructor takes just the hard and the soft member; further ones are added behind them
    // and become subject to cutting themselves.
    pSchnitt->AddHolz(pDritter);
    ASSERT_TRUE(pSchnitt->ModifyKoerper(pDritter));
    const auto [dVon, dBis] = LaengsAusdehnung(*pDritter);
    // The third member starts at 4.0, inside the hard one's 3.8 to 4.2, and so loses the piece
    // from 4.0 to 4.2. Its far end at 6 lies clear and stays.
    EXPECT_NEAR(dVon, 4.2, 1e-9);
    EXPECT_NEAR(dBis, 6.0, 1e-9);
}

TEST_F(Abschneiden, ACircleCutsItsCylinderOutWithFacesOfItsOwnKind)
{
    const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.4, 0.2));
    const CRefPointer<CGOCadCircle> pKreis(new CGOCadCircle(CPunkt(2, 0.2, 0), 0.05, 1, 1, nullptr, 0, 0));
    // The plane lies through the circle's centre with its normal along z, the direction in which
    // the cylinder goes through the member.
    const CEbene ebene(CPunkt(2, 0.2, 0), CPunkt(0, 0, 1));
    const CRefPointer<CAbschneiden_an_Kreis> pSchnitt(new CAbschneiden_an_Kreis(*pHolz, pKreis, ebene, 1));
    EXPECT_EQ(pSchnitt->GetModus(), CAbschneiden::kModusKreis);
    // A circle takes away no head, so the head kind stays 0.
    EXPECT_EQ(pSchnitt->GetKopfArt().m_Value, 0);
    ASSERT_TRUE(pSchnitt->ModifyKoerper(pHolz));
    ASSERT_NE(pSchnitt->GetZylinder(), nullptr) << "built on the first application and kept";
    const CPunkt anfang = pSchnitt->GetZylinder()->GetStartPunkt();
    const CPunkt ende = pSchnitt->GetZylinder()->GetEndPunkt();
    // The body reaches from z = 0 to 0.2. The cylinder sticks out by 0.1 on both sides, from -0.1
    // to 0.3, and so passes through the top and bottom faces rather than ending in them.
    EXPECT_NEAR(anfang.z, -0.1, 1e-9) << "0.1 below the body";
    EXPECT_NEAR(ende.z, 0.3, 1e-9) << "0.1 above it";
    // The hole is what is missing from the full 0.4 * 4 * 0.2 = 0.32.
    const double dLoch = 0.4 * 4 * 0.2 - Volumen(*pHolz->GetKoerper());
    // A true cylinder would take pi * 0.05 * 0.05 * 0.2, about 0.00157. The body has flat faces,
    // so its hole comes out a little smaller: the bounds allow from nine tenths of that up to just
    // below it.
    EXPECT_GT(dLoch, 0.9 * 3.14159 * 0.05 * 0.05 * 0.2);
    EXPECT_LT(dLoch, 3.14159 * 0.05 * 0.05 * 0.2);
    // The wall of the hole is made of several flat faces, each with the circle's kind. Only a
    // lower bound is asked, so a finer division of the circle would not break the test.
    EXPECT_GE(FlaechenDerArt(*pHolz->GetKoerper(), CAbschneiden_an_Kreis::kKreisFlaeche), 5);
    EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), CHolzFlaeche::kEndKopf), 1);

    // This member spans y from 1 to 1.4 while the circle ends at 0.25, so the cylinder meets
    // nothing. The application still counts as successful.
    const CRefPointer<CHolz> pAbseits = Holz(CPunkt(0, 1, 0), CPunkt(4, 1.4, 0.2));
    const CRefPointer<CAbschneiden_an_Kreis> pDaneben(new CAbschneiden_an_Kreis(*pAbseits, pKreis, ebene, 1));
    ASSERT_TRUE(pDaneben->ModifyKoerper(pAbseits));
    EXPECT_NEAR(Volumen(*pAbseits->GetKoerper()), 0.4 * 4 * 0.2, 1e-9)
        << "a member beside the circle keeps its body";

    // The constructor accepts a missing circle; the exception comes only when the cut-off is
    // applied.
    const CRefPointer<CAbschneiden_an_Kreis> pOhneKreis(new CAbschneiden_an_Kreis(*pHolz, nullptr, ebene, 1));
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pOhneKreis->ModifyKoerper(pHolz); }));
}

TEST_F(Abschneiden, TextsNameThePlaneOrTheMembersAndTheSoftMemberHasNone)
{
    // The texts come from the language library, so it has to stay in force until the last
    // comparison; the English wording below depends on it.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CHolz> pWeich = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
    const CRefPointer<CHolz> pHart = Holz(CPunkt(3.8, -1, -0.5), CPunkt(4.2, 1, 0.5), CPunkt(0, 1, 0));
    const CRefPointer<CAbschneiden> pAnEbene(
        new CAbschneiden(*pWeich, CEbene(CPunkt(2, 0, 0), CPunkt(1, 0, 0)), CHolzFlaeche::kEndKopf, 1));
    const CRefPointer<CAbschneiden> pAnHolz(new CAbschneiden(*pHart, *pWeich, 0, 1));
    CString text;
    EXPECT_TRUE(pAnEbene->GetText(text, pWeich));
    EXPECT_EQ(text, "Cut at edge");
    EXPECT_TRUE(pAnHolz->GetText(text, pHart));
    EXPECT_EQ(text, "Cut at timber");
    // The answer depends on the member asked about: the same cut-off gave a text for the hard
    // member just above.
    EXPECT_FALSE(pAnHolz->GetText(text, pWeich));
    EXPECT_TRUE(pAnEbene->SchneidetKontur() && pAnEbene->IstHolzHolz());
}

TEST_F(Abschneiden, AMoveTakesBothPlanesAlong)
{
    const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
    const CRefPointer<CAbschneiden> pSchnitt(
        new CAbschneiden(*pHolz, CEbene(CPunkt(2.5, 0, 0), CPunkt(1, 0, 0)), CHolzFlaeche::kEndKopf, 1));
    const CPunkt verschiebung(1, 0, 0);
    // The axes stay as they are and only the shift by 1 along x acts, so the expected places are
    // the old x values plus 1.
    const CAffineAbbildung abbildung(CPunkt(1, 0, 0), CPunkt(0, 1, 0), &verschiebung);
    pSchnitt->Transformiere(&abbildung);
    // The cutting plane goes from 2.5 to 3.5.
    EXPECT_NEAR(pSchnitt->GetSchnittebene().Abstand(CPunkt(3.5, 0, 0)), 0.0, 1e-12);
    // The default second plane passes through x = -100, so after the move it passes through -99.
    // It is carried along although this cut-off does not use a second plane.
    EXPECT_NEAR(pSchnitt->GetSchnittebene2().Abstand(CPunkt(-99, 0, 0)), 0.0, 1e-12);
}

TEST_F(Abschneiden, StoredCutOffsReadBackAndEveryTruncationIsRefused)
{
    const CRefPointer<CHolz> pWeich = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.4, 0.2));
    const CRefPointer<CHolz> pHart = Holz(CPunkt(3.8, -1, -0.5), CPunkt(4.2, 1, 0.5), CPunkt(0, 1, 0));
    const CEbene ebene(CPunkt(2.5, 0, 0), CPunkt(1, 0, 0));
    const CRefPointer<CAbschneiden> pAnEbene(new CAbschneiden(*pWeich, ebene, CHolzFlaeche::kEndKopf, 1));
    const CRefPointer<CAbschneiden> pAnHolz(new CAbschneiden(*pHart, *pWeich, 0, 1));
    // Both kinds are stored without having been applied, so the one at members still has the head
    // kind 0.
    for (const CAbschneiden* pSchnitt : {pAnEbene.operator CAbschneiden*(), pAnHolz.operator CAbschneiden*()})
    {
        SCOPED_TRACE(pSchnitt->GetModus());
        const archiv_test::Bytes bytes = archiv_test::Store(pSchnitt);
        const CRefPointer<CAbschneiden> pGelesen = archiv_test::Load<CAbschneiden>(bytes);
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->GetModus(), pSchnitt->GetModus());
        EXPECT_EQ(pGelesen->GetKopfArt().m_Value, pSchnitt->GetKopfArt().m_Value);
        // Even a head kind of 0 is read back as a set value, so the status does not tell whether
        // the head was found.
        EXPECT_EQ(pGelesen->GetKopfArt().m_Status, CBasisWert::kSet);
        EXPECT_TRUE(pGelesen->GetSchnittebene().IsIdentisch(pSchnitt->GetSchnittebene()));
        EXPECT_TRUE(pGelesen->GetSchnittebene2().IsIdentisch(CAbschneiden::Standardebene()));
        EXPECT_EQ(pGelesen->GetReserve(), 0);
        archiv_fassung::JederAbschnittScheitert<CAbschneiden>(bytes);
    }

    const CRefPointer<CGOCadCircle> pKreis(new CGOCadCircle(CPunkt(2, 0.2, 0), 0.05, 1, 1, nullptr, 0, 0));
    const CRefPointer<CAbschneiden_an_Kreis> pAnKreis(
        new CAbschneiden_an_Kreis(*pWeich, pKreis, CEbene(CPunkt(2, 0.2, 0), CPunkt(0, 0, 1)), 1));
    // Before its first application it has no cylinder, whose own stored form its body's tests cover.
    archiv_fassung::JederAbschnittScheitert<CAbschneiden_an_Kreis>(archiv_test::Store(pAnKreis));
    // The cut-off at the member was never applied, so the body is still whole here. This
    // application builds the cylinder, which the second record then contains.
    ASSERT_TRUE(pAnKreis->ModifyKoerper(pWeich));
    const CRefPointer<CAbschneiden_an_Kreis> pKreisGelesen =
        archiv_test::Load<CAbschneiden_an_Kreis>(archiv_test::Store(pAnKreis));
    ASSERT_NE(pKreisGelesen, nullptr);
    EXPECT_NE(pKreisGelesen->GetKreis(), nullptr);
    ASSERT_NE(pKreisGelesen->GetZylinder(), nullptr) << "the cylinder is kept with the project";
    EXPECT_EQ(pKreisGelesen->GetZylinder()->GetAnzahlFlaechen(),
              pAnKreis->GetZylinder()->GetAnzahlFlaechen());
}

TEST_F(Abschneiden, ACutOffAtMembersKeepsAllFourEntriesAndADeletedMemberReadsBackAsNone)
{
    // The places in the array give the roles: 0 is the hard member, 1 the soft one, 2 and 3 are
    // added afterwards.
    CRefPointer<CHolz> hoelzer[] = {
        GespeichertesHolz(HolzPosition(1203), CPunkt(3.8, -1, -0.5), CPunkt(4.2, 1, 0.5)),
        GespeichertesHolz(HolzPosition(1203), CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2)),
        GespeichertesHolz(HolzPosition(1203), CPunkt(4, 0.5, 0), CPunkt(6, 0.6, 0.2)),
        GespeichertesHolz(HolzPosition(1203), CPunkt(4, -0.6, 0), CPunkt(6, -0.5, 0.2)),
    };
    const CRefPointer<CAbschneiden> pSchnitt(new CAbschneiden(*hoelzer[0], *hoelzer[1], 0, 1));
    for (int i : {2, 3})
        pSchnitt->AddHolz(hoelzer[i]);
    ASSERT_EQ(pSchnitt->GetHolzAnzahl(), 4);
    // The member is taken out of the project first and the reference given up after that. The
    // empty place stays in the array, so a null object is written for it below.
    hoelzer[3]->EntferneAusProjekt();
    hoelzer[3] = nullptr;

    // The members are written first, as the project writes them, so that the read holds them.
    const archiv_test::Bytes bytes = archiv_test::StoreWith(
        [&](CArchive& ar)
        {
            for (const CRefPointer<CHolz>& pHolz : hoelzer)
                ar.WriteObject(pHolz);
            ar.WriteObject(pSchnitt);
        });
    std::vector<CRefPointer<CHolz>> gelesene;
    CRefPointer<CAbschneiden> pGelesen;
    EXPECT_EQ(archiv_test::LoadWith(bytes,
                                    [&](CArchive& ar)
                                    {
                                        // Reads as many objects as were written, the null one
                                        // included; one fewer would make the read of the cut-off
                                        // start at the wrong object.
                                        for (int i = 0; i < 4; ++i)
                                            gelesene.emplace_back(ReadObjectOf<CHolz>(ar));
                                        pGelesen = ReadObjectOf<CAbschneiden>(ar);
                                    }),
              CArchiveException::none);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(gelesene[3], nullptr);
    EXPECT_EQ(pGelesen->GetHolzAnzahl(), 4) << "the deleted member keeps its entry";
    // GetHoelzer passes over the empty entry and gives three members, while GetHolzAnzahl counts
    // it and gives four.
    const std::vector<CBearbeitetesHolz*> erwartet = {gelesene[0], gelesene[1], gelesene[2]};
    EXPECT_EQ(pGelesen->GetHoelzer(), erwartet) << "and reads back as none";
    EXPECT_EQ(pGelesen->GetModus(), CAbschneiden::kModusHoelzer);
}

TEST_F(Abschneiden, ACutOffOverAVersionThreeBasePartReads)
{
    const CEbene ebene(CPunkt(2.5, 0, 0), CPunkt(1, 0, 0));
    const archiv_test::Bytes bytes = archiv_test::StoreWith(
        [&](CArchive& ar)
        {
            // The record is put together by hand: class, then object, then each part of the data,
            // the order in which an archive writes an object. MapObject gives the object its
            // number, so later references in the archive keep counting correctly.
            const CRefPointer<CAbschneiden> pObjekt(new CAbschneiden);
            ar.WriteClass(CRuntimeClassOf<CAbschneiden>::Get());
            ar.MapObject(pObjekt);
            // The qualified call bypasses the overrides and writes this one part only; a virtual
            // call would write the whole object in its present form.
            pObjekt->CDialogTarget::Serialize(ar);
            // The base part of version 3: the members (one cleared entry), then the user flag.
            CBearbeitetesHolz* const pKeines = nullptr;
            // The version comes first, then the number of members, here one, whose entry is null.
            ar << static_cast<WORD>(3) << static_cast<DWORD>(1);
            ar.WriteObject(pKeines);
            ar << static_cast<LONG>(0);
            // The cut-off's own part, version 2.
            int nReserve = 0, nModus = CAbschneiden::kModusEbene;
            CEbene ebene2 = CAbschneiden::Standardebene(), schnittebene = ebene;
            Int kopfArt(CHolzFlaeche::kEndKopf);
            Double zusatzmass(0.0);
            ar << static_cast<WORD>(2);
            // The second plane comes before the cutting plane. Both have the same form, so
            // swapping them would raise no archive error but would give the cutting plane the
            // default value.
            SerializeItems(ar, nReserve);
            ebene2.Serialize(ar);
            schnittebene.Serialize(ar);
            SerializeItems(ar, kopfArt, zusatzmass, nModus);
        });
    const CRefPointer<CAbschneiden> pGelesen = archiv_test::Load<CAbschneiden>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetHolzAnzahl(), 1);
    EXPECT_EQ(pGelesen->IstUserBearbeitung(), 0);
    // The version 3 base part above holds no value for this, so the read has to supply 0 itself.
    EXPECT_EQ(pGelesen->GetWendung(), 0);
    EXPECT_TRUE(pGelesen->GetSchnittebene().IsIdentisch(ebene));
    EXPECT_EQ(pGelesen->GetKopfArt().m_Value, CHolzFlaeche::kEndKopf);
    archiv_fassung::JederAbschnittScheitert<CAbschneiden>(bytes);
}

TEST_F(Abschneiden, AVersionOneCutOffReadsWithTheDefaultsAndOtherVersionsAreRefused)
{
    using archiv_fassung::AlteFassung;
    const CEbene ebene(CPunkt(2.5, 0, 0), CPunkt(1, 0, 0));
    // Writes the same content under whatever version word is given, so that the versions refused
    // below differ from the readable record in that word alone.
    const auto fassung = [&](WORD wVersion, CEbene schnittebene)
    {
        return AlteFassung<CAbschneiden, CBaseBearbeitung>(wVersion,
                                                           [&](CArchive& ar)
                                                           {
                                                               Int kopfArt(6);
                                                               Double zusatzmass(0.0);
                                                               int nModus = 0;
                                                               // Version 1 starts directly with the cutting plane:
                                                               // the reserve and the second plane that version 2
                                                               // puts before it are absent, and the read fills them
                                                               // with their defaults.
                                                               schnittebene.Serialize(ar);
                                                               SerializeItems(ar, kopfArt, zusatzmass,
                                                                              nModus);
                                                           });
    };
    const CRefPointer<CAbschneiden> pEins = archiv_test::Load<CAbschneiden>(fassung(1, ebene));
    ASSERT_NE(pEins, nullptr);
    EXPECT_TRUE(pEins->GetSchnittebene().IsIdentisch(ebene));
    EXPECT_TRUE(pEins->GetSchnittebene2().IsIdentisch(CAbschneiden::Standardebene()));
    EXPECT_EQ(pEins->GetReserve(), 0);
    EXPECT_EQ(pEins->GetKopfArt().m_Value, 6);

    const CRefPointer<CAbschneiden> pLeer = archiv_test::Load<CAbschneiden>(fassung(1, CEbene()));
    ASSERT_NE(pLeer, nullptr);
    EXPECT_TRUE(pLeer->GetSchnittebene().IsIdentisch(CAbschneiden::Standardebene()))
        << "a stored plane that is none becomes the default plane";

    // These are the numbers just outside the readable versions 1 and 2. The cause must be the
    // schema error, not an end of file met while reading on.
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(archiv_fassung::Ursache<CAbschneiden>(fassung(wVersion, ebene)),
                  CArchiveException::badSchema)
            << wVersion;
}

} // namespace abschneiden_test
