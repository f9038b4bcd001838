// CWZBase: an interactive tool of a work sheet. The sheet keeps its tools on a stack and hands each
// mouse, key, cursor and timer event to the one on top; every event operation answers 0 (not
// handled: the sheet goes on), 1 (handled) or 2 (finished: the sheet removes the tool). A tool tells
// its outcome only to its callback. Tools are counted: the stack, the sheet's current-tool pointer
// and whoever holds one own it; a tool never deletes itself.
#pragma once

#include "core/RefObject.h"
#include "core/RefObjectList.h"
#include "core/RefPointer.h"
#include "geometry/Punkt2D.h"
#include "platform/base/Rect.h"

#include <functional>
#include <memory>

class CArbeitsBereich;
class CArbeitsBlatt;
class CCmdUI;
class CCursor;
class CDC;
class CGraphObjArray;
class CObjPunkt;
class CStatusText;
class CWnd;
class CWZCallback;
class CWZListe;

class CWZBase : public CRefObject
{
public:
    enum Ergebnis
    {
        kNichtBehandelt = 0,
        kBehandelt = 1,
        kFertig = 2
    };
    // Option bits that the sheets test while the tool is on the stack.
    enum : WORD
    {
        kOhneMessen = 0x01,
        kOption2 = 0x02,
        kOption20 = 0x20
    };
    // The sheet's hover-search timer of the pick tools.
    static constexpr UINT kHoverTimer = 34068;

    // As its last step, asks the sheet to drop its flagged selection sets.
    CWZBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
            WORD wOptionen = 0);
    // Deletes the cursor, then the prompt, so that each restores what it replaced.
    ~CWZBase() override;
    CWZBase(const CWZBase&) = delete;
    CWZBase& operator=(const CWZBase&) = delete;

    // Tools are never stored.
    void Serialize(CArchive&) override {}

    virtual int OnCommand(UINT /*nId*/) { return 0; }
    virtual int OnUpdateCmdUI(CCmdUI*) { return 0; }
    // The device-point events: ignored (0) while the tool is inactive; otherwise converted to the
    // sheet and passed on, the tool busy meanwhile.
    virtual int OnRButtonDown(UINT nFlags, int x, int y);
    virtual int OnLButtonDown(UINT nFlags, int x, int y);
    virtual int OnLButtonDblClk(UINT nFlags, int x, int y);
    virtual int OnLButtonUp(UINT nFlags, int x, int y);
    virtual int OnKeyDown(UINT /*nKey*/, UINT /*nRepeat*/, UINT /*nFlags*/) { return 0; }
    virtual int GetContextMenu(const CPunkt2D&, WORD& /*nMenuId*/) { return 0; }
    virtual int OnMouseMove(UINT nFlags, CPunkt2D p, CPunkt2D* pZweiter);
    virtual void OnTimer(UINT /*nId*/) {}
    virtual int OnEnter() { return End(); }
    virtual int OnSpace() { return SelectCurrent(nullptr, 0); }
    virtual int OnEscape() { return Cancel(); }
    virtual int OnNext() { return 0; }
    virtual int OnPrev() { return 0; }
    virtual int OnSetCursor(CWnd*, UINT /*nHitTest*/, UINT /*nMessage*/) { return 0; }
    virtual void RemoveAllObjekte() {}
    virtual void OnAddSelektion(CGraphObjArray*) {}
    virtual void DrawSelection(CDC*) {}
    virtual void UpdateXOR(CDC*) {}
    virtual void ReloadObjekte() {}
    virtual void OnUpdateBlatt() {}
    virtual int OnPktMove(const CPunkt2D& /*p*/, const CPunkt2D& /*vorher*/, CPunkt2D* /*pZweiter*/,
                          UINT /*nFlags*/, int /*nErsteBewegung*/, CDC*)
    {
        return 0;
    }
    virtual int OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*) { return 0; }
    virtual int OnPktLUp(const CPunkt2D&, const CPunkt2D&, UINT, CDC*) { return 0; }
    virtual int OnPktLDblClk(const CPunkt2D&, const CPunkt2D&, UINT, CDC*) { return 0; }
    virtual int OnPktRDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*) { return 0; }
    // Take away the tool's feedback, then tell the callback, busy meanwhile; both answer 2.
    virtual int End();
    virtual int Cancel();
    virtual int SelectCurrent(CDC*, int) { return 0; }
    // Pushes the tool on the stack and makes it current unless the current one is to be kept.
    virtual int OnStart(CRefPointer<CWZBase>& aktuell, CWZListe& stapel, BOOL bAktuellBehalten);
    virtual CRefPointer<CObjPunkt> GetPunkt() const;

    // Starts the tool on its sheet; 1 when it is on the stack now. A tool that became current
    // without a prompt of its own shows the language text of its tool id.
    int Start(BOOL bAktuellBehalten = FALSE);

    void SetStatusText(UINT nTextId);
    void SetStatusText(const CString& text);
    // The prompt becomes the language text of the id; where the library holds none the tool has no
    // prompt, and the text under it shows again.
    void SetPrompt(UINT nTextId);
    // The prompt goes now and the text under it shows again: a tool that starts the next step of a
    // chain gives its prompt up first, else it would restore its own idle text over the next one's.
    void EntferneStatusText();
    void SetAktiv(BOOL bAktiv);
    BOOL IsAktiv() const { return m_bAktiv; }
    BOOL IsGestartet() const { return m_bGestartet; }
    BOOL IsBeschaeftigt() const { return m_bBeschaeftigt; }
    CWZCallback* GetCallback() const { return m_pCallback; }
    void SetCallback(CWZCallback* pCallback) { m_pCallback = pCallback; }
    UINT GetToolID() const { return m_uiToolID; }
    CArbeitsBlatt* GetBlatt() const { return m_pBlatt; }
    CArbeitsBereich* GetBereich() const { return m_pBereich; }
    CCursor* GetCursor() const { return m_pCursor.get(); }

    // Inverting feedback in sheet points on the context, or on a window context of the sheet when
    // none is given; drawing a figure twice removes it.
    void XorLinie(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC) const;
    void XorFadenkreuz(const CPunkt2D& p, CDC* pDC) const;
    void XorLinieFadenkreuz(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC) const;
    // The two sides meeting at a when open, else the whole outline.
    void XorRechteck(const CPunkt2D& a, const CPunkt2D& b, BOOL bOffen, CDC* pDC) const;
    void XorEckeFadenkreuz(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC) const;
    void XorKreis(const CPunkt2D& mitte, const CPunkt2D& p, CDC* pDC) const;

    WORD m_wOptionen = 0;
    int m_nErgebnis = 0;
    int m_bBeendet = 0;

