// CArbeitsBereich: one rectangle of a work sheet that shows a drawing. It carries the view (three
// angles and a view mode), the drawing window, the place on the page as four edge distances each
// anchored to one side of the page, the area's layer switches and the grid settings of its view
// kind, and it maps points both ways between model, drawing, sheet and device coordinates. The
// eight handles with which the user moves and resizes an area work on its device rectangle.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefPointer.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Projektion.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/layers/Layer.h"
#include "model/drawings/BereichsID.h"
#include "model/services/BereichsAnsicht.h"
#include "model/services/BeschriftungsBereich.h"
#include "values/Double.h"

#include <array>
#include <memory>

class CArbeitsZeichnung;
class CBereichsBlatt;
class CBereichsTeilblatt;

class CArbeitsBereich : public CZeichenBereich, public CBereichsAnsicht, public CBeschriftungsBereich
{
public:
    enum : DWORD
    {
        BEREICH_RAHMEN = 0x1,
        BEREICH_ZOOM = 0x2,
        BEREICH_CLIP = 0x4,
        BEREICH_AKTIV = 0x8,
        BEREICH_WINKEL1 = 0x10,
        BEREICH_WINKEL3 = 0x20,
        BEREICH_HINTERGRUND = 0x200,
        // The sheet's picks may take the objects of its drawing.
        BEREICH_PICKBAR = 0x400,
        // The hidden-line view fills the visible faces with their hatches and pens; a drawing
        // with section planes is filled whatever this flag says.
        BEREICH_FUELLEN = 0x800,
        BEREICH_CLIP_LINKS = 0x1000,
        BEREICH_CLIP_RECHTS = 0x2000,
        BEREICH_CLIP_OBEN = 0x4000,
        BEREICH_CLIP_UNTEN = 0x8000,
        BEREICH_GEMEINSAME_WINKEL = 0x20000,
        BEREICH_BEZUGSPUNKT = 0x40000,
        BEREICH_GESCHOSS = 0x80000,
        // Members and openings add their own annotations, members labelled with their names;
        // machine-drawing mode, members labelled with their piece numbers.
        BEREICH_MASSE_EIGEN = kNamenBeschriftung,
        BEREICH_MASCHINE = kNummernBeschriftung,
        BEREICH_GROESSE_AENDERBAR = 0x400000,
        BEREICH_MASSSTAB_TEXT = 0x800000,
        BEREICH_RAHMEN_BILDSCHIRM = 0x1000000
    };
    // Handle 9 moves the whole area; bit n-1 of the mask offers handle n.
    static constexpr int kGriffVerschieben = 9;
    static constexpr int kAlleGriffe = 511;
    static constexpr int kMindestPixel = 32;
    // The layer the 3D view sheet switches off and restores.
    static constexpr int kEbene10 = 10;
    // The drawing window of a new area and of a drawing without extent.
    static CRect2D StandardAusschnitt() { return CRect2D(-1.0, -1.0, 20.0, 20.0); }

    // An area of no sheet: the sheets' table of areas until each sheet builds its own.
    CArbeitsBereich();
    // Rectangle by four signed edge values (see SetBlattRechteck).
    CArbeitsBereich(int nAnsichtsArt, CBereichsBlatt* pBlatt, double dLinks, double dUnten, double dRechts,
                    double dOben, double dWinkel1, double dWinkel3, int nAnsicht, DWORD dwFlags);
    // Rectangle by a signed lower-left corner and a size (see SetBlattPosition).
    CArbeitsBereich(int nAnsichtsArt, CBereichsBlatt* pBlatt, double dX, double dY, const CPunkt2D& groesse,
                    double dWinkel1, double dWinkel3, int nAnsicht, DWORD dwFlags);
    CArbeitsBereich(const CArbeitsBereich&) = delete;
    CArbeitsBereich& operator=(const CArbeitsBereich&) = delete;
    // Writes the grid settings and the layer switches of the view kind to the profile.
    ~CArbeitsBereich() override;

