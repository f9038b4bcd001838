/*
 * Checks the kinds of timber member on the timber-macro page, driving each one between the
 * settings and the page without a window. A kind loads its values from m_Settings for roof or
 * timber-frame mode, shows them through IHolzArtSeite, reads them back and saves them to
 * m_Settings. FakeSeite stands in for the page and remembers what a kind sent to it. The profile
 * text is involved only at the ends: ReadProfile has to run before a kind loads stored values, and
 * WriteTimberMacro before a test looks at the text of a key. The last tests leave that path and
 * cover the cross-section of a kind and kinds built from a wall's own data.
 */
#include "model/tests/SettingsTestSupport.h"

#include "core/ProgramExceptions.h"
#include "core/tests/Raises.h"
#include "model/computation/PfostenTeilung.h"
#include "model/positions/Pfosten.h"
#include "model/timberframe/PfostenKonstruktion.h"
#include "model/timberframe/SchwellenMakro.h"
#include "model/timbermacro/HolzArtSeite.h"
#include "model/timbermacro/PropertyWandHolzArt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using K = CPropertyHolzArt;
using EQ = CHolzmakroEinstellungen::EQuerschnitt;

// The page's controls as plain values; every call is counted.
class FakeSeite : public IHolzArtSeite
{
public:
    // The mode is fixed for the life of the page. A kind gets the mode separately in LoadSettings
    // and SaveSettings, so a test has to pass the same value in both places.
    explicit FakeSeite(bool hrb) : m_bHrb(hrb) {}

    bool IsTimberFrameMode() const override { return m_bHrb; }
    // Rows are looked up by number in a map, so a test may fill m_Links or m_Rechts directly, as
    // if the user had typed there, without raising the call counter.
    double GetLeftValue(int nRow) const override { return Row(m_Links, nRow); }
    void SetLeftValue(int nRow, double dValue) override { SetRow(m_Links, nRow, dValue); }
    double GetRightValue(int nRow) const override { return Row(m_Rechts, nRow); }
    void SetRightValue(int nRow, double dValue) override { SetRow(m_Rechts, nRow, dValue); }
    double GetFirstStudDistance() const override { return m_dStartAbstand; }
    // The comma operator runs Count first and then the assignment; the other setters follow the
    // same pattern. The getters leave the counter alone, so m_nAufrufe tells how often a kind
    // wrote to the page, not how often it read from it.
    void SetFirstStudDistance(double dValue) override { Count(), m_dStartAbstand = dValue; }
    int GetDivisionKind() const override { return m_nTeilung; }
    void SetDivisionKind(int nRadio) override { Count(), m_nTeilung = nRadio; }
    int GetConnection() const override { return m_nAnschluss; }
    void SetConnection(int nCode) override { Count(), m_nAnschluss = nCode; }
    int GetDivisionStart() const override { return m_nStart; }
    void SetDivisionStart(int nCode) override { Count(), m_nStart = nCode; }
    void SetMaterialShown(bool bShown) override { Count(), m_bMaterial = bShown; }
    void SetConnectionShown(bool bShown) override { Count(), m_bAnschlussGezeigt = bShown; }
    void SetDivisionStartShown(bool bShown) override { Count(), m_bStartGezeigt = bShown; }
    // A button that was never set reads as unchecked. The lookup uses find because operator[]
    // would insert an entry and cannot be used in a const method.
    bool IsButtonChecked(int nId) const override
    {
        const auto it = m_Checks.find(nId);
        return it != m_Checks.end() && it->second;
    }
    void SetButtonCheck(int nId, bool bCheck) override { Count(), m_Checks[nId] = bCheck; }
    void SetDlgItemTextId(int nId, int nStringId) override { Count(), m_Texte[nId] = nStringId; }
    void SetDlgItemTextStr(int nId, const CString& text) override { Count(), m_Namen[nId] = text; }
    // An entry in m_Frei exists once a kind has enabled or disabled the control. Tests use count()
    // to tell a control that was left alone from one that was disabled, because reading with
    // operator[] would insert false and make both look alike.
    void EnableControl(int nId, bool bEnable) override { Count(), m_Frei[nId] = bEnable; }

    // The state is public so that tests can preset input and read results directly. All of it
    // starts empty, zero or false, so an expected false or 0 also holds when the kind never
    // touched that control; only a nonzero expectation proves a call.
    bool m_bHrb;
    std::map<int, double> m_Links, m_Rechts;
    double m_dStartAbstand = 0.0;
    int m_nTeilung = 0, m_nAnschluss = 0, m_nStart = 0;
    bool m_bMaterial = false, m_bAnschlussGezeigt = false, m_bStartGezeigt = false;
    std::map<int, bool> m_Checks, m_Frei;
    std::map<int, int> m_Texte;
    std::map<int, CString> m_Namen;
    int m_nAufrufe = 0;

private:
    void Count() { ++m_nAufrufe; }
    // A row without an entry reads as 0.0, like an empty edit, and the map stays unchanged.
    static double Row(const std::map<int, double>& rows, int nRow)
    {
        const auto it = rows.find(nRow);
        return it == rows.end() ? 0.0 : it->second;
    }
    // The call is counted before the range check, so a value for a row outside 1 to 4 is dropped
    // but still shows up in m_nAufrufe. With nRow 5 the counter rises by one and the map stays as
    // it was.
    void SetRow(std::map<int, double>& rows, int nRow, double dValue)
    {
        Count();
        if (nRow >= 1 && nRow <= 4)
            rows[nRow] = dValue;
    }
};

