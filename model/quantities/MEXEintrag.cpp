/*
 * Parses the definition line of an entry and formats its quantity for the text, HTML, table and
 * HWS outputs. Init or InitText fills the entry, Berechne marks it computed, and the Format
 * methods leave their result in m_Zeile or m_HWSZeile for the caller to read. Until m_bBerechnet
 * is set, FormatMenge gives blanks and IsNullmenge gives false. CMEXText replaces the formatting
 * for entries that show no quantity. Column width, HWS marker and record number come from
 * m_Umgebung.
 */
#include "model/quantities/MEXEintrag.h"

#include "model/quantities/MEXUmgebung.h"
#include "sprache/common/ids/MassenIds.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/text/HtmlEntities.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace
{
// The place in this table is the unit index, so the first four must stay in the order of the
// CMEEintrag constants and the whole in the order of the names from MEXEinheiten.
constexpr const char* kEinheitCodes[] = {"ST", "LA", "FL", "KU", "GE", "VO", "TX"};

// The part before the first blank, taken off together with that blank; without a blank an empty
// part, and the rest stays.
CString NimmTeil(CString& rest)
{
    const int blank = rest.Find(' ');
    if (blank < 0)
        return CString();
    CString teil = rest.Left(blank);
    rest = rest.Mid(blank + 1);
    return teil;
}

// Blanks appended or the text cut, to exactly that many characters.
CString AufBreite(const CString& text, int breite)
{
    if (text.GetLength() >= breite)
        return text.Left(breite);
    return text + CString(' ', breite - text.GetLength());
}

CString OhneRandBlanks(CString text)
{
    text.TrimLeft(' ');
    text.TrimRight(' ');
    return text;
}

// The number, with the columns a text line puts before an entry's text: "%3ld" of it.
CString Nummer3(int nr)
{
    CString text;
    text.Format("%3d", nr);
    return text;
}
} // namespace

// The line holds marker, unit code, flag, group and text, parted by single blanks; only the text
// may contain blanks itself. "X LA N Dach Sparren lang" gives the code LA, the flag N, the group
// "Dach" and the text "Sparren lang". The quantities are not touched here; LoescheMenge clears
// them.
void CMEXEintrag::Init(const CString& zeile, const CString& kennung, int bereich, int variante,
                       int aufteilung)
{
    m_Gruppe.Empty();
    m_bGewaehlt = m_bLoeschen = m_bBerechnet = false;
    m_Position = m_Nr = 0;
    m_Bereich = bereich;
    m_Variante = variante;
    m_Aufteilung = aufteilung;
    m_Kennung = kennung;

    CString rest = zeile;
    NimmTeil(rest); // the marker
    const CString code = NimmTeil(rest);
    const CString flag = NimmTeil(rest);
    const int blank = rest.Find(' ');
    const CString gruppe = blank < 0 ? CString() : rest.Left(blank);
    // Without a blank after the flag, the whole rest is the text and the group stays empty.
    const CString text = blank < 0 ? rest : rest.Mid(blank + 1);

    m_Umgebung.RegistriereGruppe(gruppe);
    m_Gruppe = gruppe;
    // The text group takes precedence: the unit code of such a line is not looked at.
    if (m_Gruppe == LoadLanguageString(IDS_MEX_GRUPPE_TEXT))
        m_Einheit = kEinheitText;
    else
    {
        // An unknown code leaves -1, which no quantity branch accepts and for which EinheitName
        // gives an empty name.
        m_Einheit = -1;
        for (int i = 0; i < static_cast<int>(std::size(kEinheitCodes)); ++i)
            if (code == kEinheitCodes[i])
                m_Einheit = i;
    }
    m_Text = text;
    m_bOhneText = flag == "N";
    m_HWSZeile.Empty();
}

void CMEXEintrag::InitText(unsigned textId, int bereich, int variante, int aufteilung)
{
    CString zeile;
    if (!LoadStr(&zeile, textId))
        zeile.Format("Text fehlt:%u ???", textId);
    CString kennung;
    // Id 812 gives "  812:", padded to five places. Layout files store this key to find the entry
    // again, so a changed format would no longer match files already written.
    kennung.Format("%5u:", textId);
    Init(zeile, kennung, bereich, variante, aufteilung);
}

void CMEXEintrag::Berechne()
{
    // Measures nothing: an entry without a calculation of its own counts as computed with the
    // quantity it already holds.
    m_bBerechnet = true;
}

void CMEXEintrag::LoescheMenge()
{
    m_Anzahl = 0;
    for (double& abmessung : m_Abmessung)
        abmessung = 0.0;
    for (double& menge : m_Menge)
        menge = 0.0;
}

bool CMEXEintrag::IsNullmenge() const
{
    // An entry not yet computed is no null quantity, so outputs that leave out null quantities
    // still show it. The same holds for units beyond volume, such as texts.
    if (!m_bBerechnet)
        return false;
    if (m_Einheit == CMEEintrag::kStueck)
        return m_Anzahl == 0;
    if (m_Einheit >= CMEEintrag::kLaenge && m_Einheit <= CMEEintrag::kVolumen)
        return m_Menge[m_Einheit] == 0.0;
    return false;
}

