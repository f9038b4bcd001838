// A CAD element read from a DXF file as a symbol.
#pragma once

#include "core/RefPointer.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CGOCadObj;
class CZeichenBereich;

// The straight pieces the reader yields, as a symbol of the area (CGOCadObj's constructor from
// pieces); without an area an empty element (CGOCadObj's constructor of a new element), the
// file not read. A file that cannot be read raises
// the reader's exception.
CRefPointer<CGOCadObj> LiesDxfSymbol(const CString& strPfad, int nEinheit, WORD wStift, WORD wLayer,
                                     const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung);
