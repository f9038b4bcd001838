// CGOBitmap: a raster picture placed on a sheet (a logo, a picture in a title block or a drawing),
// its top-left corner in sheet coordinates and its width on the sheet in metres; the height follows
// from the picture's aspect.
#pragma once

#include "core/GraphObj.h"
#include "geometry/Punkt2D.h"
#include "graphics/pictures/WinPicture.h"

class CZeichenBlatt;

class CGOBitmap : public CGraphObj
{
public:
    // A picture on the layer, with pen 0; until it is placed it is drawn at the device's corner.
    explicit CGOBitmap(WORD wLayer);

    // Reads the picture file; CPicture::Laden's answer.
    int LadeBild(LPCTSTR pszDatei) { return m_bild.Laden(pszDatei); }
    void SetPosition(const CPunkt2D& position, double dBreite);
    BOOL IstPlatziert() const { return m_bPlatziert; }
    CWinPicture& GetBild() { return m_bild; }

    // The picture in the area's sheet: placed, scaled to its width at its position with the clip
    // removed; else 1:1 at the device's corner. No pen is selected.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The same on the sheet, through its main area.
    virtual int PaintBlatt(const CZeichenBlatt* pBlatt, CDC* pDC) const;

private:
    // Drawing changes only the device form the picture keeps of itself.
    CWinPicture& Bild() const { return const_cast<CWinPicture&>(m_bild); }

    CWinPicture m_bild;
    CPunkt2D m_position;
    double m_dBreite = 0.0;
    BOOL m_bPlatziert = FALSE;
};
