// CArbeitsBlatt: the base of every work sheet, the view of one editing mode. It shows a page of paper
// in metres with work areas on it, converts between the page and the window or printer (sheet
// coordinates: origin at the page's lower-left corner, y upwards; device pixels: y downwards), zooms
// and scrolls, runs the stack of interactive tools that receive the mouse and key input, keeps the
// selection sets, answers the update hints, draws its primitives and paints. Each sheet kind fills in
// the hooks with its own areas and drawing.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Punkt2D.h"
#include "geometry/Rect2D.h"
#include "platform/base/AppProfile.h"
#include "platform/base/Rect.h"
#include "platform/res/Resource.h"
#include "platform/ui/View.h"
#include "sheets/FrameSheet.h"
#include "sheets/SelArray.h"
#include "sheets/tools/WZBase.h"
#include "sheets/tools/WZCallback.h"
#include "sprache/common/ids/CommandIds.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

class CArbeitsZeichnung;
class CPrintInfo;
class CZKopfZeichnung;
class CRgn;
struct SSchriftWahl;
struct STextEingabe;

class CArbeitsBlatt : public CView, public CWZCallback, public CBereichsBlatt, public CFrameSheet
{
    DECLARE_DYNAMIC(CArbeitsBlatt)
public:
    // Until each sheet kind builds its own areas, a sheet offers this many plain hidden ones, which
    // the shell's view commands switch.
    static constexpr int kBereiche = 40;
    static constexpr double kZollJeMeter = 39.37007874015748;

    // Print modes: the list sheets, the graphic editing sheets, the layout page sheet.
    enum DruckModus
    {
        kDruckListe = 0,
        kDruckGrafik = 1,
        kDruckLayout = 2
    };
    // The hint word: the hint number, an immediate repaint, no rebuild of the areas.
    static constexpr LPARAM kHinweisMaske = 0x0FFFFFFF;
    static constexpr LPARAM kHinweisSofort = 0x10000000;
    static constexpr LPARAM kHinweisOhneAufbau = 0x20000000;
    static constexpr LPARAM kHinweisZoom = 3;
    // The areas' layer switches changed.
    static constexpr LPARAM kHinweisEinstellungen = 5;
    static constexpr LPARAM kHinweisNeuAufbau = 7;
    static constexpr LPARAM kHinweisMittelpunkt = 10;
    // The message that has a sheet update itself later: WM_USER + 1003.
    static constexpr UINT kNachrichtUpdate = 0x0400 + 1003;

    // The posted tool removal.
    enum : UINT
    {
        ID_KILLTOOL = 33575
    };

    ~CArbeitsBlatt() override;

    // ---- lifecycle and the shell (ArbeitsBlatt.cpp)
    void OnInitialUpdate() override;
    // A key, a click or a command on the sheet is one command of the user: the views show what it
    // changed once, when it ends.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Fills the main frame's storey bar from the project (the sheet's when null); a non-zero mode
    // locks the edit list.
    virtual void FuelleGeschossBar(int nModus, CBauvorhaben* pProjekt);

    CView* GetSheetView() override { return this; }
    CString GetSheetClassName() const override { return GetRuntimeClass()->m_lpszClassName; }
    // 2 while the current tool is busy in its callback: it cannot be ended, so the sheet may not be
    // left; 1 otherwise.
    int CanLeave() override;
    bool PrepareLeave() override;
    int GetSpecialToolbarId() const override { return 0; }
    void UpdateScrollBars(bool) override { AnsichtGeaendert(1); }
    void OnSignal(int) override {}
    int OnGenDlgClosed(int) override { return 0; }
    int OnFrameClosing(int) override { return 0; }
    CBauvorhaben* GetBauvorhaben() override;
    void SetAktuellesGeschoss(const CString&, int) override {}
    // A storey ticked or unticked under "Show" in the storey bar: every view is rebuilt, and the
    // drawings that show the ticked storeys follow the bar.
    void SetGeschossSichtbar(const CString&, bool) override { AlleAnsichtenNeu(); }
    void DiscardDisplayList() override {}
    bool IsWandBlatt() const override { return GetSheetClassName() == "CBlattWand"; }

    int GetDruckModus() const { return m_nDruckModus; }
    int GetAnsicht() const { return m_nAnsicht; }
    virtual void SetAnsicht(int nAnsicht) { m_nAnsicht = nAnsicht; }
    // Builds the sheet's work areas anew.
    virtual void ErzeugeBereiche() {}
    // The sheet's own operation that a view command names by its id; the sheet kinds carry it out
    // as they are built, until then it is remembered.
    virtual void BefehlAusfuehren(UINT nBefehl) { m_nBefehl = nBefehl; }
    UINT GetLetzterBefehl() const { return m_nBefehl; }
    virtual BOOL IsListenBlatt() const { return FALSE; }
    virtual int IsListe() const { return IsListenBlatt() ? 1 : 0; }
    virtual int IsLayout() const { return 0; }
    // Only the layout sheet answers TRUE; the drawings on it show the storeys stored with them.
    virtual BOOL IsZVBlatt() const { return FALSE; }
    // The layout sheet keeps the area of its selected section's reference drawing; others ignore it.
    virtual void SetBezugsbereich(CArbeitsBereich*) {}
    // Placed drawings of the active areas, plain ones and extra areas that are shown, for the
    // layout; the current area's carries its scale as text when no extra area is shown. Answers
    // the number of areas (BlattUebernahme.cpp).
    int ErzeugeZeichnungsIDs();
    virtual int IsOpenGL() const { return 0; }
    // 1 the member-editing 3D sheet, 2 or 4 the list sheets, 3 the section sheet.
    static constexpr int kBlattArtSchnitt = 3;
    virtual int GetBlattArt() const { return 0; }
    // The sheet's own graphic objects, which point picks may take beside those of the drawings.
    const CGraphObjArray& GetGraphObjekte() const { return m_GraphObjekte; }
    // Whether the sheet hands its list to a word processor or a spreadsheet.
    virtual int KannListeExportieren() const { return 0; }
    // The command of the menu item under the mouse in an open menu: 0 when no menu is open, 1 for a
    // pop-up or a separator.
    int GetMenuePunkt() const { return m_nMenuePunkt; }
    // The margin strip at the page's right edge that the child frame may leave outside the window.
    virtual double GetRandbereichBreite() const { return 0.0; }
    virtual bool HatRandbereich() const { return false; }

