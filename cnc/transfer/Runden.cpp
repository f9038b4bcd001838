// The rounding of the values a writer puts into its machine file.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <cstdint>
#include <limits>

int CMaschinenUebergabe::RundeGesaettigt(double v, int n, bool& bAusserhalb)
{
    constexpr double kGroesste = std::numeric_limits<std::int32_t>::max();
    constexpr double kKleinste = std::numeric_limits<std::int32_t>::min();
    bAusserhalb = false;
    if (std::isnan(v) || n <= 0)
    {
        bAusserhalb = true;
        return 0;
    }
    // 0 counts as positive; halves go away from zero.
    const double s = v < 0.0 ? -1.0 : 1.0;
    const double k = std::trunc(std::fabs(v) * n + 0.5);
    const double dErgebnis = std::trunc(s * (k / n));
    // Tested while still a double, since casting a value beyond the int range is undefined; an
    // infinite v ends here too.
    if (!(dErgebnis <= kGroesste && dErgebnis >= kKleinste))
    {
        bAusserhalb = true;
        return v < 0.0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<int>(dErgebnis);
}

// Reports an unusable value but still returns a number: the nearest int limit, or 0 for NaN or n
// below 1.
int CMaschinenUebergabe::Runden(double v, int n)
{
    bool bAusserhalb = false;
    const int nErgebnis = RundeGesaettigt(v, n, bAusserhalb);
    if (bAusserhalb)
    {
        CString wert;
        wert.Format("%g", v);
        CString text = LoadLanguageString(IDS_WERT_AUSSERHALB);
        text.Replace("%s", wert);
        SchreibeFehler(text, TRUE);
    }
    return nErgebnis;
}
