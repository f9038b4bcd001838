// The eaves boarding's length changed in the rafter division's dialog: the boarding faces of the
// chosen planes depend on it.
#include "model/positions/Traufschalung.h"

#include "model/carriers/DachSchalungsflaechen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/MemberIds.h"

// The answer is true with nResult 0 on each path, so other values and a closed sheet pass through
// without effect.
bool CTraufschalung::OnUpdateDataItemEx(UINT nValueId, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 0;
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (nValueId != IDS_TRAUFSCHALUNG_LAENGE || !blatt.IstOffen())
        return true;
    // The first null ends the selection; an entry that is no carrier plane fails the cast and is
    // skipped.
    for (int i = 0; CRefObject* pObjekt = blatt.GetAuswahlHolz(i); ++i)
    {
        auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pObjekt);
        const CTeilung* pTeilung = pFlaeche ? CTeilung::FindeTeilung(pFlaeche) : nullptr;
        const auto* pSparren = pTeilung ? dynamic_cast<const CSparren*>(pTeilung->GetMuster()) : nullptr;
        // The discard below is reached only by a plane whose division has a rafter pattern with
        // its boarding length in the state kEntered.
        if (!pSparren || pSparren->m_Traufschalung.m_Laenge.m_Status != CBasisWert::kEntered)
            continue;
        if (CDachSchalungsflaechen* pSchalung = pFlaeche->GetDachSchalungsflaechen())
            pSchalung->AllesVerwerfen();
    }
    return true;
}
