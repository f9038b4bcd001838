// The lap joints: the cross lap (both members lose opposite halves over the partner's width, a turn
// swaps them), the corner lap (both end flush with the other's far side; a shallow crossing keeps
// the housing closed), the T-corner lap, the head codes found on the first cut, the joint hooks, the
// pick body, the lap with step (its step vectors, the joint member set onto the comb's far side, a
// crossing narrower than the step left a plain lap), the texts and the stored forms. The oracle of
// every cut is independent of the lap's geometry: the two cut bodies no longer share volume, and
// each lost the volume the crossing predicts.
#include "model/machining/Blatten.h"
#include "model/machining/BlattVersatz.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/members/Holz.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>

namespace blatten_test
{
constexpr double kToleranz = 1e-9;

double GemeinsamesVolumen(CMultiPlane* a, CMultiPlane* b)
{
    return Volumen(Schnittmenge(a, b));
}

std::pair<double, double> Bereich(const CHolz& holz, const CPunkt& richtung)
{
    double dMin = 0.0, dMax = 0.0;
    EXPECT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), richtung, dMin, dMax));
    return {dMin, dMax};
}

class Blatten : public ProjektSpeicherTest
{
protected:
    // A member whose body is the box, its length along x (its frame: x, z × x, z up).
    CRefPointer<CHolz> Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x)
    {
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        const CPunkt z(0, 0, 1);
        pHolz->SetRichtungen(x, z.Kreuzprodukt(x), z);
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten({{a, b}});
        BestimmeArten(*pKoerper, x, z.Kreuzprodukt(x), z);
        pHolz->SetKoerper(pKoerper);
        m_hoelzer.Add(pHolz);
        return pHolz;
    }
    // Two members 0.1 wide and 0.2 high crossing at (2, 0): along x and along y.
    CRefPointer<CHolz> Laengs() { return Holz(CPunkt(0, -0.05, 0), CPunkt(4, 0.05, 0.2), CPunkt(1, 0, 0)); }
    CRefPointer<CHolz> Quer() { return Holz(CPunkt(1.95, -2, 0), CPunkt(2.05, 2, 0.2), CPunkt(0, 1, 0)); }

    // The member's body volume in the box.
    static double VolumenIn(const CHolz& holz, const Box& box)
    {
        return GemeinsamesVolumen(holz.GetKoerper(), Quader(box));
    }

    CRefObjectArray<CHolz> m_hoelzer{1};
    CRefObjectArray<CBaseBearbeitung> m_Bearbeitungen{1};
};

TEST_F(Blatten, ACrossLapHalvesEachMemberOverThePartnersWidthOnOppositeHalves)
{
    // Which half of the crossing the member along x keeps: above z = 0.1 unless the lap is turned.
    for (const int nWendung : {0, 2})
    {
        SCOPED_TRACE(nWendung);
        const CRefPointer<CHolz> a = Laengs();
        const CRefPointer<CHolz> b = Quer();
        const CRefPointer<CBlatten> pBlatt(new CBlatten(*a, *b, 5, 5, 0));
        if (nWendung)
            pBlatt->SetWendung(nWendung);
        ASSERT_TRUE(pBlatt->ModifyKoerper(a));
        ASSERT_TRUE(pBlatt->ModifyKoerper(b));
        EXPECT_NEAR(Volumen(*a->GetKoerper()), 4 * 0.1 * 0.2 - 0.001, kToleranz)
            << "half of 0.2 over 0.1 × 0.1";
        EXPECT_NEAR(Volumen(*b->GetKoerper()), 4 * 0.1 * 0.2 - 0.001, kToleranz);
        EXPECT_NEAR(GemeinsamesVolumen(a->GetKoerper(), b->GetKoerper()), 0.0, kToleranz);
        const Box unten{1.95, -0.05, 0.0, 2.05, 0.05, 0.1}, oben{1.95, -0.05, 0.1, 2.05, 0.05, 0.2};
        const bool bAObenBehalten = nWendung == 0;
        EXPECT_NEAR(VolumenIn(*a, bAObenBehalten ? oben : unten), 0.001, kToleranz);
        EXPECT_NEAR(VolumenIn(*b, bAObenBehalten ? unten : oben), 0.001, kToleranz);
        EXPECT_EQ(FlaechenDerArt(*a->GetKoerper(), CBlatten::kBlattFlaeche), 3)
            << "both sides and the lap face";
    }
}

