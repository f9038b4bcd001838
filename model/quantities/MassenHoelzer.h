// The walks the take-off's measures share: the stored members a query selects, and the pieces of a
// member's body with their measures.
#pragma once

#include "core/RefObjectArray.h"
#include "core/iter/SimpleIter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/members/Holz.h"

#include <initializer_list>

class CMEEintragArray;

// A piece of a member's body with its length, width and height in the member frame.
struct SHolzStueck
{
    CHolzMultiPlane& koerper;
    double dLaenge;
    double dBreite;
    double dHoehe;
};

// Calls f with every stored member the query selects.
template <class F> void FuerHoelzer(CQueryExpressionPTR&& abfrage, F&& f)
{
    CTypIter<CHolz> hoelzer(std::move(abfrage), FALSE);
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
        f(*pHolz);
}

// Calls f with every piece of the member's body; nothing without a body.
template <class F> void FuerStuecke(const CHolz& holz, F&& f)
{
    if (!holz.GetKoerper())
        return;
    CRefObjectArray<CHolzMultiPlane> teile(1);
    holz.GetKoerperGeometrie(teile);
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
    {
        CHolzMultiPlane* pTeil = teile.GetAt(i);
        double dLaenge = 0.0;
        double dBreite = 0.0;
        double dHoehe = 0.0;
        if (pTeil && holz.GetAbmessungen(CHolz::kNurKoerper, dLaenge, dBreite, dHoehe, pTeil))
            f(SHolzStueck{*pTeil, dLaenge, dBreite, dHoehe});
    }
}

// Every piece of the member on the key's line: one more, its length and volume added.
void AddStuecke(CMEEintragArray& zeilen, const CHolz& holz, const CString& schluessel);
// Whether the member's kind (the language-text id of its kind name) is one of arten.
bool IstHolzArt(const CHolz& holz, std::initializer_list<UINT> arten);
// Members whose cross-section is not of material code 2 (steel).
CQueryExpressionPTR QueryKeinStahl();
