// What the hip rafter pattern reads of and asks of the rafter divisions on its two roof sides:
// their rafters' heights for its dialog, their rafters' foot cut for its own, and their
// recomputation after it changed.
#include "model/roofmembers/GratSparren.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/BasePosition.h"

void CGratSparren::SetzeNachbarHoehen(CTraegerKante& kante)
{
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    GetAnschlussFlaechen(pErste, pZweite, kante);
    const std::pair<CFlaeche*, Double*> seiten[] = {{pErste, &m_SparrenHoeheA}, {pZweite, &m_SparrenHoeheB}};
    for (const auto& [pFlaeche, pHoehe] : seiten)
    {
        const auto* pTraeger = dynamic_cast<const CTraegerFlaeche*>(pFlaeche);
        const CTeilung* pTeilung = pTraeger ? pTraeger->GetTeilung() : nullptr;
        if (const CHolzMuster* pSparren = pTeilung ? pTeilung->GetMuster() : nullptr)
            SetzeGesetzt(*pHoehe, pSparren->GetStaerkeMass());
        if (IsZero(pHoehe->m_Value))
            pHoehe->m_Status = CBasisWert::kUnset;
    }
}

void CGratSparren::TraegerNeuBerechnen(CBasePosition* pPosition)
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!pPosition || !pBerechnung)
        return;
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    pPosition->GetTraegerFlaechen(pErste, pZweite);
    for (const CTraegerFlaeche* pFlaeche : {pErste, pZweite})
        if (CTeilung* pTeilung = pFlaeche ? pFlaeche->GetTeilung() : nullptr)
            pBerechnung->SetBerechnen(pTeilung, 1);
}

const CKopfMuster* CGratSparren::GetSparrenKopfMuster(const CTraegerFlaeche& flaeche)
{
    const CTeilung* pTeilung = flaeche.GetTeilung();
    const CHolzMuster* pSparren = pTeilung ? pTeilung->GetMuster() : nullptr;
    return pSparren ? pSparren->GetKopfMusterAnfang() : nullptr;
}
