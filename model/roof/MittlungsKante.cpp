#include "model/roof/MittlungsKante.h"

CMittlungsKante::CMittlungsKante(CObjPunkt* pVon, CObjPunkt* pBis, CEbenenKnoten* pEbene) : m_pEbene(pEbene)
{
    StartRef() = pVon;
    EndRef() = pBis;
    SetArtWort(Strecke);
}

BOOL CMittlungsKante::HebtAuf(CMittlungsKante& andere)
{
    if (m_pEbene == nullptr || m_pEbene != andere.m_pEbene)
        return FALSE;
    const BOOL bAneinander = *GetEndPunkt() == *andere.GetAnfangsPunkt() ||
                             *andere.GetEndPunkt() == *GetAnfangsPunkt();
    // Only edges that run back: two pieces of one straight boundary in the same direction stay.
    if (!bAneinander || !IsParallel(andere) || GetRichtung().Skalarprodukt(andere.GetRichtung()) >= 0.0)
        return FALSE;
    m_pEbene = andere.m_pEbene = nullptr;
    return TRUE;
}
