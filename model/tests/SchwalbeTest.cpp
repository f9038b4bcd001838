// The dovetails on the end of a 0.12 × 0.24 member into a beam: the widening outline, the hidden
// dovetail's shortening at the start, the orientation rule, the copies for further picked members,
// the cancel that leaves nothing behind, the texts and codes, and the stored forms.
#include "model/machining/Schwalbe.h"

#include "geometry/Ebene.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace schwalbe_test
{
using namespace kopf_test;

namespace
{
// The cones are passed in radians, so 20 * kGrad is about 0.349.
constexpr double kGrad = std::numbers::pi / 180.0;

// Both members are built anew for each test. The member runs along x and its head at x = 4 touches
// the beam's near face. The beam runs along y and covers the member's whole section there (y -1 to
// 1, z -0.1 to 0.4), so a mortise of any size within that section lies fully inside the beam.
class Schwalbe : public KopfBearbeitungTest
{
protected:
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        m_pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24));
        m_pBalken = Holz(CPunkt(4, -1, -0.1), CPunkt(4.2, 1, 0.4), CPunkt(0, 1, 0));
    }
    // The members' dovetails, in list order.
    static std::vector<CSchwalbe*> Schwalben(const CHolz& holz)
    {
        std::vector<CSchwalbe*> schwalben;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            if (auto* pSchwalbe = KindCast<CSchwalbe>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                schwalben.push_back(pSchwalbe);
        return schwalben;
    }
    // The setters are named differently from the getters: what goes in through SetDicke is read
    // back by GetBreite, and what goes in through SetLaenge by GetStaerke. Swapping the two
    // arguments would still compile, since all three are plain doubles.
    static void Setze(CSchwalbe& schwalbe, double dBreite, double dStaerke, double dKonus)
    {
        schwalbe.SetDicke(dBreite);
        schwalbe.SetLaenge(dStaerke);
        schwalbe.SetKonus(dKonus);
    }

    CHolz* m_pHolz = nullptr;
    CHolz* m_pBalken = nullptr;
};

// The widths of the outline at S (corners 1 and 4) and at E (corners 2 and 3).
std::pair<double, double> Breiten(const CPunkt ecken[4])
{
    // Array indexes are the corner numbers less one, so the first value is the width at S and the
    // second the width at E.
    return {(ecken[0] - ecken[3]).Betrag(), (ecken[1] - ecken[2]).Betrag()};
}
} // namespace

TEST_F(Schwalbe, TheOutlineWidensTowardsTheStartByTwiceLengthTimesTheHalfConesTangent)
{
    const CEbene kopf(CPunkt(4, 0, 0), CPunkt(1, 0, 0));
    // S and E lie on the head plane, 0.24 - 0.09 = 0.15 apart in z; this is the length that the
    // widening is worked out from.
    const CPunkt s(4, 0.06, 0.24), e(4, 0.06, 0.09);
    // The differences are worked out beforehand: 2 · 0.15 · tan 10° = 0.0529 and 2 · 0.15 · tan 5°
    // = 0.02625. The first two cases differ in the nominal width only, which must not change the
    // widening.
    struct Fall
    {
        double dKonus, dBreite, dUnterschied;
    } const faelle[] = {{20 * kGrad, 0.05, 0.0529}, {20 * kGrad, 0.08, 0.0529}, {10 * kGrad, 0.05, 0.02625}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.dKonus);
        CSchwalbe schwalbe(1);
        schwalbe.SetKonus(fall.dKonus);
        CPunkt ecken[4];
        schwalbe.GetZapfenEcken(ecken, kopf, s, e, fall.dBreite);
        const auto [dBeiS, dBeiE] = Breiten(ecken);
        EXPECT_NEAR(dBeiE, fall.dBreite, 1e-12) << "the nominal width at E";
        EXPECT_NEAR(dBeiS - dBeiE, 2 * 0.15 * std::tan(fall.dKonus / 2), 1e-12);
        // The table's figures are rounded, hence the wider tolerance than for the formula above.
        EXPECT_NEAR(dBeiS - dBeiE, fall.dUnterschied, 5e-5);
    }
    // Without a cone it is the tenon's rectangle, corner for corner.
    CSchwalbe ohneKonus(1);
    ohneKonus.SetKonus(0.0);
    CPunkt trapez[4], rechteck[4];
    ohneKonus.GetZapfenEcken(trapez, kopf, s, e, 0.05);
    // The qualified call bypasses the dovetail's own outline and runs the base class's one on the
    // same object.
    ohneKonus.CKopfBearbeitung::GetZapfenEcken(rechteck, kopf, s, e, 0.05);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR((trapez[i] - rechteck[i]).Betrag(), 0.0, 1e-12) << i;
}