    // ---- the areas (ArbeitsBlatt.cpp)
    // Stores the area at the index (the list grows by one at its end; an index further out is
    // refused), takes over its drawing once; -1 without an area or for a refused index.
    int SetBereich(int nIndex, std::unique_ptr<CArbeitsBereich> pBereich);
    int AddBereich(std::unique_ptr<CArbeitsBereich> pBereich);
    // The editing sheets of one drawing: every area goes, one active, pickable area with the id shows
    // the drawing over the page within 1 cm of its edges.
    void ZeigeNurZeichnung(int nBereichId, CArbeitsZeichnung* pZeichnung);
    // Takes the area off the sheet, and its drawing when no other area shows it; 65535 when the area
    // is not on the sheet.
    int RemoveBereich(CArbeitsBereich* pBereich);
    void RemoveAlleBereiche();
    int GetBereichAnzahl() const { return static_cast<int>(m_Bereiche.size()); }
    // Area k, null out of range.
    CArbeitsBereich* GetBereich(int k) const;
    // The drawing of area nVon refers to that of area nZu (none when nZu is out of range); nothing
    // when nVon has no drawing.
    void VerbindeZeichnungen(int nVon, int nZu) const;
    const std::vector<CArbeitsZeichnung*>& GetZeichnungen() const { return m_Zeichnungen; }
    // The active area: the sheet kinds name theirs; the base takes the first visible area.
    virtual CArbeitsBereich* GetAktiverBereich() const;
    // The width of the first decoration area (legend, icon, title block), 0 without one.
    virtual double GetDekorationBreite() const;
    // Whether a decoration area is visible and shown.
    BOOL HatDekoration() const;
    // Whether the active area shows a wall drawing, which "Rotate wall view" also turns over.
    BOOL IstWandZeichnungAktiv() const;
    static BOOL IsSichtbar(const CArbeitsBereich& bereich);
    // The snap material of the visible pickable areas for the magnet and the picks; with
    // bNurSichtbare the objects whose combined state is not visible are dropped. The points add
    // markers on copies of the sheet's own point graphics (BlattFang.cpp).
    void SammleFangPunkte(CGraphObjArray& out, BOOL bNurSichtbare) const;
    void SammleFangKanten(CGraphObjArray& out, BOOL bNurSichtbare) const;
    void SammleFangKreise(CGraphObjArray& out, BOOL bNurSichtbare) const;
    // The standard picks on the active area, told to the callback or, without one, to the sheet:
    // a point pick that also takes the sheet's own points (the start's answer), and an edge pick
    // over the visible edges of the pickable areas (BlattFang.cpp).
    virtual int StartPunktWahl(UINT nId, WORD wAnzahl, WORD wModus, CWZCallback* pCallback);
    virtual void StartKantenWahl(UINT nId, WORD wAnzahl, WORD wModus, CWZCallback* pCallback);
    // The extended point pick on the active area in point mode (the start's answer); the area then
    // catches points.
    int StartPunktWahlExt(UINT nId, WORD wAnzahl, WORD wOptionen, int nRueckmeldung, CWZCallback* pCallback);
    // A running member pick refilled: its candidates taken off, the last first, then every member
    // of the active area's drawing offered, except for the id that leaves it empty.
    static constexpr UINT kHolzWahlOhneKandidaten = 33712;
    virtual void LadeHolzWahl(UINT nId, CWZBase* pTool);
    // A member pick on the active area that never offers a member of the excluded kinds; nothing
    // while the sheet may not be left, a running tool ended first.
    void StartHolzWahlOhneArten(UINT nId, const std::vector<int>& ausgeschlosseneArten, WORD wAnzahl,
                                WORD wOptionen, WORD wAuswahlFlags);

