/*
 * Copies the name held in the object's run-time class record.
 */
#include "core/ClassNameString.h"

CString GetClassNameString(const CObject* pObject)
{
    return pObject ? CString(pObject->GetRuntimeClass()->m_lpszClassName) : CString();
}
