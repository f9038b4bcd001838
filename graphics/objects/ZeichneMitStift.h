// Painting a graphic object under its pen: the pen is restored and a failure dropped on every path.
#pragma once

#include "core/GraphObj.h"
#include "core/SwallowExceptions.h"

// Runs the drawing under the object's pen (selected when bStift) and restores the pen; a failure
// is dropped, shown in catch mode with the text, and answered FALSE.
template <class Zeichnen>
BOOL ZeichneMitStift(const CGraphObj& objekt, CDC* pDC, BOOL bStift, LPCTSTR lpszWo, Zeichnen&& zeichnen)
{
    BOOL bGewaehlt = FALSE;
    const bool bGelungen = SwallowExceptions(
        [&]
        {
            bGewaehlt = objekt.SelectStift(pDC, bStift);
            zeichnen();
        },
        lpszWo);
    if (bGewaehlt)
        objekt.ResetStift(pDC);
    return bGelungen;
}

// Whether the two objects select the same pen on any context and pen table: the same record of
// the table, with the same own colour, highlight and line style put over it.
bool ZeichnenMitGleichemStift(const CGraphObj& a, const CGraphObj& b);
