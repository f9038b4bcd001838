/*
 * Makes a CZeichnungs_ID for each area with BEREICH_AKTIV, leaving out additional areas that are
 * not shown. A first pass looks for an active, shown additional area; only when there is none does
 * the current area's ID get BEREICH_MASSSTAB_TEXT.
 */
#include "sheets/ArbeitsBlatt.h"
#include "sheets/layout/ZeichnungsID.h"

int CArbeitsBlatt::ErzeugeZeichnungsIDs()
{
    bool bZusatzAktiv = false;
    for (const auto& pBereich : m_Bereiche)
        if (pBereich->IsZusatzBereich() && (pBereich->GetFlags() & CArbeitsBereich::BEREICH_AKTIV) &&
            pBereich->IsEingeblendet())
            bZusatzAktiv = true;
    const CArbeitsBereich* pAktuell = GetAktiverBereich();
    for (const auto& pBereich : m_Bereiche)
    {
        if (!(pBereich->GetFlags() & CArbeitsBereich::BEREICH_AKTIV))
            continue;
        if (pBereich->IsZusatzBereich() && !pBereich->IsEingeblendet())
            continue;
        CRefPointer<CZeichnungs_ID> pZid(new CZeichnungs_ID(pBereich.get()));
        if (pBereich.get() == pAktuell && !bZusatzAktiv)
            pZid->m_dwFlags |= CArbeitsBereich::BEREICH_MASSSTAB_TEXT;
    }
    return GetBereichAnzahl();
}
