// The columns of the timber list: their unit conversions and labels by the factors of each unit and
// dimension, the defaults of the language library and the profile's form, the cell texts a timber
// row shows in them and what typing into a cell stores.
#include "timberlist/columns/Spalte.h"
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/columns/Zellen.h"
#include "timberlist/frame/QvProfilWerte.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/tests/PreisDienste.h"

#include <gtest/gtest.h>

#include <limits>

namespace spalte_test
{
// The price settings of a main window: Swiss francs at the given rate.
class CFrankenDienste : public CPreisDienste
{
public:
    // Hands out the member itself, so a rate changed in a test applies to the next conversion.
    const CQvPreisEinstellung* GetPreise() const override { return &m_Preise; }
    CQvPreisEinstellung m_Preise{CQvPreisEinstellung::kLandesWaehrung, 1.5, "CHF"};
};

// A column with only the fields that conversions and labels depend on; title and position do not
// matter there.
CSpalte Spalte(int nEinheit, int nDimension, int nDezimalen = 3)
{
    CSpalte spalte;
    spalte.m_nEinheit = nEinheit;
    spalte.m_nDimension = nDimension;
    spalte.m_nDezimalen = nDezimalen;
    return spalte;
}

class Spalten : public ::testing::Test
{
protected:
    // Four pieces of 2.5 m, 0.125 by 0.16, planed.
    static CRowHolz Balken()
    {
        // The width of 0.125 m is 4.92 inches and so has no exact two-decimal form in that unit,
        // which shows the rounding of the cells. The derived values stay unset until Recalculate
        // is called.
        CRowHolz holz;
        holz.m_nStueck = 4;
        holz.m_dLaenge = 2.5;
        holz.m_dBreite = 0.125;
        holz.m_dHoehe = 0.16;
        return holz;
    }

    // The language library has to be loaded before m_Spalten is built, as the columns take their
    // titles and defaults from it.
    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    CFrankenDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    CQvSpalten m_Spalten;
};

TEST_F(Spalten, EachUnitConvertsEachDimensionByItsFactorAndBackByTheStoredConstants)
{
    // Areas and volumes use the square and the cube of the length factor: 2 m² are 2 * 100 * 100 =
    // 20000 cm². The way back in inches uses its own constants, 0.0254000000001016 and not an
    // exact 0.0254. Euro divides by the rate of 1.5 for display and multiplies by it on the way
    // back. Currency and kilograms pass unchanged.
    const struct
    {
        int nEinheit;
        int nDimension;
        double dAnzeige; // of 2 model units
        double dModell;  // of 2 display units
    } kFaelle[] = {
        {CSpalte::kMeter, CSpalte::kLaenge, 2.0, 2.0},
        {CSpalte::kZentimeter, CSpalte::kLaenge, 200.0, 0.02},
        {CSpalte::kZentimeter, CSpalte::kFlaeche, 20000.0, 0.0002},
        {CSpalte::kZentimeter, CSpalte::kVolumen, 2000000.0, 0.000002},
        {CSpalte::kMillimeter, CSpalte::kLaenge, 2000.0, 0.002},
        {CSpalte::kMillimeter, CSpalte::kFlaeche, 2000000.0, 0.000002},
        {CSpalte::kMillimeter, CSpalte::kVolumen, 2000000000.0, 0.000000002},
        {CSpalte::kZoll, CSpalte::kLaenge, 2 * 39.37007874, 2 * 0.0254000000001016},
        {CSpalte::kZoll, CSpalte::kFlaeche, 2 * 1550.0030999937997, 2 * 0.0006451600000051613},
        {CSpalte::kZoll, CSpalte::kVolumen, 2 * 61023.74409399998, 2 * 0.000016387064000196646},
        {CSpalte::kEuro, CSpalte::kPreis, 2.0 / 1.5, 3.0},
        {CSpalte::kWaehrung, CSpalte::kKeineDimension, 2.0, 2.0},
        {CSpalte::kKilogramm, CSpalte::kVolumen, 2.0, 2.0},
        // No unit, a length unit without a measure, an unknown unit: invalid.
        {CSpalte::kKeineEinheit, CSpalte::kLaenge, -1.0, -1.0},
        {CSpalte::kZoll, CSpalte::kKeineDimension, -1.0, -1.0},
        {CSpalte::kZentimeter, CSpalte::kPreis, -1.0, -1.0},
        {8, CSpalte::kLaenge, -1.0, -1.0},
        {-1, CSpalte::kLaenge, -1.0, -1.0},
    };
    for (const auto& fall : kFaelle)
    {
        const CSpalte spalte = Spalte(fall.nEinheit, fall.nDimension);
        // Both directions start from 2.0, so each factor is tested by itself. A mere round trip
        // would not notice two factors that are wrong in the same way.
        EXPECT_DOUBLE_EQ(spalte.ToDisplay(2.0), fall.dAnzeige) << fall.nEinheit << "/" << fall.nDimension;
        EXPECT_DOUBLE_EQ(spalte.ToModel(2.0), fall.dModell) << fall.nEinheit << "/" << fall.nDimension;
    }
}

TEST_F(Spalten, AnExchangeRateOfZeroOrLessOrNoMainWindowMakesTheEuroConversionInvalid)
{
    const CSpalte euro = Spalte(CSpalte::kEuro, CSpalte::kPreis);
    // NaN fails every comparison, so a test for "zero or less" alone would let it through and the
    // cells would show a NaN.
    for (const double dKurs : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()})
    {
        m_Dienste.m_Preise.m_dKurs = dKurs;
        EXPECT_EQ(euro.ToDisplay(10.0), -1.0) << dKurs;
        EXPECT_EQ(euro.ToModel(10.0), -1.0) << dKurs;
    }
    CQvDienste ohneFenster;
    // Takes the place of the fixture's services until the end of this test, so the weight cell
    // below is also read without a rate.
    CScopedInstall<CQvDienste> installiert(&ohneFenster);
    EXPECT_EQ(euro.ToDisplay(10.0), -1.0);

