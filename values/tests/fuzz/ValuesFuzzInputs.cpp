/*
 * Runs one typed text through the integer, number, angle and length parsers and then formats the
 * four results in many ways. Value settings and separators are shared state, so local objects
 * install them for one call and reset them on every return. The answer is false only when a
 * number, angle or length parser accepts a text and yields a value that is not finite.
 */
#include "values/tests/fuzz/ValuesFuzzInputs.h"

#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/Double.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/Zahl.h"

#include <cmath>

namespace
{
// An input format and decimals for one input.
class CFuzzValueSettings : public CValueSettings
{
public:
    CFuzzValueSettings(int nFormat, int nDecimals) : m_nFormat(nFormat), m_nDecimals(nDecimals)
    {
        Install(this);
    }
    // Installs null and not the settings from before, so two of these objects must not overlap.
    ~CFuzzValueSettings() override { Install(nullptr); }
    // A copy's destructor would uninstall the settings while the original is still in use.
    CFuzzValueSettings(const CFuzzValueSettings&) = delete;
    CFuzzValueSettings& operator=(const CFuzzValueSettings&) = delete;
    int GetEingabeformat() const override { return m_nFormat; }
    int GetWinkelNachkomma() const override { return m_nDecimals; }
    int GetZahlNachkomma() const override { return m_nDecimals; }

private:
    int m_nFormat;
    int m_nDecimals;
};

// Shows a value in every form a length, area, volume, count or angle takes.
void ShowEverywhere(double dValue)
{
    // The texts are not compared; the calls only have to get through any finite value.
    CString out;
    for (LONG nUnit : {kUnitLength, kUnitArea, kUnitVolume})
    {
        Double value(dValue);
        value.m_Unit = nUnit;
        DoubleToDisplayText(out, value, kFormatCurrent);
    }
    FeetInchesText(dValue);
    for (int nKind : {1, 2, 3, 7012, 7013, 7014, 7040, 7041, 7102, 7104})
        ValueListText(out, 0, dValue, nKind, 0);
    ZahlToEditText(out, Zahl(dValue), 0);
    WinkelToText(out, Winkel(dValue), 0);
}
} // namespace

bool FuzzNumbers(std::span<const std::uint8_t> data)
{
    // Without a first byte there is no choice to read, and the length of the rest, size minus one,
    // would wrap around.
    if (data.empty())
        return true;
    const std::uint8_t nChoice = data[0];
    // For the byte 75 the format is 75 % 5 = 0, the decimals are 9 % 8 = 1 and the separators are
    // row 1.
    const CFuzzValueSettings settings(nChoice % 5, (nChoice >> 3) % 8);
    static const char separators[][2] = {{'.', ','}, {',', '.'}, {' ', ','}, {'\'', '.'}};
    const struct CSeparators
    {
        CSeparators(char chThousands, char chDecimal) { SetLocaleSeparators(chThousands, chDecimal); }
        ~CSeparators() { SetLocaleSeparators('.', ','); }
    } locale(separators[(nChoice >> 6) % 4][0], separators[(nChoice >> 6) % 4][1]);
    const CString typed(std::string(reinterpret_cast<const char*>(data.data()) + 1, data.size() - 1));

    CString text = typed;
    int nValue = 0;
    ParseInt(text, &nValue, TRUE);
    IntToText(nValue);

    // Each parser starts from a fresh copy, so changes one makes to its text cannot reach the
    // next.
    text = typed;
    Zahl number;
    if (ParseZahl(text, &number, TRUE) && !std::isfinite(number.m_Value))
        return false;
    text = typed;
    Winkel angle;
    if (ParseWinkel(text, &angle, TRUE) && !std::isfinite(angle.m_Value))
        return false;
    text = typed;
    Double length;
    if (ParseDouble(text, &length, kFormatCurrent) && !std::isfinite(length.m_Value))
        return false;
    // Includes results of refused texts, in whatever state the parser left them.
    for (double dValue : {static_cast<double>(nValue), number.m_Value, angle.m_Value, length.m_Value})
        ShowEverywhere(dValue);
    return true;
}
