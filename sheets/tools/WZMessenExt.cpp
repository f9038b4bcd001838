/*
 * Measures from a clicked point to the hovered one on top of the extended point pick. Hover
 * changes come in through SetHover, which writes the distance to the status bar, and clicks
 * through SelectCurrent, which either fixes the first object of a construction or hands the
 * hovered point to NimmHover as the new start. The start is kept as a sheet position, so it does
 * not depend on the graphic it came from.
 */
#include "sheets/tools/WZMessenExt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "graphics/objects/GOPunkt.h"
#include "sheets/tools/WZMessen.h"

namespace
{
// Point mode with the origin among the points, no limit of points, a line as rubber band.
constexpr WORD kMessenExtAuswahlFlags = 257;
constexpr WORD kPunktAnzahl = 0;
constexpr WORD kMessenExtOptionen = 2;
} // namespace

CWZMessenExt::CWZMessenExt(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZPktWahlExt(nToolId, pBlatt, pBereich, this, kMessenExtAuswahlFlags, kPunktAnzahl, kLinie, nullptr,
                    nullptr, 0, kMessenExtOptionen)
{
}

CRefPointer<CWZMessenExt> CWZMessenExt::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    CRefPointer<CWZMessenExt> pWerkzeug(new CWZMessenExt(nToolId, pBlatt, pBereich));
    if (!pWerkzeug->Start())
        return nullptr;
    return pWerkzeug;
}

void CWZMessenExt::SetHover(CGraphObj* pObjekt)
{
    // The base goes first, since the distance below is read from m_pHover and not from the
    // argument.
    CWZPktWahlExt::SetHover(pObjekt);
    CPunkt2D hover;
    double dLaenge = 0.0;
    if (m_Start && BlattPunkt(m_pHover, hover))
        dLaenge = m_pBereich->BlattZuWeltLaenge(m_Start->Abstand(hover));
    SetStatusText(MessText(dLaenge));
}

int CWZMessenExt::SelectCurrent(CDC* pDC, int nExtra)
{
    const bool bPunktUnterCursor = dynamic_cast<CGOPunkt*>(static_cast<CGraphObj*>(m_pHover)) != nullptr;
    if (m_nFangModus == kSchnittpunkt || m_nFangModus == kLotpunkt)
    {
        // An intersection needs an object under the cursor at each click, a perpendicular foot
        // only at the first.
        if (!m_pUnterCursor && (m_nFangModus == kSchnittpunkt || !m_pErstesObjekt))
            return kBehandelt;
        // The intersection's picture stays held for the next construction.
        if (m_nFangModus == kSchnittpunkt)
            ZeigeHintergrund(pDC);
        if (!m_pErstesObjekt)
        {
            m_pErstesObjekt = m_pUnterCursor;
            m_pErstesObjekt->SetStatusBit(kMarkiert);
            if (m_nFangModus == kSchnittpunkt)
                UpdateXOR(pDC);
        }
        else if (bPunktUnterCursor)
            NimmHover(nExtra);
        return kBehandelt;
    }
    // The snapped point becomes a candidate of its own before NimmHover selects the hovered point.
    if (m_pFangPunkt)
    {
        AddGraphObj(m_pFangPunkt, FALSE);
        m_pFangPunkt = nullptr;
    }
    ZeigeHintergrund(pDC);
    if (bPunktUnterCursor)
        NimmHover(nExtra);
    return kBehandelt;
}

void CWZMessenExt::NimmHover(int nExtra)
{
    // Holds the point through the calls below, even if m_pHover changes meanwhile.
    const CRefPointer<CGraphObj> punkt = m_pHover;
    AddGraphObj(punkt, FALSE);
    // Forgetting the first object ends the construction, so the next click in such a mode begins a
    // new one.
    if (m_pErstesObjekt)
    {
        m_pErstesObjekt->ClearStatusBit(kMarkiert);
        m_pErstesObjekt = nullptr;
    }
    if (m_pUnterCursor)
    {
        m_pUnterCursor->ClearStatusBit(kHervorgehoben);
        m_pUnterCursor = nullptr;
    }
    DeselectAll(nullptr);
    SelectObj(punkt, nExtra);
    DrawSelection(nullptr);
    CPunkt2D start;
    if (BlattPunkt(punkt, start))
        m_Start = start;
}