// GoogleTest builds a new fixture for each test, so settings changed by one test do not reach the
// next. Put and Get work on the profile text, while the kinds work on m_Settings; ReadProfile and
// WriteTimberMacro carry values between the two.
class MemberKinds : public ::testing::Test, public SettingsFixture
{
protected:
    // The groups the timber-macro page stores: the roof set and the timber-frame set.
    void WriteTimberMacro()
    {
        // Both groups are written, whichever mode a test has saved, so that a test can also check
        // that the other mode's keys kept their values.
        m_Settings.WriteHolzmakro();
        m_Settings.WriteHRB();
    }
    // Item (from 1) of a comma-separated key of section "Settings".
    double Item(const char* key, int nItem)
    {
        // With the text "1,0.1,0.18" and item 2, the loop reads "1", then "0.1", and returns 0.1.
        // An index past the end gives the last item again, since getline on an exhausted stream
        // leaves the string as it is; a wrong item number in a test can therefore go unnoticed
        // when the values agree.
        std::stringstream text(Get("Settings", key));
        std::string item;
        for (int i = 0; i < nItem; ++i)
            std::getline(text, item, ',');
        // Text that does not begin with a number, an empty item included, becomes 0.0, so an
        // expected 0 does not prove that the key was written.
        return std::atof(item.c_str());
    }
};

using Factory = std::function<std::unique_ptr<K>()>;
// Returns a maker rather than an object, so that the table can name a type and each row still gets
// a new kind when its turn comes. A new kind has nothing from the row before except what went
// through the settings.
template <class T> Factory Make()
{
    return [] { return std::make_unique<T>(); };
}
using Value = std::function<K::SWert(K&)>;
// Turns a pointer to member into a function that finds this value in a given kind. C is deduced as
// the class that declares the member, so a member of CPropertyDachHolzArt serves rafters and
// purlins alike. The downcast is unchecked: the row's factory must make a type derived from C. The
// result points into the kind and is valid only while the kind lives.
template <class C, class T> Value V(T C::*p)
{
    return [p](K& kind) { return K::SWert(&(static_cast<C&>(kind).*p)); };
}
// Integers are widened to double, so flags, codes and lengths can share one table column and one
// comparison.
double Read(const K::SWert& wert)
{
    return std::holds_alternative<int*>(wert) ? *std::get<int*>(wert) : *std::get<double*>(wert);
}
// The cast cuts off any fraction of a value meant for an int member; the table test passes only 0
// or 1 for those.
void Write(const K::SWert& wert, double d)
{
    if (std::holds_alternative<int*>(wert))
        *std::get<int*>(wert) = static_cast<int>(d);
    else
        *std::get<double*>(wert) = d;
}

// One stored value: the kind and mode that own it, the member that holds it, and the place in the
// profile, where item counts from 1 within the comma-separated text of key. The default is a
// double for int members too.
struct SRow
{
    const char* name;
    Factory make;
    bool hrb;
    Value value;
    const char* key;
    int item;
    double dDefault;
};
} // namespace

