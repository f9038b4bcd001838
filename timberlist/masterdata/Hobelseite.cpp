/*
 * Translates between planing-sides codes and language texts through one table indexed by code, so
 * reading a text back is a search over the same texts that are shown.
 */
#include "timberlist/masterdata/Hobelseite.h"

#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/masterdata/Klassen.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The position is the code, so the order must not change. Entry 0 is only a filler, as
// PlaningSidesText answers code 0 before it looks here.
constexpr UINT kHobelTexte[CHobelseite::kCodes] = {0,
                                                   IDS_QV_PLANING_B,
                                                   IDS_QV_PLANING_H,
                                                   IDS_QV_PLANING_BH,
                                                   IDS_QV_PLANING_BB,
                                                   IDS_QV_PLANING_HH,
                                                   IDS_QV_PLANING_BBH,
                                                   IDS_QV_PLANING_BHH,
                                                   IDS_QV_PLANING_BBHH};
} // namespace

CString CHobelseite::PlaningSidesText(int nCode)
{
    if (nCode == 0)
        return kKeineKlasse;
    if (nCode < 0 || nCode >= kCodes)
        return "???";
    return LoadLanguageString(kHobelTexte[nCode]);
}

int CHobelseite::PlaningSidesCode(const CString& strText)
{
    // Starts at 1, so "-" and an unknown text both end as 0, while the text of IDS_QV_PLANING_BB
    // gives 4.
    for (int nCode = 1; nCode < kCodes; ++nCode)
        if (strText == PlaningSidesText(nCode))
            return nCode;
    return 0;
}

std::vector<CHobelseite> CHobelseite::AlleCodes()
{
    std::vector<CHobelseite> seiten;
    for (int nCode = 0; nCode < kCodes; ++nCode)
        seiten.emplace_back(nCode);
    return seiten;
}
