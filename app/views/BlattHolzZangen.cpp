// The roof-timber sheet's double-tie commands in its view of the double ties beside the double-tie
// layer's dialog and the edit of double ties (BlattHolz.cpp): double ties switched on or off and a
// user's double tie beside a picked one. Their picks are rows of the command table; the edit and
// deletion of a layer and the double-tie trimmers, which pick a layer by its eaves edge, say that
// they are not available yet.
#include "app/views/BlattHolz.h"

#include "core/iter/SimpleIter.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/Zange.h"
#include "sheets/BefehlsFehler.h"
#include "sprache/common/ids/ComputationIds.h"

void CBlattHolz::OnBenutzerZange()
{
    try
    {
        StarteWahl(ID_BENUTZERZANGE_NEU);
    }
    catch (...)
    {
        // The user asked for the command: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CBlattHolz::OnBenutzerZange");
    }
}

CTeilungsPosition* CBlattHolz::GetZangenPosition(CGraphObj* pGewaehlt) const
{
    if (!pGewaehlt)
        return nullptr;
    if (auto* pHolz = dynamic_cast<CHolz*>(pGewaehlt))
    {
        CBasePosition* pPosition = pHolz->GetPosition();
        return pPosition ? pPosition->AlsTeilungsPosition() : nullptr;
    }
    const auto* pEbene = dynamic_cast<const CTraegerFlaeche*>(GetAuswahlHolz(0));
    const auto* pFlaeche = dynamic_cast<const CGOFlaeche*>(pGewaehlt);
    if (!pEbene || !pFlaeche)
        return nullptr;
    CTypIter<CZangenTeilung> iter;
    for (CZangenTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
    {
        if (pTeilung->GetReferenzNummer() != pEbene->GetNummer())
            continue;
        const CTeilungsListe& positionen = pTeilung->GetPositionen();
        for (POSITION pos = positionen.GetHeadPosition(); pos;)
            if (CTeilungsPosition* pPosition = positionen.GetNext(pos); pPosition->GetFlaeche() == pFlaeche)
                return pPosition;
    }
    return nullptr;
}

void CBlattHolz::AddBenutzerZange()
{
    if (GetAnzahlAuswahlTH() < 1)
        return;
    const auto* pHolz = dynamic_cast<const CHolz*>(GetAuswahlTH(0));
    CBasePosition* pBasis = pHolz ? pHolz->GetPosition() : nullptr;
    CTeilungsPosition* pNeben = pBasis ? pBasis->AlsTeilungsPosition() : nullptr;
    const auto* pZange = pNeben ? dynamic_cast<const CZange*>(pNeben->GetMuster()) : nullptr;
    CTeilung* pTeilung = pZange ? pNeben->GetTeilung() : nullptr;
    if (!pTeilung)
        return;
    CTeilungsPosition* pPosition = pTeilung->HaengePositionAn();
    pPosition->SetLage(CTeilungsPosition::kLageFrei);
    const CRefPointer<CZange> pMuster(new CZange(*pZange, FALSE));
    pPosition->SetPosition(pNeben->GetPosition());
    pPosition->SetMuster(pMuster);
    // A dialog that is cancelled leaves the tie without members: it goes with the next command.
    m_pNeuePosition = pPosition;
    pPosition->ZeigeZangenDialog(ID_BENUTZERZANGE_NEU, nullptr);
}

void CBlattHolz::SchalteZange()
{
    CTeilungsPosition* pPosition = GetZangenPosition(dynamic_cast<CGraphObj*>(GetAuswahlTH(0)));
    const auto* pZange = pPosition ? dynamic_cast<const CZange*>(pPosition->GetMuster()) : nullptr;
    if (!pZange)
        return;
    // The pattern may be shared by the layer's other ties, which stay as they are.
    const CRefPointer<CZange> pKopie(new CZange(*pZange, FALSE));
    pKopie->ToggleUmkehren();
    pPosition->SetMuster(pKopie);
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pPosition->BerechneZangeMitBearbeitungen(*pBerechnung);
    Aktualisieren();
}