TEST_F(Blatten, ACornerLapEndsBothMembersFlushWithTheOthersFarSide)
{
    // The member along x sticks out to x = 2.3 past the other's far side at x = 2.1; the member
    // along y starts at y = -0.2, before the first one's far side at y = 0.
    const CRefPointer<CHolz> a = Holz(CPunkt(0, 0, 0), CPunkt(2.3, 0.1, 0.2), CPunkt(1, 0, 0));
    const CRefPointer<CHolz> b = Holz(CPunkt(2.0, -0.2, 0), CPunkt(2.1, 3, 0.2), CPunkt(0, 1, 0));
    const CRefPointer<CBlatten> pBlatt(new CBlatten(*a, *b, 6, 5, 1));
    ASSERT_TRUE(pBlatt->ModifyKoerper(a));
    ASSERT_TRUE(pBlatt->ModifyKoerper(b));
    EXPECT_NEAR(Bereich(*a, CPunkt(1, 0, 0)).second, 2.1, kToleranz);
    EXPECT_NEAR(Bereich(*b, CPunkt(0, 1, 0)).first, 0.0, kToleranz);
    EXPECT_NEAR(Volumen(*a->GetKoerper()), 2.1 * 0.02 - 0.001, kToleranz);
    EXPECT_NEAR(Volumen(*b->GetKoerper()), 3.0 * 0.02 - 0.001, kToleranz);
    EXPECT_NEAR(GemeinsamesVolumen(a->GetKoerper(), b->GetKoerper()), 0.0, kToleranz);
    EXPECT_EQ(FlaechenDerArt(*a->GetKoerper(), CBlatten::kBlattFlaeche), 2)
        << "the housing runs out at the end";
}

TEST_F(Blatten, AShallowCornerLapEndsOnTheFarSideAndFits)
{
    // 20 degrees between the axes: neither side of the partner faces back by more than 60 degrees.
    const double dWinkel = 20.0 * M_PI / 180.0;
    const CPunkt richtung(std::cos(dWinkel), std::sin(dWinkel), 0);
    const CRefPointer<CHolz> a = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2), CPunkt(1, 0, 0));
    const CRefPointer<CHolz> b = Laengs();
    b->SetRichtungen(richtung, CPunkt(0, 0, 1).Kreuzprodukt(richtung), CPunkt(0, 0, 1));
    const CRefPointer<CHolzMultiPlane> pSchraeg = HolzKisten({{CPunkt(1, 0, 0), CPunkt(3, 0.1, 0.2)}});
    const CPunkt mitte(2, 0.05, 0.1);
    CAffineAbbildung drehung(CPunkt(0, 0, 1), dWinkel, &mitte);
    ASSERT_TRUE(pSchraeg->Transformiere(&drehung));
    BestimmeArten(*pSchraeg, richtung, CPunkt(0, 0, 1).Kreuzprodukt(richtung), CPunkt(0, 0, 1));
    b->SetKoerper(pSchraeg);
    const CRefPointer<CBlatten> pBlatt(new CBlatten(*a, *b, 6, 6, 1));
    ASSERT_TRUE(pBlatt->ModifyKoerper(a));
    ASSERT_TRUE(pBlatt->ModifyKoerper(b));
    EXPECT_NEAR(GemeinsamesVolumen(a->GetKoerper(), b->GetKoerper()), 0.0, kToleranz);
    // Neither partner side is dropped; the far one lies on the new end face, so the housing shows
    // the near side and the lap face.
    EXPECT_EQ(FlaechenDerArt(*b->GetKoerper(), CBlatten::kBlattFlaeche), 2);
    EXPECT_NEAR(Bereich(*b, CPunkt(0, 1, 0)).second, 0.1, kToleranz) << "on the other's far side";
}

