/*
 * Keeps the linked chain of run-time classes that static initialisers fill, and finds or creates
 * classes by name through it.
 */
#include "platform/base/Object.h"

#include <cstring>

namespace
{
// Head of the chain of registered classes; constant-initialised, so registration order does not matter.
CRuntimeClass* g_pFirstClass = nullptr;
} // namespace

// The null base class ends the walk in IsDerivedFrom.
CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), NOT_SERIAL_SCHEMA, nullptr, nullptr, nullptr};
static const AFX_CLASSINIT _init_CObject(&CObject::classCObject);

void AfxRegisterRuntimeClass(CRuntimeClass* pClass)
{
    // Linking a class twice would corrupt the chain: the head, added again, would point to itself
    // and searches would never end.
    for (CRuntimeClass* p = g_pFirstClass; p; p = p->m_pNextClass)
        if (p == pClass)
            return;
    pClass->m_pNextClass = g_pFirstClass;
    g_pFirstClass = pClass;
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    const CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass ? pClass->CreateObject() : nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (!lpszClassName)
        return nullptr;
    // New classes go in at the head, so of two with the same name the one registered last is
    // found.
    for (CRuntimeClass* p = g_pFirstClass; p; p = p->m_pNextClass)
        if (std::strcmp(p->m_lpszClassName, lpszClassName) == 0)
            return p;
    return nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

BOOL CObject::IsSerializable() const
{
    // The virtual call makes this answer for the object's actual class.
    return GetRuntimeClass()->m_wSchema != NOT_SERIAL_SCHEMA;
}

void CObject::Serialize(CArchive&)
{
}
