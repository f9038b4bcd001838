/*
 * Sums two edge distances into the first, bringing in the extent L once either counts from the
 * opposite side.
 */
#include "model/computation/object/RandAbstand.h"

void CRandAbstand::Addiere(double L, const CRandAbstand& andere)
{
    const double d = m_Abstand.m_Value;
    const double e = andere.m_Abstand.m_Value;
    double dNeu;
    // With both flags 1, L = 100, d = 90 and e = 80 give 100 - (20 + 10) = 70.
    if (m_bSeite != andere.m_bSeite)
        dNeu = m_bSeite == 0 ? (L - e) + d : (L - d) + e;
    else if (m_bSeite != 0)
        dNeu = L - ((L - e) + (L - d));
    else
        dNeu = e + d;
    m_Abstand.m_Value = dNeu;
    m_Abstand.m_Status = CBasisWert::kSet;
}
