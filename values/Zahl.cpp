/*
 * Supplies the factory for class registration and marks program-given numbers as set.
 */
#include "values/Zahl.h"

CObject* Zahl::CreateObject()
{
    return new Zahl;
}
TAM_IMPLEMENT_RUNTIMECLASS(Zahl, CBasisWert, VERSIONABLE_SCHEMA | 1, Zahl::CreateObject)

Zahl::Zahl(double dValue) : m_Value(dValue)
{
    m_Status = kSet;
}
