// Input routing of the sheet: each mouse, key, cursor and timer event goes first to the current tool;
// what no tool takes the sheet handles itself (marking and dragging areas, the view and tool keys) or
// hands to the sheet kind's hooks and the default window handling.
#include "sheets/ArbeitsBlatt.h"

#include "core/GraphObj.h"
#include "core/SwallowExceptions.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GOText.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowDC.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/tools/WZStarter.h"

#include <climits>
#include <cstdlib>
#include <limits>

namespace
{
// Compared with the sum of both distances in pixels, and it must be exceeded: a move by 5 and 3
// makes 8 and does not drag yet, 5 and 4 makes 9 and does.
constexpr int kZiehSchwelle = 8;
constexpr UINT kTasteEnter = 13;
constexpr UINT kTasteEscape = 27;
constexpr UINT kTasteLeer = 32;
constexpr UINT kTasteLinks = 37;
constexpr UINT kTasteHoch = 38;
constexpr UINT kTasteRechts = 39;
constexpr UINT kTasteRunter = 40;
// The codes of plus and minus on the numeric keypad; the keys of the main block have other codes.
constexpr UINT kTastePlus = 107;
constexpr UINT kTasteMinus = 109;
constexpr UINT kTasteEntfernen = 46;
constexpr UINT kTasteP = 'P';
constexpr UINT kTasteQ = 'Q';
// Text placement ends with an update of the texts that leaves the areas as they are.
constexpr LPARAM kHinweisTextPlatziert = 0x2000000E;
// The tool message that brings a picked point for the hover text.
constexpr WORD kNachrichtTextPunkt = 2;

bool ShiftGedrueckt()
{
    // The high bit of the key state means pressed; the low bit is the toggle state and must not
    // count.
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

// A key that ends the tool's input: the tool is marked as ending before it hears the key.
auto Beendend(int (CWZBase::*pTaste)())
{
    // The member pointer is captured by value because the lambda is used after this function has
    // returned.
    return [pTaste](CWZBase& tool)
    {
        // WerkzeugNachUpdate passes over a tool marked this way, so an update of the sheet set off
        // by the key handler does not call back into the ending tool.
        tool.m_bBeendet = 1;
        return (tool.*pTaste)();
    };
}
} // namespace

// ---- the tool stack

template <class Ereignis> int CArbeitsBlatt::AnWerkzeug(Ereignis ereignis)
{
    // Without a tool the answer is the same as from a tool that does not want the event, so
    // callers need one test to go on with their own handling.
    if (!m_AktWerkzeug)
        return CWZBase::kNichtBehandelt;
    // The handler may take its own tool off the stack; this reference keeps the object alive until
    // the answer has been evaluated.
    const CRefPointer<CWZBase> tool(m_AktWerkzeug);
    const int r = ereignis(*tool);
    // The tool that answered is named explicitly, because its handler may have put another one on
    // top meanwhile.
    if (r == CWZBase::kFertig)
        KillTool(tool);
    return r;
}

// Searches from the bottom of the stack, so of two tools with the same id the one started earlier
// is found.
CWZBase* CArbeitsBlatt::GetTool(UINT nId) const
{
    for (POSITION pos = m_Werkzeuge.GetHeadPosition(); pos;)
        if (CWZBase* pTool = m_Werkzeuge.GetNext(pos); pTool->GetToolID() == nId)
            return pTool;
    return nullptr;
}

// Takes a tool off the stack, tells its callback and makes the new top active; null means the
// current tool. A busy tool stays where it is, and then the top is merely activated again.
void CArbeitsBlatt::KillTool(CWZBase* pTool)
{
    const CRefPointer<CWZBase> halter(pTool ? pTool : static_cast<CWZBase*>(m_AktWerkzeug));
    if (halter && !halter->IsBeschaeftigt())
    {
        CWZCallback* pCallback = halter->GetCallback();
        // A tool that serves as its own callback is not told about its own end. The cast brings it
        // to the callback base so that the two addresses can be compared.
        const bool bMelden = pCallback && pCallback != dynamic_cast<CWZCallback*>(halter.operator->());
        const UINT nId = halter->GetToolID();
        const int nErgebnis = halter->m_nErgebnis;
        // By the first entry of that id: a tool started twice leaves from below.
        for (POSITION pos = m_Werkzeuge.GetHeadPosition(); pos;)
        {
            // GetNext moves pos on, so the entry's own position is kept for RemoveAt. With the ids
            // 7, 9, 7 on the stack, killing a 7 leaves 9, 7.
            const POSITION aktuell = pos;
            if (m_Werkzeuge.GetNext(pos)->GetToolID() == nId)
            {
                m_Werkzeuge.RemoveAt(aktuell);
                break;
            }
        }
        m_AktWerkzeug = m_Werkzeuge.GetLast();
        // The callback runs after the removal, so it finds a stack without the ended tool and may
        // start the next one from there.
        if (bMelden)
            pCallback->TCB_OnKill(nId, nErgebnis);
    }
    // A tool started from TCB_OnKill is on top by now.
    m_AktWerkzeug = m_Werkzeuge.GetLast();
    if (m_AktWerkzeug)
        m_AktWerkzeug->SetAktiv(TRUE);
}

// Stores the result that TCB_OnKill will receive, then ends the current tool at once or by a
// posted command. Posting lets a tool ask for its end from within its own method and return first.
// The answer 1 means a tool was there, not that it is gone: a busy one stays.
int CArbeitsBlatt::PostKillTool(int nErgebnis, BOOL bPost)
{
    if (!m_AktWerkzeug)
        return 0;
    m_AktWerkzeug->m_nErgebnis = nErgebnis;
    if (bPost)
        PostMessage(WM_COMMAND, ID_KILLTOOL, 0);
    else
        KillTool(nullptr);
    return 1;
}

int CArbeitsBlatt::CanLeave()
{
    // Answers 2 while the top tool is busy and otherwise 1, also without any tool; tools below the
    // top are not asked.
    return m_AktWerkzeug && m_AktWerkzeug->IsBeschaeftigt() ? 2 : 1;
}

void CArbeitsBlatt::KillAlleWerkzeuge()
{
    // A busy tool stays: its own handler removes it when it answers 2.
    while (m_AktWerkzeug && !m_AktWerkzeug->IsBeschaeftigt())
    {
        // Each tool ends with the result 0 and its callback still hears of it. A tool that a
        // callback starts becomes current and is ended in the next round.
        m_AktWerkzeug->m_nErgebnis = 0;
        KillTool(nullptr);
    }
}

// Unlike KillTool this removes exactly the given object, not the first one of its id, asks nothing
// about being busy and tells no callback. Null or a tool that is not on the stack changes nothing.
void CArbeitsBlatt::EntferneWerkzeug(CWZBase* pTool)
{
    if (!pTool)
        return;
    // RemoveAt may drop the list's reference; the object has to last until this method is done.
    const CRefPointer<CWZBase> halter(pTool);
    const POSITION pos = m_Werkzeuge.Find(pTool);
    if (!pos)
        return;
    m_Werkzeuge.RemoveAt(pos);
    m_AktWerkzeug = m_Werkzeuge.GetLast();
    if (m_AktWerkzeug)
        m_AktWerkzeug->SetAktiv(TRUE);
}

BOOL CArbeitsBlatt::HatWerkzeugMitOption(WORD wMaske) const
{
    // One common bit with wMaske is enough, at any depth of the stack.
    for (POSITION pos = m_Werkzeuge.GetHeadPosition(); pos;)
        if (m_Werkzeuge.GetNext(pos)->m_wOptionen & wMaske)
            return TRUE;
    return FALSE;
}

void CArbeitsBlatt::WerkzeugNachUpdate()
{
    if (m_AktWerkzeug && !m_AktWerkzeug->m_bBeendet)
        m_AktWerkzeug->OnUpdateBlatt();
}

void CArbeitsBlatt::ZeichneWerkzeuge(CDC* pDC)
{
    // From the bottom up, so the selection of the top tool is drawn last and lies over the others.
    for (POSITION pos = m_Werkzeuge.GetHeadPosition(); pos;)
        m_Werkzeuge.GetNext(pos)->DrawSelection(pDC);
    if (m_AktWerkzeug && CBlattUmgebung::Get().GetAktivesBlatt() == static_cast<CFrameSheet*>(this))
        m_AktWerkzeug->UpdateXOR(pDC);
}

CArbeitsBereich* CArbeitsBlatt::FindeBereichAnPunkt(int x, int y, BOOL bNurBeweglich) const
{
    const SeiteFest gesichert(*this, m_bSeiteFest);
    CArbeitsBereich* pGefunden = nullptr;
    long long nKleinste = LLONG_MAX;
    for (int k = GetBereichAnzahl() - 1; k >= 0; --k)
    {
        CArbeitsBereich& bereich = *GetBereich(k);
        const DWORD dwFlags = bereich.GetFlags();
        if ((bNurBeweglich && !(dwFlags & CArbeitsBereich::BEREICH_GROESSE_AENDERBAR)) ||
            !IsSichtbar(bereich))
            continue;
        // Chosen for each area before its corners are converted to device points: 0 for an area
        // with BEREICH_ZOOM, 1 for the rest. The value from before the loop was handed to
        // gesichert above.
        m_bSeiteFest = (dwFlags & CArbeitsBereich::BEREICH_ZOOM) ? 0 : 1;
        const CRect2D r = bereich.GetBlattRechteck();
        // Device y grows downwards, so the minimum corner is the lower left one and has the larger
        // y. That is why the y tests below run the other way round from the x tests. A point on
        // the border counts as inside.
        const POINT lu = BlattZuGeraet(nullptr, r.GetMin());
        const POINT ro = BlattZuGeraet(nullptr, r.GetMax());
        if (x < lu.x || x > ro.x || y < ro.y || y > lu.y)
            continue;
        // The smallest on the screen wins; of equal ones the later in the list, met first here.
        const long long nFlaeche = static_cast<long long>(ro.x - lu.x) * (lu.y - ro.y);
        // An area of 50 by 40 inside one of 200 by 100 wins with 2000 against 20000, so a nested
        // area stays reachable. The wide type keeps the product from overflowing at strong
        // magnification.
        if (nFlaeche < nKleinste)
        {
            nKleinste = nFlaeche;
            pGefunden = &bereich;
        }
    }
    return pGefunden;
}

// Measures the point against every object in the visible, pickable areas and returns the one with
// the smallest weighted distance. With no hit the result is null and the reported distance is the
// largest double. pAbstand may be null.
CGraphObj* CArbeitsBlatt::FindeGraphObjekt(POINT pt, double* pAbstand) const
{
    double dBester = std::numeric_limits<double>::max();
    CGraphObj* pBester = nullptr;
    // A pick that cannot measure every object picks nothing rather than the best of those it
    // measured; it runs at every click and must not end the sheet's input handling.
    const bool bGemessen = SwallowExceptions(
        [&]
        {
            const CPunkt2D p = GeraetZuBlatt(nullptr, pt);
            for (int k = 0; k < GetBereichAnzahl(); ++k)
            {
                const CArbeitsBereich& bereich = *GetBereich(k);
                CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung();
                if (!IsSichtbar(bereich) || !(bereich.GetFlags() & CArbeitsBereich::BEREICH_PICKBAR) ||
                    !pZeichnung)
                    continue;
                const CGraphObjArray& objekte = pZeichnung->GetGOListe();
                for (int i = 0; i < objekte.GetSize(); ++i)
                {
                    CGraphObj* pObjekt = objekte.GetAt(i);
                    double d = 0.0;
                    if (!pObjekt || !pObjekt->GetAbstand(&bereich, &p, &d))
                        continue;
                    // What is picked is the whole of which the hit is a part.
                    while (pObjekt->GetOwner())
                        pObjekt = pObjekt->GetOwner();
                    // The part's distance is weighted by the factor of the whole found above: 4
                    // times 0.5 makes 2 and beats a plain 3. Of equal distances the first one met
                    // stays.
                    d *= pObjekt->GetPickFaktor();
                    if (d < dBester)
                    {
                        dBester = d;
                        pBester = pObjekt;
                    }
                }
            }
        });
    if (!bGemessen)
    {
        // An exception in mid-loop leaves the best of the objects measured so far; both values go
        // back so that the caller sees a plain miss.
        dBester = std::numeric_limits<double>::max();
        pBester = nullptr;
    }
    if (pAbstand)
        *pAbstand = dBester;
    return pBester;
}

void CArbeitsBlatt::SetHover(CGraphObj* pObjekt, BOOL bNeuZeichnen)
{
    m_HoverObjekt = pObjekt;
    // The hover may be set before the window exists; there is then nothing to redraw.
    if (bNeuZeichnen && GetSafeHwnd())
        Invalidate();
}

// ---- the mouse

void CArbeitsBlatt::OnMouseMove(UINT nFlags, CPoint point)
{
    const CPunkt2D p = GeraetZuBlatt(nullptr, point);
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    auto* pText = dynamic_cast<CGOText*>(static_cast<CGraphObj*>(m_HoverObjekt));
    // One of three uses gets the move: the text being placed, the current tool, or the held handle
    // of the marked area. A held handle keeps the move from the tool.
    if (m_bTextPlatzieren)
    {
        // The text hangs on the cursor; no tool gets the move.
        if (pText && pAktiv)
        {
            // From the sheet to the area's plane and back into the model at depth 0. Angle and
            // position kind are handed back unchanged, so just the place moves.
            pText->SetPosition(pAktiv->RueckProjektion(pAktiv->BlattZuWelt(p), 0.0), pText->GetWinkel(),
                               pText->GetPositionsArt());
            CClientDC dc(this);
            pText->Paint(pAktiv, &dc, TRUE);
        }
    }
    else if (m_nGriff == 0 && m_AktWerkzeug)
    {
        // The tool gets a copy it may alter; the coordinate display below still uses p as the
        // mouse gave it.
        CPunkt2D zweiter = p;
        m_AktWerkzeug->OnMouseMove(nFlags, p, &zweiter);
    }
    else if (m_nGriff >= 1 && m_nGriff <= 9 && m_pMarkierterBereich)
    {
        // The move that exceeds the threshold merely sets m_bZiehen; the handle itself follows
        // from the next move on. A click with a shaky hand thus does not resize the area.
        if (m_bZiehen)
        {
            CClientDC dc(this);
            m_pMarkierterBereich->ZieheGriff(&dc, point, m_nGriff);
        }
        else if (std::abs(point.y - m_DruckPunkt.y) + std::abs(point.x - m_DruckPunkt.x) > kZiehSchwelle)
            m_bZiehen = 1;
    }
    if (!IsListe())
    {
        CBlattUmgebung& umgebung = CBlattUmgebung::Get();
        if (umgebung.IsBlattKoordinatenAnzeige())
            umgebung.ZeigeKoordinaten(&p);
        else
        {
            // Coordinates of the drawing exist with an active area alone; otherwise null is passed
            // instead of a point.
            const CPunkt2D welt = pAktiv ? pAktiv->BlattZuWelt(p) : p;
            umgebung.ZeigeKoordinaten(pAktiv ? &welt : nullptr);
        }
    }
    Default();
}

void CArbeitsBlatt::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Noted before anyone can take the press, so the place is known even when a tool or the hook
    // uses it up.
    m_LetzterKlick = point;
    if (m_bTextPlatzieren)
    {
        // The press puts the text down where it hangs.
        auto* pText = dynamic_cast<CGOText*>(static_cast<CGraphObj*>(m_HoverObjekt));
        if (!pText)
            return;
        pText->DeleteBltMem();
        m_bTextPlatzieren = 0;
        // The hook runs while the hover still holds the placed text, so it can work with it; the
        // hover is let go afterwards.
        DOnTextPlatziert();
        SetHover(nullptr, TRUE);
        OnUpdate(nullptr, kHinweisTextPlatziert, nullptr);
        return;
    }
    if (DOnKlick(nFlags, point.x, point.y))
        return;
    if (AnWerkzeug([&](CWZBase& tool) { return tool.OnLButtonDown(nFlags, point.x, point.y); }) !=
        CWZBase::kNichtBehandelt)
        return;
    // TRUE limits the search to areas whose size can be changed. A null result is used as well: it
    // takes the marking off the area marked so far.
    CArbeitsBereich* pBereich = FindeBereichAnPunkt(point.x, point.y, TRUE);
    const bool bNeuMarkiert = pBereich != m_pMarkierterBereich;
    if (bNeuMarkiert)
    {
        if (m_pMarkierterBereich)
            m_pMarkierterBereich->OnSetSelected(FALSE);
        m_pMarkierterBereich = pBereich;
        if (pBereich)
        {
            pBereich->OnSetSelected(TRUE);
            m_DruckPunkt = point;
            m_bZiehen = 0;
        }
    }
    // A press beside all areas that takes a marking away is used up by that. The sheet kind's hook
    // hears a press only if nothing was marked before and nothing is hit now.
    if (m_pMarkierterBereich)
    {
        m_nGriff = m_pMarkierterBereich->GetGriffAn(point);
        CClientDC dc(this);
        m_pMarkierterBereich->ZeigeGriffe(&dc, point, m_nGriff);
    }
    else if (!bNeuMarkiert)
        DOnLButtonDown(nFlags, point.x, point.y);
}

