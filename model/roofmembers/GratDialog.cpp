// The dialogs of a hip or valley rafter position: the position's dialog shows its pattern's values
// (CDialogTarget::UebernahmeVon). Page 0 the section with the ground shift and the foot cut's kind,
// page 1 foot and upper end in plan, page 2 the neighbouring rafters' heights and the height the
// member needs; the eaves-cut dialog the four eaves-corner variants.
#include "model/positions/KantenPosition.h"

#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/roofmembers/GratSparren.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/GratSparrenIds.h"

#include <utility>

namespace
{
// CGratSparren looks up its inputs by page with its own constants for pages 1 and 2, so the
// numbers must agree with those in GratSparren.cpp.
constexpr int kGratSeiteQuerschnitt = 0;
constexpr int kGratSeiteEndpunkte = 1;
constexpr int kGratSeiteHoehen = 2;

// Each input labelled by its text, on its page.
template <std::size_t N>
void AddGratEingaben(CKantenPosition& position, const std::pair<UINT, UINT> (&eingaben)[N], int nSeite)
{
    for (const auto& [nWert, nText] : eingaben)
    {
        position.AddEingabe(nWert, nSeite);
        position.SetItemLabel(nWert, nSeite, nText);
    }
}

// Null when no sheet is open or when the position's pattern is not a CGratSparren; both dialogs
// below then return without opening.
CGratSparren* GratMuster(const CKantenPosition& position)
{
    return CHolzBlattAuswahl::Get().IstOffen() ? dynamic_cast<CGratSparren*>(position.GetMuster()) : nullptr;
}
} // namespace

// Builds the three pages from the pattern's values and then shows them. The order matters: the
// values are made known to the mapper first, then each page gets its inputs, labels and switches
// before it is updated. Without a pattern or a carrier edge nothing is shown.
void CKantenPosition::GratDialog(BOOL bModal, UINT nCBID, void* uData)
{
    CGratSparren* pMuster = GratMuster(*this);
    CTraegerKante* pKante = GetTraegerKante();
    if (!pMuster || !pKante)
        return;
    pKante->Ausrichten();
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    GetNachbarFlaechen(pErste, pZweite, *pKante);
    // The foot's first cut as it cuts on the first roof side.
    const CKopfMuster* pFuss = pMuster->GetKopfMusterAnfang();
    const auto* pSeiteA = dynamic_cast<const CTraegerFlaeche*>(pErste);
    // The kind stays 0 when the pattern has no foot head, the head has no cut, or the first
    // neighbour is not a CTraegerFlaeche.
    int nKopfArt = 0;
    if (pFuss && pFuss->GetAnzahl() > 0 && pSeiteA)
    {
        double dWinkel = 0.0;
        double dVersatz = 0.0;
        pFuss->GetElement(0).Klassifiziere(nKopfArt, dWinkel, dVersatz, pSeiteA);
    }
    SetzeGesetzt(m_KopfWahl, nKopfArt);

    CreateMapper(kGratSeiteHoehen, IDS_GRAT_TITEL);
    // The position's own value beside the pattern's.
    AddWert(kKopfWahl, &m_KopfWahl);
    m_KopfWahl.m_Owner = this;
    UebernahmeVon(pMuster);
    // With several edges selected, foot, upper end and required height would differ from edge to
    // edge. The height input then stays on its own page and the page of the end points is disabled
    // further down.
    const BOOL bWeitere = CHolzBlattAuswahl::Get().GetAuswahlKantenAnzahl() > 1;

    AddPage(kGratSeiteQuerschnitt, IDS_GRAT_TITEL, IDD_STANDARD_PAGE);
    AddEingabe(IDS_QUERSCHNITT_DATENSATZ, kGratSeiteQuerschnitt);
    SetItemLabel(IDS_QUERSCHNITT_DATENSATZ, kGratSeiteQuerschnitt, IDS_GRAT_DATENSATZ_TEXT);
    const std::pair<UINT, UINT> vorn[] = {{IDV_GRAT_VERSCHIEBUNG, IDS_GRAT_VERSCHIEBUNG_TEXT},
                                          {IDV_GRAT_QUERSCHNITT_BEIBEHALTEN, IDS_GRAT_QUERSCHNITT_TEXT},
                                          {IDV_GRAT_BREITE, IDS_GRAT_BREITE_TEXT}};
    AddGratEingaben(*this, vorn, kGratSeiteQuerschnitt);
    SetItemSchalter(IDV_GRAT_VERSCHIEBUNG, kGratSeiteQuerschnitt);
    SetItemSchalter(IDV_GRAT_QUERSCHNITT_BEIBEHALTEN, kGratSeiteQuerschnitt);
    // With one edge the height leads on to the heights the member needs.
    AddEingabe(IDV_GRAT_STAERKE, kGratSeiteQuerschnitt, !bWeitere,
               bWeitere ? kGratSeiteQuerschnitt : kGratSeiteHoehen);
    SetItemLabel(IDV_GRAT_STAERKE, kGratSeiteQuerschnitt, IDS_GRAT_HOEHE_TEXT);
    AddEingabe(kKopfWahl, kGratSeiteQuerschnitt);
    SetItemLabel(kKopfWahl, kGratSeiteQuerschnitt, IDS_GRAT_KOPFWAHL_TEXT);
    UpdatePage(kGratSeiteQuerschnitt);

    AddPage(kGratSeiteEndpunkte, IDS_GRAT_TITEL, IDD_STANDARD_PAGE);
    const std::pair<UINT, UINT> enden[] = {{IDV_GRAT_ENDPUNKTE_AUS_KANTE, IDS_GRAT_ENDPUNKTE_TEXT},
                                           {IDV_GRAT_FUSS_X, IDS_GRAT_FUSS_X_TEXT},
                                           {IDV_GRAT_FUSS_Y, IDS_GRAT_FUSS_Y_TEXT},
                                           {IDV_GRAT_KOPF_X, IDS_GRAT_KOPF_X_TEXT},
                                           {IDV_GRAT_KOPF_Y, IDS_GRAT_KOPF_Y_TEXT}};
    AddGratEingaben(*this, enden, kGratSeiteEndpunkte);
    SetItemSchalter(IDV_GRAT_ENDPUNKTE_AUS_KANTE, kGratSeiteEndpunkte);
    // The two coordinates of one end are linked as a pair, foot with foot and upper end with upper
    // end, because CGratSparren::FolgeKante derives one from the other.
    LinkItems(IDV_GRAT_FUSS_X, IDV_GRAT_FUSS_Y, kGratSeiteEndpunkte);
    LinkItems(IDV_GRAT_KOPF_X, IDV_GRAT_KOPF_Y, kGratSeiteEndpunkte);
    SetItemNumber(IDV_GRAT_ENDPUNKTE_AUS_KANTE, kGratSeiteEndpunkte, IDH_GRAT_ENDPUNKTE_AUS_KANTE);
    UpdatePage(kGratSeiteEndpunkte);

    AddPage(kGratSeiteHoehen, IDS_GRAT_TITEL, IDD_STANDARD_PAGE);
    // The neighbouring rafters' heights are set before the page is filled and updated, so that it
    // shows the values of this edge and not those of an earlier one.
    pMuster->SetzeNachbarHoehen(*pKante);
    const std::pair<UINT, UINT> hoehen[] = {
        {IDV_GRAT_SPARRENHOEHE_A, IDS_GRAT_SPARRENHOEHE_A_TEXT},
        {IDV_GRAT_SPARRENHOEHE_B, IDS_GRAT_SPARRENHOEHE_B_TEXT},
        {IDV_GRAT_ERFORDERLICHE_HOEHE, IDS_GRAT_ERFORDERLICHE_HOEHE_TEXT}};
    AddGratEingaben(*this, hoehen, kGratSeiteHoehen);
    UpdatePage(kGratSeiteHoehen);

    // The heights page starts disabled whatever the selection. With one edge the height input on
    // the first page names it as the page it leads to.
    DisablePage(kGratSeiteHoehen);
    if (bWeitere)
        DisablePage(kGratSeiteEndpunkte);
    SetPageParam(kGratSeiteQuerschnitt, IDH_GRAT_QUERSCHNITT);
    SetPageParam(kGratSeiteEndpunkte, IDH_GRAT_ENDPUNKTE);
    SetPageParam(kGratSeiteHoehen, IDH_GRAT_HOEHEN);
    ShowDialog(bModal, nCBID, uData);
    // A record that fixes the sizes leaves them to the record.
    if (pMuster->GetQuerschnittFlag() == 0)
        for (const UINT nWert : {IDV_GRAT_BREITE, IDV_GRAT_STAERKE})
            DisableItem(nWert, kGratSeiteQuerschnitt);
}

