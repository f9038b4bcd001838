// The purlin on an edge on the ridge of the 10 x 8 house between its two 45-degree planes: the
// section fitted at its depths under both planes, its top faces along the ridge as the fixed
// measures and the end rules give them, its ridge cleats, and its stored form.
#include "model/tests/GoldenSaetze.h"
#include "model/tests/RechteckhausTest.h"
#include "model/tests/SettingsTestSupport.h"

#include "core/ScopedInstall.h"
#include "geometry/Ebene.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace kanten_pfette_test
{
using namespace golden_satz;
using archiv_fassung::AlteFassung;
using archiv_fassung::JederAbschnittScheitert;
using archiv_fassung::Ursache;
using archiv_test::Load;

// The fixture gives these measures to the pattern, and the tests derive their expected corners
// from them. With the ridge at height 7 and 45-degree planes, the section's upper corners come to
// 7 - 0.08 - 0.05·√2, about 6.849.
constexpr double kTiefe = 0.05;
constexpr double kBreite = 0.16;
constexpr double kStaerke = 0.20;

// FirstPfette has to run first in a test that uses the position: Ebenen and Kontur read
// m_pPosition without creating it. The pattern stays reachable through m_pMuster, so a test can
// change a measure and ask for the contour again.
class KantenPfetteTest : public RechteckhausTest
{
protected:
    void TearDown() override
    {
        // The position refers to an edge of the carrier planes, so the reference goes before the
        // computation and the house are torn down.
        m_pPosition = nullptr;
        LoescheGesamtBerechnung();
        RechteckhausTest::TearDown();
    }
    // The house (with gables on request), its carrier planes, and an edge purlin of the section on
    // its ridge at both depths.
    CKantenPosition& FirstPfette(bool bGiebel = false)
    {
        // The order matters: the house must stand before the computation is switched on, and the
        // carrier planes are fetched after that.
        Rechteckhaus(bGiebel);
        GetGesamtBerechnung()->Einschalten();
        CTraegerKante* pFirst = nullptr;
        CTraegerMultiPlane& traeger = Traeger();
        // Planes are numbered from 1. The search ends with the first plane that has a neighbour
        // edge; within that plane the last such edge is the one kept.
        for (int i = 1; i <= traeger.GetAnzahlFlaechen() && !pFirst; ++i)
            for (CTraegerKante* pKante : traeger.GetFlaeche(i)->GetTraegerKanten())
                if (pKante->IsNachbarKante())
                    pFirst = pKante;
        // ASSERT_NE needs a function returning void, so this one, which returns a reference, can
        // only record the failure.
        EXPECT_NE(pFirst, nullptr);
        m_pMuster = new CKantenPfette(TRUE);
        m_pMuster->SetQuerschnitt(kBreite, kStaerke);
        // One call sets the depth of both sides; the stored-form test reads the same 0.05 back
        // from m_Obholz2.
        m_pMuster->SetObholz(kTiefe);
        // No plane is named here, because the section lies between two of them and both are found
        // through the edge.
        m_pPosition = new CKantenPosition(m_pMuster, pFirst, TRUE, nullptr);
        return *m_pPosition;
    }
    // The two planes beside the ridge, V first.
    std::pair<CEbene, CEbene> Ebenen() const
    {
        CFlaeche* pV = nullptr;
        CFlaeche* pW = nullptr;
        // Both pointers are filled from the edge the position holds, so the pair follows the
        // edge's own order of its planes.
        C2KantenHolz::GetAnschlussFlaechen(pV, pW, *m_pPosition->GetTraegerKante());
        CEbene v, w;
        dynamic_cast<CTraegerFlaeche*>(pV)->GetEbene(v);
        dynamic_cast<CTraegerFlaeche*>(pW)->GetEbene(w);
        return {v, w};
    }
    // The top faces the pattern builds between the two roof sides.
    void Kontur(CTraegerArray& kontur)
    {
        // Tests change lengths and settings between two calls, so the frame and the two sides are
        // worked out anew for each contour.
        EXPECT_TRUE(m_pPosition->BerechneRahmen());
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        m_pPosition->GetTraegerFlaechen(pErste, pZweite);
        // Each side consists of a single plane, which serves both as the side's reference plane
        // and as its one member.
        CTraegerArray seiteA, seiteB;
        seiteA.SetBezugsFlaeche(pErste);
        seiteA.Add(pErste);
        seiteB.SetBezugsFlaeche(pZweite);
        seiteB.Add(pZweite);
        // The pattern is expected to report one face. This check does not stop the test, so
        // callers assert the array's size before they read the face.
        EXPECT_EQ(m_pMuster->ErzeugeKonturFlaechen(kontur, *m_pPosition, seiteA, seiteB), 1);
    }
    // The extent of the face along x.
    static std::pair<double, double> XBereich(const CTraegerFlaeche& flaeche)
    {
        // The limits start inverted: a face without edges would give 1e9 and -1e9, which no
        // expectation here accepts. Reading start points is enough, since on a closed boundary
        // each corner is the start of one edge.
        double lo = 1e9, hi = -1e9;
        for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        {
            lo = std::min(lo, pKante->GetAnfangsPunkt()->x);
            hi = std::max(hi, pKante->GetAnfangsPunkt()->x);
        }
        return {lo, hi};
    }
    // Hands out a reference, so a test changes a rule in place; it has to do so before it asks for
    // the contour.
    static CDachEinstellungen& Regeln() { return *GetEinstellungen<CDachEinstellungen>(); }

    CRefPointer<CKantenPfette> m_pMuster;
    CRefPointer<CKantenPosition> m_pPosition;
    SettingsFixture m_Einstellungen;
    // Declared after m_Einstellungen because it takes the address of that member's settings.
    // Members are built in order and destroyed in reverse, so the installation ends while the
    // settings still exist.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
};

TEST_F(KantenPfetteTest, TheSectionHangsCentredUnderALevelRidgeAtItsDepthBelowBothPlanes)
{
    CKantenPosition& position = FirstPfette();
    ASSERT_TRUE(position.BerechneRahmen());
    const auto& rahmen = position.GetRahmen();
    // The frame holds the direction along the edge in 0, the direction across in 1, the upright
    // direction in 2 and the origin in 3. The second upper corner is thus one width further along
    // axis 1.
    const CPunkt d = rahmen[3];
    const CPunkt c = d + kBreite * rahmen[1];
    const auto [V, W] = Ebenen();
    // Distances below a plane are negative, hence the minus. They are measured square to the
    // plane, which is why the same depth counts √2 times in height further down.
    EXPECT_NEAR(-W.Abstand(d), kTiefe, 1e-9) << "the origin is the corner on W's side";
    EXPECT_NEAR(-V.Abstand(c), kTiefe, 1e-9);
    EXPECT_NEAR(d.z, c.z, 1e-9) << "level";
    // Half of the 8 deep house is 4, so the corners lie at y 3.92 and 4.08. Which of them is the
    // origin depends on the direction of the ridge, so the width is compared without its sign.
    EXPECT_NEAR(0.5 * (d.y + c.y), 4.0, 1e-9) << "centred under the ridge";
    EXPECT_NEAR(std::fabs(c.y - d.y), kBreite, 1e-9);
    EXPECT_NEAR(rahmen[2].z, 1.0, 1e-12) << "z stands upright on a level edge";
    // Square to the ridge, both corners at depth 0.05 under 45-degree planes: 0.08 off the ridge
    // line the plane is 0.08 lower, and the depth adds 0.05·√2.
    EXPECT_NEAR(d.z, 7.0 - kBreite / 2 - kTiefe * std::sqrt(2.0), 1e-9);
}

TEST_F(KantenPfetteTest, TheFitFailsOnParallelPlanes)
{
    const CKantenPfette muster;
    CPunkt bezug;
    // The same level plane stands for both sides. It meets itself in no single line, so nothing
    // fixes the section's place across the edge and the fit has to report failure.
    const CEbene eben(CPunkt(0, 0, 7), CPunkt(0, 0, 1));
    EXPECT_FALSE(
        muster.PasseQuerschnittEin(bezug, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), eben, eben));
}

