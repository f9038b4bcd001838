// The roof-timber sheet's dormer timber: the timber of the picked dormers that carry timber of
// their own (not the triangular and ox-eye kinds) deleted.
#include "app/views/BlattHolz.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachKoerper.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"

#include <algorithm>

namespace
{
// The kinds whose timber is the main roof's: the triangular and the ox-eye dormer.
bool HatEigeneHoelzer(const CGaupe& gaupe)
{
    return gaupe.m_Art.m_Value != CGaupe::kDreieck && gaupe.m_Art.m_Value != CGaupe::kOchsenauge;
}
} // namespace

BOOL CBlattHolz::OnGaupenBefehl(UINT nBefehl)
{
    try
    {
        KillAlleWerkzeuge();
        SetAuswahl({}, {});
        m_GaupenWahl.clear();
        StarteGaupenWahl(nBefehl);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::OnGaupenBefehl");
    }
    return TRUE;
}

void CBlattHolz::StarteGaupenWahl(UINT nBefehl)
{
    CRefPointer<CWZFlaechenAuswahl<CGaupe>> pWahl(new CWZFlaechenAuswahl<CGaupe>(
        nBefehl, this, GetBereich(0), this, 1, 0, nullptr, nullptr, 0, 2, TRUE));
    CTypIter<CGaupe> gaupen;
    for (CGaupe* pGaupe = gaupen.GetNext(); pGaupe; pGaupe = gaupen.GetNext())
        if (HatEigeneHoelzer(*pGaupe))
        {
            // A dormer is offered by the faces of its roof, or of the body that stands for it.
            const CDachKoerper* pKoerper = pGaupe->m_pDachKoerper;
            if ((!pKoerper || pKoerper->IsLeer()) && pGaupe->m_pAbschlussKoerper)
                pKoerper = pGaupe->m_pAbschlussKoerper;
            for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
                pWahl->AddFlaecheMitStift(pKoerper->GetFlaeche(i), pGaupe, kWahlStift, FALSE, TRUE);
        }
    m_bEingabeBeendet = !pWahl->Start();
    Aktualisieren();
}

BOOL CBlattHolz::GaupenWahlBeendet(const CWZBase& tool)
{
    if (tool.GetToolID() != ID_GAUPE_HOLZ_LOESCHEN)
        return FALSE;
    auto* pWahl =
        const_cast<CWZFlaechenAuswahl<CGaupe>*>(dynamic_cast<const CWZFlaechenAuswahl<CGaupe>*>(&tool));
    m_GaupenWahl.clear();
    if (pWahl)
        for (CGaupe* pGaupe : pWahl->GetAuswahlObjekte())
            if (std::ranges::none_of(m_GaupenWahl, [&](const CPtr<CGaupe>& p) { return p == pGaupe; }))
                m_GaupenWahl.emplace_back(pGaupe);
    return TRUE;
}

void CBlattHolz::LoescheGaupenHoelzer()
{
    const std::vector<CPtr<CGaupe>> gaupen = std::move(m_GaupenWahl);
    m_GaupenWahl.clear();
    try
    {
        for (const CPtr<CGaupe>& pGaupe : gaupen)
            if (pGaupe)
                pGaupe->LoescheHoelzer();
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung(); pBerechnung && !gaupen.empty())
            pBerechnung->BerechneHoelzer();
        Aktualisieren();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::LoescheGaupenHoelzer");
    }
}
