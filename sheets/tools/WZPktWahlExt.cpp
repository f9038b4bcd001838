#include "sheets/tools/WZPktWahlExt.h"

#include "dialogs/general/MessageBoxes.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Kante2D.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOPunkt.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/ViewIds.h"

namespace
{
// The markers of the points this tool adds.
constexpr WORD kPunktStift = 22;
constexpr WORD kPunktLayer = 1;
constexpr WORD kPunktArt = 15;
// The edge sub-picks: no single-candidate start, toggling clicks.
constexpr WORD kKantenWahlFlags = 0x0009;
} // namespace

CWZPktWahlExt::CWZPktWahlExt(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                             CWZCallback* pCallback, WORD wAuswahlFlags, WORD wAnzahl, int nRueckmeldung,
                             const WORD* pPrompts, const WORD* pCursor, int nAnzahl, WORD wOptionen)
    : CWZPunktAuswahlBase(nToolId, pBlatt, pBereich, nullptr, wOptionen, wAuswahlFlags, wAnzahl,
                          nRueckmeldung, pPrompts, pCursor, nAnzahl)
{
    SetCallback(pCallback);
    // A tool that is its own callback does not hold itself, or it would never go.
    auto* pHalter = dynamic_cast<CRefObject*>(pCallback);
    if (pHalter != static_cast<CRefObject*>(this))
        m_CallbackHalter = pHalter;
}

CWZPktWahlExt::~CWZPktWahlExt()
{
    // A sheet being destroyed has no window left to repaint.
    if (m_pBlatt && m_pBlatt->GetSafeHwnd())
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
}

// ---- the picked points

BOOL CWZPktWahlExt::GetPunktNr(int nIndex, CObjPunkt* pPunkt) const
{
    static_cast<CPunkt&>(*pPunkt) = CPunkt(0.0, 0.0, 0.0);
    if (nIndex < 0 || nIndex >= m_Ausgewaehlt.GetSize())
        return FALSE;
    const CObjPunkt* pGewaehlt = PunktVon(m_Ausgewaehlt.GetAt(nIndex));
    if (!pGewaehlt)
        return FALSE;
    static_cast<CPunkt&>(*pPunkt) = *pGewaehlt;
    return TRUE;
}

CRefObjectArray<CObjPunkt> CWZPktWahlExt::GetPunkte() const
{
    CRefObjectArray<CObjPunkt> punkte;
    for (int i = 0; i < m_Ausgewaehlt.GetSize(); ++i)
        if (CObjPunkt* pPunkt = PunktVon(m_Ausgewaehlt.GetAt(i)))
            punkte.Add(pPunkt);
    return punkte;
}

bool CWZPktWahlExt::WeltPunkt(int nIndex, CPunkt2D& w) const
{
    const CObjPunkt* pPunkt =
        nIndex < m_Ausgewaehlt.GetSize() ? PunktVon(m_Ausgewaehlt.GetAt(nIndex)) : nullptr;
    if (!pPunkt)
        return false;
    m_pBereich->Projiziere(w, pPunkt);
    return true;
}

CGraphObj* CWZPktWahlExt::AddPunkt(CObjPunkt* pPunkt)
{
    auto* pMarke = new CGOPunkt(kPunktStift, kPunktLayer, pPunkt, kPunktArt);
    AddGraphObj(pMarke, FALSE);
    return pMarke;
}

void CWZPktWahlExt::SetStartPunkte(CGraphObjArray* pPunkte)
{
    m_pExtra = pPunkte;
    for (int i = 0; pPunkte && i < pPunkte->GetSize(); ++i)
        if (auto* pPunkt = dynamic_cast<CGOPunkt*>(pPunkte->GetAt(i)))
            AddGraphObj(new CGOPunkt(kPunktStift, kPunktLayer, pPunkt->GetPunkt(), kPunktArt), FALSE);
}

int CWZPktWahlExt::GetContextMenu(const CPunkt2D&, WORD& nMenuId)
{
    if (!m_wKontextMenue)
        return 0;
    nMenuId = m_wKontextMenue;
    return 1;
}

// ---- the point constructions

int CWZPktWahlExt::OnCommand(UINT nId)
{
    CPunkt2D erster;
    // The foot needs the point it is dropped from.
    if (nId == ID_PUNKT_SCHNITTPUNKT || (nId == ID_PUNKT_LOTPUNKT && WeltPunkt(0, erster)))
        m_pBlatt->StartKantenWahl(nId, nId == ID_PUNKT_SCHNITTPUNKT ? 2 : 1, kKantenWahlFlags, this);
    return 0;
}

int CWZPktWahlExt::WaehlePunkt(const CPunkt& p)
{
    m_pFangPunkt = nullptr;
    m_pHover = AddPunkt(new CObjPunkt(p));
    return SelectCurrent(nullptr, 0);
}

int CWZPktWahlExt::WaehleKonstruiertenPunkt(const CPunkt2D& w)
{
    const int nAntwort = WaehlePunkt(m_pBereich->RueckProjektion(w, 0.0));
    m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
    return nAntwort;
}

void CWZPktWahlExt::TCB_OnEnd(const CWZBase& tool)
{
    // The sub-pick is the live tool that calls; it is handed on as what it is.
    auto& teilWahl = const_cast<CWZBase&>(tool);
    // Held until the end: finishing the pick may take this tool off the stack.
    const CRefPointer<CWZBase> halter(this);
    if (tool.GetToolID() == ID_PUNKT_SCHNITTPUNKT)
        SchnittpunktGewaehlt(teilWahl);
    else if (tool.GetToolID() == ID_PUNKT_LOTPUNKT)
        LotpunktGewaehlt(teilWahl);
}

namespace
{
bool WeltKante(const CWZBase& teilWahl, int nIndex, const CArbeitsBereich& bereich, CKante2D& kante)
{
    const auto* pWahl = dynamic_cast<const CWZGOAuswahlBase*>(&teilWahl);
    return pWahl && pWahl->GetWeltKante(nIndex, bereich, kante);
}
} // namespace

void CWZPktWahlExt::SchnittpunktGewaehlt(CWZBase& teilWahl)
{
    CKante2D erste;
    CKante2D zweite;
    if (!WeltKante(teilWahl, 0, *m_pBereich, erste) || !WeltKante(teilWahl, 1, *m_pBereich, zweite))
        return;
    // The lines through the edges.
    CPunkt2D s;
    if (!erste.Schnittpunkt(s, zweite, FALSE))
    {
        ShowMessageIds(m_pBlatt, IDS_LINIEN_OHNE_SCHNITT, IDS_EINGABEFEHLER, MB_OK | MB_ICONWARNING);
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
        return;
    }
    if (WaehleKonstruiertenPunkt(s) != kFertig)
        return;
    // The pick is complete: the sub-pick leaves without telling this tool, which leaves untold.
    teilWahl.SetCallback(nullptr);
    m_pBlatt->EntferneWerkzeug(this);
}

void CWZPktWahlExt::LotpunktGewaehlt(CWZBase& teilWahl)
{
    CPunkt2D p;
    CKante2D kante;
    if (!WeltPunkt(0, p) || !WeltKante(teilWahl, 0, *m_pBereich, kante))
        return;
    // Only a foot on the edge itself.
    CPunkt2D fuss;
    double dAbstand = 0.0;
    if (!kante.GetLotfusspunkt(p, fuss, dAbstand))
        return;
    // Complete: this tool goes once the sub-pick has left the stack.
    if (WaehleKonstruiertenPunkt(fuss) == kFertig)
        m_pBlatt->PostKillTool(0, TRUE);
}