    // Place on the sheet. A negative left or bottom value counts from the page's right or top side,
    // a positive right or top value from its left or bottom side, zero or negative from its right
    // or top side; the threshold is 0.0001.
    void SetBlattRechteck(double dLinks, double dUnten, double dRechts, double dOben);
    // The lower-left corner, signed as above, and a size that stays wherever the corner is anchored.
    void SetBlattPosition(double dX, double dY, const CPunkt2D& groesse);
    // Sheet corners; all four edges then count from the page's left and bottom sides.
    void SetBlattEcken(const CPunkt2D* pUntenLinks, const CPunkt2D* pObenRechts);
    // One edge value as stored: the distance and whether it counts from the page's opposite side.
    struct Rand
    {
        double dWert = 0.0;
        bool bVonGegenueber = false;
    };
    // Left, bottom, right and top, in this order.
    std::array<Rand, 4> GetRaender() const;
    void SetRaender(const std::array<Rand, 4>& raender);
    CRect2D GetBlattRechteck() const;

    // The drawing window, fitted to the sheet rectangle's aspect; a fixed window ignores SetAusschnitt.
    void SetAusschnitt(const CRect2D& r);
    void SetAusschnittFest(const CRect2D& r);
    const CRect2D& GetAusschnitt() const { return m_rAusschnitt; }
    // Drawing metres per paper metre: 50 means 1:50.
    double GetMassstab() const;
    void SetMassstab(double dMassstab);
    // The window refitted to the drawing's extent, the standard rectangle when it has none; when the
    // drawing gave no answer for its extent, the coupled area's range.
    void UpdateAusschnitt(const CRect2D& zeichnungsRechteck, BOOL bRechteckBeantwortet);
    // Codes 1 and 2: the partner's x or y range; 3 and 4: the same, taken by the area of the
    // smaller scale.
    void SetKopplung(CArbeitsBereich* pAnderer, int nKopplung);
    CArbeitsBereich* GetGekoppelt() const { return m_pGekoppelt; }
    int GetKopplung() const { return m_nKopplung; }
    void KoppleAusschnitt(CArbeitsBereich* pAnderer, int nKopplung, CRect2D r);

    // The view: angles in radians and the mode of the orthogonal projection (0 xy, 1 yz, 2 zx, 3 xz).
    BOOL SetAnsichtWinkel(double a1, double a2, double a3, BOOL bErzwingen);
    // Angle n (1 to 3) of the area id.
    double GetAnsichtWinkel(int n) const override;
    int GetAnsicht() const { return m_nAnsicht; }
    void UpdateAbbildung();
    // The view rotation, given outright (a placed drawing's stored one) in place of the id's angles.
    const CAffineAbbildung& GetDrehung() const { return m_Drehung; }
    void SetDrehung(const CAffineAbbildung& drehung);
    // The model unit vectors that become drawing x, drawing y and depth.
    void GetAnsichtsAchsen(CPunkt& x, CPunkt& y, CPunkt& z) const;
    // The stand-in for the rotation of a layout section the area lies on (a quarter turn about the
    // section's centre), null for areas of ordinary sheets.
    void SetLayoutDrehung(std::unique_ptr<CAffineAbbildung> pDrehung);
    // The layout section the area lies on, not owned; null for areas of ordinary sheets.
    void SetTeilblatt(const CBereichsTeilblatt* pTeilblatt) { m_pTeilblatt = pTeilblatt; }
    const CBereichsTeilblatt* GetTeilblatt() const { return m_pTeilblatt; }

