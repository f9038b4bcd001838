/*
 * Collects the corner points of a polygon one by one, by picking or with direction keys, and hands
 * them to the sheet as drawing coordinates when the input ends. The list m_Ausgewaehlt holds the
 * points while the tool runs; m_Polygon is filled from it only at the end. Picks go through
 * SelectCurrent, which also detects a click on the first point and then finishes. Closing, Escape
 * and the close command all meet in Abschliessen, and TCB_OnEnd builds the vertex list there.
 */
#include "sheets/tools/WZPolygonInput.h"

#include "dialogs/groundplan/DlgPolygonEditor.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOPunkt.h"
#include "platform/base/MessageBox.h"
#include "platform/res/Styles.h"
#include "platform/ui/Messages.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/Magnet.h"
#include "sprache/common/ids/SheetIds.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr WORD kPolygonAuswahl = 6;
constexpr WORD kPolygonOptionen = 2;
// Two positions within this on each axis are the same vertex.
constexpr double kGleich = 1e-5;
// The update after a point was taken back.
constexpr LPARAM kHinweisPunktEntfernt = 0x1000000A;

// The step direction of a key in eighths of a turn, -1 for other keys.
int Richtung(UINT nKey)
{
    struct Taste
    {
        UINT nTaste;
        UINT nZiffernblock;
    };
    // From the right arrow counter-clockwise.
    static constexpr Taste kTasten[] = {{VK_RIGHT, VK_NUMPAD0 + 6}, {VK_PRIOR, VK_NUMPAD0 + 9},
                                        {VK_UP, VK_NUMPAD0 + 8},    {VK_HOME, VK_NUMPAD0 + 7},
                                        {VK_LEFT, VK_NUMPAD0 + 4},  {VK_END, VK_NUMPAD0 + 1},
                                        {VK_DOWN, VK_NUMPAD0 + 2},  {VK_NEXT, VK_NUMPAD0 + 3}};
    // The index is the angle in steps of 45 degrees, so the order of the table matters: Home is
    // entry 3 and gives 135 degrees.
    for (int i = 0; i < 8; ++i)
        if (nKey == kTasten[i].nTaste || nKey == kTasten[i].nZiffernblock)
            return i;
    return -1;
}
} // namespace

// The tool passes itself as callback, so its own end and cancel arrive in the TCB_ methods below.
CWZPolygonInput::CWZPolygonInput(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                 WORD wAuswahlFlags)
    : CWZPktWahlExt(nToolId, pBlatt, pBereich, this, wAuswahlFlags, 0, kPolygonAuswahl, nullptr, nullptr, 0,
                    kPolygonOptionen)
{
}

int CWZPolygonInput::Abschliessen()
{
    TCB_OnEnd(*this);
    return kFertig;
}

// Escape keeps the points collected so far and ends the input like a regular finish.
int CWZPolygonInput::OnEscape()
{
    return Abschliessen();
}

int CWZPolygonInput::OnCommand(UINT nId)
{
    if (nId != ID_CAD_POLYGON_SCHLIESSEN)
        return CWZPktWahlExt::OnCommand(nId);
    // Finished here and now: a posted "Finish action" would reach whatever tool is current then.
    const CRefPointer<CWZBase> halter(this);
    // The reference above keeps the tool alive until this method returns, even when the sheet
    // drops it from its stack.
    m_bBeendet = 1;
    Abschliessen();
    m_pBlatt->EntferneWerkzeug(this);
    return 1;
}

// ---- points

int CWZPolygonInput::OnKeyDown(UINT nKey, UINT, UINT)
{
    // Steps and Backspace both work from the last point, so without one no key is handled.
    const int n = m_Ausgewaehlt.GetSize();
    const CObjPunkt* pLetzter = n > 0 ? PunktVon(m_Ausgewaehlt.GetAt(n - 1)) : nullptr;
    if (!pLetzter)
        return kNichtBehandelt;
    if (nKey == VK_BACK)
    {
        const int nAntwort = EntferneLetztenPunkt();
        UpdateXOR(nullptr);
        return nAntwort;
    }
    const int nRichtung = Richtung(nKey);
    if (nRichtung < 0)
        return kNichtBehandelt;
    // A diagonal step is shortened so that it moves half of kSchritt along each axis: for a
    // kSchritt of 10 the length is about 7.07, which gives 5 and 5.
    const double dLaenge = nRichtung % 2 ? kSchritt / std::numbers::sqrt2 : kSchritt;
    // The step in the drawing taken into the model as a direction.
    const CPunkt2D schritt(dLaenge, nRichtung * std::numbers::pi / 4, TRUE);
    // Subtracting the image of the origin removes the projection's offset and leaves a pure
    // direction to add to the last point.
    const CPunkt modell =
        m_pBereich->RueckProjektion(schritt, 0.0) - m_pBereich->RueckProjektion(CPunkt2D(), 0.0);
    // The step may close the polygon on its first point.
    return WaehlePunkt(*pLetzter + modell) == kFertig ? kFertig : kBehandelt;
}