// Every stored value of every kind and mode: its default from a fresh profile, and a changed value
// written back to its own item.
TEST_F(MemberKinds, EveryValueLoadsItsDefaultAndSavesToItsItem)
{
    using SP = CPropertySparren;
    using PF = CPropertyPfetten;
    using FP = CPropertyFirstPfetten;
    using ZA = CPropertyZangen;
    using BA = CPropertyBalken;
    using SA = CPropertySchwellenAussen;
    using SI = CPropertySchwellenInnen;
    using PA = CPropertyPfostenAussen;
    using PI = CPropertyPfostenInnen;
    using RA = CPropertyRiegelAussen;
    using RI = CPropertyRiegelInnen;
    using SCH = CPropertySchwellen;
    using PFO = CPropertyPfosten;
    using DH = CPropertyDachHolzArt;
    using WS = CPropertyWandStab;
    // Each row needs a key and item that no other row uses. The rows share one m_Settings, so a
    // second row on the same slot would load the changed value of the first instead of the
    // default. The same member may appear once per mode with different slots, as the joist width
    // does with Holzmakro5 item 2 and HRB_Balken item 2.
    const SRow rows[] = {
        {"rafters active", Make<SP>(), false, V(&K::m_bAktivieren), "Holzmakro", 1, 1},
        {"rafter width", Make<SP>(), false, V(&DH::m_dBreite), "Holzmakro", 2, 0.1},
        {"rafter strength", Make<SP>(), false, V(&DH::m_dStaerke), "Holzmakro", 3, 0.18},
        {"rafter distance", Make<SP>(), false, V(&SP::m_dAbstand), "Holzmakro", 4, 0.7},
        {"purlins active", Make<PF>(), false, V(&K::m_bAktivieren), "Holzmakro", 5, 1},
        {"purlin width", Make<PF>(), false, V(&DH::m_dBreite), "Holzmakro", 6, 0.16},
        {"purlin strength", Make<PF>(), false, V(&DH::m_dStaerke), "Holzmakro", 7, 0.24},
        {"purlin Obholz", Make<PF>(), false, V(&PF::m_dObholz), "Holzmakro", 8, 0.15},
        {"purlin height", Make<PF>(), false, V(&PF::m_dHoehe), "Holzmakro", 9, 2.92},
        {"ridge active", Make<FP>(), false, V(&K::m_bAktivieren), "Holzmakro", 10, 1},
        {"ridge width", Make<FP>(), false, V(&DH::m_dBreite), "Holzmakro", 11, 0.12},
        {"ridge strength", Make<FP>(), false, V(&DH::m_dStaerke), "Holzmakro", 12, 0.14},
        {"ridge Obholz", Make<FP>(), false, V(&FP::m_dObholz), "Holzmakro", 13, 0.15},
        {"cleat width", Make<FP>(), false, V(&FP::m_dKlotzBreite), "Holzmakro2", 1, 0.03},
        {"cleat strength", Make<FP>(), false, V(&FP::m_dKlotzStaerke), "Holzmakro2", 2, 0.14},
        {"insertion depth", Make<FP>(), false, V(&FP::m_dEinlassTiefe), "Holzmakro2", 3, 0.0},
        {"hips active", Make<CPropertyGratSparren>(), false, V(&K::m_bAktivieren), "Holzmakro", 14, 1},
        {"hip width", Make<CPropertyGratSparren>(), false, V(&DH::m_dBreite), "Holzmakro", 15, 0.12},
        {"hip strength", Make<CPropertyGratSparren>(), false, V(&DH::m_dStaerke), "Holzmakro", 16, 0.24},
        {"ties active", Make<ZA>(), false, V(&K::m_bAktivieren), "Holzmakro2", 4, 1},
        {"tie width", Make<ZA>(), false, V(&DH::m_dBreite), "Holzmakro2", 5, 0.08},
        {"tie strength", Make<ZA>(), false, V(&DH::m_dStaerke), "Holzmakro2", 6, 0.18},
        {"tie height", Make<ZA>(), false, V(&ZA::m_dHoehe), "Holzmakro2", 7, 2.5},
        {"joists active", Make<BA>(), false, V(&K::m_bAktivieren), "Holzmakro5", 1, 1},
        {"joist width", Make<BA>(), false, V(&DH::m_dBreite), "Holzmakro5", 2, 0.1},
        {"joist strength", Make<BA>(), false, V(&DH::m_dStaerke), "Holzmakro5", 3, 0.2},
        {"joist distance", Make<BA>(), false, V(&BA::m_dAbstand), "Holzmakro5", 4, 0.8},
        {"joist connection", Make<BA>(), false, V(&BA::m_nAnschluss), "Holzanschlüsse", 2, 0},
        {"TF joists active", Make<BA>(), true, V(&K::m_bAktivieren), "HRB_Balken", 1, 1},
        {"TF joist width", Make<BA>(), true, V(&DH::m_dBreite), "HRB_Balken", 2, 0.1},
        {"TF joist strength", Make<BA>(), true, V(&DH::m_dStaerke), "HRB_Balken", 3, 0.2},
        {"TF joist distance", Make<BA>(), true, V(&BA::m_dAbstand), "HRB_Balken", 4, 0.6},
        {"edge joists active", Make<CPropertyRandBalken>(), false, V(&K::m_bAktivieren), "Holzmakro5", 5, 1},
        {"edge joist width", Make<CPropertyRandBalken>(), false, V(&DH::m_dBreite), "Holzmakro5", 6, 0.1},
        {"edge joist strength", Make<CPropertyRandBalken>(), false, V(&DH::m_dStaerke), "Holzmakro5", 7, 0.2},
        {"TF edge joists active", Make<CPropertyRandBalken>(), true, V(&K::m_bAktivieren), "HRB_Randbalken",
         1, 1},
        {"TF edge joist width", Make<CPropertyRandBalken>(), true, V(&DH::m_dBreite), "HRB_Randbalken", 2,
         0.1},
        {"TF edge joist strength", Make<CPropertyRandBalken>(), true, V(&DH::m_dStaerke), "HRB_Randbalken", 3,
         0.2},
        {"outer plates active", Make<SA>(), false, V(&K::m_bAktivieren), "Holzmakro3", 1, 1},
        {"outer use 1st bottom", Make<SA>(), false, V(&SCH::m_bSchwelle1), "Holzmakro3", 2, 1},
        {"outer 1st bottom width", Make<SA>(), false, V(&SCH::m_dSchwelle1Breite), "Holzmakro3", 3, 0.14},
        {"outer 1st bottom strength", Make<SA>(), false, V(&SCH::m_dSchwelle1Staerke), "Holzmakro3", 4, 0.08},
        {"outer use 2nd bottom", Make<SA>(), false, V(&SCH::m_bSchwelle2), "Holzmakro3", 5, 1},
        {"outer 2nd bottom width", Make<SA>(), false, V(&SCH::m_dSchwelle2Breite), "Holzmakro3", 6, 0.14},
        {"outer 2nd bottom strength", Make<SA>(), false, V(&SCH::m_dSchwelle2Staerke), "Holzmakro3", 7, 0.08},
        {"outer use 1st head", Make<SA>(), false, V(&SCH::m_bRaehm1), "Holzmakro3", 8, 1},
        {"outer 1st head width", Make<SA>(), false, V(&SCH::m_dRaehm1Breite), "Holzmakro3", 9, 0.14},
        {"outer 1st head strength", Make<SA>(), false, V(&SCH::m_dRaehm1Staerke), "Holzmakro3", 10, 0.08},
        {"outer use 2nd head", Make<SA>(), false, V(&SCH::m_bRaehm2), "Holzmakro3", 14, 1},
        {"outer 2nd head width", Make<SA>(), false, V(&SCH::m_dRaehm2Breite), "Holzmakro3", 15, 0.14},
        {"outer 2nd head strength", Make<SA>(), false, V(&SCH::m_dRaehm2Staerke), "Holzmakro3", 16, 0.08},
        {"TF outer plates active", Make<SA>(), true, V(&K::m_bAktivieren), "HRB_Schwellen", 1, 1},
        {"TF outer 1st bottom strength", Make<SA>(), true, V(&SCH::m_dSchwelle1Staerke), "HRB_Schwellen", 4,
         0.06},
        {"TF outer 2nd head", Make<SA>(), true, V(&SCH::m_bRaehm2), "HRB_Schwellen", 11, 1},
        {"TF outer 2nd head strength", Make<SA>(), true, V(&SCH::m_dRaehm2Staerke), "HRB_Schwellen", 13,
         0.06},
        {"TF outer 1st oblique strength", Make<SA>(), true, V(&SCH::m_dSchraegRaehm1Staerke),
         "HRB_SchrägesRähm", 5, 0.06},
        {"TF outer 2nd oblique strength", Make<SA>(), true, V(&SCH::m_dSchraegRaehm2Staerke),
         "HRB_SchrägesRähm", 6, 0.06},
        {"TF outer use 1st oblique", Make<SA>(), true, V(&SCH::m_bSchraegRaehm1), "HRB_SchrägesRähm", 1, 1},
        {"TF outer use 2nd oblique", Make<SA>(), true, V(&SCH::m_bSchraegRaehm2), "HRB_SchrägesRähm", 3, 1},
        {"TF outer mortise", Make<SA>(), true, V(&SCH::m_bVerzapft), "FräsungHRB", 1, 0},
        {"inner plates active", Make<SI>(), false, V(&K::m_bAktivieren), "Holzmakro6", 5, 1},
        {"inner 1st bottom width", Make<SI>(), false, V(&SCH::m_dSchwelle1Breite), "Holzmakro6", 3, 0.1},
        {"inner use 1st head", Make<SI>(), false, V(&SCH::m_bRaehm1), "Holzmakro6", 10, 1},
        {"inner 2nd head strength", Make<SI>(), false, V(&SCH::m_dRaehm2Staerke), "Holzmakro6", 26, 0.08},
        {"TF inner plates active", Make<SI>(), true, V(&K::m_bAktivieren), "HRB_Schwellen", 14, 1},
        {"TF inner 1st bottom width", Make<SI>(), true, V(&SCH::m_dSchwelle1Breite), "HRB_Schwellen", 16,
         0.10},
        {"TF inner 2nd head strength", Make<SI>(), true, V(&SCH::m_dRaehm2Staerke), "HRB_Schwellen", 26,
         0.06},
        {"TF inner 1st oblique strength", Make<SI>(), true, V(&SCH::m_dSchraegRaehm1Staerke),
         "HRB_SchrägesRähm", 7, 0.06},
        {"TF inner use 2nd oblique", Make<SI>(), true, V(&SCH::m_bSchraegRaehm2), "HRB_SchrägesRähm", 4, 1},
        {"TF inner mortise", Make<SI>(), true, V(&SCH::m_bVerzapft), "FräsungHRB", 4, 0},
        {"outer studs active", Make<PA>(), false, V(&K::m_bAktivieren), "Holzmakro4", 1, 1},
        {"left corner stud", Make<PA>(), false, V(&PFO::m_bEckpfostenLinks), "Holzmakro4", 2, 1},
        {"right corner stud", Make<PA>(), false, V(&PFO::m_bEckpfostenRechts), "Holzmakro4", 3, 0},
        {"outer stud width", Make<PA>(), false, V(&WS::m_dBreite), "Holzmakro4", 4, 0.14},
        {"outer stud strength", Make<PA>(), false, V(&WS::m_dStaerke), "Holzmakro4", 5, 0.08},
        {"outer stud distance", Make<PA>(), false, V(&PFO::m_dAbstand), "Holzmakro4", 6, 0.625},
        {"outer stud division", Make<PA>(), false, V(&PFO::m_nTeilungsArt), "Holzmakro6", 1, 1},
        {"outer stud connection", Make<PA>(), false, V(&PFO::m_nAnschluss), "Holzanschlüsse", 1, 0},
        {"TF outer studs active", Make<PA>(), true, V(&K::m_bAktivieren), "HRB_Pfosten", 1, 1},
        {"TF outer stud strength", Make<PA>(), true, V(&WS::m_dStaerke), "HRB_Pfosten", 6, 0.06},
        {"TF outer stud distance", Make<PA>(), true, V(&PFO::m_dAbstand), "HRB_Pfosten", 7, 0.625},
        {"TF outer stud connection", Make<PA>(), true, V(&PFO::m_nAnschluss), "HRB_PfostenAnschluss", 1, 0},
        {"TF outer division start", Make<PA>(), true, V(&PFO::m_nStart), "StartPunkt-PfostenTeilung", 1, 0},
        {"TF outer first stud", Make<PA>(), true, V(&PFO::m_dErsterAbstand), "StartPunkt-PfostenTeilung", 2,
         0},
        {"inner studs active", Make<PI>(), false, V(&K::m_bAktivieren), "Holzmakro6", 13, 1},
        {"inner right corner stud", Make<PI>(), false, V(&PFO::m_bEckpfostenRechts), "Holzmakro6", 15, 1},
        {"inner stud distance", Make<PI>(), false, V(&PFO::m_dAbstand), "Holzmakro6", 20, 0.625},
        {"inner stud connection", Make<PI>(), false, V(&PFO::m_nAnschluss), "Holzanschlüsse", 4, 0},
        {"TF inner stud strength", Make<PI>(), true, V(&WS::m_dStaerke), "HRB_Pfosten", 13, 0.06},
        {"TF inner stud connection", Make<PI>(), true, V(&PFO::m_nAnschluss), "HRB_PfostenAnschluss", 2, 0},
        {"TF inner first stud", Make<PI>(), true, V(&PFO::m_dErsterAbstand), "StartPunkt-PfostenTeilung", 4,
         0},
        {"outer braces active", Make<CPropertyStrebenAussen>(), false, V(&K::m_bAktivieren), "Holzmakro3", 11,
         0},
        {"outer brace strength", Make<CPropertyStrebenAussen>(), false, V(&WS::m_dStaerke), "Holzmakro3", 13,
         0.08},
        {"inner brace width", Make<CPropertyStrebenInnen>(), false, V(&WS::m_dBreite), "Holzmakro6", 22, 0.1},
        {"outer nogs active", Make<RA>(), false, V(&K::m_bAktivieren), "Riegelmakro", 1, 1},
        {"outer nog strength", Make<RA>(), false, V(&WS::m_dStaerke), "Riegelmakro", 3, 0.16},
        {"outer nog height right", Make<RA>(), false, V(&RA::m_dHoeheRechts), "Riegelmakro", 5, 1.0},
        {"outer nog connection", Make<RA>(), false, V(&RA::m_nAnschluss), "Holzanschlüsse", 3, 0},
        {"inner nog width", Make<RI>(), false, V(&WS::m_dBreite), "Riegelmakro", 7, 0.08},
        {"inner nog height left", Make<RI>(), false, V(&RI::m_dHoeheLinks), "Riegelmakro", 9, 1.0},
        {"inner nog connection", Make<RI>(), false, V(&RI::m_nAnschluss), "Holzanschlüsse", 5, 0},
    };
    // Fills m_Settings from a profile in which this test has put nothing, so what the kinds load
    // first are the defaults.
    m_Settings.ReadProfile();
    // Each row's kind is loaded after the earlier rows were saved, so it carries their changes on.
    std::vector<double> changed;
    // For each row: load, compare with the default, change one value, save. The changes stay in
    // m_Settings until all rows are through, so a save that spoils the slot of an earlier row is
    // caught by the final check.
    for (const SRow& row : rows)
    {
        std::unique_ptr<K> kind = row.make();
        kind->LoadSettings(m_Settings, row.hrb);
        const K::SWert wert = row.value(*kind);
        EXPECT_DOUBLE_EQ(Read(wert), row.dDefault) << row.name;
        // The changed value always differs from the default. An int turns from 1 to 0 or from 0 to
        // 1, so a rafter flag of 1 becomes 0; a double grows by 0.25, so the rafter width goes
        // from 0.1 to 0.35, and the insertion depth from 0.0 to 0.25. Note that the test for 0
        // matters only to int members.
        changed.push_back(std::holds_alternative<int*>(wert) ? (row.dDefault == 0 ? 1 : 0)
                                                             : row.dDefault + 0.25);
        // The pointer leads into the kind itself, so the save that follows takes the changed value
        // along. Loading again in between would overwrite it.
        Write(wert, changed.back());
        kind->SaveSettings(m_Settings, row.hrb);
    }
    // The profile is written once, after the last row, and the items are then compared by index:
    // changed[i] belongs to rows[i], because the loop above adds exactly one entry per row.
    WriteTimberMacro();
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_DOUBLE_EQ(Item(rows[i].key, rows[i].item), changed[i]) << rows[i].name;
}

