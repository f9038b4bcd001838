// mexText.dat: the user's texts of the take-off.
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/Massenermittlung.h"

void CMassenermittlung::LeseTexte(const CString&) {}

void CMassenermittlung::SchreibeTexte(const CString&) const {}

CString CMassenermittlung::TextSatz(const CMEXEintrag&)
{
    return CString();
}

bool CMassenermittlung::PasstInTextDatei(const CString& satz)
{
    return satz.GetLength() <= 255;
}
