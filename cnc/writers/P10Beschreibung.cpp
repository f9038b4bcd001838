/*
 * Reads the text columns of a P10 machining description and derives its type, end kind and angles
 * from them. NeueBeschreibung picks the class from the code, and P10Typ maps code and columns to
 * the type number that IstStirnBearbeitung later tests in m_nTyp. Columns are counted from 1 to 10
 * and stored from index 0; unreadable or out-of-range ones answer 0 or empty text instead of
 * failing. The angle methods work in degrees.
 */
#include "cnc/writers/P10Beschreibung.h"

#include "geometry/MaschinenVektor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
// The K1 codes of machinings that belong to an end of the member.
constexpr int kStirnCodes[] = {100, 103, 200, 300, 301,  302,  303,  304,  401,  500, 501,
                               700, 900, 901, 902, 1000, 1001, 1100, 1200, 1300, 1400};

// The clamp keeps a ratio that rounding pushed just past 1 from turning into NaN.
double AsinGrad(double d)
{
    return BogenZuGrad(std::asin(std::clamp(d, -1.0, 1.0)));
}
} // namespace

Beschreibung::Beschreibung()
{
    // The end of each range is exclusive: entries 1 to 4 and 11 to 15 start at -1, the others at
    // 0.
    std::fill(std::begin(m_Plan), std::end(m_Plan), 0);
    std::fill(m_Plan + 1, m_Plan + 5, -1);
    std::fill(m_Plan + 11, m_Plan + 16, -1);
}

double Beschreibung::Zahl(int n) const
{
    if (n < 1 || n > 10)
        return 0.0;
    const char* pszText = m_P[n - 1].GetString();
    char* pszEnde = nullptr;
    const double d = std::strtod(pszText, &pszEnde);
    // Text without a leading number, infinity and NaN all give 0, so a caller cannot tell them
    // from a real 0.
    return pszEnde != pszText && std::isfinite(d) ? d : 0.0;
}

int Beschreibung::I(int n) const
{
    if (n < 1 || n > 10)
        return 0;
    // Base 10 keeps leading zeros from meaning octal, and reading stops at the first non-digit:
    // "12.7" gives 12.
    const long l = std::strtol(m_P[n - 1].GetString(), nullptr, 10);
    return l >= INT32_MIN && l <= INT32_MAX ? static_cast<int>(l) : 0;
}

CString Beschreibung::Text(int n) const
{
    return n >= 1 && n <= 10 ? m_P[n - 1] : CString();
}

void Beschreibung::SetzeSpalte(int n, long nWert)
{
    if (n >= 1 && n <= 10)
        m_P[n - 1].Format("%9ld", nWert);
}

int Beschreibung::CodeNummer() const
{
    return std::atoi(m_strCode.GetString());
}

// Answers 1 for a code outside kStirnCodes, otherwise 2 for a side from 0 up and 3 for a negative
// side.
int Beschreibung::Stirnart() const
{
    const int nCode = CodeNummer();
    if (std::find(std::begin(kStirnCodes), std::end(kStirnCodes), nCode) == std::end(kStirnCodes))
        return 1;
    return m_nSeite >= 0 ? 2 : 3;
}

BOOL Beschreibung::IstStirnBearbeitung(int nStirnart) const
{
    if (Stirnart() != nStirnart)
        return FALSE;
    switch (m_nTyp)
    {
    case 10:
    case 11:
    case 15:
    case 16:
    case 17:
    case 18:
    case 22:
    case 24:
    case 28:
    case 35:
        return TRUE;
    case 1:
    {
        // Type 1 counts only when column 4 or 5 holds something other than 0 and 900: 900 and 0
        // give FALSE, 900 and 450 give TRUE.
        const auto schraeg = [](int n) { return n != 900 && n != 0; };
        return schraeg(I(4)) || schraeg(I(5));
    }
    default:
        return FALSE;
    }
}

double Blatt_Kaemmung::GibWinkel() const
{
    return BogenZuGrad(std::atan((GibLaenge3() - GibLaenge2()) / GibWert4()));
}

// A variant other than 0 takes column 7. Variant 0 prefers column 8 and computes the angle only
// when that is 0: a length difference of 0.05 over 0.1 gives 30 degrees.
double Blatt_laengs_geneigt::GibNeigung() const
{
    if (m_nVariante != 0)
        return A(7);
    if (A(8) != 0.0)
        return A(8);
    return GibWert4() != 0.0 ? AsinGrad((GibLaenge3() - GibLaenge2()) / GibWert4()) : 0.0;
}

