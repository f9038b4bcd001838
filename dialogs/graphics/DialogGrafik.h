// CDialogGrafik: a small line drawing of model edges and faces in one control of a dialog (the
// preview of a window shape, a macro, a strut). The owning dialog fills its object list and calls
// Paint from its paint handler; the drawing fills the control with a margin of 7.5 % on each side,
// keeps its proportions and draws every edge with its object's pen, with an optional caption in
// the middle.
#pragma once

#include "core/RefPointer.h"
#include "geometry/AffineAbbildung.h"
#include "platform/base/Rect.h"
#include "platform/base/ColorRef.h"

#include <vector>

class CDC;
class CDialog;
class CFlaeche;
class CObjKante;

// One object of the preview: an edge or a face's planar area, and the pen it is drawn with. (The
// graphic objects of the drawings take this place once they exist.)
struct SPreviewObject
{
    CRefPointer<CObjKante> pKante;
    CRefPointer<CFlaeche> pFlaeche;
    int nPen = 0;
};

class CDialogGrafik
{
public:
    // Extents below this are too small to fit.
    static constexpr double kMinExtent = 0.00055;

    explicit CDialogGrafik(UINT nControlId);
    virtual ~CDialogGrafik() = default;

    void SetCaption(const CString& caption, COLORREF colour);
    // Empties the objects and the caption.
    void Clear();
    // Draws into the dialog's item; nothing without one. A failure while painting ends it quietly.
    void Paint(CDialog* pDialog);

    // The box of the projected points with its margins, fitted into the client rectangle with both
    // scales equal (y upwards); a degenerate box or client keeps the mapping it had.
    void FitInto(const RECT& client);
    // A model point as a pixel of the control.
    POINT MapPoint(const CPunkt& p) const;

    // Filled by the owner.
    std::vector<SPreviewObject> m_Objekte;
    CAffineAbbildung m_Projektion;

private:
    struct SBox
    {
        double minX, maxX, minY, maxY;
    };
    // The edges of the objects and of their faces, walked from the end of the list.
    std::vector<std::pair<const CObjKante*, int>> EdgesToDraw() const;
    bool ModelBox(SBox& box) const;
    void DrawObjects(CDC& dc) const;

    UINT m_nControlId;
    double m_dScaleX = 1.0;
    double m_dOffsetX = 0.0;
    double m_dScaleY = 1.0;
    double m_dOffsetY = 0.0;
    CString m_Caption;
    COLORREF m_CaptionColour = 0;
};
