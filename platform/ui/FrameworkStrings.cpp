/*
 * Loads a text by id; a failed or empty load yields the fallback.
 */
#include "platform/ui/FrameworkStrings.h"

CString AfxLoadFrameworkString(UINT nID, LPCTSTR lpszFallback)
{
    CString text;
    if (!text.LoadString(nID) || text.IsEmpty())
        text = lpszFallback;
    return text;
}
