// The sheet as the callback of the tools its own commands start: each end, pick step and removal
// is dispatched on the tool id; the ids of the dimension entry go to its steps, every id the sheet
// does not know to the CAD tools' ends and then to the sheet kind's hooks.
#include "sheets/ArbeitsBlatt.h"

#include "dialogs/general/MessageBoxes.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/handmade/DlgValue.h"
#include "geometry/Kante2D.h"
#include "geometry/ObjPunkt.h"
#include "model/settings/SettingFunctions.h"
#include "sheets/cad/CadBefehle.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZGOAuswahlBase.h"
#include "sheets/tools/WZTraufeEdit.h"
#include "sheets/tools/WzBox.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "sprache/common/ids/ViewIds.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogTarget.h"
#include "values/target/DialogUmgebung.h"

namespace
{
// The diagonal in pixels below which a zoom box is a click.
constexpr double kKleinsterZoomRahmen = 10.0;
// A reference point picked without catching is typed in exactly: the catch mode, the dialog's title,
// group, labels and unit.
constexpr int kOhneFang = 1;
} // namespace

void CArbeitsBlatt::TCB_OnEnd(const CWZBase& tool)
{
    if (MassEnde(tool))
        return;
    switch (tool.GetToolID())
    {
    case ID_WINKEL_VERSCHIEBEN:
        WinkelVerschoben(tool);
        return;
    case ID_RASTER_URSPRUNG:
        RasterUrsprungGewaehlt(tool);
        return;
    case ID_BEZUGSPUNKT:
        BezugspunktGewaehlt(tool);
        return;
    case CWZTraufeEdit::kKantenWahl:
        TraufkanteGewaehlt(tool);
        return;
    case ID_SCHNITTPUNKT_NEU:
    {
        CPunkt2D s;
        if (Schnittpunkt(tool, s))
            m_pSchnittpunkt = std::make_unique<CPunkt2D>(s);
        return;
    }
    case ID_BLATT_ZOOM_RAHMEN:
    {
        // A click is no box.
        const auto* pBox = dynamic_cast<const CWzBox*>(&tool);
        CPunkt2D minimum;
        CPunkt2D maximum;
        if (!pBox || pBox->GetPixelDiagonale() < kKleinsterZoomRahmen || !pBox->GetRechteck(minimum, maximum))
            return;
        ZoomToRect(minimum, maximum, TRUE);
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return;
    }
    default:
        if (!CadWerkzeugEnde(*this, tool))
            DTCB_OnEnd(tool);
        return;
    }
}

void CArbeitsBlatt::TCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int nExtra)
{
    if (!MassAuswahl(tool))
        DTCB_OnSelect(tool, pObjekt, nGewaehlt, nExtra);
}

void CArbeitsBlatt::TCB_OnKill(UINT nToolId, int nErgebnis)
{
    if (MassKill(nToolId, nErgebnis))
        return;
    if (nToolId != ID_SCHNITTPUNKT_NEU)
    {
        DTCB_OnKill(nToolId, nErgebnis);
        return;
    }
    if (const std::unique_ptr<CPunkt2D> pPunkt = std::move(m_pSchnittpunkt))
        OnSchnittpunkt(pPunkt.get());
}

bool CArbeitsBlatt::Schnittpunkt(const CWZBase& tool, CPunkt2D& s)
{
    const auto* pWahl = dynamic_cast<const CWZGOAuswahlBase*>(&tool);
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    CKante2D erste;
    CKante2D zweite;
    if (!pWahl || !pAktiv || !pWahl->GetWeltKante(0, *pAktiv, erste) ||
        !pWahl->GetWeltKante(1, *pAktiv, zweite))
        return false;
    if (erste.Schnittpunkt(s, zweite, FALSE))
        return true;
    ShowMessageIds(this, IDS_LINIEN_OHNE_SCHNITT, IDS_EINGABEFEHLER, MB_OK | MB_ICONWARNING);
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
    return false;
}

void CArbeitsBlatt::RasterUrsprungGewaehlt(const CWZBase& tool)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    const CRefPointer<CObjPunkt> pPunkt = tool.GetPunkt();
    if (!pAktiv || !pPunkt)
        return;
    CPunkt2D w;
    pAktiv->Projiziere(w, pPunkt);
    SetSettingDouble("OriginX", w.x);
    SetSettingDouble("OriginY", w.y);
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}

void CArbeitsBlatt::BezugspunktGewaehlt(const CWZBase& tool)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv || !(pAktiv->GetFlags() & CArbeitsBereich::BEREICH_BEZUGSPUNKT))
        return;
    const CRefPointer<CObjPunkt> pPunkt = tool.GetPunkt();
    if (!pPunkt)
        return;
    if (pAktiv->GetFangModus() == kOhneFang)
    {
        // Typed relative to the reference point the area has so far.
        CPunkt2D p;
        CPunkt2D basis;
        pAktiv->Projiziere(p, pPunkt);
        pAktiv->Projiziere(basis, &pAktiv->GetBezugspunkt());
        p = p - basis;
        if (!FrageBezugspunkt(p.x, p.y))
            return;
        static_cast<CPunkt&>(*pPunkt) = pAktiv->RueckProjektion(p + basis, 0.0);
    }
    pAktiv->SetBezugspunkt(pPunkt);
    // The dialog open over the sheet may measure from the point.
    if (const auto* pDialog = dynamic_cast<const CGenericDialog*>(CDialogUmgebung::Get().GetGenericDialog()))
        if (const CDialogMapper5* pMapper = pDialog->GetMapper(); pMapper && pMapper->GetOwner())
            pMapper->GetOwner()->OnBezugsPunktChanged();
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

bool CArbeitsBlatt::FrageBezugspunkt(double& dX, double& dY)
{
    CDlgValue2 dialog(this, IDS_BEZUGSPUNKT, IDS_CADOBJ_LEER, IDS_BEZUGSPUNKT_X, IDS_UNIT_FIELD_METRE, &dX,
                      IDS_BEZUGSPUNKT_Y, IDS_UNIT_FIELD_METRE, &dY);
    return dialog.DoModal() == IDOK;
}

void CArbeitsBlatt::TraufkanteGewaehlt(const CWZBase& tool)
{
    // The edge goes to the eaves tool that the pick serves; nothing without it.
    auto* pWahl =
        const_cast<CWZKantenAuswahl<CObjKante>*>(dynamic_cast<const CWZKantenAuswahl<CObjKante>*>(&tool));
    auto* pTraufe = dynamic_cast<CWZTraufeEdit*>(GetTool(CWZTraufeEdit::kToolId));
    int nPos = 1;
    if (CObjKante* pKante = pWahl && pTraufe ? pWahl->GetAuswahlObjekt(nPos) : nullptr)
        pTraufe->PunktVerschieben(*pKante);
}
