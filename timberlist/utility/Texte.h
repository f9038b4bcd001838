// How the timber list compares the texts a user names things by.
#pragma once

#include "platform/base/String.h"

// Whether the two texts are equal in upper case (Windows-1252), letter case ignored: "KVH" and
// "kvh", "Zumaß" and "ZUMAß".
bool IstGleicherText(const CString& a, const CString& b);
