/*
 * Finds a floor's number by listing its storey's floors of all three kinds, openings included, and
 * looking for itself in that list.
 */
#include "model/floors/Boden.h"

#include "model/groundplan/Geschoss.h"

IMPLEMENT_DYNAMIC(CBoden, CHausGrund)

int CBoden::GetNummer() const
{
    const CGeschoss* pGeschoss = GetGeschoss();
    if (!pGeschoss)
        return 0;
    CRefObjectArray<CBoden> boeden(1);
    pGeschoss->GetBoeden(boeden, TRUE, TRUE, TRUE);
    for (int i = boeden.m_nBase; i <= boeden.GetUpperBound(); ++i)
        if (boeden.GetAt(i) == this)
            return i - boeden.m_nBase + 1;
    return 0;
}
