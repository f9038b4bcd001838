/*
 * Turns the pieces of a member's body into list lines and supplies tests of members by kind and
 * material.
 */
#include "model/quantities/MassenHoelzer.h"

#include "model/quantities/MEEintrag.h"
#include "model/quantities/Massenermittlung.h"

#include <algorithm>

void AddStuecke(CMEEintragArray& zeilen, const CHolz& holz, const CString& schluessel)
{
    FuerStuecke(holz, [&](const SHolzStueck& stueck)
                { zeilen.AddLaengeVolumen(stueck.dLaenge, stueck.dBreite, stueck.dHoehe, schluessel); });
}

bool IstHolzArt(const CHolz& holz, std::initializer_list<UINT> arten)
{
    return std::find(arten.begin(), arten.end(), holz.GetBezeichnungsId()) != arten.end();
}

CQueryExpressionPTR QueryKeinStahl()
{
    // Negates the steel query, so every other material code is selected.
    return !CMassenermittlung::QueryWerkstoff2();
}
