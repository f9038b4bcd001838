// The roof-timber sheet's edge-rafter views: a roof plane is picked (view 8, which starts the pick),
// then its edges are offered for new edge rafters (view 9, the plane's rafter division the current
// one); edge rafters of that plane are picked to be edited or deleted. New and edited edge rafters
// end in the position's dialog, whose OK computes them (CKantenPosition::FlugSparrenBefehl).
#include "app/views/BlattHolz.h"

#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/FlugSparren.h"
#include "model/positions/KantenPosition.h"
#include "model/services/LoeschDienste.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/FlugSparrenIds.h"
#include "sprache/common/ids/KaminIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <algorithm>
#include <vector>

bool CBlattHolz::IstFlugsparrenBefehl(UINT nBefehl)
{
    return nBefehl >= ID_FLUGSPARREN_FLAECHE && nBefehl <= ID_FLUGSPARREN_AENDERN;
}

BOOL CBlattHolz::OnFlugsparrenBefehl(UINT nBefehl)
{
    if (!DarfBefehlStarten())
        return TRUE;
    try
    {
        // The picked plane stays for the commands on its edges and edge rafters.
        KillAlleWerkzeuge();
        VerwirfNeuePosition();
        ResetAuswahlKanten();
        if (nBefehl == ID_FLUGSPARREN_FLAECHE)
            SetAuswahl({}, {});
        else
            m_AuswahlTH.clear();
        StarteFlugsparrenWahl(nBefehl);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::OnFlugsparrenBefehl");
    }
    return TRUE;
}

void CBlattHolz::OnUpdateFlugsparrenBefehl(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetAnsicht() == kAnsichtFlugsparrenFlaeche);
}

CTraegerFlaeche* CBlattHolz::GetFlugsparrenFlaeche() const
{
    return dynamic_cast<CTraegerFlaeche*>(GetAuswahlHolz(0));
}

void CBlattHolz::StarteFlugsparrenWahl(UINT nBefehl)
{
    const std::vector<WORD> prompt = {static_cast<WORD>(nBefehl)};
    CTraegerFlaeche* pFlaeche = GetFlugsparrenFlaeche();
    switch (nBefehl)
    {
    case ID_FLUGSPARREN_FLAECHE:
        StarteDachflaechenWahl(nBefehl, 1, prompt);
        break;
    case ID_FLUGSPARREN_KANTEN:
    {
        // Every edge of the faces the picked plane's identity holds.
        const WORD cursor[] = {IDC_AUSWAHL_KANTE};
        CRefPointer<CWZKantenAuswahl<CTraegerKante>> pWahl(new CWZKantenAuswahl<CTraegerKante>(
            nBefehl, this, GetBereich(0), this, CWZGOAuswahlBase::kKeinEinzelStart, 0, prompt.data(), cursor,
            1, CWZBase::kOption2));
        const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
        const CTraegerPtrArray* pListe =
            pTraeger && pFlaeche ? pTraeger->FindKennungsListe(pFlaeche->GetKennungsObjekt()) : nullptr;
        for (int i = pListe ? pListe->m_nBase : 0; pListe && i <= pListe->GetUpperBound(); ++i)
            if (const CTraegerFlaeche* pTeil = pListe->GetAt(i))
                for (CTraegerKante* pKante : pTeil->GetTraegerKanten())
                    pWahl->AddKante(pKante, pKante, kWahlStift, FALSE, FALSE, TRUE);
        m_bEingabeBeendet = !pWahl->Start();
        Aktualisieren();
        break;
    }
    default:
        // The edge rafters of the picked plane; the one to edit is taken at once when it is the
        // only one, those to delete never unpicked.
        StarteHolzWahl(
            nBefehl, [this](const CHolz& holz) { return IstFlugsparrenDerFlaeche(holz); }, 0, prompt,
            nBefehl == ID_FLUGSPARREN_LOESCHEN ? CWZGOAuswahlBase::kKeinEinzelStart : 0);
        break;
    }
}

