#include "sheets/tools/WZGOAuswahlBase.h"

#include "core/GraphObjDaten.h"
#include "dialogs/general/Cursor.h"
#include "dialogs/general/StatusText.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Kante.h"
#include "geometry/Kante2D.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Rect2D.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/tools/Magnet.h"
#include "sheets/tools/WZCallback.h"

#include <cmath>
#include <limits>
#include <optional>

namespace
{
// Every object of the chain the object belongs to, from its first link on.
template <class Aktion> void FuerKette(CGraphObj* pObjekt, Aktion&& aktion)
{
    if (!pObjekt)
        return;
    for (CGraphObj* g = pObjekt->GetErstesGlied(); g; g = g->GetGraphObjDaten()->GetNachfolger())
        aktion(*g);
}

// The number of distinct chains among the candidates; objects whose first link is no candidate
// count as chains of their own.
bool BildenEineKette(const CGraphObjArray& kandidaten)
{
    int nAnfaenge = 0;
    for (int i = 0; i < kandidaten.GetSize(); ++i)
        if (!kandidaten.GetAt(i)->GetGraphObjDaten()->GetVorgaenger())
            ++nAnfaenge;
    return nAnfaenge == 1;
}
} // namespace

CWZGOAuswahlBase::CWZGOAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                   CWZCallback* pCallback, WORD wAuswahlFlags, WORD wAnzahl, WORD wOptionen)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, wOptionen), m_wAnzahl(wAnzahl), m_wAuswahlFlags(wAuswahlFlags)
{
    InitMagnet(FALSE, 0);
}

CWZGOAuswahlBase::~CWZGOAuswahlBase()
{
    if (!m_bUebergeben)
    {
        if (m_pHover)
            SetzeKettenBit(m_pHover, kHervorgehoben, false);
        for (int i = 0; i < m_Ausgewaehlt.GetSize(); ++i)
            SetzeKettenBit(m_Ausgewaehlt.GetAt(i), kMarkiert | kHervorgehoben, false);
    }
    GibBitmapFrei();
}

void CWZGOAuswahlBase::SetPrompts(const WORD* pPrompts, const WORD* pCursor, int nAnzahl)
{
    m_Prompts.assign(pPrompts, pPrompts + nAnzahl);
    m_Cursor.assign(pCursor, pCursor + nAnzahl);
    m_wSchritt = 0;
    if (nAnzahl <= 0)
        return;
    SetStatusText(m_Prompts[0]);
    m_pCursor.reset();
    m_pCursor = std::make_unique<CCursor>(m_Cursor[0], FALSE);
}

// ---- the candidates

int CWZGOAuswahlBase::AddGraphObj(CGraphObj* pObjekt, BOOL bAuswaehlen)
{
    m_Kandidaten.Add(pObjekt);
    m_bGeaendert = 1;
    if (!bAuswaehlen || !pObjekt)
        return 0;
    pObjekt->SetStatusBit(kMarkiert);
    return m_Ausgewaehlt.Add(pObjekt);
}

void CWZGOAuswahlBase::AddPunkte(CArbeitsBereich* pBereich, const CGraphObjArray& objekte)
{
    objekte.SammlePunkteImBereich(pBereich, &m_Kandidaten);
    m_bGeaendert = 1;
}

void CWZGOAuswahlBase::RemoveGraphObjAt(int nIndex)
{
    m_Kandidaten.RemoveAt(nIndex);
    m_bGeaendert = 1;
}

void CWZGOAuswahlBase::RemoveAllGraphObj()
{
    m_Kandidaten.RemoveAll();
    m_bGeaendert = 1;
}

void CWZGOAuswahlBase::EntferneGraphObj(CGraphObj* pObjekt)
{
    if (!pObjekt)
        return;
    const CRefPointer<CGraphObj> halter(pObjekt);
    if (IstMarkiert(pObjekt))
        m_Ausgewaehlt.Remove(pObjekt);
    m_Kandidaten.Remove(pObjekt);
    if (m_pHover == pObjekt)
        m_pHover = nullptr;
    m_bGeaendert = 1;
}

// ---- the selection primitives