void CArbeitsBlatt::OnLButtonUp(UINT nFlags, CPoint point)
{
    const int r = AnWerkzeug([&](CWZBase& tool) { return tool.OnLButtonUp(nFlags, point.x, point.y); });
    // The drag is ended even when the threshold was never exceeded, so EndeGriffZiehen also
    // follows a plain click on a handle.
    if (r == CWZBase::kNichtBehandelt && m_nGriff >= 1 && m_nGriff <= 9 && m_pMarkierterBereich)
        m_pMarkierterBereich->EndeGriffZiehen(m_nGriff);
    // The handle is let go whoever took the release.
    m_nGriff = 0;
}

void CArbeitsBlatt::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (AnWerkzeug([&](CWZBase& tool) { return tool.OnLButtonDblClk(nFlags, point.x, point.y); }) !=
        CWZBase::kNichtBehandelt)
        return;
    if (!DOnLButtonDblClk(nFlags, point.x, point.y))
        Default();
}

void CArbeitsBlatt::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_bTextPlatzieren)
        return;
    // A copy, because the menu needs screen coordinates while the hit tests below still need the
    // client point.
    CPoint bildschirm = point;
    ClientToScreen(&bildschirm);
    // Picked before the tool hears the press and held by a reference, so the object survives
    // whatever the tool's handler does to the drawing.
    const CRefPointer<CGraphObj> pObjekt(FindeGraphObjekt(point, nullptr));
    // A tool with a context menu here shows it instead of hearing the press.
    if (WORD nMenue = 0;
        m_AktWerkzeug && m_AktWerkzeug->GetContextMenu(GeraetZuBlatt(nullptr, point), nMenue) == 1)
    {
        ZeigeKontextMenue(nMenue, bildschirm);
        return;
    }
    if (AnWerkzeug([&](CWZBase& tool) { return tool.OnRButtonDown(nFlags, point.x, point.y); }) !=
        CWZBase::kNichtBehandelt)
        return;
    if (OnZKopfRechtsKlick(point))
        return;
    if (pObjekt && pObjekt->GetKontextMenue() != 0)
    {
        // The hover is set before the menu opens, since OnUpdateStandard enables entries by it and
        // commands such as OnWinkelVerschieben work on it.
        SetHover(pObjekt, TRUE);
        ZeigeKontextMenue(pObjekt->GetKontextMenue(), bildschirm);
        return;
    }
    // Reached with no object or one without a menu of its own. Clearing the hover keeps the
    // sheet's menu from acting on an earlier object.
    SetHover(nullptr, TRUE);
    ZeigeKontextMenue(GetKontextMenue(), bildschirm);
}

