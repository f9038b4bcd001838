#include "model/lists/TransferAdresse.h"

#include "model/lists/TransferFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

namespace
{
constexpr LONG kTransferAdresseVersion = 4;
// The first line of a transfer-file record that tells that its version follows.
constexpr int kVersionFolgt = 3;
} // namespace

CTransferAdresse::CTransferAdresse() : m_nVersion(kTransferAdresseVersion)
{
    m_nAnzeige.fill(1);
}

void CTransferAdresse::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << kTransferAdresseVersion;
        for (LONG nAnzeige : m_nAnzeige)
            ar << nAnzeige;
        for (const CString& text : m_Texte)
            ar << text;
        return;
    }
    ar >> m_nVersion;
    if (m_nVersion < 1 || m_nVersion > kTransferAdresseVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    if (m_nVersion >= 2)
        for (LONG& nAnzeige : m_nAnzeige)
            ar >> nAnzeige;
    for (CString& text : m_Texte)
        ar >> text;
}

void CTransferAdresse::Read(CTransferFile& file)
{
    int nVersion = file.ReadInt();
    if (nVersion == kVersionFolgt)
        nVersion = file.ReadInt();
    if (nVersion < 1 || nVersion > kTransferAdresseVersion)
        throw CTransferFileError(CTransferFileError::cannotRead);
    if (nVersion >= 2)
        for (LONG& nAnzeige : m_nAnzeige)
            nAnzeige = file.ReadInt();
    for (CString& text : m_Texte)
        text = file.ReadLine();
    m_nVersion = nVersion;
}

void CTransferAdresse::Write(CTransferFile& file) const
{
    file.WriteInt(kVersionFolgt);
    file.WriteInt(kTransferAdresseVersion);
    for (const LONG nAnzeige : m_nAnzeige)
        file.WriteInt(nAnzeige);
    for (const CString& text : m_Texte)
        file.WriteLine(text);
}

CString CTransferAdresse::GetDisplayText() const
{
    return m_Texte[kVorname] + " " + m_Texte[kName];
}

CString CTransferAdresse::GetAddressText() const
{
    CString text;
    if (m_nAnzeige[kZeigeBetriebsform])
        text += m_Texte[kBetriebsform] + "\r\n";
    if (m_nAnzeige[kZeigeName])
        text += m_Texte[kVorname] + " " + m_Texte[kName] + "\r\n";
    if (m_nAnzeige[kZeigeStrasse])
        text += m_Texte[kStrasse] + "\r\n";
    if (m_nAnzeige[kZeigeOrt])
        text += m_Texte[kPlz] + " " + m_Texte[kOrt] + "\r\n";
    if (!text.IsEmpty())
        text = text.Left(text.GetLength() - 2);
    return text;
}
