/*
 * Turns lengths, areas and volumes held in metres into texts of a chosen format and reads typed
 * texts back. Output multiplies by LengthFactor or AreaVolumeFactor and goes through
 * FormatDecimal; input evaluates the text as an expression and converts the result to metres.
 * Lengths in feet are the exception: FeetInchesText and FeetInchesToMetres split them into feet,
 * inches and a fraction. The value-list functions take the current input format and show feet as
 * decimals, while the display and parse functions are told the format.
 */
#include "values/numbers/UnitText.h"

#include "sprache/common/ids/UnitIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/Zahl.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

#include <climits>
#include <cmath>

namespace
{
// The display factor of an area (unit 2 and products above 3) or a volume (unit 3).
double AreaVolumeFactor(int nFormat, LONG nUnit)
{
    // A unit other than the volume counts as an area. DoubleToDisplayText multiplies by this
    // factor and ParseDoubleOfKind divides by it, so no branch may return 0; 2.5 square metres
    // show as 25000 square centimetres.
    const bool volume = nUnit == kUnitVolume;
    switch (nFormat)
    {
    case kFormatCentimetres:
        return volume ? 1e6 : 1e4;
    case kFormatMillimetres:
        return volume ? 1e9 : 1e6;
    case kFormatFeet:
    case kFormatInches:
        // Inches share the factor of feet, because areas and volumes are named in square and cubic
        // feet for both (see UnitTextId).
        return volume ? kFeetPerMetre * kFeetPerMetre * kFeetPerMetre : 10.76;
    default:
        return 1.0;
    }
}

// The number a value holds, for values shown as a Double.
double NumberOf(const CBasisWert& value)
{
    // Each cast relies on the type test before it; a value of another type counts as 0.
    if (value.IsDouble())
        return static_cast<const Double&>(value).m_Value;
    if (value.IsZahl())
        return static_cast<const Zahl&>(value).m_Value;
    if (value.IsWinkel())
        return static_cast<const Winkel&>(value).m_Value;
    if (value.IsInt() || value.IsListptr())
        return static_cast<const Int&>(value).m_Value;
    return 0.0;
}

// Length units per metre. Feet come out as a decimal number here; DoubleToDisplayText calls
// FeetInchesText for them instead.
double LengthFactor(int nFormat)
{
    switch (nFormat)
    {
    case kFormatCentimetres:
        return 100.0;
    case kFormatMillimetres:
        return 1000.0;
    case kFormatFeet:
        return kFeetPerMetre;
    case kFormatInches:
        return 39.37;
    default:
        return 1.0;
    }
}

// Picks the feet factor for feet and inches alike and the metric one otherwise.
double PowerOfFeet(int nFormat, double dMetric, double dFeet)
{
    return nFormat == kFormatFeet || nFormat == kFormatInches ? dFeet : dMetric;
}

// A part of a feet-and-inches text; an empty part is 0, anything but a number fails.
bool PartValue(const CString& part, double* pValue)
{
    *pValue = 0.0;
    CString text(part);
    // A mark with nothing before it, as in '6", adds 0 instead of failing.
    return text.IsEmpty() || EvaluateNumberText(text, pValue);
}

// Feet, inches and a fraction of an inch (5'3"1/4) in metres. A text without any of the marks is
// a number of feet.
bool FeetInchesToMetres(const CString& text, double* pMetres)
{
    const int apostrophe = text.Find('\'');
    const int quote = text.Find('"');
    const int slash = text.Find('/');
    if (apostrophe < 0 && quote < 0 && slash < 0)
    {
        CString feet(text);
        double value = 0.0;
        if (!EvaluateNumberText(feet, &value))
            return false;
        *pMetres = value * kMetresPerFoot;
        return true;
    }
    // 5'3"1/4 adds up as 5 * 0.3048 = 1.524, 3 * 0.0254 = 0.0762 and 0.25 * 0.0254 = 0.00635,
    // together 1.60655 m. start moves behind each mark that has been read.
    double metres = 0.0;
    double part = 0.0;
    int start = 0;
    if (apostrophe >= 0)
    {
        if (!PartValue(text.Left(apostrophe), &part))
            return false;
        metres += part * kMetresPerFoot;
        start = apostrophe + 1;
    }
    const int inchMark = text.Find('"', start);
    const int fraction = text.Find('/', start);
    // A quote counts as the inch mark only when it stands before the slash. In 3/4" it closes the
    // fraction, so 3 is the numerator and not whole inches.
    if (inchMark >= 0 && (fraction < 0 || inchMark < fraction))
    {
        if (!PartValue(text.Mid(start, inchMark - start), &part))
            return false;
        metres += part * kMetresPerInch;
        start = inchMark + 1;
    }
    // Without a slash, fraction is -1 and so below start, which is never negative.
    if (fraction >= start)
    {
        double numerator = 0.0;
        double denominator = 0.0;
        // The denominator is the digits of the two characters after the slash (4 of 4").
        const CString denominatorText = text.Mid(fraction + 1, 2).SpanIncluding("0123456789");
        // An empty denominator reads as 0 and is refused together with a typed 0, before the
        // division.
        if (!PartValue(text.Mid(start, fraction - start), &numerator) ||
            !PartValue(denominatorText, &denominator) || denominator == 0.0)
            return false;
        metres += numerator / denominator * kMetresPerInch;
    }
    *pMetres = metres;
    return true;
}
} // namespace

