/*
 * Keeps an address in a binary archive and joins its texts for display. One Serialize both stores
 * and reads, and GetAddressText goes by the switches that the constructor turns on and an archive
 * may replace.
 */
#include "model/lists/TransferAdresse.h"

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

CTransferAdresse::CTransferAdresse()
{
    m_nAnzeige.fill(1);
}

void CTransferAdresse::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << kVersion;
        for (LONG nAnzeige : m_nAnzeige)
            ar << nAnzeige;
        for (const CString& text : m_Texte)
            ar << text;
        return;
    }
    LONG nVersion = 0;
    ar >> nVersion;
    if (nVersion < 1 || nVersion > kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // A version 1 archive holds no switches, so the object keeps those it had.
    if (nVersion >= 2)
        for (LONG& nAnzeige : m_nAnzeige)
            ar >> nAnzeige;
    for (CString& text : m_Texte)
        ar >> text;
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
    // Each shown line brought its own CR LF, so the last two characters go; with all switches off
    // there is nothing to cut.
    if (!text.IsEmpty())
        text = text.Left(text.GetLength() - 2);
    return text;
}