TEST_F(Schwalbe, TheDovetailStandsOnTheHeadAndThePartnerLosesTheSameSolid)
{
    // The beam, which gets the hole, comes first, and the member that carries the pin second.
    const CRefPointer<CSchwalbe> pSchwalbe(new CSchwalbe(m_pBalken, m_pHolz, FALSE, TRUE));
    Setze(*pSchwalbe, 0.05, 0.04, 10 * kGrad);
    EXPECT_EQ(pSchwalbe->GetKopfSeite(), 1) << "the end that meets the beam";
    EXPECT_EQ(pSchwalbe->GetAbsatz().m_Value, 2);
    ASSERT_TRUE(pSchwalbe->ModifyKoerper(m_pHolz));
    const CHolzMultiPlane* pPin = pSchwalbe->GetKopfKoerper();
    ASSERT_NE(pPin, nullptr);
    // A trapezoid 0.24 long, 0.05 wide at one end and 0.05 + 2 · 0.24 · tan 5° at the other,
    // standing 0.04 out of the head: within the member's width the clipping leaves it whole.
    const double dBreiteS = 0.05 + 2 * 0.24 * std::tan(5 * kGrad);
    EXPECT_LT(dBreiteS, 0.12) << "the trapezoid fits the member's width";
    // With a width of about 0.092 at the wide end the mean width is 0.071, so the volume is 0.071
    // · 0.24 · 0.04, about 0.00068.
    EXPECT_NEAR(Volumen(*pPin), (0.05 + dBreiteS) / 2 * 0.24 * 0.04, 1e-9);
    // The volume is taken before the beam is computed, because the computation cuts the mortise
    // into its body; the body is fetched again afterwards for the same reason.
    const double dVorher = Volumen(*m_pBalken->GetKoerper());
    m_pBalken->BerechneBearbeitungen();
    EXPECT_NEAR(dVorher - Volumen(*m_pBalken->GetKoerper()), Volumen(*pPin), 1e-9) << "the mortise";
    EXPECT_EQ(pSchwalbe->GetKopfAnschlussArt(), 3);
    EXPECT_EQ(pSchwalbe->GetMittig().m_Value, 1) << "no measure entered: centred";
}

TEST_F(Schwalbe, TheHiddenDovetailStopsShortOfTheFaceAtTheStart)
{
    const CRefPointer<CSchwalbe_Schluesselloch> pVerdeckt(
        new CSchwalbe_Schluesselloch(m_pBalken, m_pHolz, FALSE, TRUE));
    // Without a cone the pin keeps one width, so the test turns on its length alone.
    Setze(*pVerdeckt, 0.05, 0.04, 0.0);
    pVerdeckt->SetVerdecktLaenge(0.08);
    // The getter hands out a const reference to the dovetail's own value; casting the const away
    // writes the recess straight into the object.
    SetzeGesetzt(const_cast<Double&>(pVerdeckt->GetAbsatzWert()), 0.03);
    EXPECT_NEAR(pVerdeckt->GetUeberstand(), 0.13, 1e-12) << "H 0.24 less length and recess";
    ASSERT_TRUE(pVerdeckt->ModifyKoerper(m_pHolz));
    const CHolzMultiPlane* pPin = pVerdeckt->GetKopfKoerper();
    ASSERT_NE(pPin, nullptr);
    const auto [dUnten, dOben] = Ausdehnung(*pPin, CPunkt(0, 0, 1));
    EXPECT_NEAR(dOben - dUnten, 0.11, 1e-9) << "it runs over length and recess from E";
    // Either face is accepted, z = 0 or z = 0.24, since the test does not settle which of them E
    // lies on.
    EXPECT_TRUE(std::fabs(dUnten) < 1e-9 || std::fabs(dOben - 0.24) < 1e-9) << "from the face at E";
    EXPECT_EQ(pVerdeckt->GetKopfAnschlussArt(), 11);
}

