/*
 * Adds or drops a single trailing "*", so a title already in the wanted state comes back
 * unchanged.
 */
#include "timberlist/services/QvDienste.h"

CString TitelMitAenderungsMarke(const CString& strTitel, bool bGeaendert)
{
    const bool bMarkiert = !strTitel.IsEmpty() && strTitel[strTitel.GetLength() - 1] == '*';
    if (bGeaendert)
        return bMarkiert ? strTitel : strTitel + "*";
    return bMarkiert ? strTitel.Left(strTitel.GetLength() - 1) : strTitel;
}
