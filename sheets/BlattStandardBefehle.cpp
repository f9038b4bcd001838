// The commands every sheet inherits: the catch and grid modes of the active area and the grid
// distance, the commands that start a tool on the active area, the commands handed to the current
// tool (point constructions), the legend, hidden lines and rendering, the DXF layers, the VRML, ArCon
// and wall exports, the timber info, deleting an angle, turning the wall view and undo.
#include "sheets/ArbeitsBlatt.h"

#include "dialogs/drawing/TabFlaggenDialog.h"
#include "dialogs/handmade/DlgEdits.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GOBitmap.h"
#include "graphics/objects/GOWinkel.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/MessageBeep.h"
#include "sheets/BereichsOptionen.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/exchange/BlattDienste.h"
#include "sheets/tools/WZPktWahlExt.h"
#include "sheets/tools/WZPolygonInput.h"
#include "sheets/tools/WZPolygonWahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/Double.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// The catch mode each catch command sets.
struct Modus
{
    UINT nBefehl;
    int nModus;
};
constexpr Modus kFangBefehle[] = {{20032, 1}, {20033, 2}, {20034, 3}, {20035, 8},
                                  {20036, 4}, {20037, 5}, {20077, 7}, {20081, 11}};
constexpr Modus kRasterBefehle[] = {{20072, 0}, {20073, 1}, {20074, 2}};

// The point picks of the CAD and measure commands: the pick's option word, its number of points
// and its pick mode; no prompts or cursors, tool option word 2.
struct PunktWahl
{
    UINT nBefehl;
    WORD wOptionen;
    WORD wAnzahl;
    int nModus;
};
constexpr PunktWahl kPunktWahlen[] = {
    {20078, 392, 2, 1}, // line through two points
    {20086, 392, 2, 2}, // rectangle
    {20087, 392, 2, 8}, // circle
    {20170, 392, 3, 9}, // arc
    {20117, 264, 2, 1}, // dimension by two points
    {20038, 256, 1, 0}, // grid origin
};
constexpr WORD kPunktWahlWerkzeugOptionen = 2;
constexpr WORD kPolygonOptionen = 392;

// The legend's spacing of a sheet alone with a 3D drawing, with and without the decoration.
constexpr double kAbstandMitLegende = 0.099;
constexpr double kAbstandOhneLegende = 0.025;
constexpr int kOptionBeschriftung = 2;
constexpr int kOptionLegende = 3;

// The area options of the hidden-line display: the display itself, and what planes only and timber
// only switch off and on.
constexpr int kOptionVerdeckt = 22;
constexpr int kVerdecktFlaechenAus[] = {5,  6,  7,  8,  9,  11, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25,
                                        26, 27, 28, 29, 30, 31, 32, 36, 37, 41, 42, 43, 44, 45, 46, 47, 48};
constexpr int kVerdecktFlaechenAn[] = {10, 12, 13, 33, 34, 38, 39, 40, 48, 65};
constexpr int kVerdecktHoelzerAus[] = {9, 10, 12, 13, 33, 34, 38, 39, 40, 41, 48, 65, 70};
// Rendering the planes shows what their hidden-line display shows; rendering the timber switches
// off what the timber's hidden-line display does but the drawing's layer 70.
constexpr int kRenderHoelzerAus[] = {9, 10, 12, 13, 33, 34, 38, 39, 40, 41, 48, 65};

template <std::size_t N> void SetzeOptionen(CArbeitsBereich& bereich, const int (&optionen)[N], bool bAn)
{
    for (int n : optionen)
        SetzeOption(bereich, static_cast<BereichsOption>(n), bAn);
}
} // namespace

// ---- catch and grid

BOOL CArbeitsBlatt::OnFangBefehl(UINT nId)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    const auto it = std::find_if(std::begin(kFangBefehle), std::end(kFangBefehle),
                                 [&](const Modus& m) { return m.nBefehl == nId; });
    if (!pAktiv || it == std::end(kFangBefehle))
        return TRUE;
    pAktiv->SetFangModus(it->nModus);
    if (it->nModus == 1)
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
    return TRUE;
}

