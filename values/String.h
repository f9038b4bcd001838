// String: a typed text; PfadString: a String that holds a path (stored and shown as a String).
#pragma once

#include "values/BasisWert.h"

class String : public CBasisWert
{
    DECLARE_DYNCREATE(String)
public:
    String() = default;
    // A program-set text (state 2).
    String(const CString& text);
    String(const String& other) = default;
    String& operator=(const String& other) = default;
    // Sets the text with state 2.
    String& operator=(const CString& text);

    BOOL IsString() const override { return TRUE; }
    DECLARE_WERT_FORMEN()

    CString GetString() const { return m_Text; }

    CString m_Text;
};

class PfadString : public String
{
public:
    using String::String;
    using String::operator=;
    BOOL IsPfadString() const override { return TRUE; }
};
