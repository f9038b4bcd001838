// The roof-timber sheet's dormer timber, of the dormers that carry timber of their own (not the
// triangular and ox-eye kinds): the timber dialog for all of them or the picked ones, which become
// the sheet's member selection and take the dialog's member values at its OK; the picked dormers'
// timber deleted.
#include "app/views/BlattHolz.h"

#include "dialogs/openings/GaupenEingabe.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/roof/DachKoerper.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"

#include <algorithm>
#include <vector>

namespace
{
// The kinds whose timber is the main roof's: the triangular and the ox-eye dormer.
bool HatEigeneHoelzer(const CGaupe& gaupe)
{
    return gaupe.m_Art.m_Value != CGaupe::kDreieck && gaupe.m_Art.m_Value != CGaupe::kOchsenauge;
}

// The dormers of the current storey with timber of their own. The roof planes hold their dormers,
// not the project store, so they are found through the storey.
std::vector<CGaupe*> GaupenMitHoelzern()
{
    CRefObjectArray<CGaupe> alle;
    GetAlleGaupen(alle);
    std::vector<CGaupe*> gaupen;
    for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
        if (CGaupe* pGaupe = alle.GetAt(i); pGaupe && HatEigeneHoelzer(*pGaupe))
            gaupen.push_back(pGaupe);
    return gaupen;
}
} // namespace

BOOL CBlattHolz::OnGaupenBefehl(UINT nBefehl)
{
    try
    {
        KillAlleWerkzeuge();
        SetAuswahl({}, {});
        m_GaupenWahl.clear();
        if (nBefehl != ID_GAUPE_HOLZ_ALLE)
        {
            StarteGaupenWahl(nBefehl);
            return TRUE;
        }
        for (CGaupe* pGaupe : GaupenMitHoelzern())
            m_GaupenWahl.emplace_back(pGaupe);
        OeffneGaupenHolzDialog(nBefehl);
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
    for (CGaupe* pGaupe : GaupenMitHoelzern())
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
    const UINT nWerkzeug = tool.GetToolID();
    if (nWerkzeug != ID_WZ_GAUPE_BEARBEITEN && nWerkzeug != ID_GAUPE_HOLZ_LOESCHEN)
        return FALSE;
    auto* pWahl =
        const_cast<CWZFlaechenAuswahl<CGaupe>*>(dynamic_cast<const CWZFlaechenAuswahl<CGaupe>*>(&tool));
    m_GaupenWahl.clear();
    if (pWahl)
        for (CGaupe* pGaupe : pWahl->GetAuswahlObjekte())
            if (std::ranges::none_of(m_GaupenWahl, [&](const CPtr<CGaupe>& p) { return p == pGaupe; }))
                m_GaupenWahl.emplace_back(pGaupe);
    if (nWerkzeug == ID_WZ_GAUPE_BEARBEITEN)
        OeffneGaupenHolzDialog(ID_GAUPE_HOLZ_GEWAEHLTE);
    return TRUE;
}

void CBlattHolz::OeffneGaupenHolzDialog(UINT nBefehl)
{
    if (m_GaupenWahl.empty())
        return;
    m_AuswahlTH.assign(m_GaupenWahl.begin(), m_GaupenWahl.end());
    CGaupe& erste = *m_GaupenWahl.front();
    const bool bAlleGueltig = std::ranges::all_of(m_GaupenWahl, [](const CPtr<CGaupe>& pGaupe)
                                                  { return pGaupe && pGaupe->IsGueltig(); });
    m_pGaupenEingabe = new CGaupenEingabe(erste, false, *this);
    m_pGaupenEingabe->HoelzerDialog(nBefehl, bAlleGueltig ? &erste : nullptr);
    Aktualisieren();
}

void CBlattHolz::HoelzerBestaetigt(CGaupe& gaupe, UINT nBefehl)
{
    (void)nBefehl;
    try
    {
        for (const CPtr<CGaupe>& pGaupe : m_GaupenWahl)
            if (pGaupe)
            {
                gaupe.GibHolzwerteAn(*pGaupe);
                pGaupe->Update_Hoelzer();
            }
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->BerechneHoelzer();
        Aktualisieren();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::HoelzerBestaetigt");
    }
}

void CBlattHolz::GaupeBestaetigt(CGaupe& gaupe)
{
    HoelzerBestaetigt(gaupe, ID_GAUPE_HOLZ_GEWAEHLTE);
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