CString FeetInchesText(double dMetres)
{
    const double dFeet = std::trunc(dMetres * kFeetPerMetre);
    // From here on a double holds no inches beside the feet: the feet are shown alone, and a value
    // that is no number as the decimal texts show it.
    constexpr double kFeetWithoutInches = 1e15;
    if (!std::isfinite(dFeet))
        return DoubleToText(dFeet, 0);
    if (std::fabs(dFeet) >= kFeetWithoutInches)
        return DoubleToText(dFeet, 0) + "'";
    // The two returns above keep dFeet finite and below 1e15 in size, so the cast cannot overflow.
    auto feet = static_cast<long long>(dFeet);
    const double rest = dMetres - dFeet * kMetresPerFoot;
    int inches = static_cast<int>(std::trunc(rest * kInchesPerMetre));
    // What is left below an inch, in 64ths: 1 m is 3 feet, 3 inches and 23.69 64ths, which become
    // 24 and later 3/8.
    const double sixtyFourths = (rest - inches * kMetresPerInch) * kInchesPerMetre * 64.0;
    int numerator = static_cast<int>(std::trunc(sixtyFourths));
    if (sixtyFourths - numerator >= 0.5)
        ++numerator;
    // Carries run from the smallest part up, since a full 64/64 can make the twelfth inch: 0.3047
    // m gives 0 feet, 11 inches and 63.75 64ths, then 12 inches, then 1'.
    if (numerator == 64)
    {
        numerator = 0;
        ++inches;
    }
    // A whole foot can come out as 12 inches through rounding of the foot factor (0.3048 m).
    if (inches == 12 || inches == -12)
    {
        feet += inches / 12;
        inches = 0;
    }
    int denominator = 64;
    // Halves until the numerator is odd: 24/64, 12/32, 6/16, 3/8. The test for 0 is needed because
    // 0 stays even for ever.
    while (numerator != 0 && numerator % 2 == 0)
    {
        numerator /= 2;
        denominator /= 2;
    }
    CString text;
    if (feet != 0)
        text.AppendFormat("%lld%s", feet, "'");
    if (inches != 0)
        text.AppendFormat("%d%s", inches, "\"");
    if (numerator != 0)
        text.AppendFormat("%d/%d", numerator, denominator);
    return text.IsEmpty() ? CString("0") : text;
}

void DoubleToDisplayText(CString& out, const Double& value, int nUnitSystem)
{
    const int format = ResolveFormat(nUnitSystem);
    if (value.m_Unit == kUnitLength)
    {
        if (format == kFormatFeet)
            out = FeetInchesText(value.m_Value);
        else
            FormatDecimal(out, value.m_Value * LengthFactor(format), LengthDecimals());
        return;
    }
    // The decimals follow the current input format even when nUnitSystem names another.
    const int decimals = value.m_Unit == kUnitVolume ? VolumeDecimals() : AreaDecimals();
    FormatDecimal(out, value.m_Value * AreaVolumeFactor(format, value.m_Unit), decimals);
}

