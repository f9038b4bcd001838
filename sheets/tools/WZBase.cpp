/*
 * Turns the raw mouse events of a sheet into calls of the tool's point operations and draws the
 * inverting feedback that tools show while the mouse moves. Start puts the tool on the sheet's
 * stack, clicks pass through Umrechnen and moves through OnMouseMove, and End or Cancel clear the
 * feedback before the callback hears. Clicks and moves share m_VorherigerPunkt, so an operation
 * can compare the mouse with its last place. The feedback keeps no record of what is drawn: a
 * caller erases a figure by drawing it again with the same points.
 */
#include "sheets/tools/WZBase.h"

#include "core/SwallowExceptions.h"
#include "dialogs/general/Cursor.h"
#include "dialogs/general/StatusText.h"
#include "geometry/ObjPunkt.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BlattUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <optional>

CWZBase::CWZBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                 WORD wOptionen)
    : m_wOptionen(wOptionen), m_pBlatt(pBlatt), m_pBereich(pBereich), m_pCallback(pCallback),
      m_uiToolID(nToolId)
{
    if (m_pBlatt)
        m_pBlatt->LoescheMarkierteSelektionen();
}

CWZBase::~CWZBase()
{
    m_pCursor.reset();
    m_pStatusText.reset();
}

// The member pointer still dispatches virtually, so a derived tool's OnPkt override runs. The
// click point is stored as the previous point, which means the operation gets the same point twice
// and the next mouse move starts from the click.
int CWZBase::Umrechnen(int x, int y, UINT nFlags,
                       int (CWZBase::*pOperation)(const CPunkt2D&, const CPunkt2D&, UINT, CDC*))
{
    if (!m_bAktiv)
        return kNichtBehandelt;
    m_VorherigerPunkt = m_pBlatt->GeraetZuBlatt(nullptr, POINT{x, y});
    int r = kNichtBehandelt;
    // Busy while the operation runs, since a click may open a dialog or end the tool while this
    // call is still on the stack.
    Beschaeftigt([&] { r = (this->*pOperation)(m_VorherigerPunkt, m_VorherigerPunkt, nFlags, nullptr); });
    return r;
}

int CWZBase::OnRButtonDown(UINT nFlags, int x, int y)
{
    return Umrechnen(x, y, nFlags, &CWZBase::OnPktRDown);
}

int CWZBase::OnLButtonDown(UINT nFlags, int x, int y)
{
    return Umrechnen(x, y, nFlags, &CWZBase::OnPktLDown);
}

int CWZBase::OnLButtonDblClk(UINT nFlags, int x, int y)
{
    return Umrechnen(x, y, nFlags, &CWZBase::OnPktLDblClk);
}

int CWZBase::OnLButtonUp(UINT nFlags, int x, int y)
{
    return Umrechnen(x, y, nFlags, &CWZBase::OnPktLUp);
}

int CWZBase::OnMouseMove(UINT nFlags, CPunkt2D p, CPunkt2D* pZweiter)
{
    if (!m_bAktiv)
        return kNichtBehandelt;
    m_AktuellerPunkt = p;
    const int r = OnPktMove(m_AktuellerPunkt, m_VorherigerPunkt, pZweiter, nFlags, m_bErsteBewegung, nullptr);
    // Stored only after OnPktMove has run, because the operation needs the former point for its
    // comparison. The first-move flag likewise drops only now, so exactly one handled move sees it
    // set.
    m_VorherigerPunkt = m_AktuellerPunkt;
    m_bErsteBewegung = 0;
    return r;
}

int CWZBase::End()
{
    // Must come before the callback: inverted figures vanish only when redrawn over unchanged
    // pixels, and the callback may alter the sheet.
    EntferneRueckmeldung();
    if (m_pCallback)
        Beschaeftigt([&] { m_pCallback->TCB_OnEnd(*this); });
    return kFertig;
}

int CWZBase::Cancel()
{
    EntferneRueckmeldung();
    if (m_pCallback)
        Beschaeftigt([&] { m_pCallback->TCB_OnCancel(*this); });
    return kFertig;
}

// The reference aktuell is Start's local variable. Left alone, it still holds the former tool,
// which Start then makes current again.
int CWZBase::OnStart(CRefPointer<CWZBase>& aktuell, CWZListe& stapel, BOOL bAktuellBehalten)
{
    if (!bAktuellBehalten)
        aktuell = this;
    stapel.AddTail(this);
    m_bGestartet = 1;
    m_bAktiv = 1;
    return 1;
}

CRefPointer<CObjPunkt> CWZBase::GetPunkt() const
{
    return CRefPointer<CObjPunkt>();
}

int CWZBase::Start(BOOL bAktuellBehalten)
{
    // An extra reference keeps the tool alive until Start returns, even when the failure branch
    // drops the others.
    const CRefPointer<CWZBase> halter(this);
    CRefPointer<CWZBase> aktuell(m_pBlatt->GetAktuellesWerkzeug());
    // The tool is current while OnStart runs; afterwards the pointer takes whatever OnStart left
    // in aktuell, either this tool or its predecessor.
    m_pBlatt->AktuellesWerkzeug() = this;
    const int nAntwort = OnStart(aktuell, m_pBlatt->GetWerkzeuge(), bAktuellBehalten);
    m_pBlatt->AktuellesWerkzeug() = aktuell;
    if (!nAntwort)
    {
        m_pBlatt->AktuellesWerkzeug() = nullptr;
        m_pBlatt->KillTool(nullptr);
    }
    else if (!m_pStatusText && m_pBlatt->GetAktuellesWerkzeug() == this)
        SetPrompt(m_uiToolID);
    return nAntwort;
}

