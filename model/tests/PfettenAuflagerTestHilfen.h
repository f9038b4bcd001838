// Purlin supports of the tests: made as the tools make them, from a template and a wall node.
#pragma once

#include "model/computation/PfettenAuflager.h"

// A stored support with the default values on the wall, carrying the member (none when null).
inline CRefPointer<CPfettenAuflager> AuflagerAn(CWand* pWand, CHolz* pHolz = nullptr)
{
    const CRefPointer<CPfettenAuflager> pVorlage(new CPfettenAuflager);
    const CRefPointer<CPfettenWandKnoten> pKnoten(new CPfettenWandKnoten(pHolz, pWand, nullptr));
    return CRefPointer<CPfettenAuflager>(new CPfettenAuflager(*pVorlage, *pKnoten, TRUE));
}
