/*
 * Compares two texts through upper-cased copies, so the caller's strings stay unchanged.
 */
#include "timberlist/utility/Texte.h"

bool IstGleicherText(const CString& a, const CString& b)
{
    CString strA = a;
    CString strB = b;
    return strA.MakeUpper() == strB.MakeUpper();
}