void CWZBase::SetStatusText(UINT nTextId)
{
    // The old prompt has to go before the new one is built. Assignment alone would destroy it
    // afterwards, and its restoring would overwrite the new text.
    m_pStatusText.reset();
    m_pStatusText = std::make_unique<CStatusText>(nTextId);
}

void CWZBase::SetStatusText(const CString& text)
{
    m_pStatusText.reset();
    m_pStatusText = std::make_unique<CStatusText>(text);
}

void CWZBase::EntferneStatusText()
{
    m_pStatusText.reset();
}

void CWZBase::SetPrompt(UINT nTextId)
{
    m_pStatusText.reset();
    // The loaded string only proves that the text exists; the prompt itself is made from the id.
    if (CString text; LoadStr(&text, nTextId))
        SetStatusText(nTextId);
}

void CWZBase::SetAktiv(BOOL bAktiv)
{
    m_bAktiv = bAktiv ? 1 : 0;
    if (m_bAktiv && m_pStatusText)
        m_pStatusText->Show();
}

// ---- inverting feedback

void CWZBase::AufFenster(CDC* pDC, const std::function<void(CDC&)>& zeichnen) const
{
    // Declared outside the branch so that the window context lives until the drawing is done.
    std::optional<CClientDC> fenster;
    if (!pDC && m_pBlatt->GetSafeHwnd())
        pDC = &fenster.emplace(m_pBlatt);
    if (pDC)
        zeichnen(*pDC);
}

void CWZBase::Invertiert(CDC* pDC, const std::function<void(CDC&)>& figur) const
{
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   // R2_NOT flips the pixels whatever the pen colour. The old mode is put back
                   // because the context may belong to the caller.
                   const int nAlterModus = dc.SetROP2(R2_NOT);
                   figur(dc);
                   dc.SetROP2(nAlterModus);
               });
}

void CWZBase::XorLinie(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC) const
{
    Invertiert(pDC,
               [&](CDC& dc)
               {
                   dc.MoveTo(m_pBlatt->BlattZuGeraet(&dc, a));
                   dc.LineTo(m_pBlatt->BlattZuGeraet(&dc, b));
               });
}

void CWZBase::XorFadenkreuz(const CPunkt2D& p, CDC* pDC) const
{
    Invertiert(pDC,
               [&](CDC& dc)
               {
                   CRect client;
                   m_pBlatt->GetClientRect(client);
                   const POINT q = m_pBlatt->BlattZuGeraet(&dc, p);
                   dc.MoveTo(0, q.y);
                   dc.LineTo(client.right, q.y);
                   dc.MoveTo(q.x, 0);
                   dc.LineTo(q.x, client.bottom);
               });
}

void CWZBase::XorLinieFadenkreuz(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC) const
{
    XorFadenkreuz(b, pDC);
    if (a != b)
        XorLinie(a, b, pDC);
}

void CWZBase::XorRechteck(const CPunkt2D& a, const CPunkt2D& b, BOOL bOffen, CDC* pDC) const
{
    Invertiert(pDC,
               [&](CDC& dc)
               {
                   const POINT p = m_pBlatt->BlattZuGeraet(&dc, a);
                   const POINT q = m_pBlatt->BlattZuGeraet(&dc, b);
                   // Drawn as one continuous path, since LineTo leaves out its end pixel and so no
                   // corner is inverted twice. With a at (10,10) and b at (50,40) it runs (10,40),
                   // (10,10), (50,10), and when closed on through (50,40) to (10,40).
                   dc.MoveTo(p.x, q.y);
                   dc.LineTo(p.x, p.y);
                   dc.LineTo(q.x, p.y);
                   if (bOffen)
                       return;
                   dc.LineTo(q.x, q.y);
                   dc.LineTo(p.x, q.y);
               });
}

void CWZBase::XorEckeFadenkreuz(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC) const
{
    XorFadenkreuz(b, pDC);
    if (a != b)
        XorRechteck(a, b, TRUE, pDC);
}

void CWZBase::XorKreis(const CPunkt2D& mitte, const CPunkt2D& p, CDC* pDC) const
{
    Invertiert(pDC,
               [&](CDC& dc)
               {
                   const POINT c = m_pBlatt->BlattZuGeraet(&dc, mitte);
                   const POINT q = m_pBlatt->BlattZuGeraet(&dc, p);
                   const double dx = q.x - c.x;
                   const double dy = q.y - c.y;
                   // The radius is cut to whole pixels: an offset of 3 and 4 gives 5.
                   const int r = static_cast<int>(std::sqrt(dx * dx + dy * dy));
                   // Without the hollow brush the whole disc would be inverted, not just its
                   // outline.
                   CGdiObject* pAlterPinsel = dc.SelectStockObject(NULL_BRUSH);
                   // The right and bottom bounds of Ellipse are exclusive, hence the extra 1 that
                   // keeps the circle centred on c.
                   dc.Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
                   dc.SelectObject(pAlterPinsel);
               });
}

// ---- the callback's default cancelling

int CWZCallback::TCB_OnCancel(const CWZBase&)
{
    // A cancel must end the tool whatever happens; what failed on the way is only shown under /CATCH.
    SwallowExceptions(
        [&]
        {
            if (auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(CBlattUmgebung::Get().GetAktivesBlatt()))
            {
                pBlatt->RemoveSelektion(0);
                pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
            }
        });
    return 0;
}
