/*
 * Checks the value classes derived from CBasisWert, which join a number, text or list to a state,
 * flags and a link to an owning target. The tests go from construction, copying and ownership to
 * angles, units, imported records and trigonometric shares. Input units and decimals are not
 * stored in a value: they come from whichever settings object is installed when the conversion is
 * called, so those tests install one first.
 */
#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "values/numbers/Units.h"
#include "values/target/DialogTarget.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Listptr.h"
#include "values/String.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/Zahl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace typed_values_test
{
namespace
{
constexpr double kPiValue = 3.141592653589793;

// Settings with a fixed input format and number of decimals, in force for as long as the object
// lives.
class FormatSettings : public CValueSettings
{
public:
    FormatSettings(int nFormat, int nDecimals) : m_nFormat(nFormat), m_nDecimals(nDecimals) {}
    int GetEingabeformat() const override { return m_nFormat; }
    int GetZahlNachkomma() const override { return m_nDecimals; }

private:
    int m_nFormat, m_nDecimals;
    // Declared last, so the two numbers are set before the object is installed and it is withdrawn
    // before they go.
    CScopedInstall<const CValueSettings> m_Install{this};
};
} // namespace

TEST(TypedValuesTest, ConstructionStatesAndKinds)
{
    const Int i;
    const Double d;
    const Zahl z;
    const String s;
    EXPECT_EQ(i.m_Status, CBasisWert::kUnset);
    EXPECT_EQ(d.m_Unit, kUnitLength);
    EXPECT_EQ(Double(2.0).m_Status, CBasisWert::kSet);
    EXPECT_EQ(String("Pfette").m_Status, CBasisWert::kSet);
    // An angle is held in radians and carries its degrees beside them: 1 rad is about 57.2958
    // degrees.
    EXPECT_DOUBLE_EQ(Winkel(1.0).m_Degrees, 57.29577951308232);

    const Winkel w;
    const Listptr l;
    const PfadString p;
    const CBasisWert b;
    const struct
    {
        const CBasisWert* value;
        const char* className;
        unsigned kinds; // bits: Int, Double, String, Zahl, Winkel, Listptr, PfadString
    } cases[] = {
        {&i, "Int", 1},     {&d, "Double", 2},   {&s, "String", 4},      {&z, "Zahl", 8},
        {&w, "Winkel", 16}, {&l, "Listptr", 32}, {&p, "String", 4 | 64}, {&b, "CBasisWert", 0},
    };
    for (const auto& c : cases)
    {
        // Each class answers to its own bit only, but a PfadString answers as a String too, 4 + 64
        // = 68, and also gives "String" as its runtime class name.
        const unsigned kinds = (c.value->IsInt() ? 1 : 0) | (c.value->IsDouble() ? 2 : 0) |
                               (c.value->IsString() ? 4 : 0) | (c.value->IsZahl() ? 8 : 0) |
                               (c.value->IsWinkel() ? 16 : 0) | (c.value->IsListptr() ? 32 : 0) |
                               (c.value->IsPfadString() ? 64 : 0);
        EXPECT_EQ(kinds, c.kinds) << c.className;
        EXPECT_STREQ(c.value->GetRuntimeClass()->m_lpszClassName, c.className);
    }
    // The versionable flag makes CArchive pass an older schema number on to the reading code
    // instead of rejecting the object.
    EXPECT_EQ(Double::classDouble.m_wSchema, VERSIONABLE_SCHEMA | 2);
}

TEST(TypedValuesTest, CopyAndCompareRules)
{
    Double a(1.0), b(2.0);
    // With both values unset their numbers 1 and 2 no longer count, and they compare equal.
    a.m_Status = b.m_Status = CBasisWert::kUnset;
    EXPECT_TRUE(a == b); // both unset
    Double zeroUnset(0.0), zeroSet(0.0);
    zeroUnset.m_Status = CBasisWert::kUnset;
    // Here the numbers agree, but the states differ, and that is enough to make the values
    // unequal.
    EXPECT_FALSE(zeroUnset == zeroSet);
    EXPECT_TRUE(Double(3.0) == Double(3.0));

    Double area(4.0);
    area.m_Unit = kUnitArea;
    area.m_Flag = true;
    Double target;
    target = area;
    EXPECT_EQ(target.m_Unit, kUnitArea);
    EXPECT_TRUE(target.m_Flag);

    // The base assignment carries state and flags, never the number.
    Int n(5);
    Int m;
    m.m_Changed = true;
    // Naming the base operator copies only the CBasisWert part, so the 5 stays while m's state and
    // change mark replace those of n.
    n.CBasisWert::operator=(m);
    EXPECT_EQ(n.m_Value, 5);
    EXPECT_EQ(n.m_Status, CBasisWert::kUnset);
    EXPECT_TRUE(n.m_Changed);
}

// The owner link is the registering target's alone: copies and assignments never take it, and it
// empties itself when that target dies, leaving the values of other targets alone.
TEST(TypedValuesTest, OwnerLinks)
{
    CRefPointer<CDialogTarget> first = new CDialogTarget;
    CRefPointer<CDialogTarget> second = new CDialogTarget;
    Double width(2.0);
    width.m_Owner = first;
    Winkel pitch(0.5);
    pitch.m_Owner = first;

    // A copy takes the number but starts without an owner.
    const Double copied(width);
    EXPECT_EQ(copied.m_Owner, nullptr);
    EXPECT_EQ(copied.m_Value, 2.0);
    Double assigned;
    assigned.m_Owner = second;
    // Assignment replaces the number and leaves the link to the second target in place.
    assigned = width;
    EXPECT_EQ(assigned.m_Owner, second);
    EXPECT_EQ(assigned.m_Value, 2.0);
    const Winkel copiedPitch(pitch);
    EXPECT_EQ(copiedPitch.m_Owner, nullptr);

    {
        // A value that dies first leaves its target without a dangling link.
        Zahl shortLived(1.0);
        shortLived.m_Owner = first;
    }
    first = nullptr; // the last reference: the target dies
    EXPECT_EQ(width.m_Owner, nullptr);
    EXPECT_EQ(pitch.m_Owner, nullptr);
    EXPECT_EQ(width.m_Value, 2.0);
    // The first target's death clears only links that point to it; this value keeps its number's
    // source out of the matter and stays with the second.
    EXPECT_EQ(assigned.m_Owner, second);
}

// The entries of a list value are counted and shared: a copy sees the selection made through the
// original and keeps the entries when the original is gone.
TEST(TypedValuesTest, ListEntriesAreShared)
{
    auto original = std::make_unique<Listptr>();
    // AddEntry returns the position of the new entry, counted from 1, and GetAt uses the same
    // count.
    EXPECT_EQ(original->AddEntry("Fichte", 10), 1);
    EXPECT_EQ(original->AddEntry("Lärche", 20), 2);
    original->m_Value = 20;
    original->m_Status = CBasisWert::kEntered;

    const Listptr copy(*original);
    EXPECT_EQ(copy.m_Value, 20);
    EXPECT_EQ(copy.m_Status, CBasisWert::kEntered);
    ASSERT_EQ(copy.m_Entries.GetSize(), 2);
    // The selection is made after the copy, so seeing it there proves that both lists hold the
    // same entry object.
    original->m_Entries.GetAt(2)->m_bSelected = true;
    EXPECT_TRUE(copy.m_Entries.GetAt(2)->m_bSelected);

    original.reset();
    EXPECT_STREQ(copy.m_Entries.GetAt(1)->m_Text, "Fichte");
    EXPECT_EQ(copy.m_Entries.GetAt(2)->m_nValue, 20);
}

TEST(TypedValuesTest, DegreeValues)
{
    const Winkel pi(kPiValue);
    const Winkel degrees = ToDegreeValue(pi);
    EXPECT_DOUBLE_EQ(degrees.m_Value, 180.0);
    // The converted value holds 180 where radians normally stand, and its degrees are still
    // derived as if it were radians: 180 * 180 / pi = 10313.24. Only m_Value is meaningful until
    // FromDegreeValue turns it back.
    EXPECT_DOUBLE_EQ(degrees.m_Degrees, 10313.240312354817);
    EXPECT_DOUBLE_EQ(FromDegreeValue(degrees).m_Value, kPiValue);

    const struct
    {
        double radians, period, want;
        bool changed;
    } cases[] = {
        {-0.5, 2 * kPiValue, 2 * kPiValue - 0.5, true},
        {1.0, 2 * kPiValue, 1.0, false},
        {7.0, 0.0, 7.0, false},
        {7.0, -2 * kPiValue, 7.0 - 2 * kPiValue, true},
        {1e300, 2 * kPiValue, -1, true}, // far out: lands in the period, no endless loop
    };
    // A period of 0 switches normalising off, and a negative one works by its size: 7 with -2 pi
    // gives 7 - 2 pi, about 0.717. A wanted value of -1 marks the case where only the range and
    // the degrees are checked.
    for (const auto& c : cases)
    {
        Winkel w(c.radians);
        EXPECT_EQ(w.Normalisieren(c.period) != 0, c.changed) << c.radians;
        if (c.want >= 0)
        {
            EXPECT_DOUBLE_EQ(w.m_Value, c.want) << c.radians;
        }
        EXPECT_GE(w.m_Value, 0.0);
        // The degrees have to follow the radians when these are shifted.
        EXPECT_DOUBLE_EQ(w.m_Degrees, w.m_Value / kPiValue * 180.0);
    }
}

TEST(TypedValuesTest, ProductsAndInputUnits)
{
    FormatSettings settings(kFormatCentimetres, 5);
    // Units add up in a product: two lengths (1 + 1) make an area, and two areas give 4.
    const Double area = Double(2.5) * Double(4.0);
    EXPECT_DOUBLE_EQ(area.m_Value, 10.0);
    EXPECT_EQ(area.m_Unit, kUnitArea);
    // 10 square metres are 10 * 100 * 100 = 100000 square centimetres.
    EXPECT_DOUBLE_EQ(area.InEingabeEinheitFlaeche().m_Value, 100000.0);
    // A plain factor counts as a length, so multiplying by 2.0 also raises the unit from length to
    // area.
    EXPECT_EQ((Double(1.0) * 2.0).m_Unit, kUnitArea);
    EXPECT_EQ((area * area).m_Unit, 4);
    Double v(2.0);
    v *= 3.0;
    EXPECT_EQ(v.m_Unit, kUnitArea);
    EXPECT_DOUBLE_EQ(v.m_Value, 6.0);

    const struct
    {
        int format;
        double length, area, volume;
        int lengthDecimals, areaDecimals, volumeDecimals;
    } cases[] = {
        {kFormatMetres, 1, 1, 1, 5, 4, 5},
        {kFormatCentimetres, 100, 1e4, 1e6, 4, 2, 3},
        {kFormatMillimetres, 1000, 1e6, 1e9, 3, 0, 0},
        {kFormatFeet, 3.280839895013123, 10.763910416709722, 35.31466672148859, 4, 2, 3},
        {kFormatInches, 3.280839895013123, 10.763910416709722, 35.31466672148859, 4, 2, 3},
        {-1, 1, 1, 1, 4, 5, 5},
    };
    for (const auto& c : cases)
    {
        // Takes the place of the outer settings until the end of this pass. Feet and inches share
        // factors and decimals, and the unknown format -1 leaves the numbers unscaled.
        FormatSettings inFormat(c.format, 5);
        const Double one(1.0);
        EXPECT_NEAR(one.InEingabeEinheit().m_Value, c.length, 1e-9) << c.format;
        EXPECT_NEAR(one.InEingabeEinheitFlaeche().m_Value, c.area, 1e-6) << c.format;
        EXPECT_NEAR(one.InEingabeEinheitVolumen().m_Value, c.volume, 1e-6) << c.format;
        EXPECT_EQ(one.GetNachkommastellen(), c.lengthDecimals) << c.format;
        EXPECT_EQ(one.GetNachkommastellenFlaeche(), c.areaDecimals) << c.format;
        EXPECT_EQ(one.GetNachkommastellenVolumen(), c.volumeDecimals) << c.format;
    }
}

TEST(TypedValuesTest, TakingOverImportedRecords)
{
    const struct
    {
        LONG code;
        LONG state;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {7, 2}};
    // Codes 1, 2 and 3 become the states 0, 1 and 2, one less each; 7 also ends at 2.
    for (const auto& c : cases)
    {
        Winkel w(0.0);
        w.Uebernehmen({c.code, kPiValue});
        EXPECT_EQ(w.m_Status, c.state) << c.code;
        EXPECT_DOUBLE_EQ(w.m_Degrees, 180.0);
        Double d(1.0);
        // A record carries only a code and a number, so the unit set here must survive taking it
        // over.
        d.m_Unit = kUnitVolume;
        d.Uebernehmen({c.code, 2.0});
        EXPECT_EQ(d.m_Status, c.state) << c.code;
        EXPECT_EQ(d.m_Unit, kUnitVolume);
    }
}
} // namespace typed_values_test