BOOL CBlattHolz::FlugsparrenWahlBeendet(const CWZBase& tool)
{
    const UINT nBefehl = tool.GetToolID();
    if (!IstFlugsparrenBefehl(nBefehl))
        return FALSE;
    switch (nBefehl)
    {
    case ID_FLUGSPARREN_FLAECHE:
        UebernimmAuswahl(tool);
        if (GetAuswahlHolz(0) && !GetAuswahlHolz(1))
        {
            SetAnsicht(kAnsichtFlugsparrenFlaeche);
            m_pAktuelleTeilung = CTeilung::FindeTeilung(GetFlugsparrenFlaeche());
        }
        break;
    case ID_FLUGSPARREN_KANTEN:
    {
        ResetAuswahlKanten();
        if (auto* pKanten = dynamic_cast<const CWZKantenAuswahl<CTraegerKante>*>(&tool))
            for (CTraegerKante* pKante :
                 const_cast<CWZKantenAuswahl<CTraegerKante>*>(pKanten)->GetAuswahlObjekte())
                AddAuswahlKante(*pKante);
        CTraegerKante* pKante = GetAuswahlKante(0);
        CTraegerFlaeche* pFlaeche = GetFlugsparrenFlaeche();
        if (!pKante || !pFlaeche)
            break;
        AddSelektion(ID_SEL_DACHFLAECHE, FALSE);
        const CRefPointer<CFlugSparren> pMuster(new CFlugSparren(TRUE));
        auto* pPosition = new CKantenPosition(pMuster, pKante, TRUE, pFlaeche);
        m_pNeuePosition = pPosition;
        pPosition->FlugsparrenPositionDialog(FALSE, nBefehl, nullptr);
        break;
    }
    case ID_FLUGSPARREN_LOESCHEN:
        // The picked ones go, and while the plane has more the pick starts again.
        m_AuswahlTH.clear();
        for (CHolz* pHolz : GewaehlteHoelzer(tool))
            m_AuswahlTH.emplace_back(pHolz);
        if (LoescheFlugsparren())
            SendeBefehl(nBefehl);
        break;
    default:
    {
        m_AuswahlTH.clear();
        for (CHolz* pHolz : GewaehlteHoelzer(tool))
            m_AuswahlTH.emplace_back(pHolz);
        const auto* pHolz = dynamic_cast<const CHolz*>(GetAuswahlTH(0));
        if (CKantenPosition* pPosition =
                pHolz && pHolz->GetPosition() ? pHolz->GetPosition()->AsKantenPosition() : nullptr)
            pPosition->FlugsparrenPositionDialog(FALSE, nBefehl, nullptr);
        break;
    }
    }
    return TRUE;
}

void CBlattHolz::FlugsparrenWahlEntfernt(UINT nToolId)
{
    if (nToolId == ID_FLUGSPARREN_FLAECHE && GetAnsicht() == kAnsichtFlugsparrenFlaeche &&
        GetAuswahlHolz(0) && !GetAuswahlHolz(1))
        StarteFlugsparrenWahl(ID_FLUGSPARREN_KANTEN);
}

bool CBlattHolz::IstFlugsparrenDerFlaeche(const CHolz& holz) const
{
    const CBasePosition* pPosition = holz.GetPosition();
    return pPosition && pPosition->GetNameID() == IDS_KIND_EDGE_RAFTER && pPosition->IstKantenPosition() &&
           pPosition->GetTraegerFlaeche() == GetFlugsparrenFlaeche();
}

bool CBlattHolz::LoescheFlugsparren()
{
    // Held while they go: the deletion takes them out of the store that kept them.
    std::vector<CRefPointer<CBasePosition>> positionen;
    for (int i = 0; const auto* pHolz = dynamic_cast<const CHolz*>(GetAuswahlTH(i)); ++i)
        if (CBasePosition* pPosition = pHolz->GetPosition();
            pPosition && std::find(positionen.begin(), positionen.end(), pPosition) == positionen.end())
            positionen.emplace_back(pPosition);
    m_AuswahlTH.clear();
    if (positionen.empty())
        return false;
    try
    {
        // The rafters of the planes reach the edge again.
        for (const CRefPointer<CBasePosition>& pPosition : positionen)
            if (CHolzMuster* pMuster = pPosition->GetMuster())
                pMuster->TraegerNeuBerechnen(pPosition);
        for (const CRefPointer<CBasePosition>& pPosition : positionen)
            CLoeschDienste::Get().LoeschePosition(pPosition);
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            CKantenPosition::BerechneMitMeldung(
                [pBerechnung]
                {
                    pBerechnung->Berechnen(FALSE, TRUE, TRUE);
                    pBerechnung->AutomatischeBearbeitungen();
                });
        Aktualisieren();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CBlattHolz::LoescheFlugsparren");
        return false;
    }
    CTypIter<CHolz> hoelzer;
    for (const CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
        if (HatKoerper(*pHolz) && IstFlugsparrenDerFlaeche(*pHolz))
            return true;
    return false;
}
