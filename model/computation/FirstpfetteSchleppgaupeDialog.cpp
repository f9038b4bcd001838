// The dialog of a shed dormer's ridge purlin on the roof-timber sheet. While it is open every change
// rebuilds the purlin and keeps its members marked; its end drops the marks and the sheet's
// selections, and leaves to the sheet the deletion of a purlin that is not to stay.
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"

#include "core/FeldPtr.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
constexpr int kSeite = 0;
// The inputs of the one page, in their order, with their labels: the purlin's sizes are named as in
// the roof plane's profile data, the others by their own texts.
constexpr struct
{
    UINT nWert;
    UINT nText;
} kEingaben[] = {{IDS_QUERSCHNITT_DATENSATZ, IDS_QUERSCHNITT_DATENSATZ},
                 {IDS_WERT_PFETTENBREITE, IDS_PROFIL_PURLIN_WIDTH},
                 {IDS_WERT_PFETTENSTAERKE, IDS_PROFIL_PURLIN_STRENGTH},
                 {IDS_KANTENPFETTE_OBHOLZ1, IDS_KANTENPFETTE_OBHOLZ1},
                 {IDS_FIRSTPFETTE_SCHLEPPGAUPE_HOEHENVERSATZ, IDS_FIRSTPFETTE_SCHLEPPGAUPE_HOEHENVERSATZ}};
} // namespace

void CFirstpfetteSchleppgaupePosition::ZeigeDialog(BOOL bModal, UINT nCBID, void* uData)
{
    CFirstpfetteSchleppgaupe* pMuster = GetFirstpfette();
    if (!pMuster)
        return;
    SetzeGesetzt(m_Vorhanden, pMuster->IstQuerschnittGueltig() ? 1 : 0);
    CreateMapper(kSeite, IDS_KIND_RIDGE_PURLIN_DORMER);
    UebernahmeVon(pMuster);
    AddPage(kSeite, IDS_KIND_RIDGE_PURLIN_DORMER, IDD_STANDARD_PAGE);
    for (const auto& eingabe : kEingaben)
    {
        AddEingabe(eingabe.nWert, kSeite);
        SetItemLabel(eingabe.nWert, kSeite, eingabe.nText);
    }
    UpdatePage(kSeite);
    ShowDialog(bModal, nCBID, uData);
    // A record that fixes the sizes leaves them to the record.
    if (pMuster->GetQuerschnittFlag() == 0)
        for (const UINT nWert : {IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE})
            DisableItem(nWert, kSeite);
}

bool CFirstpfetteSchleppgaupePosition::OnUpdateDataItemEx(UINT /*nValueId*/, int /*nContext1*/,
                                                          int /*nContext2*/, int& nResult)
{
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
    {
        Feld_Ptr<CBasePosition> positionen;
        positionen.Add(this);
        m_nMarkiert = 1;
        pBerechnung->BerechneFirstPfetten(&positionen);
    }
    MarkiereHoelzer(TRUE);
    CHolzBlattAuswahl::Get().Aktualisieren();
    nResult = 1;
    return true;
}

void CFirstpfetteSchleppgaupePosition::BeendeDialog(BOOL bLoeschen) const
{
    MarkiereHoelzer(FALSE);
    CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    blatt.EntferneSelektionen();
    blatt.Aktualisieren();
    if (bLoeschen)
        blatt.SendeBefehl(ID_HOLZEDIT_VERWAISTE_LOESCHEN);
}

int CFirstpfetteSchleppgaupePosition::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    const CFirstpfetteSchleppgaupe* pMuster = GetFirstpfette();
    BeendeDialog(!pMuster || !pMuster->IstQuerschnittGueltig());
    return 0;
}

BOOL CFirstpfetteSchleppgaupePosition::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)
{
    CFirstpfetteSchleppgaupe* pMuster = GetFirstpfette();
    const BOOL bBleibt = m_Vorhanden.m_Value == 1 && pMuster && pMuster->IstQuerschnittGueltig();
    if (!bBleibt && pMuster)
    {
        // A purlin without a cross-section is one the sheet deletes.
        pMuster->SetBreite(0.0);
        pMuster->SetStaerke(0.0);
    }
    BeendeDialog(!bBleibt);
    return FALSE;
}
