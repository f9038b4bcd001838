/*
 * Maps framework file and archive exceptions to the store's cause numbers, those numbers to
 * language text ids, and shows the result in a retry box. The numbers tie the steps together: what
 * the mapping returns, less one, is the index into the text table, so the two must change in step.
 */
#include "core/store/DataBaseException.h"

#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/base/String.h"
#include "sprache/common/ids/StoreIds.h"

#include <iterator>

int CDataBaseException::FromFileCause(int nFileCause)
{
    switch (nFileCause)
    {
    // These four pass through unchanged because the framework numbers them 2 to 5, the same as the
    // store's causes and their places in the text table.
    case CFileException::fileNotFound:
    case CFileException::badPath:
    case CFileException::tooManyOpenFiles:
    case CFileException::accessDenied:
        return nFileCause;
    case CFileException::directoryFull:
        return 6;
    case CFileException::badSeek:
        return 7;
    case CFileException::hardIO:
        return 8;
    case CFileException::sharingViolation:
        return 9;
    case CFileException::lockViolation:
        return 10;
    case CFileException::diskFull:
        return 11;
    case 1000 + CArchiveException::readOnly:
        return 12;
    case 1000 + CArchiveException::endOfFile:
        return 13;
    case 1000 + CArchiveException::writeOnly:
        return 14;
    case 1000 + CArchiveException::badIndex:
        return 15;
    case 1000 + CArchiveException::badClass:
        return 16;
    case 1000 + CArchiveException::badSchema:
        return 17;
    // Unlisted causes end here, the framework's 0 among them, so a mapped failure is never
    // mistaken for none.
    default:
        return generic;
    }
}

int CDataBaseException::FromException(CException* pException)
{
    int nCause = generic;
    // Archive causes are small numbers that overlap the file causes; adding 1000 keeps them apart,
    // so that an archive's endOfFile becomes 13.
    if (auto* pFile = dynamic_cast<CFileException*>(pException))
        nCause = FromFileCause(pFile->m_cause);
    else if (auto* pArchive = dynamic_cast<CArchiveException*>(pException))
        nCause = FromFileCause(1000 + pArchive->m_cause);
    // The cause has been read by now; the caller must not use the exception afterwards. Null is
    // accepted and yields generic.
    if (pException)
        pException->Delete();
    return nCause;
}

UINT CDataBaseException::GetTextId(int nCause)
{
    // The text of each cause, from generic (1) on.
    constexpr UINT kTexte[] = {IDS_STORE_CAUSE_GENERIC,           IDS_STORE_CAUSE_FILE_NOT_FOUND,
                               IDS_STORE_CAUSE_BAD_PATH,          IDS_STORE_CAUSE_TOO_MANY_OPEN_FILES,
                               IDS_STORE_CAUSE_ACCESS_DENIED,     IDS_STORE_CAUSE_DIRECTORY_FULL,
                               IDS_STORE_CAUSE_BAD_SEEK,          IDS_STORE_CAUSE_HARD_IO,
                               IDS_STORE_CAUSE_SHARING_VIOLATION, IDS_STORE_CAUSE_LOCK_VIOLATION,
                               IDS_STORE_CAUSE_DISK_FULL,         IDS_STORE_CAUSE_READ_ONLY,
                               IDS_STORE_CAUSE_END_OF_FILE,       IDS_STORE_CAUSE_WRITE_ONLY,
                               IDS_STORE_CAUSE_BAD_INDEX,         IDS_STORE_CAUSE_BAD_CLASS,
                               IDS_STORE_CAUSE_BAD_SCHEMA,        IDS_STORE_CAUSE_BAD_FORMAT,
                               IDS_STORE_CAUSE_UNSAVED_CHANGES,   IDS_STORE_CAUSE_CANNOT_CREATE,
                               IDS_STORE_CAUSE_NO_FILE_NAME,      IDS_STORE_CAUSE_NOT_SAVED};
    // The table ends at 22, so cancelled (23) has no text, like none.
    if (nCause < 1 || nCause > static_cast<int>(std::size(kTexte)))
        return 0;
    return kTexte[nCause - 1];
}

BOOL CDataBaseException::ReportError() const
{
    if (m_nCause == none)
        return TRUE;
    if (m_nCause == cancelled)
        return FALSE;
    const UINT nTextId = GetTextId(m_nCause);
    CString strTitle;
    strTitle.Format("%s E:%d", CString(AfxGetAppName()), static_cast<int>(nTextId));
    CString strText;
    CString strCause;
    strText.LoadString(IDS_FILE_ACCESS_ERROR);
    // A cause without a text shows only the general message, with E:0 in the title.
    if (nTextId && strCause.LoadString(nTextId))
        strText += strCause;
    return MessageBox(nullptr, strText, strTitle, MB_RETRYCANCEL | MB_ICONERROR) == IDRETRY;
}
