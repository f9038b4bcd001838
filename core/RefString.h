// CRefString: a text that is shared and held like any other counted object; CRefStringArray
// collects distinct texts in it.
#pragma once

#include "core/RefObjectArray.h"
#include "core/TamString.h"

class CRefString : public TamString, public CRefObject
{
public:
    explicit CRefString(const TamString& text) : TamString(text) {}
    ~CRefString() override = default;
};
// It has no run-time class of its own; its arrays keep a name of their own.
DECLARE_RUNTIME_CLASS_OF_AS(CRefString, RUNTIME_CLASS(CRefObject))
DECLARE_REFOBJECTARRAY_NAME(CRefString, "CRefObjectArray_CRefString")

class CRefStringArray : public CRefObjectArray<CRefString>
{
public:
    // Appends the text unless an element has the same bytes (letter case counts).
    void AddText(TamString text);
};