    // A weight column in euro at no rate shows no number.
    CRowHolz holz = Balken();
    holz.m_dGewicht = 12.0;
    // A euro unit on a weight column still converts by the rate. The invalid -1 must come out as
    // "---" and not as a weight of minus one.
    m_Spalten[20].m_nEinheit = CSpalte::kEuro;
    EXPECT_EQ(GetTimberCellText(holz, m_Spalten, 20), CString("---"));
}

TEST_F(Spalten, TheLabelNamesTheUnitOfTheDimensionAndTheCurrencyOfTheMainWindow)
{
    // The unit picks the symbol and the dimension its exponent. A unit without a dimension gives
    // an empty label, while a length unit with a dimension it cannot measure, or an unknown unit,
    // gives "[Error]".
    const struct
    {
        int nEinheit;
        int nDimension;
        const char* pszLabel;
    } kFaelle[] = {
        {CSpalte::kKeineEinheit, CSpalte::kLaenge, ""},
        {CSpalte::kMeter, CSpalte::kLaenge, "[m]"},
        {CSpalte::kMeter, CSpalte::kFlaeche, "[m²]"},
        {CSpalte::kZentimeter, CSpalte::kVolumen, "[cm³]"},
        {CSpalte::kMillimeter, CSpalte::kFlaeche, "[mm²]"},
        {CSpalte::kZoll, CSpalte::kVolumen, "[in³]"},
        {CSpalte::kEuro, CSpalte::kPreis, "[EUR]"},
        {CSpalte::kWaehrung, CSpalte::kPreis, "[CHF]"},
        {CSpalte::kKilogramm, CSpalte::kGewicht, "[kg]"},
        {CSpalte::kMillimeter, 5, "[Error]"},
        {CSpalte::kZoll, CSpalte::kKeineDimension, "[Error]"},
        {9, CSpalte::kLaenge, "[Error]"},
    };
    for (const auto& fall : kFaelle)
        EXPECT_EQ(Spalte(fall.nEinheit, fall.nDimension).GetUnitLabel(), CString(fall.pszLabel))
            << fall.nEinheit << "/" << fall.nDimension;

    // A header is the title, a line break and the unit label. The currency comes from the price
    // settings and not from the column, so it changes with the main window.
    EXPECT_EQ(m_Spalten[19].GetHeader(19), CString("Price\n[CHF]"));
    EXPECT_EQ(m_Spalten[4].GetHeader(4), CString("Width\n[m]"));
    EXPECT_EQ(m_Spalten[2].GetHeader(2), CString("Mach.Nr.\n")) << "no unit, an empty second line";
    EXPECT_EQ(m_Spalten[0].GetHeader(0), CString("Nr.")) << "the running number has no label line";
    CQvDienste ohneFenster;
    CScopedInstall<CQvDienste> installiert(&ohneFenster);
    // Without price settings there is no currency to name, so the placeholder "*land*" stands in
    // the brackets.
    EXPECT_EQ(m_Spalten[19].GetHeader(19), CString("Price\n[*land*]"));
}