// Each mode keeps its own slots; the joist connection is one value for both.
TEST_F(MemberKinds, ModesWriteOnlyTheirOwnSlots)
{
    m_Settings.ReadProfile();
    CPropertyBalken dach;
    CPropertyBalken hrb;
    dach.LoadSettings(m_Settings, false);
    hrb.LoadSettings(m_Settings, true);
    // Only the roof-mode kind is changed and saved. The timber-frame distance must then still be
    // the default 0.6, although the same class and the same member hold both.
    dach.m_dAbstand = 1.5;
    dach.m_nAnschluss = 2;
    dach.SaveSettings(m_Settings, false);
    WriteTimberMacro();
    EXPECT_DOUBLE_EQ(Item("Holzmakro5", 4), 1.5);
    EXPECT_DOUBLE_EQ(Item("HRB_Balken", 4), 0.6);
    // A new kind loads from m_Settings, where the roof-mode save left the connection, and does so
    // in timber-frame mode. Getting 2 shows that both modes use the same slot.
    CPropertyBalken wieder;
    wieder.LoadSettings(m_Settings, true);
    EXPECT_EQ(wieder.m_nAnschluss, 2);
}

// Timber-frame studs: stored code 2 (hip division) shows radio 2 and is saved back as code 4; the
// other codes map both ways.
TEST_F(MemberKinds, TimberFrameStudDivisionMapsCodesAndRadios)
{
    // Seven items for the outer studs are followed by seven for the inner ones. Item 4 is the
    // outer division code under test, here 2, and item 11 is its inner counterpart. The text has
    // to be in place before ReadProfile.
    Put("Settings", "HRB_Pfosten", "1,0,0,2,0.14,0.06,0.625,1,0,0,4,0.14,0.06,0.625");
    m_Settings.ReadProfile();
    CPropertyPfostenAussen pfosten;
    pfosten.LoadSettings(m_Settings, true);
    FakeSeite page(true);
    pfosten.PrepareDialog(page);
    pfosten.ValuesToDialog(page);
    EXPECT_EQ(page.m_nTeilung, 2);
    EXPECT_EQ(page.m_Texte[1651], 1929);
    EXPECT_TRUE(page.m_bStartGezeigt);
    EXPECT_TRUE(page.m_bAnschlussGezeigt);
    // Nothing on the page was changed, yet the stored code does change: code 2 was shown as radio
    // 2, and radio 2 is read back as code 4. A pass through the page thus replaces the old code.
    pfosten.DialogToValues(page);
    pfosten.SaveSettings(m_Settings, true);
    WriteTimberMacro();
    EXPECT_DOUBLE_EQ(Item("HRB_Pfosten", 4), 4);

    // Pairs of stored code and expected radio. Code 0 shares radio 2 with code 4, so it does not
    // survive a round trip: 0 becomes radio 2, which becomes code 4.
    const int codes[][2] = {{1, 4}, {3, 1}, {5, 3}, {4, 2}, {0, 2}};
    for (const auto& code : codes)
        EXPECT_EQ(CPropertyPfosten::RadioAusCode(code[0]), code[1]) << code[0];
    // Pairs of radio and expected code, the reverse of the table above for radios 1 to 4. Radio 0,
    // the value of a page on which none was set, gives code 4 just as radio 2 does.
    const int radios[][2] = {{1, 3}, {3, 5}, {4, 1}, {2, 4}, {0, 4}};
    for (const auto& radio : radios)
        EXPECT_EQ(CPropertyPfosten::CodeAusRadio(radio[0]), radio[1]) << radio[0];
    // The kinds of division are numbered differently from the stored codes, so the two mappings
    // must not be swapped: kind 3 is radio 2, while code 3 is radio 1. Kind 7 has no radio of its
    // own here and falls to radio 1.
    const int arten[][2] = {{0, 4}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {7, 1}};
    for (const auto& art : arten)
        EXPECT_EQ(CPropertyPfosten::RadioAusTeilungsArt(art[0]), art[1]) << art[0];
}