bool CWZGOAuswahlBase::IstMarkiert(const CGraphObj* pObjekt)
{
    return (pObjekt->GetStatus() & kMarkiert) != 0;
}

void CWZGOAuswahlBase::SetzeKettenBit(CGraphObj* pObjekt, DWORD dwBit, bool bSetzen) const
{
    FuerKette(pObjekt,
              [&](CGraphObj& g)
              {
                  if (bSetzen)
                      g.SetStatusBit(dwBit);
                  else
                      g.ClearStatusBit(dwBit);
              });
}

void CWZGOAuswahlBase::PaintKette(CGraphObj* pObjekt, CDC* pDC, BOOL bStift) const
{
    FuerKette(pObjekt, [&](CGraphObj& g) { g.Paint(m_pBereich, pDC, bStift); });
}

void CWZGOAuswahlBase::SelectObj(CGraphObj* pObjekt, int nExtra)
{
    if (!pObjekt)
        return;
    m_Ausgewaehlt.Add(pObjekt->GetErstesGlied());
    if (!(m_wAuswahlFlags & kLeise))
        SetzeKettenBit(pObjekt, kMarkiert, true);
    Beschaeftigt([&] { m_pCallback->TCB_OnSelect(*this, pObjekt, 1, nExtra); });
}

void CWZGOAuswahlBase::DeselectObj(CGraphObj* pObjekt)
{
    if (!pObjekt)
        return;
    FuerKette(pObjekt,
              [&](CGraphObj& g)
              {
                  g.ClearStatusBit(kMarkiert);
                  m_Ausgewaehlt.Remove(&g);
              });
    Beschaeftigt([&] { m_pCallback->TCB_OnSelect(*this, pObjekt, 0, 0); });
}

void CWZGOAuswahlBase::HighlightObj(CGraphObj* pObjekt, CDC* pDC)
{
    SetzeHervorhebung(pObjekt, pDC, true);
}

void CWZGOAuswahlBase::UnhighlightObj(CGraphObj* pObjekt, CDC* pDC)
{
    SetzeHervorhebung(pObjekt, pDC, false);
}

void CWZGOAuswahlBase::SetzeHervorhebung(CGraphObj* pObjekt, CDC* pDC, bool bHervorgehoben)
{
    if (!pObjekt)
        return;
    SetzeKettenBit(pObjekt, kHervorgehoben, bHervorgehoben);
    if (pDC)
        UpdateXOR(pDC);
    // A pick that finished its caller's work may have been let go by it.
    if (m_pCallback)
        Beschaeftigt([&] { m_pCallback->TCB_OnHover(*this, pObjekt, bHervorgehoben ? 1 : 0); });
}

void CWZGOAuswahlBase::DeselectAll(CDC* pDC)
{
    for (int i = 0; i < m_Ausgewaehlt.GetSize(); ++i)
        SetzeKettenBit(m_Ausgewaehlt.GetAt(i), kMarkiert, false);
    m_Ausgewaehlt.RemoveAll();
    if (pDC)
        UpdateXOR(pDC);
}

void CWZGOAuswahlBase::UnhighlightAll(CDC* pDC)
{
    bool bWarHervorgehoben = false;
    const auto loesche = [&](CGraphObj* pObjekt)
    {
        if (pObjekt && (pObjekt->GetStatus() & kHervorgehoben))
        {
            SetzeKettenBit(pObjekt, kHervorgehoben, false);
            bWarHervorgehoben = true;
        }
    };
    for (int i = 0; i < m_Kandidaten.GetSize(); ++i)
        loesche(m_Kandidaten.GetAt(i));
    for (int i = 0; i < m_Ausgewaehlt.GetSize(); ++i)
        loesche(m_Ausgewaehlt.GetAt(i));
    if (!bWarHervorgehoben)
        return;
    AufFenster(pDC, [&](CDC& dc) { UpdateXOR(&dc); });
}

void CWZGOAuswahlBase::MarkiereAuswahl(CGraphObj* pObjekt)
{
    if (!pObjekt || IstMarkiert(pObjekt))
        return;
    SetzeKettenBit(pObjekt, kMarkiert, true);
    m_Ausgewaehlt.Add(pObjekt);
}

