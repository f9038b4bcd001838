#include "model/quantities/MEXDatei.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/MassenAusgabeIds.h"
#include "values/text/LanguageStrings.h"

void CMEXDateiSchreiber::Zahl(long nWert)
{
    const auto wert = static_cast<unsigned long>(nWert);
    for (int i = 0; i < 4; ++i)
        m_Bytes += static_cast<char>((wert >> (8 * i)) & 0xFF);
}

bool CMEXDateiSchreiber::Text(const CString& text)
{
    if (text.GetLength() > kMaxText)
        return false;
    Zahl(text.GetLength());
    m_Bytes.append(static_cast<LPCTSTR>(text), static_cast<std::size_t>(text.GetLength()));
    return true;
}

long CMEXDateiLeser::Zahl()
{
    if (m_Bytes.size() - m_nPos < 4)
        Beschaedigt();
    unsigned long wert = 0;
    for (int i = 0; i < 4; ++i)
        wert |= static_cast<unsigned long>(static_cast<unsigned char>(m_Bytes[m_nPos + i])) << (8 * i);
    m_nPos += 4;
    return static_cast<long>(static_cast<int>(static_cast<unsigned int>(wert)));
}

CString CMEXDateiLeser::Text()
{
    const long nLaenge = Zahl();
    if (nLaenge < 0 || nLaenge > CMEXDateiSchreiber::kMaxText ||
        m_Bytes.size() - m_nPos < static_cast<std::size_t>(nLaenge))
        Beschaedigt();
    CString text(m_Bytes.data() + m_nPos, static_cast<int>(nLaenge));
    m_nPos += static_cast<std::size_t>(nLaenge);
    return text;
}

void CMEXDateiLeser::Beschaedigt() const
{
    AfxThrowFileException(CFileException::invalidFile, -1, m_Datei);
}

std::string LeseMEXDatei(const CString& datei)
{
    CFile file(datei, CFile::modeRead | CFile::shareDenyWrite);
    std::string bytes;
    char puffer[4096];
    while (const UINT n = file.Read(puffer, sizeof puffer))
        bytes.append(puffer, n);
    return bytes;
}

void SchreibeMEXDatei(const CString& datei, const std::string& bytes)
{
    CReplacementFile neu(datei);
    {
        CFile file(neu.GetPath(), CFile::modeWrite);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Flush();
    }
    neu.MarkComplete();
    neu.Commit();
}

void SchreibeMEXTextDatei(const CString& datei, const CString& text)
{
    std::string bytes;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] == '\n')
            bytes += '\r';
        bytes += text[i];
    }
    SchreibeMEXDatei(datei, bytes);
}

CString DateiNichtGeschrieben(const CString& datei, const CException& fehler)
{
    char grund[512] = "";
    fehler.GetErrorMessage(grund, sizeof grund);
    CString text;
    text.Format(LoadLanguageString(IDS_MEX_DATEI_NICHT_GESCHRIEBEN), static_cast<LPCTSTR>(datei), grund);
    return text;
}
