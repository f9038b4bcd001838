/*
 * Checks how the accessors of the global settings record hand out cross-sections and which fields
 * they reach. The fixture fills the record from a profile first, so a test sees default values
 * wherever it has not set its own. Some cross-sections are handed out as copies, others as the
 * stored object itself. A bool argument picks between two parallel sets of fields, so tests write
 * one set and look at the other for side effects.
 */
#include "model/tests/SettingsTestSupport.h"

#include "core/tests/Raises.h"

#include <gtest/gtest.h>

namespace
{
using S = CGlobalSettings;
using Q = CGlobalSettings::EQuerschnitt;

class SettingsAccessors : public ::testing::Test, public SettingsFixture
{
protected:
    void SetUp() override { m_Settings.ReadProfile(); }
};
} // namespace

TEST_F(SettingsAccessors, CopiedCrossSectionsAreCreatedOnceAndNeverShared)
{
    CRefPointer<Dimension> first;
    CRefPointer<Dimension> second;
    m_Settings.GetQuerschnittSparren(first);
    const Dimension* pSetting = m_Settings.m_QuerschnittSparren;
    ASSERT_NE(pSetting, nullptr);
    // The address kept in pSetting shows whether this second call replaced the setting that the
    // first call created. The two callers must get separate objects with equal values.
    m_Settings.GetQuerschnitt(Q::Sparren, second);
    EXPECT_EQ(static_cast<Dimension*>(m_Settings.m_QuerschnittSparren), pSetting);
    EXPECT_NE(static_cast<Dimension*>(first), static_cast<Dimension*>(second));
    EXPECT_TRUE(first->HasSameValues(*second));
    // Editing one copy must reach neither the other copy nor the setting.
    first->Breite.m_Wert.m_Value = 0.3;
    EXPECT_FALSE(first->HasSameValues(*second));
    EXPECT_TRUE(second->HasSameValues(*pSetting));

    m_Settings.SetQuerschnitt(Q::Sparren, first);
    EXPECT_NE(static_cast<Dimension*>(m_Settings.m_QuerschnittSparren), static_cast<Dimension*>(first));
    EXPECT_DOUBLE_EQ(m_Settings.m_QuerschnittSparren->Breite.m_Wert.m_Value, 0.3);
    // Null is refused before the stored cross-section is touched, so the width set above is still
    // 0.3 afterwards.
    EXPECT_TRUE(Raises<CNullPointerException>([&] { m_Settings.SetQuerschnitt(Q::Sparren, nullptr); }));
    EXPECT_DOUBLE_EQ(m_Settings.m_QuerschnittSparren->Breite.m_Wert.m_Value, 0.3);
}

TEST_F(SettingsAccessors, OuterTimberFramePostHasItsThicknessReset)
{
    m_Settings.m_QuerschnittPfostenAussenHRB = new Dimension;
    // This stores m_Bezug 2, value 0.14 and m_Zusatz 0.5. The getter zeroes the value and leaves
    // the other two, and it does so in the setting and its record as well as in the copy. The
    // zeroed record value keeps the status kSet, so it does not count as unset.
    m_Settings.m_QuerschnittPfostenAussenHRB->Staerke.SetStaerke(2, 0.14, 0.5);
    CRefPointer<Dimension> copy;
    m_Settings.GetQuerschnitt(Q::PfostenAussenHRB, copy);
    EXPECT_EQ(copy->Staerke.m_Wert.m_Value, 0.0);
    EXPECT_EQ(copy->Staerke.m_Bezug, 2);
    EXPECT_EQ(copy->Staerke.m_Zusatz, 0.5);
    EXPECT_EQ(m_Settings.m_QuerschnittPfostenAussenHRB->Staerke.m_Wert.m_Value, 0.0);
    const Datensatz_Querschnitt* pRecord = m_Settings.m_QuerschnittPfostenAussenHRB->Querschnitt;
    EXPECT_EQ(pRecord->m_Staerke.m_Value, 0.0);
    EXPECT_EQ(pRecord->m_Staerke.m_Status, CBasisWert::kSet);
}

TEST_F(SettingsAccessors, JoistCrossSectionsAreSharedAndCompleted)
{
    CRefPointer<Dimension> out;
    // Unlike Sparren, a missing Balken is not created by asking for it: the getter gives null and
    // the field stays null.
    m_Settings.GetQuerschnitt(Q::Balken, out);
    EXPECT_EQ(static_cast<Dimension*>(out), nullptr);
    EXPECT_EQ(static_cast<Dimension*>(m_Settings.m_QuerschnittBalken), nullptr);

    CRefPointer<Dimension> q = new Dimension(CBreite(2, 0.0), CStaerke(2, 0.3));
    // A dimension of 0.0 is one to be completed: the width becomes m_Holzmakro5_2, while the 0.3
    // is kept. Because the setting is the caller's own object, q shows the completed width too.
    m_Settings.SetQuerschnitt(Q::Balken, q);
    m_Settings.GetQuerschnitt(Q::Balken, out);
    EXPECT_EQ(static_cast<Dimension*>(out), static_cast<Dimension*>(q));
    EXPECT_DOUBLE_EQ(q->Breite.m_Wert.m_Value, m_Settings.m_Holzmakro5_2);
    EXPECT_DOUBLE_EQ(q->Staerke.m_Wert.m_Value, 0.3);

    // With both dimensions zero, both are filled, here from the HRB_Randbalken fields.
    m_Settings.SetQuerschnitt(Q::RandBalkenHRB, new Dimension(CBreite(1, 0.0), CStaerke(2, 0.0)));
    m_Settings.GetQuerschnitt(Q::RandBalkenHRB, out);
    EXPECT_DOUBLE_EQ(out->Breite.m_Wert.m_Value, m_Settings.m_HRB_Randbalken_2);
    EXPECT_DOUBLE_EQ(out->Staerke.m_Wert.m_Value, m_Settings.m_HRB_Randbalken_3);
}

