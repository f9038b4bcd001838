#include "core/SerialLog.h"

#include "core/SwallowExceptions.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

#include <cstdio>
#include <exception>

namespace
{
// The log of the process: its file, opened by the first line after the switch went on.
struct SerialLog
{
    BOOL bOn = FALSE;
    CString strDatei;
    CFile datei;
    // An open that failed is not tried again until the log is switched anew.
    BOOL bVersucht = FALSE;

    void Schliesse()
    {
        datei.Abort();
        bVersucht = FALSE;
    }
};

SerialLog& Log()
{
    static SerialLog log;
    return log;
}

const char* PhasenText(int nModus, int nPhase)
{
    static const char* const kTexte[2][3] = {{"load begin", "load end", "load failed"},
                                             {"store begin", "store end", "store failed"}};
    if (nPhase < SerialBeginn || nPhase > SerialAbbruch)
        return "?";
    return kTexte[nModus == SerialSpeichern ? 1 : 0][nPhase];
}
} // namespace

BOOL IsLogModus()
{
    return Log().bOn;
}

void SetLogModus(BOOL bOn, const CString& strDatei)
{
    SerialLog& log = Log();
    log.Schliesse();
    log.bOn = bOn;
    log.strDatei = strDatei;
}

void TraceSerialize(const CObject* pObject, LPCTSTR lpszKlasse, int nModus, int nZahl) noexcept
{
    SerialLog& log = Log();
    if (!log.bOn)
        return;
    if (!log.datei.IsOpen())
    {
        if (log.bVersucht)
            return;
        log.bVersucht = TRUE;
        // A diagnostic file at a fixed place: never written through a link planted there.
        if (!log.datei.Open(log.strDatei, CFile::modeCreate | CFile::modeWrite | CFile::modeNoFollow))
            return;
    }
    char zeile[256];
    const char* lpszName = lpszKlasse ? lpszKlasse : "";
    const int n = nModus == SerialDetail
                      ? std::snprintf(zeile, sizeof zeile, "%s version %d (%p)\n", lpszName, nZahl,
                                      static_cast<const void*>(pObject))
                      : std::snprintf(zeile, sizeof zeile, "%s %s (%p)\n", lpszName,
                                      PhasenText(nModus, nZahl), static_cast<const void*>(pObject));
    if (n <= 0)
        return;
    // Written through at once: the log must hold the last record even when the program dies in it.
    const auto nLaenge = static_cast<std::size_t>(n < static_cast<int>(sizeof zeile) ? n : sizeof zeile - 1);
    if (!SwallowExceptions([&] { log.datei.Write(zeile, static_cast<UINT>(nLaenge)); }))
    {
        // A full disk ends the log rather than leaving half lines in it.
        log.Schliesse();
        log.bVersucht = TRUE;
    }
}

CSerialTrace::CSerialTrace(const CObject* pObject, LPCTSTR lpszKlasse, const CArchive& ar) noexcept
    : m_pObject(pObject), m_lpszKlasse(lpszKlasse), m_nModus(ar.IsStoring() ? SerialSpeichern : SerialLaden),
      m_nAusnahmen(std::uncaught_exceptions())
{
    if (IsLogModus())
        TraceSerialize(m_pObject, m_lpszKlasse, m_nModus, SerialBeginn);
}

CSerialTrace::~CSerialTrace()
{
    if (IsLogModus())
        TraceSerialize(m_pObject, m_lpszKlasse, m_nModus,
                       std::uncaught_exceptions() > m_nAusnahmen ? SerialAbbruch : SerialEnde);
}

void CSerialTrace::Version(unsigned nVersion) const noexcept
{
    if (IsLogModus())
        TraceSerialize(m_pObject, m_lpszKlasse, SerialDetail, static_cast<int>(nVersion));
}
