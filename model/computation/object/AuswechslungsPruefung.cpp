// What the building computation asks of its openings after it rebuilt the carrier planes and
// distributed the members: the top of the lower trimmer, and the sweep of openings whose hole is
// too small to be one.
#include "model/computation/object/AuswechslungsPruefung.h"

#include "core/FeldPtr.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/openings/BaseFenster.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/OpeningIds.h"

#include <vector>

BOOL CAuswechslung::GetWechselOberkante(double& dOberkante) const
{
    const CFlaechenPosition* pPosition =
        m_WechselPositionenUnten.GetSize() > 0
            ? m_WechselPositionenUnten.GetAt(m_WechselPositionenUnten.m_nBase)
            : nullptr;
    const CHolz* pHolz = pPosition && pPosition->GetHolzAnzahl() > 0 ? pPosition->GetHolzNr(1) : nullptr;
    if (!pHolz)
        return FALSE;
    CPunkt minimum;
    CPunkt maximum;
    pHolz->HuellKoerper(minimum, maximum);
    const CGeschoss* pGeschoss = GetGeschoss();
    const CWandhoehe* pWandhoehe = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    dOberkante = maximum.z - (pWandhoehe ? pWandhoehe->GetUntereHoehe() : 0.0);
    return TRUE;
}

void CAuswechslung::AktualisiereStoerung()
{
    if (!m_pTraegerFlaeche)
    {
        // A chimney stands without a plane; any other opening goes with it.
        if (!IsKamin())
            CLoeschDienste::Get().LoescheAuswechslung(this);
        return;
    }
    if (m_pTraegerFlaeche->GetZustand() != CTraegerFlaeche::Alt)
        return;
    CTraegerFlaeche* pNachfolger = GetAktuelleTraegerFlaeche(m_pTraegerFlaeche);
    if (!pNachfolger || pNachfolger->GetZustand() == CTraegerFlaeche::Alt)
    {
        // The deletion may drop the store's hold on the opening while it still runs.
        const CRefPointer<CAuswechslung> pHalter(this);
        CLoeschDienste::Get().LoescheAuswechslung(this);
        return;
    }
    SetTraegerFlaeche(pNachfolger);
}

void CBerechnungsPhasen::SammleOeffnungsPositionen(CAuswechslung& oeffnung,
                                                   Feld_Ptr<CBasePosition>& positionen)
{
    oeffnung.SammlePositionen(positionen);
}

void CBerechnungsPhasen::RepariereOeffnungenNachLaden()
{
    // The windows of older projects become roof windows; one that cannot be made is told with the
    // opening's other failures and stays as it was.
    if (KonvertiereFenster() > 0)
        VermerkeBerechnungsFehler("KonvertiereFenster");
    CTypIter<CAuswechslung> iter(FALSE);
    for (CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
    {
        CStoerung& stoerung = *pOeffnung->GetStoerung();
        if (stoerung.GetTraegerFlaeche() != pOeffnung->GetTraegerFlaeche())
            stoerung.SetTraegerFlaeche(pOeffnung->GetTraegerFlaeche());
        if (CAuswechslungsMultiPlane* pKoerper = pOeffnung->GetKoerper();
            pKoerper && pKoerper->GetAuswechslung() != pOeffnung)
            pKoerper->SetAuswechslung(pOeffnung);
        for (const BOOL bLinks : {TRUE, FALSE})
            if (const CTeilungsPosition* pSeite = pOeffnung->GetSeitenPosition(bLinks);
                pSeite && !pSeite->IsInDataBase())
                pOeffnung->SetSeitenPosition(bLinks, nullptr);
    }
}

void BehalteOeffnungsPositionen(const Feld_Ptr<CBasePosition>& positionen)
{
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (CBasePosition* pPosition = positionen.GetAt(i);
            pPosition && !(pPosition->IsInDataBase() && pPosition->IsKept()))
            pPosition->AddToDataBase(FALSE);
}

int PruefeAuswechslungen()
{
    std::vector<CPtr<CAuswechslung>> ungueltige;
    CTypIter<CAuswechslung> iter(FALSE);
    for (CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
        if (!pOeffnung->HatLoch())
            ungueltige.emplace_back(pOeffnung);
    int nGeloescht = 0;
    for (const CPtr<CAuswechslung>& pOeffnung : ungueltige)
    {
        if (!pOeffnung)
            continue;
        if (const CTraegerFlaeche* pFlaeche = pOeffnung->GetTraegerFlaeche())
            CGesamtBerechnungsDienste::Get().VermerkeLaufHinweis(
                IDS_AUSWECHSLUNG_UNGUELTIG, pFlaeche->GetKurzText() + " - " + pFlaeche->GetBeschreibung());
        CLoeschDienste::Get().LoescheAuswechslung(pOeffnung);
        ++nGeloescht;
    }
    return nGeloescht;
}