// Outer studs are as strong as their record is wide; inner studs keep the stored strength.
TEST_F(MemberKinds, OuterStudsTakeTheRecordWidthAsStrength)
{
    m_Settings.ReadProfile();
    for (bool hrb : {false, true})
    {
        // Outer and inner studs get the very same cross-section, so a difference between their
        // strengths can come only from the kind. The record's 0.12 also differs from both stored
        // defaults, 0.08 in roof mode and 0.06 in timber-frame mode.
        CRefPointer<Dimension> querschnitt = new Dimension;
        querschnitt->Querschnitt = new Datensatz_Querschnitt("KVH 12/12", 0.12, 0.12);
        m_Settings.SetQuerschnitt(hrb ? EQ::PfostenAussenHRB : EQ::PfostenAussen, querschnitt);
        m_Settings.SetQuerschnitt(hrb ? EQ::PfostenInnenHRB : EQ::PfostenInnen, querschnitt);
        CPropertyPfostenAussen aussen;
        CPropertyPfostenInnen innen;
        aussen.LoadSettings(m_Settings, hrb);
        innen.LoadSettings(m_Settings, hrb);
        EXPECT_DOUBLE_EQ(aussen.m_dStaerke, 0.12) << hrb;
        EXPECT_DOUBLE_EQ(innen.m_dStaerke, hrb ? 0.06 : 0.08) << hrb;
    }
}