TEST_F(Blatten, HeadCodesAreFoundOnTheFirstCutAndKept)
{
    const CRefPointer<CHolz> a = Holz(CPunkt(0, 0, 0), CPunkt(2.3, 0.1, 0.2), CPunkt(1, 0, 0));
    const CRefPointer<CHolz> b = Holz(CPunkt(2.0, -0.2, 0), CPunkt(2.1, 3, 0.2), CPunkt(0, 1, 0));
    const CRefPointer<CBlatten> pBlatt(new CBlatten(*a, *b, 0, 0, 1));
    ASSERT_TRUE(pBlatt->ModifyKoerper(a));
    ASSERT_TRUE(pBlatt->ModifyKoerper(b));
    EXPECT_EQ(pBlatt->GetHolzEnde(a), CHolzFlaeche::kEndKopf);
    EXPECT_EQ(pBlatt->GetHolzEnde(b), CHolzFlaeche::kAnfangsKopf);
    EXPECT_NEAR(Bereich(*b, CPunkt(0, 1, 0)).first, 0.0, kToleranz);
    ASSERT_TRUE(pBlatt->ModifyKoerper(a));
    EXPECT_EQ(pBlatt->GetHolzEnde(a), CHolzFlaeche::kEndKopf) << "kept";
}

TEST_F(Blatten, ATCornerLapCornerLapsTheEndingMemberAndHousesTheThroughOne)
{
    const CRefPointer<CHolz> durch = Quer();
    const CRefPointer<CHolz> endend = Holz(CPunkt(0, -0.05, 0), CPunkt(2.3, 0.05, 0.2), CPunkt(1, 0, 0));
    const CRefPointer<CBlatten_T_Ecke> pBlatt(new CBlatten_T_Ecke(*durch, *endend));
    EXPECT_EQ(pBlatt->GetErstesHolz(), endend.operator CHolz*());
    for (CHolz* pHolz : {durch.operator CHolz*(), endend.operator CHolz*()})
        ASSERT_TRUE(pBlatt->ModifyKoerper(pHolz));
    EXPECT_NEAR(Bereich(*endend, CPunkt(1, 0, 0)).second, 2.05, kToleranz);
    EXPECT_NEAR(Bereich(*durch, CPunkt(0, 1, 0)).first, -2.0, kToleranz)
        << "the through member keeps its length";
    EXPECT_NEAR(Volumen(*durch->GetKoerper()), 4 * 0.02 - 0.001, kToleranz);
    EXPECT_NEAR(GemeinsamesVolumen(durch->GetKoerper(), endend->GetKoerper()), 0.0, kToleranz);
    EXPECT_TRUE(pBlatt->IstEckblatt()) << "the flag of the member cut last is kept";
}