void CArbeitsBlatt::ZeigeKontextMenue(UINT nMenue, const POINT& bildschirm)
{
    CMenu menue;
    // An id of 0 or a menu that cannot be loaded shows nothing.
    if (nMenue == 0 || !menue.LoadMenu(nMenue))
        return;
    if (CMenu* pPopup = menue.GetSubMenu(0))
    {
        // The menu is loaded anew for each showing, so the printer pop-up is filled from its
        // original state every time.
        BereiteKontextMenueVor(nMenue, *pPopup);
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, bildschirm.x, bildschirm.y, this);
    }
}

void CArbeitsBlatt::OnRButtonUp(UINT nFlags, CPoint point)
{
    m_LetzterKlick = point;
    if (!DOnRButtonUp(nFlags, point.x, point.y))
        Default();
}

// The tool is asked over the client area alone; borders and scroll bars keep the window's own
// cursors.
BOOL CArbeitsBlatt::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // A tool that sets its own cursor keeps it; otherwise the window's.
    if (nHitTest == HTCLIENT && m_AktWerkzeug && m_AktWerkzeug->OnSetCursor(pWnd, nHitTest, message))
        return TRUE;
    return CView::OnSetCursor(pWnd, nHitTest, message);
}

void CArbeitsBlatt::OnTimer(UINT_PTR nId)
{
    // Other timer ids, and ticks that arrive after the last tool has gone, are dropped.
    if (nId == CWZBase::kHoverTimer && m_AktWerkzeug)
        m_AktWerkzeug->OnTimer(CWZBase::kHoverTimer);
}