void DoubleWertToDisplayText(CString& out, const CBasisWert& value, int nUnitSystem)
{
    Double copy(NumberOf(value));
    // The qualified assignment copies only the base part, such as the status, and leaves the
    // number set above; the unit is taken over separately, from a Double alone.
    copy.CBasisWert::operator=(value);
    if (value.IsDouble())
        copy.m_Unit = static_cast<const Double&>(value).m_Unit;
    DoubleToDisplayText(out, copy, nUnitSystem);
}

BOOL ParseDouble(CString& text, Double* pOut, int nUnitSystem)
{
    const int format = ResolveFormat(nUnitSystem);
    // Set before any return, so that a failed reading leaves 0.0; TextToDouble relies on it.
    pOut->m_Value = 0.0;
    pOut->m_Status = CBasisWert::kSet;
    text.Remove(' ');
    text.Replace(',', '.');
    if (format == kFormatFeet)
    {
        double metres = 0.0;
        if (!FeetInchesToMetres(text, &metres) || !std::isfinite(metres))
            return FALSE;
        // The metres go back into text, which the common evaluation below reads again; 5'3"1/4
        // becomes 1.606550. The switch therefore has no case for feet.
        text.Format("%f", metres);
    }
    double value = 0.0;
    if (!EvaluateNumberText(text, &value))
        return FALSE;
    switch (format)
    {
    case kFormatCentimetres:
        value *= 0.01;
        break;
    case kFormatMillimetres:
        value *= 0.001;
        break;
    case kFormatInches:
        value *= kMetresPerInch;
        break;
    default:
        break;
    }
    pOut->m_Value = value;
    return TRUE;
}

BOOL ParseDoubleOfKind(CString& text, Double* pOut, int nUnitSystem)
{
    if (pOut->m_Unit == kUnitLength)
        return ParseDouble(text, pOut, nUnitSystem);
    pOut->m_Value = 0.0;
    pOut->m_Status = CBasisWert::kSet;
    double value = 0.0;
    if (!EvaluateNumberText(text, &value))
        return FALSE;
    // In centimetres a typed area of 25000 is divided by 1e4 and gives 2.5 square metres.
    pOut->m_Value = value / AreaVolumeFactor(ResolveFormat(nUnitSystem), pOut->m_Unit);
    return TRUE;
}

double TextToDouble(CString& text, int nUnitSystem)
{
    Double d;
    ParseDouble(text, &d, nUnitSystem);
    return d.m_Value;
}

UINT UnitTextId(UINT nKindId)
{
    // Per kind: the ids for centimetres, millimetres, feet and inches.
    static const struct
    {
        UINT kind, cm, mm, ft, in;
    } table[] = {
        {IDS_UNIT_METRE, IDS_UNIT_CENTIMETRE, IDS_UNIT_MILLIMETRE, IDS_UNIT_FOOT, IDS_UNIT_INCH},
        {IDS_UNIT_SQUARE_METRE, IDS_UNIT_SQUARE_CENTIMETRE, IDS_UNIT_SQUARE_MILLIMETRE, IDS_UNIT_SQUARE_FOOT,
         IDS_UNIT_SQUARE_FOOT},
        {IDS_UNIT_CUBIC_METRE, IDS_UNIT_CUBIC_CENTIMETRE, IDS_UNIT_CUBIC_MILLIMETRE, IDS_UNIT_CUBIC_FOOT,
         IDS_UNIT_CUBIC_FOOT},
        {IDS_UNIT_KN_PER_SQUARE_METRE, IDS_UNIT_KN_PER_SQUARE_METRE, IDS_UNIT_KN_PER_SQUARE_METRE,
         IDS_UNIT_POUND_PER_SQUARE_FOOT, IDS_UNIT_POUND_PER_SQUARE_FOOT},
    };
    for (const auto& row : table)
    {
        if (row.kind != nKindId)
            continue;
        switch (GetEingabeformat())
        {
        case kFormatCentimetres:
            return row.cm;
        case kFormatMillimetres:
            return row.mm;
        case kFormatFeet:
            return row.ft;
        case kFormatInches:
            return row.in;
        default:
            return row.kind;
        }
    }
    // A kind without a row keeps its own id in each format.
    return nKindId;
}

