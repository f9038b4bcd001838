/*
 * Turns failures into exception objects and those objects into German messages. The AfxThrow
 * functions raise them, as heap objects thrown by pointer that the catcher gives back through
 * Delete, except for the memory exception. ReportError asks the virtual GetErrorMessage for the
 * text; the overrides choose it and leave the copying into the caller's buffer to
 * CopyErrorMessage. An errno becomes a file cause through ErrnoToException, and the cause later
 * picks the reason from a table.
 */
#include "platform/base/Exceptions.h"

#include "platform/base/MessageBox.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <new>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace
{
// Every failing new raises the framework's memory exception, which is a std::bad_alloc.
void ThrowMemoryOnNewFailure()
{
    // A new-handler must not simply return here: operator new would try the same allocation again
    // and call it once more, without end.
    AfxThrowMemoryException();
}

const struct InstallNewHandler
{
    // Takes effect when this file's static objects are initialised; a new that fails earlier does
    // not come through the handler.
    InstallNewHandler() { std::set_new_handler(ThrowMemoryOnNewFailure); }
} g_installNewHandler;
} // namespace

BOOL CException::CopyErrorMessage(const CString& text, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    // One byte is kept for the terminator: with nMaxError 8, a text of 20 bytes is cut to 7, and
    // the result is still TRUE.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.GetLength()), nMaxError - 1);
    std::memcpy(lpszError, text.GetString(), n);
    lpszError[n] = '\0';
    return TRUE;
}

void CException::Delete()
{
    // CMemoryException passes FALSE to the constructor, because an object thrown by value must not
    // reach delete. For the others the pointer is dead after this call.
    if (m_bAutoDelete)
        delete this;
}

// Serves the classes without a text of their own, such as CUserException: the buffer becomes an
// empty string, and FALSE makes ReportError fall back to its general text.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError && nMaxError)
        *lpszError = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT) const
{
    char text[512];
    if (!GetErrorMessage(text, sizeof text))
        std::strcpy(text, "Unbekannter Fehler.");
    return AfxMessageBox(text, nType ? nType : MB_ICONEXCLAMATION);
}

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return CopyErrorMessage("Nicht genügend Arbeitsspeicher.", lpszError, nMaxError, pnHelpContext);
}

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
{
}

int CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno)
    {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return accessDenied;
    case EBADF:
    case EINVAL:
        return invalidFile;
    case EBUSY:
        return sharingViolation;
    case ESPIPE:
        return badSeek;
    case EIO:
        return hardIO;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return diskFull;
    // EWOULDBLOCK from a refused share lock would end here too, which is why CFile::Open maps it
    // to sharingViolation before asking.
    default:
        return genericException;
    }
}

void CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    // Several errnos share one cause, EACCES and EROFS for instance, so the number itself travels
    // along as the OS error.
    AfxThrowFileException(ErrnoToException(nErrno), nErrno, lpszFileName);
}

namespace
{
// The reason of a cause (an unknown cause as the generic one), with the file's name when there is one.
template <std::size_t N>
CString CauseText(const char* const (&reasons)[N], int cause, int generic, const CString& strFileName)
{
    // The index stays inside the table: with the 15 file reasons, causes 0 to 14 select their own
    // entry, while -1 or 15 take the generic one.
    const char* reason = cause >= 0 && cause < static_cast<int>(N) ? reasons[cause] : reasons[generic];
    CString text;
    if (strFileName.IsEmpty())
        text.Format("%s.", reason);
    else
        text.Format("%s: %s.", reason, strFileName.GetString());
    return text;
}
} // namespace

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // Indexed by the cause, so the order must follow the enum in CFileException; a new cause needs
    // its text at the same place.
    static constexpr const char* reasons[] = {
        "Kein Fehler",
        "Unerwarteter Fehler",
        "Die Datei wurde nicht gefunden",
        "Der Pfad ist ungültig",
        "Zu viele Dateien sind geöffnet",
        "Der Zugriff wurde verweigert",
        "Ungültiges Dateihandle",
        "Das aktuelle Verzeichnis kann nicht entfernt werden",
        "Das Verzeichnis ist voll",
        "Fehler beim Positionieren in der Datei",
        "Hardware-Fehler beim Lesen oder Schreiben",
        "Die Datei wird von einem anderen Programm benutzt",
        "Der Bereich ist gesperrt",
        "Der Datenträger ist voll",
        "Das Dateiende wurde unerwartet erreicht",
    };
    return CopyErrorMessage(CauseText(reasons, m_cause, genericException, m_strFileName), lpszError,
                            nMaxError, pnHelpContext);
}

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // Follows the enum of CArchiveException, whose numbers differ from the file causes: endOfFile
    // is 3 here and 14 there.
    static constexpr const char* reasons[] = {
        "Kein Fehler",
        "Unerwarteter Fehler im Archiv",
        "Versuch, in ein nur zum Lesen geöffnetes Archiv zu schreiben",
        "Das Dateiende wurde unerwartet erreicht",
        "Versuch, aus einem nur zum Schreiben geöffneten Archiv zu lesen",
        "Das Archiv hat ein ungültiges Format",
        "Das Archiv enthält ein Objekt einer unerwarteten Klasse",
        "Das Archiv enthält ein Objekt einer unbekannten Version",
    };
    return CopyErrorMessage(CauseText(reasons, m_cause, genericException, m_strFileName), lpszError,
                            nMaxError, pnHelpContext);
}

void AfxThrowMemoryException()
{
    // Thrown by value, so that raising it needs no new while memory is exhausted.
    throw CMemoryException();
}

void AfxThrowUserException()
{
    throw new CUserException;
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}