// ---- the keys

void CArbeitsBlatt::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!DOnChar(nChar, nRepCnt, nFlags))
        Default();
}

// The key passes through the tool, the view letters, the sheet's own keys, the sheet kind's hook
// and the default handling. r carries the tool's answer along, and a case that leaves r alone lets
// the hook hear the key too. The same goes for a key taken by AnsichtsTaste.
void CArbeitsBlatt::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int r = AnWerkzeug([&](CWZBase& tool) { return tool.OnKeyDown(nChar, nRepCnt, nFlags); });
    if (r == CWZBase::kFertig || r == CWZBase::kBehandelt)
        return;
    if (!AnsichtsTaste(nChar, nFlags))
    {
        double d1 = 0.0;
        double d3 = 0.0;
        switch (nChar)
        {
        case kTasteEnter:
            r = TasteEnter();
            break;
        case kTasteEscape:
            r = TasteEscape();
            break;
        case kTasteLeer:
            r = TasteLeer();
            break;
        case kTasteLinks:
        case kTasteRechts:
            if (ShiftGedrueckt())
            {
                r = nChar == kTasteLinks ? TasteShiftLinks() : TasteShiftRechts();
                break;
            }
            // Left and right turn by d1, up and down by d3. With a step of 15, left gives (15, 0),
            // right (-15, 0), up (0, -15) and down (0, 15).
            d1 = nChar == kTasteLinks ? GetDrehSchritt() : -GetDrehSchritt();
            [[fallthrough]];
        case kTasteHoch:
        case kTasteRunter:
            // Left and right fall through to here as well, so the key is tested again and d3 stays
            // 0 for them.
            if (nChar == kTasteHoch)
                d3 = -GetDrehSchritt();
            else if (nChar == kTasteRunter)
                d3 = GetDrehSchritt();
            PfeilTaste(d1, d3);
            // Arrow keys end here: neither the hook nor the default handling gets them.
            return;
        case kTastePlus:
        case kTasteMinus:
            // With Shift held the key is not used here, and r decides whether the hook hears it.
            if (!ShiftGedrueckt())
            {
                SchrittTaste(nChar == kTastePlus);
                r = CWZBase::kBehandelt;
            }
            break;
        case kTasteEntfernen:
            LoescheHoverCadObjekt();
            break;
        case kTasteP:
            CWZStarter::Get().StarteWerkzeug(*this, GetAktiverBereich(), CWZStarter::ID_FLAECHENWAHL);
            break;
        case kTasteQ:
            // Needs the left Ctrl key; with the right one, or without any, Q goes on to the hook.
            if (GetKeyState(VK_LCONTROL) & 0x8000)
            {
                CBlattUmgebung::Get().KompletteNeuberechnung();
                r = CWZBase::kBehandelt;
            }
            break;
        default:
            break;
        }
    }
    if (r == CWZBase::kNichtBehandelt && !DOnKeyDown(nChar, nRepCnt, nFlags))
        Default();
}

