#include "model/positions/KantenPosition.h"

#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/services/LoeschDienste.h"

void CKantenPosition::ErsetzeAndereAufKante(const CTraegerKante& kante, UINT nArtId, bool bFragen,
                                            int& nAntwort) const
{
    for (CKantenPosition* pAlt : CKantenPositionsVerzeichnis::AufKante(kante))
    {
        if (pAlt == this || pAlt->GetNameID() != nArtId)
            continue;
        if (bFragen && pAlt->GetHolzAnzahl() > 0)
        {
            if (nAntwort == 0)
                nAntwort = CHolzBlattAuswahl::Get().BestaetigeHoelzerErsetzen() ? 1 : 2;
            if (nAntwort != 1)
                continue;
        }
        CLoeschDienste::Get().LoeschePosition(pAlt);
    }
}