    // ---- coordinates, zoom and scrolling (BlattKoordinaten.cpp)
    double GetBlattBreite() const override { return m_dBlattBreite; }
    double GetBlattHoehe() const override { return m_dBlattHoehe; }
    void SetBlattGroesse(double dBreite, double dHoehe);
    // The page of the current printer setup of the sheet's print mode; kept without one.
    void LeseBlattGroesse();
    void GetBlattEcken(CPunkt2D& untenLinks, CPunkt2D& obenRechts) const;
    // The page's pixels at zoom 1, set by the child frame when it sizes the sheet.
    void SetSeitePixel(int cx, int cy);
    SIZE GetSeitenPixel() const override { return {m_nSeitePixelBreite, m_nSeitePixelHoehe}; }
    // Sheet point to device point on the context (a window context of the sheet when null).
    POINT BlattZuGeraet(CDC* pDC, const CPunkt2D& p) const;
    // The mapping of BlattZuGeraet on one context, worked out once: x is cut from
    // fx (x - ox) + hx, y from hy - fy (y - oy), each then shifted by the printer margin r.
    // The factors are the products BlattZuGeraet has always formed, so the pixels are the same.
    struct BlattAbbildung
    {
        double fx = 0.0, fy = 0.0, ox = 0.0, oy = 0.0, hx = 0.0, hy = 0.0;
        int rx = 0, ry = 0;
        // Inline: every line of a paint passes here twice.
        POINT operator()(const CPunkt2D& p) const
        {
            return {Abschneiden(fx * (p.x - ox) + hx) + rx, Abschneiden(hy - fy * (p.y - oy)) + ry};
        }
        // A device coordinate cut towards zero, held within ±2^29 pixels: far beyond any device, a
        // point a member moved kilometres off stays a number whose margin shift and differences
        // still fit an int.
        static int Abschneiden(double d)
        {
            constexpr double kGrenze = 1 << 29;
            return static_cast<int>(std::trunc(std::clamp(d, -kGrenze, kGrenze)));
        }
    };
    BlattAbbildung GetBlattAbbildung(CDC* pDC) const;
    CPunkt2D GeraetZuBlatt(CDC* pDC, const POINT& q) const;
    // The printable part of the printer's page in device pixels (width and height are used).
    CRect2D GetDruckRechteck(CDC* pDC) const;
    // Pixels of a sheet length: on the device's density without zoom, or through the view mapping.
    int GetPixelLaenge(CDC* pDC, double dLaenge, BOOL bGeraet) const;
    // Metres of a pixel count, unzoomed or through the zoom.
    double GetLaenge(CDC* pDC, int nPixel, BOOL bUngezoomt) const;
    void GetSichtbarerBereich(CPunkt2D& untenLinks, CPunkt2D& obenRechts) const override;
    CPunkt2D GetCursorPunkt() const;
    // The drawing point of the area under the mouse cursor.
    CPunkt2D GetCursorWeltPunkt(const CArbeitsBereich& bereich) const;
    CPunkt2D GetMitte() const { return m_Mitte; }
    double GetZoom() const { return m_dZoom; }
    BOOL IsZoomFest() const { return m_bZoomFest; }
    // Takes the centre and the zoom and updates the frame's scroll bars when asked.
    void SetAnsichtZustand(const CPunkt2D& mitte, double dZoom, int bScrollBars);
    // One view for the whole program: stored from the sheet, or given back to it.
    void MerkeAnsicht(BOOL bMerken, BOOL bAktualisieren);
    // The active area shows its drawing at 1:dMassstab.
    void SetZoom(double dMassstab);
    void ZoomToRect(CPunkt2D p1, CPunkt2D p2, BOOL bDekoration);
    virtual void ZoomAlles();
    virtual void AnsichtGeaendert(int bScrollBars);
    // Shift the view centre between the page and the window where they differ in size.
    virtual CPunkt2D& MitteZuFenster(CPunkt2D& mitte) const;
    virtual CPunkt2D& MitteZuSeite(CPunkt2D& mitte) const;
    // Sets the page-fixed mapping (whole page, no zoom) for its lifetime.
    class SeiteFest
    {
    public:
        SeiteFest(const CArbeitsBlatt& blatt, BOOL bFest);
        ~SeiteFest();
        SeiteFest(const SeiteFest&) = delete;
        SeiteFest& operator=(const SeiteFest&) = delete;

    private:
        const CArbeitsBlatt& m_Blatt;
        int m_bVorher;
    };
    // While an area paints, its sheet points reach the context through one mapping made at the
    // start instead of the view state read again per point; the view must not change meanwhile.
    class AbbildungFest
    {
    public:
        AbbildungFest(const CArbeitsBlatt& blatt, CDC* pDC);
        ~AbbildungFest();
        AbbildungFest(const AbbildungFest&) = delete;
        AbbildungFest& operator=(const AbbildungFest&) = delete;

    private:
        const CArbeitsBlatt& m_Blatt;
        std::optional<BlattAbbildung> m_Vorher;
        CDC* m_pVorherDC;
    };

