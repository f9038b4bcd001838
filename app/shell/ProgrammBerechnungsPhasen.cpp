/*
 * Has the installed computation redo the floor-panel faces of the marked storeys, and answers with
 * the roof-ground storey when asked for the current one.
 */
#include "app/shell/ProgrammBerechnungsPhasen.h"

#include "core/RefObjectArray.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"

void CProgrammBerechnungsPhasen::AktualisiereGeschosse()
{
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung();
    if (!pProjekt || !pBerechnung)
        return;
    CRefObjectArray<CGeschoss> geschosse(1);
    pProjekt->GetGeschosse(geschosse, TRUE);
    // One guard spans the whole loop: when a storey throws, those after it are not recomputed in
    // this step either.
    SwallowExceptions(
        [&]
        {
            for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
                if (CGeschoss* pGeschoss = geschosse.GetAt(i); pGeschoss && pGeschoss->IsNeuBerechnen())
                    pBerechnung->OnGeschoss(*pGeschoss, CGesamtBerechnung::kGeschossBodenPlatten);
        },
        _T("CProgrammBerechnungsPhasen::AktualisiereGeschosse"));
}

CGeschoss* CProgrammBerechnungsPhasen::GetAktuellesGeschoss()
{
    return GetDachgrundGeschoss();
}