void CArbeitsBlatt::LoescheHoverCadObjekt()
{
    CWZStarter& starter = CWZStarter::Get();
    CGraphObj* pObjekt = m_HoverObjekt;
    if (!pObjekt || !starter.IsCadObjekt(*pObjekt))
        return;
    // Held while its drawing lets go of it.
    const CRefPointer<CGraphObj> halter(pObjekt);
    // Delete first, then clear the hover, then rebuild: the rebuild must no longer meet the
    // deleted object as the hover.
    starter.LoescheCadObjekt(*pObjekt);
    SetHover(nullptr, TRUE);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CArbeitsBlatt::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar == kTasteEscape && m_HoverObjekt)
        SetHover(nullptr, TRUE);
    Default();
}

int CArbeitsBlatt::TasteEnter()
{
    return AnWerkzeug(Beendend(&CWZBase::OnEnter));
}

int CArbeitsBlatt::TasteEscape()
{
    // Without a tool the answer is 0, while the other keys that go through AnWerkzeug then answer
    // kNichtBehandelt.
    int r = 0;
    if (m_AktWerkzeug)
    {
        // This pointer turns null when the tool dies during OnEscape, unlike the reference
        // AnWerkzeug holds. KillTool then gets null and ends the tool that is current by that
        // time.
        const CPtr<CWZBase> tool(m_AktWerkzeug);
        m_AktWerkzeug->m_bBeendet = 1;
        r = m_AktWerkzeug->OnEscape();
        // Null when the tool died meanwhile, which removes the current one.
        if (r == CWZBase::kFertig && m_AktWerkzeug)
            KillTool(tool);
    }
    // The hover is cleared with or without a tool, whatever the tool answered.
    if (m_HoverObjekt)
        SetHover(nullptr, TRUE);
    return r;
}