TEST_F(KantenPfetteTest, TheSecondPagesDepthSetsBothSides)
{
    CKantenPfette muster;
    muster.m_Obholz = Double(0.07);
    // The status is marked as entered so that the test can tell whether it travels to the second
    // side together with the value.
    muster.m_Obholz.m_Status = CBasisWert::kEntered;
    // Starts at -1, so that the 0 checked below must have been written by the handler.
    int nErgebnis = -1;
    EXPECT_TRUE(muster.OnUpdateDataItemEx(IDS_KANTENPFETTE_OBHOLZ_BEIDE, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 0);
    EXPECT_DOUBLE_EQ(muster.m_Obholz2.m_Value, 0.07);
    EXPECT_EQ(muster.m_Obholz2.m_Status, CBasisWert::kEntered);
    // The control for the first depth alone is left to others: the handler answers false.
    EXPECT_FALSE(muster.OnUpdateDataItemEx(IDS_KANTENPFETTE_OBHOLZ1, 0, 0, nErgebnis));
}

TEST_F(KantenPfetteTest, TheCleatArrangementGivesTheTieLayers)
{
    // Arrangements 0 to 3 give one layer more than their number, so 2 gives 3. Arrangement 4 and
    // the out-of-range -1 both give 8.
    const struct
    {
        int nArt;
        WORD wLagen;
    } faelle[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 8}, {-1, 8}};
    for (const auto& fall : faelle)
        EXPECT_EQ(CKantenPfette::ZangenLagen(fall.nArt), fall.wLagen) << fall.nArt;
}