TEST_F(Blatten, TheJointHooksAndThePickBodyFollowTheCrossing)
{
    const CRefPointer<CHolz> a = Holz(CPunkt(0, 0, 0), CPunkt(2.3, 0.1, 0.2), CPunkt(1, 0, 0));
    const CRefPointer<CHolz> b = Holz(CPunkt(2.0, -0.2, 0), CPunkt(2.1, 3, 0.2), CPunkt(0, 1, 0));
    const CRefPointer<CHolz> fern = Holz(CPunkt(0, 5, 0), CPunkt(4, 5.1, 0.2), CPunkt(1, 0, 0));
    const CRefPointer<CBlatten> pBlatt(new CBlatten(*a, *b, 6, 5, 1));
    EXPECT_TRUE(pBlatt->UeberlapptHolz(a));
    EXPECT_FALSE(pBlatt->UeberlapptHolz(fern));
    EXPECT_FALSE(pBlatt->UeberlapptHolz(nullptr));

    const CRefPointer<CObjPunkt> pZuA = pBlatt->GetVerbindungsPunkt(*a);
    const CRefPointer<CObjPunkt> pZuB = pBlatt->GetVerbindungsPunkt(*b);
    ASSERT_NE(pZuA, nullptr);
    ASSERT_NE(pZuB, nullptr);
    EXPECT_TRUE(*pZuA == CPunkt(1, 0, 0)) << "towards the end head";
    EXPECT_TRUE(*pZuB == CPunkt(0, -1, 0)) << "towards the start head";
    EXPECT_EQ(pBlatt->GetVerbindungsPunkt(*fern), nullptr);

    const CHolzMultiPlane* pWahl = pBlatt->GetWahlkoerper();
    ASSERT_NE(pWahl, nullptr);
    EXPECT_NEAR(Volumen(*pWahl), 0.1 * 0.1 * 0.2, kToleranz) << "the volume both members share";
    EXPECT_NEAR(GemeinsamesVolumen(const_cast<CHolzMultiPlane*>(pWahl), a->GetKoerper()), 0.002, kToleranz);
}

TEST_F(Blatten, TheStepVectorsHaveTheStepLengthAndReachTheOtherCorner)
{
    const CEbene lap(CPunkt(0, 0, 0.1), CPunkt(0, 0, -1));
    CBlattVersatzPunkte v;
    ASSERT_TRUE(BerechneVersatzPunkte(lap, CPunkt(2.1, 0.0, 0.1), CPunkt(1.9, 0.12, 0.1), CPunkt(1, 0, 0),
                                      CPunkt(0, 1, 0), 0.02, 0.04, v));
    EXPECT_NEAR(v.V1.Betrag(), 0.04, kToleranz);
    EXPECT_NEAR(v.V4.Betrag(), 0.04, kToleranz);
    EXPECT_NEAR(std::fabs(CEbene(v.c1, v.V1).Abstand(v.c2)), 0.04, kToleranz);
    EXPECT_NEAR(std::fabs(CEbene(v.P4, v.V4).Abstand(v.P3)), 0.04, kToleranz);
    EXPECT_FALSE(BerechneVersatzPunkte(lap, CPunkt(2.01, 0.0, 0.1), CPunkt(1.99, 0.02, 0.1), CPunkt(1, 0, 0),
                                       CPunkt(0, 1, 0), 0.02, 0.04, v))
        << "a diagonal shorter than the step";
}