int CWZPolygonInput::EntferneLetztenPunkt()
{
    const int n = m_Ausgewaehlt.GetSize();
    if (n == 0)
        return kNichtBehandelt;
    // The mark has to go while the point is still in the list; after RemoveAt the index no longer
    // leads to it.
    m_Ausgewaehlt.GetAt(n - 1)->ClearStatusBit(kMarkiert);
    m_Ausgewaehlt.RemoveAt(n - 1);
    GibBitmapFrei();
    m_pBlatt->OnUpdate(nullptr, kHinweisPunktEntfernt, nullptr);
    return kBehandelt;
}

// The distance goes in as the dialog's preset and comes back changed only on OK.
bool CWZPolygonInput::FrageStartpunkt(CPunkt2D& abstand)
{
    CDlgPeNeuerGrund dialog(m_pBlatt, abstand.x, abstand.y);
    if (dialog.DoModal() != IDOK)
        return false;
    abstand.Set(dialog.m_Dx, dialog.m_Dy);
    return true;
}

int CWZPolygonInput::SelectCurrent(CDC* pDC, int nExtra)
{
    const CObjPunkt* pHover = PunktVon(m_pHover);
    const int n = m_Ausgewaehlt.GetSize();
    if (GetToolID() == ID_WOHNFLAECHE && n == 0 && pHover)
    {
        CPunkt2D abstand;
        m_pBereich->Projiziere(abstand, pHover);
        if (!FrageStartpunkt(abstand))
        {
            TCB_OnCancel(*this);
            return kFertig;
        }
        auto* pStart =
            new CGOPunkt(0, 1, new CObjPunkt(CPunkt(abstand.x, abstand.y, 0.0)), CGOPunkt::kArtGesammelt);
        MarkiereAuswahl(pStart);
        if (CMagnet* pMagnet = GetMagnet())
            pMagnet->AddPunkt(pStart->GetPunkt());
    }
    CPunkt2D erster;
    CPunkt2D hier;
    // n was read before this pick, so closing needs at least three points already in the list. The
    // comparison is made in the drawing, where points differing only in depth coincide.
    if (n > 2 && pHover && WeltPunkt(0, erster))
    {
        m_pBereich->Projiziere(hier, pHover);
        if (std::fabs(hier.x - erster.x) <= kGleich && std::fabs(hier.y - erster.y) <= kGleich)
        {
            // The vertex list ends with the first point again.
            SelectObj(m_pHover, nExtra);
            return Abschliessen();
        }
    }
    return CWZPktWahlExt::SelectCurrent(pDC, nExtra);
}

// ---- the tool's own end

void CWZPolygonInput::TCB_OnEnd(const CWZBase& tool)
{
    const UINT nId = tool.GetToolID();
    if (&tool != this || (nId != ID_CAD_POLYGON_NEU && nId != ID_WOHNFLAECHE))
    {
        CWZPktWahlExt::TCB_OnEnd(tool);
        return;
    }
    m_Polygon.RemoveAll();
    const int n = m_Ausgewaehlt.GetSize();
    // A single point leaves the polygon empty.
    for (int i = 0; n > 1 && i < n; ++i)
    {
        CPunkt2D w;
        if (WeltPunkt(i, w))
            m_Polygon.Add(w);
    }
    if (nId == ID_CAD_POLYGON_NEU)
        m_pBlatt->TCB_OnEnd(*this);
    else if (n > 1)
        m_pBlatt->DOnWerkzeugEnde(*this);
}

int CWZPolygonInput::TCB_OnCancel(const CWZBase& tool)
{
    const int nAntwort = CWZCallback::TCB_OnCancel(tool);
    m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    return nAntwort;
}