void ValueListText(CString& out, UINT nLabelId, double dValue, int nKind, int nDecimals)
{
    const int format = GetEingabeformat();
    // nKind carries two ranges: 1 to 3 for the plain kinds and text ids for the others, so both
    // spellings are tested.
    const UINT kind = static_cast<UINT>(nKind);
    const bool isArea = kind == kUnitArea || kind == IDS_UNIT_SQUARE_METRE;
    const bool isVolume = kind == kUnitVolume || kind == IDS_UNIT_CUBIC_METRE;
    const double f = kFeetPerMetre;

    CString number;
    if (kind == IDS_UNIT_PIECES)
    {
        // A count beyond the integers keeps its integer text form without passing through an int.
        number = std::fabs(dValue) <= INT_MAX ? IntToText(static_cast<int>(dValue))
                                              : " " + DoubleToText(std::trunc(dValue), 0);
    }
    else if (kind == IDS_UNIT_DEGREE)
        WinkelToText(number, Winkel(dValue), nDecimals);
    else
    {
        // A kind matched by no branch below keeps its number unscaled and takes the length
        // decimals.
        int decimals = LengthDecimals();
        double shown = dValue;
        if (isArea)
        {
            decimals = AreaDecimals();
            shown *= format == kFormatCentimetres   ? 1e4
                     : format == kFormatMillimetres ? 1e6
                                                    : PowerOfFeet(format, 1.0, f * f);
        }
        else if (isVolume)
        {
            decimals = VolumeDecimals();
            shown *= format == kFormatCentimetres   ? 1e6
                     : format == kFormatMillimetres ? 1e9
                                                    : PowerOfFeet(format, 1.0, f * f * f);
        }
        else if (kind == kUnitLength || kind == IDS_UNIT_METRE || kind == IDS_UNIT_RUNNING_METRE)
            shown *= LengthFactor(format);
        else if (kind == IDS_UNIT_KN_PER_SQUARE_METRE)
            shown *= PowerOfFeet(format, 1.0, 20.88);
        FormatDecimal(number, shown, nDecimals != 0 ? nDecimals : decimals);
    }

    const CString label = nLabelId != 0 ? LoadLanguageString(nLabelId) : CString();
    const CString unit = kind > kUnitVolume ? LoadLanguageString(UnitTextId(kind)) : CString();
    if (label.IsEmpty() && unit.IsEmpty())
        out = number;
    else
        out = label + "\t" + number + "\t" + unit + "\t";
}

CString WertAlsText(double dValue, int nKind)
{
    const int format = GetEingabeformat();
    const bool length = nKind == kUnitLength;
    CString text;
    // Feet stay decimal here: 1 m is scaled to about 3.2808 rather than written as 3'3"3/8.
    FormatDecimal(text, dValue * (length ? LengthFactor(format) : AreaVolumeFactor(format, nKind)),
                  length                 ? LengthDecimals()
                  : nKind == kUnitVolume ? VolumeDecimals()
                                         : AreaDecimals());
    text.Replace(',', GetDecimalSeparator());
    return text;
}

CString NumberMask(int nKind)
{
    return nKind == kUnitLength ? CString(" **.***") : CString(" *.****");
}

CString AlignNumberText(const CString& text, int nBefore, int /*nAfter: no effect on the result*/)
{
    // "3.25" with nBefore 4 has its point at 1 and gets three blanks; "12" without a point counts
    // its length 2 and gets two.
    const int point = text.Find('.');
    const int position = point >= 0 ? point : text.GetLength();
    int blanks = nBefore - position;
    if (blanks <= 0)
        return text;
    if (blanks > 10)
        blanks = 10;
    return CString(' ', blanks) + text;
}

CString GetEingabeEinheitText()
{
    switch (GetEingabeformat())
    {
    case kFormatMetres:
        return LoadLanguageString(IDS_UNIT_METRE);
    case kFormatCentimetres:
        return LoadLanguageString(IDS_UNIT_CENTIMETRE);
    case kFormatMillimetres:
        return LoadLanguageString(IDS_UNIT_MILLIMETRE);
    default:
        return LoadLanguageString(IDS_UNIT_INPUT_FEET_INCHES);
    }
}
