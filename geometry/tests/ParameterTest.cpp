#include "geometry/Parameter.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace
{
// Restores the default record after each test.
class ParameterTest : public ::testing::Test
{
protected:
    void TearDown() override { CParameter::SetParameter(nullptr); }
};

// Counts destroyed records, to see which installation frees which record.
struct ZaehlenderParameter : CParameter
{
    explicit ZaehlenderParameter(double eps, int* pZerstoert) : CParameter(eps), m_pZerstoert(pZerstoert) {}
    ~ZaehlenderParameter() override { ++*m_pZerstoert; }
    int* m_pZerstoert;
};
} // namespace

TEST_F(ParameterTest, ComparisonsAreStrictAtTheDefaultTolerance)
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
        if (f.b == 0.0)
        {
            EXPECT_EQ(CParameter::IsNull(f.a), f.gleich) << f.a;
        }
    }
    EXPECT_DOUBLE_EQ(GeoEps2(), 1e-10);
}

TEST_F(ParameterTest, InstallingRecordsDestroysThePreviousOneButNeverTheDefault)
{
    int nZerstoert = 0;
    CParameter::SetParameter(new ZaehlenderParameter(1e-3, &nZerstoert));
    EXPECT_DOUBLE_EQ(GeoEps(), 1e-3);
    EXPECT_DOUBLE_EQ(GeoEps2(), 1e-6);
    EXPECT_TRUE(CParameter::IsNull(0.5e-3));
    CParameter::SetParameter(new ZaehlenderParameter(1e-4, &nZerstoert));
    EXPECT_EQ(nZerstoert, 1);
    CParameter::SetParameter(nullptr);
    EXPECT_EQ(nZerstoert, 2);
    EXPECT_EQ(g_pParameter, &g_StandardParameter);
    CParameter::SetParameter(nullptr);
    EXPECT_EQ(g_pParameter, &g_StandardParameter);
}

TEST_F(ParameterTest, InstallingTheCurrentRecordAgainKeepsIt)
{
    int nZerstoert = 0;
    auto* pRecord = new ZaehlenderParameter(1e-3, &nZerstoert);
    CParameter::SetParameter(pRecord);
    CParameter::SetParameter(pRecord);
    EXPECT_EQ(nZerstoert, 0);
    EXPECT_DOUBLE_EQ(GeoEps(), 1e-3);
}

TEST_F(ParameterTest, StatusReportKeepsThePreviousCodeAndIsClearedByInstallation)
{
    EXPECT_EQ(CParameter::SetFehler(0x102, static_cast<const CString*>(nullptr)), 0);
    EXPECT_TRUE(g_pParameter->GetFehlerText().IsEmpty());
    EXPECT_EQ(CParameter::SetFehler(0x102, static_cast<const CString*>(nullptr)), 0x102);
    const CString text("Dachfläche");
    CParameter::SetFehler(0x101, &text);
    EXPECT_STREQ(g_pParameter->GetFehlerText(), "Dachfläche");

    const CUserException objekt;
    CParameter::SetFehler(0x203, &objekt);
    CString erwartet;
    erwartet.Format("Adresse: %p -- Art: ", static_cast<const void*>(&objekt));
    erwartet += "CUserException";
    EXPECT_STREQ(g_pParameter->GetFehlerText(), erwartet);
    EXPECT_EQ(CParameter::SetFehler(0x201, static_cast<const CObject*>(nullptr)), 0x203);
    EXPECT_TRUE(g_pParameter->GetFehlerText().IsEmpty());

    CParameter::SetParameter(nullptr);
    EXPECT_EQ(g_pParameter->GetFehlerCode(), 0);
    EXPECT_TRUE(g_pParameter->GetFehlerText().IsEmpty());
}