void CWZGOAuswahlBase::GibBitmapFrei()
{
    // A memory context that held no picture of its own before goes with the picture, so that it
    // never keeps the deleted one selected.
    if (m_pSpeicher && m_pAltesBild)
        m_pSpeicher->SelectObject(m_pAltesBild);
    else if (m_pHintergrund)
        m_pSpeicher.reset();
    m_pAltesBild = nullptr;
    m_pHintergrund.reset();
}

int CWZGOAuswahlBase::GetNextPos(int nPos) const
{
    for (int i = nPos; i < m_Ausgewaehlt.GetSize(); ++i)
    {
        CGraphObj* pObjekt = m_Ausgewaehlt.GetAt(i);
        bool bPartnerFrueher = false;
        if (pObjekt->GetGliederAnzahl() > 1)
            for (int j = 0; j < i && !bPartnerFrueher; ++j)
                bPartnerFrueher = pObjekt->IstVerknuepftMit(m_Ausgewaehlt.GetAt(j));
        if (!bPartnerFrueher)
            return i + 1;
    }
    return 0;
}

// ---- the virtual defaults

CMagnet* CWZGOAuswahlBase::GetMagnet() const
{
    return m_pMagnet;
}

void CWZGOAuswahlBase::InitMagnet(BOOL bNullpunkt, WORD wMagnetOptionen)
{
    if (!(m_wAuswahlFlags & kPunktModus) || !m_pBereich)
        return;
    m_pMagnet = new CMagnet(m_pBereich, wMagnetOptionen);
    CGraphObjArray material;
    m_pBlatt->SammleFangPunkte(material, TRUE);
    m_pMagnet->AddPunkte(material);
    if (bNullpunkt)
    {
        const CRefPointer<CObjPunkt> ursprung(new CObjPunkt(CPunkt(0.0, 0.0, 0.0)));
        m_pMagnet->AddPunkt(ursprung);
    }
    material.RemoveAll();
    m_pBlatt->SammleFangKanten(material, TRUE);
    m_pMagnet->AddKanten(material);
    material.RemoveAll();
    m_pBlatt->SammleFangKreise(material, TRUE);
    m_pMagnet->AddKreise(material);
}

void CWZGOAuswahlBase::ResetAuswahl()
{
    UnhighlightObj(m_pHover, nullptr);
    m_Ausgewaehlt.Abwaehlen();
    m_Ausgewaehlt.RemoveAll();
}

CGraphObj* CWZGOAuswahlBase::FindeObjekt(CGraphObj*)
{
    return nullptr;
}

CGraphObj* CWZGOAuswahlBase::GetNearest(const CPunkt2D& p)
{
    return NaechsterKandidat(p, false);
}

CGraphObj* CWZGOAuswahlBase::NaechsterKandidat(const CPunkt2D& p, bool bErsterGewinnt) const
{
    CGraphObj* pBestes = nullptr;
    double dBestes = std::numeric_limits<double>::max();
    const int nAnzahl = m_Kandidaten.GetSize();
    for (int n = 0; n < nAnzahl; ++n)
    {
        CGraphObj* pObjekt = m_Kandidaten.GetAt(bErsterGewinnt ? n : nAnzahl - 1 - n);
        double d = 0.0;
        // Replaced only when strictly nearer, so the scan's direction decides a tie.
        if (pObjekt->GetAbstand(m_pBereich, &p, &d) && (!pBestes || d < dBestes))
        {
            pBestes = pObjekt;
            dBestes = d;
        }
    }
    return pBestes;
}

int CWZGOAuswahlBase::GetInRect(const CPunkt2D& start, const CPunkt2D& ende, CGraphObjArray& gefunden)
{
    const CRect2D rechteck(start, ende);
    const int nNachRechts = ende.x > start.x ? 1 : 0;
    int nAnzahl = 0;
    for (int i = m_Kandidaten.GetSize() - 1; i >= 0; --i)
    {
        CGraphObj* pObjekt = m_Kandidaten.GetAt(i);
        if (pObjekt->IstImRechteck(m_pBereich, &rechteck, nNachRechts))
        {
            gefunden.Add(pObjekt);
            ++nAnzahl;
        }
    }
    return nAnzahl;
}