    // ---- tools and input (BlattEingabe.cpp)
    CWZBase* GetAktuellesWerkzeug() const { return m_AktWerkzeug; }
    CRefPointer<CWZBase>& AktuellesWerkzeug() { return m_AktWerkzeug; }
    CWZListe& GetWerkzeuge() { return m_Werkzeuge; }
    CWZBase* GetTool(UINT nId) const;
    void KillTool(CWZBase* pTool = nullptr);
    int PostKillTool(int nErgebnis, BOOL bPost);
    void KillAlleWerkzeuge();
    void EntferneWerkzeug(CWZBase* pTool);
    BOOL HatWerkzeugMitOption(WORD wMaske) const;
    void WerkzeugNachUpdate();
    void ZeichneWerkzeuge(CDC* pDC);
    CArbeitsBereich* FindeBereichAnPunkt(int x, int y, BOOL bNurBeweglich) const;
    // The graphic object nearest to the window point in the visible areas whose objects may be
    // picked: the outermost owner of each hit, its distance weighted by its pick factor; null (and
    // the largest double) when nothing is hit or an object cannot be measured.
    CGraphObj* FindeGraphObjekt(POINT pt, double* pAbstand) const;
    CArbeitsBereich* GetMarkierterBereich() const { return m_pMarkierterBereich; }
    int GetGriff() const { return m_nGriff; }
    BOOL IsZiehen() const { return m_bZiehen; }
    CGraphObj* GetHover() const { return m_HoverObjekt; }
    // Text placement: the hover text follows the mouse until the next left press puts it down.
    void SetTextPlatzieren(BOOL bPlatzieren) { m_bTextPlatzieren = bPlatzieren ? 1 : 0; }
    BOOL IsTextPlatzieren() const { return m_bTextPlatzieren; }
    void SetHover(CGraphObj* pObjekt, BOOL bNeuZeichnen);
    virtual int TasteEnter();
    virtual int TasteEscape();
    virtual int TasteLeer();
    virtual int TasteShiftRechts();
    virtual int TasteShiftLinks();
    // The right button's context menu, by priority: none while a text is placed; the running tool's
    // menu or its own handling; a cell of the title block; the object under the cursor; the sheet.
    virtual UINT GetKontextMenue() const { return IDR_BLATT_KONTEXT; }
    // The first pop-up of the menu resource at the screen point, the sheet its owner; nothing for 0.
    virtual void ZeigeKontextMenue(UINT nMenue, const POINT& bildschirm);
    // The pop-up of a context menu before it opens: the sheet menus' printer-setup pop-up filled.
    void BereiteKontextMenueVor(UINT nMenue, CMenu& popup);
    // The printer setups of the sheet's print mode appended as commands 36340 + i, the current one
    // checked; then the pop-up's placeholder, its first item, goes.
    void FuellePrinterMenue(CMenu* pMenue);
    // The printer-setup commands from ID_BLATT_DRUCKER on, one for each of the first ten setups of a
    // print mode.
    static constexpr int kDruckerBefehle = 10;
    // A right click on a cell of the sheet's title block makes the cell the hover object, opens the
    // cell menu and answers 1; 0 where the sheet shows no title-block cell there.
    virtual int OnZKopfRechtsKlick(const POINT& point);
    // ---- the title block (BlattZKopf.cpp)
    // The block of the first shown area that holds one; null without.
    CZKopfZeichnung* GetZKopfZeichnung() const;
    // The commands of the cell menu on the block and its current cell (the hover object); those
    // that need a cell do nothing without one. Answers TRUE.
    BOOL OnZKopfBefehl(UINT nId);
    // Those commands enabled: a row inserted or deleted only while the block has more than one, a
    // row copied only from a row there is, a cell deleted only from a row of more than one, the
    // others of the cell menu only with a cell as the hover object.
    void OnUpdateZKopf(CCmdUI* pCmdUI);
    // The dialogs of the commands: the height in centimetres and number of rows to insert, the
    // block's width in centimetres, a title-block file to write or to read; true on OK.
    virtual bool FrageZKopfZeilen(double& dHoeheCm, int& nAnzahl);
    virtual bool FrageZKopfBreite(double& dBreiteCm);
    virtual bool FrageZKopfDatei(bool bExport, CString& strDatei);
    // The font dialog and the text input dialog of the text and title-block commands; true on OK,
    // with the answers in the values (texts/TextBefehle.cpp).
    virtual bool FrageSchrift(SSchriftWahl& wahl);
    virtual bool FrageTextEingabe(STextEingabe& eingabe);
    // The coordinates of a new reference point relative to the area's present one, in metres of
    // the drawing; true on OK (BlattWerkzeugEnde.cpp).
    virtual bool FrageBezugspunkt(double& dX, double& dY);
    // The tools of the sheet's own commands end, pick and leave here (zoom box, grid origin,
    // reference point, intersections, dimensions); every other id goes to the sheet kind's hooks
    // (BlattWerkzeugEnde.cpp).
    void TCB_OnEnd(const CWZBase& tool) override;
    void TCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int nExtra) override;
    void TCB_OnKill(UINT nToolId, int nErgebnis) override;
    int TCB_OnCancel(const CWZBase& tool) override;
    // Message 2 puts the hover text on the point object that comes with it.
    int TCB_OnMsg(const CWZBase& tool, WORD nNachricht, void* pDaten, int nExtra) override;
    int TCB_OnMsgPolyEdit(int nNachricht, void* pNachricht) override
    {
        return DTCB_OnMsgPolyEdit(nNachricht, pNachricht);
    }

    // ---- view keys (BlattAnsichtsTasten.cpp)
    virtual int AnsichtsTaste(UINT nKey, UINT nFlags);
    virtual void DreheAnsicht(CArbeitsBereich* pBereich, double& d1, double& d3);
    // The program's rotation step in radians and its next larger and smaller values.
    static double GetDrehSchritt();
    static void SetDrehSchritt(double dSchritt);
    static double VergroessereSchritt(double dSchritt);
    static double VerkleinereSchritt(double dSchritt);
    static void GetBenutzerAnsicht(double& d1, double& d3);
    // The angle panes show the area's view when it is a visible 3D area.
    static void ZeigeWinkel(const CArbeitsBereich* pBereich);

    // ---- selection sets (BlattSelektion.cpp)
    void AddSelektion(UINT nSchluessel, BOOL bMarkiert);
    int RemoveSelektion(UINT nSchluessel);
    virtual void LoescheMarkierteSelektionen();
    virtual void NeuAufbau(int bNeuAufbau);
    virtual int NachWerkzeug(int nCode);
    int GetSelektionAnzahl() const { return m_Selektionen.GetSize(); }
    CSelArray* GetSelektion(int i) const { return m_Selektionen.GetAt(i); }
    int GetMarkierteSelektionen() const { return m_nMarkierteSelektionen; }

    // ---- updates and command enabling (BlattUpdate.cpp)
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    virtual int UpdateBlatt(LPARAM lHint, CObject* pHint);
    virtual void AlleAnsichtenNeu();
    // The active area follows the project's storey of that name; all views are built anew.
    virtual void SetGeschoss(const CString& name);
    void ZeigeGeschossBar();
    void VersteckeGeschossBar();
    BOOL IsGeschossBar() const { return m_bGeschossBar; }
    // The area's rebuild step of the hints that have one.
    virtual void BaueBereichAuf(CArbeitsBereich& bereich);

    // ---- drawing primitives (BlattZeichnen.cpp); pen -1 keeps the context's pen, colour -1 the
    // pen's colour; inverting draws with R2_NOT.
    static constexpr COLORREF kKeineFarbe = static_cast<COLORREF>(-1);
    void ZeichneLinie(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC, int nStift = -1,
                      BOOL bInvertieren = FALSE, COLORREF nFarbe = kKeineFarbe) override;
    void ZeichneLinien(const CPunkt2D* pEnden, std::size_t nLinien, CDC* pDC) override;
    void ZeichneRechteck(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC, int nStift = -1,
                         BOOL bInvertieren = FALSE, COLORREF nFarbe = kKeineFarbe);
    void ZeichneMarke(const CPunkt2D& p, CDC* pDC, int nArt, int nStift = -1, BOOL bInvertieren = FALSE,
                      COLORREF nFarbe = kKeineFarbe) override;
    void ZeichneKreis(const CPunkt2D& mitte, double dRadius, CDC* pDC, int nStift = -1,
                      BOOL bInvertieren = FALSE, COLORREF nFarbe = kKeineFarbe);
    // An arc from the start angle over the sweep (radians, counter-clockwise from the sheet's x axis).
    void ZeichneBogen(const CPunkt2D& mitte, double dRadius, double dStart, double dOeffnung, CDC* pDC,
                      int nStift = -1, BOOL bInvertieren = FALSE, COLORREF nFarbe = kKeineFarbe);
    void TextAusgabe(const CString& text, const POINT& q, UINT nAusrichtung, CDC* pDC, int nStift = -1,
                     BOOL bInvertieren = FALSE, COLORREF nFarbe = kKeineFarbe);
    void TextAusgabeBlatt(const CString& text, const CPunkt2D& p, UINT nAusrichtung, CDC* pDC,
                          int nStift = -1, BOOL bInvertieren = FALSE, COLORREF nFarbe = kKeineFarbe);
    // The context's current position at the sheet point, and a line from there to the next one.
    void MoveToBlatt(const CPunkt2D& p, CDC* pDC);
    void LineToBlatt(const CPunkt2D& p, CDC* pDC, int nStift = -1, BOOL bInvertieren = FALSE,
                     COLORREF nFarbe = kKeineFarbe);
    // A line between two model points that the sheet's transformation maps straight to device pixels;
    // nothing without a context or a transformation.
    void ZeichneLinie3D(const CPunkt& a, const CPunkt& b, CDC* pDC, int nStift = -1,
                        BOOL bInvertieren = FALSE, COLORREF nFarbe = kKeineFarbe);
    void SetTransformation(const CAffineAbbildung& abbildung);
    void ClearTransformation() { m_pTransformation.reset(); }
    const CAffineAbbildung* GetTransformation() const { return m_pTransformation.get(); }
    void SetClipBereich(CRgn& region, CDC* pDC, const CRect2D& rechteck, BOOL bDekorationFrei);
    int GetDekorationPixelBreite(CDC* pDC) const;

    // ---- painting (BlattPaint.cpp)
    void OnDraw(CDC* pDC) override;
    int ZeichneAchsen(CDC* pDC);
    // The scale text of the title blocks: "1: " and the active area's scale at the zoom, with one
    // decimal; empty without an active area.
    CString GetKopfMassstabText() const;
    // Each visible title block writes its scale text, while the active area's option 2 is on.
    void DruckeKopfMassstab(CDC* pDC);

    // ---- the standard commands (BlattStandardBefehle.cpp)
    // The catch and grid modes of the active area, the grid distance and its factor; each but the
    // catch modes redraws.
    BOOL OnFangBefehl(UINT nId);
    BOOL OnRasterBefehl(UINT nId);
    void OnRasterAbstand();
    // Asks for the horizontal and vertical grid distance; true on OK.
    virtual bool FrageRasterAbstand(double& dX, double& dY);
    // "Settings construction drawing": the active area's layer switches edited in the settings
    // dialog and, on OK, given to every active area; the sheet fits the page again when the
    // decoration came or went, and redraws.
    void OnZeichnungsEinstellungen();
    // Runs the settings dialog on the layer switches; true on OK, with the choice in them.
    virtual bool FrageZeichnungsEinstellungen(CArbeitsBereich& bereich, CLayer& layer);
    // The commands that start a tool on the active area with the sheet as its callback.
    BOOL OnWerkzeugBefehl(UINT nId);
    // Commands the current tool may take (point constructions, closing a polygon); routed on when
    // it does not.
    BOOL OnWerkzeugKommando(UINT nId);
    // Legend, hidden lines, angle deletion, wall-view rotation, undo.
    void OnLegende();
    BOOL OnVerdeckteKanten(UINT nId);
    void OnWinkelLoeschen();
    void OnWandansichtDrehen();
    BOOL OnUndo(UINT nId);
    // The rendered picture of the active area's drawing goes; after a view rotation.
    void EntferneGerendertesBild();
    // Renders the active area's planes (33889) or timber (33890) with the area's options changed for
    // the rendering only; the picture, when one is made, covers the visible sheet beside the
    // decoration column and is added to the drawing.
    BOOL OnRendern(UINT nId);
    // The layer dialog of the document's DXF underlay; nothing without one.
    void OnDxfLayer();
    // The VRML (asking for the file), ArCon and wall exports through the sheet's services.
    BOOL OnExport(UINT nId);
    // The timber info pick on the active area through the sheet's services.
    void OnHolzInfo();
    // The sheet kind's own undo; 0 leaves the command to the frame and the document.
    virtual int DOnUndo(UINT) { return 0; }
    // The parent frame lays the sheet out again.
    void RahmenNeuLegen();

    // ---- dimension entry and editing (BlattMasse.cpp)
    BOOL OnMassBefehl(UINT nId);
    BOOL OnMassEigenschaft(UINT nId);
    // The dimension line's positioning tool of the id for the two measure points (drawing
    // coordinates), with the equal-points refusal.
    void PositioniereMass(const CPunkt2D& punkt1, const CPunkt2D& punkt2, UINT nId);
    // The entry's measure points, their flags and kept selections cleared.
    void BeendeMassEingabe();

    // ---- printing and outputs (BlattDruck.cpp)
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // One page straight to the current printer setup of the sheet's print mode.
    void OnDirektDruck();
    // "Prints current timber list.": the print command posted to the sheet.
    void OnListeDrucken();
    // The window's picture on the clipboard as a 24-bit device-independent bitmap.
    void OnZwischenablage();
    // A packed 24-bit device-independent bitmap of the picture (rows of the given width, top row
    // first), in a movable block the caller owns; null when memory runs out.
    static HGLOBAL BaueDib(const std::vector<COLORREF>& pixel, int nBreite, int nHoehe);
    // The window's client area painted into a 24-bit picture of its size.
    bool MaleFenster(std::vector<COLORREF>& pixel, int& nBreite, int& nHoehe);
    // The graphics export: type 2 BMP, 3 PCX, 5 JPEG; depth 8 or 24; the target size in pixels; the
    // JPEG quality. Asks for the file; false when cancelled or not written (the user is told).
    void OnGrafikExport();
    bool ExportiereGrafik(int nTyp, int nTiefe, int nBreite, int nHoehe, int nQualitaet);
    // The export dialog's choices: the type, the depth, the size in pixels and the JPEG quality as
    // the export takes them.
    virtual bool FrageGrafikExport(int& nTyp, int& nTiefe, int& nBreite, int& nHoehe, int& nQualitaet);
    // The DXF export of the visible drawings' lines, circles, arcs and texts: 33611 in drawing
    // coordinates, 33612 as the model's points. Asks for the file; false when it cannot be written
    // (the user is told).
    BOOL OnDxfExport(UINT nId);
    bool ExportiereDxf(const CString& strPfad, int b3D);
    // The program's file dialog for a file to write or to read: the default extension, the filter
    // (a language text, "description\n*.ext" or with bars), the title text (0: none) and the path
    // kind of its folder (-1: none); true with the chosen path.
    bool WaehleDatei(bool bSpeichern, const char* pEndung, CString filter, UINT nTitel, int nPfadArt,
                     CString& strPfad);
    void SetBeschriftungFragen(BOOL bFragen) { m_bBeschriftungFragen = bFragen ? 1 : 0; }
    void SetGerendert(BOOL bGerendert) { m_bGerendert = bGerendert ? 1 : 0; }
    // ---- the command targets beside the sheet's own map (BlattBefehlsziele.cpp): its own map first,
    // then the CAD objects, texts and companion programs, then the document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // The pen and layer of new CAD objects of a kind (0 lines, 2 rectangles and polygons, 3 circles
    // and arcs).
    virtual void GetCadStiftUndEbene(int /*nArt*/, WORD& wStift, WORD& wLayer) const
    {
        wStift = 51;
        wLayer = 43;
    }

    // ---- the sheet kinds' hooks
    virtual int DOnChar(UINT, UINT, UINT) { return 0; }
    virtual int DOnLButtonDown(UINT, int, int) { return 0; }
    // A plain left click on the sheet, heard before any tool; 1 when the sheet kind took it.
    virtual int DOnKlick(UINT, int, int) { return 0; }
    virtual int DOnLButtonDblClk(UINT, int, int) { return 0; }
    virtual int DOnRButtonUp(UINT, int, int) { return 0; }
    virtual int DOnKeyDown(UINT, UINT, UINT) { return 1; }
    virtual int DOnAbbrechen() { return 0; }
    virtual int DOnFertig() { return 0; }
    virtual int DOnDestroy() { return 0; }
    virtual int DOnZeichnen(CDC*) { return 0; }
    virtual int DOnTextPlatziert() { return 0; }
    virtual void DTCB_OnEnd(const CWZBase&) {}
    virtual void DTCB_OnKill(UINT, int) {}
    virtual void DTCB_OnSelect(const CWZBase&, CGraphObj*, int, int) {}
    // The point of "Add intersection".
    virtual void OnSchnittpunkt(CPunkt2D*) {}
    // A CAD-object work tool or the living-area polygon input has finished.
    virtual void DOnWerkzeugEnde(const CWZBase&) {}
    // A CAD-object work tool was cancelled.
    virtual void DOnWerkzeugAbbruch(const CWZBase&) {}
    virtual int DTCB_OnCancel(const CWZBase&) { return 0; }
    virtual int DTCB_OnMsgPolyEdit(int, void*) { return 0; }
    virtual CCmdUI* DOnUpdateCmdUI(CCmdUI*) { return nullptr; }

    // ---- what the areas ask of their sheet
    CZeichenBereich* GetHauptBereich() const override { return GetAktiverBereich(); }
    double GetBeschriftungsBreite() const override { return GetDekorationBreite(); }
    int GetPixelLaenge(double dLaenge) const override { return GetPixelLaenge(nullptr, dLaenge, FALSE); }
    BOOL IsDruckAusgabe() const override { return m_bDruckt; }
    POINT BlattZuGeraet(const CPunkt2D& p) const override { return BlattZuGeraet(nullptr, p); }
    CPunkt2D GeraetZuBlatt(int x, int y) const override { return GeraetZuBlatt(nullptr, POINT{x, y}); }
    BOOL IsNeuAufbau() const override { return m_bNeuAufbau; }
    BOOL IsRenderBild() const override { return m_bGerendert; }
    int ZeigtAusgeschalteteHoelzer() const override { return 0; }
    CAppProfile* GetProfil() const override;
    BOOL IsZoomAn() const override { return !m_bSeiteFest; }
    double GetZoomFaktor() const override { return m_dZoom; }
    CPunkt2D GetZoomPunkt() const override { return m_Mitte; }
    CPunkt2D GetZoomPunktPixel() const override;
    BOOL IsGanzeSeite() const override { return m_bSeiteFest; }
    CPunkt2D GetDruckRaender() const override;
    BOOL IsStiftPlotter() const override;
    COLORREF GetHintergrundFarbe() const override { return RGB(255, 255, 255); }
    BOOL IsAlleRahmen() const override { return FALSE; }
    void Aktualisiere(int nHinweis) override { OnUpdate(nullptr, nHinweis, nullptr); }

    // Whether a paint of some sheet runs; a paint that starts meanwhile is dropped and the sheet
    // invalidated again once the running paint ends.
    static BOOL IsPaintAktiv();