TEST_F(Blatten, AStepLapSetsTheJointOntoTheCombsFarSideAndTheMembersFit)
{
    // The joint member along x ends past the comb member along y; both 0.2 high.
    const struct
    {
        double dFuge, dKamm;
        bool bStufen;
    } faelle[] = {{0.12, 0.2, true},
                  {0.02, 0.02, false}}; // 0.02 each: the crossing is narrower than the step
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dFuge);
        const CRefPointer<CHolz> fuge = Holz(CPunkt(0, 0, 0), CPunkt(2.4, fall.dFuge, 0.2), CPunkt(1, 0, 0));
        const CRefPointer<CHolz> kamm =
            Holz(CPunkt(2.0, -1, 0), CPunkt(2.0 + fall.dKamm, 1, 0.2), CPunkt(0, 1, 0));
        const CRefPointer<CBlatten> pBlatt(new CBlatten(*fuge, *kamm, CHolzFlaeche::kEndKopf));
        EXPECT_TRUE(pBlatt->IstMitVersatz());
        EXPECT_NEAR(pBlatt->GetVersatzlaenge().m_Value, 0.04, kToleranz);
        EXPECT_EQ(pBlatt->GetHolzEnde(kamm), CHolzFlaeche::kEndKopf);
        ASSERT_TRUE(pBlatt->ModifyKoerper(fuge));
        ASSERT_TRUE(pBlatt->ModifyKoerper(kamm));
        // The joint's first pass turns the comb's far side onto the new end face, which the cut's
        // snap (10 eps) may take back by up to that.
        EXPECT_NEAR(Bereich(*fuge, CPunkt(1, 0, 0)).second, 2.0 + fall.dKamm, 10.0 * GeoEps() + kToleranz)
            << "on the comb's far side";
        const auto [dVon, dBis] = Bereich(*kamm, CPunkt(0, 1, 0));
        EXPECT_NEAR(dVon, -1.0, kToleranz) << "the comb keeps its ends";
        EXPECT_NEAR(dBis, 1.0, kToleranz);
        EXPECT_NEAR(GemeinsamesVolumen(fuge->GetKoerper(), kamm->GetKoerper()), 0.0, 1e-8)
            << "the members fit";
        EXPECT_GT(FlaechenDerArt(*kamm->GetKoerper(), CBlatten::kVersatzFlaeche), 0);
        const double dPlain = 2.0 * fall.dKamm * 0.2 - 0.1 * fall.dKamm * fall.dFuge;
        if (fall.bStufen)
            EXPECT_GT(Volumen(*kamm->GetKoerper()), dPlain + 1e-6) << "the housing narrowed by the steps";
        else
            EXPECT_NEAR(Volumen(*kamm->GetKoerper()), dPlain, kToleranz) << "the plain lap";
    }
}

TEST_F(Blatten, TheTextNamesTheVariant)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CHolz> a = Laengs();
    const CRefPointer<CHolz> b = Quer();
    const struct
    {
        CRefPointer<CBlatten> pBlatt;
        const char* pszText;
    } faelle[] = {
        {new CBlatten(*a, *b, 6, 6, 1), "Straight Halved Joint"},
        {new CBlatten(*a, *b, 6), "Step Joint"},
        {new CBlatten(*a, *b, 5, 5, 0), "Cross Joint"},
    };
    for (const auto& fall : faelle)
    {
        CString text;
        EXPECT_TRUE(fall.pBlatt->GetText(text, nullptr));
        EXPECT_STREQ(text, fall.pszText);
        EXPECT_EQ(fall.pBlatt->GetWendezahl(), 2);
    }
}

// ---- Stored forms

// A lap whose members have gone: its record holds two cleared entries and its own fields.
template <class T> CRefPointer<T> OhneHoelzer(const std::function<T*(CHolz&, CHolz&)>& mache)
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CHolz> a(new CHolz(0)), b(new CHolz(0));
    CRefPointer<T> pBlatt(mache(*a, *b));
    a = nullptr;
    b = nullptr;
    return pBlatt;
}