void CWZGOAuswahlBase::SetHover(CGraphObj* pObjekt)
{
    if (m_pHover == pObjekt)
        return;
    std::optional<CClientDC> fenster;
    CDC* pDC = m_pBlatt->GetSafeHwnd() ? &fenster.emplace(m_pBlatt) : nullptr;
    const CRefPointer<CGraphObj> alt = m_pHover;
    UnhighlightObj(alt, pDC);
    m_pHover = pObjekt;
    HighlightObj(pObjekt, pDC);
}

// ---- events

void CWZGOAuswahlBase::OnTimer(UINT nId)
{
    if (nId != kHoverTimer || !m_bGestartet)
        return;
    if (m_pBlatt->GetSafeHwnd())
        m_pBlatt->KillTimer(kHoverTimer);
    m_bHoverVeraltet = false;
    SetHover(GetNearest(m_AktuellerPunkt));
}

void CWZGOAuswahlBase::HoverAmKlick(const CPunkt2D& p)
{
    if (!m_bHoverVeraltet)
        return;
    if (m_pBlatt->GetSafeHwnd())
        m_pBlatt->KillTimer(kHoverTimer);
    m_bHoverVeraltet = false;
    SetHover(GetNearest(p));
}

int CWZGOAuswahlBase::Weiterschalten(int nRichtung)
{
    UnhighlightObj(m_pHover, nullptr);
    const int n = m_Kandidaten.GetSize();
    if (n == 0)
        return kNichtBehandelt;
    int nNeu = 0;
    if (m_pHover)
    {
        const int i = m_Kandidaten.Find(m_pHover);
        if (i < 0)
            return kNichtBehandelt;
        nNeu = (i + nRichtung + n) % n;
    }
    m_pHover = m_Kandidaten.GetAt(nNeu);
    std::optional<CClientDC> fenster;
    HighlightObj(m_pHover, m_pBlatt->GetSafeHwnd() ? &fenster.emplace(m_pBlatt) : nullptr);
    return kBehandelt;
}

int CWZGOAuswahlBase::OnNext()
{
    return Weiterschalten(1);
}

int CWZGOAuswahlBase::OnPrev()
{
    return Weiterschalten(-1);
}

void CWZGOAuswahlBase::Hintergrund(CDC& dc)
{
    if (m_pHintergrund)
        return;
    if (!m_pSpeicher)
    {
        m_pSpeicher = std::make_unique<CDC>();
        m_pSpeicher->CreateCompatibleDC(&dc);
    }
    m_Rechteck[2] = dc.GetDeviceCaps(HORZRES);
    m_Rechteck[3] = dc.GetDeviceCaps(VERTRES);
    m_pHintergrund = std::make_unique<CBitmap>();
    m_pHintergrund->CreateCompatibleBitmap(&dc, m_Rechteck[2], m_Rechteck[3]);
    m_pAltesBild = m_pSpeicher->SelectObject(m_pHintergrund.get());
}

void CWZGOAuswahlBase::UpdateXOR(CDC* pDC)
{
    if (!m_pHover || m_bUebergeben)
        return;
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   if (m_pHover->GetStatus() & kHervorgehoben)
                   {
                       // Save what lies under the highlight, then draw over it; un-highlighting
                       // restores it.
                       SichereHintergrund(dc);
                       PaintKette(m_pHover, &dc, TRUE);
                   }
                   else
                   {
                       Hintergrund(dc);
                       ZeigeHintergrund(&dc);
                   }
               });
}

void CWZGOAuswahlBase::SichereHintergrund(CDC& dc)
{
    Hintergrund(dc);
    const auto [x, y, b, h] = m_Rechteck;
    m_pSpeicher->BitBlt(x, y, b, h, &dc, x, y, SRCCOPY);
}

void CWZGOAuswahlBase::ZeigeHintergrund(CDC* pDC)
{
    if (!m_pHintergrund)
        return;
    const auto [x, y, b, h] = m_Rechteck;
    AufFenster(pDC, [&](CDC& dc) { dc.BitBlt(x, y, b, h, m_pSpeicher.get(), x, y, SRCCOPY); });
}

