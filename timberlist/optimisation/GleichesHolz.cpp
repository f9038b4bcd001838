/*
 * Decides whether two timbers, rows or stock bars, count as the same material, and groups rows by
 * that test. Each public test reduces its arguments to the same four-value view and hands both to
 * one comparison, so a change to the rule there reaches grouping and stock matching alike.
 */
#include "timberlist/optimisation/GleichesHolz.h"

#include "timberlist/rows/RowHolz.h"
#include "timberlist/stock/Lagerholz.h"
#include "timberlist/utility/Zahlen.h"

namespace
{
// The class texts are references into the row or bar, so a view must not outlive it.
struct SQuerschnitt
{
    const CString& strQualitaet;
    const CString& strSchnitt;
    double dBreite;
    double dHoehe;
};

SQuerschnitt Von(const CRowHolz& holz)
{
    return {holz.m_strQualitaetsKlasse, holz.m_strSchnittKlasse, holz.m_dBreite, holz.m_dHoehe};
}

SQuerschnitt Von(const CLagerholz& holz)
{
    return {holz.m_strQualitaetsKlasse, holz.m_strSchnittKlasse, holz.m_dBreite, holz.m_dHoehe};
}

bool IstGleich(const SQuerschnitt& a, const SQuerschnitt& b, bool bDrehen)
{
    if (a.strQualitaet != b.strQualitaet || a.strSchnitt != b.strSchnitt)
        return false;
    // With turning, 80 by 160 mm is like 160 by 80 mm.
    return (IsNearlyEqual(a.dBreite, b.dBreite) && IsNearlyEqual(a.dHoehe, b.dHoehe)) ||
           (bDrehen && IsNearlyEqual(a.dBreite, b.dHoehe) && IsNearlyEqual(a.dHoehe, b.dBreite));
}
} // namespace

bool IstGleichesHolz(const CRowHolz& a, const CRowHolz& b, bool bDrehen)
{
    return IstGleich(Von(a), Von(b), bDrehen);
}

bool PasstLagerholz(const CLagerholz& lager, const CRowHolz& holz, bool bDrehen)
{
    return IstGleich(Von(lager), Von(holz), bDrehen);
}

bool IstGleichesLagerholz(const CLagerholz& a, const CLagerholz& b, bool bDrehen)
{
    return IstGleich(Von(a), Von(b), bDrehen);
}

std::vector<std::vector<CRowHolz*>> GruppiereHolz(const std::vector<CRowHolz*>& zeilen, bool bDrehen)
{
    std::vector<std::vector<CRowHolz*>> gruppen;
    for (CRowHolz* pHolz : zeilen)
    {
        // Comparing with the first row keeps a group from drifting: of widths 100.0, 100.8 and
        // 101.6 mm the third is like the second but not the first, so it opens its own group.
        auto it = gruppen.begin();
        while (it != gruppen.end() && !IstGleichesHolz(*it->front(), *pHolz, bDrehen))
            ++it;
        if (it == gruppen.end())
            gruppen.push_back({pHolz});
        else
            it->push_back(pHolz);
    }
    return gruppen;
}