TEST_F(Schwalbe, TheOrientationFollowsTheMembersVerticalAxis)
{
    // The same section turned a quarter about x: the box is 0.24 wide and 0.12 high, and its third
    // axis points along -y instead of upwards.
    CHolz* pGerollt = HolzMitKoerper(HolzKisten({{CPunkt(0, 1, 0), CPunkt(4, 1.24, 0.12)}}), CPunkt(1, 0, 0),
                                     CPunkt(0, 0, 1), CPunkt(0, -1, 0));
    // The box is that of m_pHolz, but its axis is given along y, parallel to the beam. Two
    // parallel directions span no plane, and the result is then 1.
    CHolz* pSchraeg = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24), CPunkt(0, 1, 0));
    struct Fall
    {
        const char* pszName;
        CHolz* pZapfenHolz;
        int nLage;
    } const faelle[] = {
        {"Z upright", m_pHolz, 1},
        {"Y upright", pGerollt, 0},
        {"along the hole member: no plane between them", pSchraeg, 1},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(CSchwalbe::ErmittleZapfenlage(*m_pBalken, *fall.pZapfenHolz), fall.nLage) << fall.pszName;
    // The hidden dovetail has its orientation from construction on, before any body is computed.
    EXPECT_EQ(CSchwalbe_Schluesselloch(m_pBalken, pGerollt, FALSE, FALSE).GetRichtung().m_Value, 0);
    EXPECT_EQ(CSchwalbe_Schluesselloch(m_pBalken, m_pHolz, FALSE, FALSE).GetRichtung().m_Value, 1);
}

TEST_F(Schwalbe, FurtherPickedMembersGetCentredCopiesAndCancelLeavesNoDovetail)
{
    // Both further members have the first one's section, shifted along y, and end at x = 4 on the
    // beam's face as well.
    CHolz* pZweites = Holz(CPunkt(0, 0.4, 0), CPunkt(4, 0.52, 0.24));
    CHolz* pDrittes = Holz(CPunkt(0, -0.6, 0), CPunkt(4, -0.48, 0.24));
    // Order matters: the beam first, then the member that gets the dovetail itself, then those
    // that get copies.
    const std::vector<CRefPointer<CBearbeitetesHolz>> auswahl{m_pBalken, m_pHolz, pZweites, pDrittes};
    const CRefPointer<CSchwalbe> pSchwalbe(new CSchwalbe(auswahl, FALSE, TRUE));
    Setze(*pSchwalbe, 0.05, 0.04, 15 * kGrad);
    SetzeGesetzt(const_cast<Double&>(pSchwalbe->GetMass()), 0.03);
    // The measure has to count as entered to take the first dovetail off centre; the copies take
    // over the sizes and the cone but not this measure.
    const_cast<Double&>(pSchwalbe->GetMass()).m_Status = CBasisWert::kEntered;
    // The copies are made here, on confirming, not on construction.
    EXPECT_EQ(pSchwalbe->EndData(0, nullptr), 0);
    for (CHolz* pHolz : {m_pHolz, pZweites, pDrittes})
    {
        const auto schwalben = Schwalben(*pHolz);
        ASSERT_EQ(schwalben.size(), 1u);
        CSchwalbe& s = *schwalben.front();
        EXPECT_TRUE(s.ModifyKoerper(pHolz));
        EXPECT_DOUBLE_EQ(s.GetBreite().m_Value, 0.05);
        EXPECT_DOUBLE_EQ(s.GetStaerke().m_Value, 0.04);
        EXPECT_DOUBLE_EQ(s.GetKonus().m_Value, 15 * kGrad);
        EXPECT_TRUE(s.IsInDataBase());
        EXPECT_EQ(s.GetMittig().m_Value, pHolz == m_pHolz ? 0 : 1) << "the copies are centred";
    }

    const std::vector<CRefPointer<CBearbeitetesHolz>> abgebrochen{m_pBalken, pZweites, pDrittes};
    const CRefPointer<CSchwalbe> pAbbruch(new CSchwalbe(abgebrochen, FALSE, TRUE));
    ASSERT_EQ(Schwalben(*pZweites).size(), 1u) << "the new one replaced the copy at that end";
    // Cancelling removes the new dovetail but does not bring back the copy it replaced, so
    // pZweites ends with none. The one on pDrittes still stems from the first EndData.
    pAbbruch->DOnRollBack(0, nullptr);
    EXPECT_TRUE(Schwalben(*pZweites).empty());
    EXPECT_TRUE(Schwalben(*pDrittes).size() == 1u) << "no copy was made";
    EXPECT_FALSE(pAbbruch->IsInDataBase()) << "nothing is left in the store";
    EXPECT_EQ(pAbbruch->GetHolzAnzahl(), 0);
}

