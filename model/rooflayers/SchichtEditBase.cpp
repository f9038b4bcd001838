/*
 * Passes attach and detach requests on to the roof body; detaching from null repeats the last
 * body's RemoveBeobachter until m_Daecher is empty, so each such call must shorten that list.
 */
#include "model/rooflayers/SchichtEditBase.h"

#include "model/rooflayers/SchichtDach.h"

CSchichtEditBase::~CSchichtEditBase()
{
    BeobachtungBeenden(nullptr);
}

BOOL CSchichtEditBase::Beobachte(CSchichtDach* pDach)
{
    return pDach && pDach->AddBeobachter(this);
}

BOOL CSchichtEditBase::BeobachtungBeenden(CSchichtDach* pDach)
{
    if (pDach)
        return pDach->RemoveBeobachter(this);
    BOOL bEntfernt = FALSE;
    // Each body takes itself out of the list.
    while (!m_Daecher.empty())
        bEntfernt |= m_Daecher.back()->RemoveBeobachter(this);
    return bEntfernt;
}
