/*
 * Turns the lines of a split quantity into HTML rows, fixed-width text, tab-separated columns and
 * HWS records. Where there are no lines to show, a single line with an empty quantity is written
 * instead, except in the tab form, which adds nothing. Otherwise one string per line is collected
 * and joined into m_Zeile or m_HWSZeile. Measuring and sorting have to come before formatting,
 * because the line numbers follow the lines' places at that moment.
 */
#include "model/quantities/MEXListe.h"

#include "model/quantities/MEXUmgebung.h"
#include "sprache/common/ids/MassenIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
CString Nummer(int nr, int zeile)
{
    CString text;
    if (zeile < 0)
        text.Format("%3d", nr);
    else
        text.Format("%3d.%1d", nr, zeile);
    return text;
}

// No line feed follows the last line, and an empty array gives an empty text.
CString Verbunden(const CStringArray& zeilen)
{
    CString text;
    for (int i = 0; i < zeilen.GetSize(); ++i)
        text += (i > 0 ? "\n" : "") + zeilen[i];
    return text;
}

// The HWS row field of the line written as the i-th (from 0): the number alone for the first, then
// with the letter "A" + i.
CString HWSNummer(int nr, int i, bool einzeln)
{
    const CString nummer = CMEXEintrag::FormatNr2(nr);
    // A list of three lines with number 7 gives "07A", "07B", "07C", a list of one "07". The
    // dormer entry sets einzeln for its first line only, so it gives "07", "07B", "07C".
    return einzeln ? nummer : nummer + static_cast<char>('A' + i);
}
} // namespace

CMEXListe::~CMEXListe()
{
    m_Zeilen.LoescheAlle();
}

CString CMEXListe::ZeilenNummer(int i) const
{
    return Nummer(m_Nr, m_Zeilen.GetSize() == 1 ? -1 : i + 1);
}

CString CMEXListe::ZeilenText(int i) const
{
    return m_bOhneText ? m_Zeilen[i].m_Text : GetAnzeigetext(false) + " " + m_Zeilen[i].m_Text;
}

bool CMEXListe::IsNullmenge() const
{
    // The base tests the entry's own quantity block, not the lines, so it is asked only when there
    // are none.
    return m_Zeilen.GetSize() == 0 && CMEXEintrag::IsNullmenge();
}

void CMEXListe::SortiereZeilen()
{
    m_Zeilen.SortiereNachText();
}

void CMEXListe::FormatHTML(const CStringArray& einheiten)
{
    if (!HatZeilen())
    {
        m_Zeile = HTMLZeile(Nummer(m_Nr, -1), GetAnzeigetext(false), CMEEintrag(), einheiten);
        return;
    }
    CStringArray zeilen;
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
        zeilen.Add(HTMLZeile(ZeilenNummer(i), ZeilenText(i), m_Zeilen[i], einheiten));
    m_Zeile = Verbunden(zeilen);
}

void CMEXListe::FormatText(const CStringArray& einheiten, int vollstaendig)
{
    if (!HatZeilen())
    {
        m_Zeile = TextZeile(Nummer(m_Nr, -1), GetAnzeigetext(false), CMEEintrag(), einheiten);
        return;
    }
    const int n = m_Zeilen.GetSize();
    CStringArray zeilen;
    int gezeigt = n;
    if (n > kZeilenOhneSumme)
    {
        CMEEintrag summe;
        for (int i = 0; i < n; ++i)
            summe.Addiere(m_Zeilen[i]);
        zeilen.Add(TextZeile(Nummer(m_Nr, -1),
                             GetAnzeigetext(false) + " " + LoadLanguageString(IDS_MEX_SUMME), summe,
                             einheiten));
        if (vollstaendig == 0)
            gezeigt = kZeilenImDialog;
    }
    for (int i = 0; i < gezeigt; ++i)
        zeilen.Add(TextZeile(ZeilenNummer(i), ZeilenText(i), m_Zeilen[i], einheiten));
    if (gezeigt < n)
        zeilen.Add(LoadLanguageString(IDS_MEX_WEITERE_ANGABEN));
    m_Zeile = Verbunden(zeilen);
}

