/*
 * Makes Int creatable through its runtime class; construction from a number marks it set.
 */
#include "values/Int.h"

CObject* Int::CreateObject()
{
    return new Int;
}
TAM_IMPLEMENT_RUNTIMECLASS(Int, CBasisWert, VERSIONABLE_SCHEMA | 1, Int::CreateObject)

Int::Int(int nValue) : m_Value(nValue)
{
    m_Status = kSet;
}