int CArbeitsBlatt::TasteLeer()
{
    // Space does not mark the tool as ending, so it goes on receiving updates of the sheet.
    return AnWerkzeug([](CWZBase& tool) { return tool.OnSpace(); });
}

int CArbeitsBlatt::TasteShiftRechts()
{
    // Going on to the next step ends the current input just as Enter does, hence the same mark;
    // TasteShiftLinks does so for the step back.
    return AnWerkzeug(Beendend(&CWZBase::OnNext));
}

int CArbeitsBlatt::TasteShiftLinks()
{
    return AnWerkzeug(Beendend(&CWZBase::OnPrev));
}

// ---- the commands of the tools

void CArbeitsBlatt::OnAktionFertig()
{
    // The menu command takes the path of the Enter key unless the sheet kind's hook has dealt with
    // it; OnAktionAbbrechen does the same with Escape.
    if (!DOnFertig())
        TasteEnter();
}

void CArbeitsBlatt::OnAktionAbbrechen()
{
    if (!DOnAbbrechen())
        TasteEscape();
}

void CArbeitsBlatt::OnKillTool()
{
    // The counterpart of the ID_KILLTOOL that PostKillTool posts: it ends the tool that is current
    // when the command arrives, with the result stored in it.
    KillTool(nullptr);
}