TEST_F(SettingsAccessors, SetSelectorChoosesTheTimberFrameSet)
{
    m_Settings.m_Holzmakro6_10 = 5;
    m_Settings.m_HRB_Schwellen_21 = 6;
    EXPECT_EQ(m_Settings.GetSchwellenInnen8(false), 5);
    EXPECT_EQ(m_Settings.GetSchwellenInnen8(true), 6);
    m_Settings.SetSchwellenInnen8(7, true);
    EXPECT_EQ(m_Settings.m_HRB_Schwellen_21, 7);
    EXPECT_EQ(m_Settings.m_Holzmakro6_10, 5);

    // Family, position and selector together name a field: PfostenAussen, 6, false is
    // m_Holzmakro4_5. The same position with true still reads m_HRB_Pfosten_6.
    m_Settings.SetDouble(S::EFamilie::PfostenAussen, 6, 0.2, false);
    EXPECT_DOUBLE_EQ(m_Settings.m_Holzmakro4_5, 0.2);
    EXPECT_DOUBLE_EQ(m_Settings.GetPfostenAussen6(true), m_Settings.m_HRB_Pfosten_6);
    m_Settings.SetInt(S::EFamilie::PfostenInnen, 8, 9, false);
    EXPECT_EQ(m_Settings.m_Holzanschluesse_4, 9);
    m_Settings.SetKammtiefe(0.03, true);
    EXPECT_DOUBLE_EQ(m_Settings.m_KammtiefeHRB, 0.03);

    // A value of the other type, or outside the family, is a caller's error that never reads past the table.
    EXPECT_THROW(m_Settings.GetDouble(S::EFamilie::Balken, 1, false), std::bad_variant_access);
    // Positions count from 1, so 0 is outside, and RandBalken without the selector ends before
    // position 4.
    EXPECT_THROW(m_Settings.GetInt(S::EFamilie::RandBalken, 4, false), std::out_of_range);
    EXPECT_THROW(m_Settings.GetInt(S::EFamilie::RandBalken, 0, true), std::out_of_range);
}

TEST_F(SettingsAccessors, PlainGroupAccessors)
{
    int n = 0;
    double start = 0.0;
    m_Settings.SetPfostenTeilung(2, 0.5, true);
    m_Settings.SetPfostenTeilung(3, 0.7, false);
    // The second call, with false, must not have overwritten the 2 and 0.5 stored with true.
    m_Settings.GetPfostenTeilung(&n, &start, true);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(start, 0.5);
    EXPECT_EQ(m_Settings.m_StartPunktPfostenTeilung_3, 3);

    int a = 0, b = 0;
    double depth = 0.0;
    m_Settings.SetFraesungHRB(1, 2, 0.07, false, true);
    EXPECT_EQ(m_Settings.m_FraesungHRB_e, 2);
    // The 0.07 was stored with the fourth argument false; asking with true still gives the
    // profile's 0.05.
    m_Settings.GetFraesungHRB(a, b, depth, true, true);
    EXPECT_DOUBLE_EQ(depth, 0.05);

    Winkel angle;
    angle.m_Value = 0.5;
    angle.m_Status = CBasisWert::kEntered;
    const Double length(2.5);
    // The angle carries radians alone. Storing it works out the degrees, 0.5 / pi * 180 or about
    // 28.65, and keeps the status kEntered, yet the getter below passes on the value without that
    // status.
    m_Settings.SetHRBBodenPlatten(1, 1.0, 2.0, 0, 0, 0, angle, length);
    EXPECT_EQ(m_Settings.m_HRBBodenPlattenWinkel.m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(m_Settings.m_HRBBodenPlattenWinkel.m_Degrees, 0.5 / 3.141592653589793 * 180.0);
    Winkel angleOut;
    Double lengthOut;
    int i1, i4, i5, i6;
    double d2, d3;
    m_Settings.GetHRBBodenPlatten(i1, d2, d3, i4, i5, i6, angleOut, lengthOut);
    EXPECT_DOUBLE_EQ(angleOut.m_Value, 0.5);
    EXPECT_TRUE(angleOut.IsUnset());
    EXPECT_DOUBLE_EQ(lengthOut.m_Value, 2.5);

    Int keep;
    m_Settings.SetQuerschnittErhalten(Int(1));
    m_Settings.GetQuerschnittErhalten(keep);
    EXPECT_EQ(keep.m_Value, 1);
    EXPECT_EQ(keep.m_Status, CBasisWert::kSet);

    CAuswechslungsWerte trimmer;
    EXPECT_DOUBLE_EQ(m_Settings.GetDachfenstermakro(trimmer).GetWert(1), 0.16);
}
