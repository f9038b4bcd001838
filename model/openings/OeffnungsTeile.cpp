/*
 * Registers the opening parts' classes and puts a part's solid into the caller's array. Without an
 * array or a solid nothing is added and FALSE comes back.
 */
#include "model/openings/OeffnungsTeile.h"

#include "core/GraphObjArray.h"

IMPLEMENT_DYNAMIC(COeffnungsTeil, CDialogTarget)
IMPLEMENT_SERIAL(CRahmen, COeffnungsTeil, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CLeibung, COeffnungsTeil, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CScheibe, COeffnungsTeil, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CTuerFlaeche, COeffnungsTeil, VERSIONABLE_SCHEMA | 1)

BOOL COeffnungsTeil::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    (void)pBereich;
    if (!pArray || !m_pKoerper)
        return FALSE;
    pArray->Add(m_pKoerper);
    return TRUE;
}
