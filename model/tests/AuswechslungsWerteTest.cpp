// The opening default records: their text form in the profile (a decimal point whatever the
// locale; a short text changes only its leading fields), their stored form against a golden
// record, and their copies.
#include "model/settings/AuswechslungsWerte.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"

#include "platform/base/Profile.h"
#include "platform/tests/ScratchFolder.h"
#include "values/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <memory>

namespace auswechslungswerte_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// A roof window's record as a text of the nineteen fields, printed as the format prints them.
constexpr const char* kText = "0.080000,0.160000,0.010000,0.020000,0.090000,0.170000,0.030000,0.040000,2,1,"
                              "0.060000,0.140000,0.050000,3,1,0.070000,0.150000,0.005000,4";

class AuswechslungsWerteTest : public ::testing::Test
{
protected:
    CString Profil() const { return m_Ordner / "TAMROL.INI"; }
    CString Lies(const char* pszSchluessel) const
    {
        char text[1024] = {};
        GetPrivateProfileString("Settings", pszSchluessel, "", text, sizeof text, Profil());
        return text;
    }

    ScratchFolder m_Ordner;
};
} // namespace

TEST_F(AuswechslungsWerteTest, ARecordReadFromItsTextIsPrintedAgainTheSameWhateverTheDecimalSeparator)
{
    WritePrivateProfileString("Settings", "Dachfenstermakro", kText, Profil());
    for (const TCHAR chDezimal : {'.', ','})
    {
        SetLocaleSeparators(chDezimal == ',' ? '.' : ',', chDezimal);
        CAuswechslungsWerte werte;
        werte.ReadProfile("Settings", "Dachfenstermakro", "", Profil());
        EXPECT_DOUBLE_EQ(werte.GetWert(2), 0.01) << chDezimal;
        EXPECT_EQ(werte.GetWert(18), 4) << chDezimal;
        werte.WriteProfile("Settings", "Kopie", Profil());
        EXPECT_EQ(Lies("Kopie"), CString(kText)) << chDezimal;
    }
    SetLocaleSeparators(',', '.');

    // A missing key reads the default text; a text of two fields changes the first two only.
    CAuswechslungsWerte werte;
    werte.ReadProfile("Settings", "Fehlt", "0.5,0.25", Profil());
    EXPECT_DOUBLE_EQ(werte.GetWert(0), 0.5);
    EXPECT_DOUBLE_EQ(werte.GetWert(1), 0.25);
    const CAuswechslungsWerte neu;
    for (int i = 2; i < CAuswechslungsWerte::kCount; ++i)
        EXPECT_EQ(werte.GetWert(i), neu.GetWert(i)) << i;
    // A new record: 0 everywhere but the filler choice and the side-stud choice.
    for (int i = 0; i < CAuswechslungsWerte::kCount; ++i)
        EXPECT_EQ(neu.GetWert(i), i == 9 || i == 14 ? 1.0 : 0.0) << i;
}

TEST_F(AuswechslungsWerteTest, ARecordIsStoredAsItsGoldenRecordAndOtherVersionsAreRefused)
{
    CAuswechslungsWerte werte;
    WritePrivateProfileString("Settings", "Wandfenstermakro", kText, Profil());
    werte.ReadProfile("Settings", "Wandfenstermakro", "", Profil());
    // The settings store the record inline in their own body.
    const Bytes golden = Golden("AuswechslungsWerte-v1.hex");
    EXPECT_TRUE(GleichGolden(StoreWith([&](CArchive& ar) { werte.Serialize(ar); }), golden));
    CAuswechslungsWerte gelesen;
    ASSERT_EQ(LoadWith(golden, [&](CArchive& ar) { gelesen.Serialize(ar); }), CArchiveException::none);
    EXPECT_TRUE(gelesen == werte);
    for (std::size_t n = 0; n < golden.size(); ++n)
    {
        CAuswechslungsWerte teil;
        EXPECT_NE(LoadWith(golden.substr(0, n), [&](CArchive& ar) { teil.Serialize(ar); }),
                  CArchiveException::none)
            << "cut at " << n;
    }
    for (const char chVersion : {'\0', '\2'})
    {
        Bytes andere = golden;
        andere[0] = chVersion;
        CAuswechslungsWerte fremd;
        EXPECT_EQ(LoadWith(andere, [&](CArchive& ar) { fremd.Serialize(ar); }), CArchiveException::badSchema)
            << static_cast<int>(chVersion);
    }

    // The store makes a new record by its class; a copy holds every value; a copy onto itself
    // changes nothing.
    const std::unique_ptr<CObject> pNeu(RUNTIME_CLASS(CAuswechslungsWerte)->CreateObject());
    const auto* pWerte = dynamic_cast<const CAuswechslungsWerte*>(pNeu.get());
    ASSERT_NE(pWerte, nullptr);
    EXPECT_TRUE(*pWerte == CAuswechslungsWerte());
    CAuswechslungsWerte kopie(werte);
    EXPECT_TRUE(kopie == werte);
    CAuswechslungsWerte& selbst = kopie;
    kopie = selbst;
    EXPECT_TRUE(kopie == werte);
}
} // namespace auswechslungswerte_test