protected:
    // Takes away what the tool shows on the sheet; End and Cancel call it before the callback hears.
    virtual void EntferneRueckmeldung() {}
    // Runs the drawing on the context, or on a window context of the sheet taken for it; nothing
    // while the sheet has no window.
    void AufFenster(CDC* pDC, const std::function<void(CDC&)>& zeichnen) const;

    // Runs a callback call with the tool busy, so that the sheet does not remove it meanwhile.
    template <class Aufruf> void Beschaeftigt(Aufruf&& aufruf)
    {
        const int bVorher = m_bBeschaeftigt;
        m_bBeschaeftigt = 1;
        try
        {
            aufruf();
        }
        catch (...)
        {
            m_bBeschaeftigt = bVorher;
            throw;
        }
        m_bBeschaeftigt = bVorher;
    }

    CArbeitsBlatt* m_pBlatt;
    CArbeitsBereich* m_pBereich;
    CWZCallback* m_pCallback;
    CRefPointer<CRefObject> m_CallbackHalter;
    std::unique_ptr<CCursor> m_pCursor;
    std::unique_ptr<CStatusText> m_pStatusText;
    UINT m_uiToolID;
    int m_bErsteBewegung = 1;
    CPunkt2D m_AktuellerPunkt;
    CPunkt2D m_VorherigerPunkt;
    int m_bGestartet = 0;
    int m_bAktiv = 0;
    int m_bBeschaeftigt = 0;

    // Draws the figure inverted (R2_NOT) on the context, or on a window context of the sheet.
    void Invertiert(CDC* pDC, const std::function<void(CDC&)>& figur) const;

private:
    int Umrechnen(int x, int y, UINT nFlags,
                  int (CWZBase::*pOperation)(const CPunkt2D&, const CPunkt2D&, UINT, CDC*));
};
DECLARE_RUNTIME_CLASS_OF_AS(CWZBase, RUNTIME_CLASS(CRefObject))

// The sheet's stack of tools; its last element is the top.
class CWZListe : public CRefObjectList<CWZBase>
{
};
