/*
 * Copies one wall's plate settings and moves them to and from an archive, where the order of the
 * stream operations is the stored form.
 */
#include "model/timberframe/SchwellenMakro.h"

#include "core/VersionWord.h"

IMPLEMENT_SERIAL(CSchwellenMakro, CKennungsObject, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kSchwellenMakroVersion = 2;
} // namespace

// The base is default-constructed, so its state is not taken from the source.
CSchwellenMakro::CSchwellenMakro(const CSchwellenMakro& quelle)
    : CKennungsObject(), m_nAktiv(quelle.m_nAktiv), m_dStaerke(quelle.m_dStaerke),
      m_nVerwenden(quelle.m_nVerwenden), m_nSchraegRaehmVerzapft(quelle.m_nSchraegRaehmVerzapft)
{
}

void CSchwellenMakro::Serialize(CArchive& ar)
{
    CKennungsObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kSchwellenMakroVersion, 1);
    if (ar.IsStoring())
    {
        ar << m_nSchraegRaehmVerzapft << m_nAktiv;
        // No count is stored: changing kPlatten would shift everything read after these values.
        for (double dStaerke : m_dStaerke)
            ar << dStaerke;
        for (LONG nVerwenden : m_nVerwenden)
            ar << nVerwenden;
        return;
    }
    // Version 1 lacks this value, so the member keeps what it held.
    if (wVersion >= 2)
        ar >> m_nSchraegRaehmVerzapft;
    ar >> m_nAktiv;
    for (double& dStaerke : m_dStaerke)
        ar >> dStaerke;
    for (LONG& nVerwenden : m_nVerwenden)
        ar >> nVerwenden;
}