// Saving the plates in timber-frame mode replaces only the mortise value of the kind's own set.
TEST_F(MemberKinds, PlatesSaveOnlyTheirOwnMortiseItem)
{
    // Items 1 to 3 belong to the outer plates and 4 to 6 to the inner ones, with the mortise value
    // first in each set. The other items get values that are easy to tell apart, so a save that
    // resets or shifts them is seen.
    Put("Settings", "FräsungHRB", "0,2,0.03,0,5,0.04");
    m_Settings.ReadProfile();
    CPropertySchwellenAussen aussen;
    aussen.LoadSettings(m_Settings, true);
    aussen.m_bVerzapft = 1;
    aussen.SaveSettings(m_Settings, true);
    WriteTimberMacro();
    // Compares the text, not the number, so the flag must be written as a plain 1; a form such as
    // 1.0 would fail here although Item would accept it.
    EXPECT_EQ(Get("Settings", "FräsungHRB").substr(0, 2), "1,");
    EXPECT_DOUBLE_EQ(Item("FräsungHRB", 2), 2);
    EXPECT_DOUBLE_EQ(Item("FräsungHRB", 4), 0);
    EXPECT_DOUBLE_EQ(Item("FräsungHRB", 5), 5);

    // The inner plates are saved after the outer ones into the same m_Settings. Item 1 must keep
    // the 1 from the first save while item 4 goes from 0 to 1.
    CPropertySchwellenInnen innen;
    innen.LoadSettings(m_Settings, true);
    innen.m_bVerzapft = 1;
    innen.SaveSettings(m_Settings, true);
    WriteTimberMacro();
    EXPECT_DOUBLE_EQ(Item("FräsungHRB", 1), 1);
    EXPECT_DOUBLE_EQ(Item("FräsungHRB", 4), 1);
    EXPECT_DOUBLE_EQ(Item("FräsungHRB", 6), 0.04);
}

// A stored mortise value other than 0 loads as on.
TEST_F(MemberKinds, PlatesLoadAnyMortiseValueAsOn)
{
    // The 7 is reduced to 1 on loading, so code that compares the flag with 1 works for it too.
    Put("Settings", "FräsungHRB", "7,0,0,0,0,0");
    m_Settings.ReadProfile();
    CPropertySchwellenAussen aussen;
    aussen.LoadSettings(m_Settings, true);
    EXPECT_EQ(aussen.m_bVerzapft, 1);
}

// Braces and nogs exist in roof mode only: in timber-frame mode they touch neither the settings nor
// the page.
TEST_F(MemberKinds, BracesAndNogsDoNothingInTimberFrameMode)
{
    m_Settings.ReadProfile();
    std::unique_ptr<K> kinds[] = {
        std::make_unique<CPropertyStrebenAussen>(), std::make_unique<CPropertyStrebenInnen>(),
        std::make_unique<CPropertyRiegelAussen>(), std::make_unique<CPropertyRiegelInnen>()};
    for (auto& kind : kinds)
    {
        // The outer nogs are stored as active by default, so the 0 expected after this call shows
        // that the load left the kind as it was built.
        kind->LoadSettings(m_Settings, true);
        EXPECT_EQ(kind->m_bAktivieren, 0);
        // A flag value of 5 serves as a marker. Had the save run, the slots checked after the loop
        // would hold it; had the page been read, the flag would have been replaced by the state of
        // the check box.
        kind->m_bAktivieren = 5;
        kind->SaveSettings(m_Settings, true);
        FakeSeite page(true);
        // Set in the map directly, so the counter stays at 0. The counter covers writes to the
        // page only; that nothing was taken from the page is shown by the 5 still being there.
        page.m_Checks[IHolzArtSeite::kAktivieren] = true;
        kind->PrepareDialog(page);
        kind->ValuesToDialog(page);
        kind->DialogToValues(page);
        EXPECT_EQ(page.m_nAufrufe, 0);
        EXPECT_EQ(kind->m_bAktivieren, 5);
    }
    EXPECT_EQ(m_Settings.m_Holzmakro3_11, 0);
    EXPECT_EQ(m_Settings.m_Riegelmakro_1, 1);
}

