// The dialog of a verge rafter position, which the roof-timber sheet opens for a new edge rafter and
// for a picked one: one page with the pattern's section record, width, height, distance from the
// edge and whether it stands square to the roof (CDialogTarget::UebernahmeVon shows the pattern's
// values on the position).
#include "model/positions/KantenPosition.h"

#include "model/positions/FlugSparren.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/FlugSparrenIds.h"

namespace
{
constexpr int kSeite = 0;
// The inputs of the one page, in their order.
constexpr UINT kEingaben[] = {IDS_QUERSCHNITT_DATENSATZ, IDV_FLUGSPARREN_BREITE, IDV_FLUGSPARREN_STAERKE,
                              IDV_FLUGSPARREN_ABSTAND, IDV_FLUGSPARREN_RECHTWINKLIG};
} // namespace

void CKantenPosition::FlugsparrenPositionDialog(BOOL bModal, UINT nCBID, void* uData)
{
    CFlugSparren* pMuster = dynamic_cast<CFlugSparren*>(GetMuster());
    if (!pMuster)
        return;
    CreateMapper(kSeite, IDS_KIND_EDGE_RAFTER);
    UebernahmeVon(pMuster);
    AddPage(kSeite, IDS_KIND_EDGE_RAFTER, IDD_STANDARD_PAGE);
    for (const UINT nWert : kEingaben)
    {
        AddEingabe(nWert, kSeite);
        SetItemLabel(nWert, kSeite, nWert);
    }
    SetItemSchalter(IDV_FLUGSPARREN_RECHTWINKLIG, kSeite);
    UpdatePage(kSeite);
    ShowDialog(bModal, nCBID, uData);
    // A record that fixes the sizes leaves them to the record.
    if (pMuster->GetQuerschnittFlag() == 0)
        for (const UINT nWert : {IDV_FLUGSPARREN_BREITE, IDV_FLUGSPARREN_STAERKE})
            DisableItem(nWert, kSeite);
}
