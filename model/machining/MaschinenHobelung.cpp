#include "model/machining/MaschinenHobelung.h"

CHobelBearbeitung::CHobelBearbeitung()
{
    m_nCode = kCode;
    m_nSeite = kSeite;
}

CHobelBearbeitung::CHobelBearbeitung(double dAnfang, double dEnde, const CString& seiten)
    : m_dAnfang(dAnfang), m_dEnde(dEnde), m_seiten(seiten)
{
    m_nCode = kCode;
    m_nSeite = dAnfang == 0.0 ? kSeiteAbAnfang : kSeite;
}

CHobelBearbeitung::CHobelBearbeitung(const CString& seiten) : m_nGanz(1), m_seiten(seiten)
{
    m_nCode = kCode;
    m_nSeite = kSeite;
}