BOOL CArbeitsBlatt::OnRasterBefehl(UINT nId)
{
    if (nId == ID_RASTER_HALBIEREN || nId == ID_RASTER_VERDOPPELN)
        SetRasterFaktor(nId == ID_RASTER_HALBIEREN ? GetRasterFaktor() / 2 : 2 * GetRasterFaktor());
    else
    {
        CArbeitsBereich* pAktiv = GetAktiverBereich();
        const auto it = std::find_if(std::begin(kRasterBefehle), std::end(kRasterBefehle),
                                     [&](const Modus& m) { return m.nBefehl == nId; });
        if (!pAktiv || it == std::end(kRasterBefehle))
            return TRUE;
        pAktiv->SetRasterModus(it->nModus);
    }
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
    return TRUE;
}

bool CArbeitsBlatt::FrageRasterAbstand(double& dX, double& dY)
{
    Double x(dX);
    Double y(dY);
    CDlgEdits dialog(this, IDS_RASTER_EINGEBEN);
    dialog.AddDouble(x, {101, 1, CDlgEdits::kMetre, IDS_RASTER_ABSTAND_X, 10, 180, 10, 80, 20});
    dialog.AddDouble(y, {102, 2, CDlgEdits::kMetre, IDS_RASTER_ABSTAND_Y, 10, 180, 40, 80, 20});
    if (dialog.DoModal() != IDOK)
        return false;
    dX = x;
    dY = y;
    return true;
}

void CArbeitsBlatt::OnRasterAbstand()
{
    const double dAltX = GetSettingDouble("RasterStepX");
    const double dAltY = GetSettingDouble("RasterStepY");
    double dX = dAltX;
    double dY = dAltY;
    // An unchanged distance keeps the factor and sends no update.
    if (!FrageRasterAbstand(dX, dY) || (dX == dAltX && dY == dAltY))
        return;
    SetSettingDouble("RasterStepX", dX);
    SetSettingDouble("RasterStepY", dY);
    SetRasterFaktor(1);
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}

bool CArbeitsBlatt::FrageZeichnungsEinstellungen(CArbeitsBereich& bereich, CLayer& layer)
{
    CTabFlaggenDialog dialog(this, &bereich, layer);
    if (dialog.DoModal() != IDOK)
        return false;
    layer.Kopiere(dialog.GetErgebnis());
    return true;
}

void CArbeitsBlatt::OnZeichnungsEinstellungen()
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv)
        return;
    const BOOL bDekoration = HatDekoration();
    CLayer layer;
    layer.Kopiere(pAktiv->GetLayer());
    if (!FrageZeichnungsEinstellungen(*pAktiv, layer))
        return;
    for (int k = 0; k < GetBereichAnzahl(); ++k)
        if (CArbeitsBereich* pBereich = GetBereich(k); pBereich->GetFlags() & CArbeitsBereich::BEREICH_AKTIV)
            pBereich->GetLayer().Kopiere(layer);
    if (HatDekoration() != bDekoration)
        ZoomAlles();
    OnUpdate(nullptr, kHinweisEinstellungen, nullptr);
}

// ---- tools