TEST_F(KantenPfetteTest, ThePurlinRunsAlongTheWholeRidgeAndFollowsItsFixedMeasures)
{
    // With gables the ridge reaches from end to end of the house, so the free length is the full
    // 10.
    FirstPfette(true);
    {
        CTraegerArray kontur;
        Kontur(kontur);
        ASSERT_EQ(kontur.GetSize(), 1);
        // The array's first element sits at m_nBase, which need not be taken as 0.
        const auto [lo, hi] = XBereich(*kontur.GetAt(kontur.m_nBase));
        EXPECT_NEAR(lo, 0.0, 1e-6);
        EXPECT_NEAR(hi, 10.0, 1e-6);
        EXPECT_NEAR(m_pMuster->m_Gesamtlaenge, 10.0, 1e-6);
        // The computed length is written back into the pattern as set, not as entered, so it does
        // not count as a fixed measure in the next run.
        EXPECT_EQ(m_pMuster->m_Gesamtlaenge.m_Status, CBasisWert::kSet);
    }
    // Only the total length fixed: centred between the planes' reference points.
    m_pMuster->m_Gesamtlaenge = Double(4.0);
    // The entered status makes this a fixed measure: the contour keeps 4.0 instead of taking the
    // ridge's 10.
    m_pMuster->m_Gesamtlaenge.m_Status = CBasisWert::kEntered;
    {
        CTraegerArray kontur;
        Kontur(kontur);
        ASSERT_EQ(kontur.GetSize(), 1);
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        m_pPosition->GetTraegerFlaechen(pErste, pZweite);
        const double dMitte = 0.5 * (pErste->GetBezugspunkt().x + pZweite->GetBezugspunkt().x);
        const auto [lo, hi] = XBereich(*kontur.GetAt(kontur.m_nBase));
        EXPECT_NEAR(hi - lo, 4.0, 1e-6);
        EXPECT_NEAR(0.5 * (lo + hi), dMitte, 1e-6);
    }
    // All three fixed: the total length gives way to the two measures.
    for (Double* pWert :
         {&m_pMuster->m_LaengeZuPfette1, &m_pMuster->m_LaengeZuPfette2, &m_pMuster->m_Gesamtlaenge})
        pWert->m_Status = CBasisWert::kEntered;
    CTraegerArray kontur;
    Kontur(kontur);
    // Two end measures already determine the length, so the contour takes the entered status away
    // from the total.
    EXPECT_EQ(m_pMuster->m_Gesamtlaenge.m_Status, CBasisWert::kSet);
}

TEST_F(KantenPfetteTest, EndsOnHipsMoveOutByTheSettingOnlyWhileItIsOn)
{
    FirstPfette();
    // The amount stays at 0.3 in both rounds; only the switch changes, so a difference in length
    // comes from the switch.
    Regeln().m_PfettenAnGraten = 0.3;
    for (const int nVerlaengern : {0, 1})
    {
        Regeln().m_PfettenAnGrateVerlaengern = nVerlaengern;
        CTraegerArray kontur;
        Kontur(kontur);
        ASSERT_EQ(kontur.GetSize(), 1) << nVerlaengern;
        const auto [lo, hi] = XBereich(*kontur.GetAt(kontur.m_nBase));
        const double dZugabe = nVerlaengern ? 0.3 : 0.0;
        // The hipped ridge runs from x 4 to 6; the purlin's corners end on the hips below it.
        EXPECT_LT(lo, 4.0 - dZugabe + 1e-6) << nVerlaengern;
        EXPECT_GT(hi, 6.0 + dZugabe - 1e-6) << nVerlaengern;
    }
}