void CWZGOAuswahlBase::DrawSelection(CDC* pDC)
{
    if (m_Ausgewaehlt.GetSize() == 0 || (m_wOptionen & 0x08) || m_bUebergeben)
        return;
    // Without a context (a click's selection) the marks go onto the sheet's window at once.
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   const auto male = [&](CGraphObj& g)
                   {
                       const bool bHervorgehoben = (g.GetStatus() & kHervorgehoben) != 0;
                       if (bHervorgehoben)
                           g.ClearStatusBit(kHervorgehoben);
                       g.Paint(m_pBereich, &dc, TRUE);
                       if (bHervorgehoben)
                           g.SetStatusBit(kHervorgehoben);
                   };
                   for (int i = 0; i < m_Ausgewaehlt.GetSize(); ++i)
                       FuerKette(m_Ausgewaehlt.GetAt(i), male);
                   if (m_pHover && (m_pHover->GetStatus() & kHervorgehoben))
                       FuerKette(m_pHover, male);
                   SichereHintergrund(dc);
               });
}

void CWZGOAuswahlBase::OnAddSelektion(CGraphObjArray* pSelektion)
{
    if (pSelektion)
        *pSelektion = m_Ausgewaehlt;
    m_bUebergeben = 1;
    for (int i = m_Kandidaten.GetSize() - 1; i >= 0; --i)
    {
        if (m_Ausgewaehlt.Find(m_Kandidaten.GetAt(i)) < 0)
            continue;
        m_Kandidaten.RemoveAt(i);
        if (m_pExtra && i < m_pExtra->GetSize() && m_Ausgewaehlt.Find(m_pExtra->GetAt(i)) >= 0)
            m_pExtra->RemoveAt(i);
    }
    m_bGeaendert = 1;
    m_pHover = nullptr;
}

void CWZGOAuswahlBase::OnUpdateBlatt()
{
    const CGraphObjArray vorher(m_Ausgewaehlt);
    DeselectAll(nullptr);
    ReloadObjekte();
    InitMagnet(FALSE, 0);
    for (int i = 0; i < vorher.GetSize(); ++i)
    {
        // A candidate that survived the reload keeps its place: a repaint must not drop the
        // selection of a pick whose candidates have no successors to find.
        CGraphObj* pAlt = vorher.GetAt(i);
        CGraphObj* pNeu = FindeObjekt(pAlt);
        MarkiereAuswahl(pNeu || m_Kandidaten.Find(pAlt) < 0 ? pNeu : pAlt);
    }
}

void CWZGOAuswahlBase::Neuzeichnen()
{
    m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisMittelpunkt, nullptr);
}

bool CWZGOAuswahlBase::StrgGedrueckt()
{
    return GetKeyState(VK_CONTROL) < 0;
}

int CWZGOAuswahlBase::OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D*, UINT, int, CDC* pDC)
{
    if (m_bBoxBereit)
    {
        if (!m_pBoxStart)
        {
            m_pBoxStart = std::make_unique<CPunkt2D>(p);
        }
        else
            XorRechteck(*m_pBoxStart, vorher, FALSE, pDC);
        XorRechteck(*m_pBoxStart, p, FALSE, pDC);
        return kBehandelt;
    }
    if (m_bGestartet)
        m_bHoverVeraltet = true;
    if (m_bGestartet && m_pBlatt->GetSafeHwnd())
    {
        // Re-armed on every move: the search runs once the mouse has rested.
        m_pBlatt->KillTimer(kHoverTimer);
        m_pBlatt->SetTimer(kHoverTimer, 10);
    }
    return kNichtBehandelt;
}

int CWZGOAuswahlBase::OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*)
{
    m_bBoxBereit = !(m_wAuswahlFlags & (kEinzeln | kOhneBox)) && m_wAnzahl == 0 ? 1 : 0;
    return kBehandelt;
}

