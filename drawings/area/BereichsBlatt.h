// What a drawing area needs of the work sheet that owns it: the page, the mapping between sheet and
// device coordinates, whether it prints, its zoom, the printer profile of its output, and the
// application profile that keeps each view kind's grid settings. The work sheets implement it.
#pragma once

#include "geometry/ZeichenBereich.h"

#include <cstddef>

class CAppProfile;
class CArbeitsBereich;
class CGLTexturen;

class CBereichsBlatt : public CZeichenBlatt
{
public:
    // The update hint after the user moved or resized an area.
    static constexpr int kHinweisRahmen = 10;

    // Whether the sheet prints or shows a print preview.
    virtual BOOL IsDruckAusgabe() const = 0;
    // A sheet point in device pixels of the sheet's window, and back.
    virtual POINT BlattZuGeraet(const CPunkt2D& p) const = 0;
    virtual CPunkt2D GeraetZuBlatt(int x, int y) const = 0;
    // Whether the drawings of the sheet rebuild their graphic objects when they paint.
    virtual BOOL IsNeuAufbau() const = 0;
    // Whether the sheet shows the picture that the rendering export left ("pov_tmp.bmp").
    virtual BOOL IsRenderBild() const = 0;
    // 1 when the sheet shows switched-off members too (the member editing sheet does).
    virtual int ZeigtAusgeschalteteHoelzer() const = 0;
    // The application profile, or null when the program has none (the settings then stay unsaved).
    virtual CAppProfile* GetProfil() const = 0;

    // The page's width and height in pixels of the sheet's window, as the sheet keeps them.
    virtual SIZE GetSeitenPixel() const = 0;
    // The sheet's zoom: whether it is on, its factor, and the sheet point its view centres.
    virtual BOOL IsZoomAn() const = 0;
    virtual double GetZoomFaktor() const = 0;
    virtual CPunkt2D GetZoomPunkt() const = 0;
    // Where the zoom point lies in the window on the screen: the middle of the page's pixels, unless
    // the sheet centres its view on its window (a list sheet, whose window need not have the page's
    // height), so that the areas paint where the sheet maps its points.
    virtual CPunkt2D GetZoomPunktPixel() const
    {
        const SIZE seite = GetSeitenPixel();
        return CPunkt2D(seite.cx / 2.0, seite.cy / 2.0);
    }
    // Whether the sheet prints the whole page, its zoom and the window's range aside.
    virtual BOOL IsGanzeSeite() const = 0;
    // The printer profile of the sheet's output: the left (x) and top (y) margins in metres, and
    // whether it drives a pen plotter, which fills no background.
    virtual CPunkt2D GetDruckRaender() const = 0;
    virtual BOOL IsStiftPlotter() const = 0;
    // The colour that areas with a background are filled with.
    virtual COLORREF GetHintergrundFarbe() const = 0;
    // Whether every area draws its frame (the program's switch for checking the layout).
    virtual BOOL IsAlleRahmen() const = 0;
    // Updates the sheet's views for the hint.
    virtual void Aktualisiere(int nHinweis) = 0;
    // Whether the area is the main area of a sheet whose turned views draw with the area's own
    // layers: a turn restores saved layers and a layer 10 switched off (the 3D view sheet).
    virtual BOOL HaeltLayerBeimDrehen(const CArbeitsBereich& /*bereich*/) const { return FALSE; }
    // The texture set of an OpenGL sheet; null for every other sheet.
    virtual CGLTexturen* GetTexturen() const { return nullptr; }
    // The sheet's line and marker (kinds 1 to 16) at sheet points, on the context or, without one,
    // the sheet's window; pen -1 keeps the context's, colour -1 the pen's.
    virtual void ZeichneLinie(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC, int nStift, BOOL bInvertieren,
                              COLORREF nFarbe) = 0;
    virtual void ZeichneMarke(const CPunkt2D& p, CDC* pDC, int nArt, int nStift, BOOL bInvertieren,
                              COLORREF nFarbe) = 0;
    // Lines between the sheet points taken in pairs, on the context with its pen: what ZeichneLinie
    // draws for each pair with pen -1 and colour -1, for a drawing's long runs of edges.
    virtual void ZeichneLinien(const CPunkt2D* pEnden, std::size_t nLinien, CDC* pDC)
    {
        for (std::size_t i = 0; i < nLinien; ++i)
            ZeichneLinie(pEnden[2 * i], pEnden[2 * i + 1], pDC, CZeichenBereich::kKeinStift, FALSE,
                         CZeichenBereich::kStiftfarbe);
    }
};
