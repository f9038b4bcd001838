// The stud cross-section of a wall: its stud division's pattern's, else the settings' default for
// the wall's kind with the timber-frame stud width, its sizes brought up to its record.
#include "model/computation/PfostenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/InnenWand.h"
#include "model/layers/Schichten.h"
#include "model/positions/Pfosten.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

namespace stiel_querschnitt_test
{
namespace
{
// The thickness set on layer 0 of each wall made here. It is the expected stud thickness wherever
// the record gives none.
constexpr double kTragschicht = 0.2;

// The sizes are chosen so that each source of a width gives a different number: 0.12 from the
// pattern, 0.16 from its record, 0.07 from the outer default and 0.1 from the inner one. A wrong
// choice therefore shows in the result.
class StielQuerschnitt : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_Einstellungen.m_Settings.ReadProfile();
        CGlobalSettings& s = m_Einstellungen.m_Settings;
        s.SetQuerschnittPfostenAussen(new Dimension(0.0, 0.0));
        s.SetQuerschnittPfostenInnen(new Dimension(0.1, 0.0));
        // The outer default has width 0, so the stud width fills it in. 0.07 is expected; 0.5
        // would mean that the value of the other flag was read.
        s.SetPfostenAussen6(0.07, true);
        s.SetPfostenAussen6(0.5, false);
        // The inner default already has a width of 0.1, which this 0.05 must not replace.
        s.SetPfostenInnen6(0.05, true);
    }
    // A wall of the kind with its load-bearing layer, with a stud division whose pattern has the
    // width when it is not negative.
    CRefPointer<CWand> Wand(bool bInnen, double dMusterBreite) const
    {
        CRefPointer<CWand> pWand(bInnen ? new CInnenWand : new CWand);
        pWand->GetSchichten()->SetStaerke(0, kTragschicht);
        // A width of 0 still makes a stud division, so a pattern without width stays distinct from
        // a wall without a division.
        if (dMusterBreite >= 0.0)
        {
            auto* pTeilung = new CPfostenTeilung(new CPfosten, nullptr, 0.6, 0);
            pTeilung->GetMuster()->SetBreite(dMusterBreite);
            pWand->SetPfostenTeilung(pTeilung);
        }
        return pWand;
    }

    // m_Settings comes from the base, which is built before the member below and destroyed after
    // it, so the installation ends while the settings still exist.
    struct FEinstellungen : SettingsFixture
    {
        CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Settings};
    } m_Einstellungen;
};
} // namespace

TEST_F(StielQuerschnitt, ThePatternsOwnElseTheDefaultOfTheWallsKind)
{
    struct Fall
    {
        const char* pszWas;
        bool bInnen;
        double dMusterBreite; // negative: no stud division
        bool bWaende;         // the computation's walls' flag
        double dFormBreite;   // the record's sizes
        double dFormStaerke;
        bool bMuster; // the pattern's own cross-section comes back
        double dBreite;
        double dStaerke;
    };
    // A record size of 0 leaves the other sources in force: the first case keeps the pattern's
    // 0.12 and the layer's 0.2, while the second has the same pattern but takes 0.16 and 0.18 from
    // the record.
    const Fall faelle[] = {
        {"the stud pattern's", false, 0.12, false, 0.0, 0.0, true, 0.12, kTragschicht},
        {"its record's sizes", false, 0.12, false, 0.16, 0.18, true, 0.16, 0.18},
        {"a pattern without width: the outer default", false, 0.0, false, 0.0, 0.0, false, 0.07,
         kTragschicht},
        {"the walls' flag passes the pattern over", false, 0.12, true, 0.0, 0.0, false, 0.07, kTragschicht},
        {"no stud division", false, -1.0, false, 0.0, 0.0, false, 0.07, kTragschicht},
        {"an inner wall's default keeps its width", true, -1.0, false, 0.0, 0.0, false, 0.1, kTragschicht},
    };
    for (const Fall& fall : faelle)
    {
        CGesamtBerechnung berechnung;
        if (fall.bWaende)
            berechnung.SetBereich(CGesamtBerechnung::kBereichWaende, TRUE, nullptr);
        const CRefPointer<CWand> pWand = Wand(fall.bInnen, fall.dMusterBreite);
        Dimension* pMusterQuerschnitt = nullptr;
        if (const CPfostenTeilung* pTeilung = pWand->GetPfostenTeilung())
        {
            // A reference to the pattern's own object, so the sizes written to its record are the
            // ones the computation reads.
            pMusterQuerschnitt = &pTeilung->GetMuster()->GetQuerschnitt();
            pMusterQuerschnitt->Querschnitt->m_Breite = Double(fall.dFormBreite);
            pMusterQuerschnitt->Querschnitt->m_Staerke = Double(fall.dFormStaerke);
        }
        CRefPointer<Dimension> pQuerschnitt;
        double dBreite = 0.0;
        double dStaerke = 0.0;
        berechnung.GetStielQuerschnitt(pQuerschnitt, dBreite, dStaerke, *pWand);
        ASSERT_NE(pQuerschnitt, nullptr) << fall.pszWas;
        // Compares identity, not sizes. Without a stud division the right side is null, which the
        // assertion above has ruled out for the result, so the comparison is false as expected.
        EXPECT_EQ(pQuerschnitt == pMusterQuerschnitt, fall.bMuster) << fall.pszWas;
        EXPECT_DOUBLE_EQ(dBreite, fall.dBreite) << fall.pszWas;
        EXPECT_DOUBLE_EQ(dStaerke, fall.dStaerke) << fall.pszWas;
        // The returned cross-section must carry the width too, not just the output value.
        EXPECT_DOUBLE_EQ(pQuerschnitt->Breite.GetWert(), fall.dBreite) << fall.pszWas;
    }
}

TEST_F(StielQuerschnitt, TheDefaultIsACopyAndACrossSectionWithoutRecordIsRefused)
{
    const CRefPointer<CWand> pWand = Wand(false, 0.12);
    CRefPointer<Dimension> pErste;
    CRefPointer<Dimension> pZweite;
    CGesamtBerechnung::GetStandardStielQuerschnitt(pErste, *pWand);
    CGesamtBerechnung::GetStandardStielQuerschnitt(pZweite, *pWand);
    ASSERT_TRUE(pErste && pZweite);
    EXPECT_NE(pErste, pZweite) << "each caller gets a copy of its own";

    // The pattern has width 0.12 and the walls' flag is not set, so the computation reaches this
    // cross-section instead of falling back on the default.
    pWand->GetPfostenTeilung()->GetMuster()->GetQuerschnitt().Querschnitt = nullptr;
    CGesamtBerechnung berechnung;
    double dBreite = 0.0;
    double dStaerke = 0.0;
    EXPECT_TRUE(Throws<CNullPointerException>(
        [&] { berechnung.GetStielQuerschnitt(pErste, dBreite, dStaerke, *pWand); }));
}
} // namespace stiel_querschnitt_test
