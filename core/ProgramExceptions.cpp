/*
 * Throws the program's exceptions and turns a caught one into text: a null-pointer failure carries
 * its text along, while a language failure carries an id that is looked up only when the message
 * is asked for.
 */
#include "core/ProgramExceptions.h"

IMPLEMENT_DYNAMIC(CNullPointerException, CException)
IMPLEMENT_DYNAMIC(CLanguageTextException, CException)
IMPLEMENT_DYNAMIC(CConstructionException, CLanguageTextException)

BOOL CNullPointerException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return CopyErrorMessage(m_strText, lpszError, nMaxError, pnHelpContext);
}

BOOL CLanguageTextException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    CString text;
    // When the text cannot be loaded, the copy is skipped and the caller's buffer stays as it was.
    return text.LoadString(m_nTextId) && CopyErrorMessage(text, lpszError, nMaxError, pnHelpContext);
}

void ThrowNullPointer(LPCTSTR lpszText)
{
    throw new CNullPointerException(lpszText);
}

void ThrowLanguageText(UINT nTextId)
{
    throw new CLanguageTextException(nTextId);
}

void ThrowConstructionFailed(UINT nWhatId)
{
    throw new CConstructionException(nWhatId);
}