// For an inclination of 30, variant 2 gives 150 below side 1 and 60 from side 1 up, variant 1
// gives 30 and -60. The default splits by Stirnart instead, giving 60 for 2 and 120 otherwise, so
// there side 0 of an end code goes with the positive sides.
double Blatt_laengs_geneigt::GibRestWinkel() const
{
    const double x = GibNeigung();
    switch (m_nVariante)
    {
    case 2:
        return m_nSeite < 1 ? 180.0 - x : 90.0 - x;
    case 1:
        return m_nSeite < 1 ? x : x - 90.0;
    default:
        return Stirnart() == 2 ? 90.0 - x : x + 90.0;
    }
}

BOOL Blatt_diagonal_geneigt::IstDiagonalNichtDurch() const
{
    // The sign of the side is ignored: 1 and 3 compare with the width, others with the height.
    // Falling short by 0.001 or less still counts as through.
    const int nSeite = std::abs(m_nSeite);
    return L(5) + 0.001 < (nSeite == 1 || nSeite == 3 ? Breite() : Hoehe());
}

double Blatt_diagonal_geneigt::GibRestWinkel() const
{
    const double dRest = 90.0 - GibNeigung();
    return m_nVariante == 1 ? 180.0 - dRest : dRest;
}

Markierung_P10::Markierung_P10()
{
    m_strCode = "0600";
    m_nTyp = 26;
}

Geissfuss::Geissfuss()
{
    // P10Typ answers 5 for code 200, so taking m_nTyp from there would lose the 28 set here.
    m_strCode = "0200";
    m_nTyp = 28;
}

// P8 and P9 only decide between the variants with and without tenon, code 1000 by P9 and 1001 by
// P8; they are not stored in the new object. Blank text counts as 0.
std::unique_ptr<Beschreibung> NeueBeschreibung(int nCode, const CString& strP8, const CString& strP9)
{
    const auto nichtNull = [](const CString& text)
    { return std::strtol(text.GetString(), nullptr, 10) != 0; };
    switch (nCode)
    {
    case 19:
        return std::make_unique<Blatt_Kaemmung>();
    case 109:
        return std::make_unique<Saegenut>();
    case 300:
        return std::make_unique<Blatt_laengs_geneigt>();
    case 301:
        return std::make_unique<Blatt_diagonal_geneigt>();
    case 600:
        return std::make_unique<Markierung_P10>();
    case 601:
        return std::make_unique<BESCHRIFTUNG_P10>();
    case 1000:
        if (nichtNull(strP9))
            return std::make_unique<Versatz_Untergurt_mit_Zapfen>();
        return std::make_unique<Versatz_Untergurt>();
    case 1001:
        if (nichtNull(strP8))
            return std::make_unique<Versatz_Strebe_mit_Zapfen>();
        return std::make_unique<Versatz_Strebe>();
    default:
        return std::make_unique<Beschreibung>();
    }
}

// Codes 301, 500 and 501 also depend on columns, so these must be filled before the call. An
// unknown code gives 0.
int P10Typ(const Beschreibung& b)
{
    switch (b.CodeNummer())
    {
    case 100:
        return 1;
    case 101:
        return 4;
    case 102:
        return 3;
    case 103:
        return 2;
    case 109:
        return 111;
    case 200:
        return 5;
    case 201:
        return 7;
    case 202:
        return 6;
    case 203:
        return 8;
    case 300:
    case 302:
    case 304:
        return 15;
    case 301:
        // Column 10 goes first, whatever column 7 holds. After that 898 to 902 gives 15, and 903
        // already 16.
        if (b.I(10) != 0)
            return 19;
        return b.I(7) > 897 && b.I(7) < 903 ? 15 : 16;
    case 303:
        return 23;
    case 400:
        return 14;
    case 500:
        return b.I(4) == 900 ? 10 : 11;
    case 501:
        return b.I(4) == 900 ? 10 : 35;
    case 502:
    case 503:
        return 12;
    case 600:
    case 601:
        return 26;
    case 700:
        return 21;
    case 1000:
        return 33;
    case 1001:
        return 34;
    case 1100:
        return 24;
    case 1200:
        return 17;
    case 1300:
        return 18;
    case 1400:
        return 27;
    default:
        return 0;
    }
}
