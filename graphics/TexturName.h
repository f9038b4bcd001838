// Texture names that come from a loaded file decide which local file a 3D view opens, so they are
// taken only as paths inside the texture folder: relative, without a drive, a parent step or a
// device prefix. An empty name (no texture) is allowed.
#pragma once

#include "platform/base/String.h"

BOOL IstTexturNameImOrdner(const CString& strName);

// The name to store for a texture file the user chose: a name inside the folder stays, a full path
// into the folder (given with its closing separator) loses the folder. FALSE for any other path,
// which a later load would refuse.
BOOL TexturNameImOrdner(const CString& strPfad, const CString& strOrdner, CString& strName);