protected:
    explicit CArbeitsBlatt(int nDruckModus = kDruckGrafik);

    // Adds an area with the id and flags showing the drawing over the page's plain work area
    // (sheets/BlattRand.h); the sheet keeps it.
    CArbeitsBereich* AddRandBereich(int nBereichId, CArbeitsZeichnung* pZeichnung, DWORD dwFlags);
    // The sheets of the building's top view: every area goes, one top-view area with the id shows
    // the drawing over the plain work area.
    void ZeigeNurDraufsicht(int nBereichId, CArbeitsZeichnung* pDraufsicht);

    void OnDestroy();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnTimer(UINT_PTR nId);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnUpdateNachricht(WPARAM wParam, LPARAM lParam);
    void OnZoomRahmen();
    void OnZoomAlles();
    void OnZoomGroesser();
    void OnZoomKleiner();
    void OnAktionFertig();
    void OnAktionAbbrechen();
    void OnKillTool();
    void OnGeschossWahl();
    // "Move angle": the hover angle dimension's edges follow the mouse; the move's end shifts it.
    void OnWinkelVerschieben();
    void WinkelVerschoben(const CWZBase& tool);
    // The measuring commands start their tools on the active area.
    BOOL OnMessen(UINT nId);
    // Makes the chosen printer setup the current one of the sheet's print mode.
    void OnDruckerWahl(UINT nId);
    void OnUpdateStandard(CCmdUI* pCmdUI);
    void OnUpdateAktion(CCmdUI* pCmdUI);
    BOOL OnAnsichtsBefehl(UINT nId);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    DECLARE_MESSAGE_MAP()

    // The view state and the page.
    int m_nDruckModus;
    double m_dBlattBreite = 0.42;
    double m_dBlattHoehe = 0.297;
    CPunkt2D m_Mitte;
    double m_dZoom = 1.0;
    int m_bZoomFest = 0;
    mutable int m_bSeiteFest = 0;
    // The mapping of the paint running on m_pFestDC (AbbildungFest).
    mutable std::optional<BlattAbbildung> m_FesteAbbildung;
    mutable CDC* m_pFestDC = nullptr;
    int m_nSeitePixelBreite = 0;
    int m_nSeitePixelHoehe = 0;
    int m_bNeuAufbau = 1;
    int m_bGerendert = 0;
    int m_bGeschossBar = 0;
    int m_bDruckt = 0;
    POINT m_LetzterKlick{0, 0};

    // The dimension being entered: its two points (drawing coordinates), whether each is set and
    // marked, whether the last edge pair had no intersection, and the click of an angle's first edge.
    CPunkt2D m_MassPunkt1;
    CPunkt2D m_MassPunkt2;
    int m_bMassPunkt1 = 0;
    int m_bMassPunkt2 = 0;
    int m_bMassMarke1 = 0;
    int m_bMassMarke2 = 0;
    int m_bSchnittFehler = 0;
    POINT m_ErsterKlick{0, 0};
    // The point of the "Add intersection" tool, until its kill notification.
    std::unique_ptr<CPunkt2D> m_pSchnittpunkt;
    // Ask for the drawing's labelling before printing.
    int m_bBeschriftungFragen = 1;

    // The tools.
    CRefPointer<CWZBase> m_AktWerkzeug;
    CWZListe m_Werkzeuge;

    // The project computation after the sheet's window closed, after settings changed and after
    // an edit that changed the model; its failure goes on to the command that made the change.
    static void BerechneProjekt();

