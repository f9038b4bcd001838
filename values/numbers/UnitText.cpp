#include "values/numbers/UnitText.h"

#include "values/Double.h"
#include "values/Int.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/Zahl.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Unit kind ids: the ids of the metre texts of the value lists.
constexpr UINT kIdMetre = 7012;
constexpr UINT kIdSquareMetre = 7014;
constexpr UINT kIdCubicMetre = 7041;
constexpr UINT kIdKiloNewtonPerSquareMetre = 7104;
constexpr UINT kIdUnits = 7013;
constexpr UINT kIdRunningMetre = 7040;
constexpr UINT kIdDegree = 7102;

// The display factor of an area (unit 2 and products above 3) or a volume (unit 3).
double AreaVolumeFactor(int nFormat, LONG nUnit)
{
    const bool volume = nUnit == kUnitVolume;
    switch (nFormat)
    {
    case kFormatCentimetres:
        return volume ? 1e6 : 1e4;
    case kFormatMillimetres:
        return volume ? 1e9 : 1e6;
    case kFormatFeet:
    case kFormatInches:
        return volume ? kFeetPerMetre * kFeetPerMetre * kFeetPerMetre : 10.76;
    default:
        return 1.0;
    }
}

// The number a value holds, for values shown as a Double.
double NumberOf(const CBasisWert& value)
{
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

double PowerOfFeet(int nFormat, double dMetric, double dFeet)
{
    return nFormat == kFormatFeet || nFormat == kFormatInches ? dFeet : dMetric;
}

// A prefix number of a feet-and-inches part; an empty part is 0.
double PartValue(const CString& part)
{
    return std::atof(part);
}
} // namespace

CString FeetInchesText(double dMetres)
{
    int feet = static_cast<int>(std::trunc(dMetres * kFeetPerMetre));
    const double rest = dMetres - feet * kMetresPerFoot;
    int inches = static_cast<int>(std::trunc(rest * kInchesPerMetre));
    const double sixtyFourths = (rest - inches * kMetresPerInch) * kInchesPerMetre * 64.0;
    int numerator = static_cast<int>(std::trunc(sixtyFourths));
    if (sixtyFourths - numerator >= 0.5)
        ++numerator;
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
    while (numerator != 0 && numerator % 2 == 0)
    {
        numerator /= 2;
        denominator /= 2;
    }
    CString text;
    if (feet != 0)
        text.AppendFormat("%d%s", feet, "'");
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
    const int decimals = value.m_Unit == kUnitVolume ? VolumeDecimals() : AreaDecimals();
    FormatDecimal(out, value.m_Value * AreaVolumeFactor(format, value.m_Unit), decimals);
}

void DoubleWertToDisplayText(CString& out, const CBasisWert& value, int nUnitSystem)
{
    Double copy(NumberOf(value));
    copy.CBasisWert::operator=(value);
    if (value.IsDouble())
        copy.m_Unit = static_cast<const Double&>(value).m_Unit;
    DoubleToDisplayText(out, copy, nUnitSystem);
}

BOOL ParseDouble(CString& text, Double* pOut, int nUnitSystem)
{
    const int format = ResolveFormat(nUnitSystem);
    pOut->m_Value = 0.0;
    pOut->m_Status = CBasisWert::kSet;
    text.Remove(' ');
    text.Replace(',', '.');
    if (format == kFormatFeet)
    {
        double metres = 0.0;
        const int apostrophe = text.Find('\'');
        int start = 0;
        if (apostrophe >= 0)
        {
            metres += PartValue(text.Left(apostrophe)) * kMetresPerFoot;
            start = apostrophe + 1;
        }
        const int quote = text.Find('"', start);
        const int slash = text.Find('/', start);
        if (quote >= 0 && (slash < 0 || quote < slash))
        {
            metres += PartValue(text.Mid(start, quote - start)) * kMetresPerInch;
            start = quote + 1;
        }
        if (slash >= start)
        {
            const double numerator = PartValue(text.Mid(start, slash - start));
            const double denominator = PartValue(text.Mid(slash + 1, 2));
            metres += numerator / denominator * kMetresPerInch;
        }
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
        {kIdMetre, 2285, 2286, 2284, 2283},
        {kIdSquareMetre, 7100, 2611, 2613, 2613},
        {kIdCubicMetre, 7101, 2612, 2614, 2614},
        {kIdKiloNewtonPerSquareMetre, 7104, 7104, 7110, 7110},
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
    return nKindId;
}

void ValueListText(CString& out, UINT nLabelId, double dValue, int nKind, int nDecimals)
{
    const int format = GetEingabeformat();
    const UINT kind = static_cast<UINT>(nKind);
    const bool isArea = kind == kUnitArea || kind == kIdSquareMetre;
    const bool isVolume = kind == kUnitVolume || kind == kIdCubicMetre;
    const double f = kFeetPerMetre;

    CString number;
    if (kind == kIdUnits)
        number = IntToText(static_cast<int>(dValue));
    else if (kind == kIdDegree)
        WinkelToText(number, Winkel(dValue), nDecimals);
    else
    {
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
        else if (kind == kUnitLength || kind == kIdMetre || kind == kIdRunningMetre)
            shown *= LengthFactor(format);
        else if (kind == kIdKiloNewtonPerSquareMetre)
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

CString NumberMask(int nKind)
{
    return nKind == kUnitLength ? CString(" **.***") : CString(" *.****");
}

CString AlignNumberText(const CString& text, int nBefore, int /*nAfter: no effect on the result*/)
{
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
        return LoadLanguageString(7012);
    case kFormatCentimetres:
        return LoadLanguageString(2285);
    case kFormatMillimetres:
        return LoadLanguageString(2286);
    default:
        return LoadLanguageString(2617);
    }
}
