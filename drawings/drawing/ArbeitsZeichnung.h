// CArbeitsZeichnung: a drawing, the graphic objects that one area shows of the building model. Its
// build list is rebuilt from the model while the sheet asks for a rebuild; the display list is what
// the area's layer, storey and display filters let through, and it is what gets painted.
#pragma once

#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"

class CArbeitsBereich;
class CDC;

class CArbeitsZeichnung
{
public:
    // Status bits of the objects that the pipeline reads.
    enum : DWORD
    {
        STATUS_AUS = 0x2,          // switched off: greyed on screen, never printed
        STATUS_NICHT_GEZEIGT = 0x20,
        STATUS_WIE_MASS = 0x4000   // filtered like a dimension
    };
    // Bits of the area's display-filter word.
    enum : DWORD
    {
        FILTER_LAYER = 0x1,
        FILTER_NICHT_GEZEIGT = 0x2
    };
    // Layers the pipeline knows: hidden-line mode, the layers it hides, and the pen whose objects
    // follow their owner's layer.
    static constexpr int kLayerVerdeckt = 22;
    static constexpr int kErsterVerdeckterLayer = 14;
    static constexpr int kLetzterVerdeckterLayer = 17;
    static constexpr WORD kStiftVomOwnerLayer = 64;

    CArbeitsZeichnung();
    CArbeitsZeichnung(const CArbeitsZeichnung&) = delete;
    CArbeitsZeichnung& operator=(const CArbeitsZeichnung&) = delete;
    virtual ~CArbeitsZeichnung();

    // Rebuilds the objects while the area's sheet asks for a rebuild, then the display list; a
    // failure is shown in catch mode and passed on.
    virtual void ForceGO(const CArbeitsBereich* pBereich);
    // A drawing that builds its objects itself answers nonzero; the standard build is then skipped.
    virtual BOOL BuildGOEigen(const CArbeitsBereich* pBereich);
    virtual BOOL BuildGOArray(const CArbeitsBereich* pBereich);
    virtual BOOL BuildMassGO(const CArbeitsBereich* pBereich);
    // The build list through the area's filters into the display list.
    virtual void UpdateAnzeige(const CArbeitsBereich* pBereich);
    // Paints the display list: on screen the switched-off objects first, underneath the others;
    // printed, never. A failing object is shown in catch mode and skipped.
    virtual BOOL Paint(const CArbeitsBereich* pBereich, CDC* pDC);
    // The extent of the display list in the area, the standard rectangle when it has none; TRUE.
    virtual BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect);
    // The window of a drawing without extent.
    virtual void GetStandardRect(CRect2D& rect) const;

    const CGraphObjArray& GetGOListe() const { return m_GOListe; }
    CGraphObjArray& GetGOListe() { return m_GOListe; }
    const CGraphObjArray& GetAnzeigeListe() const { return m_AnzeigeListe; }
    const CGraphObjArray& GetMassListe() const { return m_MassListe; }
    const CGraphObjArray& GetVerdecktListe() const { return m_VerdecktListe; }

protected:
    short m_nBuildStatus = 0;

private:
    // The layer filter from the build list into the display list; in hidden-line mode layers 14 to
    // 17 are off for its duration.
    void FiltereLayer(const CArbeitsBereich& bereich);
    bool LaesstLayerDurch(const CArbeitsBereich& bereich, const CGraphObj& objekt) const;
    void PaintObjekte(const CArbeitsBereich* pBereich, CDC* pDC, bool bAusgeschaltete) const;

    CGraphObjArray m_GOListe;
    CGraphObjArray m_AnzeigeListe;
    CGraphObjArray m_MassListe;
    CGraphObjArray m_VerdecktListe;
};
