/*
 * Adds the bearer's connection to the values that the orthogonal member registers first.
 */
#include "model/positions/Unterzug.h"

#include "sprache/common/ids/ComputationIds.h"

IMPLEMENT_DYNAMIC(CUnterzug, COrthogonalHolz)

void CUnterzug::RegisterWerte()
{
    COrthogonalHolz::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {{IDV_UNTERZUG_ANSCHLUSS, &m_Anschluss}};
    AddWerte(werte);
}
