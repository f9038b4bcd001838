/*
 * Hands out counter values and writes them to members through BenenneHolz. Both passes take the
 * last value used and return the new last one, so a caller can feed the result into the next call
 * to continue the series.
 */
#include "model/numbering/NummernDurchgang.h"

#include "model/members/Holz.h"
#include "model/numbering/NummernSchema.h"
#include "model/positions/BasePosition.h"

#include <string>

int NummerierePositionen(const std::vector<CBasePosition*>& positionen, const CString& strLabel,
                         const CString& strPraefix, int nStellen, int nZaehler)
{
    for (const CBasePosition* pPosition : positionen)
    {
        const int nStuecke = pPosition->GetHolzAnzahl();
        // An empty position is skipped before the counter moves, so it leaves no gap.
        if (nStuecke < 1)
            continue;
        const CString strName = strLabel + strPraefix + NummernText(++nZaehler, nStellen);
        // Pieces count from 1 and a missing one keeps its index: after counter 4, with prefix "P"
        // and three digits, three pieces lacking the second give P005/1 and P005/3.
        for (int i = 1; i <= nStuecke; ++i)
            if (CHolz* pHolz = pPosition->GetHolzNr(i))
                BenenneHolz(*pHolz, nZaehler,
                            nStuecke == 1 ? strName : strName + "/" + CString(std::to_string(i).c_str()));
    }
    return nZaehler;
}

int NummeriereHoelzer(const std::vector<CHolz*>& hoelzer, const CString& strLabel, const CString& strPraefix,
                      int nStellen, int nZaehler)
{
    for (CHolz* pHolz : hoelzer)
    {
        ++nZaehler;
        BenenneHolz(*pHolz, nZaehler, strLabel + strPraefix + NummernText(nZaehler, nStellen));
    }
    return nZaehler;
}

void BenenneHolz(CHolz& holz, int nNummer, const CString& strName)
{
    holz.SetNummer(nNummer);
    holz.SetBezeichnung(strName);
}

const CTraegerFlaeche* TraegerFlaecheVon(const CHolz& holz)
{
    const CBasePosition* pPosition = holz.GetPosition();
    return pPosition && pPosition->GetTraegerFlaeche() ? pPosition->GetTraegerFlaeche()
                                                       : holz.GetTraegerFlaeche();
}
