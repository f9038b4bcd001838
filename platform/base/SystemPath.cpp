/*
 * Copies a file name with its backslashes turned into slashes.
 */
#include "platform/base/SystemPath.h"

CString AfxSystemPath(LPCTSTR lpszPath)
{
    CString strPath(lpszPath);
    strPath.Replace('\\', '/');
    return strPath;
}