    // Coordinate conversions.
    CPunkt2D& Projiziere(CPunkt2D& w, const CPunkt* p) const override;
    CPunkt RueckProjektion(const CPunkt2D& w, double dTiefe) const override;
    CPunkt2D WeltZuBlatt(const CPunkt2D& w) const override;
    CPunkt2D BlattZuWelt(const CPunkt2D& s) const override;
    double BlattZuWeltLaenge(double dLaenge) const override { return dLaenge * GetMassstab(); }
    double WeltZuBlattLaenge(double dLaenge) const { return dLaenge / GetMassstab(); }
    CPunkt2D GeraetZuBlatt(int x, int y) const override;
    POINT ModellZuGeraet(const CPunkt& p) const override;
    double GetPixelLaenge(CDC* pDC, double dLaenge) const override;
    // Through the sheet's primitives, at the sheet points of the model points; nothing without a sheet.
    void ZeichneLinie(const CPunkt& p1, const CPunkt& p2, CDC* pDC, int nStift, BOOL bInvertieren,
                      COLORREF nFarbe) override;
    // Lines between the model points taken in pairs, in the context's pen: what ZeichneLinie draws
    // for each pair with the pen and its colour kept.
    void ZeichneLinien(const CPunkt* pEnden, std::size_t nLinien, CDC* pDC);
    void ZeichnePunkt(const CPunkt& p, int nSymbol, CDC* pDC, int nStift, BOOL bInvertieren,
                      COLORREF nFarbe) override;
    BOOL IsLayerGesetzt(int nLayer, unsigned nMaske) const override;
    CZeichenBlatt* GetBlatt() const override;
    // The object's area id shows the area's view (CBereichsID::PasstZuBereich).
    BOOL IstFuer(const CGraphObj& objekt) const override;
    void GibBereichsID(CGraphObj& objekt) const override;
    // What the area id's view test asks of the area: its projection and the model directions that
    // become its drawing x, drawing y and depth.
    int GetProjektionsArt() const override { return m_nAnsicht; }
    int GetAchsen(CPunkt* pX, CPunkt* pY, CPunkt* pZ) const override;
    // The drawing's own kind, else the area's id.
    int GetZeichnungsArt() const override;
    CBereichsBlatt* GetBereichsBlatt() const { return m_pBlatt; }

    // State.
    DWORD GetFlags() const override { return m_dwFlags; }
    DWORD SetFlags(DWORD dwFlags) { return m_dwFlags |= dwFlags; }
    void ClearFlags(DWORD dwFlags) { m_dwFlags &= ~dwFlags; }
    DWORD GetAnzeigeFilter() const { return m_dwAnzeigeFilter; }
    void SetAnzeigeFilter(DWORD dwFilter) { m_dwAnzeigeFilter = dwFilter; }
    // Activated with BEREICH_GESCHOSS the area id follows the storey chosen in the storey bar;
    // deactivated, the area restores its layers, lets go of that storey and its drawing of the
    // drawing it refers to.
    void SetAktiv(BOOL bAktiv);
    BOOL IsLayerFlag(int nIndex, DWORD dwBit) const { return (m_Layer.GetWort(nIndex) & dwBit) != 0; }
    void SetLayerFlag(int nIndex, DWORD dwBits) { m_Layer.SetWort(nIndex, m_Layer.GetWort(nIndex) | dwBits); }
    void ClearLayerFlag(int nIndex, DWORD dwBits) { m_Layer.SetWort(nIndex, m_Layer.GetWort(nIndex) & ~dwBits); }
    const CLayer& GetLayer() const { return m_Layer; }
    CLayer& GetLayer() { return m_Layer; }
    void SichereLayer();
    void RestauriereLayer();
    // Layer 10 switched off for the time being: it is drawn again at the next turn of a view that
    // keeps its layers (see CBereichsBlatt::HaeltLayerBeimDrehen) or by StelleEbene10Wieder.
    void SchalteEbene10Aus();
    BOOL IsEbene10Aus() const { return m_bEbene10Aus; }
    void StelleEbene10Wieder();
    int GetAnsichtsArt() const { return m_pID->m_nArt; }
    // The area id: the view kind and angles, the storey followed, the model objects its drawing is
    // about.
    CBereichsID& GetBereichsID() const { return *m_pID; }
    int GetRasterModus() const { return m_nRasterModus; }
    int GetFangModus() const { return m_nFangModus; }
    void SetRasterModus(int nModus) { m_nRasterModus = nModus; }
    void SetFangModus(int nModus) { m_nFangModus = nModus; }
    // The sheet's 3D switch for this area, as the view command toggles it.
    BOOL GetOpenGL() const { return m_bOpenGL; }
    void SetOpenGL(BOOL bOpenGL) { m_bOpenGL = bOpenGL; }
    // Whether the area's drawing is a 3D drawing.
    bool IsZeichnung3D() const;
    // The area's spacing value; a sheet that shows one 3D area alone sets it when fitting the page.
    const Double& GetAbstand() const { return m_Abstand; }
    void SetAbstand(double dAbstand) { m_Abstand = dAbstand; }