namespace typed_values_test
{
// The five parts of a length V over an angle, each from the ones before, and the cosine setters.
TEST(TypedValuesTest, AngleShares)
{
    struct Fall
    {
        double dWert, dWinkel;
        double c, s, cs, k, t;
    } const faelle[] = {
        {3.0, kPiValue / 3.0, 6.0, 3.464102, 6.928203, 1.732051, 5.196152},
        {2.0, kPiValue / 4.0, 2.828427, 2.828427, 4.0, 2.0, 2.0},
    };
    // For V = 3 and 60 degrees: c = 3 / cos = 6, s = 3 / sin = 3.464, cs = 6 / sin = 6.928, k =
    // 3.464 * cos = 1.732 and t = 6 * sin = 5.196.
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.dWinkel);
        double c = 0, s = 0, cs = 0, k = 0, t = 0;
        ASSERT_EQ(Double(fall.dWert).WinkelAnteile(&c, &s, &cs, &k, &t, &fall.dWinkel), 1);
        EXPECT_NEAR(c, fall.c, 1e-6);
        EXPECT_NEAR(s, fall.s, 1e-6);
        EXPECT_NEAR(cs, fall.cs, 1e-6);
        EXPECT_NEAR(k, fall.k, 1e-6);
        EXPECT_NEAR(t, fall.t, 1e-6);
        EXPECT_NEAR(t, fall.dWert * std::tan(fall.dWinkel), 1e-9) << "t is V · tan a";
    }
    // Angles whose cosine or sine vanishes within the tolerance write nothing.
    for (const double dWinkel : {0.0, kPiValue / 2.0, kPiValue, kPiValue / 2.0 + 5e-6})
    {
        // Distinct start values show whether an output was touched. The last angle misses pi / 2
        // by 5e-6, so its cosine is about -5e-6 and still counts as zero.
        double werte[5] = {-1, -2, -3, -4, -5};
        EXPECT_EQ(Double(3.0).WinkelAnteile(&werte[0], &werte[1], &werte[2], &werte[3], &werte[4], &dWinkel),
                  0)
            << dWinkel;
        EXPECT_EQ(werte[0], -1);
        EXPECT_EQ(werte[4], -5);
    }

    Double wert;
    wert.m_Status = CBasisWert::kEntered;
    // 2 * cos 60 degrees = 1. The setter also moves the state to kSet, whether it was entered or,
    // as below, unset.
    wert.SetzeCos(2.0, kPiValue / 3.0);
    EXPECT_NEAR(wert.m_Value, 1.0, 1e-12);
    EXPECT_EQ(wert.m_Status, CBasisWert::kSet);
    wert.m_Status = CBasisWert::kUnset;
    // The cosine is taken of the difference of the two angles: 90 - 60 = 30 degrees, and 4 * cos
    // 30 degrees = 3.464.
    wert.SetzeCosDifferenz(4.0, kPiValue / 2.0, kPiValue / 3.0);
    EXPECT_NEAR(wert.m_Value, 3.464102, 1e-6);
    EXPECT_EQ(wert.m_Status, CBasisWert::kSet);
}
} // namespace typed_values_test
