// The profile's comma-separated settings: the prices read as text, the currency up to its first
// blank, and the page settings of which only their own values are read back.
#include "timberlist/frame/QvProfilWerte.h"

#include <gtest/gtest.h>

TEST(QvProfilWerte, PricesReadModeRateAndTheCurrencyUpToItsFirstBlank)
{
    const struct
    {
        const char* pszText;
        int nModus;
        double dKurs;
        const char* pszWaehrung;
        const char* pszGezeigt;
    } kFaelle[] = {
        {"1,1.95583,DM", 1, 1.95583, "DM", "DM"},
        {"1,1.95583,Schweizer Franken", 1, 1.95583, "Schweizer", "Schweizer"},
        {"0,1.5, CHF", 0, 1.5, "CHF", "EUR"},
        {"2,0.5,Yen", 2, 0.5, "Yen", ""},
        // What is missing or no number keeps its default.
        {"", 1, 1.95583, "DM", "DM"},
        {"x,y,", 1, 1.95583, "DM", "DM"},
        {"0", 0, 1.95583, "DM", "EUR"},
        {"1,2,a,b", 1, 2.0, "a,b", "a,b"},
    };
    for (const auto& fall : kFaelle)
    {
        const CQvPreisEinstellung preise = CQvPreisEinstellung::AusText(fall.pszText);
        EXPECT_EQ(preise.m_nModus, fall.nModus) << fall.pszText;
        EXPECT_DOUBLE_EQ(preise.m_dKurs, fall.dKurs) << fall.pszText;
        EXPECT_EQ(preise.m_strWaehrung, CString(fall.pszWaehrung)) << fall.pszText;
        EXPECT_EQ(preise.GetWaehrung(), CString(fall.pszGezeigt)) << fall.pszText;
    }
    // A long currency is kept whole.
    const CString lang(std::string(1000, 'W').c_str());
    EXPECT_EQ(CQvPreisEinstellung::AusText("1,1.0," + lang).m_strWaehrung, lang);
    EXPECT_EQ(CQvPreisEinstellung::AusText("1,1.95583,Schweizer Franken").AlsText(),
              CString("1,1.955830,Schweizer"));
}

TEST(QvProfilWerte, PageSettingsReadTheFifthToSeventhMarginValueAndTheSenderSwitch)
{
    CQvSeitenEinstellung seite = CQvSeitenEinstellung::AusText("0,10,10,10,25,0,1,7", "0");
    EXPECT_EQ(seite.m_nObererRand, 25);
    EXPECT_EQ(seite.m_nAdresseDrucken, 0);
    EXPECT_EQ(seite.m_nRasterDrucken, 1);
    EXPECT_EQ(seite.m_nAbsenderDrucken, 0);
    EXPECT_EQ(seite.RaenderText(), CString("0,0,0,0,25,0,1,1")) << "the eighth value is always 1";
    EXPECT_EQ(seite.AbsenderText(), CString("0"));

    seite = CQvSeitenEinstellung::AusText("0,10", "");
    EXPECT_EQ(seite.m_nObererRand, 10) << "a short text keeps the defaults";
    EXPECT_EQ(seite.m_nAdresseDrucken, 1);
    EXPECT_EQ(seite.m_nAbsenderDrucken, 1);
}