int CWZGOAuswahlBase::OnPktLUp(const CPunkt2D& p, const CPunkt2D&, UINT, CDC* pDC)
{
    const std::unique_ptr<CPunkt2D> start = std::move(m_pBoxStart);
    const int bBereit = m_bBoxBereit;
    m_bBoxBereit = 0;
    HoverAmKlick(p);
    if (!start || !bBereit)
        return SelectCurrent(pDC, 0);
    XorRechteck(*start, p, FALSE, pDC);
    bool bGeaendert = false;
    if (!StrgGedrueckt())
    {
        bGeaendert = m_Ausgewaehlt.GetSize() > 0;
        DeselectAll(pDC);
    }
    int nAntwort = kBehandelt;
    const double dDiagonale = std::hypot(p.x - start->x, p.y - start->y);
    if (m_pBlatt->GetPixelLaenge(nullptr, dDiagonale, FALSE) > kKlickPixel)
    {
        CGraphObjArray gefunden;
        GetInRect(*start, p, gefunden);
        for (int i = gefunden.GetSize() - 1; i >= 0; --i)
        {
            CGraphObj* pObjekt = gefunden.GetAt(i);
            if (!IstMarkiert(pObjekt))
            {
                SelectObj(pObjekt, 0);
                bGeaendert = true;
            }
        }
    }
    else
        nAntwort = SelectCurrent(pDC, 0);
    if (bGeaendert && nAntwort != kFertig)
        Neuzeichnen();
    return nAntwort;
}

int CWZGOAuswahlBase::OnPktLDblClk(const CPunkt2D& p, const CPunkt2D&, UINT, CDC* pDC)
{
    HoverAmKlick(p);
    DeselectAll(nullptr);
    if (SelectCurrent(pDC, 1) == kFertig)
        return kFertig;
    return End();
}

int CWZGOAuswahlBase::OnPktRDown(const CPunkt2D& p, const CPunkt2D&, UINT, CDC* pDC)
{
    m_pHover = GetNearest(p);
    if (!m_pHover)
        return kNichtBehandelt;
    const int nAntwort = SelectCurrent(pDC, 0);
    const POINT q = m_pBlatt->BlattZuGeraet(nullptr, p);
    if (CGraphObj* pObjekt = GetNearest(p))
        Beschaeftigt([&] { m_pCallback->TCB_OnRButton(*this, pObjekt, q.x, q.y); });
    return nAntwort;
}

int CWZGOAuswahlBase::SelectCurrent(CDC* pDC, int nExtra)
{
    const bool bStrg = StrgGedrueckt();
    UnhighlightAll(pDC);
    const CRefPointer<CGraphObj> hover = m_pHover;
    if (!hover)
        return kBehandelt;
    if ((bStrg || (m_wAuswahlFlags & kMehrfach)) && !(m_wAuswahlFlags & kEinzeln))
    {
        if (!IstMarkiert(hover))
        {
            SelectObj(hover, nExtra);
            DrawSelection(pDC);
            m_pHover = nullptr;
        }
        else if (m_Ausgewaehlt.GetSize() > 1)
        {
            // The last selected object cannot be toggled off.
            DeselectObj(hover);
            Neuzeichnen();
        }
    }
    else if (m_Ausgewaehlt.GetSize() > 0 && m_wAnzahl == 0)
    {
        // A pick of a fixed count collects up to it; only a free pick replaces its selection.
        DeselectAll(nullptr);
        SelectObj(hover, nExtra);
        HighlightObj(hover, nullptr);
        if (!(m_wAuswahlFlags & kLeise))
        {
            Neuzeichnen();
            DrawSelection(pDC);
        }
    }
    else
    {
        SelectObj(hover, nExtra);
        if (m_wAnzahl == 0 || m_wAnzahl > m_Ausgewaehlt.GetSize())
        {
            if (!(m_wAuswahlFlags & kLeise))
                DrawSelection(pDC);
            m_pHover = GetNearest(m_AktuellerPunkt);
            if (m_pHover)
                SetzeKettenBit(m_pHover, kHervorgehoben, true);
        }
    }
    if (m_wAnzahl == 0 || m_Ausgewaehlt.GetSize() < m_wAnzahl)
        return kBehandelt;
    try
    {
        return End();
    }
    catch (...)
    {
        // The pick that completes the tool ends the user's command: its failure is told here.
        MeldeBefehlsFehler("Exception in CWZGOAuswahlBase::SelectCurrent()");
        return kFertig;
    }
}