BOOL CArbeitsBlatt::OnWerkzeugBefehl(UINT nId)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv)
        return TRUE;
    const auto it = std::find_if(std::begin(kPunktWahlen), std::end(kPunktWahlen),
                                 [&](const PunktWahl& w) { return w.nBefehl == nId; });
    if (it != std::end(kPunktWahlen))
    {
        const CRefPointer<CWZBase> pWahl(new CWZPktWahlExt(nId, this, pAktiv, this, it->wOptionen,
                                                           it->wAnzahl, it->nModus, nullptr, nullptr, 0,
                                                           kPunktWahlWerkzeugOptionen));
        pWahl->Start();
        return TRUE;
    }
    switch (nId)
    {
    case ID_CAD_POLYGON_NEU:
        // The polygon input is its own callback.
        CRefPointer<CWZBase>(new CWZPolygonInput(nId, this, pAktiv, kPolygonOptionen))->Start();
        break;
    case ID_CAD_SCHLIESSEN:
    case ID_CAD_AUFLOESEN:
    {
        const CRefPointer<CWZBase> pWahl(new CWZPolygonWahl(nId, this, pAktiv, this, GetHover()));
        // A polygon under the cursor is taken at once, without a pick.
        if (dynamic_cast<CGOCadPolyline*>(GetHover()))
            TCB_OnEnd(*pWahl);
        else
            pWahl->Start();
        break;
    }
    case ID_BEZUGSPUNKT:
        if (pAktiv->GetFlags() & CArbeitsBereich::BEREICH_BEZUGSPUNKT)
            StartPunktWahlExt(nId, 1, 0, 0, nullptr);
        break;
    case ID_SCHNITTPUNKT_NEU:
        StartKantenWahl(nId, 2, 8, nullptr);
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CArbeitsBlatt::OnWerkzeugKommando(UINT nId)
{
    if (!m_AktWerkzeug)
        return FALSE;
    const CRefPointer<CWZBase> tool(m_AktWerkzeug);
    return tool->OnCommand(nId) != 0;
}

// ---- display

void CArbeitsBlatt::RahmenNeuLegen()
{
    if (CWnd* pParent = GetParent())
    {
        CRect client;
        pParent->GetClientRect(client);
        pParent->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    }
}

void CArbeitsBlatt::OnLegende()
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv)
        return;
    const auto nZeichnungen =
        std::count_if(m_Bereiche.begin(), m_Bereiche.end(),
                      [](const auto& p) { return IsSichtbar(*p) && !p->IsZusatzBereich(); });
    const bool bAn = !HatDekoration();
    SetzeOptionen(*pAktiv, {kOptionBeschriftung, kOptionLegende}, bAn);
    if (nZeichnungen == 1 && pAktiv->IsZeichnung3D())
        pAktiv->SetAbstand(bAn ? kAbstandMitLegende : kAbstandOhneLegende);
    RahmenNeuLegen();
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

BOOL CArbeitsBlatt::OnVerdeckteKanten(UINT nId)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv)
        return TRUE;
    const bool bWarAn = HatOption(*pAktiv, static_cast<BereichsOption>(kOptionVerdeckt));
    // Restoring the saved options ends a hidden-line display that is on.
    pAktiv->RestauriereLayer();
    if (!bWarAn)
    {
        pAktiv->SichereLayer();
        if (nId == ID_VIEW_HIDDEN_PLANES)
        {
            SetzeOptionen(*pAktiv, kVerdecktFlaechenAus, false);
            SetzeOptionen(*pAktiv, kVerdecktFlaechenAn, true);
        }
        else if (nId == ID_VIEW_HIDDEN_TIMBER)
            SetzeOptionen(*pAktiv, kVerdecktHoelzerAus, false);
        SetzeOptionen(*pAktiv, {kOptionVerdeckt}, true);
    }
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
    return TRUE;
}

