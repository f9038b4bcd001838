/*
 * Makes String creatable through its runtime class; constructing from a text uses the assignment
 * that marks it set.
 */
#include "values/String.h"

CObject* String::CreateObject()
{
    return new String;
}
TAM_IMPLEMENT_RUNTIMECLASS(String, CBasisWert, VERSIONABLE_SCHEMA | 1, String::CreateObject)

String::String(const CString& text)
{
    *this = text;
}

String& String::operator=(const CString& text)
{
    m_Text = text;
    m_Status = kSet;
    return *this;
}