void CMEXListe::AddTabZeile(const CStringArray& einheiten, CStringArray& zeilen)
{
    if (!HatZeilen())
        return;
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
        zeilen.Add(GetAnzeigetext(false) + " " + m_Zeilen[i].m_Text + "\t" + FormatMenge(m_Zeilen[i]) + "\t" +
                   EinheitName(einheiten, m_Einheit) + "\t\t");
}

void CMEXListe::FormatHWS(const CStringArray& einheiten, int& /*titel: texts only*/)
{
    // Drawn once per entry, even without lines: three lines at counter 5 all carry 5, and the next
    // entry gets 6.
    const int zaehler = m_Umgebung.NaechsteHWSZeile();
    if (!HatZeilen())
    {
        m_HWSZeile = HWSZeile(zaehler, FormatNr2(m_Nr), GetAnzeigetext(false), CMEEintrag(), einheiten);
        return;
    }
    const int n = m_Zeilen.GetSize();
    // The key is joined without a blank of its own, since the shown text already ends in one;
    // m_bOhneText is not consulted here.
    CStringArray zeilen;
    for (int i = 0; i < n; ++i)
        zeilen.Add(HWSZeile(zaehler, HWSNummer(m_Nr, i, n == 1), GetAnzeigetext(false) + m_Zeilen[i].m_Text,
                            m_Zeilen[i], einheiten));
    m_HWSZeile = Verbunden(zeilen);
}

// The dormer entry

CString CMEXGaupe::ArtName(int art)
{
    // The language ids of the dormer kinds must stay consecutive and in the order of m_Arten.
    return LoadLanguageString(IDS_GAUPENART_ERSTE + art);
}

void CMEXGaupe::FormatHTML(const CStringArray& einheiten)
{
    if (m_Bereich == 0)
        return CMEXEintrag::FormatHTML(einheiten);
    if (!NachArten())
    {
        m_Zeile = HTMLZeile(Nummer(m_Nr, -1), GetAnzeigetext(false), CMEEintrag(), einheiten);
        return;
    }
    CStringArray zeilen;
    // Numbers count the lines written, not the kinds: dormers of kinds 0, 3 and 5 become .1, .2
    // and .3. Unlike in a list, a single line keeps its ".1".
    for (int art = 0; art < kGaupenArten; ++art)
        if (m_Arten[art].m_Anzahl != 0)
            zeilen.Add(HTMLZeile(Nummer(m_Nr, zeilen.GetSize() + 1), ArtName(art), m_Arten[art], einheiten));
    m_Zeile = Verbunden(zeilen);
}

void CMEXGaupe::FormatText(const CStringArray& einheiten, int vollstaendig)
{
    if (m_Bereich == 0)
        return CMEXEintrag::FormatText(einheiten, vollstaendig);
    if (!NachArten())
    {
        m_Zeile = TextZeile(Nummer(m_Nr, -1), GetAnzeigetext(false), CMEEintrag(), einheiten);
        return;
    }
    CStringArray zeilen;
    for (int art = 0; art < kGaupenArten; ++art)
        if (m_Arten[art].m_Anzahl != 0)
            zeilen.Add(TextZeile(Nummer(m_Nr, zeilen.GetSize() + 1), ArtName(art), m_Arten[art], einheiten));
    m_Zeile = Verbunden(zeilen);
}

void CMEXGaupe::FormatHWS(const CStringArray& einheiten, int& titel)
{
    if (m_Bereich == 0)
        return CMEXEintrag::FormatHWS(einheiten, titel);
    // Drawn after the plain case has left, so this method takes no counter value for it.
    const int zaehler = m_Umgebung.NaechsteHWSZeile();
    if (!NachArten())
    {
        m_HWSZeile = HWSZeile(zaehler, FormatNr2(m_Nr), GetAnzeigetext(false), CMEEintrag(), einheiten);
        return;
    }
    CStringArray zeilen;
    for (int art = 0; art < kGaupenArten; ++art)
        if (m_Arten[art].m_Anzahl != 0)
            zeilen.Add(HWSZeile(zaehler, HWSNummer(m_Nr, zeilen.GetSize(), zeilen.GetSize() == 0),
                                ArtName(art), m_Arten[art], einheiten));
    m_HWSZeile = Verbunden(zeilen);
}