TEST_F(Blatten, TheLapRecordsAreTheirGoldenRecords)
{
    const CRefPointer<CBlatten> pStufe =
        OhneHoelzer<CBlatten>([](CHolz& a, CHolz& b) { return new CBlatten(a, b, 5); });
    pStufe->SetVersatz(0.025, 0.04);
    const CRefPointer<CBlatten> pGelesen = golden_satz::WieGolden(*pStufe, "Blatten-v4.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_TRUE(pGelesen->IstMitVersatz());
    EXPECT_EQ(pGelesen->GetHolzEnde(nullptr), CHolzFlaeche::kEndKopf);
    EXPECT_NEAR(pGelesen->GetVersatztiefe().m_Value, 0.025, kToleranz);
    EXPECT_EQ(pGelesen->GetVersatztiefe().m_Status, CBasisWert::kSet);

    const CRefPointer<CBlatten_T_Ecke> pTEcke =
        OhneHoelzer<CBlatten_T_Ecke>([](CHolz& a, CHolz& b) { return new CBlatten_T_Ecke(a, b); });
    EXPECT_NE(golden_satz::WieGolden(*pTEcke, "Blatten_T_Ecke-v1.hex"), nullptr);

    const CRefPointer<CBlattenGaupenPfosten> pPfosten = OhneHoelzer<CBlattenGaupenPfosten>(
        [](CHolz& a, CHolz& b) { return new CBlattenGaupenPfosten(a, b); });
    const CRefPointer<CBlattenGaupenPfosten> pPfostenGelesen =
        golden_satz::WieGolden(*pPfosten, "BlattenGaupenPfosten-v2.hex");
    ASSERT_NE(pPfostenGelesen, nullptr);
    EXPECT_EQ(pPfostenGelesen->IstUserBearbeitung(), 0);
}

TEST_F(Blatten, OlderLapRecordsReadTheFieldsTheyHeldAndOtherVersionsAreRefused)
{
    using archiv_fassung::AlteFassung;
    const auto fassung = [](WORD wVersion, const std::function<void(CArchive&)>& schreibe)
    { return AlteFassung<CBlatten, CBaseBearbeitung>(wVersion, schreibe); };
    int nEins = 1;
    const CRefPointer<CBlatten> pZwei =
        archiv_test::Load<CBlatten>(fassung(2, [&](CArchive& ar) { SerializeItems(ar, nEins); }));
    ASSERT_NE(pZwei, nullptr);
    EXPECT_TRUE(pZwei->IstEckblatt());
    EXPECT_EQ(pZwei->GetHolzEnde(nullptr), 0) << "found at the first cut";
    EXPECT_FALSE(pZwei->IstMitVersatz());
    archiv_fassung::JederAbschnittScheitert<CBlatten>(
        fassung(2, [&](CArchive& ar) { SerializeItems(ar, nEins); }));

    int nAnfang = 5, nEnde = 6;
    const CRefPointer<CBlatten> pDrei = archiv_test::Load<CBlatten>(
        fassung(3, [&](CArchive& ar) { SerializeItems(ar, nAnfang, nEnde, nEins); }));
    ASSERT_NE(pDrei, nullptr);
    EXPECT_EQ(pDrei->GetHolzEnde(nullptr), 6);
    EXPECT_TRUE(pDrei->IstEckblatt());
    EXPECT_TRUE(pDrei->GetVersatztiefe().IsUnset());

    EXPECT_NE(archiv_test::Load<CBlatten>(fassung(1, [](CArchive&) {})), nullptr);
    for (const WORD wVersion : {0, 5})
        EXPECT_EQ(archiv_fassung::Ursache<CBlatten>(fassung(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

TEST_F(Blatten, AVersionTwoLapFindsItsHeadCodesAtTheFirstCut)
{
    int nEins = 1;
    const CRefPointer<CBlatten> pBlatt =
        archiv_test::Load<CBlatten>(archiv_fassung::AlteFassung<CBlatten, CBaseBearbeitung>(
            2, [&](CArchive& ar) { SerializeItems(ar, nEins); }));
    ASSERT_NE(pBlatt, nullptr);
    const CRefPointer<CHolz> a = Holz(CPunkt(0, 0, 0), CPunkt(2.3, 0.1, 0.2), CPunkt(1, 0, 0));
    const CRefPointer<CHolz> b = Holz(CPunkt(2.0, -0.2, 0), CPunkt(2.1, 3, 0.2), CPunkt(0, 1, 0));
    m_Bearbeitungen.Add(pBlatt);
    pBlatt->AddHolz(a);
    pBlatt->AddHolz(b);
    ASSERT_TRUE(pBlatt->ModifyKoerper(a));
    EXPECT_EQ(pBlatt->GetHolzEnde(a), CHolzFlaeche::kEndKopf);
    EXPECT_NEAR(Bereich(*a, CPunkt(1, 0, 0)).second, 2.1, kToleranz);
}

} // namespace blatten_test