int CWZGOAuswahlBase::End()
{
    if (m_wAuswahlFlags & kOhneAuswahl)
    {
        Beschaeftigt([&] { m_pCallback->TCB_OnMsg(*this, 1, nullptr, 0); });
        return kBehandelt;
    }
    if (m_Ausgewaehlt.GetSize() == 0)
        return Cancel();
    m_bBeendet = 1;
    m_pStatusText.reset();
    Beschaeftigt([&] { m_pCallback->TCB_OnEnd(*this); });
    UnhighlightObj(m_pHover, nullptr);
    return kFertig;
}

int CWZGOAuswahlBase::Cancel()
{
    if (m_wAuswahlFlags & kOhneAuswahl)
        return kBehandelt;
    UnhighlightObj(m_pHover, nullptr);
    if (auto* pAktiv = dynamic_cast<CArbeitsBlatt*>(CBlattUmgebung::Get().GetAktivesBlatt());
        pAktiv && pAktiv->GetHover())
        pAktiv->SetHover(nullptr, TRUE);
    Beschaeftigt([&] { m_pCallback->TCB_OnCancel(*this); });
    if (m_Ausgewaehlt.GetSize() > 0)
    {
        DeselectAll(nullptr);
        m_pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    return kFertig;
}

int CWZGOAuswahlBase::OnStart(CRefPointer<CWZBase>& aktuell, CWZListe& stapel, BOOL bAktuellBehalten)
{
    const int n = m_Kandidaten.GetSize();
    if (n < 1 && (m_wAuswahlFlags & kOhneAuswahl))
        return CWZBase::OnStart(aktuell, stapel, bAktuellBehalten);
    if (!(m_wAuswahlFlags & kPunktModus) && (n < 1 || m_wAnzahl > n))
    {
        Beschaeftigt(
            [&]
            {
                m_pCallback->TCB_OnStartFailed(*this);
                m_pCallback->TCB_OnCancel(*this);
            });
        return 0;
    }
    const auto nimm = [&](CGraphObj* pObjekt, BOOL bStift)
    {
        pObjekt->SetStatusBit(kMarkiert);
        pObjekt->Paint(m_pBereich, nullptr, bStift);
        m_Ausgewaehlt.Add(pObjekt);
    };
    const bool bEinzelStart = !(m_wAuswahlFlags & kKeinEinzelStart);
    if (n == 1 && bEinzelStart)
    {
        CGraphObj* pEinziges = m_Kandidaten.GetAt(0);
        if (!IstMarkiert(pEinziges) || m_Ausgewaehlt.Find(pEinziges) < 0)
            nimm(pEinziges, FALSE);
        m_bBeendet = 1;
    }
    else if (bEinzelStart && BildenEineKette(m_Kandidaten))
    {
        if (!IstMarkiert(m_Kandidaten.GetAt(0)))
            for (int i = 0; i < n; ++i)
                nimm(m_Kandidaten.GetAt(i), FALSE);
    }
    else if (m_wAuswahlFlags & kAlleBeimStart)
    {
        for (int i = 0; i < n; ++i)
            if (!IstMarkiert(m_Kandidaten.GetAt(i)))
                nimm(m_Kandidaten.GetAt(i), TRUE);
    }
    else
        return CWZBase::OnStart(aktuell, stapel, bAktuellBehalten);
    Beschaeftigt([&] { m_pCallback->TCB_OnEnd(*this); });
    return 0;
}

bool CWZGOAuswahlBase::GetWeltKante(int nIndex, const CArbeitsBereich& bereich, CKante2D& kante) const
{
    if (nIndex >= m_Ausgewaehlt.GetSize())
        return false;
    const auto* pKante = dynamic_cast<const CKante*>(m_Ausgewaehlt.GetAt(nIndex));
    if (!pKante || !pKante->GetAnfangsPunkt() || !pKante->GetZweitesObjekt())
        return false;
    CPunkt2D a;
    CPunkt2D b;
    bereich.Projiziere(a, pKante->GetAnfangsPunkt());
    bereich.Projiziere(b, pKante->GetZweitesObjekt());
    kante = CKante2D(a, b);
    return true;
}
