// What the building computation asks of its openings after it rebuilt the carrier planes and
// distributed the members: the top of the lower trimmer, and the sweep of openings whose hole is
// too small to be one.
#include "model/computation/object/AuswechslungsPruefung.h"

#include "core/FeldPtr.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/OpeningIds.h"

#include <vector>

BOOL CAuswechslung::GetWechselOberkante(double& dOberkante) const
{
    const CFlaechenPosition* pPosition =
        m_WechselPositionenUnten.GetSize() > 0
            ? m_WechselPositionenUnten.GetAt(m_WechselPositionenUnten.m_nBase)
            : nullptr;
    const CHolz* pHolz = pPosition && pPosition->GetHolzAnzahl() > 0 ? pPosition->GetHolzNr(1) : nullptr;
    if (!pHolz)
        return FALSE;
    CPunkt minimum;
    CPunkt maximum;
    pHolz->HuellKoerper(minimum, maximum);
    const CGeschoss* pGeschoss = GetGeschoss();
    const CWandhoehe* pWandhoehe = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    dOberkante = maximum.z - (pWandhoehe ? pWandhoehe->GetUntereHoehe() : 0.0);
    return TRUE;
}

int PruefeAuswechslungen()
{
    std::vector<CPtr<CAuswechslung>> ungueltige;
    CTypIter<CAuswechslung> iter(FALSE);
    for (CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
        if (!pOeffnung->HatLoch())
            ungueltige.emplace_back(pOeffnung);
    int nGeloescht = 0;
    for (const CPtr<CAuswechslung>& pOeffnung : ungueltige)
    {
        if (!pOeffnung)
            continue;
        if (const CTraegerFlaeche* pFlaeche = pOeffnung->GetTraegerFlaeche())
            CGesamtBerechnungsDienste::Get().VermerkeLaufHinweis(
                IDS_AUSWECHSLUNG_UNGUELTIG, pFlaeche->GetKurzText() + " - " + pFlaeche->GetBeschreibung());
        CLoeschDienste::Get().LoescheAuswechslung(pOeffnung);
        ++nGeloescht;
    }
    return nGeloescht;
}
