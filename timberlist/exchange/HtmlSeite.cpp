/*
 * Builds the whole page as one string in memory. The visible columns and their opening cell tags
 * are worked out once, then reused for every grid row, while the cell texts come from the caller's
 * function and are masked before they are appended.
 */
#include "timberlist/exchange/HtmlSeite.h"

#include "timberlist/columns/Spalten.h"
#include "values/text/HtmlEntities.h"

#include <vector>

namespace
{
// Answers string literals, so the pointers kept per column stay valid.
const char* HtmlZellAnfang(int nAusrichtung)
{
    switch (nAusrichtung)
    {
    case 1:
        return "<TD ALIGN=\"center\">";
    case 2:
        return "<TD ALIGN=\"right\">";
    default:
        return "<TD>";
    }
}
} // namespace

std::string HtmlText(const CQvSpalten& spalten, int nZeilen, const std::function<CString(int, int)>& zellText)
{
    struct SSichtbar
    {
        int nGitterSpalte;
        const char* pszAnfang;
    };
    std::vector<SSichtbar> sichtbar;
    for (int nSpalte = 0; nSpalte < CSpalte::kTypen; ++nSpalte)
    {
        const int nTyp = spalten.FindColumnType(nSpalte);
        // The type is tested first: a negative one means no type stands at this grid column and
        // must not be used as an index.
        if (nTyp >= 0 && spalten[nTyp].m_nBreite > 0)
            sichtbar.push_back({nSpalte, HtmlZellAnfang(spalten[nTyp].m_nAusrichtung)});
    }
    std::string seite = "<HTML>\n"
                        "<HEAD>\n"
                        "<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n"
                        "<TITLE>\n Kormo Systemhaus\n</TITLE>\n"
                        "</HEAD>\n"
                        "<BODY>\n"
                        "<CENTER>\n<TABLE Border=\"0\" CELLPADDING=\"5\" CELLSPACING=\"5\" WIDTH=\"90%\">\n";
    // Runs up to and including nZeilen because row 0 is the header: three list rows give four
    // table rows.
    for (int nZeile = 0; nZeile <= nZeilen; ++nZeile)
    {
        seite += "<TR>";
        for (const SSichtbar& spalte : sichtbar)
        {
            seite += spalte.pszAnfang;
            seite += static_cast<LPCTSTR>(HtmlMaskiert(zellText(nZeile, spalte.nGitterSpalte)));
            seite += "</TD>";
        }
        seite += "</TR>\n";
    }
    seite += "</TABLE>\n</CENTER>\n</BODY>\n</HTML>\n";
    return seite;
}
