// The purlin input dialog of an edge position that holds a purlin on an edge: the position's dialog
// shows its pattern's values (CDialogTarget::UebernahmeVon). Page 0 the section and the depth below
// each plane with the pieces switch, page 1 the measures along the edge, page 2 the section with
// one depth for both sides (several purlins edited at once), page 3 the ridge cleats and page 4 the
// ridge gap, both only on a ridge.
#include "model/positions/KantenPosition.h"

#include "model/carriers/TraegerKante.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KantenPfette.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/GratSparrenIds.h"
#include "sprache/common/ids/HolzDialogIds.h"
#include "sprache/common/ids/PurlinIds.h"
#include "sprache/common/ids/RoofIds.h"

#include <initializer_list>

namespace
{
constexpr int kSeiteQuerschnitt = 0;
constexpr int kSeiteMasse = 1;
constexpr int kSeiteBeide = 2;
constexpr int kSeiteZangen = 3;
constexpr int kSeiteFirstspalt = 4;

// Each input of the page labelled by its text: the items' own texts, the section's by the shared
// labels of width and height.
void AddEingaben(CKantenPosition& position, int nSeite, std::initializer_list<UINT> werte)
{
    for (const UINT nWert : werte)
    {
        position.AddEingabe(nWert, nSeite);
        const UINT nText = nWert == IDS_QUERSCHNITT_DATENSATZ ? IDS_GRAT_DATENSATZ_TEXT
                           : nWert == IDS_WERT_PFETTENBREITE  ? IDS_GRAT_BREITE_TEXT
                           : nWert == IDS_WERT_PFETTENSTAERKE ? IDS_GRAT_HOEHE_TEXT
                                                              : nWert;
        position.SetItemLabel(nWert, nSeite, nText);
    }
}

} // namespace

void CKantenPosition::ZeigePfettenDialog(UINT nBefehl, BOOL bModal, void* uData)
{
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    auto* pMuster = dynamic_cast<CKantenPfette*>(GetMuster());
    if (!pMuster || !blatt.IstOffen())
        return;
    CreateMapper(kSeiteFirstspalt, IDS_KANTENPFETTE_TITEL);
    UebernahmeVon(pMuster);

    AddPage(kSeiteQuerschnitt, IDS_KANTENPFETTE_TITEL, IDD_STANDARD_PAGE);
    AddEingaben(*this, kSeiteQuerschnitt,
                {IDS_QUERSCHNITT_DATENSATZ, IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE,
                 IDS_KANTENPFETTE_OBHOLZ1, IDS_KANTENPFETTE_OBHOLZ2, IDS_PFETTE_EINZELRECHTECKE,
                 IDS_HOLZINFO_KERVEN});
    SetItemSchalter(IDS_PFETTE_EINZELRECHTECKE, kSeiteQuerschnitt);
    UpdatePage(kSeiteQuerschnitt);

    AddPage(kSeiteMasse, IDS_KANTENPFETTE_TITEL, IDD_STANDARD_PAGE);
    AddEingaben(*this, kSeiteMasse,
                {IDS_KANTENPFETTE_LAENGE_ZU_PFETTE1, IDS_KANTENPFETTE_LAENGE_ZU_PFETTE2, IDS_PFETTE_LAENGE});
    UpdatePage(kSeiteMasse);

    AddPage(kSeiteBeide, IDS_KANTENPFETTE_TITEL, IDD_STANDARD_PAGE);
    AddEingaben(*this, kSeiteBeide,
                {IDS_QUERSCHNITT_DATENSATZ, IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE,
                 IDS_KANTENPFETTE_OBHOLZ_BEIDE});
    UpdatePage(kSeiteBeide);

    AddPage(kSeiteZangen, IDS_KANTENPFETTE_FIRSTZANGEN_SEITE, IDD_STANDARD_PAGE);
    AddEingaben(*this, kSeiteZangen,
                {IDS_KANTENPFETTE_ZANGEN_BREITE, IDS_KANTENPFETTE_ZANGEN_STAERKE,
                 IDS_KANTENPFETTE_ZANGEN_VERSATZ, IDS_KANTENPFETTE_ZANGEN_WERT, IDS_KANTENPFETTE_ZANGEN_ART});
    UpdatePage(kSeiteZangen);

    AddPage(kSeiteFirstspalt, IDS_KANTENPFETTE_FIRSTSPALT_SEITE, IDD_STANDARD_PAGE);
    AddEingaben(*this, kSeiteFirstspalt, {IDS_KANTENPFETTE_FIRSTSPALT});
    UpdatePage(kSeiteFirstspalt);

    // A second purlin edited with this one takes one depth for both sides.
    const BOOL bWeitere = nBefehl == ID_FIRSTPFETTEN_AENDERN ? blatt.GetAnzahlAuswahlTH() > 1
                                                             : blatt.GetAuswahlKantenAnzahl() > 1;
    if (bWeitere)
    {
        DisablePage(kSeiteQuerschnitt);
        DisablePage(kSeiteMasse);
    }
    else
        DisablePage(kSeiteBeide);
    if (!m_pKante || !m_pKante->IsNachbarKante())
    {
        DisablePage(kSeiteZangen);
        DisablePage(kSeiteFirstspalt);
    }
    ShowDialog(bModal, nBefehl, uData);
    // A record that fixes the sizes leaves them to the record.
    if (pMuster->GetQuerschnittFlag() == 0)
        for (const int nSeite : {kSeiteQuerschnitt, kSeiteBeide})
            for (const UINT nWert : {IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE})
                DisableItem(nWert, nSeite);
}
