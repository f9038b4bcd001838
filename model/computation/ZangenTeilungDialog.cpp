// The collar-tie input dialog: four pages over the division and its pattern, the layer choice
// setting the mask, and OK refusing a pattern without a valid cross-section or a division whose
// ties cannot be made.
#include "model/computation/ZangenTeilung.h"

#include "core/ProgramExceptions.h"
#include "model/computation/ZangenDienste.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/target/DialogPage.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr UINT kStandardSeite = IDD_STANDARD_PAGE;

// One input of the dialog: its value id, its page, the item number of its help topic (0: the
// value id's own) and the text that labels it (0: the value id's own).
struct SEingabe
{
    UINT nWert;
    int nSeite;
    UINT nHilfe;
    UINT nLabel = 0;
};

constexpr SEingabe kEingaben[] = {
    {IDS_QUERSCHNITT_DATENSATZ, 0, 0},
    {IDS_ZANGEN_HOEHE, 0, 0},
    {IDS_ZANGEN_BREITE, 0, 0},
    {IDS_ZANGEN_STAERKE, 0, 0},
    {IDS_ZANGEN_ZWEITE_HOEHE, 0, 0},
    {IDS_ZANGEN_NACHBARSUCHE, 0, 0},
    {IDS_ZANGEN_LAGEN, 0, 0},
    {IDS_TEILUNG_MIT_AUSWECHSLUNGEN, 0, 0},
    {IDS_ZANGEN_VERSATZ_LINKS, 1, 0},
    {IDS_ZANGEN_VERSATZ_RECHTS, 1, 0},
    {IDS_ZANGEN_VERBOLZUNG, 1, 0},
    {IDS_ZANGEN_PFETTENSTOSS, 2, 0},
    {IDV_WECHSEL_BREITE, 2, IDH_ZANGE_WECHSEL_BREITE, IDS_WECHSEL_BREITE_TEXT},
    {IDV_WECHSEL_STAERKE, 2, IDH_ZANGE_WECHSEL_STAERKE, IDS_WECHSEL_STAERKE_TEXT},
    {IDV_WECHSEL_HOLZINDEX, 2, 0},
    {IDV_FUELLHOLZ_BREITE, 3, IDH_ZANGE_FUELLHOLZ_BREITE, IDS_FUELLHOLZ_BREITE_TEXT},
    {IDV_FUELLHOLZ_STAERKE, 3, IDH_ZANGE_FUELLHOLZ_STAERKE, IDS_FUELLHOLZ_STAERKE_TEXT},
    {IDV_FUELLHOLZ_ABSTAND_LINKS, 3, IDH_ZANGE_FUELLHOLZ_ABSTAND_LINKS},
    {IDV_FUELLHOLZ_WAHL, 3, IDH_ZANGE_FUELLHOLZ_WAHL},
};

struct SSeite
{
    UINT nTitel;
    UINT nHilfe;
};

constexpr SSeite kSeiten[] = {{IDS_KIND_DOUBLE_TIE, IDH_ZANGE_SEITE_ZANGE},
                              {IDS_KIND_DOUBLE_TIE, IDH_ZANGE_SEITE_ZANGE_VERSATZ},
                              {IDS_KIND_TRIMMER, IDH_ZANGE_SEITE_WECHSEL},
                              {IDS_KIND_DOUBLE_TIE_FILLING, IDH_ZANGE_SEITE_FUELLHOLZ}};
// The pattern's cross-section record fixes its sizes.
bool QuerschnittFest(const CHolzMuster& muster)
{
    const Datensatz_Querschnitt* pRecord = muster.GetQuerschnitt().Querschnitt;
    return pRecord && pRecord->m_nFlag1 == 0;
}
} // namespace

