// Members as the quantity entries measure them: the members a query selects, and the connected
// pieces of a member's body, each with its length, width and height as the timber list gives them
// (the head bodies at the piece's ends counted).
#pragma once

#include "core/iter/SimpleIter.h"
#include "core/query/QueryExpression.h"
#include "model/members/Holz.h"

#include <initializer_list>
#include <vector>

class CMEEintragArray;

struct SHolzStueck
{
    double dLaenge = 0.0;
    double dBreite = 0.0;
    double dHoehe = 0.0;

    double Volumen() const { return dLaenge * dBreite * dHoehe; }
};

// The pieces along the member; none without a body.
std::vector<SHolzStueck> HolzStuecke(const CHolz& holz);
// Every piece of the member on the key's line: one more, its length and volume added.
void AddStuecke(CMEEintragArray& zeilen, const CHolz& holz, const CString& schluessel);
// Whether the member's kind (the language-text id of its kind name) is one of arten.
bool IstHolzArt(const CHolz& holz, std::initializer_list<UINT> arten);
// Members whose cross-section is not of material code 2 (steel).
CQueryExpressionPTR QueryKeinStahl();

// f for every member the query selects, in the store's order.
template <class F> void FuerHoelzer(CQueryExpressionPTR query, F f)
{
    CTypIter<CHolz> hoelzer(std::move(query), FALSE);
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
        f(*pHolz);
}
