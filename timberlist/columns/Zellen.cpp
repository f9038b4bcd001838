/*
 * Gives the text of a grid cell for a timber or comment row and puts typed text back into a timber
 * row. The column type chooses the row's member, and the column's record converts and formats
 * measures on the way out and converts them on the way in. Column types not handled give an empty
 * text when read and change nothing when set.
 */
#include "timberlist/columns/Zellen.h"

#include "timberlist/columns/Spalten.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/utility/Zahlen.h"

namespace
{
constexpr const char* kUngueltig = "---";

// "%.<decimals>lf"; a column without decimals shows thousandths, as its rounding keeps them.
CString Format(const CSpalte& spalte)
{
    CString strFormat;
    // The doubled percent sign leaves one in the result, so 2 decimals build "%.2lf". Values
    // outside 0 to 9, -1 among them, fall back to 3.
    strFormat.Format("%%.%dlf",
                     spalte.m_nDezimalen >= 0 && spalte.m_nDezimalen <= 9 ? spalte.m_nDezimalen : 3);
    return strFormat;
}

// Rounds up before formatting, as CQvSpalten does for width, height and length, so the cell agrees
// with the rounded measure. With centimetres and one decimal, 0.1234 m is shown as 12.4 here but
// as 12.3 by MassText, which leaves the rounding to the format; both with a decimal comma.
CString GerundetText(const CSpalte& spalte, double dModell)
{
    const std::optional<double> anzeige = spalte.Anzeige(dModell);
    return anzeige ? FormatDecimalComma(Format(spalte), RoundUpToDecimals(*anzeige, spalte.m_nDezimalen))
                   : CString(kUngueltig);
}

CString Ganzzahl(int nWert)
{
    CString strText;
    strText.Format("%d", nWert);
    return strText;
}

// The typed measure in metres; none where the column's unit does not convert it.
std::optional<double> Mass(const CQvSpalten& spalten, int nTyp, const CString& strText)
{
    // In a column set to centimetres, the typed text "12,5" becomes 0.125.
    return spalten[nTyp].Modell(ParseDecimalComma(strText));
}
} // namespace

CString MassText(const CSpalte& spalte, double dModell)
{
    const std::optional<double> anzeige = spalte.Anzeige(dModell);
    // Without a conversion the cell shows dashes, so that a wrong unit setting is not mistaken for
    // a measure of 0.
    return anzeige ? FormatDecimalComma(Format(spalte), *anzeige) : CString(kUngueltig);
}

CString GetTimberCellText(const CRowHolz& holz, const CQvSpalten& spalten, int nTyp)
{
    switch (nTyp)
    {
    case 0:
        return Ganzzahl(holz.m_nLaufendeNummer);
    case 1:
        return holz.m_strBezeichnung;
    case 2:
        return Ganzzahl(holz.m_nMaschinenNummer);
    case 3:
        return Ganzzahl(holz.m_nStueck);
    case 4:
        return GerundetText(spalten[nTyp], holz.m_dBreite);
    case 5:
        return GerundetText(spalten[nTyp], holz.m_dHoehe);
    case 6:
        return GerundetText(spalten[nTyp], holz.GetEffectiveLength());
    case 7:
        return MassText(spalten[nTyp], holz.m_dGesamtLaenge);
    case 8:
        return MassText(spalten[nTyp], holz.m_dVolumen);
    case 9:
        return MassText(spalten[nTyp], holz.m_dOberflaeche);
    case 10:
        return holz.m_strSchnittKlasse;
    case 11:
        return holz.m_strQualitaetsKlasse;
    case 12:
        return MassText(spalten[nTyp], holz.m_dHobelLaenge);
    case 13:
        return holz.GetPlaningSidesText();
    case 14:
        return MassText(spalten[nTyp], holz.m_dHobelLaufLaenge);
    case 15:
        return MassText(spalten[nTyp], holz.m_dHobelFlaeche);
    case 16:
        return holz.m_strArtikelNummer;
    case 17:
        // The slash appears only with a prefix, so a profile without one stands alone.
        return holz.m_strProfilPraefix.IsEmpty() ? holz.m_strProfil
                                                 : holz.m_strProfilPraefix + "/" + holz.m_strProfil;
    case 18:
        return holz.GetListText();
    case 19:
        // A price of 0 counts as none and shows dashes, whereas a weight of 0 is shown below and
        // only a negative one is not.
        return holz.m_dPreis > 0.0 ? FormatDecimalComma("%.2lf", holz.m_dPreis) : CString(kUngueltig);
    case 20:
    {
        const std::optional<double> gewicht = spalten[nTyp].Anzeige(holz.m_dGewicht);
        return holz.m_dGewicht >= 0.0 && gewicht ? FormatDecimalComma("%.2lf", *gewicht)
                                                 : CString(kUngueltig);
    }
    case 21:
        return holz.m_strHolzart;
    case 22:
        return Ganzzahl(holz.m_nPositionsNummer);
    case 23:
        return holz.m_strKommentar;
    case 24:
        return holz.m_strPositionsListe;
    default:
        return CString();
    }
}

