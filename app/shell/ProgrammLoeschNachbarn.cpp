/*
 * Appends to the caller's list the identities of a dormer, its framing ones first and its house
 * sides after them; whatever the dormer lacks is skipped, so no null is added.
 */
#include "app/shell/ProgrammLoeschNachbarn.h"

#include "model/groundplan/Wand.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/Gaupe.h"

void CProgrammLoeschNachbarn::SammleGaupenKennungen(CGaupe& gaupe, std::vector<CKennungsObject*>& kennungen)
{
    // The casts give the braced list the one pointer type that kennungen holds.
    for (CKennungsObject* pKennung : {static_cast<CKennungsObject*>(gaupe.m_pKennungVorne),
                                      static_cast<CKennungsObject*>(gaupe.m_pKennungLinks),
                                      static_cast<CKennungsObject*>(gaupe.m_pKennungRechts)})
        if (pKennung)
            kennungen.push_back(pKennung);
    for (const int nSeite : {1, 4, 2})
        if (CWand* pSeite = gaupe.GetHausseite(nSeite))
            kennungen.push_back(pSeite);
}
