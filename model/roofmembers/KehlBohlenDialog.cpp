// The dialog of a valley board position, which the roof-timber sheet opens: the position's dialog
// shows its pattern's values (CDialogTarget::UebernahmeVon). Page 0 the section, the foot cut and
// the offset, page 1 the ends in plan and the plane the board lies on.
#include "model/positions/KantenPosition.h"

#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KehlBohle.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/KehlBohleIds.h"
#include "values/target/Eingabe.h"

#include <utility>

namespace
{
constexpr int kSeiteQuerschnitt = 0;
constexpr int kSeiteEnden = 1;
// Of the head choices the valley board offers the first two, plumb and level; the list's entries
// stand for the cut kinds from 0.
constexpr int kKopfWahlen = 2;
static_assert(CAbschnittMuster::kLotrecht == 0 && CAbschnittMuster::kWaagerecht == 1);

template <std::size_t N>
void AddEingaben(CKantenPosition& position, const std::pair<UINT, UINT> (&eingaben)[N], int nSeite)
{
    for (const auto& [nWert, nText] : eingaben)
    {
        position.AddEingabe(nWert, nSeite);
        position.SetItemLabel(nWert, nSeite, nText);
    }
}
} // namespace

void CKantenPosition::ZeigeKehlBohlenDialog(BOOL bModal, UINT nCBID, void* uData)
{
    auto* pMuster = dynamic_cast<CKehlBohle*>(GetMuster());
    CTraegerKante* pKante = GetTraegerKante();
    if (!pMuster || !pKante || !CHolzBlattAuswahl::Get().IstOffen())
        return;
    // The foot's first cut as it cuts against the edge's planes.
    int nKopfArt = 0;
    if (const CKopfMuster* pFuss = pMuster->GetKopfMusterAnfang(); pFuss && pFuss->GetAnzahl() > 0)
    {
        CFlaeche* pErste = nullptr;
        CFlaeche* pZweite = nullptr;
        C2KantenHolz::GetAnschlussFlaechen(pErste, pZweite, *pKante);
        double dWinkel = 0.0;
        double dVersatz = 0.0;
        pFuss->GetElement(0).Klassifiziere(nKopfArt, dWinkel, dVersatz,
                                           dynamic_cast<CTraegerFlaeche*>(pErste));
    }
    SetzeGesetzt(m_KopfWahl, nKopfArt);

    CreateMapper(kSeiteEnden, IDS_KEHLBOHLE_TITEL);
    AddWert(kKopfWahl, &m_KopfWahl);
    m_KopfWahl.m_Owner = this;
    UebernahmeVon(pMuster);

    AddPage(kSeiteQuerschnitt, IDS_KEHLBOHLE_TITEL, IDD_STANDARD_PAGE);
    const std::pair<UINT, UINT> querschnitt[] = {{IDS_QUERSCHNITT_DATENSATZ, IDS_KEHLBOHLE_DATENSATZ_TEXT},
                                                 {IDV_MASS1, IDS_KEHLBOHLE_BREITE_TEXT},
                                                 {IDV_MASS2, IDS_KEHLBOHLE_STAERKE_TEXT},
                                                 {kKopfWahl, IDS_KEHLBOHLE_KOPFWAHL_TEXT},
                                                 {IDV_KEHLBOHLE_VERSATZ, IDS_KEHLBOHLE_VERSATZ_TEXT}};
    AddEingaben(*this, querschnitt, kSeiteQuerschnitt);
    SetItemAuswahl(kKopfWahl, kSeiteQuerschnitt, IDS_KEHLBOHLE_KOPF_LOTRECHT, kKopfWahlen);
    UpdatePage(kSeiteQuerschnitt);

    AddPage(kSeiteEnden, IDS_KEHLBOHLE_TITEL, IDD_STANDARD_PAGE);
    const std::pair<UINT, UINT> enden[] = {
        {IDV_GRAT_ENDPUNKTE_AUS_KANTE, IDS_KEHLBOHLE_PUNKTE_AUS_KANTE_TEXT},
        {IDV_KEHLBOHLE_ANFANG_X, IDS_KEHLBOHLE_ANFANG_X_TEXT},
        {IDV_KEHLBOHLE_ANFANG_Y, IDS_KEHLBOHLE_ANFANG_Y_TEXT},
        {IDV_KEHLBOHLE_ENDE_X, IDS_KEHLBOHLE_ENDE_X_TEXT},
        {IDV_KEHLBOHLE_ENDE_Y, IDS_KEHLBOHLE_ENDE_Y_TEXT},
        {IDV_KEHLBOHLE_FLAECHENWAHL, IDS_KEHLBOHLE_FLAECHENWAHL_TEXT}};
    AddEingaben(*this, enden, kSeiteEnden);
    SetItemSchalter(IDV_GRAT_ENDPUNKTE_AUS_KANTE, kSeiteEnden);
    LinkItems(IDV_KEHLBOHLE_ANFANG_X, IDV_KEHLBOHLE_ANFANG_Y, kSeiteEnden);
    LinkItems(IDV_KEHLBOHLE_ENDE_X, IDV_KEHLBOHLE_ENDE_Y, kSeiteEnden);
    UpdatePage(kSeiteEnden);

    SetPageParam(kSeiteQuerschnitt, IDH_KEHLBOHLE_QUERSCHNITT);
    SetPageParam(kSeiteEnden, IDH_KEHLBOHLE_ENDEN);
    SetItemNumber(kKopfWahl, kSeiteQuerschnitt, IDH_KEHLBOHLE_KOPFWAHL);
    ShowDialog(bModal, nCBID, uData);
    if (CEingabe* pKopfWahl = GetItem(kKopfWahl, kSeiteQuerschnitt))
        pKopfWahl->BehalteAuswahl(kKopfWahlen);
    // A record that fixes the sizes leaves them to the record.
    if (pMuster->GetQuerschnittFlag() == 0)
        for (const UINT nWert : {IDV_MASS1, IDV_MASS2})
            DisableItem(nWert, kSeiteQuerschnitt);
}