TEST_F(Spalten, TheDefaultsComeFromTheLanguageLibraryAndTheProfileFormKeepsTheTitlesBlanks)
{
    const CSpalte& gesamt = m_Spalten[7];
    EXPECT_EQ(gesamt.m_strTitel, CString("Entire Length"));
    EXPECT_EQ(gesamt.ToText(), CString("7,70,1,0,3,1,1,Entire Length"));
    EXPECT_EQ(m_Spalten[0].ToText(), CString("0,25,1,1,-1,0,0,Nr."))
        << "the blank before the 0 read as atoi does";
    // By default each type stands at the position of its own number, so looking up a position
    // gives the same number back. Once columns are moved, the two differ.
    for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
    {
        EXPECT_EQ(m_Spalten[nTyp].m_nPosition, nTyp);
        EXPECT_EQ(m_Spalten[nTyp].m_nAktiv, 1);
        EXPECT_EQ(m_Spalten.FindColumnType(nTyp), nTyp);
    }
    // One position past the last column: -1 says that no column stands there.
    EXPECT_EQ(m_Spalten.FindColumnType(25), -1);

    CSpalte spalte;
    // The title is everything after the seventh comma, so its leading blanks and its own comma
    // survive. Splitting at every comma would cut it at "Breite".
    spalte.FromText("4,70,1,0,1,2,1,  Breite, innen");
    EXPECT_EQ(spalte.ToText(), CString("4,70,1,0,1,2,1,  Breite, innen"))
        << "everything after the seventh comma";
    // Only the first three values are given; the other four and the title are left from the text
    // read before.
    spalte.FromText("9,80,0");
    EXPECT_EQ(spalte.ToText(), CString("9,80,0,0,1,2,1,  Breite, innen")) << "what the text lacks stays";

    LOGFONT font{};
    int nPunkte = 0;
    // Starts at 1 so that the black of 0 found below must have been written by GetFont.
    COLORREF farbe = 1;
    gesamt.GetFont(font, nPunkte, farbe);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(font.lfHeight, -13);
    EXPECT_EQ(nPunkte, 100);
    EXPECT_EQ(farbe, 0u);
}

