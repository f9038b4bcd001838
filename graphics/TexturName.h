// Texture names that come from a loaded file decide which local file a 3D view opens, so they are
// taken only as paths inside the texture folder: relative, without a drive, a parent step or a
// device prefix. An empty name (no texture) is allowed.
#pragma once

#include "platform/base/String.h"

BOOL IstTexturNameImOrdner(const CString& strName);
