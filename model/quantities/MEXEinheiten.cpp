/*
 * Builds the unit names that the outputs look up by unit index, with the length, area and volume
 * names chosen by the input format. The order of the Add calls is that index, so it must agree
 * with the unit constants of CMEEintrag and with the unit codes in MEXEintrag.cpp.
 */
#include "model/quantities/MEXEinheiten.h"

#include "sprache/common/ids/UnitIds.h"
#include "values/ValueSettings.h"
#include "values/text/LanguageStrings.h"

CStringArray MEXEinheiten()
{
    struct SEinheiten
    {
        UINT laenge, flaeche, volumen;
    };
    static constexpr SEinheiten kMeter = {IDS_UNIT_RUNNING_METRE, IDS_UNIT_SQUARE_METRE,
                                          IDS_UNIT_CUBIC_METRE};
    static constexpr SEinheiten kZentimeter = {IDS_UNIT_RUNNING_CENTIMETRE, IDS_UNIT_SQUARE_CENTIMETRE,
                                               IDS_UNIT_CUBIC_CENTIMETRE};
    static constexpr SEinheiten kMillimeter = {IDS_UNIT_RUNNING_MILLIMETRE, IDS_UNIT_SQUARE_MILLIMETRE,
                                               IDS_UNIT_CUBIC_MILLIMETRE};
    static constexpr SEinheiten kFuss = {IDS_UNIT_RUNNING_FOOT, IDS_UNIT_SQUARE_FOOT, IDS_UNIT_CUBIC_FOOT};
    // Formats 3 and 4 share the foot names; a value outside 1 to 4 falls back on metres.
    const int nFormat = GetEingabeformat();
    const SEinheiten& e = nFormat == 1                   ? kZentimeter
                          : nFormat == 2                 ? kMillimeter
                          : nFormat == 3 || nFormat == 4 ? kFuss
                                                         : kMeter;
    // Comparing addresses works because e refers to one of the four static sets and is not a copy.
    const bool bMeter = &e == &kMeter;
    CStringArray einheiten;
    einheiten.Add(LoadLanguageString(IDS_UNIT_PIECES));
    einheiten.Add(LoadLanguageString(e.laenge));
    einheiten.Add(LoadLanguageString(e.flaeche));
    einheiten.Add(LoadLanguageString(e.volumen));
    // An empty name still takes its place, so that the names after it keep their index.
    einheiten.Add(CString());
    einheiten.Add(bMeter ? LoadLanguageString(IDS_UNIT_CUBIC_METRE) : CString());
    einheiten.Add(CString());
    return einheiten;
}