TEST_F(Spalten, CellsShowTheirColumnsUnitsAndDecimalsWithADecimalComma)
{
    CRowHolz balken = Balken();
    CRowHolz holz = Balken();
    holz.m_dBreite = 0.08;
    holz.m_strSchnittKlasse = "KVH";
    holz.m_strQualitaetsKlasse = "si";
    holz.m_nHobelSeiten = 3;
    holz.m_dHobelLaenge = 2.0;
    // The volume, surface and total length cells show stored results, so this row is recalculated
    // first. The other row shows only its width and needs no derived values.
    holz.Recalculate(&m_Spalten);
    // Cells round up and not to the nearest: 4.921 inches show as 4,93. Values that come out
    // exactly stay: 0.128 m³ * 1000000 = 128000 and 4.9024 m² * 10000 = 49024,0. A total length
    // column without a unit shows "---".
    const struct
    {
        const CRowHolz& zeile;
        int nTyp;
        int nEinheit;
        int nDezimalen;
        const char* pszText;
    } kFaelle[] = {
        {balken, 4, CSpalte::kMillimeter, 0, "125"},
        {balken, 4, CSpalte::kZoll, 2, "4,93"}, // 4.92125984 rounded up
        {balken, 4, CSpalte::kZentimeter, 1, "12,5"},
        {holz, 8, CSpalte::kZentimeter, 0, "128000"},  // 0.128 m³
        {holz, 9, CSpalte::kZentimeter, 1, "49024,0"}, // 4.9024 m²
        {holz, 7, CSpalte::kMeter, 3, "10,000"},
        {holz, 7, CSpalte::kKeineEinheit, 3, "---"},
    };
    for (const auto& fall : kFaelle)
    {
        // Own columns for each case, so that changed units do not carry over to the next one or to
        // m_Spalten.
        CQvSpalten spalten;
        spalten[fall.nTyp].m_nEinheit = fall.nEinheit;
        spalten[fall.nTyp].m_nDezimalen = fall.nDezimalen;
        EXPECT_EQ(GetTimberCellText(fall.zeile, spalten, fall.nTyp), CString(fall.pszText)) << fall.nTyp;
    }
    EXPECT_EQ(GetTimberCellText(holz, m_Spalten, 19), CString("49,28"));
    EXPECT_EQ(GetTimberCellText(holz, m_Spalten, 20), CString("61,44"));
    // The same 0 means different things here: a price of 0 is no price and shows "---", a weight
    // of 0 is a real value. A weight is missing only when negative.
    holz.m_dPreis = 0.0;
    holz.m_dGewicht = 0.0;
    EXPECT_EQ(GetTimberCellText(holz, m_Spalten, 19), CString("---")) << "no price";
    EXPECT_EQ(GetTimberCellText(holz, m_Spalten, 20), CString("0,00")) << "a weight of 0 is one";
    holz.m_dGewicht = -1.0;
    EXPECT_EQ(GetTimberCellText(holz, m_Spalten, 20), CString("---"));
    EXPECT_EQ(GetTimberCellText(holz, m_Spalten, 13), CString("BH"));
    // The cell shows the slash only between a prefix and a profile; the profile alone stands
    // without it.
    holz.m_strProfil = "B";
    EXPECT_EQ(GetTimberCellText(holz, m_Spalten, 17), CString("B"));
    holz.m_strProfilPraefix = "A";
    EXPECT_EQ(GetTimberCellText(holz, m_Spalten, 17), CString("A/B"));
}

TEST_F(Spalten, TheRowsRecalculateWithTheRoundingOfTheirColumns)
{
    CRowHolz holz;
    holz.m_nStueck = 1;
    holz.m_dBreite = 0.0801;
    holz.m_dHoehe = 0.1;
    holz.m_dLaenge = 1.0;
    // 0.0801 m is 8.01 cm, which goes up to 9 cm without decimals; 0.1 m is exactly 10 cm and
    // stays. The volume is thus 0.09 * 0.1 * 1.0 = 0.009 and not 0.00801.
    m_Spalten[4].m_nEinheit = m_Spalten[5].m_nEinheit = CSpalte::kZentimeter;
    m_Spalten[4].m_nDezimalen = m_Spalten[5].m_nDezimalen = 0;
    holz.Recalculate(&m_Spalten);
    EXPECT_NEAR(holz.m_dVolumen, 0.009, 1e-12) << "9 cm by 10 cm by 1 m";
    // With three decimals in metres, 2.0004 goes up to 2.001, while 2.0 must not be pushed up to
    // the next step.
    EXPECT_DOUBLE_EQ(m_Spalten.RoundLength(2.0004), 2.001);
    EXPECT_DOUBLE_EQ(m_Spalten.RoundLength(2.0), 2.0);
    // Without a unit the conversion only gives the invalid -1, so the length has to pass through
    // unchanged instead of being rounded by way of it.
    m_Spalten[6].m_nEinheit = CSpalte::kKeineEinheit;
    EXPECT_DOUBLE_EQ(m_Spalten.RoundLength(2.0004), 2.0004)
        << "a column that converts nothing rounds nothing";
}