    // The drawing shown, not owned; null for none.
    CArbeitsZeichnung* GetZeichnung() const { return m_pZeichnung; }
    void SetZeichnung(CArbeitsZeichnung* pZeichnung) { m_pZeichnung = pZeichnung; }
    // Paints the area: background, the drawing clipped to the area, frame and scale text, all
    // through the device map of the context; the drawing's answer, 1 without a drawing.
    virtual BOOL Paint(CDC* pDC);

    // The page in device pixels: its size and where its top-left corner lies on the device.
    struct GeraeteSeite
    {
        int nBreite = 0;
        int nHoehe = 0;
        int nLinks = 0;
        int nOben = 0;
    };
    // The printed page: the page's metres at the printer's pixels per inch, moved by the left and
    // top margins; each value cut to whole pixels.
    static GeraeteSeite DruckSeite(int nPixelJeZollX, int nPixelJeZollY, double dBreite, double dHoehe,
                                   const CPunkt2D& raender);
    // Composes the maps from sheet and from drawing coordinates to the device pixels of the context:
    // printed, the page at the printer's resolution inside its margins; on screen, the page the
    // sheet keeps, through its zoom and scroll when the area follows them (BEREICH_ZOOM). Until
    // ResetAbbildung, model points reach the device through it.
    void SetzeAbbildung(CDC* pDC);
    void ResetAbbildung() { m_pGeraeteAbbildung.reset(); }
    // The composed map from drawing coordinates to device pixels; null outside painting.
    const CAffineAbbildung* GetGeraeteAbbildung() const
    {
        return m_pGeraeteAbbildung ? &m_pGeraeteAbbildung->welt : nullptr;
    }
    // The window refitted to the drawing's extent (its display list's), or to the standard
    // rectangle without a drawing.
    void UpdateAusschnitt();

    // Extra areas (legend, icon, title block) sit at the page's right edge.
    virtual BOOL IsZusatzBereich() const { return FALSE; }
    virtual short GetBereichsArt() const { return 0; }
    virtual BOOL IsEingeblendet() const { return FALSE; }
    virtual void OnSetSelected(BOOL) {}
    virtual void OnRahmenGeaendert() {}

    // Handles: 1 top, clockwise to 8 top-left; 9 moves the area.
    int GetGriffMaske() const { return m_nGriffMaske; }
    void SetGriffMaske(int nMaske) { m_nGriffMaske = nMaske; }
    int GetZiehGriff() const { return m_nZiehGriff; }
    const RECT& GetGeraetRechteck() const { return m_rGeraet; }
    // The eight squares in the order top-left, top, top-right, left, right, bottom-left, bottom,
    // bottom-right.
    std::array<RECT, 8> GetGriffRechtecke() const;
    // Starts a drag of handle n at the mouse point (device pixels), showing the frame, or ends it
    // with 0, wiping the frame; without a context nothing is drawn.
    void ZeigeGriffe(CDC* pDC, const POINT& maus, int nGriff);
    // Draws the frame of a drag with its handle marks, inverting, so that drawing it again wipes it;
    // only on screen, for an area that can be resized.
    void ZeichneGriffe(CDC* pDC) const;
    // The handle at a device point: the first square in test order, else 9 inside the window.
    int GetGriffAn(const POINT& pt) const;
    // Follows the mouse, the frame wiped and drawn again; a resized area stays at least 32 pixels
    // wide and high.
    void ZieheGriff(CDC* pDC, const POINT& pt, int nGriff);
    // Places the area where the drag left its device rectangle and lets the sheet update.
    void EndeGriffZiehen(int nGriff);
    // The area's own objects, which tools catch: points and edges on new shared points and edges.
    void AddPunktObjekt(int nStift, int nLayer, const CPunkt& p, int nArt);
    void AddKantenObjekt(int nStift, int nLayer, const CPunkt& a, const CPunkt& b);
    void LoescheObjekte() { m_Objekte.RemoveAll(); }
    const CGraphObjArray& GetObjekte() const { return m_Objekte; }
    // The area's reference point, which measurements relative to it count from.
    const CPunkt& GetBezugspunkt() const { return *m_pBezugspunkt; }
    // A picked point object becomes the reference point; null is refused.
    void SetBezugspunkt(CObjPunkt* pPunkt)
    {
        if (pPunkt)
            m_pBezugspunkt = pPunkt;
    }
    // Appends what tools may catch in the area to its drawing's build list: the reference point
    // (with BEREICH_BEZUGSPUNKT), a copy of each own point object, each own edge, then the texts,
    // dimensions, angle dimensions and CAD elements (each after its region, when it has one) of
    // the project store made for the area. A failure ends the collection, and what was appended
    // stays; a collection started while one runs adds nothing. Answers how many.
    int AddBereichsObjekte(CGraphObjArray& a) const;

