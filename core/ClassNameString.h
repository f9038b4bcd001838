// The run-time class name of an object as a new string, for comparisons with literal class names
// and for diagnostic texts.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/String.h"

// Empty for null.
CString GetClassNameString(const CObject* pObject);