TEST_F(Spalten, TypedNumbersAreReadInTheColumnsUnitWithACommaOrAPoint)
{
    CRowHolz holz = Balken();
    m_Spalten[4].m_nEinheit = CSpalte::kZentimeter;
    m_Spalten[4].m_nDezimalen = 1;
    for (const char* pszText : {"8,5", "8.5"})
    {
        EXPECT_TRUE(SetTimberCellText(holz, m_Spalten, 4, pszText));
        EXPECT_NEAR(holz.m_dBreite, 0.085, 1e-12) << pszText;
    }
    m_Spalten[4].m_nEinheit = CSpalte::kZoll;
    m_Spalten[4].m_nDezimalen = 2;
    // 4,93 is also what the cell shows for 0.125 m. Typing it back stores 4.93 * 0.0254 =
    // 0.125222, so the rounded display value becomes the real width.
    SetTimberCellText(holz, m_Spalten, 4, "4,93");
    EXPECT_NEAR(holz.m_dBreite, 0.125222, 1e-9);
    m_Spalten[4].m_nEinheit = CSpalte::kKeineEinheit;
    // The invalid result of the conversion must not be stored as a width, so the row keeps its
    // last value.
    SetTimberCellText(holz, m_Spalten, 4, "7");
    EXPECT_NEAR(holz.m_dBreite, 0.125222, 1e-9) << "a column that converts nothing takes nothing";

    holz.m_dZugabe = 0.08;
    holz.m_dSchrittweite = 0.25;
    // The typed length is taken as the final one, so allowance and step are cleared. If they
    // stayed, 3.1 + 0.08 = 3.18 would be raised to 3.25. The total follows at once: 4 * 3.1 =
    // 12.4.
    EXPECT_TRUE(SetTimberCellText(holz, m_Spalten, 6, "3,1"));
    EXPECT_DOUBLE_EQ(holz.m_dLaenge, 3.1);
    EXPECT_EQ(holz.m_dZugabe, 0.0);
    EXPECT_EQ(holz.m_dSchrittweite, 0.0);
    EXPECT_NEAR(holz.m_dGesamtLaenge, 12.4, 1e-12) << "recalculated";

    holz.m_strPositionsListe = "2, 10";
    // Typing merges with the list that is there and does not replace it: "5, 1" joins "2, 10",
    // sorted as numbers.
    SetTimberCellText(holz, m_Spalten, 24, "5, 1");
    EXPECT_EQ(holz.m_strPositionsListe, CString("1, 2, 5, 10"));
    // An empty text does not clear the list. A merge without a new list takes in a single number,
    // here 0.
    SetTimberCellText(holz, m_Spalten, 24, "");
    EXPECT_EQ(holz.m_strPositionsListe, CString("0, 1, 2, 5, 10"));

    SetTimberCellText(holz, m_Spalten, 22, "70000");
    EXPECT_EQ(holz.m_nPositionsNummer, 70000) << "all 32 bits";
    // A number that does not fit is refused whole and neither wrapped nor cut to the limit, so the
    // 70000 stays.
    SetTimberCellText(holz, m_Spalten, 22, "99999999999");
    EXPECT_EQ(holz.m_nPositionsNummer, 70000) << "beyond 32 bits refused";
    // Reading stops at the first character that is no digit, so a unit typed after the count does
    // no harm.
    SetTimberCellText(holz, m_Spalten, 3, "7 Stück");
    EXPECT_EQ(holz.m_nStueck, 7);
    holz.m_strProfilPraefix = "A";
    // A text without a slash is the whole profile, so the old prefix is cleared; otherwise the
    // cell would then show "A/C".
    SetTimberCellText(holz, m_Spalten, 17, "C");
    EXPECT_EQ(holz.m_strProfilPraefix, CString());
    EXPECT_EQ(holz.m_strProfil, CString("C"));
    // False tells the caller that the column takes no input; the volume can change only through
    // the dimensions, the length and the count.
    EXPECT_FALSE(SetTimberCellText(holz, m_Spalten, 8, "1")) << "the volume is derived";
}

} // namespace spalte_test
