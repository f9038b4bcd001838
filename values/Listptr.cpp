/*
 * Makes list values creatable through their runtime class and appends choices without changing the
 * chosen number.
 */
#include "values/Listptr.h"

IMPLEMENT_DYNAMIC(CListEntry, CRefObject)

CObject* Listptr::CreateObject()
{
    return new Listptr;
}
TAM_IMPLEMENT_RUNTIMECLASS(Listptr, Int, VERSIONABLE_SCHEMA | 1, Listptr::CreateObject)

int Listptr::AddEntry(const CString& text, int nValue)
{
    return m_Entries.Add(new CListEntry(text, nValue));
}
