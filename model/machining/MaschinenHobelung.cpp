/*
 * Builds planing records in three forms, the side being set in the body because the base
 * constructor takes only the code.
 */
#include "model/machining/MaschinenHobelung.h"

CHobelBearbeitung::CHobelBearbeitung() : CMaschinenBearbeitung(kCode)
{
    m_nSeite = kSeite;
}

CHobelBearbeitung::CHobelBearbeitung(double dAnfang, double dEnde, const CString& seiten)
    : CMaschinenBearbeitung(kCode), m_dAnfang(dAnfang), m_dEnde(dEnde), m_seiten(seiten)
{
    // The comparison is exact: a start of 0.0001 already gives side 3.
    m_nSeite = dAnfang == 0.0 ? kSeiteAbAnfang : kSeite;
}

CHobelBearbeitung::CHobelBearbeitung(const CString& seiten)
    : CMaschinenBearbeitung(kCode), m_nGanz(1), m_seiten(seiten)
{
    m_nSeite = kSeite;
}