CString CMEXEintrag::GetAnzeigetext(bool mitAufteilung) const
{
    // The user's own text takes precedence over the catalogue text. The blank at the end separates
    // what is appended; outputs that must not show it trim it.
    CString text = (m_Benutzertext.IsEmpty() ? m_Text : m_Benutzertext) + " ";
    // The language ids must follow one another in the order of the m_Aufteilung values, because
    // the distance from kNachQuerschnitt picks the id.
    if (mitAufteilung && m_Aufteilung >= kNachQuerschnitt && m_Aufteilung <= kNachBreite)
        text += LoadLanguageString(IDS_MEX_NACH_QUERSCHNITT + (m_Aufteilung - kNachQuerschnitt));
    return text;
}

CString CMEXEintrag::GetTextMitEinheit(const CStringArray& einheiten) const
{
    CString text = GetAnzeigetext(true);
    const CString einheit = EinheitName(einheiten, m_Einheit);
    if (!einheit.IsEmpty())
        text += "(" + einheit + ")";
    return text;
}

CString CMEXEintrag::FormatMenge(const CMEEintrag& menge) const
{
    if (!m_bBerechnet)
        return CString(' ', 7);
    CString zahl;
    if (m_Einheit == CMEEintrag::kStueck)
        zahl.Format("%u", static_cast<unsigned>(menge.m_Anzahl));
    else if (m_Einheit >= CMEEintrag::kLaenge && m_Einheit <= CMEEintrag::kVolumen)
        zahl = WertAlsText(menge.m_Menge[m_Einheit], m_Einheit);
    else
        return CString(' ', 7); // no quantity for units beyond volume
    // Aligns numbers at the decimal point, with ten columns before it and nine from the point on.
    // "12.50" gets 8 blanks in front and 6 behind, "7" gets 9 and 9, so both are 19 characters
    // long. A wider number is not cut but widens the column.
    constexpr int kVorPunkt = 10;
    constexpr int kAbPunkt = 9;
    const int punkt = zahl.Find('.');
    const int ganz = punkt >= 0 ? punkt : zahl.GetLength();
    const int dahinter = punkt >= 0 ? zahl.GetLength() - punkt : 0;
    return CString(' ', std::max(0, kVorPunkt - ganz)) + zahl +
           CString(' ', std::max(0, kAbPunkt - dahinter));
}

CString CMEXEintrag::FormatNr2(int nr)
{
    CString text = IntToText(nr);
    // Blanks go before the length is tested: 5 gives "05", 12 stays "12" and 123 stays "123".
    text.TrimLeft(' ');
    return text.GetLength() == 1 ? "0" + text : text;
}

CMEEintrag CMEXEintrag::EigeneMenge() const
{
    // Puts the entry's own quantity into the form of a list line, so that the same line formatters
    // serve both. m_Text stays empty, as the formatters get the text separately.
    CMEEintrag menge;
    menge.m_Anzahl = m_Anzahl;
    for (int i = 0; i < 3; ++i)
        menge.m_Abmessung[i] = m_Abmessung[i];
    for (int i = 0; i < 4; ++i)
        menge.m_Menge[i] = m_Menge[i];
    return menge;
}

CString CMEXEintrag::EinheitName(const CStringArray& einheiten, int einheit)
{
    return einheit >= 0 && einheit < einheiten.GetSize() ? einheiten[einheit] : CString();
}

CString CMEXEintrag::ZeilenText() const
{
    // The flag N of the definition line takes effect here: such an entry is written with number
    // and quantity but without text.
    return m_bOhneText ? CString() : GetAnzeigetext(false);
}

CString CMEXEintrag::TextZeile(const CString& nummer, const CString& text, const CMEEintrag& menge,
                               const CStringArray& einheiten) const
{
    // Number and text share the width: at width 65, a three-digit number and its blank leave 61
    // characters for the text, and the rest is cut.
    return AufBreite(nummer + " " + text, m_Umgebung.m_nTextBreite) + " " + FormatMenge(menge) + " " +
           EinheitName(einheiten, m_Einheit);
}

CString CMEXEintrag::HTMLZeile(const CString& nummer, const CString& text, const CMEEintrag& menge,
                               const CStringArray& einheiten) const
{
    return "<TR><TD ALIGN =\"right\">" + nummer + "</TD><TD>" + HtmlMaskiert(text) +
           "</TD><TD ALIGN =\"right\">" + FormatMenge(menge) + "</TD><TD>" +
           HtmlMaskiert(EinheitName(einheiten, m_Einheit)) + "</TD></TR>";
}