// Entering the heights page has a lasting effect: the required height is calculated and becomes
// the member's own height. Page number 2 alone does not identify the hip rafter dialog, so the
// pattern's type and the edge are checked as well. The base class is told of every page change,
// whether or not anything was calculated.
void CKantenPosition::OnSeitenwechsel(int nSeite, int bBetreten)
{
    if (bBetreten && nSeite == kGratSeiteHoehen)
        if (auto* pMuster = dynamic_cast<CGratSparren*>(GetMuster()); pMuster && m_pKante)
        {
            // The calculation must come first, because the call after it takes over the value
            // stored here. If the calculation returns early, the stored value is the one from
            // before.
            pMuster->BerechneErforderlicheHoehe(*m_pKante);
            pMuster->UebernimmErforderlicheHoehe();
        }
    CBasePosition::OnSeitenwechsel(nSeite, bBetreten);
}

// Shows the four eaves-corner variants on a single page. Unlike GratDialog it needs no carrier
// edge to open, only an open sheet and a hip rafter pattern, and it works on the same pattern, so
// a variant changed here is the one the foot's head selection compares later.
void CKantenPosition::TraufschnittDialog(BOOL bModal, UINT nCBID, void* uData)
{
    CGratSparren* pMuster = GratMuster(*this);
    if (!pMuster)
        return;
    CreateMapper(0, IDS_GRAT_TITEL);
    UebernahmeVon(pMuster);
    AddPage(0, IDS_GRAT_TRAUFSCHNITT_TITEL, IDD_STANDARD_PAGE);
    const std::pair<UINT, UINT> ecken[] = {{IDV_GRAT_TRAUFSCHNITT1, IDS_GRAT_TRAUFSCHNITT1_TEXT},
                                           {IDV_GRAT_TRAUFSCHNITT2, IDS_GRAT_TRAUFSCHNITT2_TEXT},
                                           {IDV_GRAT_TRAUFSCHNITT3, IDS_GRAT_TRAUFSCHNITT3_TEXT},
                                           {IDV_GRAT_TRAUFSCHNITT4, IDS_GRAT_TRAUFSCHNITT4_TEXT}};
    AddGratEingaben(*this, ecken, 0);
    UpdatePage(0);
    SetPageParam(0, IDH_GRAT_TRAUFSCHNITT);
    ShowDialog(bModal, nCBID, uData);
}
