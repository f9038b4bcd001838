#include "model/lists/TransferAdresse.h"

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

namespace
{
constexpr LONG kVersion = 4;
} // namespace

CTransferAdresse::CTransferAdresse() : m_nVersion(kVersion)
{
    m_nAnzeige.fill(1);
}

void CTransferAdresse::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nVersion;
        for (LONG nAnzeige : m_nAnzeige)
            ar << nAnzeige;
        for (const CString& text : m_Texte)
            ar << text;
        return;
    }
    ar >> m_nVersion;
    if (m_nVersion < 1 || m_nVersion > kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    if (m_nVersion >= 2)
        for (LONG& nAnzeige : m_nAnzeige)
            ar >> nAnzeige;
    for (CString& text : m_Texte)
        ar >> text;
}
