/*
 * Checks the tolerance record behind the global pointer g_pParameter, which the static
 * comparisons, GeoEps and the status report all read. A scoped installation swaps the pointer and
 * puts the former one back at its end, so tests nest scopes and look at the pointer after each.
 * The records live on the stack and belong to the test, not to the installation.
 */
#include "geometry/Parameter.h"

#include "core/ScopedInstall.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace
{
// Counts destroyed records, to see that no installation frees one.
struct ZaehlenderParameter : CParameter
{
    explicit ZaehlenderParameter(double eps, int* pZerstoert) : CParameter(eps), m_pZerstoert(pZerstoert) {}
    ~ZaehlenderParameter() override { ++*m_pZerstoert; }
    // Points to a counter of the test, which must outlive the record because the destructor writes
    // to it.
    int* m_pZerstoert;
};
} // namespace

TEST(ParameterTest, ComparisonsAreStrictAtTheDefaultTolerance)
{
    struct Fall
    {
        double a, b;
        BOOL gleich;
    } faelle[] = {
        {1e-5, 0.0, FALSE},       {0.99e-5, 0.0, TRUE}, {-0.99e-5, 0.0, TRUE},
        {1.0, 1.0 + 1e-5, FALSE}, {1.0, 1.0, TRUE},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_EQ(CParameter::IsGleich(f.a, f.b), f.gleich) << f.a << " vs " << f.b;
        // With b at 0 the value a is itself the difference, so IsNull must agree with IsGleich.
        if (f.b == 0.0)
        {
            EXPECT_EQ(CParameter::IsNull(f.a), f.gleich) << f.a;
        }
    }
    EXPECT_DOUBLE_EQ(GeoEps2(), 1e-10);
}

TEST(ParameterTest, InstalledRecordsAreLentAndTheOneBeforeComesBack)
{
    int nZerstoert = 0;
    {
        ZaehlenderParameter grob(1e-3, &nZerstoert);
        // Declared after its record, so it ends first and the pointer has left grob before grob is
        // destroyed.
        const CScopedInstall<CParameter> aussen(&grob);
        EXPECT_DOUBLE_EQ(GeoEps(), 1e-3);
        EXPECT_DOUBLE_EQ(GeoEps2(), 1e-6);
        EXPECT_TRUE(CParameter::IsNull(0.5e-3));
        {
            ZaehlenderParameter fein(1e-4, &nZerstoert);
            const CScopedInstall<CParameter> innen(&fein);
            EXPECT_DOUBLE_EQ(GeoEps(), 1e-4);
            {
                // The default installed over a record, and the same record again.
                const CScopedInstall<CParameter> standard(nullptr);
                EXPECT_EQ(g_pParameter, &g_StandardParameter);
                // Ends before standard does: the pointer goes back to the default record and then
                // to fein.
                const CScopedInstall<CParameter> nochmals(&fein);
                EXPECT_EQ(g_pParameter, &fein);
            }
            EXPECT_EQ(g_pParameter, &fein);
        }
        EXPECT_EQ(nZerstoert, 1) << "only its owner's scope ends a record";
        EXPECT_EQ(g_pParameter, &grob);
    }
    EXPECT_EQ(nZerstoert, 2);
    EXPECT_EQ(g_pParameter, &g_StandardParameter);
}

TEST(ParameterTest, StatusReportKeepsThePreviousCodeAndStaysWithItsRecord)
{
    CParameter eigene;
    const CScopedInstall<CParameter> installiert(&eigene);
    // The return value is the code held before the call. The cast picks the overload, since a bare
    // nullptr would fit both pointer types.
    EXPECT_EQ(CParameter::SetFehler(0x102, static_cast<const CString*>(nullptr)), 0);
    EXPECT_TRUE(eigene.GetFehlerText().IsEmpty());
    EXPECT_EQ(CParameter::SetFehler(0x102, static_cast<const CString*>(nullptr)), 0x102);
    const CString text("Dachfläche");
    CParameter::SetFehler(0x101, &text);
    EXPECT_STREQ(eigene.GetFehlerText(), "Dachfläche");

    const CUserException objekt;
    CParameter::SetFehler(0x203, &objekt);
    CString erwartet;
    erwartet.Format("Adresse: %p -- Art: ", static_cast<const void*>(&objekt));
    erwartet += "CUserException";
    EXPECT_STREQ(eigene.GetFehlerText(), erwartet);
    // A null object still sets the code, but empties the text of the report before.
    EXPECT_EQ(CParameter::SetFehler(0x201, static_cast<const CObject*>(nullptr)), 0x203);
    EXPECT_TRUE(eigene.GetFehlerText().IsEmpty());

    // A new record starts without a report; the one reported to keeps its own.
    CParameter neue;
    EXPECT_EQ(neue.GetFehlerCode(), 0);
    EXPECT_EQ(eigene.GetFehlerCode(), 0x201);
}