// A record whose first flag is 0 disables the edits that follow it; they are still read back.
TEST_F(MemberKinds, RecordFlagEnablesTheSizeEdits)
{
    m_Settings.ReadProfile();
    for (LONG nFlag : {0, 1})
    {
        CPropertySparren sparren;
        sparren.LoadSettings(m_Settings, false);
        // The flag belongs to the record, not to the kind, and is set after the load and before
        // the page is filled, since the enabling of the edits depends on it.
        sparren.m_pQuerschnitt->Querschnitt->m_nFlag1 = nFlag;
        FakeSeite page(false);
        sparren.PrepareDialog(page);
        sparren.ValuesToDialog(page);
        EXPECT_EQ(page.m_Frei[1401], nFlag != 0);
        EXPECT_EQ(page.m_Frei[1402], nFlag != 0);
        EXPECT_TRUE(page.m_Frei[1403]);
        // Asks for the entry rather than its value: this control must not be touched at all,
        // neither enabled nor disabled.
        EXPECT_EQ(page.m_Frei.count(1404), 0U);
        // Stands for a user's entry in the first left row. It is read back for both flag values,
        // so a disabled edit still decides the width.
        page.m_Links[1] = 0.11;
        sparren.DialogToValues(page);
        EXPECT_DOUBLE_EQ(sparren.m_dBreite, 0.11);

        CPropertySchwellenAussen schwellen;
        schwellen.LoadSettings(m_Settings, true);
        schwellen.m_pQuerschnitt->Querschnitt->m_nFlag1 = nFlag;
        FakeSeite hrbPage(true);
        schwellen.ValuesToDialog(hrbPage);
        // On the timber-frame plates page all six controls follow the flag, 1403 included, which
        // stays enabled for rafters in roof mode. The round with flag 1 is the one that proves the
        // calls, as an untouched control would read false as well.
        for (int nId : {1401, 1402, 1403, 1398, 1399, 1400})
            EXPECT_EQ(hrbPage.m_Frei[nId], nFlag != 0) << nId;
        EXPECT_EQ(hrbPage.m_Frei.count(1404), 0U);
    }
}

// A kind without a stored cross-section gets a default one and shows its record's name; the plates
// get a default levelling cross-section on the page.
TEST_F(MemberKinds, MissingCrossSectionsBecomeDefaults)
{
    m_Settings.ReadProfile();
    CPropertyBalken balken;
    balken.LoadSettings(m_Settings, true);
    // The assertion ends the test before the next line would go through a null pointer. The cast
    // gives the plain pointer for the comparison.
    ASSERT_NE(static_cast<Dimension*>(balken.m_pQuerschnitt), nullptr);
    // The name is changed after the load, so finding it on the page shows that PrepareDialog takes
    // it from the record at that moment.
    balken.m_pQuerschnitt->Querschnitt->m_BEZ = "BSH 10/20";
    FakeSeite page(true);
    balken.PrepareDialog(page);
    EXPECT_STREQ(page.m_Namen[IHolzArtSeite::kMaterial], "BSH 10/20");
    EXPECT_FALSE(page.m_bAnschlussGezeigt);
    EXPECT_EQ(page.m_Texte[1384], 13091);

    CPropertySchwellenAussen schwellen;
    schwellen.LoadSettings(m_Settings, false);
    // In roof mode the load leaves the levelling cross-section null; it is PrepareDialog that
    // creates it. Code that uses it on a kind loaded this way but not yet shown has to allow for
    // null.
    EXPECT_EQ(static_cast<Dimension*>(schwellen.m_pNivellierQuerschnitt), nullptr);
    FakeSeite roofPage(false);
    schwellen.PrepareDialog(roofPage);
    EXPECT_NE(static_cast<Dimension*>(schwellen.m_pNivellierQuerschnitt), nullptr);
    EXPECT_EQ(roofPage.m_Namen.count(IHolzArtSeite::kNivellierMaterial), 1U);
    EXPECT_EQ(roofPage.m_Texte[1612], 0); // C5 is a timber-frame control only
}

// A cross-section without a record cannot be shown.
TEST_F(MemberKinds, CrossSectionWithoutRecordRaisesTheNullPointerText)
{
    CPropertySparren sparren;
    // The cross-section has sizes and lacks only its record, so the exception can be traced to the
    // record alone. The kind is not loaded, as loading might bring in another cross-section.
    sparren.m_pQuerschnitt = new Dimension(CBreite(0, 0.1), CStaerke(0, 0.2));
    sparren.m_pQuerschnitt->Querschnitt = nullptr;
    FakeSeite page(false);
    EXPECT_TRUE(Raises<CNullPointerException>([&] { sparren.PrepareDialog(page); }));
}

