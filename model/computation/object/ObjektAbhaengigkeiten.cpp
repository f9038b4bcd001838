// What a deleted node, a changed wall panel, an edited opening, corner or wall end makes stale, and
// the identity planes the dormer walls and the cascade deletion file into the carrier body. As for
// members, the handlers only mark, delete or reset mode bytes.
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/corners/EckeWandWand.h"
#include "model/floors/BodenPlatten.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/services/LoeschDienste.h"
#include "model/timberframe/WandEnde.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <vector>

namespace
{
// The kinds an opening's planes carry that follow it: purlins, hip rafters, bottom plates and edge
// joists.
constexpr std::initializer_list<UINT> kOeffnungsNachbarn = {IDS_KIND_PURLIN, IDS_KIND_HIP_RAFTER,
                                                            IDS_KIND_SILL, IDS_KIND_EDGE_JOIST};

BOOL GehoertZu(const CTraegerFlaeche* pFlaeche, const CDialogTarget& objekt)
{
    return pFlaeche && pFlaeche->GetKennungsObjekt() == &objekt;
}

// The planes of the carrier body the opening lies in, in the body's order. The handlers look the
// body up without making one: a notification never builds the building's carrier body.
std::vector<CTraegerFlaeche*> BeruehrteFlaechen(const CAuswechslung& oeffnung,
                                                const CTraegerMultiPlane* pKoerper)
{
    std::vector<CTraegerFlaeche*> flaechen;
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
            pFlaeche && oeffnung.LiegtInFlaeche(pFlaeche))
            flaechen.push_back(pFlaeche);
    if (CTraegerFlaeche* pEigene = oeffnung.GetTraegerFlaeche();
        pEigene && std::find(flaechen.begin(), flaechen.end(), pEigene) == flaechen.end())
        flaechen.push_back(pEigene);
    return flaechen;
}
} // namespace

void CGesamtBerechnung::KnotenEntfernt(CDialogTarget& objekt, int nGrund)
{
    if (nGrund != kGrundGeloescht)
        return;
    for (const CPtr<CTeilung>& pTeilung :
         SammleImSpeicher<CTeilung>(FALSE, [&](const CTeilung& teilung)
                                    { return GehoertZu(teilung.GetEigeneTraegerFlaeche(), objekt); }))
        if (IstNochDa(pTeilung))
            CLoeschDienste::Get().LoescheTeilung(pTeilung);
    for (const CPtr<CFlaechenPosition>& pPosition :
         SammleImSpeicher<CFlaechenPosition>(TRUE, [&](const CFlaechenPosition& position)
                                             { return GehoertZu(position.GetTraegerFlaeche(), objekt); }))
        if (IstNochDa(pPosition))
            CLoeschDienste::Get().LoeschePosition(pPosition);
}

void CGesamtBerechnung::WandPlatteGeaendert(CWandPlatten& platten)
{
    if (platten.GetPlattenArt() != CWandPlatten::kStielPlatten || platten.m_nMarkiert == 0)
        return;
    if (CWand* pWand = platten.GetWand())
        SetBerechnen(pWand->GetPfostenTeilung(), 0);
}

void CGesamtBerechnung::OeffnungGeaendert(CAuswechslung& oeffnung, int nGrund)
{
    const BOOL bKamin = oeffnung.IsKamin();
    if (bKamin)
        oeffnung.AktualisiereStoerung();
    if (oeffnung.m_byModus == 1 || nGrund == kGrundGeloescht)
    {
        const std::vector<CTraegerFlaeche*> flaechen = BeruehrteFlaechen(oeffnung, ::GetTraegerMultiPlane());
        const CTraegerFlaeche* pEigene = oeffnung.GetTraegerFlaeche();
        for (auto it = flaechen.rbegin(); it != flaechen.rend(); ++it)
        {
            if (*it == pEigene && nGrund != kGrundGeloescht)
                continue;
            CTeilung* pTeilung = FindeTeilungZuKennung(*it);
            SetBerechnen(pTeilung, 1);
            if (const auto* pBalken = dynamic_cast<const CBalkenTeilung*>(pTeilung); pBalken && bKamin)
                SetSchichtGeaendert(pBalken->FindeBodenPlatten());
        }
        for (const CTraegerFlaeche* pFlaeche : flaechen)
            m_Buffer.MarkierePositionen(pFlaeche, kOeffnungsNachbarn);
    }
    oeffnung.m_byModus = 0;
}

void CGesamtBerechnung::EckeGeaendert(CEckeWandWand& ecke, BYTE byWert)
{
    CWand* pErste = ecke.GetErsteWand();
    CWand* pZweite = pErste ? ecke.GetAndereWand(pErste) : nullptr;
    if (!pZweite)
        return;
    CGeschoss* pGeschoss = pErste->GetGeschoss();
    if (pGeschoss && pGeschoss == CBerechnungsPhasen::Get().GetAktuellesGeschoss())
        if (auto* pGaupe = dynamic_cast<CGaupe*>(pErste->GetHausGrund()))
            pGaupe->m_nMarkiert = 1;
    if (pGeschoss)
        pGeschoss->SetNeuBerechnen(TRUE);
    ecke.m_byModus = byWert;
    ecke.AktualisiereWandSchichten();
}

void CGesamtBerechnung::WandEndeGeaendert(CWandEnde& ende, BYTE byWert)
{
    const CTraegerMultiPlane* pKoerper = ::GetTraegerMultiPlane();
    const CTraegerPtrArray* pFlaechen = pKoerper ? pKoerper->FindKennungsListe(&ende) : nullptr;
    const CTraegerFlaeche* pFlaeche =
        pFlaechen && pFlaechen->GetSize() > 0 ? pFlaechen->GetAt(pFlaechen->m_nBase) : nullptr;
    if (!pFlaeche)
        return;
    ende.m_byModus = byWert;
    const CHausGrund* pHausGrund = pFlaeche->GetWandHausGrund();
    if (!pHausGrund && ende.m_pWand)
        pHausGrund = ende.m_pWand->GetHausGrund();
    if (CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr)
        pGeschoss->SetNeuBerechnen(TRUE);
}

void CGesamtBerechnung::SetzeKennungsFlaechen(const CRefObjectArray<CFlaeche>& flaechen,
                                              CKennungsObject& kennung)
{
    CTraegerMultiPlane* pKoerper = ::GetTraegerMultiPlane();
    if (!pKoerper)
        return;
    // The identity's planes become these: one run over them all, so that a plane built again takes
    // the place of the one it matches and the planes it replaces leave the body.
    CTraegerPtrArray kopien;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (const CFlaeche* pFlaeche = flaechen.GetAt(i))
            if (CTraegerFlaeche* pKopie = pKoerper->AddFlaecheKopie(*pFlaeche))
            {
                if (pKoerper->IsInDataBase())
                    pKopie->AddToDataBase(TRUE);
                kopien.Add(pKopie);
            }
    pKoerper->ZuordnenFlaechen(&kennung, kopien, TRUE);
}
