// The stored forms of the boarding: the record, the layer, the pattern and the division as their
// golden records with every truncation refused; the older versions read as they were written, one
// past the newest refused; a reference of the wrong class refused.
#include "model/computation/Schalung.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "model/layers/Lattenschichten.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

namespace schalung_archiv_test
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;
using golden_satz::WieGolden;

class SchalungArchiv : public ProjektSpeicherTest
{
protected:
    // A boarding layer 0.024 thick of boards 0.20 wide overlapping by 0.02, running up the slope.
    static CRefPointer<CSchalungsschicht> Schicht()
    {
        CRefPointer<CSchalungsschicht> pSchicht(new CSchalungsschicht);
        pSchicht->GetStaerke() = Double(0.024);
        Datensatz_Schalungsschicht& datensatz = *pSchicht->GetSchalungsDatensatz();
        SetzeGesetzt(datensatz.Breite, 0.20);
        SetzeGesetzt(datensatz.Ueberdeckung, 0.02);
        SetzeGesetzt(datensatz.Ausrichtung, 1);
        return pSchicht;
    }
};

// The record derives its spacing anew when read; the layer brings its record; the pattern has the
// record's width, the layer's thickness and kind 2395; the division the spacing, type 4 and both
// options. A division only refers to its layer, which a project's build-up holds: the layer a lone
// record brings has no owner and goes once read, so the division is not written again the same.
TEST_F(SchalungArchiv, TheFourBoardingClassesMatchTheirGoldenRecords)
{
    const CRefPointer<CSchalungsschicht> pSchicht = Schicht();
    const CRefPointer<Datensatz_Schalungsschicht> pDatensatz =
        WieGolden(*pSchicht->GetSchalungsDatensatz(), "Datensatz_Schalungsschicht-v2.hex");
    ASSERT_TRUE(pDatensatz);
    EXPECT_NEAR(pDatensatz->Teilungsabstand.m_Value, 0.18, 1e-12) << "width less overlap";
    EXPECT_EQ(pDatensatz->Teilungsabstand.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pDatensatz->Ausrichtung.m_Value, 1);

    const CRefPointer<CSchalungsschicht> pGelesen = WieGolden(*pSchicht, "Schalungsschicht-v2.hex");
    ASSERT_TRUE(pGelesen && pGelesen->GetSchalungsDatensatz());
    EXPECT_DOUBLE_EQ(pGelesen->GetSchalungsDatensatz()->Breite.m_Value, 0.20);
    EXPECT_EQ(pGelesen->GetTeilung(), nullptr);

    const CRefPointer<CSchalung> pMuster = WieGolden(CSchalung(nullptr, pSchicht, FALSE), "Schalung-v1.hex");
    ASSERT_TRUE(pMuster);
    EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.20);
    EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), 0.024);
    EXPECT_EQ(pMuster->m_Variante.m_Value, static_cast<int>(IDS_KIND_BOARDING));
    EXPECT_EQ(pMuster->m_Variante.m_Status, CBasisWert::kSet);

    const CRefPointer<CSchalungsTeilung> pTeilung =
        WieGolden(*CRefPointer<CSchalungsTeilung>(new CSchalungsTeilung(nullptr, pSchicht, FALSE)),
                  "SchalungsTeilung-v2.hex", false);
    ASSERT_TRUE(pTeilung);
    EXPECT_TRUE(dynamic_cast<CSchalung*>(pTeilung->GetMuster()));
    EXPECT_NEAR(pTeilung->GetAbstand(), 0.18, 1e-12);
    EXPECT_EQ(pTeilung->GetArt(), 4);
    EXPECT_EQ(pTeilung->GetOptionen().m_Nachbarn.m_Value, 1);
    EXPECT_EQ(pTeilung->GetOptionen().m_UeberKanten.m_Value, 0);
}