CString GetCommentCellText(const CRowText& text, int nSpalte)
{
    // A comment row has text in grid column 1 alone; the argument is compared directly and no
    // column record is consulted.
    return nSpalte == 1 ? text.m_strText : CString();
}

// The answer is true exactly where a setter was handed the columns. False therefore does not mean
// that the text was refused: a new description is stored and still answers false.
bool SetTimberCellText(CRowHolz& holz, const CQvSpalten& spalten, int nTyp, const CString& strText)
{
    switch (nTyp)
    {
    case 1:
        holz.SetDescription(strText);
        return false;
    case 2:
        holz.SetMachineNumber(LeadingInt(strText));
        return false;
    case 3:
        holz.SetCount(LeadingInt(strText), &spalten);
        return true;
    case 4:
    case 5:
    case 6:
    case 12:
    {
        const std::optional<double> mass = Mass(spalten, nTyp, strText);
        // A unit that converts nothing leaves the row unchanged, so the -1 that ToModel gives for
        // this case cannot end up as a measure.
        if (!mass)
            return false;
        if (nTyp == 4)
            holz.SetWidth(*mass, &spalten);
        else if (nTyp == 5)
            holz.SetHeight(*mass, &spalten);
        else if (nTyp == 12)
            holz.SetPlaningLength(*mass, &spalten);
        else
        {
            // The typed length replaces all three parts, with step and allowance set to 0. Only
            // the last call receives the columns, so it has to stay last, when the three values
            // are all in place.
            holz.SetLength(*mass, nullptr);
            holz.SetLengthStep(0.0, nullptr);
            holz.SetAllowance(0.0, &spalten);
        }
        return true;
    }
    case 10:
        holz.SetCutClass(strText, &spalten);
        return true;
    case 11:
        holz.SetQualityClass(strText, &spalten);
        return true;
    case 13:
        holz.SetPlaningSidesText(strText, &spalten);
        return true;
    case 17:
        // The whole text goes into the profile, slash included. Without clearing the prefix, the
        // cell would show the old one in front of the new text.
        holz.SetProfilePrefix(CString());
        holz.SetProfile(strText);
        return false;
    case 21:
        holz.SetTimberType(strText);
        return false;
    case 22:
        // Text that yields no number keeps the old position number, unlike the machine number and
        // the count, which take whatever LeadingInt returns.
        if (const std::optional<int> nNummer = CheckedLeadingInt(strText))
            holz.SetPositionNumber(*nNummer);
        return false;
    case 23:
        holz.SetComment(strText);
        return false;
    case 24:
        holz.MergePositionList(0, strText);
        return false;
    // The running number, the calculated measures, price and weight are among the types that end
    // here, so typing into them has no effect.
    default:
        return false;
    }
}