private:
    // How far the page's centre lies right of and below the window's where the two differ in size,
    // in sheet units at the zoom; none while the page's pixels are unknown.
    CPunkt2D FensterUeberSeite() const;
    // Hands an event to the current tool, held while it answers, and removes the tool when it answers
    // done; kNichtBehandelt without a tool.
    template <class Ereignis> int AnWerkzeug(Ereignis ereignis);
    // The arrow keys' turn and tilt of the active area, and the plus and minus keys' step.
    void PfeilTaste(double d1, double d3);
    void SchrittTaste(bool bGroesser);
    // Delete on a CAD object under the cursor takes it out of its drawing.
    void LoescheHoverCadObjekt();
    // The areas that show the block take its size.
    void PasseZKopfBereichAn(const CZKopfZeichnung& kopf);
    // Writes the block to the title-block file or reads it from there (the block's area then fits
    // it and the sheet rebuilds); a file that cannot be opened or a damaged one is told to the user
    // and changes nothing. True when done.
    bool ZKopfDatei(CZKopfZeichnung& kopf, bool bExport, const CString& strDatei);
    // The dimension steps' ends, picks and kill notifications; false for an id that is not theirs
    // (BlattMasse.cpp).
    bool MassEnde(const CWZBase& tool);
    bool MassAuswahl(const CWZBase& tool);
    bool MassKill(UINT nToolId, int nErgebnis);
    // The intersection of the tool's two selected edges in drawing coordinates of the active area;
    // false, with the warning shown, when the lines do not meet.
    bool Schnittpunkt(const CWZBase& tool, CPunkt2D& s);
    // A marker of the dimension being entered at the drawing point, drawn at once.
    void ZeichneMassMarke(const CPunkt2D& w);
    // The grid origin and the reference point from a point pick; the pending intersection.
    void RasterUrsprungGewaehlt(const CWZBase& tool);
    void BezugspunktGewaehlt(const CWZBase& tool);
    // The eaves tool's edge pick handed to the eaves tool.
    void TraufkanteGewaehlt(const CWZBase& tool);
    // One removal of a selection set, found by its storage position.
    void EntferneSelektion(int nIndex);
    // Runs the grid, areas, highlights and feedback of one paint.
    void Zeichne(CDC* pDC);
    void ZeichneRaster(CDC* pDC, CArbeitsBereich& aktiv);
    void ZeichneDruckrahmen(CDC* pDC);
    // The section sheet's points every 5 mm of paper, made anew into the sheet's own objects.
    void ZeichneSchnittRaster(CDC* pDC, CArbeitsBereich* pAktiv);
    // The context to draw on, and the pen, raster operation and colour of one primitive.
    class Zeichnen;
    friend class Zeichnen;
    // A device segment of one primitive: cut to the device at high zoom, on a pen plotter only the
    // stretches no earlier line of the pass covers.
    void ZeichneGeraeteStrecke(const Zeichnen& z, POINT A, POINT B);
    // The same with the background mode already transparent.
    void ZieheGeraeteStrecke(const Zeichnen& z, POINT A, POINT B);

    int m_nAnsicht = 0;
    UINT m_nBefehl = 0;
    std::vector<std::unique_ptr<CArbeitsBereich>> m_Bereiche;
    std::vector<CArbeitsZeichnung*> m_Zeichnungen;
    std::unique_ptr<CAffineAbbildung> m_pTransformation;
    CPtr<CGraphObj> m_HoverObjekt;
    short m_nMarkierteSelektionen = 0;
    CRefObjectArray<CSelArray> m_Selektionen{0};
    CGraphObjArray m_GraphObjekte;
    int m_bTextPlatzieren = 0;
    int m_nMenuePunkt = 0;
    int m_nGriff = 0;
    CArbeitsBereich* m_pMarkierterBereich = nullptr;
    POINT m_DruckPunkt{0, 0};
    int m_bZiehen = 0;
    // The application's profile as the areas read it.
    mutable CAppProfile m_Profil;
};