int CArbeitsBlatt::TCB_OnMsg(const CWZBase&, WORD nNachricht, void* pDaten, int)
{
    auto* pText = dynamic_cast<CGOText*>(static_cast<CGraphObj*>(m_HoverObjekt));
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (nNachricht != kNachrichtTextPunkt || !pDaten || !pText || !pAktiv)
        return 0;
    // The cast is unchecked: a sender of message 2 must pass a CObjPunkt. The point is taken as it
    // is, without the back projection that OnMouseMove needs.
    const auto& punkt = *static_cast<const CObjPunkt*>(pDaten);
    pText->SetPosition(punkt, pText->GetWinkel(), pText->GetPositionsArt());
    CClientDC dc(this);
    pText->Paint(pAktiv, &dc, TRUE);
    return 1;
}

// Undoes on the sheet what a cancelled tool left behind, chosen by the tool's id. Ids without a
// case go to the sheet kind's hook.
int CArbeitsBlatt::TCB_OnCancel(const CWZBase& tool)
{
    switch (tool.GetToolID())
    {
    case 553:
    case 33436:
    case 33437:
        SetHover(nullptr, TRUE);
        OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
        return 0;
    case 33524:
        return 33524;
    case 33529:
    case 33531:
    case 33532:
    case 33533:
    case 33534:
    case 33536:
    case 33560:
        // Both marks and all three selections go together; the answer is that of the last removal,
        // so 33892 has to stay at the end.
        m_bMassMarke1 = 0;
        m_bMassMarke2 = 0;
        RemoveSelektion(33891);
        RemoveSelektion(33894);
        return RemoveSelektion(33892);
    case 33530:
    case 33535:
        return 0;
    case 33556:
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return 0;
    default:
        return DTCB_OnCancel(tool);
    }
}