TEST_F(Schwalbe, TextsRecordsAndTheFirstVersion)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CSchwalbe> pSchwalbe(new CSchwalbe(m_pBalken, m_pHolz, FALSE, TRUE));
    CString text;
    pSchwalbe->GetText(text, m_pHolz);
    EXPECT_STREQ(text, "Dove Tail connection");
    pSchwalbe->GetText(text, m_pBalken);
    EXPECT_STREQ(text, "Dove Tail connection, hole");
    CSchwalbe_Schluesselloch verdeckt;
    verdeckt.GetText(text, m_pHolz);
    EXPECT_STREQ(text, "Hidden dove tail");

    // The counter goes back before the object is built, so that its stored record does not depend
    // on how many machinings were made earlier.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CSchwalbe schwalbe(1);
    Setze(schwalbe, 0.05, 0.04, 20 * kGrad);
    schwalbe.SetVerdecktLaenge(0.1);
    const CRefPointer<CSchwalbe> pGelesen = golden_satz::WieGolden(schwalbe, "Schwalbe-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetKonus().m_Value, 20 * kGrad);
    EXPECT_DOUBLE_EQ(pGelesen->GetVerdecktLaenge().m_Value, 0.1);
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CSchwalbe_Schluesselloch zuLesen;
    EXPECT_NE(golden_satz::WieGolden(zuLesen, "Schwalbe_Schluesselloch-v1.hex"), nullptr);

    // Version 1 holds the cone angle only: the hidden length stays 0.
    const CRefPointer<CSchwalbe> pAlt = archiv_test::Load<CSchwalbe>(
        archiv_fassung::AlteFassung<CSchwalbe, CZapfen>(1, [](CArchive& ar) { ar << Winkel(0.2); }));
    ASSERT_NE(pAlt, nullptr);
    EXPECT_DOUBLE_EQ(pAlt->GetKonus().m_Value, 0.2);
    EXPECT_EQ(pAlt->GetVerdecktLaenge().m_Value, 0.0);
    // The content is the same as in the version 1 record above, so the refusal comes from the
    // version number 3 alone.
    EXPECT_EQ(archiv_fassung::Ursache<CSchwalbe>(archiv_fassung::AlteFassung<CSchwalbe, CZapfen>(
                  3, [](CArchive& ar) { ar << Winkel(0.2); })),
              CArchiveException::badSchema);
}
} // namespace schwalbe_test
