// The collar-tie input dialog: four pages over the division and its pattern, the layer choice
// setting the mask, and OK refusing a pattern without a valid cross-section or a division whose
// ties cannot be made.
#include "model/computation/ZangenTeilung.h"

#include "core/ProgramExceptions.h"
#include "model/computation/ZangenDienste.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/target/DialogPage.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr UINT kStandardSeite = IDD_STANDARD_PAGE;
// "Trimmer" and "Double Tie filling timber": the titles of pages 2 and 3.
constexpr UINT kTitelWechsel = 1208;
constexpr UINT kTitelFuellholz = 1207;
// The pattern's cross-section choice, width and thickness.
constexpr UINT kIdQuerschnitt = 40561;
constexpr UINT kIdBreite = 40180;
constexpr UINT kIdStaerke = 40181;

// One input of the dialog: its value id, its page and the item number of its help topic (0: the
// value id's own).
struct SEingabe
{
    UINT nWert;
    int nSeite;
    UINT nHilfe;
};

constexpr SEingabe kEingaben[] = {
    {kIdQuerschnitt, 0, 0},
    {CZangenTeilung::kIdHoehe, 0, 0},
    {kIdBreite, 0, 0},
    {kIdStaerke, 0, 0},
    {CZangenTeilung::kIdZweiteHoehe, 0, 0},
    {CZangenTeilung::kIdNachbarSuche, 0, 0},
    {CZangenTeilung::kIdLagenWahl, 0, 0},
    {CZangenTeilung::kIdAuswechslungen, 0, 0},
    {CZangenTeilung::kIdVersatzLinks, 1, 0},
    {CZangenTeilung::kIdVersatzRechts, 1, 0},
    {CZangenTeilung::kIdVerbolzung, 1, 0},
    {CZangenTeilung::kIdPfettenStoss, 2, 0},
    {40197, 2, 48007},
    {40198, 2, 48008},
    {40199, 2, 0},
    {40202, 3, 48009},
    {40203, 3, 48010},
    {40204, 3, 48011},
    {40205, 3, 48012},
};

struct SSeite
{
    UINT nTitel;
    UINT nHilfe;
};

constexpr SSeite kSeiten[] = {{CZangenTeilung::kNameDoppelzangen, 48089},
                              {CZangenTeilung::kNameDoppelzangen, 480891},
                              {kTitelWechsel, 48090},
                              {kTitelFuellholz, 48091}};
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

    CreateMapper(static_cast<int>(std::size(kSeiten)) - 1, kNameDoppelzangen);
    if (!GetValueMap())
        CreateValueMap();
    // The pattern's width and thickness are edited with the division's values; the pattern stays
    // their owner.
    for (const auto& [nId, pWert] :
         {std::pair<UINT, CBasisWert*>{kIdBreite, &pMuster->GetQuerschnitt().Breite.m_Wert},
          std::pair<UINT, CBasisWert*>{kIdStaerke, &pMuster->GetQuerschnitt().Staerke.m_Wert}})
        if (GetValueMap()->FindId(static_cast<int>(nId)) < 0)
        {
            AddWert(nId, pWert);
            pWert->m_Owner = pMuster;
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
        SetItemLabel(eingabe.nWert, eingabe.nSeite, eingabe.nWert);
        if (eingabe.nHilfe)
            SetItemNumber(eingabe.nWert, eingabe.nSeite, eingabe.nHilfe);
    }
    ShowDialog(FALSE, nCBID, nullptr);
    // Items are disabled on the shown dialog; a ridge tie's height follows its purlin.
    if (IsFirstZange())
        DisableItem(kIdHoehe, 0);
    for (int nSeite = 0; nSeite < static_cast<int>(std::size(kSeiten)); ++nSeite)
        SetPageParam(nSeite, kSeiten[nSeite].nHilfe);
    if (GetDialog() && QuerschnittFest(*pMuster))
    {
        DisableItem(kIdBreite, 0);
        DisableItem(kIdStaerke, 0);
    }
    return 1;
}

int CZangenTeilung::OnUpdateDataItem(UINT nValueId, int nArgument)
{
    if (nValueId == kIdLagenWahl)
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
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(kMeldungOhneQuerschnitt));
        return -1;
    }
    CTeilung::EndData(nCBID, uData);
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