// Roof kinds send width and strength to the cross-section's width and thickness; the wall kinds the
// other way round, the plates to both their cross-sections.
TEST_F(MemberKinds, CrossSectionMappingPerKind)
{
    CPropertySparren sparren;
    sparren.m_dBreite = 0.1;
    sparren.m_dStaerke = 0.2;
    // The kind was neither loaded nor given a cross-section, yet one is there after this call. The
    // values must also count as set, which the IsUnset check covers: a number in m_Value alone
    // would not be enough.
    sparren.ApplyToDimension();
    EXPECT_DOUBLE_EQ(sparren.m_pQuerschnitt->Breite.m_Wert.m_Value, 0.1);
    EXPECT_DOUBLE_EQ(sparren.m_pQuerschnitt->Staerke.m_Wert.m_Value, 0.2);
    EXPECT_FALSE(sparren.m_pQuerschnitt->Breite.m_Wert.IsUnset() ||
                 sparren.m_pQuerschnitt->Staerke.m_Wert.IsUnset());

    // The wall kinds swap the two sizes: the width 0.08 goes to Staerke and the strength 0.16 to
    // Breite. Using the roof mapping here would turn the timber by a quarter.
    CPropertyRiegelAussen riegel;
    riegel.m_dBreite = 0.08;
    riegel.m_dStaerke = 0.16;
    riegel.ApplyToDimension();
    EXPECT_DOUBLE_EQ(riegel.m_pQuerschnitt->Breite.m_Wert.m_Value, 0.16);
    EXPECT_DOUBLE_EQ(riegel.m_pQuerschnitt->Staerke.m_Wert.m_Value, 0.08);

    CPropertySchwellenInnen schwellen;
    // The levelling cross-section is supplied by the test, because it is optional and this kind
    // was never prepared for a page.
    schwellen.m_pNivellierQuerschnitt = new Dimension;
    schwellen.m_dSchwelle1Breite = 0.14;
    schwellen.m_dSchwelle1Staerke = 0.06;
    schwellen.ApplyToDimension();
    for (Dimension* p : {static_cast<Dimension*>(schwellen.m_pQuerschnitt),
                         static_cast<Dimension*>(schwellen.m_pNivellierQuerschnitt)})
    {
        EXPECT_DOUBLE_EQ(p->Breite.m_Wert.m_Value, 0.06);
        EXPECT_DOUBLE_EQ(p->Staerke.m_Wert.m_Value, 0.14);
    }
    // Only the main cross-section is changed; the levelling one keeps 0.06. Reading 0.12
    // afterwards therefore shows that the way back uses the main one. Its Breite becomes the
    // strength of the plates, down to the second oblique head plate, and its Staerke of 0.14 their
    // width.
    schwellen.m_pQuerschnitt->Breite.m_Wert.m_Value = 0.12;
    FakeSeite page(true);
    schwellen.TakeFromDimension(page);
    EXPECT_DOUBLE_EQ(schwellen.m_dSchraegRaehm2Staerke, 0.12);
    EXPECT_DOUBLE_EQ(schwellen.m_dRaehm2Breite, 0.14);
    EXPECT_DOUBLE_EQ(page.m_Links[1], 0.12);
}

// Kinds built from a wall show the wall's own values.
TEST_F(MemberKinds, KindsBuiltFromAWall)
{
    CSchwellenMakro makro;
    makro.m_nAktiv = 1;
    // Six different strengths and alternating flags make a mix-up between plates visible. The
    // second plate of each pair sits at an odd index: index 3 holds 0.09 and appears in right row
    // 2, index 5 holds 0.11 and appears in right row 3.
    makro.m_dStaerke = {0.06, 0.07, 0.08, 0.09, 0.10, 0.11};
    makro.m_nVerwenden = {1, 0, 1, 0, 1, 0};
    makro.m_nSchraegRaehmVerzapft = 1;
    CPropertySchwellenAussen schwellen(makro);
    FakeSeite page(true);
    schwellen.ValuesToDialog(page);
    EXPECT_DOUBLE_EQ(page.m_Rechts[2], 0.09); // 2nd head plate strength
    EXPECT_DOUBLE_EQ(page.m_Rechts[3], 0.11); // 2nd oblique head plate strength
    EXPECT_TRUE(page.m_Checks[1614]);
    // Starts from an empty structure, so equal arrays afterwards can come only from the kind. The
    // round trip must neither reorder nor drop a plate.
    CSchwellenMakro zurueck;
    schwellen.FillSchwellenMakro(zurueck);
    EXPECT_EQ(zurueck.m_dStaerke, makro.m_dStaerke);
    EXPECT_EQ(zurueck.m_nVerwenden, makro.m_nVerwenden);
    EXPECT_EQ(zurueck.m_nSchraegRaehmVerzapft, 1);

    // Needed for the inner studs below, whose constructor takes m_Settings in addition to the
    // division; the plates above were built without settings.
    m_Settings.ReadProfile();
    const CRefPointer<CPfostenTeilung> pTeilung(new CPfostenTeilung);
    pTeilung->SetMuster(CRefPointer<CPfosten>(new CPfosten));
    CPfostenKonstruktion vorgabe;
    // Kind 3 becomes radio 2 in the stud object and must turn back into 3 when the construction is
    // filled. The wall-end method and its distance arrive as the division start and the first stud
    // distance, and the connection passes through unchanged.
    vorgabe.m_nArt = 3;
    vorgabe.m_nWandEndeMethode = 2;
    vorgabe.m_dWandEndeAbstand = 0.3;
    vorgabe.m_nAnschluss = 4;
    pTeilung->UebernehmeKonstruktion(vorgabe);
    const CPfostenTeilung& teilung = *pTeilung;
    CPropertyPfostenInnen innen(teilung, m_Settings);
    // This is the timber-frame default for inner studs, not the 0.08 of roof mode.
    EXPECT_DOUBLE_EQ(innen.m_dStaerke, 0.06);
    EXPECT_DOUBLE_EQ(innen.m_dAbstand, 0.625);
    EXPECT_EQ(innen.m_nTeilungsArt, 2);
    EXPECT_EQ(innen.m_nStart, 2);
    EXPECT_DOUBLE_EQ(innen.m_dErsterAbstand, 0.3);
    EXPECT_EQ(innen.m_nAnschluss, 4);
    CPfostenKonstruktion vorgabeZurueck;
    innen.FillPfostenKonstruktion(vorgabeZurueck);
    EXPECT_EQ(vorgabeZurueck.m_nArt, 3);
    EXPECT_EQ(vorgabeZurueck.m_nWandEndeMethode, 2);
    EXPECT_DOUBLE_EQ(vorgabeZurueck.m_dWandEndeAbstand, 0.3);
    EXPECT_EQ(vorgabeZurueck.m_nAnschluss, 4);
    // The outer studs are built from the same division but without the settings, and their
    // strength is 0.0 where the inner studs have 0.06.
    CPropertyPfostenAussen aussen(teilung);
    EXPECT_DOUBLE_EQ(aussen.m_dStaerke, 0.0);
}