CString CMEXEintrag::HWSZeile(int zaehler, const CString& nummer, const CString& text,
                              const CMEEintrag& menge, const CStringArray& einheiten) const
{
    CString ohneBlanks = text;
    ohneBlanks.TrimRight(' ');
    // The record has nine fields parted by semicolons, as the text records do. The quantity loses
    // the blanks that FormatMenge adds for column alignment.
    return FormatNr2(zaehler) + ";" + nummer + ";L;" + ohneBlanks + m_Umgebung.m_HWSMarker + ";" +
           OhneRandBlanks(FormatMenge(menge)) + ";" + EinheitName(einheiten, m_Einheit) + ";;;";
}

void CMEXEintrag::FormatHTML(const CStringArray& einheiten)
{
    m_Zeile = HTMLZeile(Nummer3(m_Nr), ZeilenText(), EigeneMenge(), einheiten);
}

void CMEXEintrag::FormatText(const CStringArray& einheiten, int /*vollstaendig: one line*/)
{
    m_Zeile = TextZeile(Nummer3(m_Nr), ZeilenText(), EigeneMenge(), einheiten);
}

void CMEXEintrag::AddTabZeile(const CStringArray& einheiten, CStringArray& zeilen)
{
    // A count or sum of 0 adds no row, and neither does a unit beyond volume.
    const bool stueck = m_Einheit == CMEEintrag::kStueck && m_Anzahl != 0;
    const bool menge =
        m_Einheit >= CMEEintrag::kLaenge && m_Einheit <= CMEEintrag::kVolumen && m_Menge[m_Einheit] != 0.0;
    if (stueck || menge)
        zeilen.Add(ZeilenText() + "\t" + FormatMenge(EigeneMenge()) + "\t" +
                   EinheitName(einheiten, m_Einheit) + "\t\t");
}

void CMEXEintrag::FormatHWS(const CStringArray& einheiten, int& /*titel: texts only*/)
{
    // The record number comes from the shared counter in m_Umgebung, so entries must be formatted
    // in the order in which their records are written.
    m_HWSZeile =
        HWSZeile(m_Umgebung.NaechsteHWSZeile(), FormatNr2(m_Nr), ZeilenText(), EigeneMenge(), einheiten);
}

// Text entries

void CMEXText::FormatHTML(const CStringArray& /*einheiten*/)
{
    // The first cell stays empty, as a text shows no number, and the second spans the three
    // columns that hold text, quantity and unit in the other rows.
    m_Zeile = "<TR><TD></TD><TD COLSPAN =\"3\"><I>" + HtmlMaskiert(GetAnzeigetext(false)) + "</I></TD></TR>";
}

void CMEXText::FormatText(const CStringArray& /*einheiten*/, int /*vollstaendig*/)
{
    CString text = GetAnzeigetext(false);
    text.TrimRight(' ');
    // Four blanks stand for the three-digit number and its blank in a quantity line, so that the
    // texts line up.
    m_Zeile = "    " + text;
    if (m_Umgebung.m_bSpaltenLineal)
        m_Zeile += "\n         1         2         3         4         5         6         7"
                   "\n123456789.123456789.123456789.123456789.123456789.123456789.123456789.";
}

// Depending on titel and the text, one or two records result. With titel -1 the text is a single
// record. A text without a title number raises titel and stands under a made-up title. A numbered
// text is itself the title, with "ohne Bezeichnung" beneath it. Two records are joined by a line
// feed in m_HWSZeile.
void CMEXText::FormatHWS(const CStringArray& einheiten, int& titel)
{
    const CString einheit = EinheitName(einheiten, m_Einheit);
    const auto zeile = [&](const CString& text)
    { return FormatNr2(m_Umgebung.NaechsteHWSZeile()) + ";;T;" + text + ";;" + einheit + ";;;"; };
    CString text = GetAnzeigetext(false);
    text.TrimRight(' ');
    if (titel == -1)
        m_HWSZeile = zeile(text);
    else if (GetTitelNr() < 0)
    {
        ++titel;
        // Made in a statement of its own, because each call of zeile takes a record number and the
        // operands of one sum have no fixed order of evaluation; the title must get the lower
        // number.
        const CString titelZeile = zeile("Titel " + FormatNr2(titel));
        m_HWSZeile = titelZeile + "\n" + zeile(text);
    }
    else
    {
        const CString titelZeile = zeile(text);
        m_HWSZeile = titelZeile + "\n" + zeile("ohne Bezeichnung");
    }
}

// Reads the last two characters of the catalogue text, not of the user's text. "Titel 07" gives 7
// and "Dach 5" gives 5, since the blank is skipped; "EG1" gives -1, because "G1" does not begin
// with a number.
int CMEXText::GetTitelNr() const
{
    const int n = m_Text.GetLength();
    if (n == 0 || m_Text[n - 1] < '0' || m_Text[n - 1] > '9')
        return -1;
    long nr = -1;
    if (std::sscanf(m_Text.Right(2), "%ld", &nr) != 1)
        return -1;
    return static_cast<int>(nr);
}