int CZangenTeilung::ZeigeDialog(UINT nCBID)
{
    if (!CZangenDienste::Get().IstHolzBlattOffen())
        return 0;
    CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        ThrowNullPointer();
    SetzeGesetzt(m_LagenWahl, GezeigteWahl(m_wLagen));

    CreateMapper(static_cast<int>(std::size(kSeiten)) - 1, IDS_KIND_DOUBLE_TIE);
    if (!GetValueMap())
        CreateValueMap();
    // The pattern's record, width and thickness are edited with the division's values; the pattern
    // stays their owner. Its record comes before the template's, whose trimming members bring
    // records of their own.
    for (const auto& [nId, pWert] :
         {std::pair<UINT, CBasisWert*>{IDS_QUERSCHNITT_DATENSATZ, &pMuster->GetQuerschnittsBezeichnung()},
          std::pair<UINT, CBasisWert*>{IDS_ZANGEN_BREITE, &pMuster->GetQuerschnitt().Breite.m_Wert},
          std::pair<UINT, CBasisWert*>{IDS_ZANGEN_STAERKE, &pMuster->GetQuerschnitt().Staerke.m_Wert}})
        if (GetValueMap()->FindId(static_cast<int>(nId)) < 0)
        {
            AddWert(nId, pWert);
            pWert->m_Owner = pMuster;
        }
    // The template's trimmer and infill timber give the sizes of pages 2 and 3; the other two take
    // them over on OK.
    if (GetValueMap()->FindId(static_cast<int>(IDV_WECHSEL_BREITE)) < 0)
    {
        UebernahmeVon(m_WechselVorlage.GetWechselUnten());
        UebernahmeVon(m_WechselVorlage.GetFuellholzLinks());
    }
    for (int nSeite = 0; nSeite < static_cast<int>(std::size(kSeiten)); ++nSeite)
    {
        AddPage(nSeite, kSeiten[nSeite].nTitel, kStandardSeite);
        for (const SEingabe& eingabe : kEingaben)
            if (eingabe.nSeite == nSeite && GetValueMap()->FindId(static_cast<int>(eingabe.nWert)) >= 0)
                AddEingabe(eingabe.nWert, nSeite);
        UpdatePage(nSeite);
    }
    for (const SEingabe& eingabe : kEingaben)
    {
        SetItemLabel(eingabe.nWert, eingabe.nSeite, eingabe.nLabel ? eingabe.nLabel : eingabe.nWert);
        if (eingabe.nHilfe)
            SetItemNumber(eingabe.nWert, eingabe.nSeite, eingabe.nHilfe);
    }
    ShowDialog(FALSE, nCBID, nullptr);
    // Items are disabled on the shown dialog; a ridge tie's height follows its purlin.
    if (IsFirstZange())
        DisableItem(IDS_ZANGEN_HOEHE, 0);
    for (int nSeite = 0; nSeite < static_cast<int>(std::size(kSeiten)); ++nSeite)
        SetPageParam(nSeite, kSeiten[nSeite].nHilfe);
    if (GetDialog() && QuerschnittFest(*pMuster))
    {
        DisableItem(IDS_ZANGEN_BREITE, 0);
        DisableItem(IDS_ZANGEN_STAERKE, 0);
    }
    return 1;
}

int CZangenTeilung::OnUpdateDataItem(UINT nValueId, int nArgument)
{
    if (nValueId == IDS_ZANGEN_LAGEN)
        m_wLagen = MaskeAusWahl(m_LagenWahl.m_Value);
    return CTeilung::OnUpdateDataItem(nValueId, nArgument);
}

int CZangenTeilung::OnDialogButton(UINT nCommandId)
{
    const CZangenDienste& dienste = CZangenDienste::Get();
    if (!dienste.IstHolzBlattBeschaeftigt())
        dienste.SendeAnHolzBlatt(nCommandId);
    return 1;
}

int CZangenTeilung::EndData(UINT nCBID, void* uData)
{
    m_wLagen = MaskeAusWahl(m_LagenWahl.m_Value);
    const CZangenDienste& dienste = CZangenDienste::Get();
    if (!dienste.IstHolzBlattOffen())
        return 0;
    const CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        ThrowNullPointer();
    if (!pMuster->GetQuerschnitt().IsGueltig())
    {
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_ZANGEN_OHNE_QUERSCHNITT));
        return -1;
    }
    CTeilung::EndData(nCBID, uData);
    m_WechselVorlage.UebernehmeErsteFuerZweite();
    try
    {
        dienste.BerechneZangenTeilungen({this});
    }
    catch (CLanguageTextException* e)
    {
        if (e->m_nTextId != kFehlerNichtErzeugt)
            throw;
        e->Delete();
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(kFehlerNichtErzeugt));
        return -1;
    }
    dienste.ZeichneHolzBlatt();
    return 0;
}