BOOL CArbeitsBlatt::OnRendern(UINT nId)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv)
        return TRUE;
    // The options change for the rendering only.
    pAktiv->RestauriereLayer();
    pAktiv->SichereLayer();
    const bool bFlaechen = nId == ID_RENDERN_FLAECHEN;
    if (bFlaechen)
        SetzeOptionen(*pAktiv, kVerdecktFlaechenAn, true);
    else
        SetzeOptionen(*pAktiv, kRenderHoelzerAus, false);
    OnUpdate(this, kHinweisEinstellungen, nullptr);
    CArbeitsZeichnung* pZeichnung = pAktiv->GetZeichnung();
    CGraphObjArray objekte;
    if (pZeichnung)
        objekte.Copy(pZeichnung->GetGOListe());
    const CRefPointer<CGOBitmap> pBild = CBlattDienste::Get().Rendere(*pAktiv, objekte, bFlaechen ? 1 : 0);
    if (pBild && pZeichnung)
    {
        // Over the visible part of the sheet, left of the decoration column when the area shows it.
        CPunkt2D untenLinks;
        CPunkt2D obenRechts;
        GetSichtbarerBereich(untenLinks, obenRechts);
        if (HatOption(*pAktiv, static_cast<BereichsOption>(kOptionBeschriftung)) ||
            HatOption(*pAktiv, static_cast<BereichsOption>(kOptionLegende)))
            obenRechts.x -= GetDekorationBreite();
        pBild->SetPosition(CPunkt2D(untenLinks.x, obenRechts.y), obenRechts.x - untenLinks.x);
        m_bGerendert = 1;
        pZeichnung->AddGO(pAktiv, pBild);
        OnUpdate(this, kHinweisMittelpunkt, nullptr);
    }
    pAktiv->RestauriereLayer();
    return TRUE;
}

void CArbeitsBlatt::OnDxfLayer()
{
    CBlattDienste& dienste = CBlattDienste::Get();
    if (CBlattUmgebung::Get().HatDokument() && dienste.HatDxfUnterlage() && dienste.DxfLayerDialog(*this))
        OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

BOOL CArbeitsBlatt::OnExport(UINT nId)
{
    CBlattDienste& dienste = CBlattDienste::Get();
    CString strPfad;
    if (nId == ID_EXPORT_VRML && dienste.KannExportieren(nId))
    {
        CString filter;
        filter.LoadString(IDS_DATEITYP_VRML);
        if (!WaehleDatei(true, "wrl", filter, 0, -1, strPfad))
            return TRUE;
    }
    BeginWaitCursor();
    dienste.Exportiere(*this, nId, strPfad);
    EndWaitCursor();
    return TRUE;
}

void CArbeitsBlatt::OnHolzInfo()
{
    if (GetAktiverBereich())
        CBlattDienste::Get().StarteHolzInfo(*this);
}

void CArbeitsBlatt::EntferneGerendertesBild()
{
    m_bGerendert = 0;
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    CArbeitsZeichnung* pZeichnung = pAktiv ? pAktiv->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    CGraphObjArray& liste = pZeichnung->GetGOListe();
    for (int i = liste.GetSize() - 1; i >= 0; --i)
        if (dynamic_cast<CGOBitmap*>(liste.GetAt(i)))
        {
            liste.RemoveAt(i);
            return;
        }
}

// ---- angles, wall view, undo

void CArbeitsBlatt::OnWinkelLoeschen()
{
    auto* pWinkel = dynamic_cast<CGOWinkel*>(GetHover());
    if (!pWinkel)
        return;
    if (pWinkel->IsInDataBase())
    {
        // An angle the user made leaves the project.
        const CRefPointer<CGOWinkel> halter(pWinkel);
        SetHover(nullptr, TRUE);
        pWinkel->RemoveFromDataBase();
        if (GetSafeHwnd())
            OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
        return;
    }
    // One the drawing generates is switched off, or on again.
    pWinkel->ToggleStatusBit(2);
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}

void CArbeitsBlatt::OnWandansichtDrehen()
{
    if (!GetAktiverBereich())
        return;
    for (const auto& pBereich : m_Bereiche)
        if (IsSichtbar(*pBereich) && !pBereich->IsZusatzBereich())
            pBereich->SetAnsichtWinkel(pBereich->GetAnsichtWinkel(1) + kPi, pBereich->GetAnsichtWinkel(2),
                                       pBereich->GetAnsichtWinkel(3), TRUE);
    if (IstWandZeichnungAktiv())
        CBlattUmgebung::Get().WandansichtDrehen();
    CBlattUmgebung::Get().AlleAnsichtenAktualisieren(kHinweisNeuAufbau);
}

BOOL CArbeitsBlatt::OnUndo(UINT nId)
{
    MessageBeep(0xFFFFFFFF);
    return DOnUndo(nId) != 0;
}
