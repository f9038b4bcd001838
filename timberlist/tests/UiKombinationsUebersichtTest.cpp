// The printed outline of the class pairs read back from its PDF: prices in euro at the exchange
// rate or in the local currency, "-" where nothing is set, invalid pairs left out, and pairs beyond
// a page continued on the next.
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/printing/KombinationsUebersicht.h"
#include "timberlist/tests/DruckPdf.h"

#include <gtest/gtest.h>

namespace ui_kombinations_uebersicht_test
{
class UiKombinationsUebersicht : public UiTest
{
protected:
    // Compares bytes, so an expected text must match the extracted one in case, blanks and UTF-8
    // encoding.
    static bool Enthaelt(const std::string& text, const char* pszTeil)
    {
        return text.find(pszTeil) != std::string::npos;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    ScratchFolder m_Ordner;
};

TEST_F(UiKombinationsUebersicht, PricesFollowTheCurrencyAndInvalidPairsAreLeftOut)
{
    if (IsSkipped())
        return;
    CSkGkInfo kvh("KVH", "si", true);
    // In euro the price is divided by the rate: 300.0 / 1.5 prints as 200.00. The two zeros count
    // as not set and print as "-".
    kvh.SetPreise(300.0, 0, 0);
    kvh.SetUeberlaenge(true, 12.5);
    kvh.SetGewicht(450.0);
    // The last argument marks the pair invalid. Its class GL24 occurs in no other pair, so finding
    // that text in the PDF would mean this one was printed.
    CSkGkInfo ungueltig("BSH", "GL24", false);
    ungueltig.SetPreise(999.0, 0, 0);
    const std::vector<CSkGkInfo> paare = {kvh, ungueltig};

    CQvPreisEinstellung euro;
    euro.m_nModus = CQvPreisEinstellung::kEuro;
    euro.m_dKurs = 1.5;
    CKombinationsUebersicht inEuro(paare, euro);
    const SDruckPdf pdf = DruckeInPdf(inEuro, m_Ordner / "euro.pdf");
    EXPECT_EQ(pdf.nGezaehlt, 1);
    // \xC2\xB3 is the superscript three in UTF-8. The last text is a whole table row, so it also
    // fixes the order of the columns and the decimals: two for the price, three for length and
    // weight.
    for (const char* pszTeil : {"CC/QC-combination", "[EUR/m\xC2\xB3]", "Add.Charge. [EUR/m\xC2\xB3]",
                                "from [m]", "[kg/m\xC2\xB3]", "KVH si 200.00 12.500 - - - 450.000"})
        EXPECT_TRUE(Enthaelt(pdf.text, pszTeil)) << pszTeil << "\n" << pdf.text;
    EXPECT_FALSE(Enthaelt(pdf.text, "GL24")) << pdf.text;

    CQvPreisEinstellung franken;
    franken.m_nModus = CQvPreisEinstellung::kLandesWaehrung;
    // The same rate as for euro, yet the price must stay 300.00: in the local currency the rate is
    // not applied, and the heading takes the currency's name from the settings.
    franken.m_dKurs = 1.5;
    franken.m_strWaehrung = "CHF";
    CKombinationsUebersicht inFranken(paare, franken);
    const SDruckPdf chf = DruckeInPdf(inFranken, m_Ordner / "chf.pdf");
    EXPECT_TRUE(Enthaelt(chf.text, "[CHF/m\xC2\xB3]")) << chf.text;
    EXPECT_TRUE(Enthaelt(chf.text, "KVH si 300.00")) << chf.text;
}

TEST_F(UiKombinationsUebersicht, SixtyPairsRunOntoASecondPageUnderTheHeadings)
{
    if (IsSkipped())
        return;
    std::vector<CSkGkInfo> paare;
    for (int i = 0; i < 60; ++i)
    {
        CString strKlasse;
        // A class of its own for each pair, Q00 to Q59, makes the last one recognisable: finding
        // Q59 shows that the list was printed to its end.
        strKlasse.Format("Q%02d", i);
        paare.emplace_back("KVH", strKlasse, true);
    }
    CKombinationsUebersicht uebersicht(paare, CQvPreisEinstellung());
    const SDruckPdf pdf = DruckeInPdf(uebersicht, m_Ordner / "lang.pdf");
    EXPECT_EQ(pdf.nGezaehlt, 2);
    EXPECT_EQ(pdf.nGedruckt, 2);
    EXPECT_TRUE(Enthaelt(pdf.text, "Page 2 out of 2")) << pdf.text;
    EXPECT_TRUE(Enthaelt(pdf.text, "Q59")) << pdf.text;
    // The first and the last place differ only if the heading occurs at least twice. Were it
    // missing, both searches would give npos and the check would fail as well.
    EXPECT_NE(pdf.text.find("Cut class"), pdf.text.rfind("Cut class")) << "the headings on both pages";
}
} // namespace ui_kombinations_uebersicht_test
