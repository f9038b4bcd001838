/*
 * Converts a column's values between model and display unit, labels them, and stores the column's
 * record as profile text or as a binary layout record. Conversion and label both start from the
 * unit code; for the length units the dimension then picks the table column. Each stored form has
 * its own order of fields, which its reader and writer must share. The profile text is taken field
 * by field, whereas a layout record is taken whole or not at all.
 */
#include "timberlist/columns/Spalte.h"

#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/frame/QvProfilWerte.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/utility/BinaerDatei.h"
#include "timberlist/utility/Felder.h"
#include "timberlist/utility/Zahlen.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>

namespace
{
// Model to display per length unit (metre, centimetre, millimetre, inch) and dimension (length,
// area, volume), and the stored constants back.
constexpr std::array<std::array<double, 3>, 4> kAnzeigeFaktor = {{
    {1.0, 1.0, 1.0},
    {100.0, 10000.0, 1000000.0},
    {1000.0, 1000000.0, 1000000000.0},
    {39.37007874, 1550.0030999937997, 61023.74409399998},
}};
// These are the reciprocals of the display factors, so a value taken to the display and back stays
// the same but for floating-point error. A change in one table needs the matching change in the
// other.
constexpr std::array<std::array<double, 3>, 4> kModellFaktor = {{
    {1.0, 1.0, 1.0},
    {0.01, 0.0001, 0.000001},
    {0.001, 0.000001, 0.000000001},
    {0.0254000000001016, 0.0006451600000051613, 0.000016387064000196646},
}};
constexpr std::array<std::array<const char*, 3>, 4> kLabel = {{
    {"[m]", "[m²]", "[m³]"},
    {"[cm]", "[cm²]", "[cm³]"},
    {"[mm]", "[mm²]", "[mm³]"},
    {"[in]", "[in²]", "[in³]"},
}};

// The tables are indexed by the distance from kMeter and from kLaenge, so the length units and the
// measures must each stay contiguous and in table order.
bool IstLaengenEinheit(int nEinheit)
{
    return nEinheit >= CSpalte::kMeter && nEinheit <= CSpalte::kZoll;
}

bool IstMass(int nDimension)
{
    return nDimension >= CSpalte::kLaenge && nDimension <= CSpalte::kVolumen;
}

// The exchange rate of the main window's prices; none without a main window or a positive rate,
// so that a rate of 0 never divides.
std::optional<double> Kurs()
{
    const CQvPreisEinstellung* pPreise = CQvDienste::Get().GetPreise();
    // Written as a negated comparison, the test also refuses a rate that is not a number.
    if (!pPreise || !(pPreise->m_dKurs > 0.0))
        return std::nullopt;
    return pPreise->m_dKurs;
}

// The factor of the table for a length unit on a length, area or volume; none otherwise.
std::optional<double> Faktor(const std::array<std::array<double, 3>, 4>& tabelle, int nEinheit,
                             int nDimension)
{
    // The codes can come from the profile's text, which is not held to their ranges, so they are
    // tested before they index the table. An area in centimetres reads row 2 - 1 and column 2 - 1,
    // for display the factor 10000.
    if (!IstLaengenEinheit(nEinheit) || !IstMass(nDimension))
        return std::nullopt;
    return tabelle[static_cast<std::size_t>(nEinheit - CSpalte::kMeter)]
                  [static_cast<std::size_t>(nDimension - CSpalte::kLaenge)];
}
} // namespace

// Euro, currency and kilogram convert without a look at the dimension; all other codes, no unit
// included, reach the default branch, where Faktor decides. With a rate of 2, a model price of 100
// gives 50 euro.
std::optional<double> CSpalte::Anzeige(double dModell) const
{
    switch (m_nEinheit)
    {
    case kEuro:
        if (const std::optional<double> kurs = Kurs())
            return dModell / *kurs;
        return std::nullopt;
    case kWaehrung:
    case kKilogramm:
        return dModell;
    default:
        if (const std::optional<double> faktor = Faktor(kAnzeigeFaktor, m_nEinheit, m_nDimension))
            return dModell * *faktor;
        return std::nullopt;
    }
}

// Must stay the inverse of Anzeige, branch by branch, because CQvSpalten rounds a measure by going
// to the display unit and back through both.
std::optional<double> CSpalte::Modell(double dAnzeige) const
{
    switch (m_nEinheit)
    {
    case kEuro:
        if (const std::optional<double> kurs = Kurs())
            return dAnzeige * *kurs;
        return std::nullopt;
    case kWaehrung:
    case kKilogramm:
        return dAnzeige;
    default:
        if (const std::optional<double> faktor = Faktor(kModellFaktor, m_nEinheit, m_nDimension))
            return dAnzeige * *faktor;
        return std::nullopt;
    }
}