// Version 1 of the record lacks the overlap: the spacing becomes the width. Version 1 of the layer
// held the record's values after the division, into a record of the boarding kind even when its
// layer part brought a plain one. Version 1 of the division held no layer.
TEST_F(SchalungArchiv, VersionOneIsReadAsItWasWritten)
{
    const CRefPointer<Datensatz_Schalungsschicht> pDatensatz = archiv_test::Load<Datensatz_Schalungsschicht>(
        AlteFassung<Datensatz_Schalungsschicht, Datensatz_Schicht>(
            1, [](CArchive& ar) { ar << Double(0.5) << Double(0.16) << Int(1); }));
    ASSERT_TRUE(pDatensatz);
    EXPECT_TRUE(pDatensatz->Ueberdeckung.IsUnset());
    EXPECT_DOUBLE_EQ(pDatensatz->Teilungsabstand.m_Value, 0.16) << "not the stored 0.5";
    EXPECT_EQ(pDatensatz->Ausrichtung.m_Value, 1);

    const CRefPointer<CSchalungsschicht> pSchicht =
        archiv_test::Load<CSchalungsschicht>(archiv_test::StoreWith(
            [](CArchive& ar)
            {
                // The layer as version 1 wrote it: a plain record in the layer part.
                CRefPointer<CSchalungsschicht> pAlt(new CSchalungsschicht);
                pAlt->m_pDatensatz = new Datensatz_Schicht;
                pAlt->m_pDatensatz->m_Name = String("Schalung");
                ar.WriteClass(CRuntimeClassOf<CSchalungsschicht>::Get());
                ar.MapObject(pAlt);
                pAlt->CSchicht::Serialize(ar);
                ar << WORD(1);
                ar.WriteObject(nullptr);
                ar << Double(0.5) << Double(0.16) << Int(0);
            }));
    ASSERT_TRUE(pSchicht);
    const Datensatz_Schalungsschicht* pGelesen = pSchicht->GetSchalungsDatensatz();
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_Name.m_Text, CString("Schalung")) << "the layer part's record values kept";
    EXPECT_DOUBLE_EQ(pGelesen->Breite.m_Value, 0.16);
    EXPECT_DOUBLE_EQ(pGelesen->Teilungsabstand.m_Value, 0.16);

    const CRefPointer<CSchalungsTeilung> pTeilung = archiv_test::Load<CSchalungsTeilung>(
        AlteFassung<CSchalungsTeilung, CLattenTeilung>(1, [](CArchive&) {}));
    ASSERT_TRUE(pTeilung);
    EXPECT_EQ(pTeilung->GetSchicht(), nullptr);
}

// Version 0 and one past the newest are refused for every class; a division whose layer slot holds
// a pattern, and a layer whose division slot holds a layer, are refused as a bad class.
TEST_F(SchalungArchiv, UnknownVersionsAndReferencesOfTheWrongClassAreRefused)
{
    const int kSchema = CArchiveException::badSchema;
    const auto nichts = [](CArchive& ar) { ar.WriteObject(nullptr); };
    for (const WORD wVersion : {WORD(0), WORD(3)})
    {
        SCOPED_TRACE(wVersion);
        EXPECT_EQ(
            Ursache<CSchalungsTeilung>(AlteFassung<CSchalungsTeilung, CLattenTeilung>(wVersion, nichts)),
            kSchema);
        EXPECT_EQ(Ursache<CSchalungsschicht>(AlteFassung<CSchalungsschicht, CSchicht>(wVersion, nichts)),
                  kSchema);
        EXPECT_EQ(
            Ursache<Datensatz_Schalungsschicht>(AlteFassung<Datensatz_Schalungsschicht, Datensatz_Schicht>(
                wVersion, [](CArchive& ar) { ar << Double(0.0) << Double(0.0) << Double(0.0) << Int(0); })),
            kSchema);
    }
    for (const WORD wVersion : {WORD(0), WORD(2)})
    {
        EXPECT_EQ(Ursache<CSchalung>(AlteFassung<CSchalung, CHolzMuster>(wVersion, [](CArchive&) {})),
                  kSchema)
            << wVersion;
    }
    const CRefPointer<CSchalungsschicht> pSchicht = Schicht();
    const CRefPointer<CSchalung> pMuster(new CSchalung(nullptr, pSchicht, FALSE));
    EXPECT_EQ(Ursache<CSchalungsTeilung>(AlteFassung<CSchalungsTeilung, CLattenTeilung>(
                  2, [&](CArchive& ar) { ar.WriteObject(pMuster); })),
              CArchiveException::badClass);
    EXPECT_EQ(Ursache<CSchalungsschicht>(AlteFassung<CSchalungsschicht, CSchicht>(
                  2, [&](CArchive& ar) { ar.WriteObject(Schicht()); })),
              CArchiveException::badClass);
}
} // namespace schalung_archiv_test
