// The user-defined trimmer's dialog: its one page with the point's plan y and height as one group,
// OK refusing a trimmer without a cross-section, and the trimmer sheet told of OK and Cancel.
#include "model/positions/FreierWechsel.h"
#include "model/positions/WechselBlattAuswahl.h"

#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The page's inputs in their order, each with the text that labels it.
struct SWechselEingabe
{
    UINT nWert;
    UINT nLabel;
};
constexpr SWechselEingabe kWechselEingaben[] = {
    {IDS_QUERSCHNITT_DATENSATZ, IDS_QUERSCHNITT_DATENSATZ},
    {IDV_WECHSEL_BREITE, IDS_WECHSEL_BREITE_TEXT},
    {IDV_WECHSEL_STAERKE, IDS_WECHSEL_STAERKE_TEXT},
    {IDV_FREIER_WECHSEL_PUNKT_Y, IDV_FREIER_WECHSEL_PUNKT_Y},
    {IDV_FREIER_WECHSEL_PUNKT_Z, IDV_FREIER_WECHSEL_PUNKT_Z},
    {IDV_FREIER_WECHSEL_OBHOLZ, IDV_FREIER_WECHSEL_OBHOLZ},
    {IDV_FREIER_WECHSEL_ZUSATZTYP, IDV_FREIER_WECHSEL_ZUSATZTYP},
    {IDV_FREIER_WECHSEL_UNTERBRECHUNG, IDV_FREIER_WECHSEL_UNTERBRECHUNG},
};
// The group whose one given member the other follows.
constexpr int kWechselGruppePunkt = 0;
constexpr int kWechselGruppeEinerGegeben = 1;
} // namespace

void CFreierWechsel::ZeigeDialog(UINT nCBID)
{
    CreateMapper(0, IDS_KIND_FREE_TRIMMER);
    if (!GetValueMap())
        CreateValueMap();
    const UINT nSeite = AddPage(0, IDS_KIND_FREE_TRIMMER, IDD_STANDARD_PAGE);
    for (const SWechselEingabe& eingabe : kWechselEingaben)
        AddEingabe(eingabe.nWert, 0);
    const UINT nGruppe = AddGroupTab(nSeite, 2, kWechselGruppeEinerGegeben, kWechselGruppePunkt);
    for (UINT nWert : {IDV_FREIER_WECHSEL_PUNKT_Y, IDV_FREIER_WECHSEL_PUNKT_Z})
        AddToGroup(nGruppe, GetItemKey(nWert, nSeite), 0);
    UpdatePage(0);
    for (const SWechselEingabe& eingabe : kWechselEingaben)
        SetItemLabel(eingabe.nWert, 0, eingabe.nLabel);
    ShowDialog(FALSE, nCBID, nullptr);
    SetPageParam(0, IDH_FREIER_WECHSEL_SEITE);
    // Items are disabled on the shown dialog: a record that fixes the sizes keeps them.
    if (GetQuerschnittFlag() == 0)
    {
        DisableItem(IDV_WECHSEL_BREITE, 0);
        DisableItem(IDV_WECHSEL_STAERKE, 0);
    }
}

int CFreierWechsel::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    if (!IstQuerschnittGueltig())
    {
        CDialogUmgebung::Get().ReportFault(LoadLanguageString(IDS_FREIER_WECHSEL_OHNE_QUERSCHNITT));
        return -1;
    }
    CWechselBlattAuswahl::Get().WechselBestaetigt(*this);
    return 0;
}

BOOL CFreierWechsel::DOnRollBack(UINT /*nCBID*/, void* /*uData*/)
{
    CWechselBlattAuswahl::Get().WechselVerworfen(*this);
    return TRUE;
}