    // The cursor resource of the handle at the point.
    int GetMauszeigerId(const POINT& pt) const;

private:
    // The maps of one painting: sheet to device, and drawing to device through it; and the terms of
    // WeltZuBlatt, read once instead of per point.
    struct GeraeteAbbildung
    {
        CAffineAbbildung blatt;
        CAffineAbbildung welt;
        CPunkt2D blattUrsprung;
        CPunkt2D ausschnittUrsprung;
        double dKehrMassstab;
    };

    void Init(int nAnsichtsArt, DWORD dwFlags);
    // What Projiziere and WeltZuBlatt compute, inline in their own file, where the area's lines
    // reach the sheet through them twice a line without a call.
    inline CPunkt2D Projektion(const CPunkt& p) const;
    inline CPunkt2D BlattPunkt(const CPunkt2D& w) const;
    // The steps of AddBereichsObjekte: the area's own objects, then those of the project store.
    void AddEigeneObjekte(CGraphObjArray& a) const;
    void AddGespeicherteObjekte(CGraphObjArray& a) const;
    // The steps of painting the area itself around its drawing.
    CRect2D GetBlattRechteckGedreht() const;
    RECT ZuGeraet(const CRect2D& blatt) const;
    void SetzeClip(CDC* pDC) const;
    void PaintMassstab(CDC* pDC) const;
    void PasseAusschnittAn();
    CRect2D GetBlattRechteckRoh() const;

    CRefPointer<CBereichsID> m_pID{new CBereichsID};
    CBereichsBlatt* m_pBlatt = nullptr;
    CArbeitsZeichnung* m_pZeichnung = nullptr;
    int m_nRasterModus = 0;
    int m_nFangModus = 2;
    CRect2D m_rAusschnitt = StandardAusschnitt();
    int m_nZiehGriff = 0;
    int m_nGriffMaske = 0;
    RECT m_rGeraet{};
    std::unique_ptr<POINT> m_pMausPunkt;
    CAffineAbbildung m_Drehung;
    CAffineAbbildung m_DrehungInvers;
    COrthProjektion m_Projektion;
    std::unique_ptr<CAffineAbbildung> m_pLayoutDrehung;
    const CBereichsTeilblatt* m_pTeilblatt = nullptr;
    std::unique_ptr<CAffineAbbildung> m_pLayoutDrehungInvers;
    std::unique_ptr<GeraeteAbbildung> m_pGeraeteAbbildung;
    CRefPointer<CObjPunkt> m_pBezugspunkt{new CObjPunkt};
    CGraphObjArray m_Objekte;
    int m_nAnsicht = 0;
    double m_dLinks = 0.0, m_dRechts = 0.0, m_dUnten = 0.0, m_dOben = 0.0;
    bool m_bLinksVonRechts = false, m_bRechtsVonLinks = false, m_bUntenVonOben = false, m_bObenVonUnten = false;
    DWORD m_dwFlags = 0;
    DWORD m_dwAnzeigeFilter = 0xFFFFFFFF;
    CLayer m_Layer;
    CLayer m_LayerGesichert;
    bool m_bLayerGesichert = false;
    BOOL m_bEbene10Aus = FALSE;
    CArbeitsBereich* m_pGekoppelt = nullptr;
    int m_nKopplung = 0;
    bool m_bAusschnittFest = false;
    BOOL m_bOpenGL = FALSE;
    Double m_Abstand;
};
