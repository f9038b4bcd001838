// CWZGOAuswahlBase: the base of every tool that asks the user to pick drawn things. The caller
// fills the candidates; the tool highlights the candidate under the resting mouse, selects by
// click, box or keys, keeps the selection marked, tells its callback of every change and ends by
// itself once the wanted number is selected. Objects linked into a partner chain are picked as one.
#pragma once

#include "core/GraphObjArray.h"
#include "sheets/tools/WZBase.h"

#include <memory>
#include <vector>

class CBitmap;
class CMagnet;
class CArbeitsBereich;
class CDC;
class CKante2D;
class CRect2D;

class CWZGOAuswahlBase : public CWZBase
{
public:
    // Bits of m_wAuswahlFlags.
    enum : WORD
    {
        kKeinEinzelStart = 0x0001,
        kOhneAuswahl = 0x0002,
        kAlleBeimStart = 0x0004,
        kMehrfach = 0x0008,
        kLeise = 0x0010,
        kFreierPunkt = 0x0020,
        kEinzeln = 0x0040,
        kOhneBox = 0x0080,
        kPunktModus = 0x0100
    };
    // Display bits of the candidates.
    static constexpr DWORD kMarkiert = 0x0001;
    static constexpr DWORD kHervorgehoben = 0x0004;
    // A release within this diagonal of the press counts as a click.
    static constexpr int kKlickPixel = 5;

    CWZGOAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                     WORD wAuswahlFlags, WORD wAnzahl, WORD wOptionen = 0);
    // Unless handed over, removes the hover highlight and the marks of the selected chains.
    ~CWZGOAuswahlBase() override;

    // The status prompts and cursors of the pick steps; the first of each is shown.
    void SetPrompts(const WORD* pPrompts, const WORD* pCursor, int nAnzahl);

    // The candidate list; each change sets the changed flag. AddGraphObj answers the index in the
    // selected list when the object is pre-selected, else 0.
    int AddGraphObj(CGraphObj* pObjekt, BOOL bAuswaehlen);
    void AddPunkte(CArbeitsBereich* pBereich, const CGraphObjArray& objekte);
    CGraphObj* GetGraphObj(int nIndex) const { return m_Kandidaten.GetAt(nIndex); }
    int GetGraphObjAnzahl() const { return m_Kandidaten.GetSize(); }
    void RemoveGraphObjAt(int nIndex);
    void RemoveAllGraphObj();
    void EntferneGraphObj(CGraphObj* pObjekt);

    void SelectObj(CGraphObj* pObjekt, int nExtra);
    void DeselectObj(CGraphObj* pObjekt);
    void HighlightObj(CGraphObj* pObjekt, CDC* pDC);
    void UnhighlightObj(CGraphObj* pObjekt, CDC* pDC);
    void DeselectAll(CDC* pDC);
    void UnhighlightAll(CDC* pDC);
    void MarkiereAuswahl(CGraphObj* pObjekt);
    void GibBitmapFrei();

    // The selection: a chain is represented by its first object.
    const CGraphObjArray& GetAuswahl() const { return m_Ausgewaehlt; }
    // The selected edge at the position in drawing coordinates of the area, from its directed start
    // to its directed end; false when there is no such edge.
    bool GetWeltKante(int nIndex, const CArbeitsBereich& bereich, CKante2D& kante) const;
    // The number of objects that ends the pick.
    void SetAnzahl(WORD wAnzahl) { m_wAnzahl = wAnzahl; }
    // Positions are 1-based, 0 is "no more": the position after the element read at nPos,
    // skipping the partners of earlier selected elements.
    int GetNextPos(int nPos) const;
    CGraphObj* GetHover() const { return m_pHover; }
    WORD GetAuswahlFlags() const { return m_wAuswahlFlags; }
    // The snapping of a point-mode pick, null otherwise.
    CMagnet* GetMagnet() const;

    // In point mode a new magnet of the tool's area with the sheet's snap material, the origin
    // among the points when asked.
    virtual void InitMagnet(BOOL bNullpunkt, WORD wMagnetOptionen);
    virtual void ResetAuswahl();
    virtual CGraphObj* FindeObjekt(CGraphObj* pObjekt);
    // Among the candidates that accept the point the nearest; on a tie the later one.
    virtual CGraphObj* GetNearest(const CPunkt2D& p);
    virtual int GetInRect(const CPunkt2D& start, const CPunkt2D& ende, CGraphObjArray& gefunden);
    virtual void SetHover(CGraphObj* pObjekt);

    void OnTimer(UINT nId) override;
    int OnNext() override;
    int OnPrev() override;
    void DrawSelection(CDC* pDC) override;
    void UpdateXOR(CDC* pDC) override;
    void OnAddSelektion(CGraphObjArray* pSelektion) override;
    void OnUpdateBlatt() override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags, int nErsteBewegung,
                  CDC* pDC) override;
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;
    int OnPktLUp(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;
    int OnPktLDblClk(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;
    int OnPktRDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;
    int End() override;
    int Cancel() override;
    int SelectCurrent(CDC* pDC, int nExtra) override;
    int OnStart(CRefPointer<CWZBase>& aktuell, CWZListe& stapel, BOOL bAktuellBehalten) override;

    WORD m_wAnzahl;
    WORD m_wAuswahlFlags;

protected:
    // The candidate nearest to the point; on a tie the first registered when bErsterGewinnt, else
    // the last.
    CGraphObj* NaechsterKandidat(const CPunkt2D& p, bool bErsterGewinnt) const;
    // Whether Ctrl is held now; the tests hold it through the key state of the platform.
    static bool StrgGedrueckt();
    // Paints every object of the chain starting at the object's first link.
    void PaintKette(CGraphObj* pObjekt, CDC* pDC, BOOL bStift) const;
    void SetzeKettenBit(CGraphObj* pObjekt, DWORD dwBit, bool bSetzen) const;
    static bool IstMarkiert(const CGraphObj* pObjekt);
    // The sheet's window rebuilt with the pick's hint.
    void Neuzeichnen();
    // The screen-size background picture: whether one is held, saving the window into it (made on
    // first use), and copying it back onto the context or the sheet's window.
    bool HatHintergrund() const { return m_pHintergrund != nullptr; }
    void SichereHintergrund(CDC& dc);
    void ZeigeHintergrund(CDC* pDC);

    CGraphObjArray m_Kandidaten;
    int m_bGeaendert = 0;
    int m_bBoxBereit = 0;
    std::unique_ptr<CPunkt2D> m_pBoxStart;
    std::vector<WORD> m_Prompts;
    std::vector<WORD> m_Cursor;
    WORD m_wSchritt = 0;
    CRefPointer<CGraphObj> m_pHover;
    CRefPointer<CGraphObjArray> m_pExtra;
    int m_bUebergeben = 0;
    CRefPointer<CMagnet> m_pMagnet;
    CGraphObjArray m_Ausgewaehlt;

private:
    // Marks or unmarks the hovered object and its chain and tells the callback.
    void SetzeHervorhebung(CGraphObj* pObjekt, CDC* pDC, bool bHervorgehoben);
    // Turns the hover onto the neighbour candidate in the direction; 0 without candidates.
    int Weiterschalten(int nRichtung);
    // Sets up the screen-size background picture on first use.
    void Hintergrund(CDC& dc);
    // A click that comes before the hover search of the last move picks what lies under it, not
    // what the rest before that found.
    void HoverAmKlick(const CPunkt2D& p);

    std::unique_ptr<CDC> m_pSpeicher;
    std::unique_ptr<CBitmap> m_pHintergrund;
    CBitmap* m_pAltesBild = nullptr;
    int m_Rechteck[4] = {0, 0, 0, 0};
    // The mouse moved since the last hover search.
    bool m_bHoverVeraltet = false;
};