TEST_F(KantenPfetteTest, CleatsHangOnTheRidgeAndGoWithTheirWidth)
{
    CKantenPosition& position = FirstPfette(true);
    m_pMuster->SetZangenBreite(0.04);
    m_pMuster->SetZangenStaerke(0.12);
    m_pMuster->SetZangenWert(0.02);
    // Arrangement 2 stands for three layers, which is what the division has to answer below.
    m_pMuster->SetZangenArt(2);
    const int nErzeugt = m_pMuster->ErzeugeFirstzangen(position);
    EXPECT_GE(nErzeugt, 1);
    ASSERT_EQ(position.GetZangenTeilungen().GetSize(), nErzeugt);
    const CZangenTeilung* pTeilung =
        position.GetZangenTeilungen().GetAt(position.GetZangenTeilungen().m_nBase);
    EXPECT_EQ(pTeilung->GetLagen(), 3);
    // The value given through SetZangenWert comes out as the division's left offset.
    EXPECT_DOUBLE_EQ(pTeilung->GetVersatzLinks().m_Value, 0.02);
    EXPECT_NEAR(pTeilung->GetHoehe(), m_pMuster->BerechneZangenHoehe(position), 1e-12);
    EXPECT_DOUBLE_EQ(pTeilung->GetMuster()->GetBreiteMass(), 0.04);
    // A second run on the same position must give the same count without adding to the array, so
    // the call can be repeated after a change.
    EXPECT_EQ(m_pMuster->ErzeugeFirstzangen(position), nErzeugt) << "the divisions are reused";
    EXPECT_EQ(position.GetZangenTeilungen().GetSize(), nErzeugt);

    // The divisions of the earlier runs are still there at this point; a width of zero has to
    // remove them, not merely create none.
    m_pMuster->SetZangenBreite(0.0);
    EXPECT_EQ(m_pMuster->ErzeugeFirstzangen(position), 0);
    EXPECT_EQ(position.GetZangenTeilungen().GetSize(), 0) << "no width, no cleats";
}

TEST_F(KantenPfetteTest, StoredFormAsItsGoldenRecordAndItsFirstVersion)
{
    // The measures differ from one another, so two fields swapped in the record would show up when
    // it is read back.
    CKantenPfette muster;
    muster.m_Firstspalt = Double(0.01);
    muster.SetZangenBreite(0.04);
    muster.SetZangenStaerke(0.12);
    muster.SetZangenVersatz(0.03);
    muster.SetZangenWert(0.02);
    muster.SetZangenArt(2);
    muster.SetObholz(0.05);
    muster.m_LaengeZuPfette2 = Double(1.5);
    muster.m_Teilstuecke = Int(1);
    const CRefPointer<CKantenPfette> pGelesen = WieGolden<CKantenPfette>(muster, "KantenPfette-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetFirstspalt(), 0.01);
    EXPECT_DOUBLE_EQ(pGelesen->m_ZangenVersatz, 0.03);
    EXPECT_EQ(pGelesen->m_ZangenArt.m_Value, 2);
    EXPECT_DOUBLE_EQ(pGelesen->m_Obholz2, 0.05);
    EXPECT_EQ(pGelesen->m_Teilstuecke.m_Value, 1);

    // Builds a record from the base class part and the body of version 1: the second side's depth,
    // the length to the second purlin and the number of pieces, without cleat fields.
    const auto fassung = [](WORD wVersion)
    {
        return AlteFassung<CKantenPfette, C2KantenHolz>(wVersion,
                                                        [](CArchive& ar)
                                                        {
                                                            ar << CObholz(Double(0.06));
                                                            ar << Double(2.0) << Int(1);
                                                        });
    };
    const CRefPointer<CKantenPfette> pEins = Load<CKantenPfette>(fassung(1));
    ASSERT_NE(pEins, nullptr);
    EXPECT_DOUBLE_EQ(pEins->m_Obholz2, 0.06);
    EXPECT_DOUBLE_EQ(pEins->m_LaengeZuPfette2, 2.0);
    EXPECT_DOUBLE_EQ(pEins->m_ZangenBreite, 0.0) << "cleats at their defaults";
    // The gap is compared with that of a fresh pattern, not with a number, because its default
    // comes from the settings.
    EXPECT_DOUBLE_EQ(pEins->GetFirstspalt(), CKantenPfette().GetFirstspalt()) << "the setting's gap";
    JederAbschnittScheitert<CKantenPfette>(fassung(1));
    // The body is the one version 1 accepts, so the version number alone causes the refusal just
    // below and just above the valid range.
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CKantenPfette>(fassung(wVersion)), CArchiveException::badSchema) << wVersion;
}
} // namespace kanten_pfette_test
