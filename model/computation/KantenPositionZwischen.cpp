// An edge position's members between its two roof sides: the pattern's contour faces built from
// the two sides' carrier-plane sets become the members, in the position's fixed order.
#include "model/positions/KantenPosition.h"

#include "model/carriers/TraegerArray.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/positions/HolzMuster.h"

void CKantenPosition::BerechneZwischen(CGesbeFla& erstes, CGesbeFla& zweites)
{
    CHolzMuster* pMuster = GetMuster();
    if (!pMuster || !pMuster->BautHoelzer())
    {
        // Until the kind builds its members, what a project brings stays as it is.
        m_nMarkiert = 0;
        return;
    }
    if (!BerechneRahmen())
    {
        SetHolzAnzahl(0);
        return;
    }
    CTraegerArray konturFlaechen;
    if (pMuster->IstQuerschnittGueltig())
        pMuster->ErzeugeKonturFlaechen(konturFlaechen, *this, erstes, zweites);
    BaueHoelzer(konturFlaechen, erstes);
    m_nMarkiert = 0;
}