CString CSpalte::GetUnitLabel() const
{
    switch (m_nEinheit)
    {
    // No unit needs its own case: the default branch would answer with the error label.
    case kKeineEinheit:
        return CString();
    case kEuro:
        return "[EUR]";
    case kWaehrung:
    {
        const CQvPreisEinstellung* pPreise = CQvDienste::Get().GetPreise();
        return pPreise ? "[" + pPreise->GetWaehrung() + "]" : LoadLanguageString(IDS_QV_UNIT_NO_CURRENCY);
    }
    case kKilogramm:
        return "[kg]";
    default:
        if (IstLaengenEinheit(m_nEinheit) && IstMass(m_nDimension))
            return kLabel[static_cast<std::size_t>(m_nEinheit - kMeter)]
                         [static_cast<std::size_t>(m_nDimension - kLaenge)];
        return LoadLanguageString(IDS_QV_UNIT_ERROR);
    }
}

CString CSpalte::GetHeader(int nTyp) const
{
    return nTyp == 0 ? m_strTitel : m_strTitel + "\n" + GetUnitLabel();
}

void CSpalte::FromText(const CString& strText)
{
    // The order is that of the profile text and of ToText. It differs from the layout file, where
    // the active flag comes first and the dimension precedes the unit.
    int* const felder[] = {&m_nPosition,  &m_nBreite,  &m_nAktiv,    &m_nAusrichtung,
                           &m_nDezimalen, &m_nEinheit, &m_nDimension};
    // nTitel is the index at which the title begins; a negative one leaves the title as it was.
    // Since Mid takes everything from there on, a title may itself contain commas.
    if (const int nTitel = LeseKommaZahlen(strText, felder); nTitel >= 0)
        m_strTitel = strText.Mid(nTitel);
}

CString CSpalte::ToText() const
{
    CString strText;
    strText.Format("%d,%d,%d,%d,%d,%d,%d,%s", m_nPosition, m_nBreite, m_nAktiv, m_nAusrichtung, m_nDezimalen,
                   m_nEinheit, m_nDimension, static_cast<LPCTSTR>(m_strTitel));
    return strText;
}

bool CSpalte::ReadLayout(std::FILE* pDatei)
{
    struct SFeld
    {
        int* pZiel;
        int nMin;
        int nMax;
        std::int32_t nWert = 0;
    };
    // The pointers below lead into this copy, so a failure halfway leaves the record untouched.
    // Starting from the present record also carries its font through the final assignment, as the
    // file holds none.
    CSpalte gelesen = *this;
    // In the file's order.
    SFeld felder[] = {
        {&gelesen.m_nAktiv, 0, 1},
        {&gelesen.m_nPosition, 0, kTypen - 1},
        {&gelesen.m_nBreite, 0, 10000},
        {&gelesen.m_nAusrichtung, 0, 2},
        {&gelesen.m_nDezimalen, -1, 9},
        {&gelesen.m_nDimension, kKeineDimension, kGewicht},
        {&gelesen.m_nEinheit, kKeineEinheit, kKilogramm},
    };
    if (!ReadBinString(pDatei, gelesen.m_strTitel))
        return false;
    for (SFeld& feld : felder)
    {
        // The value is tested before it reaches the copy. A position of 25 ends the reading, since
        // kTypen - 1 is 24.
        if (!ReadBinInt(pDatei, feld.nWert) || feld.nWert < feld.nMin || feld.nWert > feld.nMax)
            return false;
        *feld.pZiel = feld.nWert;
    }
    *this = gelesen;
    return true;
}

bool CSpalte::WriteLayout(std::FILE* pDatei) const
{
    if (!WriteBinString(pDatei, m_strTitel))
        return false;
    // The order must match the table in ReadLayout. The first failed write ends the record, and
    // what was written before it stays in the stream, so the caller has to discard the output on
    // false.
    for (const int nWert :
         {m_nAktiv, m_nPosition, m_nBreite, m_nAusrichtung, m_nDezimalen, m_nDimension, m_nEinheit})
        if (!WriteBinInt(pDatei, nWert))
            return false;
    return true;
}

void CSpalte::GetFont(LOGFONT& font, int& nPunktGroesse, COLORREF& farbe) const
{
    font = m_Schrift.m_Font;
    nPunktGroesse = m_Schrift.m_nPunktGroesse;
    farbe = m_Schrift.m_Farbe;
}

void CSpalte::SetFont(const LOGFONT& font, int nPunktGroesse, COLORREF farbe)
{
    // The braces fill the members of CQvSchrift in the order of their declaration, so reordering
    // them there would break this line.
    m_Schrift = CQvSchrift{font, nPunktGroesse, farbe};
}
